// The base of every configuration page: all that the main dialog knows of one.
#pragma once

#include <QWidget>

#include "dvr_common.h"

class CSys_D;

/// A page is created once per dialog, starts hidden and belongs to its parent. It lives on the GUI thread.
class cfgPage : public QWidget {
    Q_OBJECT

public:
    explicit cfgPage(QWidget* parent);

    /// Reads what is not read yet and fills the controls. Called each time the page is selected. Non-zero is success.
    virtual int getInfo();

    /// Sends what the operator changed. Called on Save once anything is loaded. On a failure the page tells the
    /// operator and returns 0, which ends the Save.
    virtual int saveInfo();

    /// Forgets what was read, so that the next `getInfo()` reads it again.
    virtual void clearLoaded();

    /// Ends whatever would go on without the dialog, such as a thread or a window of the page's own. The host may log
    /// out right afterwards.
    virtual void dialogClosed() {}

    /// Bit i is set once item i (a channel, an input, or the page's one record) has been read. It starts with 64 bits.
    QMBitArray m_baLoaded;

    /// The logged-in recorder. Set before the first `getInfo()`, but not yet while pages are constructed.
    static CSys_D* m_poSys_D;

protected:
    /// Tab follows the page's controls as they are laid out now: rows show and hide, and controls come, as the
    /// operator works.
    bool focusNextPrevChild(bool next) override;
};

// The dialog of the device page that sets the recorder's clock. It is made once, given fresh data with `SetParam()`
// before every run, and ends with the result 0.
#pragma once

#include <QDateTime>

#include "vexowidget.h"

class CSys_D;
class QComboBox;
class QDateTimeEdit;

/// Sets the recorder's clock at once, without waiting for Save.
class CDeviceTime : public VexoWidget {
    Q_OBJECT

public:
    explicit CDeviceTime(QWidget* parent);

    /// Starts from this computer's clock; the recorder's own is not read.
    void SetParam(CSys_D* sys);

private slots:
    void DTAlter();
    void changeHourOsdType();
    void OK_clicked();
    void Cancel_clicked();

private:
    bool sendTime();

    CSys_D* m_sys = nullptr;
    QDateTimeEdit* m_editor;
    QComboBox* m_timeFormat;
    /// The time that "OK" need not send: the one offered at the start, or last sent. None after a failed send.
    QDateTime m_settled;
};

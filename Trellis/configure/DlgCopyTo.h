// The picker behind every "Copy to.." button.
#pragma once

#include <QBitArray>
#include <memory>

#include "numberedBoxes.h"
#include "vexowidget.h"

class Ui_DlgCopyTo_UI;

/// Lets the operator choose among numbered items; copying is the caller's work. `exec()` returns 1 after "OK".
class DlgCopyTo : public VexoWidget {
    Q_OBJECT

public:
    static constexpr int kMaxItems = 128;

    explicit DlgCopyTo(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~DlgCopyTo() override;

    /// Clears the choice and offers `count` items, or none for a count outside 1 to `kMaxItems`. Call it once.
    void SetChNum(int count);

    /// Shows `m_baChosen` in the boxes.
    void refreshCheckBox();

    /// Bit i: item i was checked at "OK". All clear when the dialog ended in any other way.
    QBitArray m_baChosen{kMaxItems};

private slots:
    void OK_clicked();
    void Cancel_clicked();
    void CheckBox_clicked();
    void CheckBoxAll_clicked();

private:
    std::unique_ptr<Ui_DlgCopyTo_UI> m_ui;
    NumberedBoxes m_items;
};

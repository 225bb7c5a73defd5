// The dialog that says which channels record to each disk group.
#pragma once

#include <QDialog>
#include <memory>

#include "numberedBoxes.h"
#include "trellis/records/disk.h"

class Ui_DlgDiskGroup_UI;

/// Edits a copy of the record, which "OK" writes back.
class DlgDiskGroup : public QDialog {
    Q_OBJECT

public:
    explicit DlgDiskGroup(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~DlgDiskGroup() override;

    /// Call it once. `record` must outlive the dialog's run. More channels than a group holds give no boxes.
    void SetParam(VEXO_NET_DVR_HDGROUP_CFG_V2* record, int channelCount);

private slots:
    void OK_clicked();
    void Cancel_clicked();
    void CheckBoxAll_clicked();
    void comboHDGroupChanged(int index);
    void CheckBox_clicked();

private:
    void showWhetherAllAreChecked();

    std::unique_ptr<Ui_DlgDiskGroup_UI> m_ui;
    NumberedBoxes m_channels;
    int m_group = 0;
    VEXO_NET_DVR_HDGROUP_CFG_V2* m_target = nullptr;
    VEXO_NET_DVR_HDGROUP_CFG_V2 m_copy{};
};

// The "HDD Setting" page: the recorder's disks, their health, and formatting them.
#pragma once

#include <QIcon>
#include <memory>
#include <vector>

#include "recordPage.h"
#include "trellis/records/disk.h"

class DlgSmartAttr;
class QCheckBox;
class Ui_CDiskInfo_UI;

class CDiskInfo : public RecordPage {
    Q_OBJECT

public:
    explicit CDiskInfo(QWidget* parent);
    ~CDiskInfo() override;

    void dialogClosed() override;

public slots:
    /// Starts formatting the ticked disks in the table's order, up to the first that the recorder refuses.
    void clickFormat();
    void clickDiskGroup();

    // For choice lists of a disk's group and attribute, which the table does not offer.
    void DiskGroupChange0(int index) { setGroup(0, index); }
    void DiskGroupChange1(int index) { setGroup(1, index); }
    void DiskGroupChange2(int index) { setGroup(2, index); }
    void DiskGroupChange3(int index) { setGroup(3, index); }
    void DiskGroupChange4(int index) { setGroup(4, index); }
    void DiskGroupChange5(int index) { setGroup(5, index); }
    void DiskGroupChange6(int index) { setGroup(6, index); }
    void DiskGroupChange7(int index) { setGroup(7, index); }
    void DiskAttrChange0(int index) { setAttribute(0, index); }
    void DiskAttrChange1(int index) { setAttribute(1, index); }
    void DiskAttrChange2(int index) { setAttribute(2, index); }
    void DiskAttrChange3(int index) { setAttribute(3, index); }
    void DiskAttrChange4(int index) { setAttribute(4, index); }
    void DiskAttrChange5(int index) { setAttribute(5, index); }
    void DiskAttrChange6(int index) { setAttribute(6, index); }
    void DiskAttrChange7(int index) { setAttribute(7, index); }

    void tableAttrDBClick(int row, int column);
    /// Shows the health of that row's disk; by default of the current row's.
    void clickSmartAtrr(int row = -1);
    void tableAttrClick(int row, int column);

private:
    bool readItem(int index) override;

    void ShowTable();
    void showDisk(int row, const VEXO_NET_DVR_HDINFO& disk);
    QString typeText(int type) const;
    QCheckBox& tickBox(int row) const;
    int diskNumber(int row) const;
    std::vector<int> tickedDisks() const;
    /// Counts the ticked disks, and tells the operator when there is none.
    int CurrentDiskNum();

    /// Tells the operator when the user lacks the right.
    bool requireRight(VexoUserAction action);
    bool formatTickedDisks();

    void setGroup(int disk, int index);
    void setAttribute(int disk, int index);

    RecordSet<VEXO_NET_DVR_HDCFG_V2> m_disks;
    RecordSet<VEXO_NET_DVR_HDGROUP_CFG_V2> m_groups;
    RecordSet<VEXO_NET_DVR_DISKFORCEREC> m_forceRecord;
    std::unique_ptr<Ui_CDiskInfo_UI> m_ui;
    QIcon m_recordingIcon;
    QIcon m_idleIcon;
    DlgSmartAttr* m_smartDialog;
};

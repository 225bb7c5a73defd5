/*
 * Lists the recorder's disks in a table and runs the actions on them: formatting, SMART attributes
 * and the channels of the disk groups. Reading the page rebuilds the table from the disk record,
 * and each row keeps its disk's own number, which the actions use instead of the row. Formatting
 * works on the ticked rows, while the SMART dialog follows a single row. Changes to groups and
 * attributes go into the working copies, whereas formatting and restarting act on the recorder at
 * once.
 */
#include "disk_info.h"

#include <QStyledItemDelegate>
#include <algorithm>

#include "Tool.h"
#include "disk_group.h"
#include "disk_smart.h"
#include "hostFiles.h"
#include "textTable.h"
#include "trellis.h"
#include "trellis/sdk.h"
#include "uiLog.h"
#include "ui_disk_info.h"
#include "vexoMessageBox.h"

namespace {

constexpr int kNumberColumn = 0;
constexpr int kStatusColumn = 3;

/// Draws a cell without its text, which the tick box that lies over it already shows.
class IconOnlyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

private:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text.clear();
    }
};

// Prints the value as a signed number: 4294967295 comes out as -1.
QString decimal(uint32_t value) {
    return QString::number(static_cast<int>(value));
}

}  // namespace

CDiskInfo::CDiskInfo(QWidget* parent)
    : RecordPage(parent),
      m_disks(*this, U7_NET_DVR_GET_HDCFG_V2, U7_NET_DVR_SET_HDCFG_V2, Addressing::deviceWide()),
      m_groups(*this, U7_NET_DVR_GET_HDGROUP_CFG_V2, U7_NET_DVR_SET_HDGROUP_CFG_V2, Addressing::deviceWide()),
      m_forceRecord(*this, U7_NET_DVR_GET_DISK_FORCE_RECORD, U7_NET_DVR_SET_DISK_FORCE_RECORD,
                    Addressing::deviceWide()),
      m_ui(std::make_unique<Ui_CDiskInfo_UI>()),
      m_recordingIcon(hostFilePath("/res/pre_recordState.png")),
      m_idleIcon(hostFilePath("/res/ctr_logo.png")),
      m_smartDialog(new DlgSmartAttr(this)) {
    m_ui->setupUi(this);
    // Columns as wide as their contents, so that a narrow page scrolls the table rather than cut its headings.
    QHeaderView* header = m_ui->tableWidget->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    m_ui->tableWidget->setItemDelegateForColumn(kNumberColumn, new IconOnlyDelegate(this));
    m_ui->btnDiskGroup->hide();
    m_ui->label->hide();
    m_ui->progressBar->hide();

    const QPixmap bays(hostFilePath("/res/diskPhyPos.jpg"));
    m_ui->label_DiskPhyPos->setPixmap(bays);
    // Without the picture the label would be an empty gap, so it is hidden.
    m_ui->label_DiskPhyPos->setHidden(bays.isNull());

    m_controls.check(m_ui->checkBoxIgnore, m_forceRecord->dwForceRecord, 1, 0);
    m_controls.action(m_ui->btnFormat, this, &CDiskInfo::clickFormat);
    m_controls.action(m_ui->btnDiskGroup, this, &CDiskInfo::clickDiskGroup);
    m_controls.display(m_ui->btnSmartAttr);
    // The lambda drops the `bool` that `clicked` carries. Connected directly, it would arrive as
    // row 0 and not as "no row given".
    connect(m_ui->btnSmartAttr, &QPushButton::clicked, this, [this] { clickSmartAtrr(); });
    connect(m_ui->tableWidget, &QTableWidget::cellClicked, this, &CDiskInfo::tableAttrClick);
    connect(m_ui->tableWidget, &QTableWidget::cellDoubleClicked, this, &CDiskInfo::tableAttrDBClick);
}

CDiskInfo::~CDiskInfo() = default;

// The SMART dialog is shown without blocking the page, so it may still be open at this point and
// has to be put away too.
void CDiskInfo::dialogClosed() {
    m_smartDialog->hide();
}

bool CDiskInfo::readItem(int index) {
    const WaitCursor waiting;
    clearLoaded();  // What an attempt that failed half-way has read may be stale by now.
    if (!RecordPage::readItem(index)) {
        return false;
    }
    // Reached only after a complete read. After a failed one the table is not rebuilt.
    ShowTable();
    return true;
}

void CDiskInfo::ShowTable() {
    // Keeps a reported count from running past the record's array.
    const auto count = static_cast<int>(std::min<uint32_t>(m_disks->dwHDCount, VEXO_MAX_DISKS_V2));
    m_ui->tableWidget->clearContents();
    m_ui->tableWidget->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        showDisk(row, m_disks->struHDInfo[row]);
    }
}

void CDiskInfo::showDisk(int row, const VEXO_NET_DVR_HDINFO& disk) {
    // The status is a set of bits, so a disk can be failing and recording at once. The text and
    // colour follow one bit, the icon another.
    const bool failing = (disk.dwHdStatus & VEXO_HD_STATUS_EXCEPTION) != 0;
    if (failing) {
        UI_LOG_ERROR("m_oChRec_D.tDisk.struHDInfo[i].dwHdStatus erro %d\n", disk.dwHdStatus);
    }
    QTableWidget& table = *m_ui->tableWidget;
    // Disks count from 0 in the record and from 1 on the screen: disk 0 is shown as 1.
    const QString number = decimal(disk.dwHDNo + 1);
    setRowTexts(
        table, row,
        {number, decimal(disk.dwCapacity), decimal(disk.dwFreeSpace), failing ? tr("Exception") : tr("Normal"),
         typeText(disk.byHDType), QString::asprintf("%d.%d.%d", disk.byPhyPos[0], disk.byPhyPos[1], disk.byPhyPos[2])},
        Qt::AlignCenter);
    table.item(row, kStatusColumn)->setForeground(failing ? kFailingColour : kHealthyColour);

    QTableWidgetItem* first = table.item(row, kNumberColumn);
    // Keeps the number as the recorder counts it, for `diskNumber()` to hand to the library.
    first->setData(Qt::UserRole, static_cast<int>(disk.dwHDNo));
    first->setIcon((disk.dwHdStatus & VEXO_HD_STATUS_RECORDING) != 0 ? m_recordingIcon : m_idleIcon);
    // The table owns the tick box. Each rebuild puts in a new one, so earlier ticks are gone after
    // a read.
    table.setCellWidget(row, kNumberColumn, new QCheckBox(number));
}

QString CDiskInfo::typeText(int type) const {
    switch (type) {
    case VEXO_HD_TYPE_LOCAL:
        return tr("Local HDD");
    case VEXO_HD_TYPE_ESATA:
        return tr("ESATA Hard Drive");
    case VEXO_HD_TYPE_NFS:
        return tr("NFS Hard Drive");
    default:
        // A type not named above is logged and leaves its cell empty.
        UI_LOG_ERROR("m_oChRec_D.tDisk.struHDInfo[i].byHDType erro %d\n", type);
        return {};
    }
}

// The cast relies on `showDisk()` having put a `QCheckBox` into this cell, so the row must be one
// that the table has.
QCheckBox& CDiskInfo::tickBox(int row) const {
    return *static_cast<QCheckBox*>(m_ui->tableWidget->cellWidget(row, kNumberColumn));
}

int CDiskInfo::diskNumber(int row) const {
    return m_ui->tableWidget->item(row, kNumberColumn)->data(Qt::UserRole).toInt();
}

std::vector<int> CDiskInfo::tickedDisks() const {
    std::vector<int> disks;
    for (int row = 0; row < m_ui->tableWidget->rowCount(); ++row) {
        if (tickBox(row).isChecked()) {
            disks.push_back(diskNumber(row));
        }
    }
    return disks;
}

// Returns how many disks are ticked, not the number of one. When there are none it tells the
// operator, so callers need only stop at 0.
int CDiskInfo::CurrentDiskNum() {
    const auto count = static_cast<int>(tickedDisks().size());
    if (count == 0) {
        reportError(tr("Please Select HDD"));
    }
    return count;
}

void CDiskInfo::tableAttrClick(int row, int) {
    if (row >= 0) {
        // A click on a row only ever ticks it. Unticking is left to the box itself.
        tickBox(row).setChecked(true);
    }
}

void CDiskInfo::tableAttrDBClick(int row, int) {
    clickSmartAtrr(row);
}

void CDiskInfo::clickSmartAtrr(int row) {
    // A negative row stands for the table's current one, which is how the button calls it. If
    // there is no current row either, nothing happens.
    if (row < 0) {
        row = m_ui->tableWidget->currentRow();
    }
    if (row < 0) {
        return;
    }
    m_ui->tableWidget->selectRow(row);
    m_ui->tableWidget->setFocus();
    // The dialog opens only if it could take the disk's data, which it reports with a result of 0
    // or more.
    if (const int disk = diskNumber(row); disk >= 0 && m_smartDialog->setParam(disk, m_poSys_D) >= 0) {
        m_smartDialog->show();
    }
}

// `reportError()` gives false, so one expression both shows the refusal and returns it.
bool CDiskInfo::requireRight(VexoUserAction action) {
    return checkUserRight(m_poSys_D->m_userId, action).isNotZero() ||
           reportError(tr("You do not have permission, please contact the administrator."));
}

void CDiskInfo::clickFormat() {
    // The order matters: the right, then a ticked disk, then the operator's consent, and only then
    // the formatting. The first step that fails ends it, and those that can fail have already told
    // the operator why.
    if (!requireRight(kActionUpgradeFormat) || CurrentDiskNum() == 0 ||
        !QVexoMessageBox::confirm(this, tr("Warning"), tr("Are you sure you want to format the hard drive?")) ||
        !formatTickedDisks()) {
        return;
    }
    QVexoMessageBox::information(this, tr("Warning"), tr("format over"));
    const QString question = tr("you must restart device") + '\n' + tr("Are you sure to restart the device?");
    // Restarting needs a right of its own, asked for only once the operator has agreed. Someone
    // who may format but not restart still gets the disks formatted.
    if (QVexoMessageBox::confirm(this, {}, question) && requireRight(kActionReboot)) {
        Tool::RebootDevice();
    }
}

bool CDiskInfo::formatTickedDisks() {
    // Stops at the first refusal. If disks 0, 1 and 2 are ticked and 1 is refused, the request for
    // 0 has already gone out and 2 is not touched.
    for (const int disk : tickedDisks()) {
        const int handle = U7_NET_DVR_FormatDisk(m_poSys_D->m_userId, disk);
        if (handle < 0) {
            UI_LOG_ERROR("NET_DVR_FormatDisk ERROR  %d\n", U7_NET_DVR_GetLastError());
            return reportError(tr("Operation failed"));
        }
        // A recorder has one format handle at a time.
        U7_NET_DVR_CloseFormatHandle(handle);
    }
    return true;
}

void CDiskInfo::clickDiskGroup() {
    if (m_groups->dwGroupCount == 0) {
        reportError(tr("Disk Group Empty"));
        return;
    }
    // Made anew for each click, because its `SetParam()` may be called only once.
    DlgDiskGroup dialog(this);
    // The dialog writes into the page's working copy, which outlives it. Nothing is sent to the
    // recorder here.
    dialog.SetParam(&*m_groups, m_poSys_D->channelCount());
    dialog.exec();
}

void CDiskInfo::setGroup(int disk, int index) {
    // Groups count from 1 and list entries from 0, so entry 3 stores group 4. `disk` is a position
    // in the array, which the caller must keep within bounds.
    m_disks->struHDInfo[disk].dwHdGroup = static_cast<uint32_t>(index) + 1;
}

void CDiskInfo::setAttribute(int disk, int index) {
    // Unlike the group, the attribute is stored as the list index itself: entry 2 stores 2.
    m_disks->struHDInfo[disk].byHDAttr = static_cast<uint8_t>(index);
}

#include "moc_disk_info.cpp"

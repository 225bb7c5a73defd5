#include "disk_smart.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "recordPage.h"
#include "textTable.h"
#include "trellis.h"
#include "trellis/sdk/config.h"
#include "vexoMessageBox.h"

namespace {

constexpr QSize kSize(600, 450);
constexpr int kSpacing = 10;
constexpr int kButtonSpacing = 6;
constexpr int kStatusColumn = 6;

constexpr QColor kWarningColour(242, 242, 20);
/// Yellow cannot be read on a light table.
constexpr QColor kWarningBackground(68, 81, 94);

constexpr struct {
    int id;
    const char* name;
} kAttributeNames[] = {
    {1, "Raw_Read_Error_Rate"},
    {2, "Throughput_Performance"},
    {3, "Spin_Up_Time"},
    {4, "Start_Stop_Count"},
    {5, "Reallocated_Sector_Ct"},
    {6, "Read_Channel_Margin"},
    {7, "Seek_Error_Rate"},
    {8, "Seek_Time_Performance"},
    {9, "Power_On_Hours"},
    {10, "Spin_Retry_Count"},
    {11, "Calibration_Retry_Count"},
    {12, "Power_Cycle_Count"},
    {13, "Read_Soft_Error_Rate"},
    {175, "Program_Fail_Count_Chip"},
    {176, "Erase_Fail_Count_Chip"},
    {177, "Wear_Leveling_Count"},
    {178, "Used_Rsvd_Blk_Cnt_Chip"},
    {179, "Used_Rsvd_Blk_Cnt_Tot"},
    {180, "Unused_Rsvd_Blk_Cnt_Tot"},
    {181, "Program_Fail_Cnt_Total"},
    {182, "Erase_Fail_Count_Total"},
    {183, "Runtime_Bad_Block"},
    {184, "End-to-End_Error"},
    {187, "Reported_Uncorrect"},
    {188, "Command_Timeout"},
    {189, "High_Fly_Writes"},
    {190, "Airflow_Temperature_Cel"},
    {191, "G-Sense_Error_Rate"},
    {192, "Power-Off_Retract_Count"},
    {193, "Load_Cycle_Count"},
    {194, "Temperature_Celsius"},
    {195, "Hardware_ECC_Recovered"},
    {196, "Reallocated_Event_Count"},
    {197, "Current_Pending_Sector"},
    {198, "Offline_Uncorrectable"},
    {199, "UDMA_CRC_Error_Count"},
    {200, "Multi_Zone_Error_Rate"},
    {201, "Soft_Read_Error_Rate"},
    {202, "Data_Address_Mark_Errs"},
    {203, "Run_Out_Cancel"},
    {204, "Soft_ECC_Correction"},
    {205, "Thermal_Asperity_Rate"},
    {206, "Flying_Height"},
    {207, "Spin_High_Current"},
    {208, "Spin_Buzz"},
    {209, "Offline_Seek_Performnce"},
    {220, "Disk_Shift"},
    {221, "G-Sense_Error_Rate"},
    {222, "Loaded_Hours"},
    {223, "Load_Retry_Count"},
    {224, "Load_Friction"},
    {225, "Load_Cycle_Count"},
    {226, "Load-in_Time"},
    {227, "Torq-amp_Count"},
    {228, "Power-off_Retract_Count"},
    {230, "Head_Amplitude"},
    {231, "Temperature_Celsius"},
    {232, "Available_Reservd_Space"},
    {233, "Media_Wearout_Indicator"},
    {240, "Head_Flying_Hours"},
    {241, "Total_LBAs_Written"},
    {242, "Total_LBAs_Read"},
    {250, "Read_Error_Retry_Rate"},
    {254, "Free_Fall_Sensor"},
};

QString attributeName(int id) {
    for (const auto& attribute : kAttributeNames) {
        if (attribute.id == id) {
            return attribute.name;
        }
    }
    return "Unknown_Attribute";
}

QString flagLetters(uint16_t flags) {
    QString letters = "POSRCK";
    for (int bit = 0; bit < letters.size(); ++bit) {
        if ((flags >> bit & 1) == 0) {
            letters[bit] = '-';
        }
    }
    return letters;
}

/// A status without a name stays the number that the cell holds.
void nameStatus(QTableWidgetItem& cell, int status) {
    if (status == VEXO_SMART_OK) {
        cell.setText("OK");
        cell.setForeground(kHealthyColour);
    } else if (status == VEXO_SMART_FAILED) {
        cell.setText("Failed");
        cell.setForeground(kFailingColour);
    } else if (status == VEXO_SMART_WARNING) {
        cell.setText("Warning");
        cell.setForeground(kWarningColour);
        cell.setBackground(kWarningBackground);
    }
}

}  // namespace

DlgSmartAttr::DlgSmartAttr(QWidget* parent, Qt::WindowFlags flags)
    : VexoWidget(parent, flags),
      m_table(newTextTable(contentWidget(), {{"ID", 35},
                                             {"Attribute Name", 180},
                                             {"Flags", 65},
                                             {"Threshold", 80},
                                             {"Current", 70},
                                             {"Worst", 70},
                                             {"Status", 60}})) {
    setWindowTitle("Smart Attributes");
    resize(kSize);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();

    auto* refresh = new QPushButton("refresh");
    refresh->setAutoDefault(false);
    connect(refresh, &QPushButton::clicked, this, &DlgSmartAttr::refreahSmartAtrr);
    auto* ok = new QPushButton("OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &DlgSmartAttr::OkClicked);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(kButtonSpacing);
    buttons->addStretch();
    buttons->addWidget(refresh);
    buttons->addWidget(ok);

    auto* grid = new QGridLayout;
    grid->setSpacing(kSpacing);
    grid->addWidget(m_table, 0, 0);
    grid->addLayout(buttons, 1, 0);
    setLayout(grid);
}

int DlgSmartAttr::setParam(int disk, CSys_D* system) {
    m_system = system;
    VEXO_NET_DVR_HDISK_SMARTATTR health{};
    if (!read(disk, health)) {
        QVexoMessageBox::information(this, tr("error"), tr("Get parameter error"));
        return -1;
    }

    m_disk = disk;
    setWindowTitle(QString("Smart Attributes of disk %1").arg(qint64{disk} + 1));
    const auto count = static_cast<int>(std::min<uint32_t>(health.dwCount, VEXO_MAX_SMART_ATTRS));
    m_table->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        showAttribute(row, health.struAttr[row]);
    }
    return 1;
}

int DlgSmartAttr::refreahSmartAtrr() {
    return setParam(m_disk, m_system);
}

void DlgSmartAttr::OkClicked() {
    done(0);
}

bool DlgSmartAttr::read(int disk, VEXO_NET_DVR_HDISK_SMARTATTR& health) const {
    const WaitCursor waiting;
    uint32_t returned = 0;
    return U7_NET_DVR_GetDVRConfig(m_system->m_userId, U7_NET_DVR_GET_HDISK_SMARTATTR, disk, &health, sizeof health,
                                   &returned) != 0;
}

void DlgSmartAttr::showAttribute(int row, const VEXO_NET_DVR_SMARTATTR& attribute) {
    setRowTexts(*m_table, row,
                {QString::number(attribute.byId), attributeName(attribute.byId), flagLetters(attribute.wFlags),
                 QString::number(attribute.byThreshold), QString::number(attribute.byCurrent),
                 QString::number(attribute.byWorst), QString::number(attribute.byStatus)});
    nameStatus(*m_table->item(row, kStatusColumn), attribute.byStatus);
}

#include "moc_disk_smart.cpp"

#include "dlgSchedule.h"

#include "dlgTimeSet.h"
#include "myCtrlTimePlan.h"
#include "ui_DlgSchedule.h"

namespace {
constexpr QSize kSize(500, 350);
constexpr QRgb kArmColor = qRgb(32, 109, 223);
}  // namespace

DlgSchedule::DlgSchedule(QWidget* parent, Qt::WindowFlags flags)
    : VexoWidget(parent, flags), m_ui(std::make_unique<Ui_DlgSchedule_UI>()), m_grid(new CTimePlan(this)) {
    m_ui->setupUi(contentWidget());
    setFixedSize(kSize);
    setWindowTitle(contentWidget()->windowTitle());
    connect(m_ui->btnOK, &QPushButton::clicked, this, &DlgSchedule::OK_clicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &DlgSchedule::Cancel_clicked);
    connect(m_ui->timeSet_btn, &QPushButton::clicked, this, &DlgSchedule::setTimeDlg);

    CTimeCheckBox arm{0, kArmColor, tr("Arm")};
    m_grid->AddCheckBox(&arm, 0, 0);
    m_ui->gridLayout_2->addWidget(m_grid, 0, 0);
}

DlgSchedule::~DlgSchedule() = default;

void DlgSchedule::setParam(VEXO_NET_DVR_SCHEDTIME* table) {
    m_table = table;
    for (auto& day : m_working) {
        for (VEXO_NET_DVR_RECORDSCHED& segment : day) {
            segment.SchedTime = *table++;
        }
    }
    m_grid->SetPlanData(m_working[0]);
}

void DlgSchedule::OK_clicked() {
    if (VEXO_NET_DVR_SCHEDTIME* out = m_table) {
        for (const auto& day : m_working) {
            for (const VEXO_NET_DVR_RECORDSCHED& segment : day) {
                *out++ = segment.SchedTime;
            }
        }
    }
    done(0);
}

void DlgSchedule::Cancel_clicked() {
    done(0);
}

void DlgSchedule::setTimeDlg() {
    DlgTimeSet dialog(this);
    dialog.SetStruRecord(m_working);
    dialog.exec();
    m_grid->update();
}

#include "moc_dlgSchedule.cpp"

#include "dlgRecAdvSet.h"

#include "rowStates.h"
#include "ui_Dlg_RecPlanAdv.h"

namespace {
constexpr QSize kAdvancedSize(300, 150);
}  // namespace

DlgRecAdvSet::DlgRecAdvSet(QWidget* parent)
    : VexoWidget(parent), m_ui(std::make_unique<Ui_Dlg_RecPlanAdv>()), m_controls(this) {
    m_ui->setupUi(contentWidget());
    setFixedSize(kAdvancedSize);
    setWindowTitle(contentWidget()->windowTitle());
    m_ui->spinBoxDurationTime->setAttribute(Qt::WA_InputMethodEnabled, false);
    withdrawWidgets({m_ui->label_saveTime, m_ui->spinBoxDurationTime, m_ui->label_day, m_ui->checkboRedundancy,
                     m_ui->checkAudioRec});

    m_controls.listIndex(m_ui->comboPreRecordTime, m_copy.dwPreRecordTime);
    m_controls.listIndex(m_ui->comboRecordDelay, m_copy.dwPostRecordTime);
    m_controls.spin(m_ui->spinBoxDurationTime, m_copy.dwDuration);
    m_controls.check(m_ui->checkboRedundancy, m_copy.byRedundancyRec);
    m_controls.check(m_ui->checkAudioRec, m_copy.byAudioRec);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &DlgRecAdvSet::OK_clicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &DlgRecAdvSet::Cancel_clicked);
}

DlgRecAdvSet::~DlgRecAdvSet() = default;

void DlgRecAdvSet::SetStruRecord(VEXO_NET_DVR_RECORD* record) {
    m_record = record;
    m_copy = *record;
    m_controls.refresh();
}

void DlgRecAdvSet::OK_clicked() {
    *m_record = m_copy;
    done(0);
}

void DlgRecAdvSet::Cancel_clicked() {
    done(0);
}

#include "moc_dlgRecAdvSet.cpp"

#include "alarm_out.h"

#include "alarmEditors.h"
#include "rowStates.h"
#include "trellis.h"
#include "trellis/commands.h"
#include "ui_alarm_out.h"

CAlarmOut::CAlarmOut(QWidget* parent)
    : AlarmPortPage(parent),
      m_ui(std::make_unique<Ui_CAlarmOut_UI>()),
      m_output(*this, U7_NET_DVR_GET_ALARMOUTCFG, U7_NET_DVR_SET_ALARMOUTCFG, Addressing::indexes()) {
    m_ui->setupUi(this);
    setUpChannels(m_ui->comboBoxAlarmOut, nullptr);

    m_controls.readout(m_ui->lineEditAlarmOutIp, [this] { return source(); });
    m_controls.listIndex(m_ui->comboBoxAlarmOutDelay, m_output.field(&VEXO_NET_DVR_ALARMOUTCFG::AlarmOutDelay))
        .storedBy(this, &CAlarmOut::ChDelayChanged);
    m_controls.action(m_ui->btnPlan, this, &CAlarmOut::ClickSchedule);
    m_controls.action(m_ui->btnCopy, this, &CAlarmOut::BtnCopy_clicked).enabledIf([] {
        return m_poSys_D->alarmOutputCount() > 1;
    });
}

CAlarmOut::~CAlarmOut() = default;

int CAlarmOut::getInfo() {
    AlarmPortPage::getInfo();
    return m_allRead || reportReadFailure();
}

void CAlarmOut::listPorts() {
    listOwnPorts(m_poSys_D->alarmOutputCount());
    if (m_poSys_D->hasIpChannels()) {
        const QStringList addresses = readCameraAddresses();
        const auto table = readCameraTable<VEXO_NET_DVR_IPALARMOUTCFG>(U7_NET_DVR_GET_IPALARMOUTCFG);
        for (const VEXO_NET_DVR_IPALARMOUTINFO& entry : table.struIPAlarmOutInfo) {
            listCameraPort(entry.byIpId, entry.byAlarmOut, addresses);
        }
    }
}

QStringList CAlarmOut::itemNames() {
    listPorts();
    m_output.forget();
    const QStringList numbers = portNumbers(VEXO_MAX_ALARMOUT);
    int read = 0;
    while (read < numbers.size() && m_output.load(read)) {
        ++read;
    }
    m_allRead = read == numbers.size();
    return numbers.mid(0, read);
}

void CAlarmOut::applyGating() {
    if (m_poSys_D->alarmOutputCount() == 0) {
        lockWidget(m_ui->comboBoxAlarmOut);
        lockWidget(m_ui->comboBoxAlarmOutDelay);
        lockWidget(m_ui->btnPlan);
    }
}

void CAlarmOut::ChDelayChanged(int index) {
    m_output->AlarmOutDelay = index;
}

void CAlarmOut::ClickSchedule() {
    editSchedule(this, m_output->ArmSchedule);
}

void CAlarmOut::BtnCopy_clicked() {
    copyToChosen(m_poSys_D->alarmOutputCount());  // the camera's outputs are not offered
}

void CAlarmOut::copyItemTo(int target) {
    copyKeepingName(m_output, target);
}

#include "moc_alarm_out.cpp"

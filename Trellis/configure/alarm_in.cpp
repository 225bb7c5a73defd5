#include "alarm_in.h"

#include "alarmEditors.h"
#include "trellis.h"
#include "trellis/commands.h"
#include "ui_alarm_in.h"

namespace {

using Input = VEXO_NET_DVR_ALARMINCFG_V2;

constexpr int kMaxInputs = 128;

}  // namespace

CAlarmIn::CAlarmIn(QWidget* parent)
    : AlarmPortPage(parent),
      m_ui(std::make_unique<Ui_CAlarmIn_UI>()),
      m_input(*this, U7_NET_DVR_GET_ALARMINCFG_V2, U7_NET_DVR_SET_ALARMINCFG_V2, Addressing::indexes()) {
    m_ui->setupUi(this);
    m_baLoaded.resize(kMaxInputs);
    setUpChannels(m_ui->comboBoxAlarmIn, nullptr);

    m_controls.readout(m_ui->lineEditAlarmInIP, [this] { return source(); });
    m_controls.text(m_ui->lineEditAlarmInName, m_input.field(&Input::Name))
        .storedBy(this, &CAlarmIn::changeAlarmInName);
    m_controls.listIndex(m_ui->comboBoxAlarmInType, m_input.field(&Input::AlarmType))
        .storedBy(this, &CAlarmIn::TypeChanged);
    m_controls.check(m_ui->checkBoxAlarmInHandle, m_input.field(&Input::Enable), 1, 0)
        .storedBy(this, &CAlarmIn::clickCheckAlarmIn);
    m_controls.action(m_ui->pushButtonAlarmInHandle, this, &CAlarmIn::BtnPlan_clicked);
    m_controls.action(m_ui->pushButtonPTZ, this, &CAlarmIn::BtnCall_clicked);
    m_controls.enabledBy(m_ui->checkBoxAlarmInHandle, {m_ui->pushButtonAlarmInHandle, m_ui->pushButtonPTZ});
    m_controls.action(m_ui->btnCopy, this, &CAlarmIn::BtnCopy_clicked);
}

CAlarmIn::~CAlarmIn() = default;

QStringList CAlarmIn::readChannelSources() const {
    const bool hasCameras = m_poSys_D->hasIpChannels();
    const QStringList addresses = hasCameras ? readCameraAddresses() : QStringList();
    QStringList sources;
    for (int channel = 0; channel < m_poSys_D->channelCount(); ++channel) {
        if (hasCameras) {
            sources << (addresses[channel].isEmpty() ? tr("unknown") : addresses[channel]);
        } else {
            sources << tr("CH%1").arg(channel + 1);
        }
    }
    return sources;
}

QStringList CAlarmIn::itemNames() {
    listOwnPorts(m_poSys_D->m_device.byAlarmInCount);
    const QStringList sources = readChannelSources();
    const auto table = readCameraTable<VEXO_NET_DVR_IPALARMINCFG>(U7_NET_DVR_GET_IPALARMINCFG);
    for (const VEXO_NET_DVR_IPALARMININFO& entry : table.struIPAlarmInInfo) {
        listCameraPort(entry.byIpId, entry.byAlarmIn, sources);
    }
    return portNumbers(kMaxInputs);
}

bool CAlarmIn::readItem(int index) {
    return index < itemCount() && m_input.load(index);
}

void CAlarmIn::itemUnreadable() {
    reportReadFailure();
}

void CAlarmIn::changeAlarmInName() {
    storeLocalText(m_input->Name, m_ui->lineEditAlarmInName->text());
}

void CAlarmIn::TypeChanged(int type) {
    m_input->AlarmType = type;
}

void CAlarmIn::clickCheckAlarmIn(bool on) {
    m_input->Enable = on;
}

void CAlarmIn::BtnPlan_clicked() {
    editSchedule(this, m_input->ArmSchedule);
}

void CAlarmIn::BtnCall_clicked() {
    editLinkage(this, m_input->AlarmHandle, m_input->EnableRelRecordChan, &*m_input);
}

void CAlarmIn::BtnCopy_clicked() {
    ClickCopy();
}

void CAlarmIn::readTargets(const std::vector<int>&) {
    for (int index = 0; index < itemCount(); ++index) {
        getInfoCh(index);
    }
}

void CAlarmIn::copyItemTo(int target) {
    copyKeepingName(m_input, target);
}

#include "moc_alarm_in.cpp"

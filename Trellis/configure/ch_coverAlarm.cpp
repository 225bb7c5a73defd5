#include "ch_coverAlarm.h"

#include <algorithm>

#include "alarmEditors.h"
#include "ch_dlgShelterZone.h"
#include "rowStates.h"
#include "trellis.h"
#include "trellis/commands.h"
#include "ui_ch_coverAlarm.h"

namespace {
/// The lowest level at which the alarm is on.
constexpr int kLowestLevel = 1;
}  // namespace

CChCoverAlarm::CChCoverAlarm(QWidget* parent)
    : ChannelPage(parent),
      m_ui(std::make_unique<Ui_CChCoverAlarm_UI>()),
      m_tampering(*this, U7_NET_DVR_GET_HIDEALARM, U7_NET_DVR_SET_HIDEALARM, Addressing::channels()) {
    m_ui->setupUi(this);
    setUpChannels(m_ui->comboChannelNo, m_ui->btnCopy);

    const auto level = m_tampering.field(&VEXO_NET_DVR_HIDEALARM::EnableLevel);
    m_controls.check(m_ui->checkEnable, level).storedBy(this, &CChCoverAlarm::clickCheckEnable);
    m_controls.slider(m_ui->horizontalSlider, level).storedBy(this, &CChCoverAlarm::CoverAlarmSensitiveChanged);
    showValueAsToolTip(m_ui->horizontalSlider);
    m_controls.action(m_ui->btnZone, this, &CChCoverAlarm::ClickZoneSet);
    m_controls.action(m_ui->btnAlarm, this, &CChCoverAlarm::ClickSchedule);
    m_controls.action(m_ui->btmCall, this, &CChCoverAlarm::ClickAlarmAct);
    m_controls.enabledBy(m_ui->checkEnable, {m_ui->horizontalSlider, m_ui->btnZone, m_ui->btnAlarm, m_ui->btmCall});
}

CChCoverAlarm::~CChCoverAlarm() = default;

void CChCoverAlarm::applyGating() {
    if (!m_poSys_D->offersPictureZones()) {
        lockWidget(this);
    }
    applyRowStates(*m_poSys_D, VEXO_ABILITY_GUI_CHANNEL, Entries::kEvery,
                   {
                       {&Ability::Res9, 0, {m_ui->label_2, m_ui->comboChannelNo}},
                       {&Ability::Res9, 2, {m_ui->checkEnable}},
                       {&Ability::Res9, 4, {m_ui->label_3, m_ui->btnZone}},
                       {&Ability::Res9, 6, {m_ui->label_5, m_ui->btnAlarm}},
                       {&Ability::Res9, 8, {m_ui->label_6, m_ui->btmCall}},
                   });
}

void CChCoverAlarm::clickCheckEnable(bool on) {
    if (!on) {
        m_tampering->EnableLevel = 0;
    } else if (m_tampering->EnableLevel == 0) {
        m_tampering->EnableLevel = kLowestLevel;
    }
}

void CChCoverAlarm::CoverAlarmSensitiveChanged(int level) {
    m_tampering->EnableLevel = std::max(level, kLowestLevel);
}

void CChCoverAlarm::ClickZoneSet() {
    VEXO_NET_DVR_HIDEALARM& record = *m_tampering;
    VEXO_NET_DVR_SHELTER zone{record.AreaX, record.AreaY, record.AreaWidth, record.AreaHeight};
    editPictureZones(this, m_poSys_D, m_current, &zone, 1);
    record.AreaX = zone.wLeft;
    record.AreaY = zone.wTop;
    record.AreaWidth = zone.wWidth;
    record.AreaHeight = zone.wHeight;
}

void CChCoverAlarm::ClickSchedule() {
    editSchedule(this, m_tampering->ArmSchedule);
}

void CChCoverAlarm::ClickAlarmAct() {
    editLinkage(this, m_tampering->AlarmHandle);
}

#include "moc_ch_coverAlarm.cpp"

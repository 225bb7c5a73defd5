#include "ch_motion.h"

#include "alarmEditors.h"
#include "ch_motion_dlgZone.h"
#include "rowStates.h"
#include "trellis/commands.h"
#include "ui_ch_motion.h"

namespace {

/// The lowest sensitivity, as it is stored and on the slider.
constexpr int kLowestStored = 0xFF;
constexpr int kLowestPosition = -1;

}  // namespace

CChMotion::CChMotion(QWidget* parent)
    : ChannelPage(parent),
      m_ui(std::make_unique<Ui_CChMotion_UI>()),
      m_motion(*this, U7_NET_DVR_GET_MOTION_V2, U7_NET_DVR_SET_MOTION_V2, Addressing::channels()) {
    m_ui->setupUi(this);
    setUpChannels(m_ui->comboChannelNo, m_ui->btnCopy);

    const auto position = [this] {
        return m_motion->MotionSensitive == kLowestStored ? kLowestPosition : m_motion->MotionSensitive;
    };
    m_controls.check(m_ui->checkEnable, m_motion.field(&VEXO_NET_DVR_MOTION_V2::EnableMotion))
        .storedBy(this, &CChMotion::clickCheckEnable);
    m_controls.slider(m_ui->horizontalSlider, {position, nullptr}).storedBy(this, &CChMotion::MotionSensitiveChanged);
    showValueAsToolTip(m_ui->horizontalSlider);
    m_controls.action(m_ui->btnZone, this, &CChMotion::ClickZoneSet);
    m_controls.action(m_ui->btnAlarm, this, &CChMotion::ClickSchedule);
    m_controls.action(m_ui->btmCall, this, &CChMotion::ClickAlarmAct);
    m_controls.enabledBy(m_ui->checkEnable, {m_ui->horizontalSlider, m_ui->btnZone, m_ui->btnAlarm, m_ui->btmCall});
}

CChMotion::~CChMotion() = default;

void CChMotion::applyGating() {
    applyRowStates(*m_poSys_D, VEXO_ABILITY_GUI_CHANNEL, Entries::kFirst,
                   {
                       {&Ability::Res7, 0, {m_ui->label_2, m_ui->comboChannelNo}},
                       {&Ability::Res7, 2, {m_ui->checkEnable}},
                       {&Ability::Res7, 4, {m_ui->label_3, m_ui->btnZone}},
                       {&Ability::Res7, 6, {m_ui->label_4, m_ui->horizontalSlider, m_ui->label}},
                       {&Ability::Res7, 8, {m_ui->label_5, m_ui->btnAlarm}},
                       {&Ability::Res7, 10, {m_ui->label_6, m_ui->btmCall}},
                   });
}

void CChMotion::clickCheckEnable(bool on) {
    m_motion->EnableMotion = on;
}

void CChMotion::MotionSensitiveChanged(int position) {
    m_motion->MotionSensitive = position == kLowestPosition ? kLowestStored : position;
}

void CChMotion::ClickZoneSet() {
    DlgZoneSet editor(this);
    editor.setModal(true);
    editor.showMaximized();
    editor.setParam(m_current, m_motion->MotionScope[0], m_poSys_D);
    editor.exec();
}

void CChMotion::ClickSchedule() {
    editSchedule(this, m_motion->ArmSchedule);
}

void CChMotion::ClickAlarmAct() {
    editLinkage(this, m_motion->AlarmHandle, m_motion->EnableRelRecordChan);
}

#include "moc_ch_motion.cpp"

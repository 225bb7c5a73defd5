#include "ch_videoLose.h"

#include "alarmEditors.h"
#include "rowStates.h"
#include "trellis/commands.h"
#include "ui_ch_videoLose.h"

CChVideoLose::CChVideoLose(QWidget* parent)
    : ChannelPage(parent),
      m_ui(std::make_unique<Ui_CChVideoLose_UI>()),
      m_loss(*this, U7_NET_DVR_GET_VILOST, U7_NET_DVR_SET_VILOST, Addressing::channels()) {
    m_ui->setupUi(this);
    setUpChannels(m_ui->comboChannelNo, m_ui->btnCopy);

    m_controls.check(m_ui->checkEnable, m_loss.field(&VEXO_NET_DVR_VILOST::Enable))
        .storedBy(this, &CChVideoLose::clickCheckEnable);
    m_controls.action(m_ui->btnAlarm, this, &CChVideoLose::ClickSchedule);
    m_controls.action(m_ui->btmCall, this, &CChVideoLose::ClickAlarmAct);
    m_controls.enabledBy(m_ui->checkEnable, {m_ui->btnAlarm, m_ui->btmCall});
}

CChVideoLose::~CChVideoLose() = default;

void CChVideoLose::applyGating() {
    applyRowStates(*m_poSys_D, VEXO_ABILITY_GUI_CHANNEL, Entries::kFirst,
                   {
                       {&Ability::Res8, 0, {m_ui->label_2, m_ui->comboChannelNo}},
                       {&Ability::Res8, 2, {m_ui->checkEnable}},
                       {&Ability::Res8, 4, {m_ui->label_3, m_ui->btnAlarm}},
                       {&Ability::Res8, 6, {m_ui->label_6, m_ui->btmCall}},
                   });
}

void CChVideoLose::clickCheckEnable(bool on) {
    m_loss->Enable = on;
}

void CChVideoLose::ClickSchedule() {
    editSchedule(this, m_loss->ArmSchedule);
}

void CChVideoLose::ClickAlarmAct() {
    editLinkage(this, m_loss->AlarmHandle);
}

#include "moc_ch_videoLose.cpp"

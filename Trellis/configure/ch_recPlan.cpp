#include "ch_recPlan.h"

#include <algorithm>

#include "ch_recPlan_time.h"
#include "dlgRecAdvSet.h"
#include "rowStates.h"
#include "timeSpan.h"
#include "trellis/commands.h"
#include "ui_ch_recPlan.h"

namespace {

constexpr int kLegendColumns = 3;
constexpr TimeSpan kWholeDay{0, kMinutesPerDay - 1};

void clearDay(VEXO_NET_DVR_RECORD& plan, int day) {
    plan.struAllDay[day].wAllDayRecord = 0;
    for (VEXO_NET_DVR_RECORDSCHED& segment : plan.struRecordSched[day]) {
        segment.SchedTime = {};
    }
}

void fillDay(VEXO_NET_DVR_RECORD& plan, int day, uint8_t type) {
    clearDay(plan, day);
    plan.struAllDay[day].wAllDayRecord = 1;
    plan.struAllDay[day].byRecordType = type;
    plan.struRecordSched[day][0].SchedTime = kWholeDay.toSegment();
    plan.struRecordSched[day][0].RecordType = type;
}

}  // namespace

CChRecplan::CChRecplan(QWidget* parent)
    : ChannelPage(parent),
      m_ui(std::make_unique<Ui_CChRecplan_UI>()),
      m_plan(*this, U7_NET_DVR_GET_RECORD, U7_NET_DVR_SET_RECORD, Addressing::channels()) {
    m_ui->setupUi(this);
    setUpChannels(m_ui->comboChannelNo, m_ui->btnCopy);
    addRecordTypes();

    const auto bySegments = [this] { return monday().wAllDayRecord == 0; };
    m_controls.check(m_ui->checkboVideoRecord, m_plan.field(&VEXO_NET_DVR_RECORD::dwEnable))
        .storedBy(this, &CChRecplan::clickVideoRecord);
    m_controls
        .check(
            m_ui->checkboAllday, [this]() -> auto& { return monday().wAllDayRecord; })
        .storedBy(this, &CChRecplan::clickAllday);
    m_controls
        .listIndex(
            m_ui->comboRecType, [this]() -> auto& { return monday().byRecordType; })
        .storedBy(this, &CChRecplan::TypeChanged)
        .enabledIf(std::not_fn(bySegments));
    m_controls.display(m_ui->timePlan, [this] { showPlan(); })
        .blankedBy([this] { m_ui->timePlan->SetPlanData(nullptr); })
        .enabledIf(bySegments);
    m_controls.action(m_ui->pushButton_time, this, &CChRecplan::Time_clicked).enabledIf(bySegments);
    m_controls.action(m_ui->btnAdvRec, this, &CChRecplan::Adv_clicked);
    m_controls.enabledBy(m_ui->checkboVideoRecord, {m_ui->checkboAllday, m_ui->comboRecType, m_ui->timePlan,
                                                    m_ui->pushButton_time, m_ui->btnAdvRec});
}

CChRecplan::~CChRecplan() = default;

void CChRecplan::addRecordTypes() {
    CTimeCheckBox types[] = {
        {VEXO_RECORD_SCHEDULE, {32, 109, 223}, tr("Schedule")},
        {VEXO_RECORD_MOTION, {213, 205, 98}, tr("Motion")},
        {VEXO_RECORD_ALARM, {180, 75, 29}, tr("Alarm")},
        {VEXO_RECORD_MOTION_OR_ALARM, {215, 129, 190}, tr("Motion | Alarm")},
        {VEXO_RECORD_MOTION_AND_ALARM, {172, 219, 245}, tr("Motion & Alarm")},
    };
    for (CTimeCheckBox& type : types) {
        m_ui->comboRecType->addItem(type.text);
        m_ui->timePlan->AddCheckBox(&type, type.value / kLegendColumns, type.value % kLegendColumns);
    }
}

void CChRecplan::applyGating() {
    applyRowStates(*m_poSys_D, VEXO_ABILITY_GUI_CHANNEL, Entries::kEvery,
                   {
                       {&Ability::Res6, 6, {m_ui->label_time, m_ui->pushButton_time}},
                       {&Ability::Res6, 8, {m_ui->label_3, m_ui->btnAdvRec}},
                   });
}

void CChRecplan::showPlan() {
    if (monday().wAllDayRecord == 0) {
        m_ui->timePlan->SetPlanData(m_plan->struRecordSched[0]);
        return;
    }
    m_allDayView = *m_plan;
    for (int day = 0; day < VEXO_MAX_DAYS; ++day) {
        if (const VEXO_NET_DVR_RECORDDAY& stored = m_plan->struAllDay[day]; stored.wAllDayRecord != 0) {
            fillDay(m_allDayView, day, stored.byRecordType);
        }
    }
    m_ui->timePlan->SetPlanData(m_allDayView.struRecordSched[0]);
}

VEXO_NET_DVR_RECORDDAY& CChRecplan::monday() {
    return m_plan->struAllDay[0];
}

void CChRecplan::Adv_clicked() {
    DlgRecAdvSet editor(this);
    editor.SetStruRecord(&*m_plan);
    editor.exec();
}

void CChRecplan::Time_clicked() {
    ch_recPlan_time editor(this);
    editor.SetStruRecord(m_plan->struRecordSched);
    editor.exec();
}

void CChRecplan::clickVideoRecord(bool on) {
    m_plan->dwEnable = on;
}

void CChRecplan::clickAllday(bool on) {
    if (on) {
        // The list shows no entry for a stored type that it does not know.
        TypeChanged(std::max<int>(m_ui->comboRecType->currentIndex(), VEXO_RECORD_SCHEDULE));
        return;
    }
    for (int day = 0; day < VEXO_MAX_DAYS; ++day) {
        clearDay(*m_plan, day);
    }
}

void CChRecplan::TypeChanged(int type) {
    for (int day = 0; day < VEXO_MAX_DAYS; ++day) {
        fillDay(*m_plan, day, type);
    }
    m_ui->timePlan->setCurCheckBox(type);
}

#include "moc_ch_recPlan.cpp"

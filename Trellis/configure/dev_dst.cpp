#include "dev_dst.h"

#include "trellis/commands.h"
#include "ui_dev_dst.h"

namespace {
constexpr int kNumberedWeeks = 4;
}

dev_DST::dev_DST(QWidget* parent)
    : RecordPage(parent),
      m_ui(std::make_unique<Ui_dev_DST_UI>()),
      m_rule(*this, U7_NET_DVR_GET_ZONEANDDST, U7_NET_DVR_SET_ZONEANDDST, Addressing::fixed(U7_NET_DVR_NO_CHANNEL)) {
    m_ui->setupUi(this);
    m_controls.check(m_ui->checkBoxDST, m_rule->dwEnableDST).storedBy(this, &dev_DST::checkBoxDST_clicked);
    bindMoment({m_ui->comboBoxStaMth, m_ui->comboBoxStaWN, m_ui->comboBoxStaWD, m_ui->timeEditStart},
               m_rule->struBegin);
    bindMoment({m_ui->comboBoxEndMth, m_ui->comboBoxEndWN, m_ui->comboBoxEndWD, m_ui->timeEditEnd}, m_rule->struEnd);

    const std::pair<QString, int> biases[] = {
        {tr("30Minute"), 30}, {tr("60Minute"), 60}, {tr("90Minute"), 90}, {tr("120Minute"), 120}};
    for (const auto& [text, minutes] : biases) {
        m_ui->comboBoxOffT->addItem(text, minutes);
    }
    m_controls.listData(m_ui->comboBoxOffT, m_rule->byDSTBias);
    m_controls.enabledBy(m_ui->checkBoxDST, {m_ui->comboBoxOffT});
}

dev_DST::~dev_DST() = default;

void dev_DST::bindMoment(const MomentEditors& editors, VEXO_NET_DVR_DSTPOINT& moment) {
    editors.month->addItems({tr("January"), tr("February"), tr("March"), tr("April"), tr("May"), tr("June"), tr("July"),
                             tr("August"), tr("September"), tr("October"), tr("November"), tr("December")});
    for (int week = 1; week <= kNumberedWeeks; ++week) {
        editors.week->addItem(tr("%1 Week").arg(week));
    }
    editors.week->addItem(tr("Last Week"));
    editors.weekday->addItems({tr("Sun."), tr("Mon."), tr("Tue."), tr("Wed."), tr("Thu."), tr("Fri."), tr("Sat.")});
    editors.time->setAttribute(Qt::WA_InputMethodEnabled, false);

    m_controls.listIndex(editors.month, moment.iMonth);
    m_controls.listIndex(editors.week, moment.iWeek);
    m_controls.listIndex(editors.weekday, moment.iWeekday);
    m_controls.time(
        editors.time, [&moment] { return QTime(moment.iHour, moment.iMinute); },
        [&moment](QTime time) {
            moment.iHour = time.hour();
            moment.iMinute = time.minute();
        });
    m_controls.enabledBy(m_ui->checkBoxDST, {editors.month, editors.week, editors.weekday, editors.time});
}

void dev_DST::checkBoxDST_clicked(bool on) {
    m_rule->dwEnableDST = on;
}

#include "moc_dev_dst.cpp"

#include "autoreboot.h"

#include <limits>

#include "rowStates.h"
#include "trellis/commands.h"
#include "ui_autoreboot.h"

namespace {

using Plan = VEXO_NET_DVR_AUTOREBOOTCFG;

constexpr int kSecondsPerMinute = 60;

uint32_t pack(QTime time) {
    return time.hour() << 8 | time.minute();
}

/// Invalid for an hour or a minute that does not exist.
QTime unpack(uint32_t time) {
    return {static_cast<uint8_t>(time >> 8), static_cast<uint8_t>(time)};
}

/// To the minute, which is all that the page shows.
QDateTime wallClock(uint32_t seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds - seconds % kSecondsPerMinute, Qt::UTC);
}

/// When a daily or weekly plan restarts on that date; invalid when it does not.
QTime restartOn(const Plan& plan, QDate date) {
    const int day = date.dayOfWeek() % VEXO_REBOOT_WEEKDAYS;
    if (plan.byMode == VEXO_REBOOT_EVERY_DAY) {
        return unpack(plan.dwEveryDayTime);
    }
    return plan.byMode == VEXO_REBOOT_EVERY_WEEK && plan.dwWeekdayEnabled[day] ? unpack(plan.dwWeekdayTime[day])
                                                                               : QTime();
}

}  // namespace

AutoReboot::AutoReboot(QWidget* parent)
    : RecordPage(parent),
      m_ui(std::make_unique<Ui_AutoReboot_UI>()),
      m_plan(*this, U7_NET_DVR_GET_AUTOREBOOTCFG, U7_NET_DVR_SET_AUTOREBOOTCFG, Addressing::deviceWide()) {
    m_ui->setupUi(this);
    m_controls.listIndex(m_ui->comboBox, m_plan->byMode).storedBy(this, &AutoReboot::setMode);
    connect(m_ui->comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &AutoReboot::changeEnableState);

    QCheckBox* const weekdays[VEXO_REBOOT_WEEKDAYS] = {m_ui->checkBox_7, m_ui->checkBox_1, m_ui->checkBox_2,
                                                       m_ui->checkBox_3, m_ui->checkBox_4, m_ui->checkBox_5,
                                                       m_ui->checkBox_6};
    m_weekRow = {m_ui->label_2};
    for (int day = 0; day < VEXO_REBOOT_WEEKDAYS; ++day) {
        m_controls.check(weekdays[day], {[this, day] { return m_plan->dwWeekdayEnabled[day]; },
                                         [this, day](qint64 on) { setWeekday(day, on != 0); }});
        m_weekRow.append(weekdays[day]);
    }
    m_controls.time(
        m_ui->timeEdit, [this] { return timeOfDay(); }, [this](QTime time) { setTimeOfDay(time); });
    bindOnceTime();
    m_controls.display(m_ui->lineEdit, [this] { updateLineEditInfo(); });
    lockWidget(m_ui->lineEdit);
    changeEnableState();
}

AutoReboot::~AutoReboot() = default;

void AutoReboot::bindOnceTime() {
    QDateTimeEdit* edit = m_ui->dateTimeEdit;
    edit->setTimeSpec(Qt::UTC);
    edit->setDateTimeRange(wallClock(0), wallClock(std::numeric_limits<uint32_t>::max()));
    const auto differs = [this, edit] { return edit->dateTime() != wallClock(m_plan->dwOnceTime); };
    const auto show = [this, edit, differs] {
        if (differs()) {
            edit->setDateTime(wallClock(m_plan->dwOnceTime));
        }
    };
    const auto store = [this, edit, differs] {
        if (differs()) {
            m_plan->dwOnceTime = static_cast<uint32_t>(edit->dateTime().toSecsSinceEpoch());
        }
    };
    m_controls.custom(edit, &QDateTimeEdit::dateTimeChanged, show, store);
}

QDateTime AutoReboot::nextMaintenance(const Plan& plan, const QDateTime& now) {
    if (plan.byMode == VEXO_REBOOT_ONCE) {
        return plan.dwOnceTime >= now.toSecsSinceEpoch() ? wallClock(plan.dwOnceTime) : QDateTime();
    }
    // The current minute still counts; after it, today's weekday comes round again in a week.
    const QTime minute(now.time().hour(), now.time().minute());
    for (int ahead = 0; ahead <= VEXO_REBOOT_WEEKDAYS; ++ahead) {
        const QDate date = now.date().addDays(ahead);
        if (const QTime time = restartOn(plan, date); time.isValid() && (ahead > 0 || time >= minute)) {
            return {date, time, Qt::UTC};
        }
    }
    return {};
}

void AutoReboot::changeEnableState() {
    const int mode = m_ui->comboBox->currentIndex();
    for (QWidget* widget : qAsConst(m_weekRow)) {
        widget->setVisible(mode == VEXO_REBOOT_EVERY_WEEK);
    }
    m_ui->timeEdit->setVisible(mode == VEXO_REBOOT_EVERY_DAY || mode == VEXO_REBOOT_EVERY_WEEK);
    m_ui->dateTimeEdit->setVisible(mode == VEXO_REBOOT_ONCE);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_ui->label_3, m_ui->label_4, m_ui->lineEdit}) {
        widget->setVisible(mode > VEXO_REBOOT_NEVER);
    }
}

void AutoReboot::updateLineEditInfo() {
    QDateTime now = QDateTime::currentDateTime();
    now.setTimeSpec(Qt::UTC);
    const QDateTime next = nextMaintenance(*m_plan, now);
    m_ui->lineEdit->setText(next.isValid() ? next.toString("yyyy-MM-dd hh:mm") : tr("Auto-maintenance illegal time"));
}

void AutoReboot::showEvent(QShowEvent* event) {
    if (isReady()) {  // an unread plan has no next time
        updateLineEditInfo();
    }
    RecordPage::showEvent(event);
}

bool AutoReboot::sendChanges() {
    return m_plan.send() || reportSendFailure();
}

void AutoReboot::setMode(uint8_t mode) {
    m_plan->byMode = mode;
    // The edit cannot show a time that does not exist, so the plan takes the one that stays on screen.
    if (!timeOfDay().isValid()) {
        setTimeOfDay(m_ui->timeEdit->time());
    }
}

void AutoReboot::setWeekday(int day, bool on) {
    m_plan->dwWeekdayEnabled[day] = on;
    if (on) {
        m_plan->dwWeekdayTime[day] = pack(m_ui->timeEdit->time());
    }
}

QTime AutoReboot::timeOfDay() {
    if (m_plan->byMode == VEXO_REBOOT_EVERY_DAY) {
        return unpack(m_plan->dwEveryDayTime);
    }
    for (int day = 0; m_plan->byMode == VEXO_REBOOT_EVERY_WEEK && day < VEXO_REBOOT_WEEKDAYS; ++day) {
        if (m_plan->dwWeekdayEnabled[day]) {
            return unpack(m_plan->dwWeekdayTime[day]);
        }
    }
    return {};
}

void AutoReboot::setTimeOfDay(QTime time) {
    if (m_plan->byMode == VEXO_REBOOT_EVERY_DAY) {
        m_plan->dwEveryDayTime = pack(time);
    }
    for (int day = 0; m_plan->byMode == VEXO_REBOOT_EVERY_WEEK && day < VEXO_REBOOT_WEEKDAYS; ++day) {
        if (m_plan->dwWeekdayEnabled[day]) {
            m_plan->dwWeekdayTime[day] = pack(time);
        }
    }
}

#include "moc_autoreboot.cpp"

#include "myCtrlTimePlan.h"

#include <QGridLayout>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>

#include "dlgSetTime.h"

namespace {

// From the top: one row for the tip and the hour scale, the days, and the legend.
constexpr int kLegendRows = 2;
constexpr int kRows = 1 + VEXO_MAX_DAYS + kLegendRows;
constexpr int kLeftMargin = 50;
// One more hour is left free on the right.
constexpr int kColumns = kHoursPerDay + 1;
constexpr int kLineWidth = 2;
constexpr int kSnapMinutes = 30;
constexpr int kHourFactor = 256;
constexpr QSize kMinimumSize(450, 240);
constexpr QSize kLegendButtonSize(150, 24);
constexpr int kLegendSpacing = 32;
constexpr QMargins kLegendMargins(kLeftMargin, 6, 0, 0);

// The grid is drawn in shades of the text colour, so that it suits any style sheet.
constexpr qreal kHourLineOpacity = 0.05;
constexpr qreal kMainLineOpacity = 0.13;
constexpr qreal kScaleOpacity = 0.7;
constexpr qreal kDisabledBarOpacity = 0.45;

/// The segments of one day of a table.
struct Day {
    Day(VEXO_NET_DVR_RECORDSCHED* table, int day) : first(table + day * VEXO_MAX_SEGMENTS) {}
    VEXO_NET_DVR_RECORDSCHED* begin() const { return first; }
    VEXO_NET_DVR_RECORDSCHED* end() const { return first + VEXO_MAX_SEGMENTS; }

    VEXO_NET_DVR_RECORDSCHED* first;
};

TimeSpan spanOf(const VEXO_NET_DVR_RECORDSCHED& segment) {
    return TimeSpan::of(segment.SchedTime);
}

bool isHit(const VEXO_NET_DVR_RECORDSCHED& segment, const TimeSpan& span) {
    return !spanOf(segment).isBlank() && spanOf(segment).meets(span);
}

/// Moves each end of `span` out of the segment in which it lies.
void trim(TimeSpan& span, Day day) {
    for (const VEXO_NET_DVR_RECORDSCHED& segment : day) {
        const TimeSpan taken = spanOf(segment);
        if (taken.surrounds(span.start)) {
            span.start = taken.stop + 1;
        }
        if (taken.surrounds(span.stop)) {
            span.stop = taken.start - 1;
        }
    }
}

/// The day's first free slot; null when the day is full or `span` overlaps one of its segments.
VEXO_NET_DVR_RECORDSCHED* slotFor(const TimeSpan& span, Day day) {
    VEXO_NET_DVR_RECORDSCHED* slot = nullptr;
    for (VEXO_NET_DVR_RECORDSCHED& segment : day) {
        if (spanOf(segment).isEmpty()) {
            slot = slot ? slot : &segment;
        } else if (spanOf(segment).overlaps(span)) {
            return nullptr;
        }
    }
    return slot;
}

QColor faded(QColor color, qreal opacity) {
    color.setAlphaF(opacity);
    return color;
}

}  // namespace

CTimePlan::CTimePlan(QWidget* parent)
    : DragArea(parent), m_legend(new QWidget(this)), m_legendLayout(new QGridLayout(m_legend)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_legendLayout->setContentsMargins(0, 0, 0, 0);
    m_legendLayout->setVerticalSpacing(0);
    m_legendLayout->setHorizontalSpacing(kLegendSpacing);
    m_legendLayout->setAlignment(Qt::AlignLeft);
    m_legend->setObjectName("planLegend");
    m_legend->setContentsMargins(kLegendMargins);
    setCtrlRect();
}

void CTimePlan::SetPlanData(VEXO_NET_DVR_RECORDSCHED* table) {
    m_table = table;
    update();
}

void CTimePlan::AddCheckBox(CTimeCheckBox* entry, int row, int column) {
    entry->text.replace("&", "&&");
    auto* button = new QRadioButton(entry->text);
    button->setMaximumSize(kLegendButtonSize);
    button->setStyleSheet(
        QString::asprintf("color: rgb(%d,%d,%d)", entry->color.red(), entry->color.green(), entry->color.blue()));
    connect(button, &QRadioButton::clicked, this, &CTimePlan::CheckBox_clicked);
    m_legendLayout->addWidget(button, row, column);
    m_entries.append(*entry);
    m_buttons.append(button);
    if (m_entries.size() == 1) {
        setCurCheckBox(0);
    }
}

void CTimePlan::setCurCheckBox(int index) {
    if (QRadioButton* button = m_buttons.value(index)) {
        button->setChecked(true);
        CheckBox_clicked();
    }
}

void CTimePlan::CheckBox_clicked() {
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i]->isChecked()) {
            m_current = m_entries[i];
        }
    }
}

QColor CTimePlan::getColorFromValue(int value) const {
    for (const CTimeCheckBox& entry : m_entries) {
        if (entry.value == value) {
            return entry.color;
        }
    }
    return Qt::black;
}

QSize CTimePlan::minimumSizeHint() const {
    // The legend takes the bottom rows, so every row is at least as high as a row of the legend needs.
    const QSize legend = m_legend->minimumSizeHint();
    return kMinimumSize.expandedTo({legend.width(), (legend.height() + kLegendRows - 1) / kLegendRows * kRows});
}

void CTimePlan::resizeEvent(QResizeEvent*) {
    setCtrlRect();
}

void CTimePlan::setCtrlRect() {
    m_rowHeight = std::max(1, height() / kRows);
    m_hourWidth = std::max(1, (width() - kLeftMargin) / kColumns);
    m_legend->setGeometry(0, height() - kLegendRows * m_rowHeight, width(), kLegendRows * m_rowHeight);
}

QRect CTimePlan::dayCells() const {
    return {kLeftMargin, m_rowHeight, kHoursPerDay * m_hourWidth + 1, VEXO_MAX_DAYS * m_rowHeight};
}

QPoint CTimePlan::clamped(QPoint point) const {
    const QRect cells = dayCells();
    return {std::clamp(point.x(), cells.left(), cells.right()), std::clamp(point.y(), cells.top(), cells.bottom())};
}

int CTimePlan::dayAt(int y) const {
    return y / m_rowHeight - 1;
}

int CTimePlan::minuteAt(int x) const {
    const int minute = (x - kLeftMargin) * kMinutesPerHour / m_hourWidth;
    return (minute + kSnapMinutes / 2) / kSnapMinutes * kSnapMinutes;
}

int CTimePlan::Point2Time(const QPoint* point) const {
    if (!dayCells().adjusted(0, -m_rowHeight, 0, 0).contains(*point)) {
        return -1;
    }
    const int minute = minuteAt(point->x());
    return minute / kMinutesPerHour * kHourFactor + minute % kMinutesPerHour;
}

int CTimePlan::Time2X(unsigned char hour, unsigned char minute) const {
    // Minute 59 ends on the next hour's line, so that a day which stops at 23:59 looks full.
    return kLeftMargin + hour * m_hourWidth + minute * m_hourWidth / (kMinutesPerHour - 1);
}

std::optional<CTimePlan::Selection> CTimePlan::select(QPoint from, QPoint to) const {
    const QRect area = rectBetween(from, to) & dayCells();
    if (area.isEmpty()) {
        return std::nullopt;
    }
    return Selection{dayAt(area.top()), dayAt(area.bottom()), {minuteAt(area.left()), minuteAt(area.right())}};
}

int CTimePlan::GetScheduleIndexByPoint(QPoint point) const {
    const VEXO_NET_DVR_RECORDSCHED* segment = GetScheduleByPoint(point);
    return segment ? int(segment - m_table) : -1;
}

VEXO_NET_DVR_RECORDSCHED* CTimePlan::GetScheduleByPoint(QPoint point) const {
    if (const auto selection = select(point, point); selection && m_table) {
        for (VEXO_NET_DVR_RECORDSCHED& segment : Day(m_table, selection->firstDay)) {
            if (isHit(segment, selection->span)) {
                return &segment;
            }
        }
    }
    return nullptr;
}

int CTimePlan::AddSchedule(QPoint from, QPoint to) {
    const auto selection = select(from, to);
    if (!selection || !m_table) {
        return -1;
    }
    TimeSpan span = selection->asSegment();
    for (int day = selection->firstDay; day <= selection->lastDay; ++day) {
        trim(span, Day(m_table, day));
    }
    if (!span.runsForward()) {
        return -1;
    }
    QList<VEXO_NET_DVR_RECORDSCHED*> targets;
    for (int day = selection->firstDay; day <= selection->lastDay; ++day) {
        targets.append(slotFor(span, Day(m_table, day)));
    }
    if (targets.contains(nullptr)) {
        return -1;
    }
    for (VEXO_NET_DVR_RECORDSCHED* target : targets) {
        target->SchedTime = span.toSegment();
        target->RecordType = uint8_t(m_current.value);
    }
    return 0;
}

int CTimePlan::DelSchedule(QPoint from, QPoint to) {
    if (const auto selection = select(from, to); selection && m_table) {
        for (int day = selection->firstDay; day <= selection->lastDay; ++day) {
            for (VEXO_NET_DVR_RECORDSCHED& segment : Day(m_table, day)) {
                if (isHit(segment, selection->span)) {
                    segment.SchedTime = {};
                }
            }
        }
    }
    return 0;
}

void CTimePlan::dragFinished(Qt::MouseButton released) {
    if (released == Qt::LeftButton) {
        AddSchedule(firstPoint(), lastPoint());
    } else {
        DelSchedule(firstPoint(), lastPoint());
    }
}

void CTimePlan::mouseDoubleClickEvent(QMouseEvent*) {
    const int index = GetScheduleIndexByPoint(lastPoint());
    if (index < 0) {
        return;
    }
    VEXO_NET_DVR_RECORDSCHED& segment = m_table[index];
    VEXO_NET_DVR_SCHEDTIME edited = segment.SchedTime;
    DlgSetTime dialog;
    dialog.SetParam(&edited);
    dialog.exec();

    const TimeSpan span = TimeSpan::of(edited);
    const Day day(m_table, index / VEXO_MAX_SEGMENTS);
    const bool collides = std::any_of(day.begin(), day.end(), [&](const VEXO_NET_DVR_RECORDSCHED& other) {
        return &other != &segment && spanOf(other).overlaps(span);
    });
    if (span.runsForward() && !collides) {
        segment.SchedTime = edited;
        update();
    }
}

QString CTimePlan::tip() const {
    const auto selection = select(firstPoint(), lastPoint());
    if (!selection) {
        return {};
    }
    if (isDragging()) {
        if (selection->span.isEmpty()) {
            return {};
        }
        const VEXO_NET_DVR_SCHEDTIME time = selection->asSegment().toSegment();
        return tr("%1:%2-%3:%4").arg(time.StartHour).arg(time.StartMinute).arg(time.StopHour).arg(time.StopMinute);
    }
    if (const VEXO_NET_DVR_RECORDSCHED* segment = GetScheduleByPoint(clamped(lastPoint()))) {
        const VEXO_NET_DVR_SCHEDTIME& time = segment->SchedTime;
        return QString::asprintf("%02d:%02d-%02d:%02d", time.StartHour, time.StartMinute, time.StopHour,
                                 time.StopMinute) +
               tr("(Double click for detail)");
    }
    return {};
}

void CTimePlan::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintGrid(painter);
    paintBars(painter);
    paintGesture(painter);
}

void CTimePlan::paintGrid(QPainter& painter) const {
    const QString names[VEXO_MAX_DAYS] = {tr("Mon."), tr("Tue."), tr("Wed."), tr("Thu."),
                                          tr("Fri."), tr("Sat."), tr("Sun.")};
    const QRect cells = dayCells();
    const QColor ink = palette().color(foregroundRole());
    painter.fillRect(cells, palette().base());
    for (int day = 0; day <= VEXO_MAX_DAYS; ++day) {
        const int top = (day + 1) * m_rowHeight;
        painter.fillRect(0, top, cells.right() + kLineWidth, kLineWidth, faded(ink, kMainLineOpacity));
        if (day < VEXO_MAX_DAYS) {
            painter.drawText(0, top, kLeftMargin, m_rowHeight, Qt::AlignCenter, names[day]);
        }
    }

    painter.save();
    painter.setPen(faded(ink, kScaleOpacity));
    for (int hour = 0; hour <= kHoursPerDay; ++hour) {
        const int x = Time2X(hour, 0);
        const bool numbered = hour % 2 == 0;
        painter.fillRect(x, cells.top(), kLineWidth, cells.height(),
                         faded(ink, numbered ? kMainLineOpacity : kHourLineOpacity));
        if (numbered) {
            const QString number = tr("%1").arg(hour);
            painter.drawText(x - fontMetrics().horizontalAdvance(number) / 2 + 1, cells.top() - kLineWidth, number);
        }
    }
    painter.restore();
}

void CTimePlan::paintBars(QPainter& painter) const {
    if (!m_table) {
        return;
    }
    painter.save();
    painter.setClipRect(dayCells());
    painter.setOpacity(isEnabled() ? 1 : kDisabledBarOpacity);
    for (int day = 0; day < VEXO_MAX_DAYS; ++day) {
        for (const VEXO_NET_DVR_RECORDSCHED& segment : Day(m_table, day)) {
            if (!spanOf(segment).runsForward()) {
                continue;
            }
            const VEXO_NET_DVR_SCHEDTIME& time = segment.SchedTime;
            const int left = Time2X(time.StartHour, time.StartMinute);
            const int right = Time2X(time.StopHour, time.StopMinute);
            painter.fillRect(left, (day + 1) * m_rowHeight, std::max(1, right - left), m_rowHeight - 1,
                             getColorFromValue(segment.RecordType));
        }
    }
    painter.restore();
}

void CTimePlan::paintGesture(QPainter& painter) const {
    const QString text = tip();
    const int x = clamped(isDragging() ? firstPoint() : lastPoint()).x();
    painter.drawText(std::min(x, width() - fontMetrics().horizontalAdvance(text) - kLineWidth),
                     std::max(m_rowHeight / 2, fontMetrics().capHeight() + 1), text);
    if (const QRect band = draggedRect() & dayCells(); isDragging() && !band.isEmpty()) {
        painter.drawRect(band);
    }
}

#include "moc_myCtrlTimePlan.cpp"

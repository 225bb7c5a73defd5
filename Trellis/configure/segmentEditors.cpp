#include "segmentEditors.h"

#include <QTimeEdit>

SegmentEditors::SegmentEditors(QTimeEdit* start, QTimeEdit* stop, QTime standIn)
    : m_start(start), m_stop(stop), m_standIn(standIn) {
    for (QTimeEdit* editor : {start, stop}) {
        editor->setDisplayFormat("hh:mm");
        editor->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    QObject::connect(start, &QTimeEdit::timeChanged, start, [edited = m_edited] { edited->start = true; });
    QObject::connect(stop, &QTimeEdit::timeChanged, stop, [edited = m_edited] { edited->stop = true; });
}

void SegmentEditors::load(const VEXO_NET_DVR_SCHEDTIME& segment) {
    m_start->setTime(shownFor(segment.StartHour, segment.StartMinute));
    m_stop->setTime(shownFor(segment.StopHour, segment.StopMinute));
    *m_edited = {};
}

void SegmentEditors::store(VEXO_NET_DVR_SCHEDTIME& segment) const {
    storeTime(*m_start, m_edited->start, segment.StartHour, segment.StartMinute);
    storeTime(*m_stop, m_edited->stop, segment.StopHour, segment.StopMinute);
}

TimeSpan SegmentEditors::span() const {
    const auto minutes = [](QTime time) { return time.hour() * kMinutesPerHour + time.minute(); };
    return {minutes(m_start->time()), minutes(m_stop->time())};
}

void SegmentEditors::setEnabled(bool enabled) {
    m_start->setEnabled(enabled);
    m_stop->setEnabled(enabled);
}

QTime SegmentEditors::shownFor(uint8_t hour, uint8_t minute) const {
    const QTime time(hour, minute);
    return time.isValid() ? time : m_standIn;
}

void SegmentEditors::storeTime(const QTimeEdit& editor, bool edited, uint8_t& hour, uint8_t& minute) const {
    if (edited || editor.time() != shownFor(hour, minute)) {
        hour = editor.time().hour();
        minute = editor.time().minute();
    }
}

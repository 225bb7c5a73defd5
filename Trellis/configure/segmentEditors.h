// The pair of time editors in which a schedule segment is typed.
#pragma once

#include <QTime>

#include "timeSpan.h"

class QTimeEdit;

/// A view of two editors, which belong to their dialog.
class SegmentEditors {
public:
    /// Sets the editors up. They show `standIn` for a stored time that no clock has, such as 24:00.
    SegmentEditors(QTimeEdit* start, QTimeEdit* stop, QTime standIn);

    void load(const VEXO_NET_DVR_SCHEDTIME& segment);
    /// Writes the times that differ from what `load` shows for `segment`, so that a stand-in is never stored.
    void store(VEXO_NET_DVR_SCHEDTIME& segment) const;

    TimeSpan span() const;
    void setEnabled(bool enabled);

private:
    QTime shownFor(uint8_t hour, uint8_t minute) const;
    void storeTime(const QTimeEdit& editor, uint8_t& hour, uint8_t& minute) const;

    QTimeEdit* m_start;
    QTimeEdit* m_stop;
    QTime m_standIn;
};

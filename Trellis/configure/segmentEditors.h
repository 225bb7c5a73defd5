// The pair of time editors in which a schedule segment is typed.
#pragma once

#include <QTime>
#include <memory>

#include "timeSpan.h"

class QTimeEdit;

/// A view of two editors, which belong to their dialog.
class SegmentEditors {
public:
    /// Sets the editors up. They show `standIn` for a stored time that no clock has, such as 24:00.
    SegmentEditors(QTimeEdit* start, QTimeEdit* stop, QTime standIn);

    void load(const VEXO_NET_DVR_SCHEDTIME& segment);
    /// Writes the times that the operator changed since `load`, and those that differ from what it shows for
    /// `segment`. A stand-in that was merely shown is never stored; one that was chosen is.
    void store(VEXO_NET_DVR_SCHEDTIME& segment) const;

    TimeSpan span() const;
    void setEnabled(bool enabled);

private:
    QTime shownFor(uint8_t hour, uint8_t minute) const;
    void storeTime(const QTimeEdit& editor, bool edited, uint8_t& hour, uint8_t& minute) const;

    struct Edited {
        bool start = false;
        bool stop = false;
    };

    QTimeEdit* m_start;
    QTimeEdit* m_stop;
    QTime m_standIn;
    /// Shared by the copies of the view, which the editors' signals outlive.
    std::shared_ptr<Edited> m_edited = std::make_shared<Edited>();
};

// The weekly schedule grid and its legend entry.
#pragma once

#include <QColor>
#include <QList>
#include <optional>

#include "dragArea.h"
#include "timeSpan.h"
#include "trellis/records/encoding.h"

class QGridLayout;
class QRadioButton;

/// One entry of the grid's legend.
struct CTimeCheckBox {
    int value = 0;  ///< The record type that it stands for.
    QColor color;
    QString text;
};

/// Seven days over 24 hours. A left drag adds a segment to the days it crosses, a drag or click with another button
/// removes segments, and a double click edits one. Times snap to the half hour; a refused gesture changes nothing.
class CTimePlan : public DragArea {
    Q_OBJECT

public:
    explicit CTimePlan(QWidget* parent = nullptr);

    /// Shows the caller's table of 7 x 8 segments, and edits it in place for as long as it is set. Null shows none.
    void SetPlanData(VEXO_NET_DVR_RECORDSCHED* table);

    /// Adds a copy of `entry` to the legend, after doubling each "&" of its text. The first entry becomes current.
    void AddCheckBox(CTimeCheckBox* entry, int row, int column);
    /// Chooses the legend entry whose type new segments get. An index without an entry does nothing.
    void setCurCheckBox(int index);
    /// Black for a type that the legend lacks.
    QColor getColorFromValue(int value) const;

    /// The snapped time under a point as hour * 256 + minute; -1 outside the hour scale and the days.
    int Point2Time(const QPoint* point) const;
    int Time2X(unsigned char hour, unsigned char minute) const;

    /// The segment under a point, or null.
    VEXO_NET_DVR_RECORDSCHED* GetScheduleByPoint(QPoint point) const;
    /// The same as day * 8 + slot, or -1.
    int GetScheduleIndexByPoint(QPoint point) const;

    /// Adds the dragged range, trimmed to the segments that it starts or ends in, to all the dragged days and returns
    /// 0; or to none of them, and returns -1.
    int AddSchedule(QPoint from, QPoint to);
    /// Clears every segment that the dragged range meets. Returns 0.
    int DelSchedule(QPoint from, QPoint to);

    /// The line above the hour scale: the range being dragged, or else the segment that was last pointed at.
    QString tip() const;

    QSize minimumSizeHint() const override;

protected:
    void dragFinished(Qt::MouseButton released) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void CheckBox_clicked();

private:
    /// The days and snapped times between two points.
    struct Selection {
        int firstDay;
        int lastDay;
        TimeSpan span;

        /// A segment's stop is its last minute.
        TimeSpan asSegment() const { return {span.start, span.stop - 1}; }
    };

    void setCtrlRect();
    QRect dayCells() const;
    QPoint clamped(QPoint point) const;
    int dayAt(int y) const;
    int minuteAt(int x) const;
    /// Nothing when the rectangle between the points misses the day cells; otherwise the part that lies on them.
    std::optional<Selection> select(QPoint from, QPoint to) const;

    void paintGrid(QPainter& painter) const;
    void paintBars(QPainter& painter) const;
    void paintGesture(QPainter& painter) const;

    QWidget* m_legend;
    QGridLayout* m_legendLayout;
    QList<CTimeCheckBox> m_entries;
    QList<QRadioButton*> m_buttons;  ///< One for each entry.
    CTimeCheckBox m_current;
    VEXO_NET_DVR_RECORDSCHED* m_table = nullptr;
    int m_rowHeight = 1;
    int m_hourWidth = 1;
};

// The base of the editors that are worked by dragging a rectangle.
#pragma once

#include <QWidget>

/// The rectangle with the two points as opposite corners, both included.
inline QRect rectBetween(QPoint one, QPoint other) {
    return QRect(one, one).united(QRect(other, other));
}

/// A press of any button starts a drag and the next release ends it; presses in between are ignored.
class DragArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    /// Applies a drag that has just ended. The widget is repainted afterwards.
    virtual void dragFinished(Qt::MouseButton /*released*/) {}

    bool isDragging() const { return m_dragging; }

    /// The ends of the drag under way, or of the last one. The last point may lie outside the widget.
    QPoint firstPoint() const { return m_FirstPoint; }
    QPoint lastPoint() const { return m_LastEndPoint; }
    QRect draggedRect() const { return rectBetween(m_FirstPoint, m_LastEndPoint); }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_dragging = false;
    QPoint m_FirstPoint;
    QPoint m_LastEndPoint;
};

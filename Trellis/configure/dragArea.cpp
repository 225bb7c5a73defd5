#include "dragArea.h"

#include <QMouseEvent>

void DragArea::mousePressEvent(QMouseEvent* event) {
    if (!m_dragging) {
        m_dragging = true;
        m_FirstPoint = m_LastEndPoint = event->pos();
    }
}

void DragArea::mouseReleaseEvent(QMouseEvent* event) {
    if (m_dragging) {
        m_dragging = false;
        m_LastEndPoint = event->pos();
        dragFinished(event->button());
        update();
    }
}

void DragArea::mouseMoveEvent(QMouseEvent* event) {
    m_LastEndPoint = event->pos();
    update();
}

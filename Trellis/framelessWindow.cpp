#include "framelessWindow.h"

#include <QMouseEvent>
#include <QWidget>

void WindowDrag::follow(QWidget& window, QEvent& event) {
    const auto* mouse = dynamic_cast<const QMouseEvent*>(&event);
    if (!m_enabled || mouse == nullptr) {
        return;
    }
    const bool leftAlone = mouse->buttons() == Qt::LeftButton;
    if (event.type() == QEvent::MouseButtonPress && leftAlone) {
        m_dragging = true;
        m_offset = mouse->globalPos() - window.frameGeometry().topLeft();
        event.accept();
    } else if (event.type() == QEvent::MouseMove && m_dragging && leftAlone) {
        window.move(mouse->globalPos() - m_offset);
        event.accept();
    } else if (event.type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        m_dragging = false;
        event.accept();
    }
}

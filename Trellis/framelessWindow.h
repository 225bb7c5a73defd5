// What the main dialog and the secondary dialogs share in place of a system frame.
#pragma once

#include <QMargins>
#include <QPoint>

class QEvent;
class QWidget;

constexpr Qt::WindowFlags kFramelessWindow = Qt::Window | Qt::CustomizeWindowHint | Qt::FramelessWindowHint;

/// The strip around a frameless window's content, which the style sheet paints as its border.
constexpr QMargins kFrameMargins(2, 1, 2, 2);

/// Moves a window while the operator drags its title with the left button alone.
class WindowDrag {
public:
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// Give it every event of the title widget.
    void follow(QWidget& window, QEvent& event);

private:
    bool m_enabled = true;
    bool m_dragging = false;
    QPoint m_offset;  ///< From the window's top-left corner to the cursor.
};

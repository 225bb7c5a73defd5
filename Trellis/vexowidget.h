// The frameless base of every secondary dialog.
#pragma once

#include <QDialog>

#include "framelessWindow.h"

class TitleBar;

/// A dialog with its own title bar and the host's style sheet. A derived dialog builds its form in `contentWidget()`.
///
/// `setLayout` and `setWindowTitle` hide QWidget's, so they work only through a pointer of this type.
class VexoWidget : public QDialog {
    Q_OBJECT

public:
    explicit VexoWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// Installs the layout on the content widget.
    void setLayout(QLayout* layout);
    /// Shows the title in the title bar.
    void setWindowTitle(const QString& title);
    void setMoveEnable(bool on);
    void HideTitleButton();

    TitleBar* titleBar() const { return m_titleBar; }
    QWidget* contentWidget() const { return m_content; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TitleBar* m_titleBar;
    QWidget* m_content;
    WindowDrag m_drag;
};

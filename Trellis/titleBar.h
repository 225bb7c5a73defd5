// The title bar of every secondary dialog.
#pragma once

#include <QLabel>
#include <QToolButton>

/// The button that closes a window, "btnClose", whose look the style sheet gives by that name. Where no style sheet
/// does, it draws a cross of its own, so that it never shows as an empty box.
class CloseButton : public QToolButton {
    Q_OBJECT

public:
    explicit CloseButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A dialog's title, with a button at its right end that closes `parent`.
class TitleBar : public QLabel {
    Q_OBJECT

public:
    explicit TitleBar(QWidget* parent);

    QToolButton* closeButton() const { return m_closeButton; }

    /// Room for the title and, beside it, the close button.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QToolButton* m_closeButton;
};

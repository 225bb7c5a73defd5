// The title bar of every secondary dialog.
#pragma once

#include <QLabel>

class QToolButton;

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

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

private:
    QToolButton* m_closeButton;
};

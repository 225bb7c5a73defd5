// The message box of the user interface.
#pragma once

#include <QMessageBox>
#include <functional>

#include "vexowidget.h"

class QLabel;

/// The one way in which the user interface talks to the operator.
///
/// Yes and Ok show as "OK", No and Cancel as "Cancel". `exec()` returns the standard button that was meant, or 0 when
/// the box was closed in another way.
class QVexoMessageBox : public VexoWidget {
    Q_OBJECT

public:
    QVexoMessageBox(QWidget* parent, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
                    QMessageBox::StandardButton defaultButton);

    /// Runs a box and returns its result. A click that the box interrupts between press and release has no effect.
    static int information(QWidget* parent, const QString& title, const QString& text,
                           QMessageBox::StandardButtons buttons = QMessageBox::Yes,
                           QMessageBox::StandardButton defaultButton = QMessageBox::Yes);

    /// Asks a question with the focus on "Cancel". True only for "OK".
    static bool confirm(QWidget* parent, const QString& title, const QString& text);

    void setText(const QString& text);
    QString text() const;

    /// While it lives, `reveal` runs whenever a box is about to appear, to bring what it speaks of into view.
    class Revealing {
    public:
        explicit Revealing(std::function<void()> reveal);
        ~Revealing();
        Q_DISABLE_COPY(Revealing)

    private:
        std::function<void()> m_outer;
    };

    void setVisible(bool visible) override;

private slots:
    void OK_clicked();
    void Cancel_clicked();

private:
    static std::function<void()>& revealer();

    QLabel* m_label;
};

// The frameless base of every secondary dialog, and the two general dialogs built on it.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <functional>

#include "framelessWindow.h"

class QGridLayout;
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

/// A form of labelled editors, one row per item. `exec()` returns 1 after "OK", otherwise 0.
class DlgSimpleEdit : public VexoWidget {
    Q_OBJECT

public:
    /// Any other type shows a line edit whose text is not written back.
    enum EditType { kText = 0, kNumber = 1, kPort = 2, kPassword = 3, kProgress = 4, kCheck = 6, kTime = 7 };

    struct EditItem {
        QString label;
        int maxLength = 0;
        int type = kText;
        QString checkText;
        QString value;  ///< Replaced by the edited value on "OK".
    };

    explicit DlgSimpleEdit(QWidget* parent = nullptr);

    /// Builds the rows; call it once. `items` must outlive the dialog's run. Returns 0.
    int setContent(const QString& title, QList<EditItem>& items);

private slots:
    void OK_clicked();
    void Cancel_clicked();

private:
    QList<EditItem>* m_items = nullptr;
    QList<QWidget*> m_editors;
    QGridLayout* m_rows;
};

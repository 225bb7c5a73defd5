#include "vexoMessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "dialogRows.h"

namespace {

constexpr QSize kMessageBoxSize(300, 200);

/// Drops a mouse press that is still being delivered, and is gone before the next one comes.
///
/// A press moves the focus before it reaches its widget, and the field that is left may answer with a message. The
/// release then goes to the message box, so the press alone would leave a button stuck down.
class PressCanceller : public QObject {
public:
    PressCanceller() : QObject(qApp) {
        qApp->installEventFilter(this);
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MouseButtonPress; }

    void customEvent(QEvent*) override {
        qApp->removeEventFilter(this);
        deleteLater();
    }
};

}  // namespace

QVexoMessageBox::QVexoMessageBox(QWidget* parent, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
    : VexoWidget(parent), m_label(new QLabel(text)) {
    setWindowTitle(title);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);

    auto* grid = new QGridLayout;
    QHBoxLayout* row = rightAlignedRow();
    grid->setContentsMargins(kFormMargins);
    setLayout(grid);
    grid->addWidget(m_label, 0, 0);
    grid->addLayout(row, 1, 0);

    const auto offer = [&](QMessageBox::StandardButtons meanings, const QString& label, const char* name, auto slot) {
        if (!(buttons & meanings)) {
            return;
        }
        auto* button = new QPushButton(label);
        button->setObjectName(name);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
        if (meanings.testFlag(defaultButton)) {
            button->setFocus(Qt::OtherFocusReason);
        }
    };
    offer(QMessageBox::Yes | QMessageBox::Ok, tr("OK"), buttons.testFlag(QMessageBox::Ok) ? "Ok" : "Yes",
          &QVexoMessageBox::OK_clicked);
    offer(QMessageBox::No | QMessageBox::Cancel, tr("Cancel"), buttons.testFlag(QMessageBox::Cancel) ? "Cancel" : "No",
          &QVexoMessageBox::Cancel_clicked);
    setFixedSize(kMessageBoxSize);
}

int QVexoMessageBox::information(QWidget* parent, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    const bool interruptsClick = QApplication::mouseButtons() != Qt::NoButton;
    const int result = QVexoMessageBox(parent, title, text, buttons, defaultButton).exec();
    if (interruptsClick) {
        new PressCanceller;
    }
    return result;
}

bool QVexoMessageBox::confirm(QWidget* parent, const QString& title, const QString& text) {
    return information(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void QVexoMessageBox::setText(const QString& text) {
    m_label->setText(text);
}

QString QVexoMessageBox::text() const {
    return m_label->text();
}

std::function<void()>& QVexoMessageBox::revealer() {
    static std::function<void()> reveal;  // GUI thread only
    return reveal;
}

QVexoMessageBox::Revealing::Revealing(std::function<void()> reveal) : m_outer(std::move(revealer())) {
    revealer() = std::move(reveal);
}

QVexoMessageBox::Revealing::~Revealing() {
    revealer() = std::move(m_outer);
}

void QVexoMessageBox::setVisible(bool visible) {
    if (visible && !isVisible() && revealer()) {
        revealer()();
    }
    VexoWidget::setVisible(visible);
}

void QVexoMessageBox::OK_clicked() {
    done(sender()->objectName() == "Ok" ? QMessageBox::Ok : QMessageBox::Yes);
}

void QVexoMessageBox::Cancel_clicked() {
    done(sender()->objectName() == "Cancel" ? QMessageBox::Cancel : QMessageBox::No);
}

#include "moc_vexoMessageBox.cpp"

#include "vexowidget.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QValidator>

#include "hostFiles.h"

namespace {

constexpr int kCornerRadius = 5;
constexpr QMargins kFormMargins(4, 4, 4, 4);
constexpr QSize kMessageBoxSize(300, 200);
constexpr QSize kSimpleEditSize(500, 350);
constexpr int kLargestNumber = 65535;
constexpr char kTimeFormat[] = "hh:mm:ss";

QSpacerItem* horizontalSpacer() {
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

/// A row that keeps what is added to it at the right.
QHBoxLayout* rightAlignedRow() {
    auto* row = new QHBoxLayout;
    row->addItem(horizontalSpacer());
    return row;
}

/// What rounding takes from the corner square at `cornerX`, given the left edge of the corner's circle.
QRegion cutCorner(int cornerX, int circleX) {
    const QRegion circle(circleX, 0, 2 * kCornerRadius, 2 * kCornerRadius, QRegion::Ellipse);
    return QRegion(cornerX, 0, kCornerRadius, kCornerRadius) - circle;
}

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

QLineEdit* createLineEdit(const DlgSimpleEdit::EditItem& item) {
    auto* edit = new QLineEdit;
    edit->setMaxLength(item.maxLength);
    if (item.type == DlgSimpleEdit::kNumber || item.type == DlgSimpleEdit::kPort) {
        edit->setValidator(new QIntValidator(0, kLargestNumber, edit));
    } else if (item.type == DlgSimpleEdit::kPassword) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9]+"), edit));
    }
    edit->setText(item.value);
    return edit;
}

QWidget* createEditor(const DlgSimpleEdit::EditItem& item) {
    switch (item.type) {
    case DlgSimpleEdit::kProgress:
        return new QProgressBar;
    case DlgSimpleEdit::kCheck: {
        auto* box = new QCheckBox(item.checkText);
        box->setChecked(item.value != "0");
        return box;
    }
    case DlgSimpleEdit::kTime: {
        auto* edit = new QTimeEdit(QTime::fromString(item.value, kTimeFormat));
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        edit->setDisplayFormat(kTimeFormat);
        return edit;
    }
    default:
        return createLineEdit(item);
    }
}

QString editedValue(const DlgSimpleEdit::EditItem& item, const QWidget* editor) {
    switch (item.type) {
    case DlgSimpleEdit::kText:
    case DlgSimpleEdit::kNumber:
    case DlgSimpleEdit::kPort:
    case DlgSimpleEdit::kPassword:
        return static_cast<const QLineEdit*>(editor)->text();
    case DlgSimpleEdit::kCheck:
        return static_cast<const QCheckBox*>(editor)->isChecked() ? "1" : "0";
    case DlgSimpleEdit::kTime:
        return static_cast<const QTimeEdit*>(editor)->time().toString(kTimeFormat);
    default:
        return item.value;
    }
}

}  // namespace

TitleBar::TitleBar(QWidget* parent) : QLabel(parent), m_closeButton(new QToolButton(this)) {
    setObjectName("TitleBar");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setTextFormat(Qt::PlainText);
    m_closeButton->setObjectName("btnClose");
    m_closeButton->setFocusPolicy(Qt::NoFocus);  // A dialog opens with the focus in its form; Escape closes it.
    connect(m_closeButton, &QToolButton::clicked, parent, &QWidget::close);

    QHBoxLayout* row = rightAlignedRow();
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(m_closeButton);
    setLayout(row);
}

VexoWidget::VexoWidget(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_titleBar(new TitleBar(this)), m_content(new QWidget(this, Qt::FramelessWindowHint)) {
    setWindowFlags(kFramelessWindow);
    setObjectName("VexoWidget");
    setMouseTracking(true);
    m_content->setObjectName("VexoWidgetCurrent");
    m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* frame = new QVBoxLayout(this);
    frame->setSpacing(0);
    frame->setContentsMargins(kFrameMargins);
    frame->addWidget(m_titleBar);
    frame->addWidget(m_content);

    m_titleBar->installEventFilter(this);
    hide();
    setStyleSheet(hostStyleSheet());
}

void VexoWidget::setLayout(QLayout* layout) {
    m_content->setLayout(layout);
}

void VexoWidget::setWindowTitle(const QString& title) {
    m_titleBar->setText(" " + title);
}

void VexoWidget::setMoveEnable(bool on) {
    m_drag.setEnabled(on);
}

void VexoWidget::HideTitleButton() {
    m_titleBar->closeButton()->hide();
}

bool VexoWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_titleBar) {
        m_drag.follow(*this, *event);
    }
    return QDialog::eventFilter(watched, event);
}

void VexoWidget::resizeEvent(QResizeEvent* event) {
    setMask(QRegion(rect()) - cutCorner(0, 0) - cutCorner(width() - kCornerRadius, width() - 2 * kCornerRadius));
    QDialog::resizeEvent(event);
}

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

DlgSimpleEdit::DlgSimpleEdit(QWidget* parent) : VexoWidget(parent), m_rows(new QGridLayout) {
    m_rows->setObjectName("gridLayout_content");
    auto* centred = new QGridLayout;
    centred->setObjectName("gridLayout_2");
    centred->addItem(horizontalSpacer(), 0, 0);
    centred->addLayout(m_rows, 0, 1);
    centred->addItem(horizontalSpacer(), 0, 2);

    auto* ok = new QPushButton(tr("OK"));
    auto* cancel = new QPushButton(tr("Cancel"));
    connect(ok, &QPushButton::clicked, this, &DlgSimpleEdit::OK_clicked);
    connect(cancel, &QPushButton::clicked, this, &DlgSimpleEdit::Cancel_clicked);
    QHBoxLayout* buttons = rightAlignedRow();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(kFormMargins);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    grid->addLayout(centred, 0, 1);
    grid->addLayout(buttons, 1, 1);
    setLayout(grid);
    setFixedSize(kSimpleEditSize);
}

int DlgSimpleEdit::setContent(const QString& title, QList<EditItem>& items) {
    m_items = &items;
    setWindowTitle(title);
    for (const EditItem& item : std::as_const(items)) {
        const int row = m_editors.size();
        m_editors.append(createEditor(item));
        m_rows->addWidget(new QLabel(item.label), row, 0);
        m_rows->addWidget(m_editors.last(), row, 1);
    }
    return 0;
}

void DlgSimpleEdit::OK_clicked() {
    for (int row = 0; row < m_editors.size(); ++row) {
        EditItem& item = (*m_items)[row];
        item.value = editedValue(item, m_editors[row]);
    }
    done(Accepted);
}

void DlgSimpleEdit::Cancel_clicked() {
    done(Rejected);
}

#include "moc_vexowidget.cpp"

#include "dlgSimpleEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimeEdit>
#include <QValidator>

#include "dialogRows.h"

namespace {

constexpr QSize kSimpleEditSize(500, 350);
constexpr int kLargestNumber = 65535;
constexpr char kTimeFormat[] = "hh:mm:ss";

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

#include "moc_dlgSimpleEdit.cpp"

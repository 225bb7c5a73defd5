#include "DlgCopyTo.h"

#include "ui_DlgCopyTo.h"

namespace {
constexpr QSize kMinimumSize(450, 350);
}

DlgCopyTo::DlgCopyTo(QWidget* parent, Qt::WindowFlags flags)
    : VexoWidget(parent, flags), m_ui(std::make_unique<Ui_DlgCopyTo_UI>()) {
    m_ui->setupUi(contentWidget());
    setMinimumSize(kMinimumSize);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &DlgCopyTo::OK_clicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &DlgCopyTo::Cancel_clicked);
    connect(m_ui->checkBoxAll, &QCheckBox::clicked, this, &DlgCopyTo::CheckBoxAll_clicked);
}

DlgCopyTo::~DlgCopyTo() = default;

void DlgCopyTo::SetChNum(int count) {
    m_baChosen.fill(false);
    if (count < 1 || count > kMaxItems) {
        return;
    }
    m_items.build(*m_ui->gridLayout, count, "checkBoxCH%1", m_ui->checkBoxAll);
    for (QCheckBox* box : m_items.boxes()) {
        connect(box, &QCheckBox::clicked, this, &DlgCopyTo::CheckBox_clicked);
    }
    // An explicit minimum overrules the layout's, and would squeeze a long list.
    ensurePolished();
    setMinimumSize(kMinimumSize.expandedTo(minimumSizeHint()));
}

void DlgCopyTo::refreshCheckBox() {
    for (int i = 0; i < m_items.boxes().size(); ++i) {
        m_items.boxes()[i]->setChecked(m_baChosen.testBit(i));
    }
    CheckBox_clicked();
}

void DlgCopyTo::OK_clicked() {
    for (int i = 0; i < m_items.boxes().size(); ++i) {
        m_baChosen.setBit(i, m_items.boxes()[i]->isChecked());
    }
    done(1);
}

void DlgCopyTo::Cancel_clicked() {
    done(0);
}

void DlgCopyTo::CheckBox_clicked() {
    m_ui->checkBoxAll->setChecked(m_items.allChecked());
}

void DlgCopyTo::CheckBoxAll_clicked() {
    m_items.setAllChecked(m_ui->checkBoxAll->isChecked());
}

#include "moc_DlgCopyTo.cpp"

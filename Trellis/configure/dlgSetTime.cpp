#include "dlgSetTime.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTimeEdit>

namespace {
constexpr QSize kSetTimeSize(300, 150);
constexpr QMargins kSetTimeMargins(12, 10, 12, 10);
}  // namespace

DlgSetTime::DlgSetTime(QWidget* parent, Qt::WindowFlags flags)
    : VexoWidget(parent, flags),
      m_startEdit(new QTimeEdit(contentWidget())),
      m_stopEdit(new QTimeEdit(contentWidget())),
      m_times(m_startEdit, m_stopEdit, QTime(0, 0)) {
    m_startEdit->setObjectName("startEdit");
    m_stopEdit->setObjectName("stopEdit");
    auto* editors = new QHBoxLayout;
    editors->addWidget(m_startEdit);
    editors->addWidget(m_stopEdit);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const auto addButton = [&](const QString& text, const char* name, void (DlgSetTime::*slot)()) {
        auto* button = new QPushButton(text);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
    };
    addButton(tr("OK"), "btnOK", &DlgSetTime::OK_clicked);
    addButton(tr("Cancel"), "btnCancel", &DlgSetTime::Cancel_clicked);

    auto* top = new QVBoxLayout;
    top->setContentsMargins(kSetTimeMargins);
    top->addStretch();
    top->addLayout(editors);
    top->addStretch();
    top->addLayout(buttons);
    setLayout(top);
    setFixedSize(kSetTimeSize);
}

void DlgSetTime::SetParam(VEXO_NET_DVR_SCHEDTIME* segment) {
    m_segment = segment;
    m_times.load(*segment);
}

void DlgSetTime::OK_clicked() {
    if (m_segment) {
        m_times.store(*m_segment);
    }
    done(0);
}

void DlgSetTime::Cancel_clicked() {
    done(0);
}

#include "moc_dlgSetTime.cpp"

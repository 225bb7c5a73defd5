#include "titleBar.h"

#include <QToolButton>

#include "dialogRows.h"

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

QSize TitleBar::sizeHint() const {
    return QLabel::sizeHint() + QSize(m_closeButton->sizeHint().width(), 0);
}

QSize TitleBar::minimumSizeHint() const {
    return QLabel::minimumSizeHint() + QSize(m_closeButton->sizeHint().width(), 0);
}

#include "moc_titleBar.cpp"

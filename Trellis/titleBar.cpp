#include "titleBar.h"

#include <QPainter>

#include "dialogRows.h"

namespace {

constexpr qreal kCrossSize = 8;
constexpr qreal kCrossStroke = 1.5;

}  // namespace

CloseButton::CloseButton(QWidget* parent) : QToolButton(parent) {
    setObjectName("btnClose");
}

void CloseButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (testAttribute(Qt::WA_StyleSheetTarget)) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(QPen(palette().color(group, QPalette::ButtonText), kCrossStroke, Qt::SolidLine, Qt::RoundCap));
    QRectF cross(0, 0, kCrossSize, kCrossSize);
    cross.moveCenter(QRectF(rect()).center());
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

TitleBar::TitleBar(QWidget* parent) : QLabel(parent), m_closeButton(new CloseButton(this)) {
    setObjectName("TitleBar");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setTextFormat(Qt::PlainText);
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

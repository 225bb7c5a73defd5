#include "myCtrlZoneSet.h"

#include <QPainter>

namespace {
constexpr QRect kFirstItem(10, 10, 200, 30);
}

CZoneSet::CZoneSet(QWidget* parent) : DragArea(parent), m_items{CRectItem{kFirstItem}} {}

void CZoneSet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const CRectItem& item : m_items) {
        painter.drawRect(item.rect);
    }
    painter.drawRect(draggedRect());
}

#include "moc_myCtrlZoneSet.cpp"

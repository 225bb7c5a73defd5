// A plain widget for drawing rectangles with the mouse.
#pragma once

#include <QList>

#include "dragArea.h"

struct CRectItem {
    QRect rect;
};

/// Outlines its stored rectangles and the one last dragged. A drag stores nothing.
class CZoneSet : public DragArea {
    Q_OBJECT

public:
    explicit CZoneSet(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QList<CRectItem> m_items;
};

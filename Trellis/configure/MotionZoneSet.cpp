#include "MotionZoneSet.h"

#include <QPainter>
#include <algorithm>

#include "trellis/records/detection.h"

namespace {

constexpr unsigned char kArmed = 1;
constexpr QRgb kGridColor = qRgba(255, 255, 255, 40);

/// Which of the grid lines 0 to `lastLine` a coordinate snaps to.
int nearestLine(int coordinate, int cellSize, int lastLine) {
    const int line = coordinate / cellSize + (coordinate % cellSize < cellSize / 2 ? 0 : 1);
    return std::clamp(line, 0, lastLine);
}

}  // namespace

MotionZoneSet::MotionZoneSet(QWidget* parent) : PictureEditor(parent) {}

void MotionZoneSet::SetSchedule(unsigned char* scope, int realHandle, int userId) {
    m_pSchedule = scope;
    followStream(realHandle, MotionZoneSetCallBack, userId);
    update();
}

QSize MotionZoneSet::cellSize() const {
    return {width() / kColumns, height() / kRows};
}

QSize MotionZoneSet::pictureSize() const {
    return {kColumns * cellSize().width(), kRows * cellSize().height()};
}

unsigned char& MotionZoneSet::cell(int row, int column) const {
    return m_pSchedule[row * VEXO_MOTION_COLUMNS + column];
}

QVector<QRect> MotionZoneSet::marks(QSize frame) const {
    const auto corner = [&](int row, int column) {
        return QPoint(column * frame.width() / kColumns, row * frame.height() / kRows);
    };
    QVector<QRect> armed;
    for (int row = 0; m_pSchedule && row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (cell(row, column) == kArmed) {
                armed.append(QRect(corner(row, column), corner(row + 1, column + 1) - QPoint(1, 1)));
            }
        }
    }
    return armed;
}

void MotionZoneSet::paintGuides(QPainter& painter) const {
    const QSize grid = pictureSize();
    painter.setPen(QColor::fromRgba(kGridColor));
    for (int x = 0; x <= grid.width(); x += cellSize().width()) {
        painter.drawLine(x, 0, x, grid.height());
    }
    for (int y = 0; y <= grid.height(); y += cellSize().height()) {
        painter.drawLine(0, y, grid.width(), y);
    }
}

void MotionZoneSet::dragFinished(Qt::MouseButton released) {
    const QSize size = cellSize();
    if (!m_pSchedule || size.isEmpty()) {
        return;
    }
    const QRect drag = draggedRect();
    const int left = nearestLine(drag.left(), size.width(), kColumns);
    const int right = nearestLine(drag.right(), size.width(), kColumns);
    const int top = nearestLine(drag.top(), size.height(), kRows);
    const int bottom = nearestLine(drag.bottom(), size.height(), kRows);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            cell(row, column) = released == Qt::LeftButton ? kArmed : 0;
        }
    }
}

void MotionZoneSetCallBack(int realHandle, VEXODC* /*dc*/, unsigned frameWidth, unsigned frameHeight, int /*user*/) {
    PictureEditor::drawOverFrame(realHandle, frameWidth, frameHeight);
}

#include "moc_MotionZoneSet.cpp"

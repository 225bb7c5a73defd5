#include "ShelterZoneSet.h"

#include <algorithm>

namespace {

/// The picture in which the recorder measures the rectangles.
constexpr QSize kReferenceFrame(704, 576);

/// A rectangle of one picture in a picture of another size. It is never less than a pixel each way.
QRect rescaled(const QRect& rect, QSize from, QSize to) {
    const auto across = [&](int value) { return value * to.width() / from.width(); };
    const auto down = [&](int value) { return value * to.height() / from.height(); };
    return {across(rect.x()), down(rect.y()), std::max(1, across(rect.width())), std::max(1, down(rect.height()))};
}

bool isFree(const VEXO_NET_DVR_SHELTER& zone) {
    return zone.wWidth == 0;
}

QRect inFrame(const VEXO_NET_DVR_SHELTER& zone, QSize frame) {
    return rescaled({zone.wLeft, zone.wTop, zone.wWidth, zone.wHeight}, kReferenceFrame, frame);
}

}  // namespace

ShelterZoneSet::ShelterZoneSet(QWidget* parent) : PictureEditor(parent) {}

void ShelterZoneSet::SetRects(VEXO_NET_DVR_SHELTER* zones, int count, int realHandle, int userId) {
    m_pZone = zones;
    m_iMaxCount = count;
    followStream(realHandle, ShelterZoneCallBack, userId);
    update();
}

QVector<QRect> ShelterZoneSet::marks(QSize frame) const {
    QVector<QRect> used;
    for (int i = 0; i < m_iMaxCount; ++i) {
        if (!isFree(m_pZone[i])) {
            used.append(inFrame(m_pZone[i], frame));
        }
    }
    return used;
}

void ShelterZoneSet::dragFinished(Qt::MouseButton released) {
    if (released == Qt::LeftButton) {
        add(draggedRect() & rect());
    } else {
        removeAt(lastPoint());
    }
}

void ShelterZoneSet::add(const QRect& selection) {
    VEXO_NET_DVR_SHELTER* const end = m_pZone + m_iMaxCount;
    VEXO_NET_DVR_SHELTER* const slot = std::find_if(m_pZone, end, isFree);
    if (slot != end && !selection.isEmpty()) {
        const QRect zone = rescaled(selection, size(), kReferenceFrame);
        *slot = {uint16_t(zone.x()), uint16_t(zone.y()), uint16_t(zone.width()), uint16_t(zone.height())};
    }
}

void ShelterZoneSet::removeAt(QPoint point) {
    for (int i = 0; i < m_iMaxCount; ++i) {
        if (!isFree(m_pZone[i]) && noticeable(inFrame(m_pZone[i], size())).contains(point)) {
            m_pZone[i] = {};
        }
    }
}

void ShelterZoneCallBack(int realHandle, VEXODC* /*dc*/, unsigned frameWidth, unsigned frameHeight, int /*user*/) {
    PictureEditor::drawOverFrame(realHandle, frameWidth, frameHeight);
}

#include "moc_ShelterZoneSet.cpp"

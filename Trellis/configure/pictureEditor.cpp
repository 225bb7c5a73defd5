#include "pictureEditor.h"

#include <QPainter>

#include "trellis/sdk.h"

namespace {

constexpr QRgb kBackdropTop = qRgb(52, 66, 82);
constexpr QRgb kBackdropBottom = qRgb(24, 33, 44);
constexpr QRgb kMarkFill = qRgba(64, 196, 220, 110);
constexpr QRgb kMarkEdge = qRgb(111, 208, 226);
constexpr QRgb kBandFill = qRgba(255, 255, 255, 36);
constexpr QSize kSmallestMark(7, 7);
constexpr QSize kSmallestPicture(352, 288);

/// The editors' dialogs are modal, so at most one editor follows a stream.
PictureEditor* s_following = nullptr;

}  // namespace

void paintPictureBackdrop(QPainter& painter, const QRect& area) {
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, kBackdropTop);
    shade.setColorAt(1, kBackdropBottom);
    painter.fillRect(area, shade);
}

PictureEditor::PictureEditor(QWidget* parent) : DragArea(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::CrossCursor);
}

PictureEditor::~PictureEditor() {
    if (s_following == this) {
        s_following = nullptr;
    }
}

QSize PictureEditor::minimumSizeHint() const {
    return kSmallestPicture;
}

void PictureEditor::followStream(int realHandle, VEXO_DRAW_CALLBACK_EX callback, int userId) {
    s_following = this;
    m_realHandle = realHandle;
    U7_NET_DVR_RigisterDrawFunEx(realHandle, callback, userId);
}

void PictureEditor::drawOverFrame(int realHandle, unsigned frameWidth, unsigned frameHeight) {
    if (realHandle != -1 && s_following && s_following->m_realHandle == realHandle) {
        s_following->m_frameSize = QSize(int(frameWidth), int(frameHeight));
        s_following->update();
    }
}

QRect PictureEditor::noticeable(const QRect& rect) {
    const QSize growth = (kSmallestMark - rect.size()).expandedTo({0, 0});
    return {rect.x() - growth.width() / 2, rect.y() - growth.height() / 2, rect.width() + growth.width(),
            rect.height() + growth.height()};
}

void PictureEditor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPictureBackdrop(painter, rect());
    const QSize picture = pictureSize();
    if (picture.isEmpty()) {
        return;
    }
    paintGuides(painter);

    const QSize frame = m_frameSize.isEmpty() ? picture : m_frameSize;
    const auto frameToWidget =
        QTransform::fromScale(qreal(picture.width()) / frame.width(), qreal(picture.height()) / frame.height());
    painter.setPen(kMarkEdge);
    painter.setBrush(QColor::fromRgba(kMarkFill));
    for (const QRect& mark : marks(frame)) {
        painter.drawRect(noticeable(frameToWidget.mapRect(mark)));
    }

    if (isDragging()) {
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.setBrush(QColor::fromRgba(kBandFill));
        painter.drawRect(draggedRect());
    }
}

#include "moc_pictureEditor.cpp"

#include "ch_dlgOSDSet.h"

#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>

#include "pictureEditor.h"
#include "trellis.h"
#include "trellis/commands.h"
#include "trellis/sdk/config.h"
#include "ui_ch_dlgOSDSet.h"

namespace {

// The picture in which the recorder measures the texts, and their sizes in it.
constexpr QSize kReferenceFrame(352, 288);
constexpr int kTextHeight = 16;
constexpr int kWidthPerNameByte = 4;
constexpr int kTimeWidth = 80;

/// A box starts this many pixels above and to the left of its text.
constexpr QPoint kBoxOutset(8, 8);
constexpr char kBoxStyle[] = "background-color: rgb(0,0,8);border: 4px solid rgb(220,0,0)";
/// A tag in the colour of the boxes' border, which reads over any picture.
constexpr char kCaptionStyle[] = "color: rgb(255,255,255); background-color: rgb(220,0,0); padding: 0px 3px";
constexpr char kHotSpotType[] = "application/x-hotspot";

QPoint rescaled(QPoint point, QSize from, QSize to) {
    return {point.x() * to.width() / from.width(), point.y() * to.height() / from.height()};
}

/// The smallest unit u with u * pixels / units at least `pixel`. A picture at least as large as the reference frame has
/// a pixel position of its own for each unit, so this undoes `rescaled()` exactly.
int unitAt(int pixel, int pixels, int units) {
    const int scaled = pixel * units;
    return scaled <= 0 ? scaled / pixels : (scaled + pixels - 1) / pixels;
}

QPoint hotSpotOf(const QMimeData& data) {
    const QList<QByteArray> parts = data.data(kHotSpotType).split(' ');
    return parts.size() == 2 ? QPoint(parts[0].toInt(), parts[1].toInt()) : QPoint();
}

}  // namespace

void FrmShowChannel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPictureBackdrop(painter, rect());
}

QRect DlgOSDSet::Overlay::area() const {
    return {*x, *y, width, kTextHeight};
}

DlgOSDSet::DlgOSDSet(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(std::make_unique<Ui_DlgOSDSet_UI>()), m_frame(new FrmShowChannel(this)) {
    m_ui->setupUi(this);
    m_frame->setMinimumSize(kReferenceFrame);
    m_ui->gridLayout->addWidget(m_frame, 0, 0);
    setMouseTracking(true);
    setAcceptDrops(true);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &DlgOSDSet::OK_clicked);
}

DlgOSDSet::~DlgOSDSet() = default;

void DlgOSDSet::SetCFG(VEXO_NET_DVR_OSDCFG* record, int channel, CSys_D* device) {
    m_record = record;
    m_channel = channel;
    m_device = device;
    m_preview.start(*device, channel, m_frame);

    if (record->ShowName != 0) {
        const auto bytes = static_cast<int>(qstrnlen(record->OsdName, sizeof record->OsdName));
        m_name = {makeBox("nameBox"), makeCaption("nameCaption", tr("Name")), &record->NameX, &record->NameY,
                  bytes * kWidthPerNameByte};
    }
    if (record->ShowOsd != 0) {
        m_time = {makeBox("timeBox"), makeCaption("timeCaption", tr("Time")), &record->OsdX, &record->OsdY, kTimeWidth};
    }
    placeBoxes();
}

QLabel* DlgOSDSet::makeBox(const char* name) {
    auto* box = new QLabel(this);
    box->setObjectName(name);
    box->setStyleSheet(kBoxStyle);
    box->setCursor(Qt::OpenHandCursor);
    box->show();
    return box;
}

QLabel* DlgOSDSet::makeCaption(const char* name, const QString& text) {
    auto* caption = new QLabel(text, this);
    caption->setObjectName(name);
    caption->setStyleSheet(kCaptionStyle);
    // A press on it reaches what lies below, so that it never stands in the way of a box.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption->adjustSize();
    caption->show();
    return caption;
}

void DlgOSDSet::placeBoxes() {
    for (const Overlay& overlay : {m_name, m_time}) {
        if (overlay.box != nullptr) {
            const QPoint extent = rescaled({overlay.width, kTextHeight}, kReferenceFrame, m_frame->size());
            overlay.box->resize(extent.x(), extent.y());
            overlay.box->move(rescaled(overlay.area().topLeft(), kReferenceFrame, m_frame->size()) - kBoxOutset);
            // Above the box, or below it where the picture leaves no room above.
            const QRect box = overlay.box->geometry();
            const int above = box.top() - overlay.caption->height();
            overlay.caption->move(box.left(), above >= 0 ? above : box.bottom() + 1);
        }
    }
}

void DlgOSDSet::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeBoxes();
}

void DlgOSDSet::mousePressEvent(QMouseEvent* event) {
    QWidget* const box = childAt(event->pos());
    if (box == nullptr || (box != m_name.box && box != m_time.box)) {
        return;
    }
    m_dragged = box == m_name.box ? &m_name : &m_time;

    const QPoint hotSpot = event->pos() - box->pos();
    auto* data = new QMimeData;
    data->setData(kHotSpotType, QByteArray::number(hotSpot.x()) + ' ' + QByteArray::number(hotSpot.y()));

    m_drag = new QDrag(this);
    m_drag->setMimeData(data);
    m_drag->setPixmap(box->grab());
    m_drag->setHotSpot(hotSpot);
    m_drag->exec(Qt::MoveAction);
}

bool DlgOSDSet::isOwnDrag(const QDropEvent& event) const {
    return m_drag && event.mimeData() == m_drag->mimeData();
}

void DlgOSDSet::dragEnterEvent(QDragEnterEvent* event) {
    event->setDropAction(Qt::MoveAction);
    event->setAccepted(isOwnDrag(*event));
}

void DlgOSDSet::dropEvent(QDropEvent* event) {
    if (!isOwnDrag(*event)) {
        event->ignore();
        return;
    }
    if (moveDraggedTo(event->pos() - hotSpotOf(*event->mimeData())) &&
        U7_NET_DVR_SetDVRConfig(m_device->m_userId, U7_NET_DVR_SET_OSDCFG, m_device->deviceChannel(m_channel), m_record,
                                sizeof *m_record)) {
        emit recordSent();
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

bool DlgOSDSet::moveDraggedTo(QPoint corner) {
    // The box stands out around its text, which is what the record places.
    const QPoint text = corner + kBoxOutset;
    const QSize frame = m_frame->size();
    QRect area = m_dragged->area();
    area.moveTo(
        qBound(0, unitAt(text.x(), frame.width(), kReferenceFrame.width()), kReferenceFrame.width() - area.width()),
        qBound(0, unitAt(text.y(), frame.height(), kReferenceFrame.height()),
               kReferenceFrame.height() - area.height()));

    const Overlay& other = m_dragged == &m_name ? m_time : m_name;
    if (area == m_dragged->area() || (other.box != nullptr && area.intersects(other.area()))) {
        return false;
    }
    *m_dragged->x = static_cast<uint16_t>(area.x());
    *m_dragged->y = static_cast<uint16_t>(area.y());
    placeBoxes();
    return true;
}

void DlgOSDSet::OK_clicked() {
    done(0);
}

#include "moc_ch_dlgOSDSet.cpp"

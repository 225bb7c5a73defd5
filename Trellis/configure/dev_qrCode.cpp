#include "dev_qrCode.h"

#include <QPainter>

#include "dev_dialogLayout.h"

namespace {
constexpr int kImageSide = 140;
}  // namespace

QImageWiget::QImageWiget(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void QImageWiget::setImage(QImage* image) {
    m_image = image;
    update();
}

void QImageWiget::paintEvent(QPaintEvent*) {
    if (m_image != nullptr) {
        const QRect square((width() - kImageSide) / 2, (height() - kImageSide) / 2, kImageSide, kImageSide);
        QPainter(this).drawImage(square, *m_image);
    }
}

CQRCodeWidget::CQRCodeWidget(QWidget* parent) : VexoWidget(parent) {
    layOut(*this, new QImageWiget(this))->addWidget(makeButton(tr("OK"), this, &CQRCodeWidget::OK_clicked));
}

void CQRCodeWidget::SetParam(char*) {}

void CQRCodeWidget::OK_clicked() {
    done(0);
}

#include "moc_dev_qrCode.cpp"

#include "vexowidget.h"

#include <QBoxLayout>
#include <QToolButton>

#include "hostFiles.h"
#include "titleBar.h"

namespace {

constexpr int kCornerRadius = 5;

/// What rounding takes from the corner square at `cornerX`, given the left edge of the corner's circle.
QRegion cutCorner(int cornerX, int circleX) {
    const QRegion circle(circleX, 0, 2 * kCornerRadius, 2 * kCornerRadius, QRegion::Ellipse);
    return QRegion(cornerX, 0, kCornerRadius, kCornerRadius) - circle;
}

}  // namespace

VexoWidget::VexoWidget(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_titleBar(new TitleBar(this)), m_content(new QWidget(this, Qt::FramelessWindowHint)) {
    setWindowFlags(kFramelessWindow);
    setObjectName("VexoWidget");
    setMouseTracking(true);
    m_content->setObjectName("VexoWidgetCurrent");
    m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* frame = new QVBoxLayout(this);
    frame->setSpacing(0);
    frame->setContentsMargins(kFrameMargins);
    frame->addWidget(m_titleBar);
    frame->addWidget(m_content);

    m_titleBar->installEventFilter(this);
    hide();
    setStyleSheet(hostStyleSheet());
}

void VexoWidget::setLayout(QLayout* layout) {
    m_content->setLayout(layout);
}

void VexoWidget::setWindowTitle(const QString& title) {
    m_titleBar->setText(" " + title);
}

void VexoWidget::setMoveEnable(bool on) {
    m_drag.setEnabled(on);
}

void VexoWidget::HideTitleButton() {
    m_titleBar->closeButton()->hide();
}

bool VexoWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_titleBar) {
        m_drag.follow(*this, *event);
    }
    return QDialog::eventFilter(watched, event);
}

void VexoWidget::resizeEvent(QResizeEvent* event) {
    setMask(QRegion(rect()) - cutCorner(0, 0) - cutCorner(width() - kCornerRadius, width() - 2 * kCornerRadius));
    QDialog::resizeEvent(event);
}

#include "moc_vexowidget.cpp"

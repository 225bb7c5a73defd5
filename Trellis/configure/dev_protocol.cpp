#include "dev_protocol.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

#include "dev_dialogLayout.h"
#include "recordField.h"
#include "trellis.h"
#include "trellis/sdk.h"
#include "uiLog.h"

namespace {

constexpr int kProtocolsPerRow = 5;
constexpr uint32_t kPlugAndPlayType = 4;

/// A check box whose text wraps, at a word's end or else anywhere, to the width that the layout gives it. It asks for
/// no more width than the text's widest character needs, so that a row of them shares out the width it has.
class WrappingCheckBox : public QCheckBox {
public:
    WrappingCheckBox() {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    QSize sizeHint() const override {
        int widest = 0;
        for (const QChar character : text()) {
            widest = std::max(widest, fontMetrics().horizontalAdvance(character));
        }
        const QRect wide(0, 0, QWIDGETSIZE_MAX, 1);
        return {widest + wide.width() - textArea(wide).width(), QCheckBox::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
    int heightForWidth(int width) const override {
        QTextLayout lines(text(), font());
        const qreal height = layOut(lines, textArea({0, 0, width, 1}).width());
        return std::max(QCheckBox::sizeHint().height(), qCeil(height));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_CheckBox, option);

        const QRect area = textArea(rect());
        QTextLayout lines(text(), font());
        const qreal height = layOut(lines, area.width());
        painter.setPen(palette().color(foregroundRole()));
        lines.draw(&painter, QPointF(area.left(), area.top() + (area.height() - height) / 2));
    }
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

private:
    /// Where the text goes in a box of that size.
    QRect textArea(const QRect& box) const {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.rect = box;
        return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    }

    /// Breaks the text into lines of that width, one under the other, and returns their height.
    static qreal layOut(QTextLayout& lines, qreal width) {
        QTextOption wrapping;
        wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        lines.setTextOption(wrapping);
        lines.beginLayout();
        qreal height = 0;
        for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
            line.setLineWidth(width);
            line.setPosition({0, height});
            height += line.height();
        }
        lines.endLayout();
        return height;
    }
};

}  // namespace

CDeviceProtocol::CDeviceProtocol(QWidget* parent)
    : VexoWidget(parent), m_plugAndPlay(new QCheckBox(tr("U7S Plug and Play"))) {
    auto* list = new QWidget;
    auto* grid = new QGridLayout(list);
    grid->setContentsMargins({});
    for (int i = 0; i < VEXO_MAX_IPC_PROTOCOLS; ++i) {
        auto* box = new WrappingCheckBox;
        box->setObjectName(QString::number(i));
        connect(box, &QCheckBox::clicked, this, &CDeviceProtocol::CheckBox_clicked);
        grid->addWidget(box, i / kProtocolsPerRow, i % kProtocolsPerRow);
        m_boxes.append(box);
    }
    // Five long descriptions are wider than the dialog, so they wrap within equal columns instead of scrolling apart.
    for (int column = 0; column < kProtocolsPerRow; ++column) {
        grid->setColumnStretch(column, 1);
    }
    // Holds the rows at the top. An aligned grid would not give a row of wrapped text its height.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0);
    auto* body = new QScrollArea;
    body->setWidgetResizable(true);
    body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body->setWidget(list);

    QHBoxLayout* buttons = layOut(*this, body);
    buttons->insertWidget(0, m_plugAndPlay);
    buttons->addWidget(makeButton(tr("OK"), this, &CDeviceProtocol::OK_clicked));
    buttons->addWidget(makeButton(tr("Cancel"), this, &CDeviceProtocol::Cancel_clicked));
}

void CDeviceProtocol::SetParam(CSys_D* sys) {
    m_protocols = {};
    if (!U7_NET_DVR_GetIPCProtoList(sys->m_userId, &m_protocols)) {
        UI_LOG_ERROR("%s", "");
        m_protocols = {};
    }
    m_plugAndPlay->hide();
    for (int i = 0; i < m_boxes.size(); ++i) {
        const VEXO_NET_DVR_IPC_PROTO_ENTRY& protocol = m_protocols.struProtocol[i];
        const bool listed = static_cast<uint32_t>(i) < m_protocols.dwCount;
        m_boxes[i]->setVisible(listed);
        m_boxes[i]->setText(utf8Text(protocol.szDescribe));
        m_boxes[i]->setChecked(protocol.byEnable != 0);
        if (listed && protocol.dwType == kPlugAndPlayType) {
            m_plugAndPlay->show();
            m_plugAndPlay->setChecked(protocol.byOption != 0);
        }
    }
}

void CDeviceProtocol::CheckBox_clicked() {
    const int index = sender()->objectName().toInt();
    if (m_protocols.struProtocol[index].dwType == kPlugAndPlayType) {
        m_plugAndPlay->setEnabled(m_boxes[index]->isChecked());
    }
}

// There is nothing to accept, and closing would suggest that the ticks were.
void CDeviceProtocol::OK_clicked() {}

void CDeviceProtocol::Cancel_clicked() {
    done(0);
}

#include "moc_dev_protocol.cpp"

/*
 * Builds and runs the small dialogs of the device page: the clock, the list of camera protocols
 * and the QR code. They share one frame, made by `layOut()`, and take their buttons from
 * `makeButton()`. For the clock and the protocols, `SetParam()` brings in the data of a run, and
 * the slots then work on what it left in the members. The clock dialog sends its time itself and
 * remembers which time is settled, while the protocol dialog only reads from the recorder. A check
 * box with wrapping text lets long protocol descriptions fit the fixed width.
 */
#include "deviceDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

#include "recordField.h"
#include "rowStates.h"
#include "trellis.h"
#include "trellis/sdk.h"
#include "uiLog.h"
#include "vexoMessageBox.h"

namespace {

constexpr QSize kDialogSize(500, 350);
constexpr QMargins kDialogMargins(20, 20, 20, 12);
constexpr int kButtonSpacing = 8;
constexpr int kSpacing = 12;
constexpr int kLabelWidth = 142;

/// In the order of the "Time Format" list.
constexpr const char* kDisplayFormats[] = {"yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd AP hh:mm:ss"};

constexpr int kProtocolsPerRow = 5;
constexpr uint32_t kPlugAndPlayType = 4;

constexpr int kImageSide = 140;

/// Gives a dialog its size and puts `body` above a row for buttons, which it returns. What is added goes to the right.
QHBoxLayout* layOut(VexoWidget& dialog, QWidget* body) {
    // The stretch goes in first and takes up the spare width, which pushes the buttons added later
    // to the right edge.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(kButtonSpacing);
    buttons->addStretch();
    auto* column = new QVBoxLayout;
    column->setContentsMargins(kDialogMargins);
    // With the layout set on the dialog, the body and the buttons become its children and are
    // deleted with it.
    dialog.setLayout(column);
    // The stretch of 1 gives the body all the height that the button row does not need.
    column->addWidget(body, 1);
    column->addLayout(buttons);
    dialog.setFixedSize(kDialogSize);
    return buttons;
}

/// A check box whose text wraps, at a word's end or else anywhere, to the width that the layout gives it. It asks for
/// no more width than the text's widest character needs, so that a row of them shares out the width it has.
class WrappingCheckBox : public QCheckBox {
public:
    WrappingCheckBox() {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // Without this flag the layout would not ask `heightForWidth()`, and wrapped lines would
        // be cut off.
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    QSize sizeHint() const override {
        int widest = 0;
        for (const QChar character : text()) {
            widest = std::max(widest, fontMetrics().horizontalAdvance(character));
        }
        // Measures what the style takes for the tick mark and its gap: the full width less the
        // width left for text. If that is 20 and the widest character needs 12, the hint is 32
        // wide.
        const QRect wide(0, 0, QWIDGETSIZE_MAX, 1);
        return {widest + wide.width() - textArea(wide).width(), QCheckBox::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Breaks the text at the same width as `paintEvent()` does, so the height asked for matches
    // the lines drawn. It is never less than a plain check box needs, which leaves room for the
    // tick mark beside a single line.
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
        // The style draws only the tick mark. Left in, the text would also appear on one line
        // beneath the wrapped lines.
        option.text.clear();
        painter.drawControl(QStyle::CE_CheckBox, option);

        const QRect area = textArea(rect());
        QTextLayout lines(text(), font());
        const qreal height = layOut(lines, area.width());
        painter.setPen(palette().color(foregroundRole()));
        // Centres the block of lines vertically: 32 of text in an area 40 high starts 4 below its
        // top.
        lines.draw(&painter, QPointF(area.left(), area.top() + (area.height() - height) / 2));
    }
    // The whole widget takes clicks, so that the wrapped lines work as well as the tick mark. The
    // style's own click area is reckoned for an unwrapped label.
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

private:
    /// Where the text goes in a box of that size.
    QRect textArea(const QRect& box) const {
        QStyleOptionButton option;
        initStyleOption(&option);
        // Only the rectangle is replaced, so callers can ask about sizes that the widget does not
        // have yet.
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
        // Each line needs its width before its height is known, and starts where the one before
        // ended. Three lines of 16 stand at 0, 16 and 32, and the result is 48.
        for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
            line.setLineWidth(width);
            line.setPosition({0, height});
            height += line.height();
        }
        lines.endLayout();
        return height;
    }
};

// The button has no parent until it is added to a layout that belongs to the dialog. Private slots
// can be passed, because access is checked where the dialog's own constructor names them.
template <class Dialog>
QPushButton* makeButton(const QString& text, Dialog* dialog, void (Dialog::*slot)()) {
    auto* button = new QPushButton(text);
    QObject::connect(button, &QPushButton::clicked, dialog, slot);
    return button;
}

}  // namespace

CDeviceTime::CDeviceTime(QWidget* parent)
    : VexoWidget(parent), m_editor(new QDateTimeEdit), m_timeFormat(new QComboBox) {
    setObjectName("CDeviceTime");
    setWindowTitle(tr("Device Time"));

    // The recorder's clock has no zone: an hour that this computer's zone skips must not be skipped here.
    m_editor->setTimeSpec(Qt::UTC);
    // Stepping a section past its end starts it again, as from 59 minutes to 0.
    m_editor->setWrapping(true);
    m_editor->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Connected before the list is filled. The first item moves the current index from -1 to 0,
    // and that signal gives the editor its display format.
    connect(m_timeFormat, qOverload<int>(&QComboBox::currentIndexChanged), this, &CDeviceTime::changeHourOsdType);
    m_timeFormat->addItems({tr("24-Hour"), tr("12-Hour")});
    auto* timeFormatLabel = new QLabel(tr("Time Format"));
    auto* dateFormatLabel = new QLabel(tr("Date Format"));
    auto* dateFormat = new QComboBox;
    dateFormat->addItems(
        {tr("YYYY-MM-DD Year Month Day"), tr("MM-DD-YYYY Month Day Year"), tr("DD-MM-YYYY Day Month Year")});

    auto* body = new QWidget;
    auto* rows = new QGridLayout(body);
    rows->setContentsMargins({});
    rows->setSpacing(kSpacing);
    rows->setAlignment(Qt::AlignTop);
    rows->setColumnMinimumWidth(0, kLabelWidth);
    rows->addWidget(new QLabel(tr("Device Time")), 0, 0);
    rows->addWidget(m_editor, 0, 1);
    rows->addWidget(makeButton(tr("Modify"), this, &CDeviceTime::DTAlter), 0, 2);
    rows->addWidget(timeFormatLabel, 1, 0);
    rows->addWidget(m_timeFormat, 1, 1);
    rows->addWidget(dateFormatLabel, 2, 0);
    rows->addWidget(dateFormat, 2, 1);
    // No record holds the two formats, so they are not offered, whatever the recorder's abilities say.
    withdrawWidgets({timeFormatLabel, m_timeFormat, dateFormatLabel, dateFormat});

    QHBoxLayout* buttons = layOut(*this, body);
    QPushButton* ok = makeButton(tr("OK"), this, &CDeviceTime::OK_clicked);
    buttons->addWidget(ok);
    // Lets Enter press "OK", which is one reason why the slot interprets the typed text first.
    ok->setDefault(true);
    buttons->addWidget(makeButton(tr("Cancel"), this, &CDeviceTime::Cancel_clicked));
}

void CDeviceTime::SetParam(CSys_D* sys) {
    m_sys = sys;
    const QDateTime now = QDateTime::currentDateTime();
    // Takes over the digits of the local time unconverted and only labels them UTC, so 14:05 stays
    // 14:05. The milliseconds are dropped because the record holds whole seconds: 14:05:30.250
    // becomes 14:05:30.000.
    m_editor->setDateTime({now.date(), now.time().addMSecs(-now.time().msec()), Qt::UTC});
    // Read back from the editor, so that "OK" later compares two values of the same form.
    m_settled = m_editor->dateTime();
}

// Sends what the editor holds, so callers have it interpret its text first. A failure is reported
// here, and callers need only stop.
bool CDeviceTime::sendTime() {
    const QDate date = m_editor->date();
    const QTime time = m_editor->time();
    const VEXO_NET_DVR_TIME record{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
    if (!U7_NET_DVR_SetDVRConfig(m_sys->m_userId, U7_NET_DVR_SET_TIME, U7_NET_DVR_NO_CHANNEL, &record, sizeof record)) {
        // An invalid time equals none that the editor can hold, so "OK" tries again even if the
        // operator alters nothing.
        m_settled = {};
        QVexoMessageBox::information(this, {}, tr("Operation Fail"));
        return false;
    }
    m_settled = m_editor->dateTime();
    return true;
}

void CDeviceTime::DTAlter() {
    // Takes in digits that have been typed but not yet committed, which would otherwise be missing
    // from the time sent.
    m_editor->interpretText();
    if (sendTime()) {
        QVexoMessageBox::information(this, {}, tr("Operation Complete"));
    }
}

void CDeviceTime::changeHourOsdType() {
    // The index picks from `kDisplayFormats`, so the list and that array must keep the same order
    // and length.
    m_editor->setDisplayFormat(kDisplayFormats[m_timeFormat->currentIndex()]);
}

void CDeviceTime::OK_clicked() {
    m_editor->interpretText();
    // An untouched or already sent time goes straight to the message. After a failed send the
    // dialog stays open for another attempt.
    if (m_editor->dateTime() == m_settled || sendTime()) {
        QVexoMessageBox::information(this, tr("Warning"), tr("Save successfully"));
        done(0);
    }
}

void CDeviceTime::Cancel_clicked() {
    done(0);
}

CDeviceProtocol::CDeviceProtocol(QWidget* parent)
    : VexoWidget(parent), m_plugAndPlay(new QCheckBox(tr("U7S Plug and Play"))) {
    auto* list = new QWidget;
    auto* grid = new QGridLayout(list);
    grid->setContentsMargins({});
    // All boxes are made once, and `SetParam()` shows as many as it needs. The object name carries
    // the index that `CheckBox_clicked()` reads back. With five to a row, box 7 stands in row 1,
    // column 2.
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
    // Placed ahead of the stretch, so it stands at the left while the buttons stay at the right.
    buttons->insertWidget(0, m_plugAndPlay);
    buttons->addWidget(makeButton(tr("OK"), this, &CDeviceProtocol::OK_clicked));
    buttons->addWidget(makeButton(tr("Cancel"), this, &CDeviceProtocol::Cancel_clicked));
}

void CDeviceProtocol::SetParam(CSys_D* sys) {
    m_protocols = {};
    if (!U7_NET_DVR_GetIPCProtoList(sys->m_userId, &m_protocols)) {
        UI_LOG_ERROR("%s", "");
        // Clears anything a failed call may have written. The count is then 0, so no box is shown.
        m_protocols = {};
    }
    m_plugAndPlay->hide();
    for (int i = 0; i < m_boxes.size(); ++i) {
        const VEXO_NET_DVR_IPC_PROTO_ENTRY& protocol = m_protocols.struProtocol[i];
        // The loop runs over the boxes, not over the reported count, so a larger count cannot lead
        // past them. With a count of 3, boxes 0 to 2 are shown and the others are hidden.
        const bool listed = static_cast<uint32_t>(i) < m_protocols.dwCount;
        m_boxes[i]->setVisible(listed);
        m_boxes[i]->setText(utf8Text(protocol.szDescribe));
        m_boxes[i]->setChecked(protocol.byEnable != 0);
        // The extra box appears only if a listed protocol has this type, and starts from that
        // entry's option byte.
        if (listed && protocol.dwType == kPlugAndPlayType) {
            m_plugAndPlay->show();
            m_plugAndPlay->setChecked(protocol.byOption != 0);
        }
    }
}

void CDeviceProtocol::CheckBox_clicked() {
    // One slot serves all the boxes, so the sender's name tells which entry was clicked. It must
    // be called through the signal, as `sender()` is null otherwise.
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

QImageWiget::QImageWiget(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void QImageWiget::setImage(QImage* image) {
    m_image = image;
    // Asks for a repaint, since storing the pointer alone would leave the old picture on the
    // screen.
    update();
}

void QImageWiget::paintEvent(QPaintEvent*) {
    if (m_image != nullptr) {
        // A widget of 460 by 300 puts the square at (160, 80). The image is scaled to fill it,
        // whatever its own proportions.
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

#include "moc_deviceDialogs.cpp"

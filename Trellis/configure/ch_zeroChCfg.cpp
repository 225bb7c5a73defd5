/*
 * Lays out the zero channel's form by hand in a grid and, on saving, turns the state of the
 * widgets into one record. Nothing is read from the recorder: getInfo returns at once, and the
 * lists start at their first entries. The last record sent is remembered, so that a save without
 * changes sends nothing.
 */
#include "ch_zeroChCfg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <cstring>

#include "encodingChoices.h"
#include "trellis.h"
#include "trellis/sdk/config.h"

namespace {

constexpr int kMinZeroRate = 32;
constexpr int kMaxZeroRate = 2048;
constexpr int kMaxZeroFrameRate = 25;
constexpr int kZeroFrameInterval = 15;

// The page has no form, and takes these measures from those of the other pages.
constexpr QSize kFormSpacing(24, 12);
constexpr int kLabelWidth = 180;
constexpr int kEditorWidth = 280;

}  // namespace

CZeroChCfg::CZeroChCfg(QWidget* parent)
    : RecordPage(parent),
      m_resolution(new QComboBox(this)),
      m_bitRateType(new QComboBox(this)),
      m_bitRate(new QLineEdit(this)),
      m_frameRate(new QComboBox(this)),
      m_quality(new QComboBox(this)) {
    m_resolution->addItems({"CIF", "D1"});
    m_bitRateType->addItems({"VBR", "CBR"});
    // The validator still lets unfinished text such as "3" or an empty field stand, so sendChanges
    // checks the range once more.
    m_bitRate->setValidator(new QIntValidator(kMinZeroRate, kMaxZeroRate, this));
    // Entry 0 is "1fps" and entry 24 is "25fps". sendChanges therefore adds 1 to the index:
    // "12fps" has index 11 and is stored as 12.
    for (int rate = 1; rate <= kMaxZeroFrameRate; ++rate) {
        m_frameRate->addItem(QString::number(rate) + "fps");
    }
    m_quality->addItems(qualityNames<CZeroChCfg>());
    auto* frameInterval = new QLineEdit(this);
    frameInterval->setValidator(new QIntValidator(kMinFrameInterval, kMaxFrameInterval, this));

    const struct {
        QString label;
        QWidget* editor;
        bool shown;
        const char* hint = nullptr;
    } rows[] = {
        {tr("Resolution"), m_resolution, true},
        {tr("Bitrate Type"), m_bitRateType, false},
        {tr("Bitrate"), m_bitRate, true, "(32-2048) kbps"},
        {tr("Frame Rate"), m_frameRate, true},
        {tr("Video Quality"), m_quality, false},
        {tr("I Frame Interval"), frameInterval, true},
    };
    enum Column { kLabelColumn, kEditorColumn, kHintColumn };

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(kFormSpacing.width());
    grid->setVerticalSpacing(kFormSpacing.height());
    grid->setColumnMinimumWidth(kLabelColumn, kLabelWidth);
    grid->setColumnMinimumWidth(kEditorColumn, kEditorWidth);
    grid->setColumnStretch(kHintColumn, 1);
    int place = 0;
    for (const auto& row : rows) {
        auto* label = new QLabel(row.label, this);
        label->setVisible(row.shown);
        // A hidden list still feeds the record. The bit rate type and the quality stay at index 0
        // as long as nothing else sets them.
        row.editor->setVisible(row.shown);
        grid->addWidget(label, place, kLabelColumn);
        grid->addWidget(row.editor, place, kEditorColumn);
        if (row.hint != nullptr) {
            grid->addWidget(new QLabel(row.hint, this), place, kHintColumn);
        }
        ++place;
    }
    // After the six rows `place` is 6, the empty row below them. It takes up the spare height, so
    // the rows stay together at the top.
    grid->setRowStretch(place, 1);
}

int CZeroChCfg::getInfo() {
    return 0;
}

bool CZeroChCfg::sendChanges() {
    // toInt gives 0 for an empty field, which lies below kMinZeroRate and is refused like any
    // other rate out of range.
    const int bitRate = m_bitRate->text().toInt();
    if (bitRate < kMinZeroRate || bitRate > kMaxZeroRate) {
        return reportSendFailure();
    }

    VEXO_NET_DVR_ZEROCODECCFG record{};
    record.PictureFormat = m_resolution->currentIndex();
    record.CBR = m_bitRateType->currentIndex();
    record.BitRate = bitRate;
    record.FrameRate = m_frameRate->currentIndex() + 1;
    record.Quality = m_quality->currentIndex();
    record.IFrameInterval = kZeroFrameInterval;
    // m_sent starts zeroed while a valid record has a bit rate of at least 32, so the first save
    // always differs and is sent.
    if (std::memcmp(&record, &m_sent, sizeof record) != 0 &&
        !U7_NET_DVR_SetDVRConfig(m_poSys_D->m_userId, U7_NET_DVR_SET_ZEROCODECCFG, U7_NET_DVR_NO_CHANNEL, &record,
                                 sizeof record)) {
        return reportSendFailure();
    }
    // A failed send returns before this line, so the same record counts as changed at the next
    // save and is tried again.
    m_sent = record;
    return true;
}

#include "moc_ch_zeroChCfg.cpp"

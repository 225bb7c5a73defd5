/*
 * Fills a table with one row per channel from a single request, giving the main and sub stream
 * rates per second and the disk space they take per hour. The first reading and the refresh button
 * both end in getCurrentBitRateInfo, which clears the table before it asks, so a failed request
 * leaves no old rates on show.
 */
#include "channelbitrateinfo.h"

#include "textTable.h"
#include "trellis.h"
#include "trellis/sdk/status.h"
#include "ui_channelbitrateinfo.h"

namespace {

constexpr int kChannelColumn = 0;
constexpr int kChannelColumnWidth = 50;
constexpr uint32_t kSecondsPerHour = 3600;
constexpr uint32_t kKilobitsPerMegabyte = 8 * 1024;

QString perSecond(uint32_t kbps) {
    return QString::asprintf("%d(kb/s)", static_cast<int>(kbps));
}

// Multiplying before dividing keeps the precision: 2048 kb/s gives 7372800 kilobits an hour, and
// 7372800 / 8192 = 900 MB. The division drops fractions, so 1 kb/s shows as 0. The product fits
// into 32 bits up to 1193046 kb/s.
QString perHour(uint32_t kbps) {
    return QString::asprintf("%d(MB/H)", static_cast<int>(kbps * kSecondsPerHour / kKilobitsPerMegabyte));
}

}  // namespace

ChannelBitrateInfo::ChannelBitrateInfo(QWidget* parent)
    : RecordPage(parent), m_ui(std::make_unique<Ui_ChannelBitrateInfo_UI>()) {
    m_ui->setupUi(this);
    QHeaderView* header = m_ui->tableWidget->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    // This has to follow the call for all sections, which would otherwise set the channel column
    // back to stretching.
    header->setSectionResizeMode(kChannelColumn, QHeaderView::Fixed);
    header->resizeSection(kChannelColumn, kChannelColumnWidth);
    // The table has rows for the largest number of channels; those beyond the recorder's own count
    // stay empty.
    m_ui->tableWidget->setRowCount(VEXO_MAX_CHANNELS_V2);
    connect(m_ui->refresh_btn, &QPushButton::clicked, this, &ChannelBitrateInfo::getCurrentBitRateInfo);
}

ChannelBitrateInfo::~ChannelBitrateInfo() = default;

bool ChannelBitrateInfo::readItem(int) {
    getCurrentBitRateInfo();
    return true;
}

void ChannelBitrateInfo::getCurrentBitRateInfo() {
    m_ui->tableWidget->clearContents();
    const int channels = m_poSys_D != nullptr ? m_poSys_D->channelCount() : 0;
    if (channels == 0) {
        return;
    }

    constexpr int kEveryChannel = -1;
    // The arrays have room for VEXO_MAX_CHANNELS_V2 entries, so `channels`, which is passed as
    // their length, must not exceed that.
    uint32_t mainRates[VEXO_MAX_CHANNELS_V2] = {};
    uint32_t subRates[VEXO_MAX_CHANNELS_V2] = {};
    if (!U7_NET_DVR_GetChannelBitrate_V2(m_poSys_D->m_userId, kEveryChannel, kEveryChannel, mainRates, subRates,
                                         channels)) {
        reportReadFailure();
        return;
    }
    for (int row = 0; row < channels; ++row) {
        setRowTexts(*m_ui->tableWidget, row,
                    {QString::number(row + 1), perSecond(mainRates[row]), perSecond(subRates[row]),
                     perHour(mainRates[row]), perHour(subRates[row])},
                    Qt::AlignCenter);
    }
}

#include "moc_channelbitrateinfo.cpp"

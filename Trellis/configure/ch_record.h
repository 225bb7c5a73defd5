// The "Video Parameters" page, which sets how each of a channel's streams is encoded.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "recordPage.h"
#include "trellis/records/encoding.h"

class Ui_CChRecord_UI;

/// Edits one of a channel's streams at a time. The channel itself says which stream types, resolutions, bit rates and
/// frame rates it offers.
class CChRecord : public ChannelPage {
    Q_OBJECT

public:
    explicit CChRecord(QWidget* parent);
    ~CChRecord() override;

private slots:
    void PressTypeChanged(int stream);
    void StreamTypeChanged(int value);
    void ResolutionChanged(int value);
    void BitrateTypeChanged(int value);
    void VideoBitChanged(int value);
    void VideoFrameRateChanged(int value);
    void PicQualityChanged(int value);
    void IntervalBPFrameChanged(int value);
    void IntervalFrameIChanged(int frames);
    void editBitMax(int kbps);

private:
    /// The entries of "Encoding Type".
    enum Stream { kMainStream, kSubStream, kEventStream };

    struct Choice {
        int value;
        QString name;
    };
    /// What one channel offers, by `VEXO_ENCODE_ITEM_TYPE`.
    using Offer = std::map<uint32_t, std::vector<Choice>>;

    void fillFixedLists();
    void bindControls();

    bool readItem(int channel) override;
    bool readOffer(int channel);
    void prepareItem(int channel) override;
    void applyGating() override;

    /// Refills the four lists that depend on the channel. One for which it offers nothing is left empty.
    void RefreashCtrlResolution(int channel, bool sub);
    void showCustomRate();

    /// The stream on show.
    VEXO_NET_DVR_COMPRESSION_INFO& part();
    bool hasCustomRate();

    std::unique_ptr<Ui_CChRecord_UI> m_ui;
    RecordSet<VEXO_NET_DVR_COMPRESSIONCFG> m_encoding;
    std::map<int, Offer> m_offers;  ///< Of the loaded channels.
    int m_stream = kMainStream;
};

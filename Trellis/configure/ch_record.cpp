#include "ch_record.h"

#include <algorithm>

#include "encodingChoices.h"
#include "rowStates.h"
#include "trellis.h"
#include "trellis/commands.h"
#include "trellis/sdk/config.h"
#include "uiLog.h"
#include "ui_ch_record.h"

namespace {

using Part = VEXO_NET_DVR_COMPRESSION_INFO;

/// The item data of the bit-rate entry that stands for a typed rate.
constexpr int kCustomEntry = -1;
constexpr int kMinCustomRate = 16;
constexpr int kMaxCustomRate = 8000;
constexpr int kFirstCustomRate = 2560;

}  // namespace

CChRecord::CChRecord(QWidget* parent)
    : ChannelPage(parent),
      m_ui(std::make_unique<Ui_CChRecord_UI>()),
      m_encoding(*this, U7_NET_DVR_GET_COMPRESSIONCFG, U7_NET_DVR_SET_COMPRESSIONCFG, Addressing::channels()) {
    m_ui->setupUi(this);
    withdrawWidgets({m_ui->label_18, m_ui->comboIntervalBPFrame});
    setUpChannels(m_ui->comboChannelNo, m_ui->btnCopy);
    fillFixedLists();
    bindControls();
}

CChRecord::~CChRecord() = default;

void CChRecord::fillFixedLists() {
    m_ui->comboPressType->addItems({tr("Main Stream"), tr("Sub Stream"), tr("Main Stream(Event)")});
    m_ui->comboBitrateType->addItems({tr("VBR"), tr("CBR")});
    m_ui->comboPicQuality->addItems(qualityNames<CChRecord>());
    m_ui->comboIntervalBPFrame->addItems({tr("BBP"), tr("BP"), tr("Single P frame")});

    // These last only until a channel has said what it offers.
    m_ui->comboStreamType->addItems({tr("Video"), tr("Video & Audio")});
    m_ui->comboVideoFrameRate->addItems({tr("Full Frame Rate"), "1/16", "1/8", "1/4", "1/2", "1", "2", "4", "6", "8",
                                         "10", "12", "15", "16", "18", "20", "22"});
    m_ui->comboVideoBit->addItems({"32K",  "48k",   "64K",   "80K",   "96K",   "128K",  "160k",         "192K",
                                   "224K", "256K",  "320K",  "384K",  "448K",  "512K",  "640K",         "768K",
                                   "896K", "1024K", "1280K", "1536K", "1792K", "2048K", tr("Customize")});
}

void CChRecord::bindControls() {
    const auto field = [this](auto Part::*member) {
        return [ this, member ]() -> auto& {
            return part().*member;
        };
    };
    const auto offered = [this](QComboBox* list, NumberField value) -> Binding& {
        return m_controls.listData(list, std::move(value)).enabledIf([list] { return list->count() > 0; });
    };
    const auto rateEntry = [this] { return hasCustomRate() ? qint64{kCustomEntry} : part().dwVideoBitrate; };
    const auto customRate = [this] { return part().dwVideoBitrate & ~VEXO_BITRATE_CUSTOM; };
    const auto notEvent = [this] { return m_stream != kEventStream; };

    m_controls.listIndex(m_ui->comboPressType, m_stream).storedBy(this, &CChRecord::PressTypeChanged);
    offered(m_ui->comboStreamType, field(&Part::byStreamType)).storedBy(this, &CChRecord::StreamTypeChanged);
    offered(m_ui->comboResolution, field(&Part::byResolution)).storedBy(this, &CChRecord::ResolutionChanged);
    m_controls.listIndex(m_ui->comboBitrateType, field(&Part::byBitrateType))
        .storedBy(this, &CChRecord::BitrateTypeChanged);
    offered(m_ui->comboVideoBit, {rateEntry, nullptr}).storedBy(this, &CChRecord::VideoBitChanged);
    m_controls.clampedNumber(m_ui->editBitMax, {customRate, nullptr}, kMinCustomRate, kMaxCustomRate)
        .storedBy(this, &CChRecord::editBitMax)
        .enabledIf([this] { return m_ui->comboVideoBit->count() > 0; });
    m_controls.display(m_ui->label, [this] { showCustomRate(); });
    offered(m_ui->comboVideoFrameRate, field(&Part::dwVideoFrameRate))
        .storedBy(this, &CChRecord::VideoFrameRateChanged);
    m_controls.listIndex(m_ui->comboPicQuality, field(&Part::byPicQuality))
        .storedBy(this, &CChRecord::PicQualityChanged)
        .enabledIf([this] { return part().byBitrateType != VEXO_BITRATE_CONSTANT; });
    m_controls.listIndex(m_ui->comboIntervalBPFrame, field(&Part::byIntervalBPFrame))
        .storedBy(this, &CChRecord::IntervalBPFrameChanged)
        .enabledIf(notEvent);
    m_controls.number(m_ui->editIntervalFrameI, field(&Part::wIntervalFrameI), kMinFrameInterval, kMaxFrameInterval)
        .storedBy(this, &CChRecord::IntervalFrameIChanged)
        .enabledIf(notEvent);
}

bool CChRecord::readItem(int channel) {
    if (m_encoding.load(channel) && readOffer(channel)) {
        return true;
    }
    m_encoding.forget(channel);
    return false;
}

bool CChRecord::readOffer(int channel) {
    const uint32_t deviceChannel = m_poSys_D->deviceChannel(channel);
    const auto ability = std::make_unique<VEXO_NET_DVR_ENCODE_ABILITY_V2>();
    if (!U7_NET_DVR_GetDeviceAbility(m_poSys_D->m_userId, VEXO_ABILITY_ENCODE_V2, &deviceChannel, sizeof deviceChannel,
                                     ability.get(), sizeof *ability)) {
        UI_LOG_ERROR("\n");
        return false;
    }

    Offer& offer = m_offers[channel] = {};
    const auto addItem = [&offer](const VEXO_NET_DVR_ENCODE_ABILITY_ITEM& item) {
        std::vector<Choice>& choices = offer[item.dwType] = {};
        std::for_each_n(item.struEntry, std::min<uint32_t>(item.dwEntryCount, VEXO_ENCODE_ABILITY_ENTRIES),
                        [&choices](const VEXO_NET_DVR_ENCODE_ABILITY_ENTRY& entry) {
                            choices.push_back({static_cast<int>(entry.dwValue), localText(entry.szName)});
                        });
    };
    std::for_each_n(ability->struItem, std::min<uint32_t>(ability->dwItemCount, VEXO_ENCODE_ABILITY_ITEMS_V2), addItem);
    return true;
}

void CChRecord::prepareItem(int) {
    PressTypeChanged(kMainStream);
}

void CChRecord::applyGating() {
    if (m_poSys_D->hasIpChannels()) {
        m_ui->comboPressType->removeItem(kEventStream);
    } else {
        withdrawWidgets({m_ui->label_15, m_ui->editIntervalFrameI});
    }
    applyRowStates(*m_poSys_D, VEXO_ABILITY_GUI_CHANNEL, Entries::kEvery,
                   {
                       {&Ability::Res5, 0, {m_ui->label_2, m_ui->comboChannelNo}},
                       {&Ability::Res5, 2, {m_ui->label_3, m_ui->comboPressType}},
                       {&Ability::Res5, 4, {m_ui->label_10, m_ui->comboStreamType}},
                       {&Ability::Res5, 6, {m_ui->label_14, m_ui->comboResolution}},
                       {&Ability::Res5, 8, {m_ui->label_17, m_ui->comboBitrateType}},
                       {&Ability::Res5, 10, {m_ui->label_11, m_ui->comboVideoBit, m_ui->editBitMax, m_ui->label}},
                       {&Ability::Res5, 12, {m_ui->label_8, m_ui->comboVideoFrameRate}},
                       {&Ability::Res5, 14, {m_ui->label_4, m_ui->comboPicQuality}},
                       {&Ability::Res5, 16, {m_ui->label_15, m_ui->editIntervalFrameI}},
                   });
}

void CChRecord::RefreashCtrlResolution(int channel, bool sub) {
    const auto fill = [&](QComboBox* list, uint32_t mainType, uint32_t subType, Choice (*asShown)(const Choice&)) {
        list->clear();
        for (const Choice& offered : m_offers[channel][sub ? subType : mainType]) {
            const Choice shown = asShown(offered);
            list->addItem(shown.name, shown.value);
        }
    };
    fill(m_ui->comboStreamType, VEXO_ENCODE_ITEM_MAIN_STREAM_TYPE, VEXO_ENCODE_ITEM_SUB_STREAM_TYPE,
         [](const Choice& type) {
             return Choice{type.value, type.value != 0 ? tr("Video&Audio") : tr("Video")};
         });
    fill(m_ui->comboResolution, VEXO_ENCODE_ITEM_MAIN_RESOLUTION, VEXO_ENCODE_ITEM_SUB_RESOLUTION,
         [](const Choice& resolution) { return resolution; });
    fill(m_ui->comboVideoBit, VEXO_ENCODE_ITEM_MAIN_BIT_RATE, VEXO_ENCODE_ITEM_SUB_BIT_RATE, [](const Choice& rate) {
        return rate.value > 0 ? rate : Choice{kCustomEntry, rate.name};
    });
    fill(m_ui->comboVideoFrameRate, VEXO_ENCODE_ITEM_MAIN_FRAME_RATE, VEXO_ENCODE_ITEM_SUB_FRAME_RATE,
         [](const Choice& rate) {
             return rate.value != 0 ? rate : Choice{0, tr("Full Frame") + "(25/30)"};
         });
}

void CChRecord::showCustomRate() {
    m_ui->editBitMax->setVisible(hasCustomRate());
    m_ui->label->setVisible(hasCustomRate());
}

Part& CChRecord::part() {
    switch (m_stream) {
    case kMainStream:
        return m_encoding->struMainStream;
    case kSubStream:
        return m_encoding->struSubStream;
    default:
        return m_encoding->struEventStream;
    }
}

bool CChRecord::hasCustomRate() {
    return (part().dwVideoBitrate & VEXO_BITRATE_CUSTOM) != 0;
}

void CChRecord::PressTypeChanged(int stream) {
    m_stream = stream;
    RefreashCtrlResolution(m_current, stream == kSubStream);
}

void CChRecord::StreamTypeChanged(int value) {
    part().byStreamType = value;
}

void CChRecord::ResolutionChanged(int value) {
    part().byResolution = value;
}

void CChRecord::BitrateTypeChanged(int value) {
    part().byBitrateType = value;
}

void CChRecord::VideoBitChanged(int value) {
    if (value != kCustomEntry) {
        part().dwVideoBitrate = value;
    } else if (!hasCustomRate()) {
        editBitMax(kFirstCustomRate);
    }
}

void CChRecord::VideoFrameRateChanged(int value) {
    part().dwVideoFrameRate = value;
}

void CChRecord::PicQualityChanged(int value) {
    part().byPicQuality = value;
}

void CChRecord::IntervalBPFrameChanged(int value) {
    part().byIntervalBPFrame = value;
}

void CChRecord::IntervalFrameIChanged(int frames) {
    part().wIntervalFrameI = frames;
}

void CChRecord::editBitMax(int kbps) {
    part().dwVideoBitrate = VEXO_BITRATE_CUSTOM | kbps;
}

#include "moc_ch_record.cpp"

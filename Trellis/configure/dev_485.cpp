#include "dev_485.h"

#include <limits>

#include "rowStates.h"
#include "trellis.h"
#include "trellis/sdk.h"
#include "ui_dev_485.h"

namespace {

using Decoder = VEXO_NET_DVR_DECODERCFG;

constexpr int kLargestAddress = 255;

}  // namespace

CDev485::CDev485(QWidget* parent)
    : ChannelPage(parent),
      m_ui(std::make_unique<Ui_CDev485Class>()),
      m_decoder(*this, U7_NET_DVR_GET_DECODERCFG, U7_NET_DVR_SET_DECODERCFG, Addressing::channels()) {
    m_ui->setupUi(this);
    setUpChannels(m_ui->comboBoxChanIndex, m_ui->btnCopy);

    m_controls.listData(m_ui->comboBoxDECODETYPE, m_decoder.field(&Decoder::wDecoderType))
        .storedBy(this, &CDev485::change485DECODETYPE);
    m_controls.number(m_ui->lineEditDECODEADDRESS, m_decoder.field(&Decoder::wDecoderAddress), 0, kLargestAddress)
        .storedBy(this, &CDev485::change485DECODEADDRESS);
    m_controls.listIndex(m_ui->comboBox485BAUD, m_decoder.field(&Decoder::dwBaudRate))
        .storedBy(this, &CDev485::change485BAUD);
    m_controls.listIndex(m_ui->comboBox485DATABIT, m_decoder.field(&Decoder::byDataBit))
        .storedBy(this, &CDev485::change485DATABIT);
    m_controls.listIndex(m_ui->comboBox485STOPBIT, m_decoder.field(&Decoder::byStopBit))
        .storedBy(this, &CDev485::change485STOPBIT);
    m_controls.listIndex(m_ui->comboBox485CHECKBIT, m_decoder.field(&Decoder::byParity))
        .storedBy(this, &CDev485::change485CHECKBIT);
    m_controls.listIndex(m_ui->comboBox485FLOW, m_decoder.field(&Decoder::byFlowControl))
        .storedBy(this, &CDev485::change485FLOW);
}

CDev485::~CDev485() = default;

bool CDev485::readItem(int index) {
    return U7_NET_DVR_GetPTZProtocol_Ex(m_poSys_D->m_userId, m_poSys_D->deviceChannel(index), &m_protocols[index]) &&
           m_decoder.load(index);
}

void CDev485::RefreashCtrl(int index) {
    const VEXO_NET_DVR_PTZCFG& protocols = m_protocols[index];
    m_ui->comboBoxDECODETYPE->clear();
    for (uint32_t i = 0; i < protocols.dwCount; ++i) {
        const VEXO_NET_DVR_PTZ_PROTOCOL_ENTRY& protocol = protocols.struProtocol[i];
        // The list's types are wider than the record's, where a larger one would turn into another protocol.
        if (protocol.dwType <= std::numeric_limits<decltype(Decoder::wDecoderType)>::max()) {
            m_ui->comboBoxDECODETYPE->addItem(localText(protocol.szName), protocol.dwType);
        }
    }
}

void CDev485::copyItemTo(int target) {
    const uint16_t address = m_decoder[target].wDecoderAddress;
    ChannelPage::copyItemTo(target);
    m_decoder[target].wDecoderAddress = address;
}

void CDev485::applyGating() {
    applyRowStates(*m_poSys_D, VEXO_ABILITY_GUI_DEVICE, Entries::kFirst,
                   {
                       {&Ability::Res5, 0, {m_ui->label_7, m_ui->comboBoxChanIndex}},
                       {&Ability::Res5, 2, {m_ui->label_11, m_ui->comboBox485BAUD}},
                       {&Ability::Res5, 4, {m_ui->label_12, m_ui->comboBox485DATABIT}},
                       {&Ability::Res5, 6, {m_ui->label_9, m_ui->comboBox485STOPBIT}},
                       {&Ability::Res5, 8, {m_ui->label_10, m_ui->comboBox485CHECKBIT}},
                       {&Ability::Res5, 10, {m_ui->label_8, m_ui->comboBox485FLOW}},
                       {&Ability::Res5, 12, {m_ui->label_13, m_ui->comboBoxDECODETYPE}},
                       {&Ability::Res5, 14, {m_ui->label_14, m_ui->lineEditDECODEADDRESS}},
                   });
}

#include "moc_dev_485.cpp"

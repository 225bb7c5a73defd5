// The "PTZ Setting" page: the RS-485 line of each channel, and the protocol and address of the decoder on it.
#pragma once

#include <map>
#include <memory>

#include "recordPage.h"
#include "trellis/records/encoding.h"
#include "trellis/records/ptz.h"

class Ui_CDev485Class;

class CDev485 : public ChannelPage {
    Q_OBJECT

public:
    explicit CDev485(QWidget* parent);
    ~CDev485() override;

private slots:
    void change485BAUD(int position) { m_decoder->dwBaudRate = position; }
    void change485CHECKBIT(int position) { m_decoder->byParity = position; }
    void change485DATABIT(int position) { m_decoder->byDataBit = position; }
    void change485FLOW(int position) { m_decoder->byFlowControl = position; }
    void change485STOPBIT(int position) { m_decoder->byStopBit = position; }
    void change485DECODETYPE(int type) { m_decoder->wDecoderType = type; }
    void change485DECODEADDRESS(int address) { m_decoder->wDecoderAddress = address; }
    /// Lists the protocols of a loaded channel.
    void RefreashCtrl(int index);

private:
    bool readItem(int index) override;
    void prepareItem(int index) override { RefreashCtrl(index); }
    void copyItemTo(int target) override;
    void applyGating() override;

    std::unique_ptr<Ui_CDev485Class> m_ui;
    RecordSet<VEXO_NET_DVR_DECODERCFG> m_decoder;
    std::map<int, VEXO_NET_DVR_PTZCFG> m_protocols;  ///< By channel index.
};

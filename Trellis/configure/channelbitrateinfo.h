// The "Stream Info" page: the bit rate of every channel's streams at this moment, and how fast it fills a disk.
#pragma once

#include <memory>

#include "recordPage.h"

class Ui_ChannelBitrateInfo_UI;

/// Asks the recorder when it is first shown, and after that only on "Refresh".
class ChannelBitrateInfo : public RecordPage {
    Q_OBJECT

public:
    explicit ChannelBitrateInfo(QWidget* parent);
    ~ChannelBitrateInfo() override;

public slots:
    void getCurrentBitRateInfo();

private:
    bool readItem(int index) override;

    std::unique_ptr<Ui_ChannelBitrateInfo_UI> m_ui;
};

// The "Video Mask" page: the rectangles of a channel's picture that the recorder blanks out.
#pragma once

#include <memory>

#include "recordPage.h"
#include "trellis/records/detection.h"

class Ui_Chcover_UI;

class CChCover : public ChannelPage {
    Q_OBJECT

public:
    explicit CChCover(QWidget* parent);
    ~CChCover() override;

private slots:
    void clickCheckEnable(bool on);
    void ClickZoneSet();

private:
    void applyGating() override;

    std::unique_ptr<Ui_Chcover_UI> m_ui;
    RecordSet<VEXO_NET_DVR_SHELTERCFG> m_masks;
};

// The RS-232 page: the line settings and the use of the recorder's serial port. The main dialog does not place it.
#pragma once

#include <memory>

#include "recordPage.h"
#include "trellis/records/device.h"

class Ui_CDev232Class;

class CDev232 : public RecordPage {
    Q_OBJECT

public:
    explicit CDev232(QWidget* parent);
    ~CDev232() override;

private:
    std::unique_ptr<Ui_CDev232Class> m_ui;
    RecordSet<VEXO_NET_DVR_RS232CFG> m_port;
};

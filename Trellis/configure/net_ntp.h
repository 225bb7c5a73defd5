// The "NTP Setting" page: the server from which the recorder takes the time, and its time zone.
#pragma once

#include <memory>

#include "recordPage.h"
#include "trellis/records/service.h"

class Ui_CNetNTP_UI;

class CNetNTP : public RecordPage {
    Q_OBJECT

public:
    explicit CNetNTP(QWidget* parent);
    ~CNetNTP() override;

private slots:
    void ClickNTP(bool on);
    void changeServerAd();
    void changePort(uint16_t port);
    void changeInterval(uint16_t interval);
    void ChangeTimeZone(int8_t hours);
    void valueMinChanged(int minutes);
    void ClickTiny(bool on);

private:
    bool readItem(int index) override;

    std::unique_ptr<Ui_CNetNTP_UI> m_ui;
    RecordSet<VEXO_NET_DVR_NTPCFG> m_ntp;
    bool m_adjusted = false;  ///< The "Adjust" box, which the record knows only by its minutes.
};

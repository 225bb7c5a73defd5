// The "DDNS Setting" page: the dynamic DNS provider in use, and the account that the recorder keeps for each.
#pragma once

#include <memory>

#include "recordPage.h"
#include "trellis/records/protocols.h"
#include "trellis/records/service.h"

class Ui_CNetDDNS_UI;

class CNetDDNS : public RecordPage {
    Q_OBJECT

public:
    explicit CNetDDNS(QWidget* parent);
    ~CNetDDNS() override;

    int getInfo() override;

private slots:
    void ChangeDDNSType(uint8_t provider);
    void clickDDNS(bool on);
    void changeServerAd();
    void changeUserName();
    void changeDomain();
    void changeDDNSPort(uint16_t port);

private:
    bool readItem(int index) override;
    bool sendChanges() override;

    void listProviders(const VEXO_NET_DVR_DDNSSERVICE_ABILITY& offer);
    void offerDefaultServer();
    void presetConfirmation();
    /// Tells the operator when the two password edits differ.
    bool isPasswordConfirmed();

    /// The selected provider's account; a blank one when the record names a provider for which it has no room.
    VEXO_NET_DVR_DDNS_ENTRY& entry();

    std::unique_ptr<Ui_CNetDDNS_UI> m_ui;
    RecordSet<VEXO_NET_DVR_DDNSCFG> m_ddns;
    std::vector<VEXO_NET_DVR_DDNS_PROVIDER> m_providers;  ///< One for each item of the list.
    VEXO_NET_DVR_DDNS_ENTRY m_noEntry{};
    char m_confirmation[VEXO_PASSWD_LEN]{};
};

// The "Network Setting" page: the wired cards, the recorder's ports, and the records of the advanced, Wi-Fi and 3G
// dialogs. The reduced page for cameras works through it.
#pragma once

#include <memory>

#include "recordPage.h"
#include "trellis/records/network.h"
#include "trellis/records/service.h"

class CNet3G;
class CNetWifi;
class Ui_CNetInfo_UI;

class CNetInfo : public RecordPage {
    Q_OBJECT

public:
    explicit CNetInfo(QWidget* parent);
    ~CNetInfo() override;

private slots:
    void clickDHCP(bool on);
    void clickWifi();
    void clickEnWifi(uint32_t mode);
    void click3G();
    void clickEn3G(bool on);
    void DefaultRouteChanged(int index);
    void NetCardNumChanged(int index);
    void TypeIndexChanged(uint32_t linkType);
    void changeIP();
    void changePort(uint16_t port);
    void changeMask();
    void changeGate();
    void changeMulitcastIP();
    void changeHttpPort(uint16_t port);
    void Advance_clicked();
    void changeDNS1();
    void changeDNS2();

private:
    friend class CNetIpc;

    bool readItem(int index) override;
    bool sendChanges() override;
    void applyGating() override;

    void bindCard();
    void bindDevice();
    void readWireless();
    bool readSecondAddress();
    void listCards();

    /// The card on show; a blank one when the recorder has none.
    VEXO_NET_DVR_NETCARD_MULTI& card();

    /// Stores what `edit` holds in `address`, or refuses it. `store` is `editToIP`, or `editToDottedQuad` for a field
    /// whose last number may be 0. The camera page shares them.
    static void storeAddress(Bindings& controls, const QLineEdit* edit, VEXO_NET_DVR_IPADDR& address,
                             int (*store)(const QLineEdit*, char*));
    /// Mostly a network's own address typed by mistake. It is a valid one in a large network, so it is only warned of.
    static bool endsInZero(VEXO_NET_DVR_IPADDR& address);

    std::unique_ptr<Ui_CNetInfo_UI> m_ui;
    RecordSet<VEXO_NET_DVR_NETCFG_MULTI> m_network;
    RecordSet<VEXO_NET_DVR_MANAGERHOST_CFG> m_hosts;
    RecordSet<VEXO_NET_DVR_WIFI_CFG> m_wifi;
    RecordSet<VEXO_NET_DVR_WIFI_WORKMODE> m_wifiMode;
    RecordSet<VEXO_NET_DVR_3G_CFG> m_modem;
    int m_cardIndex = -1;
    VEXO_NET_DVR_NETCARD_MULTI m_noCard{};
    CNetWifi* m_wifiDialog;
    CNet3G* m_modemDialog;
};

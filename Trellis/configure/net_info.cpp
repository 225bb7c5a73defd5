#include "net_info.h"

#include <algorithm>
#include <cstdio>

#include "Tool.h"
#include "net_3g.h"
#include "net_dlgAdv.h"
#include "net_wifi.h"
#include "rowStates.h"
#include "trellis.h"
#include "trellis/sdk/config.h"
#include "uiLog.h"
#include "ui_net_info.h"

namespace {

using Card = VEXO_NET_DVR_NETCARD_MULTI;
using Network = VEXO_NET_DVR_NETCFG_MULTI;

constexpr int kLowestRemotePort = 2000;
constexpr int kFirstLinkType = 1;
constexpr int kHttpPortRowBit = 2;
constexpr int kFamilyMask = 0xFF00;
constexpr int kWiredOnlyFamily = 0x0800;

}  // namespace

CNetInfo::CNetInfo(QWidget* parent)
    : RecordPage(parent),
      m_ui(std::make_unique<Ui_CNetInfo_UI>()),
      m_network(*this, U7_NET_DVR_GET_NETCFG_MULTI, U7_NET_DVR_SET_NETCFG_MULTI, Addressing::deviceWide()),
      m_hosts(*this, U7_NET_DVR_GET_MANAGERHOST_CFG, U7_NET_DVR_SET_MANAGERHOST_CFG, Addressing::deviceWide()),
      m_wifi(*this, U7_NET_DVR_GET_WIFI_CFG, U7_NET_DVR_SET_WIFI_CFG, Addressing::deviceWide()),
      m_wifiMode(*this, U7_NET_DVR_GET_WIFI_WORKMODE, U7_NET_DVR_SET_WIFI_WORKMODE, Addressing::deviceWide()),
      m_modem(*this, U7_NET_DVR_GET_3G_CFG, U7_NET_DVR_SET_3G_CFG, Addressing::deviceWide()),
      m_wifiDialog(new CNetWifi(this)),
      m_modemDialog(new CNet3G(this)) {
    m_ui->setupUi(this);
    withdrawWidgets({m_ui->label_13, m_ui->comboNetCardType, m_ui->cbRouter, m_ui->btnRouter});
    bindCard();
    bindDevice();
}

CNetInfo::~CNetInfo() = default;

void CNetInfo::storeAddress(Bindings& controls, const QLineEdit* edit, VEXO_NET_DVR_IPADDR& address,
                            int (*store)(const QLineEdit*, char*)) {
    if (store(edit, address.szIpV4) != 0) {
        controls.refuse();
    }
}

bool CNetInfo::endsInZero(VEXO_NET_DVR_IPADDR& address) {
    bool isNumber = false;
    return latin1(address.szIpV4).get().section('.', 3).toInt(&isNumber) == 0 && isNumber;
}

void CNetInfo::bindCard() {
    const auto hasCard = [this] { return m_cardIndex >= 0; };
    const auto bindAddress = [&](QLineEdit* edit, VEXO_NET_DVR_IPADDR Card::*address, auto slot) -> Binding& {
        const auto text = [ this, address ]() -> auto& {
            return (card().*address).szIpV4;
        };
        return m_controls.text(edit, latin1(text)).storedBy(this, slot).enabledIf(hasCard);
    };
    const auto isFixed = [this] { return !m_ui->checkboDHCP->isChecked(); };

    m_controls.listIndex(m_ui->comboNetCardNum, m_cardIndex).storedBy(this, &CNetInfo::NetCardNumChanged);
    m_controls
        .listIndex(
            m_ui->comboNetCardType, [this]() -> auto& { return card().dwLinkType; }, kFirstLinkType)
        .storedBy(this, &CNetInfo::TypeIndexChanged)
        .enabledIf(hasCard);
    m_controls
        .check(
            m_ui->checkboDHCP, [this]() -> auto& { return card().byEnableDHCP; }, 1, 0)
        .storedBy(this, &CNetInfo::clickDHCP)
        .enabledIf(hasCard);
    bindAddress(m_ui->editDeviceIP, &Card::struIP, &CNetInfo::changeIP).enabledIf(isFixed);
    bindAddress(m_ui->editDeviceMask, &Card::struMask, &CNetInfo::changeMask).enabledIf(isFixed);
    bindAddress(m_ui->editGateWay, &Card::struGateway, &CNetInfo::changeGate).enabledIf(isFixed);
    bindAddress(m_ui->editDNSIP1, &Card::struDNS1, &CNetInfo::changeDNS1);
    bindAddress(m_ui->editDNSIP2, &Card::struDNS2, &CNetInfo::changeDNS2);
    m_controls.readout(m_ui->editMAC, [this, hasCard] { return hasCard() ? macText(card().byMAC) : QString(); });
}

void CNetInfo::bindDevice() {
    m_controls.listIndex(m_ui->comboRoute, m_network.field(&Network::byDefaultRoute))
        .storedBy(this, &CNetInfo::DefaultRouteChanged);
    m_controls.number(m_ui->editDevicePort, m_network.field(&Network::wDevicePort), kLowestRemotePort, UINT16_MAX)
        .storedBy(this, &CNetInfo::changePort)
        .refusedWith(tr("Port Range is 2000-65535"));
    m_controls.number(m_ui->editHttpPort, m_network.field(&Network::wHttpPort), 0, UINT16_MAX)
        .storedBy(this, &CNetInfo::changeHttpPort);
    m_controls.text(m_ui->editMulitcastIP, latin1(m_network->struMulticastIP.szIpV4))
        .storedBy(this, &CNetInfo::changeMulitcastIP);
    m_controls.readout(m_ui->editMulitcastPort, [this] { return QString::number(m_network->wMulticastPort); });

    m_controls.check(m_ui->cbWifi, m_wifiMode->dwMode, VEXO_WIFI_IN_USE, VEXO_WIFI_NOT_IN_USE)
        .storedBy(this, &CNetInfo::clickEnWifi)
        .enabledIf([this] { return m_wifi.isLoaded() && m_wifiMode.isLoaded(); });
    m_controls.action(m_ui->btnWifi, this, &CNetInfo::clickWifi).enabledIf([this] { return m_wifi.isLoaded(); });
    m_controls.enabledBy(m_ui->cbWifi, {m_ui->btnWifi});

    m_controls.check(m_ui->cb3G, m_modem->dwEnable, 1, 0).storedBy(this, &CNetInfo::clickEn3G).enabledIf([this] {
        return m_modem.isLoaded();
    });
    m_controls.action(m_ui->btn3G, this, &CNetInfo::click3G);
    m_controls.enabledBy(m_ui->cb3G, {m_ui->btn3G});

    m_controls.action(m_ui->btnAdvance, this, &CNetInfo::Advance_clicked);
}

bool CNetInfo::readItem(int) {
    clearLoaded();  // What an attempt that failed half-way has read may be stale by now.
    if (!m_network.load()) {
        return false;
    }
    const bool hasSecondAddress = readSecondAddress();
    m_ui->label_salveIP->setVisible(hasSecondAddress);
    m_ui->editSlaveIP->setVisible(hasSecondAddress);
    if (!m_hosts.load()) {
        return false;
    }
    readWireless();
    listCards();
    return true;
}

void CNetInfo::readWireless() {
    if (!m_wifi.load()) {
        UI_LOG_ERROR("U7_NET_DVR_GET_WIFI_CFG \n");
    }
    if (!m_wifiMode.load()) {
        UI_LOG_ERROR("U7_NET_DVR_GET_WIFI_WORKMODE \n");
        m_wifiMode->dwMode = VEXO_WIFI_NOT_IN_USE;
    }
    if (!m_modem.load()) {
        UI_LOG_ERROR("U7_NET_DVR_GET_3G_CFG \n");
    }
}

bool CNetInfo::readSecondAddress() {
    VEXO_NET_DVR_SLAVENETCFG second{};
    uint32_t size = 0;
    if (!U7_NET_DVR_GetDVRConfig(m_poSys_D->m_userId, U7_NET_DVR_GET_SLAVENETCFG, U7_NET_DVR_NO_CHANNEL, &second,
                                 sizeof second, &size)) {
        return false;
    }
    m_ui->editSlaveIP->setText(latin1(second.struIP.szIpV4).get());
    return true;
}

void CNetInfo::listCards() {
    const int count = std::min<int>(m_network->byCardCount, VEXO_NETCFG_MULTI_CARDS);
    // Entries with one MAC are several addresses of the first card.
    const QString prefix = macText(m_network->struCard[0].byMAC) == macText(m_network->struCard[1].byMAC) ? "1:" : "";
    m_ui->comboNetCardNum->clear();
    m_ui->comboRoute->clear();
    for (int number = 1; number <= count; ++number) {
        const QString name = prefix + QString::number(number);
        m_ui->comboNetCardNum->addItem(name);
        m_ui->comboRoute->addItem(tr("NIC") + name);
    }
    const bool opensOnSecond = count == 2 && m_poSys_D->m_customGui == 1;
    m_cardIndex = count == 0 ? -1 : opensOnSecond ? 1 : 0;
}

void CNetInfo::applyGating() {
    if ((m_poSys_D->m_deviceClass & kFamilyMask) == kWiredOnlyFamily) {
        withdrawWidgets({m_ui->cbWifi, m_ui->btnWifi, m_ui->cb3G, m_ui->btn3G});
    }
    applyRowStates(
        *m_poSys_D, VEXO_ABILITY_GUI_NETWORK, Entries::kEvery,
        {
            {&Ability::Res2, 0, {m_ui->cbWifi, m_ui->btnWifi}},
            {&Ability::Res2, 2, {m_ui->cb3G, m_ui->btn3G}},
            {&Ability::Res2, 4, {m_ui->btnAdvance}},
            {&Ability::Res2, 16, {m_ui->label_14, m_ui->comboNetCardNum}},
            {&Ability::Res2, 18, {m_ui->label_15, m_ui->editDeviceIP, m_ui->checkboDHCP}},
            {&Ability::Res2, 20, {m_ui->label_16, m_ui->editDeviceMask}},
            {&Ability::Res2, 22, {m_ui->label_17, m_ui->editGateWay}},
            {&Ability::Res2, 24, {m_ui->label_18, m_ui->editDNSIP1}},
            {&Ability::Res2, 26, {m_ui->label_19, m_ui->editDNSIP2}},
            {&Ability::Res2, 28, {m_ui->label_20, m_ui->editMAC}},
            {&Ability::Res2, 30, {m_ui->label_32, m_ui->comboRoute}},
            {&Ability::Res3, 0, {m_ui->label_29, m_ui->editDevicePort}},
            {&Ability::Res3, kHttpPortRowBit, {m_ui->label_30, m_ui->editHttpPort}},
            {&Ability::Res3, 4, {m_ui->label_31, m_ui->editMulitcastIP, m_ui->label, m_ui->editMulitcastPort}},
            {&Ability::Res3, 6, {m_ui->cbRouter}},
            {&Ability::Res3, 8, {m_ui->btnRouter}},
        });
    for (const Ability& entry : m_poSys_D->m_abilities) {
        if (entry.AbilityType != VEXO_ABILITY_GUI_NETWORK) {
            continue;
        }
        std::printf("bInfo_HttpPort:%d =====\n", static_cast<int>(visibilityAt(entry.Res3, kHttpPortRowBit)));
        if (m_poSys_D->m_customGui == 1) {
            withdrawWidgets({m_ui->label_14, m_ui->comboNetCardNum, m_ui->label_32, m_ui->comboRoute});
        }
    }
}

bool CNetInfo::sendChanges() {
    const bool needsReboot = m_network->wHttpPort != m_network.stored().wHttpPort;
    if (m_network.isChanged()) {
        if (!m_network.saveAll()) {
            return reportSendFailure();
        }
        if (m_ui->editSlaveIP->isVisible()) {
            readSecondAddress();
        }
    }
    if (!m_hosts.saveAll() || !m_wifi.saveAll() || !m_wifiMode.saveAll() || !m_modem.saveAll()) {
        return reportError(tr("SaveNetworkError！"));
    }
    if (needsReboot) {
        Tool::AskForReboot();
    }
    return true;
}

Card& CNetInfo::card() {
    return m_cardIndex >= 0 ? m_network->struCard[m_cardIndex] : m_noCard;
}

void CNetInfo::clickDHCP(bool on) {
    card().byEnableDHCP = on;
}

void CNetInfo::clickWifi() {
    m_wifiDialog->SetParam(&*m_wifi, m_poSys_D);
    m_wifiDialog->exec();
}

void CNetInfo::clickEnWifi(uint32_t mode) {
    m_wifiMode->dwMode = mode;
}

void CNetInfo::click3G() {
    m_modemDialog->SetParam(&*m_modem, m_poSys_D);
    m_modemDialog->exec();
}

void CNetInfo::clickEn3G(bool on) {
    m_modem->dwEnable = on;
}

void CNetInfo::DefaultRouteChanged(int index) {
    m_network->byDefaultRoute = index;
}

void CNetInfo::NetCardNumChanged(int index) {
    m_cardIndex = index;
}

void CNetInfo::TypeIndexChanged(uint32_t linkType) {
    card().dwLinkType = linkType;
}

void CNetInfo::changeIP() {
    storeAddress(m_controls, m_ui->editDeviceIP, card().struIP, editToDottedQuad);
    if (endsInZero(card().struIP)) {
        reportError(tr("IP format Error"));
    }
}

void CNetInfo::changePort(uint16_t port) {
    m_network->wDevicePort = port;
}

void CNetInfo::changeMask() {
    storeAddress(m_controls, m_ui->editDeviceMask, card().struMask, editToDottedQuad);
}

void CNetInfo::changeGate() {
    storeAddress(m_controls, m_ui->editGateWay, card().struGateway, editToIP);
}

void CNetInfo::changeMulitcastIP() {
    storeAddress(m_controls, m_ui->editMulitcastIP, m_network->struMulticastIP, editToIP);
}

void CNetInfo::changeHttpPort(uint16_t port) {
    m_network->wHttpPort = port;
}

void CNetInfo::Advance_clicked() {
    auto* dialog = new DlgNetDlgAdv(this);
    dialog->setModal(true);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetParam(&*m_network, &*m_hosts, m_poSys_D);
    dialog->show();
}

void CNetInfo::changeDNS1() {
    latin1(card().struDNS1.szIpV4).set(m_ui->editDNSIP1->text());
}

void CNetInfo::changeDNS2() {
    latin1(card().struDNS2.szIpV4).set(m_ui->editDNSIP2->text());
}

#include "moc_net_info.cpp"

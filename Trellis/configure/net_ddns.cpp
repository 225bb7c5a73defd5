#include "net_ddns.h"

#include <algorithm>
#include <cstring>

#include "trellis.h"
#include "trellis/sdk.h"
#include "uiLog.h"
#include "ui_net_ddns.h"

using Entry = VEXO_NET_DVR_DDNS_ENTRY;

CNetDDNS::CNetDDNS(QWidget* parent)
    : RecordPage(parent),
      m_ui(std::make_unique<Ui_CNetDDNS_UI>()),
      m_ddns(*this, U7_NET_DVR_GET_DDNSCFG, U7_NET_DVR_SET_DDNSCFG, Addressing::deviceWide()) {
    m_ui->setupUi(this);

    m_controls.check(m_ui->checkBoDDNS, m_ddns->byEnable).storedBy(this, &CNetDDNS::clickDDNS);
    m_controls.listData(m_ui->comboDDNSType, m_ddns->byHostIndex).storedBy(this, &CNetDDNS::ChangeDDNSType);
    m_controls.enabledBy(m_ui->checkBoDDNS, {m_ui->comboDDNSType});

    const auto editable = [this] { return m_ddns->byEnable != 0 && m_ddns->byHostIndex < VEXO_DDNS_ENTRIES; };
    const auto field = [this](auto member) {
        return [ this, member ]() -> auto& {
            return entry().*member;
        };
    };
    const auto bindText = [&](QLineEdit* edit, const TextField& text) -> Binding& {
        return m_controls.text(edit, latin1(text)).enabledIf(editable);
    };
    bindText(m_ui->editDDNSServerName, field(&Entry::szServer)).storedBy(this, &CNetDDNS::changeServerAd);
    m_controls.number(m_ui->editDDNSPort, field(&Entry::wPort), 0, UINT16_MAX)
        .storedBy(this, &CNetDDNS::changeDDNSPort)
        .enabledIf(editable);
    bindText(m_ui->editDDNSUserName, field(&Entry::szUserName)).storedBy(this, &CNetDDNS::changeUserName);
    bindText(m_ui->editDDNSPasswd, field(&Entry::szPassword));
    bindText(m_ui->editDDNSpasswd2, m_confirmation);
    bindText(m_ui->editDDNSDomainName, field(&Entry::szDomain)).storedBy(this, &CNetDDNS::changeDomain);
}

CNetDDNS::~CNetDDNS() = default;

int CNetDDNS::getInfo() {
    if (!isReady()) {
        loadItem(0);
        m_controls.refresh();
    }
    return isReady();
}

bool CNetDDNS::readItem(int) {
    m_ddns.forget();  // It may have been read in an attempt that got no provider list.
    if (!m_ddns.load()) {
        return reportError(tr("Get DDNS Parameter Error！"));
    }
    VEXO_NET_DVR_DDNSSERVICE_ABILITY offer{};
    if (!U7_NET_DVR_GetDDNServiceAbility(m_poSys_D->m_userId, &offer)) {
        UI_LOG_ERROR("U7_SERVER_GetDDNServiceAbility\n");
        return false;
    }
    listProviders(offer);
    presetConfirmation();
    return true;
}

void CNetDDNS::listProviders(const VEXO_NET_DVR_DDNSSERVICE_ABILITY& offer) {
    m_providers.clear();
    m_ui->comboDDNSType->clear();
    for (uint32_t index = 0; index < std::min<uint32_t>(offer.dwCount, VEXO_MAX_DDNS_PROVIDERS); ++index) {
        // The record has no entry for a higher type number.
        if (const auto& provider = offer.struProvider[index]; provider.dwType < VEXO_DDNS_ENTRIES) {
            m_providers.push_back(provider);
            m_ui->comboDDNSType->addItem(utf8Text(provider.szName), provider.dwType);
        }
    }
}

bool CNetDDNS::sendChanges() {
    return isPasswordConfirmed() && RecordPage::sendChanges();
}

Entry& CNetDDNS::entry() {
    return m_ddns->byHostIndex < VEXO_DDNS_ENTRIES ? m_ddns->struEntry[m_ddns->byHostIndex] : m_noEntry;
}

void CNetDDNS::offerDefaultServer() {
    const auto provider = std::find_if(m_providers.begin(), m_providers.end(),
                                       [this](const auto& each) { return each.dwType == m_ddns->byHostIndex; });
    if (provider != m_providers.end() && entry().szServer[0] == '\0') {
        latin1(entry().szServer).set(latin1(provider->szServer).get());
        entry().wPort = provider->wPort;
    }
}

void CNetDDNS::presetConfirmation() {
    std::memcpy(m_confirmation, entry().szPassword, sizeof m_confirmation);
}

bool CNetDDNS::isPasswordConfirmed() {
    return m_ui->editDDNSPasswd->text() == m_ui->editDDNSpasswd2->text() ||
           reportError(tr("DDNS password inconsistent!"));
}

void CNetDDNS::ChangeDDNSType(uint8_t provider) {
    // Every entry is sent, and Save can only check the one on show.
    if (isPasswordConfirmed()) {
        m_ddns->byHostIndex = provider;
        offerDefaultServer();
        presetConfirmation();
    }
}

void CNetDDNS::clickDDNS(bool on) {
    m_ddns->byEnable = on;
    if (on) {
        offerDefaultServer();
    }
}

void CNetDDNS::changeServerAd() {
    latin1(entry().szServer).set(m_ui->editDDNSServerName->text());
}

void CNetDDNS::changeUserName() {
    latin1(entry().szUserName).set(m_ui->editDDNSUserName->text());
}

void CNetDDNS::changeDomain() {
    latin1(entry().szDomain).set(m_ui->editDDNSDomainName->text());
}

void CNetDDNS::changeDDNSPort(uint16_t port) {
    entry().wPort = port;
}

#include "moc_net_ddns.cpp"

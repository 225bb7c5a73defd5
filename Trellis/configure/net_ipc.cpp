#include "net_ipc.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <cstdio>
#include <cstring>

#include "net_info.h"

namespace {
constexpr int kCameraPageSpacing = 6;
}  // namespace

CNetIpc::CNetIpc(QWidget* parent) : RecordPage(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(kCameraPageSpacing);
    int row = 0;
    const auto addRow = [&](const QString& label, const char* name) {
        auto* edit = new QLineEdit;
        edit->setObjectName(name);
        grid->addWidget(new QLabel(label), row, 0);
        grid->addWidget(edit, row++, 1);
        return edit;
    };
    m_address = addRow(tr("IP"), "editDeviceIP");
    m_mask = addRow(tr("Subnet Mask"), "editDeviceMask");

    m_controls.text(m_address, latin1([this]() -> auto& { return card().struIP.szIpV4; }))
        .storedBy(this, &CNetIpc::changeIP);
    m_controls.text(m_mask, latin1([this]() -> auto& { return card().struMask.szIpV4; }))
        .storedBy(this, &CNetIpc::changeMask);
    m_controls.readout(addRow(tr("MAC"), "editMAC"), [this] { return macText(card().byMAC); });
    grid->setRowStretch(row, 1);
}

void CNetIpc::setNetInfo(CNetInfo* page) {
    m_netInfo = page;
}

int CNetIpc::getInfo() {
    if (!isReady()) {
        m_baLoaded.setBit(0, m_netInfo != nullptr && m_netInfo->getInfo() != 0);
        m_controls.refresh();
    }
    return isReady();
}

bool CNetIpc::sendChanges() {
    const auto& address = card().struIP.szIpV4;
    const auto& stored = m_netInfo->m_network.stored().struCard[0].struIP.szIpV4;
    std::printf("iIPChanged :%d\n", std::memcmp(address, stored, sizeof address) != 0);
    return m_netInfo->saveInfo() > 0;
}

VEXO_NET_DVR_NETCARD_MULTI& CNetIpc::card() {
    return m_netInfo->m_network->struCard[0];
}

void CNetIpc::changeIP() {
    CNetInfo::storeAddress(m_controls, m_address, card().struIP, editToDottedQuad);
    m_netInfo->m_controls.refresh();
    if (CNetInfo::endsInZero(card().struIP)) {
        reportError(tr("IP format Error"));
    }
}

void CNetIpc::changeMask() {
    CNetInfo::storeAddress(m_controls, m_mask, card().struMask, editToDottedQuad);
    m_netInfo->m_controls.refresh();
}

#include "moc_net_ipc.cpp"

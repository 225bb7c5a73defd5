#include "net_dlgAdv.h"

#include <QRegularExpressionValidator>
#include <cstring>

#include "rowStates.h"
#include "ui_net_dlgAdv.h"
#include "vexoMessageBox.h"

namespace {

constexpr QSize kSize(600, 500);

}  // namespace

DlgNetDlgAdv::DlgNetDlgAdv(QWidget* parent, Qt::WindowFlags flags)
    : VexoWidget(parent, flags), m_ui(std::make_unique<Ui_DlgNetDlgAdv_UI>()) {
    m_ui->setupUi(contentWidget());
    setFixedSize(kSize);
    setWindowTitle(contentWidget()->windowTitle());

    bindHosts();
    bindPppoe();
    m_controls.check(m_ui->checkBoxUPnP, m_network.byEnableUPnP).storedBy(this, &DlgNetDlgAdv::clickUPnP);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &DlgNetDlgAdv::OK_clicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &DlgNetDlgAdv::Cancel_clicked);
}

DlgNetDlgAdv::~DlgNetDlgAdv() = default;

void DlgNetDlgAdv::bindHosts() {
    using Self = DlgNetDlgAdv;
    m_controls.text(m_ui->editAlarmIP, latin1(m_network.struAlarmHostIP.szIpV4)).storedBy(this, &Self::changeAlarmIP);
    m_controls.number(m_ui->editAlarmPort, m_network.wAlarmHostPort, 0, UINT16_MAX)
        .storedBy(this, &Self::changeAlarmPort);

    auto& [first, second] = m_hosts.struHost;
    m_controls.check(m_ui->checkBoManage, first.dwEnable).storedBy(this, &Self::clickManage);
    m_controls.text(m_ui->editManageIP, latin1(first.szAddress)).storedBy(this, &Self::changeManageIP);
    m_controls.number(m_ui->editManagePort, first.wPort, 0, UINT16_MAX).storedBy(this, &Self::changeManagePort);
    m_controls.enabledBy(m_ui->checkBoManage, {m_ui->editManageIP, m_ui->editManagePort});

    m_controls.check(m_ui->checkBoManage_2, second.dwEnable).storedBy(this, &Self::clickManage2);
    m_controls.text(m_ui->editManageIP_2, latin1(second.szAddress)).storedBy(this, &Self::changeManageIP2);
    m_controls.number(m_ui->editManagePort_2, second.wPort, 0, UINT16_MAX).storedBy(this, &Self::changeManagePort2);
    m_controls.enabledBy(m_ui->checkBoManage_2, {m_ui->editManageIP_2, m_ui->editManagePort_2});
}

void DlgNetDlgAdv::bindPppoe() {
    VEXO_NET_DVR_PPPOECFG& pppoe = m_network.struPPPoE;
    m_controls.check(m_ui->checkBoPPPoE, pppoe.dwEnable).storedBy(this, &DlgNetDlgAdv::clickPppoe);
    m_controls.text(m_ui->editPPPoEUserName, latin1(pppoe.szUserName)).storedBy(this, &DlgNetDlgAdv::changeUserName);
    m_controls.text(m_ui->editPPPoEPasswd, latin1(pppoe.szPassword));
    m_controls.text(m_ui->editPPPoEPass2, latin1(m_confirmation));
    m_controls.enabledBy(m_ui->checkBoPPPoE, {m_ui->editPPPoEUserName, m_ui->editPPPoEPasswd, m_ui->editPPPoEPass2});

    auto* alphanumeric = new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9]+"), this);
    m_ui->editPPPoEPasswd->setValidator(alphanumeric);
    m_ui->editPPPoEPass2->setValidator(alphanumeric);
}

void DlgNetDlgAdv::SetParam(VEXO_NET_DVR_NETCFG_MULTI* network, VEXO_NET_DVR_MANAGERHOST_CFG* hosts, CSys_D* system) {
    m_networkTarget = network;
    m_network = *network;
    m_hostsTarget = hosts;
    m_hosts = *hosts;
    std::memcpy(m_confirmation, m_network.struPPPoE.szPassword, sizeof m_confirmation);
    m_ui->editPPPoEIP->setText(latin1(m_network.struPPPoE.struIP.szIpV4).get());
    m_controls.refresh();

    hideRows(
        *system, VEXO_ABILITY_GUI_NETWORK,
        {
            {&Ability::Res2, 6, {m_ui->label_32, m_ui->editAlarmIP, m_ui->label_33, m_ui->editAlarmPort}},
            {&Ability::Res2,
             8,
             {m_ui->checkBoManage, m_ui->label_34, m_ui->editManageIP, m_ui->label_35, m_ui->editManagePort}},
            {&Ability::Res2,
             10,
             {m_ui->checkBoManage_2, m_ui->label_36, m_ui->editManageIP_2, m_ui->label_37, m_ui->editManagePort_2}},
            {&Ability::Res2,
             12,
             {m_ui->checkBoPPPoE, m_ui->label, m_ui->editPPPoEUserName, m_ui->label_2, m_ui->editPPPoEIP, m_ui->label_3,
              m_ui->editPPPoEPasswd, m_ui->label_4, m_ui->editPPPoEPass2}},
            {&Ability::Res2, 14, {m_ui->checkBoxUPnP}},
        });
}

void DlgNetDlgAdv::OK_clicked() {
    if (!m_controls.commit()) {
        return;
    }
    if (m_ui->editPPPoEPasswd->text() != m_ui->editPPPoEPass2->text()) {
        QVexoMessageBox::information(this, tr("error"), tr("Password inconsistent!"));
        return;
    }
    *m_networkTarget = m_network;
    *m_hostsTarget = m_hosts;
    done(0);
}

void DlgNetDlgAdv::Cancel_clicked() {
    done(0);
}

void DlgNetDlgAdv::changeAlarmPort(uint16_t port) {
    m_network.wAlarmHostPort = port;
}

void DlgNetDlgAdv::changeAlarmIP() {
    latin1(m_network.struAlarmHostIP.szIpV4).set(m_ui->editAlarmIP->text());
}

void DlgNetDlgAdv::changeUserName() {
    latin1(m_network.struPPPoE.szUserName).set(m_ui->editPPPoEUserName->text());
}

void DlgNetDlgAdv::clickPppoe(bool on) {
    m_network.struPPPoE.dwEnable = on;
}

void DlgNetDlgAdv::clickUPnP(bool on) {
    m_network.byEnableUPnP = on;
}

void DlgNetDlgAdv::clickManage(bool on) {
    m_hosts.struHost[0].dwEnable = on;
}

void DlgNetDlgAdv::changeManageIP() {
    latin1(m_hosts.struHost[0].szAddress).set(m_ui->editManageIP->text());
}

void DlgNetDlgAdv::changeManagePort(uint16_t port) {
    m_hosts.struHost[0].wPort = port;
}

void DlgNetDlgAdv::clickManage2(bool on) {
    m_hosts.struHost[1].dwEnable = on;
}

void DlgNetDlgAdv::changeManageIP2() {
    latin1(m_hosts.struHost[1].szAddress).set(m_ui->editManageIP_2->text());
}

void DlgNetDlgAdv::changeManagePort2(uint16_t port) {
    m_hosts.struHost[1].wPort = port;
}

#include "moc_net_dlgAdv.cpp"

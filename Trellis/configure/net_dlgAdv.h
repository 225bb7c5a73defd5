// The network page's "Advance" dialog: the alarm host, two management hosts, PPPoE and UPnP.
#pragma once

#include <memory>

#include "bindings.h"
#include "trellis/records/network.h"
#include "trellis/records/service.h"
#include "vexowidget.h"

class CSys_D;
class Ui_DlgNetDlgAdv_UI;

class DlgNetDlgAdv : public VexoWidget {
    Q_OBJECT

public:
    explicit DlgNetDlgAdv(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~DlgNetDlgAdv() override;

    /// Shows copies of the two records; "OK" writes both back. Call it once, before the dialog is shown.
    void SetParam(VEXO_NET_DVR_NETCFG_MULTI* network, VEXO_NET_DVR_MANAGERHOST_CFG* hosts, CSys_D* system);

private slots:
    void OK_clicked();
    void Cancel_clicked();
    void changeAlarmPort(uint16_t port);
    void changeAlarmIP();
    void changeUserName();
    void clickPppoe(bool on);
    void clickUPnP(bool on);
    void clickManage(bool on);
    void changeManageIP();
    void changeManagePort(uint16_t port);
    void clickManage2(bool on);
    void changeManageIP2();
    void changeManagePort2(uint16_t port);

private:
    void bindHosts();
    void bindPppoe();

    std::unique_ptr<Ui_DlgNetDlgAdv_UI> m_ui;
    VEXO_NET_DVR_NETCFG_MULTI* m_networkTarget = nullptr;
    VEXO_NET_DVR_NETCFG_MULTI m_network{};
    VEXO_NET_DVR_MANAGERHOST_CFG* m_hostsTarget = nullptr;
    VEXO_NET_DVR_MANAGERHOST_CFG m_hosts{};
    char m_confirmation[VEXO_PASSWD_LEN]{};
    Bindings m_controls{this};
};

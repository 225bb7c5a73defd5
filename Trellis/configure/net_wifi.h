// The network page's "Wi-Fi" dialog: which network the recorder joins, and with which key. Its addresses always come
// from DHCP.
#pragma once

#include <memory>

#include "bindings.h"
#include "trellis/records/network.h"
#include "vexowidget.h"

class CSys_D;
class Ui_CNetWifi_UI;

class CNetWifi : public VexoWidget {
    Q_OBJECT

public:
    explicit CNetWifi(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~CNetWifi() override;

    /// Shows a copy of the record, which "OK" writes back. Call it before each opening.
    void SetParam(VEXO_NET_DVR_WIFI_CFG* record, CSys_D* system);

private slots:
    void OK_clicked();
    void Cancel_clicked();
    void Refreash_clicked();
    void closeEvent(QCloseEvent* event) override;
    void clickDHCP();
    void clickDNS();
    void tableCellDBClick(int row, int column);

private:
    void chooseSecurity(uint32_t security);
    void loadKey();
    void changeKey();
    void storeSecurity();
    int accessPointCount() const;

    std::unique_ptr<Ui_CNetWifi_UI> m_ui;
    VEXO_NET_DVR_WIFI_CFG* m_target = nullptr;
    VEXO_NET_DVR_WIFI_CFG m_copy{};
    /// The key being edited. The record's WEP and WPA keys share their bytes, so it goes there only on "OK".
    decltype(VEXO_NET_DVR_WIFI_WPA::szKey) m_key{};
    CSys_D* m_system = nullptr;
    VEXO_NET_DVR_AP_INFO_LIST m_scan{};
    Bindings m_controls{this};
};

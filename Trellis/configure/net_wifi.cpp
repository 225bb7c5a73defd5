#include "net_wifi.h"

#include <QCloseEvent>
#include <algorithm>

#include "textTable.h"
#include "trellis.h"
#include "trellis/sdk/config.h"
#include "uiLog.h"
#include "ui_net_wifi.h"

namespace {

constexpr QSize kSize(600, 500);
constexpr int kHeaderHeight = 40;
constexpr int kSsidColumn = 0;
constexpr uint32_t kWepParameters[] = {0, 0, 1, 0};
constexpr uint32_t kWpaMode = 63;

/// Any type beyond WEP counts as WPA.
uint32_t knownSecurity(uint32_t security) {
    return std::min<uint32_t>(security, VEXO_WIFI_SECURITY_WPA);
}

TextField keyField(VEXO_NET_DVR_WIFI_CFG& record) {
    return record.dwSecurity == VEXO_WIFI_SECURITY_WEP ? TextField(record.uKey.struWep.szKey[0])
                                                       : TextField(record.uKey.struWpa.szKey);
}

/// Empty unless the record holds a key of that type.
QString storedKey(VEXO_NET_DVR_WIFI_CFG& record, uint32_t security) {
    const bool hasOne =
        security != VEXO_WIFI_SECURITY_NONE && knownSecurity(security) == knownSecurity(record.dwSecurity);
    return hasOne ? keyField(record).get() : QString();
}

}  // namespace

CNetWifi::CNetWifi(QWidget* parent, Qt::WindowFlags flags)
    : VexoWidget(parent, flags), m_ui(std::make_unique<Ui_CNetWifi_UI>()) {
    m_ui->setupUi(contentWidget());
    setFixedSize(kSize);
    setWindowTitle(contentWidget()->windowTitle());

    // Headings of two lines leave room for the networks' names.
    QHeaderView* header = m_ui->tableWidget->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(QFlag(Qt::TextWordWrap)));
    header->setFixedHeight(kHeaderHeight);
    header->setSectionResizeMode(kSsidColumn, QHeaderView::Stretch);

    m_controls.text(m_ui->editSSID, m_copy.szSSID);
    m_controls.listIndex(m_ui->combPWDType, {[this] { return knownSecurity(m_copy.dwSecurity); },
                                             [this](qint64 security) { chooseSecurity(security); }});
    m_controls.text(m_ui->editPWD, m_key).storedBy(this, &CNetWifi::changeKey).enabledIf([this] {
        return m_copy.dwSecurity != VEXO_WIFI_SECURITY_NONE;
    });

    connect(m_ui->btnOK, &QPushButton::clicked, this, &CNetWifi::OK_clicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &CNetWifi::Cancel_clicked);
    connect(m_ui->btn_refreash, &QPushButton::clicked, this, &CNetWifi::Refreash_clicked);
    connect(m_ui->cbAutoIP, &QCheckBox::clicked, this, &CNetWifi::clickDHCP);
    connect(m_ui->cbAutoDNS, &QCheckBox::clicked, this, &CNetWifi::clickDNS);
    connect(m_ui->tableWidget, &QTableWidget::cellDoubleClicked, this, &CNetWifi::tableCellDBClick);
}

CNetWifi::~CNetWifi() = default;

void CNetWifi::SetParam(VEXO_NET_DVR_WIFI_CFG* record, CSys_D* system) {
    m_ui->tableWidget->clearContents();
    m_target = record;
    m_system = system;
    m_copy = *record;
    m_scan = {};
    loadKey();
    m_controls.refresh();

    for (QCheckBox* automatic : {m_ui->cbAutoIP, m_ui->cbAutoDNS}) {
        automatic->setChecked(true);
        automatic->hide();
    }
    clickDHCP();
    clickDNS();
    m_ui->editDeviceIP->setText(localText(m_copy.szIP));
    m_ui->editDeviceMask->setText(localText(m_copy.szMask));
    m_ui->editGateWay->setText(localText(m_copy.szGateway));
    m_ui->editDNS1->setText(localText(m_copy.szDNS1));
    m_ui->editDNS2->setText(localText(m_copy.szDNS2));
}

void CNetWifi::chooseSecurity(uint32_t security) {
    const bool sameKind = security == knownSecurity(m_copy.dwSecurity);
    m_copy.dwSecurity = security;
    if (!sameKind) {
        loadKey();
    }
}

void CNetWifi::loadKey() {
    storeLocalText(m_key, storedKey(*m_target, m_copy.dwSecurity));
    m_ui->editPWD->setMaxLength(static_cast<int>(keyField(m_copy).size) - 1);
}

void CNetWifi::changeKey() {
    storeLocalText(m_key, keyField(m_copy).fitting(m_ui->editPWD->text()));
}

void CNetWifi::storeSecurity() {
    m_copy.dwSecurity = knownSecurity(m_copy.dwSecurity);
    if (m_copy.dwSecurity == VEXO_WIFI_SECURITY_NONE) {
        return;
    }
    if (m_copy.dwSecurity != m_target->dwSecurity) {
        m_copy.uKey = {};  // The rest of a long WPA key would go out as further WEP keys.
    }
    if (m_copy.dwSecurity == VEXO_WIFI_SECURITY_WEP) {
        std::copy(std::begin(kWepParameters), std::end(kWepParameters), m_copy.uKey.struWep.dwParam);
    } else {
        m_copy.uKey.struWpa.dwMode = kWpaMode;
    }
    keyField(m_copy).set(localText(m_key));
}

void CNetWifi::OK_clicked() {
    m_controls.commit();
    if (m_copy.dwSecurity != m_target->dwSecurity || localText(m_key) != storedKey(*m_target, m_copy.dwSecurity)) {
        storeSecurity();
    }
    m_copy.dwAutoIP = m_ui->cbAutoIP->isChecked();
    m_copy.dwAutoDNS = m_ui->cbAutoDNS->isChecked();
    *m_target = m_copy;
    done(0);
}

void CNetWifi::Cancel_clicked() {
    done(0);
}

void CNetWifi::Refreash_clicked() {
    m_scan = {};
    uint32_t size = 0;
    if (!U7_NET_DVR_GetDVRConfig(m_system->m_userId, U7_NET_DVR_GET_AP_INFO_LIST, U7_NET_DVR_NO_CHANNEL, &m_scan,
                                 sizeof m_scan, &size)) {
        UI_LOG_ERROR("U7_NET_DVR_GET_AP_INFO_LIST\n");
        return;
    }
    m_ui->tableWidget->setRowCount(accessPointCount());
    for (int row = 0; row < accessPointCount(); ++row) {
        const VEXO_NET_DVR_AP_INFO& point = m_scan.struAccessPoint[row];
        const QStringList cells = {utf8Text(point.szSSID), m_ui->combPWDType->itemText(knownSecurity(point.dwSecurity)),
                                   QString::number(point.dwChannel), QString::number(point.dwSignalStrength),
                                   QString::number(point.dwRate)};
        setRowTexts(*m_ui->tableWidget, row, cells);
    }
}

int CNetWifi::accessPointCount() const {
    return static_cast<int>(std::min<uint32_t>(m_scan.dwCount, VEXO_MAX_ACCESS_POINTS));
}

void CNetWifi::closeEvent(QCloseEvent* event) {
    hide();
    event->ignore();
}

void CNetWifi::clickDHCP() {
    for (QLineEdit* edit : {m_ui->editDeviceIP, m_ui->editDeviceMask, m_ui->editGateWay}) {
        edit->setDisabled(m_ui->cbAutoIP->isChecked());
    }
}

void CNetWifi::clickDNS() {
    for (QLineEdit* edit : {m_ui->editDNS1, m_ui->editDNS2}) {
        edit->setDisabled(m_ui->cbAutoDNS->isChecked());
    }
}

void CNetWifi::tableCellDBClick(int row, int) {
    if (row < 0 || row >= accessPointCount()) {
        return;
    }
    const VEXO_NET_DVR_AP_INFO& point = m_scan.struAccessPoint[row];
    TextField(m_copy.szSSID).set(utf8Text(point.szSSID));  // as much as a typed one keeps
    m_copy.dwAttribute = point.dwAttribute;
    chooseSecurity(knownSecurity(point.dwSecurity));
    m_controls.refresh();
}

#include "moc_net_wifi.cpp"

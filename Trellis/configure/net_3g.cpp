#include "net_3g.h"

#include <QCloseEvent>
#include <algorithm>

#include "trellis.h"
#include "trellis/sdk/device.h"
#include "uiLog.h"
#include "ui_net_3g.h"

namespace {

constexpr QSize kSize(500, 350);
/// For work modes 1 to 14.
constexpr int kTakeoverSeconds[] = {30, 35, 40, 45, 50, 55, 60, 90, 120, 150, 180, 210, 240, 270};

}  // namespace

CNet3G::CNet3G(QWidget* parent, Qt::WindowFlags flags)
    : VexoWidget(parent, flags), m_ui(std::make_unique<Ui_CNet3G_UI>()) {
    m_ui->setupUi(contentWidget());
    setFixedSize(kSize);
    setWindowTitle(contentWidget()->windowTitle());
    m_ui->btnCancel->setFocus();

    m_ui->comboMode->addItem(tr("work with ADSL"));
    for (const int seconds : kTakeoverSeconds) {
        m_ui->comboMode->addItem(tr("work after ADSL disconnect %1S").arg(seconds));
    }

    m_controls.listIndex(m_ui->comboDevice, m_modemIndex).storedBy(this, &CNet3G::DeviceIndexChanged);
    m_controls.text(m_ui->editNumber, m_copy.szDialNumber);
    m_controls.listIndex(m_ui->comboMode, m_copy.dwMode);
    m_controls.text(m_ui->editAPN, m_copy.szAPN);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &CNet3G::OK_clicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &CNet3G::Cancel_clicked);
}

CNet3G::~CNet3G() = default;

void CNet3G::SetParam(VEXO_NET_DVR_3G_CFG* record, CSys_D* system) {
    m_target = record;
    m_copy = *record;
    listModems(system->m_userId);
    if (m_modemIndex >= 0 && m_copy.szDialNumber[0] == '\0') {
        DeviceIndexChanged(m_modemIndex);
    }
    m_ui->editIP->setText(localText(m_copy.szIP));
    m_controls.refresh();
}

void CNet3G::listModems(int userId) {
    m_modems = {};
    U7_NET_DVR_Get3gDeviceSet(userId, &m_modems);
    m_ui->comboDevice->clear();
    m_modemIndex = -1;
    const auto count = static_cast<int>(std::min<uint32_t>(m_modems.dwCount, VEXO_MAX_3G_DEVICES));
    for (int index = 0; index < count; ++index) {
        const VEXO_NET_DVR_3GDEVICE& modem = m_modems.struDevice[index];
        m_ui->comboDevice->addItem(utf8Text(modem.szName), modem.dwType);
        if (modem.dwType == m_copy.dwDeviceType) {
            m_modemIndex = index;
        }
    }
}

void CNet3G::OK_clicked() {
    if (!m_controls.commit()) {
        return;
    }
    if (const QVariant type = m_ui->comboDevice->currentData(); type.isNull()) {
        UI_LOG_ERROR("oVariant null\n");
    } else {
        m_copy.dwDeviceType = type.toUInt();
    }
    *m_target = m_copy;
    done(0);
}

void CNet3G::Cancel_clicked() {
    done(0);
}

void CNet3G::closeEvent(QCloseEvent* event) {
    hide();
    event->ignore();
}

void CNet3G::DeviceIndexChanged(int index) {
    m_modemIndex = index;
    storeLocalText(m_copy.szDialNumber, utf8Text(m_modems.struDevice[index].szDialNumber));
}

#include "moc_net_3g.cpp"

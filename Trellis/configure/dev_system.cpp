#include "dev_system.h"

#include "device.h"
#include "rowStates.h"
#include "trellis.h"
#include "ui_dev_system.h"

namespace {

QString versionText(uint32_t version) {
    return QString::asprintf("V%d.%d", version >> 16, version & 0xFFFF);
}

QString versionText(uint32_t version, uint32_t buildDate) {
    return versionText(version) +
           QString::asprintf("[%02d%02d%02d]", buildDate >> 16, buildDate >> 8 & 0xFF, buildDate & 0xFF);
}

}  // namespace

CDevSystem::CDevSystem(QWidget* parent, CDevice* device)
    : cfgPage(parent), m_ui(std::make_unique<Ui_CDevSystem_UI>()), m_device(device) {
    m_ui->setupUi(this);
}

CDevSystem::~CDevSystem() = default;

int CDevSystem::getInfo() {
    if (m_baLoaded.isNotZero()) {
        return 1;
    }
    applyGating();
    if (!m_device->getInfo()) {
        return 0;
    }
    const VEXO_NET_DVR_DEVICECFG_V2& device = m_device->record();
    m_ui->editSoftV->setText(versionText(device.dwSoftwareVersion, device.dwSoftwareBuildDate));
    m_ui->editDPSSoftV->setText(versionText(device.dwDSPSoftwareVersion, device.dwDSPSoftwareBuildDate));
    m_ui->editHardV->setText(versionText(device.dwHardwareVersion));
    m_ui->editPrePaneV->setText(versionText(device.dwPanelVersion));
    m_baLoaded.setBit(0);
    return 1;
}

void CDevSystem::applyGating() {
    const Ui_CDevSystem_UI& ui = *m_ui;
    applyRowStates(*m_poSys_D, VEXO_ABILITY_GUI_DEVICE, Entries::kFirst,
                   {
                       {&Ability::Res4, 0, {ui.label, ui.editSoftV}},
                       {&Ability::Res4, 2, {ui.label_3, ui.editHardV}},
                   });
    if (m_poSys_D->m_customGui == 0) {
        withdrawWidgets(
            {ui.label_5, ui.editDevName, ui.label_6, ui.editWeb, ui.label_7, ui.editTel, ui.label_8, ui.editCopyright});
    }
}

#include "moc_dev_system.cpp"

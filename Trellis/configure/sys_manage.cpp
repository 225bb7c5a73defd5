#include "sys_manage.h"

#include "Tool.h"
#include "fileDialogs.h"
#include "rowStates.h"
#include "trellis.h"
#include "trellis/sdk.h"
#include "uiLog.h"
#include "ui_sys_manage.h"
#include "vexoMessageBox.h"

SysManage::SysManage(QWidget* parent) : cfgPage(parent), m_ui(std::make_unique<Ui_SysManage_UI>()) {
    m_ui->setupUi(this);
    connect(m_ui->btn_export, &QPushButton::clicked, this, &SysManage::click_Export);
    connect(m_ui->btn_inport, &QPushButton::clicked, this, &SysManage::click_Inport);
    connect(m_ui->btn_default, &QPushButton::clicked, this, &SysManage::click_Default);
}

SysManage::~SysManage() = default;

int SysManage::getInfo() {
    if (!m_baLoaded.testBit(0)) {
        m_baLoaded.setBit(0);
        applyRowStates(*m_poSys_D, VEXO_ABILITY_GUI_SYSTEM, Entries::kFirst,
                       {
                           {&Ability::Res1, 14, {m_ui->btn_export}},
                           {&Ability::Res1, 16, {m_ui->btn_inport}},
                           {&Ability::Res1, 18, {m_ui->btn_default}},
                       });
    }
    return 1;
}

void SysManage::click_Export() {
    const QString path = askForExportPath(this, tr("Open"), "dvrCFG_", ".cfg");
    if (path.isEmpty()) {
        return;
    }
    const bool exported = U7_NET_DVR_GetConfigFile(m_poSys_D->m_userId, path.toLocal8Bit().constData()) != 0;
    QVexoMessageBox::information(this, tr("Warning"), exported ? tr("Operation complete") : tr("Operation Failed"));
}

void SysManage::click_Inport() {
    const QString path = askForFile(this, {});
    if (!path.isEmpty()) {
        conclude(U7_NET_DVR_SetConfigFile(m_poSys_D->m_userId, path.toLocal8Bit().constData()) != 0);
    }
}

void SysManage::click_Default() {
    if (!QVexoMessageBox::confirm(this, tr("Warning"), tr("Are you sure to restore?"))) {
        return;
    }
    const bool sent = U7_NET_DVR_RestoreConfig(m_poSys_D->m_userId) != 0;
    if (!sent) {
        UI_LOG_ERROR("NET_DVR_RestoreConfig ERROR  %d\n", U7_NET_DVR_GetLastError());
    }
    conclude(sent);
}

void SysManage::conclude(bool changed) {
    if (changed) {
        Tool::AskForReboot();
    } else {
        QVexoMessageBox::information(this, tr("Warning"), tr("Operation failed"));
    }
}

#include "moc_sys_manage.cpp"

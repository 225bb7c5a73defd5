#include "sys_update.h"

#include "Tool.h"
#include "configure.h"
#include "fileDialogs.h"
#include "trellis/sdk.h"
#include "uiLog.h"
#include "ui_sys_update.h"
#include "vexoMessageBox.h"
#include "yieldingLayout.h"

namespace {

constexpr int kPollMilliseconds = 1000;
constexpr int kFullProgress = 100;

bool isFailure(int state) {
    return state == U7_UPGRADE_FAILED || state == U7_UPGRADE_NONE || state == U7_UPGRADE_UNKNOWN;
}

}  // namespace

SysUpdate::SysUpdate(QWidget* parent, configure& dialog)
    : cfgPage(parent), m_dialog(dialog), m_ui(std::make_unique<Ui_SysUpdate_UI>()) {
    m_ui->setupUi(this);
    holdPath(*m_ui->lineEdit);
}

SysUpdate::~SysUpdate() = default;

int SysUpdate::getInfo() {
    if (m_baLoaded.testBit(0)) {
        return 1;
    }
    m_ui->lineEdit->clear();
    m_baLoaded.setBit(0);
    return 0;
}

void SysUpdate::setPageEnabled(int enable) {
    m_dialog.setNavigationEnabled(enable == 1);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ui->comboBox, m_ui->pushButton_setnetworktype, m_ui->lineEdit,
                                         m_ui->pushButton_browse, m_ui->pushButton_update, m_ui->pushButton_cancel}) {
        control->setEnabled(enable == 1);
    }
}

void SysUpdate::on_comboBox_currentIndexChanged(int index) {
    m_networkEnvironment = index;
}

void SysUpdate::on_pushButton_setnetworktype_clicked() {
    if (U7_NET_DVR_SetNetworkEnvironment(m_networkEnvironment) == 0) {
        UI_LOG_ERROR("setnetworktype ERROR  %d\n", U7_NET_DVR_GetLastError());
    }
}

void SysUpdate::on_pushButton_browse_clicked() {
    const QString path = askForFile(this, tr("Find Update Files DIR and Filename"));
    if (!path.isEmpty()) {
        m_ui->lineEdit->setText(path);
    }
}

void SysUpdate::on_lineEdit_textChanged() {
    m_fileName = m_ui->lineEdit->text();
}

void SysUpdate::on_pushButton_update_clicked() {
    if (m_fileName.isEmpty()) {
        QVexoMessageBox::information(this, tr("Warning"), tr("Not select the upgrade file, can not be upgraded"));
        return;
    }
    m_handle = U7_NET_DVR_Upgrade(m_poSys_D->m_userId, m_fileName.toLocal8Bit().constData());
    if (m_handle < 0) {
        QVexoMessageBox::information(this, tr("error"), tr("No HDD") + '.' + tr("Invalid file, upgrade failed"));
        return;
    }
    m_ui->progressBar->setValue(0);
    m_pollTimer.start(kPollMilliseconds, this);
    setPageEnabled(0);
}

void SysUpdate::on_pushButton_cancel_clicked() {
    m_pollTimer.stop();
}

void SysUpdate::timerEvent(QTimerEvent*) {
    if (m_handle < 0) {
        return;
    }
    int state = U7_NET_DVR_GetUpgradeState(m_handle);
    const int progress = U7_NET_DVR_GetUpgradeProgress(m_handle);
    m_ui->progressBar->setValue(progress);

    // A recorder may reject the firmware after reading all of it, which it may have done since it gave its state.
    if (progress == kFullProgress && state != U7_UPGRADE_DONE && !isFailure(state)) {
        state = U7_NET_DVR_GetUpgradeState(m_handle);
    }
    if (isFailure(state)) {
        finish(tr("Upgrade fails"), tr("Upgrade fails"));
    } else if (state == U7_UPGRADE_DONE || progress == kFullProgress) {
        finish(tr("Warning"), tr("Upgrade is complete, please reboot now."));
        Tool::RebootDevice();
    }
}

void SysUpdate::finish(const QString& title, const QString& message) {
    m_pollTimer.stop();
    QVexoMessageBox::information(this, title, message);
    U7_NET_DVR_CloseUpgradeHandle(m_handle);
    m_handle = kNoUpgrade;
    setPageEnabled(1);
}

#include "moc_sys_update.cpp"

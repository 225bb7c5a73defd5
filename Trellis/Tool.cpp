#include "Tool.h"

#include <utility>

#include "dvr_common.h"
#include "trellis.h"
#include "trellis/sdk.h"
#include "uiLog.h"
#include "vexoMessageBox.h"

namespace {

enum class Restart { kAtOnce, kAtEnd, kAgreedForTheEnd };

/// Where the next agreed restart goes; GUI thread only.
Restart g_restart = Restart::kAtOnce;

}  // namespace

void Tool::RebootDevice() {
    if (U7_NET_DVR_RebootDVR(m_oSys_D.m_userId) == 0) {
        UI_LOG_ERROR("NET_DVR_ShutDownDVR ERROR  %d\n", U7_NET_DVR_GetLastError());
    }
}

void Tool::AskForReboot(const QString& text) {
    const QString question = (text.isEmpty() ? tr("操作完成") : text) + "\n" + tr("是否现在重启?");
    if (!QVexoMessageBox::confirm(nullptr, tr("提示"), question)) {
        return;
    }
    if (g_restart != Restart::kAtOnce) {
        g_restart = Restart::kAgreedForTheEnd;
        return;
    }
    rebootWithRight();
}

void Tool::rebootWithRight() {
    if (!checkUserRight(m_oSys_D.m_userId, kActionReboot).isNotZero()) {
        QVexoMessageBox::information(nullptr, tr("error"), tr("您没有权限，请联系管理员。"));
        return;
    }
    RebootDevice();
}

Tool::RestartAtEnd::RestartAtEnd() {
    g_restart = Restart::kAtEnd;
}

Tool::RestartAtEnd::~RestartAtEnd() {
    if (std::exchange(g_restart, Restart::kAtOnce) == Restart::kAgreedForTheEnd) {
        rebootWithRight();
    }
}

#include "moc_Tool.cpp"

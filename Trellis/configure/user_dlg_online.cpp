#include "user_dlg_online.h"

#include <QDateTime>
#include <QTableWidget>

#include "rowStates.h"
#include "textTable.h"
#include "trellis.h"
#include "trellis/sdk/status.h"
#include "ui_user_dlg_online.h"

namespace {

/// Recorders count a login's time eight hours ahead, whatever their time zone.
constexpr uint32_t kRecorderLeadSeconds = 28800;

constexpr int kNameWidth = 180;
constexpr int kTypeWidth = 110;
constexpr int kTimeWidth = 190;
constexpr int kAddressWidth = 130;

QString timeText(int32_t loginTime) {
    const uint32_t seconds = static_cast<uint32_t>(loginTime) - kRecorderLeadSeconds;
    return QDateTime::fromSecsSinceEpoch(seconds).toString("yyyy-MM-dd hh:mm:ss");
}

bool isBlank(const VEXO_NET_DVR_LOGINUSERINFO& login) {
    return login.szUserName[0] == '\0' && login.iLoginTime == 0;
}

}  // namespace

user_Dlg_online::user_Dlg_online(QWidget* parent)
    : RecordPage(parent),
      m_ui(std::make_unique<Ui_user_Dlg_online_UI>()),
      m_table(newTextTable(this, {{tr("User Name"), kNameWidth},
                                  {tr("Login Type"), kTypeWidth},
                                  {tr("      LoginTime      "), kTimeWidth},
                                  {tr("       IP      "), kAddressWidth}})) {
    m_ui->setupUi(this);
    withdrawWidgets({m_ui->closeLink_btn, m_ui->IPEnable_checkBox, m_ui->IPManage_btn});
    m_table->setObjectName("userTable");
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setWordWrap(true);
    m_ui->verticalLayout->addWidget(m_table);
    connect(m_ui->btn_RefreashUser, &QPushButton::clicked, this, &user_Dlg_online::updateTableInfo);
}

user_Dlg_online::~user_Dlg_online() = default;

bool user_Dlg_online::readItem(int) {
    updateTableInfo();
    return true;
}

void user_Dlg_online::updateTableInfo() {
    if (m_poSys_D == nullptr) {
        return;
    }
    int32_t count = VEXO_MAX_LOGIN_USERS;
    std::vector<VEXO_NET_DVR_LOGINUSERINFO> logins(count);
    if (!U7_NET_DVR_GetLoginUserInfo(m_poSys_D->m_userId, &count, logins.data())) {
        reportReadFailure();
        return;
    }
    // An answer without a number leaves the count at the capacity.
    while (count > 0 && isBlank(logins[count - 1])) {
        --count;
    }
    m_logins.assign(logins.begin(), logins.begin() + count);
    showTable();
}

void user_Dlg_online::showTable() {
    m_table->clearContents();
    m_table->setRowCount(static_cast<int>(m_logins.size()));
    int row = 0;
    for (const VEXO_NET_DVR_LOGINUSERINFO& login : m_logins) {
        const bool isLocal = login.iLoginType != 0;
        setRowTexts(*m_table, row++,
                    {utf8Text(login.szUserName), isLocal ? tr("Local") : tr("Remote"), timeText(login.iLoginTime),
                     isLocal ? QString() : utf8Text(login.struAddress.szIpV4)},
                    Qt::AlignCenter);
    }
}

#include "moc_user_dlg_online.cpp"

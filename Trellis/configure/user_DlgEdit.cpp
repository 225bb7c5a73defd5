#include "user_DlgEdit.h"

#include <QRegularExpressionValidator>
#include <algorithm>
#include <cstring>

#include "rowStates.h"
#include "uiLog.h"
#include "ui_user_DlgEdit.h"
#include "user_info.h"

namespace {

using Account = VEXO_NET_DVR_USER_INFO_V2;

constexpr QSize kSize(500, 350);
constexpr int kHexadecimal = 16;

/// A guest may watch, play back, read the log and reboot. An operator may do all but change the settings.
void giveType(Account& account, uint8_t type) {
    account.byPriority = type;

    const bool isOperator = type == VEXO_USER_OPERATOR;
    std::fill_n(account.byLocalRight, VEXO_LOCAL_RIGHT_COUNT, isOperator);
    std::fill_n(account.byRemoteRight, VEXO_REMOTE_RIGHT_COUNT, isOperator);
    for (uint8_t* channels : {account.byLocalRecord, account.byRemoteRecord, account.byLocalPTZ, account.byRemotePTZ,
                              account.byLocalBackup}) {
        std::fill_n(channels, VEXO_MAX_CHANNELS_V2, isOperator);
    }

    for (const int right : {VEXO_LOCAL_RIGHT_PLAYBACK, VEXO_LOCAL_RIGHT_LOG, VEXO_LOCAL_RIGHT_REBOOT}) {
        account.byLocalRight[right] = 1;
    }
    for (const int right :
         {VEXO_REMOTE_RIGHT_PLAYBACK, VEXO_REMOTE_RIGHT_LOG, VEXO_REMOTE_RIGHT_PREVIEW, VEXO_REMOTE_RIGHT_REBOOT}) {
        account.byRemoteRight[right] = 1;
    }
    for (uint8_t* channels :
         {account.byLocalPreview, account.byRemotePreview, account.byLocalPlayback, account.byRemotePlayback}) {
        std::fill_n(channels, VEXO_MAX_CHANNELS_V2, 1);
    }

    account.byLocalRight[VEXO_LOCAL_RIGHT_SETTINGS] = 0;
    account.byRemoteRight[VEXO_REMOTE_RIGHT_SETTINGS] = 0;
}

}  // namespace

DlgUserInfo::DlgUserInfo(QWidget* parent, Qt::WindowFlags flags)
    : VexoWidget(parent, flags), m_ui(std::make_unique<Ui_DlgUserEdit_UI>()) {
    m_ui->setupUi(contentWidget());
    setFixedSize(kSize);
    setWindowTitle(contentWidget()->windowTitle());

    auto* alphanumeric = new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9]+"), this);
    m_ui->editPassword->setValidator(alphanumeric);
    m_ui->editPassword2->setValidator(alphanumeric);
    auto* hexadecimal = new QRegularExpressionValidator(QRegularExpression("[0-9A-Fa-f]{1,8}"), this);
    m_macEdits = {m_ui->editMACAddr1, m_ui->editMACAddr2, m_ui->editMACAddr3,
                  m_ui->editMACAddr4, m_ui->editMACAddr5, m_ui->editMACAddr6};
    for (QLineEdit* edit : m_macEdits) {
        edit->setValidator(hexadecimal);
    }
    for (const int type : {VEXO_USER_GUEST, VEXO_USER_OPERATOR}) {
        m_ui->comboPriority->setItemData(type, type);
    }

    m_controls.text(m_ui->editUserName, m_copy.szUserName);
    m_controls.text(m_ui->editPassword, latin1(m_copy.szPassword));
    m_controls.text(m_ui->editPassword2, latin1(m_confirmation));
    m_controls.listIndex(m_ui->comboPriority, m_copy.byPriority).storedBy(this, &DlgUserInfo::UserPriorityactivated);
    m_controls.text(m_ui->editUserIP, latin1(m_copy.struUserIP.szIpV4));
    connect(m_ui->btnOK, &QPushButton::clicked, this, &DlgUserInfo::OK_clicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &DlgUserInfo::Cancel_clicked);
}

DlgUserInfo::~DlgUserInfo() = default;

void DlgUserInfo::SetUser(VEXO_NET_DVR_USER_V2* users, int slot, CSys_D*, CUserInfo* page) {
    m_users = users;
    m_slot = slot;
    m_page = page;
    m_copy = users->struUser[slot];

    if (isFree(m_copy)) {
        // A free slot may still hold the password and the rights of its last owner.
        m_copy = {};
        giveType(m_copy, VEXO_USER_GUEST);
    } else if (slot == kAdministratorSlot) {
        m_ui->comboPriority->addItem(tr("Administrator"));
        m_copy.byPriority = VEXO_USER_ADMINISTRATOR;
        lockWidget(m_ui->editUserName);
        lockWidget(m_ui->comboPriority);
    } else if (slot == kDefaultUserSlot) {
        lockWidget(m_ui->editUserName);
        lockWidget(m_ui->editPassword);
        lockWidget(m_ui->editPassword2);
    }
    m_opened = m_copy;
    std::memcpy(m_confirmation, m_copy.szPassword, sizeof m_confirmation);
    m_controls.refresh();
    showMac();
}

void DlgUserInfo::showEvent(QShowEvent* event) {
    m_ui->btnOK->setFocus(Qt::OtherFocusReason);
    VexoWidget::showEvent(event);
}

void DlgUserInfo::OK_clicked() {
    if (m_controls.commit() && checkName() && checkPassword() && checkAddress() && storeMac()) {
        m_users->struUser[m_slot] = m_copy;
        m_page->ShowTable();
        done(0);
    }
}

void DlgUserInfo::Cancel_clicked() {
    done(0);
}

void DlgUserInfo::UserPriorityactivated(int index) {
    if (const QVariant type = m_ui->comboPriority->itemData(index); type.isNull()) {
        UI_LOG_ERROR("oVariant null\n");
    } else {
        giveType(m_copy, static_cast<uint8_t>(type.toUInt()));
    }
}

void DlgUserInfo::showMac() {
    for (std::size_t i = 0; i < m_macEdits.size(); ++i) {
        m_macEdits[i]->setText(QString::number(m_copy.byMacAddr[i], kHexadecimal));
    }
}

// An empty name would free the slot, and so delete the account past the page's guards.
bool DlgUserInfo::checkName() {
    const bool isTaken = !haveSameName(m_copy, m_opened) &&
                         std::any_of(std::begin(m_users->struUser), std::end(m_users->struUser),
                                     [this](const Account& other) { return haveSameName(m_copy, other); });
    if (!isFree(m_copy) && !isTaken) {
        return true;
    }
    std::memcpy(m_copy.szUserName, m_opened.szUserName, sizeof m_copy.szUserName);
    m_controls.refresh();
    return refuse(tr("User name incorrect or already exists"));
}

bool DlgUserInfo::checkPassword() {
    return m_ui->editPassword->text() == m_ui->editPassword2->text() || refuse(tr("Password is not Consistent!"));
}

// No address means no binding, and the recorder's own text, such as "0.0.0.0", stands until it is changed.
bool DlgUserInfo::checkAddress() {
    const QString address = m_ui->editUserIP->text();
    if (address.isEmpty() || address == latin1(m_opened.struUserIP.szIpV4).get() ||
        editToIP(m_ui->editUserIP, m_copy.struUserIP.szIpV4) == 0) {
        return true;
    }
    m_copy.struUserIP = m_opened.struUserIP;
    m_controls.refresh();
    return false;
}

bool DlgUserInfo::storeMac() {
    bool isComplete = true;
    for (std::size_t i = 0; i < m_macEdits.size(); ++i) {
        bool isNumber = false;
        const uint value = m_macEdits[i]->text().toUInt(&isNumber, kHexadecimal);
        if (isNumber) {
            m_copy.byMacAddr[i] = static_cast<uint8_t>(value);
        } else {
            isComplete = false;
        }
    }
    showMac();
    return isComplete || refuse(tr("Physical address error!"));
}

bool DlgUserInfo::refuse(const QString& message) {
    m_controls.refuse(message);
    return false;
}

#include "moc_user_DlgEdit.cpp"

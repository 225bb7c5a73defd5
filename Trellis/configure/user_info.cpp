#include "user_info.h"

#include <algorithm>
#include <cstring>

#include "textTable.h"
#include "trellis.h"
#include "trellis/sdk.h"
#include "ui_user_info.h"
#include "user_DlgEdit.h"
#include "user_DlgRight.h"
#include "vexoMessageBox.h"

namespace {

using Account = VEXO_NET_DVR_USER_INFO_V2;

constexpr int kNameColumn = 0;
/// The table's first rows, which are never deleted: the administrator and the account after it.
constexpr int kKeptRows = 2;

QString typeName(uint8_t type) {
    switch (type) {
    case VEXO_USER_GUEST:
        return CUserInfo::tr("Guest");
    case VEXO_USER_OPERATOR:
        return CUserInfo::tr("Operator");
    case VEXO_USER_ADMINISTRATOR:
        return CUserInfo::tr("Administrator");
    default:
        return CUserInfo::tr("None");
    }
}

}  // namespace

bool isFree(const Account& account) {
    return account.szUserName[0] == '\0';
}

bool haveSameName(const Account& first, const Account& second) {
    return std::strncmp(first.szUserName, second.szUserName, sizeof first.szUserName) == 0;
}

CUserInfo::CUserInfo(QWidget* parent) : RecordPage(parent), m_ui(std::make_unique<Ui_CUserInfo_UI>()) {
    m_ui->setupUi(this);
    m_ui->tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    m_controls.display(m_ui->tableWidget);
    m_controls.action(m_ui->btnRight, this, &CUserInfo::Right_clicked);
    m_controls.action(m_ui->btnDelete, this, &CUserInfo::Delete_clicked);
    m_controls.action(m_ui->btnAdd, this, &CUserInfo::Add_clicked);
    m_controls.action(m_ui->btnChange, this, &CUserInfo::Change_clicked);
}

CUserInfo::~CUserInfo() = default;

bool CUserInfo::readItem(int) {
    // Every recorder has an administrator. An answer without one is incomplete, and saving it would wipe the accounts.
    if (!m_users.load() || isFree(m_users->struUser[kAdministratorSlot])) {
        m_users.forget();
        return false;
    }
    ShowTable();
    return true;
}

int CUserInfo::ShowTable() {
    QTableWidget& table = *m_ui->tableWidget;
    table.setRowCount(0);
    for (int slot = 0; slot < VEXO_MAX_USERS; ++slot) {
        Account& account = m_users->struUser[slot];
        if (isFree(account)) {
            continue;
        }
        const int row = table.rowCount();
        table.insertRow(row);
        setRowTexts(table, row,
                    {localText(account.szUserName), typeName(account.byPriority),
                     latin1(account.struUserIP.szIpV4).get(), macText(account.byMacAddr)},
                    Qt::AlignCenter);
        table.item(row, kNameColumn)->setData(Qt::UserRole, slot);
    }
    return 0;
}

int CUserInfo::chosenSlot() const {
    const QTableWidgetItem* name = m_ui->tableWidget->item(m_ui->tableWidget->currentRow(), kNameColumn);
    return name != nullptr ? name->data(Qt::UserRole).toInt() : -1;
}

void CUserInfo::editAccount(int slot) {
    auto* editor = new DlgUserInfo(this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->SetUser(&*m_users, slot, m_poSys_D, this);
    editor->setModal(true);
    editor->show();
}

void CUserInfo::Right_clicked() {
    if (const int slot = chosenSlot(); slot > kAdministratorSlot) {
        DlgUserRight editor(this);
        editor.SetUser(&m_users->struUser[slot], m_poSys_D);
        editor.exec();
    }
}

void CUserInfo::Add_clicked() {
    const Account* accounts = m_users->struUser;
    const auto slot = static_cast<int>(std::find_if(accounts, accounts + VEXO_MAX_USERS, isFree) - accounts);
    if (slot < VEXO_MAX_USERS) {
        editAccount(slot);
    } else {
        reportError(tr("The user full!"));
    }
}

void CUserInfo::Delete_clicked() {
    const int slot = chosenSlot();
    Account own{};
    if (m_ui->tableWidget->currentRow() < kKeptRows || slot <= kAdministratorSlot ||
        !U7_NET_DVR_GetUserInfo_V2(m_poSys_D->m_userId, &own)) {
        return;
    }
    // The recorder knows an account by its old name until a new one is saved.
    if (haveSameName(own, m_users->struUser[slot]) || haveSameName(own, m_users.stored().struUser[slot])) {
        reportError(tr("The current user can not be deleted"));
    } else if (QVexoMessageBox::confirm(this, tr("Warning"), tr("Are you sure to delete the user?"))) {
        m_users->struUser[slot] = {};
        ShowTable();
    }
}

void CUserInfo::Change_clicked() {
    if (const int slot = chosenSlot(); slot >= 0) {
        editAccount(slot);
    }
}

#include "moc_user_info.cpp"

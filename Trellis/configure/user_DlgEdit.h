// The account page's dialog for a new or an existing account: name, password, type and the addresses it is bound to.
#pragma once

#include <array>
#include <memory>

#include "bindings.h"
#include "trellis/records/user.h"
#include "vexowidget.h"

class CSys_D;
class CUserInfo;
class Ui_DlgUserEdit_UI;

class DlgUserInfo : public VexoWidget {
    Q_OBJECT

public:
    explicit DlgUserInfo(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~DlgUserInfo() override;

    /// Shows a copy of the slot's account, or a new guest when the slot is free. "OK" writes it into `users` and has
    /// `page` redraw its table; nothing else touches either. Call it once, before showing the dialog.
    void SetUser(VEXO_NET_DVR_USER_V2* users, int slot, CSys_D* system, CUserInfo* page);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OK_clicked();
    void Cancel_clicked();
    void UserPriorityactivated(int index);

private:
    void showMac();

    // Each tells the operator what is wrong, and then gives false.
    bool checkName();
    bool checkPassword();
    bool checkAddress();
    bool storeMac();
    bool refuse(const QString& message);

    std::unique_ptr<Ui_DlgUserEdit_UI> m_ui;
    std::array<QLineEdit*, VEXO_MACADDR_LEN> m_macEdits{};
    VEXO_NET_DVR_USER_V2* m_users = nullptr;
    int m_slot = 0;
    VEXO_NET_DVR_USER_INFO_V2 m_opened{};  ///< What the dialog first showed, to which a refused field returns.
    VEXO_NET_DVR_USER_INFO_V2 m_copy{};
    char m_confirmation[VEXO_PASSWD_LEN]{};
    CUserInfo* m_page = nullptr;
    Bindings m_controls{this};
};

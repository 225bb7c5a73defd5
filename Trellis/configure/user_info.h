// The page that lists the recorder's accounts, and from which they are added, changed, given rights and deleted.
#pragma once

#include <memory>

#include "recordPage.h"
#include "trellis/records/user.h"

class Ui_CUserInfo_UI;

/// The two slots that every recorder reserves. Neither account can be renamed or deleted.
enum ReservedSlot : int {
    kAdministratorSlot = 0,  ///< Its type and its rights are fixed too.
    kDefaultUserSlot = 1,    ///< Its password is fixed too.
};

bool isFree(const VEXO_NET_DVR_USER_INFO_V2& account);
bool haveSameName(const VEXO_NET_DVR_USER_INFO_V2& first, const VEXO_NET_DVR_USER_INFO_V2& second);

/// The table has a row for each slot in use, so a row's number is not its slot's.
class CUserInfo : public RecordPage {
    Q_OBJECT

public:
    explicit CUserInfo(QWidget* parent);
    ~CUserInfo() override;

    /// Redraws the table from the working record. Returns 0.
    int ShowTable();

protected:
    bool readItem(int index) override;

private slots:
    void Right_clicked();
    void Add_clicked();
    void Delete_clicked();
    void Change_clicked();

private:
    /// -1 when no account is chosen.
    int chosenSlot() const;
    void editAccount(int slot);

    std::unique_ptr<Ui_CUserInfo_UI> m_ui;
    RecordSet<VEXO_NET_DVR_USER_V2> m_users{*this, U7_NET_DVR_GET_USER_V2, U7_NET_DVR_SET_USER_V2,
                                            Addressing::deviceWide()};
};

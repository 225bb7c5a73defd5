// The page that lists who is logged in to the recorder. It asks on its first showing and on request, and sends nothing.
#pragma once

#include <memory>
#include <vector>

#include "recordPage.h"
#include "trellis/records/login.h"

class QTableWidget;
class Ui_user_Dlg_online_UI;

class user_Dlg_online : public RecordPage {
    Q_OBJECT

public:
    explicit user_Dlg_online(QWidget* parent);
    ~user_Dlg_online() override;

public slots:
    /// Asks the recorder and shows its list. After a failure the earlier list stands.
    void updateTableInfo();
    void showTable();

protected:
    bool readItem(int index) override;

private:
    std::unique_ptr<Ui_user_Dlg_online_UI> m_ui;
    QTableWidget* m_table;
    std::vector<VEXO_NET_DVR_LOGINUSERINFO> m_logins;
};

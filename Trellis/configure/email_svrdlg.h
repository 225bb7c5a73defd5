// The "Email Setting" page: the account from which the recorder sends mail, and up to three receivers.
#pragma once

#include <memory>

#include "recordPage.h"
#include "trellis/records/service.h"

class QTableWidgetItem;
class Ui_Email_svrDlg_UI;

class Email_svrDlg : public RecordPage {
    Q_OBJECT

public:
    explicit Email_svrDlg(QWidget* parent);
    ~Email_svrDlg() override;

private slots:
    void setData2structFromTable(QTableWidgetItem* item);
    /// Stores the sender's address, and the names that derive from it.
    void setData2structFromLineEdit();
    void setData2structFromLineCombox(uint8_t seconds);
    void setData2structFromCheckBox();
    void deleteTheFirstRow();

private:
    bool readItem(int index) override;
    bool sendChanges() override;

    void bindReceivers();
    void showReceivers();
    /// Tells the operator when the text cannot be a mail address.
    bool acceptsAddress(const QString& address);

    std::unique_ptr<Ui_Email_svrDlg_UI> m_ui;
    RecordSet<VEXO_NET_DVR_EMAILCFG> m_mail;
    decltype(VEXO_NET_DVR_EMAILCFG::szPassword) m_confirmation{};
};

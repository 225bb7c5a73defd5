/*
 * Edits the recorder's mail settings: a sender, its server and a table of receivers. Controls are
 * bound to fields of one record, and slots take over where a value is checked or sets further
 * fields. The receiver table is handled cell by cell: a delegate limits the editors, a change is
 * stored through receiverField(), and the cells are then rewritten from the record, which thus
 * decides what shows. The password confirmation lives outside the record and is compared just
 * before sending.
 */
#include "email_svrdlg.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <cstring>

#include "trellis/commands.h"
#include "ui_email_svrdlg.h"
#include "vexoMessageBox.h"

namespace {

enum Column { kNameColumn, kAddressColumn, kColumnCount };

constexpr int kRowHeaderWidth = 100;
/// The values of the interval list's items.
constexpr int kIntervalSeconds[] = {25, 35, 45, 55};

// Gives access to the record's own buffer, so set() on the result changes the record. The editors'
// limit, the display and the storing all go through here and so agree on the field behind a cell.
// The row is not checked.
TextField receiverField(VEXO_NET_DVR_EMAILCFG& mail, int row, int column) {
    VEXO_NET_DVR_MAILBOX& receiver = mail.struReceiver[row];
    return column == kNameColumn ? TextField(receiver.szName) : TextField(receiver.szAddress);
}

/// Gives each cell an editor that takes no more than its field holds.
class ReceiverDelegate : public QStyledItemDelegate {
public:
    ReceiverDelegate(VEXO_NET_DVR_EMAILCFG& mail, QObject* parent) : QStyledItemDelegate(parent), m_mail(mail) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& cell) const override {
        auto* edit = new QLineEdit(parent);
        limitToField(edit, receiverField(m_mail, cell.row(), cell.column()));
        return edit;
    }

    /// Tab in an editor stores it and goes on from the table as Tab there does. Otherwise it would open the next cell's
    /// editor, and the one after the last cell the first's, so that Tab would never leave the table.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (key == nullptr || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)) {
            return QStyledItemDelegate::eventFilter(object, event);
        }
        auto* editor = static_cast<QWidget*>(object);
        // The text is committed before the editor is closed, or the edit would be lost.
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        // The modifiers are kept so that Shift+Tab still goes backwards. Returning true afterwards
        // keeps the base class from handling the key as well.
        QKeyEvent onward(QEvent::KeyPress, key->key(), key->modifiers());
        QCoreApplication::sendEvent(parent(), &onward);
        return true;
    }

private:
    VEXO_NET_DVR_EMAILCFG& m_mail;
};

/// A flag that still means what its box shows keeps its value.
void storeFlag(const QCheckBox* box, uint8_t& flag) {
    // A flag of 2 whose box is checked stays 2; it becomes 0 when the box is cleared, and a 0
    // becomes 1 when it is checked.
    if (box->isChecked() != (flag != 0)) {
        flag = box->isChecked();
    }
}

}  // namespace

Email_svrDlg::Email_svrDlg(QWidget* parent)
    : RecordPage(parent),
      m_ui(std::make_unique<Ui_Email_svrDlg_UI>()),
      m_mail(*this, U7_NET_DVR_GET_EMAILCFG, U7_NET_DVR_SET_EMAILCFG, Addressing::deviceWide()) {
    m_ui->setupUi(this);
    int item = 0;
    for (const int seconds : kIntervalSeconds) {
        // The data is set by position, so the form's items must stand in the order of
        // kIntervalSeconds.
        m_ui->send_per_time_comboBox->setItemData(item++, seconds);
    }

    using Self = Email_svrDlg;
    m_controls.text(m_ui->sendAddress_lineEdit, m_mail->struSender.szAddress)
        .storedBy(this, &Self::setData2structFromLineEdit);
    m_controls.text(m_ui->password_lineEdit_2, m_mail->szPassword);
    m_controls.text(m_ui->confirm_password_lineEdit_3, m_confirmation);
    m_controls.check(m_ui->ssl_checkBox, m_mail->byEnableSSL).storedBy(this, &Self::setData2structFromCheckBox);
    m_controls.check(m_ui->attachment_checkBox, m_mail->byAttachment).storedBy(this, &Self::setData2structFromCheckBox);
    bindReceivers();
    m_controls.listData(m_ui->send_per_time_comboBox, m_mail->byInterval)
        .storedBy(this, &Self::setData2structFromLineCombox);
    m_controls.text(m_ui->smtp_server_lineEdit_2, m_mail->szSmtpServer);
    m_controls.number(m_ui->smtp_port_lineEdit_3, m_mail->wSmtpPort, 0, UINT16_MAX);
}

Email_svrDlg::~Email_svrDlg() {
    // An open cell editor commits as it loses the focus, after the record is gone.
    m_ui->tableWidget->disconnect(this);
}

void Email_svrDlg::bindReceivers() {
    QTableWidget* table = m_ui->tableWidget;
    table->verticalHeader()->setFixedWidth(kRowHeaderWidth);
    table->setItemDelegate(new ReceiverDelegate(*m_mail, table));
    // The items are created before itemChanged is connected, so this does not count as an edit,
    // and showReceivers() can rely on each of these cells having one.
    for (int row = 0; row < VEXO_EMAIL_RECEIVERS; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            table->setItem(row, column, new QTableWidgetItem);
        }
    }
    connect(table, &QTableWidget::itemChanged, this, &Email_svrDlg::setData2structFromTable);
    m_controls.display(table, [this] { showReceivers(); });
    m_controls.action(m_ui->del_pushButton, this, &Email_svrDlg::deleteTheFirstRow);
}

void Email_svrDlg::showReceivers() {
    // setText() would otherwise emit itemChanged, whose slot calls this method again.
    const QSignalBlocker showing(m_ui->tableWidget);
    for (int row = 0; row < VEXO_EMAIL_RECEIVERS; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            m_ui->tableWidget->item(row, column)->setText(receiverField(*m_mail, row, column).get());
        }
    }
}

bool Email_svrDlg::readItem(int index) {
    const bool read = RecordPage::readItem(index);
    // The confirmation starts out equal to the record's password, so a page whose password is left
    // alone passes the comparison in sendChanges().
    std::memcpy(m_confirmation, m_mail->szPassword, sizeof m_confirmation);
    return read;
}

bool Email_svrDlg::sendChanges() {
    if (m_ui->password_lineEdit_2->text() != m_ui->confirm_password_lineEdit_3->text()) {
        return reportError(tr("Password inconsistent!"));
    }
    return RecordPage::sendChanges();
}

bool Email_svrDlg::acceptsAddress(const QString& address) {
    // A rough test: both characters must occur, in whatever order or place. An empty text fails
    // it, so the callers deal with that case beforehand.
    if (address.contains('@') && address.contains('.')) {
        return true;
    }
    QVexoMessageBox::information(this, {}, tr("Email Address should formats correctly or null!"));
    m_controls.refuse();
    return false;
}

void Email_svrDlg::setData2structFromTable(QTableWidgetItem* item) {
    const QString text = item->text();
    // Names are taken as they are, and an empty address clears the field. A refused address is not
    // stored, and the redraw below puts the stored one back into the cell.
    if (item->column() == kNameColumn || text.isEmpty() || acceptsAddress(text)) {
        receiverField(*m_mail, item->row(), item->column()).set(text);
    }
    showReceivers();
}

void Email_svrDlg::setData2structFromLineEdit() {
    const QString address = m_ui->sendAddress_lineEdit->text();
    if (address.isEmpty()) {
        // The account would lose its name with it.
        m_controls.refuse(tr("Email Address cannot be empty"));
        return;
    }
    if (!acceptsAddress(address)) {
        return;
    }
    const QString account = address.section('@', 0, 0);
    storeLocalText(m_mail->szUserName, account);
    storeLocalText(m_mail->struSender.szName, account);
    storeLocalText(m_mail->struSender.szAddress, address);
}

void Email_svrDlg::setData2structFromLineCombox(uint8_t seconds) {
    m_mail->byInterval = seconds;
}

void Email_svrDlg::setData2structFromCheckBox() {
    // One slot serves both boxes, and storeFlag() leaves the flag of the one that was not clicked
    // unchanged.
    storeFlag(m_ui->ssl_checkBox, m_mail->byEnableSSL);
    storeFlag(m_ui->attachment_checkBox, m_mail->byAttachment);
}

// Works on the current row, whatever its position, and only while that row is selected. Emptying
// the entry does not move later receivers up.
void Email_svrDlg::deleteTheFirstRow() {
    // Tabbing through the table makes a row current without selecting it.
    const int row = m_ui->tableWidget->currentRow();
    if (m_ui->tableWidget->selectionModel()->isRowSelected(row, {})) {
        m_mail->struReceiver[row] = {};
    }
}

#include "moc_email_svrdlg.cpp"

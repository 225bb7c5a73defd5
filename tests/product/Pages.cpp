#include "product/Pages.h"

#include <QTableView>

#include "gui/Input.h"
#include "gui/Modal.h"

namespace test {
namespace {

Setting readout(const char* name, const QString& text) {
    return {nullptr, [=](QWidget& page) { return shown(find(page, name)); }, text};
}

Setting edited(const char* name, const QString& text, void (*edit)(QWidget&, const QString&)) {
    Setting setting = readout(name, text);
    setting.edit = [=](QWidget& page) { edit(find(page, name), text); };
    return setting;
}

Setting typed(const char* name, const QString& text) {
    return edited(name, text, enter);
}

Setting chosen(const char* name, const QString& text) {
    return edited(name, text, choose);
}

Setting clicked(const char* name, const QString& state) {
    return edited(name, state, [](QWidget& box, const QString&) { click(box); });
}

Setting cell(int row, int column, const QString& text) {
    const auto look = [=](QWidget& page) {
        const auto* table = page.findChild<QTableView*>();
        return table == nullptr ? "no table" : table->model()->index(row, column).data().toString();
    };
    return {nullptr, look, text};
}

Setting addedAccount(int row, const QString& name) {
    Setting setting = cell(row, 0, name);
    setting.edit = [=](QWidget& page) {
        inDialogOf(find(page, "btnAdd"), [&](QDialog& form) {
            enter(find(form, "editUserName"), name);
            enter(find(form, "editPassword"), "lantern7");
            enter(find(form, "editPassword2"), "lantern7");
            click(find(form, "btnOK"));
        });
    };
    return setting;
}

}  // namespace

const std::vector<Page>& pages() {
    static const std::vector<Page> table = {
        {"Device", "Device Info", typed("editDeviceName", "North yard")},
        {"Device", "System Info", readout("editSoftV", "V3.2[20240115]")},
        {"Device", "PTZ Setting", chosen("comboBox485BAUD", "115200")},
        {"Device", "DST Setting", clicked("checkBoxDST", "unchecked")},

        {"Channel", "Display Setting", typed("editChannelName", "Front gate")},
        {"Channel", "Video Parameters", chosen("comboVideoFrameRate", "10")},
        {"Channel", "Scheduled Record", clicked("checkboVideoRecord", "unchecked")},
        {"Channel", "Motion", clicked("checkEnable", "unchecked")},
        {"Channel", "Video Lost", clicked("checkEnable", "checked")},
        {"Channel", "Tampering Alarm", clicked("checkEnable", "unchecked")},
        {"Channel", "Video Mask", clicked("checkEnable", "unchecked")},

        {"Network", "Network Setting", typed("editDNSIP2", "192.0.2.53")},
        {"Network", "DDNS Setting", typed("editDDNSDomainName", "yard.names.example")},
        {"Network", "NTP Setting", typed("editNTPAddr", "clock.example.net")},
        {"Network", "Email Setting", typed("smtp_server_lineEdit_2", "post.example.net")},

        {"Alarm", "Alarm Input", typed("lineEditAlarmInName", "Side door")},
        {"Alarm", "Alarm Output", chosen("comboBoxAlarmOutDelay", "Manual")},
        {"Alarm", "Exception", clicked("checkBoxSoundAlarm", "unchecked")},

        {"Account", "Acount Setting", addedAccount(3, "nightwatch")},
        {"Account", "User Online", cell(1, 0, "admin")},

        {"System", "Device Log", {}},
        {"System", "Stream Info", cell(1, 1, "1876(kb/s)")},
        {"System", "HDD Setting", clicked("checkBoxIgnore", "checked")},
        {"System", "Update", {}},
        {"System", "Auto Reboot", chosen("comboBox", "Every Day")},
        {"System", "Configuration Recover", {}},
    };
    return table;
}

}  // namespace test

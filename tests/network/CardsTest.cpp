// The network card page, its three dialogs and the camera page that works through it.

#include <QTableWidget>

#include "NetworkTest.h"
#include "gui/Screens.h"
#include "net_info.h"
#include "net_ipc.h"

namespace test {
namespace {

const QString kPage = "Network Setting";
// Asked after a save that changed the HTTP port, and expected ahead of kSaved in the message
// lists.
const std::string kRebootQuestion = "提示: 操作完成\n是否现在重启?";
// Messages are compared exactly. This text comes with a value that is refused, while "error: IP
// format Error", with a capital E, comes with a device address ending in 0, which is kept all the
// same.
const std::string kBadAddress = "error: IP format error";

// A template, so that it takes both a record being built and a const request being read. It
// returns a reference into the record, so edits through it change the record. The index counts
// from 0: the card chosen as "2" is index 1.
template <class Record>
auto& cardOf(Record& record, int index) {
    return record.child("ETHARRAY").children.at(index);
}

// Keeps the order of sending, so comparing the result checks how many records went out and in what
// order as well as their types.
std::vector<int> typesOf(const Requests& requests) {
    std::vector<int> types;
    for (const sim::Request& request : requests) {
        types.push_back(request.type);
    }
    return types;
}

/// The request without its channel, as the recorder would store it.
std::string recordOf(sim::Request request) {
    // The request is taken by value, so dropping the channel leaves the caller's copy whole. With
    // CH still in it, the text would not match a record printed from the settings.
    return request.erase("CH").print();
}

using Cards = NetworkTest;

TEST_F(Cards, AChangeGoesOutWithAllElseUntouchedAndAnHttpPortAsksForAReboot) {
    // The expectation starts from the stored record and changes only what the test edits, so a
    // field that the page alters by accident shows up in the comparison of the whole text.
    sim::Element expected = settings().get(kGetCards);
    expected.set("HTTP", 8080).child("PPPOE").set("PASSWORD", "Secret99");
    cardOf(expected, 1).child("MASK").set("IP4", "255.255.255.0");

    QWidget& page = openPage(kPage);
    // The card has to be chosen before the mask is filled in, because the address fields edit the
    // card on show. The mask is therefore expected at index 1, the HTTP port in the record itself.
    choose(get("comboNetCardNum"), "2");
    expectShown(page,
                {{"editDeviceIP", "10.20.0.2"}, {"editMAC", "02:00:00:00:00:a2"}, {"editMulitcastPort", "28080"}});
    fill(page, {{"editDeviceMask", "255.255.255.0"}, {"editHttpPort", "8080"}});
    confirmIn("btnAdvance", [](QDialog& form) {
        // The two texts differ as given, yet the dialog accepts them and "Secret99" is stored: the
        // first field does not take the hyphen.
        fill(form, {{"editPPPoEPasswd", "Secret-99"}, {"editPPPoEPass2", "Secret99"}});
    });
    EXPECT_EQ(clickSave(), (Messages{kRebootQuestion, kSaved}));
    const Requests sent = sentSets();
    ASSERT_EQ(typesOf(sent), std::vector<int>{kSetCards});
    EXPECT_EQ(recordOf(sent[0]), expected.print());
    // The reboot is not among the requests from sentSets(), whose only entry is the card record,
    // so it is counted in the recorder's journal.
    EXPECT_EQ(recorder().journal().count(kReboot), 1U);
}

TEST_F(Cards, NoRebootWithoutTheRight) {
    setRights({VEXO_REMOTE_RIGHT_SETTINGS});
    fill(openPage(kPage), {{"editHttpPort", "8080"}});
    // The lack of the right shows only once the question has been asked. The refusal stops the
    // reboot, not the save: the card record still goes out, kSaved still follows, and no reboot
    // reaches the journal.
    EXPECT_EQ(clickSave(), (Messages{kRebootQuestion, "error: 您没有权限，请联系管理员。", kSaved}));
    EXPECT_EQ(typesOf(sentSets()), std::vector<int>{kSetCards});
    EXPECT_EQ(recorder().journal().count(kReboot), 0U);
}

TEST_F(Cards, EachEditReachesItsOwnCardAndField) {
    sim::Element expected = settings().get(kGetCards);
    // DEFAULTROUTE counts cards from 0, so the entry "NIC2" chosen below is stored as 1.
    expected.set("DEFAULTROUTE", 1).set("DVRPORT", 2000).child("MULTICAST").set("IP4", "239.1.1.1");
    sim::Element& first = cardOf(expected, 0);
    first.child("IP").set("IP4", "172.16.0.9");
    first.child("GW").set("IP4", "172.16.0.1");
    // A cleared DNS field is stored as empty text, not as 0.0.0.0.
    first.child("DNS1").set("IP4", "");
    first.child("DNS2").set("IP4", "172.16.0.53");
    cardOf(expected, 1).set("DHCP", 1);

    QWidget& page = openPage(kPage);
    fill(page, {{"editDeviceIP", "172.16.0.9"},
                {"editGateWay", "172.16.0.1"},
                {"editDNSIP1", ""},
                {"editDevicePort", "2000"},
                {"editMulitcastIP", "239.1.1.1"}});
    // The last edit before the card is switched. It has to reach the first card before the fields
    // fill with the second one's values, or it would be lost or land on the wrong card.
    type(get("editDNSIP2"), "172.16.0.53");
    choose(get("comboNetCardNum"), "2");
    setChecked(get("checkboDHCP"));
    // With DHCP on, the first DNS field is the only one of these five that stays open to edits.
    EXPECT_EQ(usable(page, {"editDeviceIP", "editDeviceMask", "editGateWay", "editDNSIP1", "editMulitcastPort"}),
              QStringList{"editDNSIP1"});
    choose(get("comboRoute"), "NIC2");
    // The recorder's second address changes while the page holds unsaved edits. Going to another
    // page and back has to show the new address without losing those edits.
    seed(kGetSecondAddress, "IPv4", "172.16.0.10");
    openPage("NTP Setting");
    openPage(kPage);

    EXPECT_EQ(recordOf(saveOne(kSetCards)), expected.print());
    EXPECT_EQ(shown(get("editSlaveIP")), "172.16.0.10");
    // The save before took over everything, so a second one finds no change and sends nothing.
    EXPECT_TRUE(save().empty());
}

TEST_F(Cards, ARefusedValueGivesWayToTheStoredOne) {
    // Each value breaks one rule: 1999 is one below the lowest port, 256 is one more than a part
    // of an address can hold, and "192.168.1" has three parts instead of four.
    const struct {
        const char* edit;
        const char* typed;
        std::string message;
    } cases[] = {
        {"editDevicePort", "1999", "error: Port Range is 2000-65535"},
        {"editDeviceIP", "10.1.1.256", kBadAddress},
        {"editDeviceMask", "255.255.256.0", kBadAddress},
        {"editGateWay", "192.168.1", kBadAddress},
        {"editGateWay", "192.168.1.0", kBadAddress},  // a network, where a mask or the device's address may end in 0
        {"editMulitcastIP", "group", kBadAddress},
    };
    settings().edit(kGetCards, [](sim::Element& cards) { cardOf(cards, 0).child("GW").set("IP4", "0.0.0.0"); });
    openPage(kPage);
    EXPECT_EQ(messagesFrom([this] { enter(get("editGateWay"), "0.0.0.0"); }), Messages{});  // as stored
    for (const auto& each : cases) {
        const QString before = shown(get(each.edit));
        EXPECT_EQ(messagesFrom([&] { enter(get(each.edit), each.typed); }), Messages{each.message});
        EXPECT_EQ(shown(get(each.edit)), before);
    }
    EXPECT_TRUE(save().empty());

    // Unlike the gateway, a device address may end in 0: the message appears, but the value stays
    // and is sent by the save below.
    EXPECT_EQ(messagesFrom([&] { enter(get("editDeviceIP"), "10.1.1.0"); }), Messages{"error: IP format Error"});
    EXPECT_EQ(messagesFrom([&] { enter(get("editGateWay"), "10.1.1.1"); }), Messages{});
    const sim::Request sent = saveOne(kSetCards);
    EXPECT_EQ(cardOf(sent, 0).child("IP").text("IP4"), "10.1.1.0");
    EXPECT_EQ(cardOf(sent, 0).child("GW").text("IP4"), "10.1.1.1");
}

TEST_F(Cards, AnAddressOrMaskThatBeginsWithZeroStopsTheSaveAndKeepsTheStoredOne) {
    CNetIpc camera(nullptr);
    // The camera page works on the record of the dialog's own network page, so an edit made on
    // either one is saved with the other.
    camera.setNetInfo(dialog().findChild<CNetInfo*>());
    QWidget& network = openPage(kPage);
    ASSERT_EQ(camera.getInfo(), 1);
    camera.show();
    const struct {
        QWidget& page;
        const char* edit;
        const char* typed;
    } cases[] = {
        {network, "editDeviceIP", "0.1.2.3"},         {network, "editDeviceMask", "0.0.0.0"},
        {network, "editDeviceMask", "0.255.255.255"}, {network, "editGateWay", "0.1.2.9"},
        {network, "editMulitcastIP", "0.1.2.3"},      {camera, "editDeviceIP", "0.1.2.3"},
        {camera, "editDeviceMask", "0.0.0.0"},
    };
    for (const auto& each : cases) {
        QWidget& edit = find(each.page, each.edit);
        const QString before = shown(edit);
        // Only typed, not entered as in the test above, so the bad value is still unchecked when
        // the save begins and the save itself has to catch it.
        type(edit, each.typed);
        // The address of the page tells which way to save: the camera page is saved by a call that
        // returns 0 on failure, the network page by its button. Both have to give exactly one
        // message, so kSaved must not follow.
        const Messages told =
            &each.page == &camera ? messagesFrom([&] { EXPECT_EQ(camera.saveInfo(), 0); }) : clickSave();
        EXPECT_EQ(told, Messages{kBadAddress}) << each.edit << " " << each.typed;
        EXPECT_EQ(shown(edit), before) << each.edit;
        EXPECT_TRUE(sentSets().empty()) << each.edit;
    }

    enter(get("editDeviceMask"), "255.255.255.0");
    EXPECT_EQ(messagesFrom([&] { enter(find(camera, "editDeviceIP"), "192.168.1.0"); }),
              Messages{"error: IP format Error"});
    // One save carries both edits, the mask entered on the network page and the address entered on
    // the camera page.
    const sim::Request sent = saveOne(kSetCards);
    EXPECT_EQ(cardOf(sent, 0).child("IP").text("IP4"), "192.168.1.0");
    EXPECT_EQ(cardOf(sent, 0).child("MASK").text("IP4"), "255.255.255.0");
}

TEST_F(Cards, TheListsFollowTheCardCountAndTheMacs) {
    // In the first case the second card has the MAC of the first, and the entries become "1:1" and
    // "1:2" instead of plain numbers. A count of 200 is cut to four entries, and a count of 0
    // leaves the lists empty and the address field disabled.
    const struct {
        int count;
        const char* secondMac;
        QStringList cards;
        QStringList routes;
    } cases[] = {
        {2, "02:00:00:00:00:01", {"1:1", "1:2"}, {"NIC1:1", "NIC1:2"}},
        {200, "02:00:00:00:00:02", {"1", "2", "3", "4"}, {"NIC1", "NIC2", "NIC3", "NIC4"}},
        {0, "02:00:00:00:00:02", {}, {}},
    };
    for (const auto& each : cases) {
        settings().edit(kGetCards, [&](sim::Element& record) {
            cardOf(record.set("NETWORKCARDNUM", each.count), 1).set("MAC", each.secondMac);
        });
        reopenPage(kPage);
        EXPECT_EQ(entries(get("comboNetCardNum")), each.cards);
        EXPECT_EQ(entries(get("comboRoute")), each.routes);
        EXPECT_EQ(shown(get("editDeviceIP")), each.count > 0 ? "192.168.1.64" : "");
        EXPECT_EQ(get("editDeviceIP").isEnabled(), each.count > 0);
    }
}

TEST_F(Cards, TheRecorderHidesAndLocksRowsForGood) {
    m_options.serial = "0812SIM0820240115000001";
    setAbility(VEXO_ABILITY_GUI_DEVICE, "Res4", 0);
    setAbility(VEXO_ABILITY_GUI_NETWORK, "Res2", 2 << 20 | 1 << 24 | 3 << 26 | 1 << 8 | 2 << 12);
    setAbility(VEXO_ABILITY_GUI_NETWORK, "Res3", 2 << 2);
    QWidget& page = openPage(kPage);
    EXPECT_EQ(shown(get("editDeviceIP")), "10.20.0.2") << "a custom interface offers only the second card";
    // Switching DHCP on and off again enables and disables address fields. The second click must
    // not open a field that the recorder's abilities lock, such as the mask.
    click(get("checkboDHCP"));
    click(get("checkboDHCP"));
    EXPECT_EQ(usable(page, {"comboNetCardNum", "comboRoute", "editDeviceIP", "editDeviceMask", "editDNSIP1",
                            "editDNSIP2", "editDevicePort", "editHttpPort", "cbWifi", "cb3G", "cbRouter"}),
              (QStringList{"editDeviceIP", "editDNSIP2", "editDevicePort"}));
    confirmIn("btnAdvance", [](QDialog& form) {
        EXPECT_EQ(usable(form, {"editAlarmIP", "checkBoManage", "editManageIP", "checkBoManage_2", "editPPPoEPasswd"}),
                  (QStringList{"editAlarmIP", "checkBoManage_2", "editPPPoEPasswd"}));
    });
}

TEST_F(Cards, AnUnreadRecordCannotBeEdited) {
    const QStringList controls = {"editDeviceIP", "editSlaveIP", "cbWifi", "btnWifi", "cb3G", "btn3G", "btnAdvance"};
    recorder().refuse(kGetHosts, sim::kNoRight);
    // The dialog is created before the messages are collected, so that only those from opening the
    // page are checked.
    dialog();
    for (const std::string& message : messagesFrom([&] { openPage(kPage); })) {
        EXPECT_EQ(message, "error: Get parameter error");
    }
    // One refused record, the hosts, is enough to lock all of these controls.
    EXPECT_EQ(usable(*shownPage(), controls), QStringList{});

    recorder().clearScripts();
    // A new value in the recorder shows that the page reads its records again after the failed
    // attempt.
    seed(kGetCards, "HTTP", 81);
    // These three records, unlike the hosts, lock only their own controls: the card fields and the
    // advanced dialog stay usable.
    for (const int type : {kGetWifi, kGet3G, kGetSecondAddress}) {
        recorder().refuse(type, sim::kNoRight);
    }
    EXPECT_EQ(usable(openPage(kPage), controls), (QStringList{"editDeviceIP", "btnAdvance"}));
    EXPECT_EQ(shown(get("editHttpPort")), "81");
    EXPECT_FALSE(get("editSlaveIP").isVisible());

    recorder().clearScripts();
    recorder().refuse(kGetWifiMode, sim::kNoRight);
    EXPECT_EQ(usable(reopenPage(kPage), {"cbWifi", "btnWifi", "cb3G"}), QStringList{"cb3G"});
    EXPECT_EQ(shown(get("cbWifi")), "unchecked");
    // The mode that could not be read shows as unchecked, but that must not count as an edit, or
    // the save would overwrite the recorder's mode.
    EXPECT_TRUE(save().empty());
}

TEST_F(Cards, TheRecordsGoOutInOrderAndAFailureIsReported) {
    openPage(kPage);
    setChecked(get("cb3G"));
    confirmIn("btnWifi", [](QDialog& form) { enter(find(form, "editSSID"), "Yard"); });
    setChecked(get("cbWifi"), false);
    // The two clicks change different records: UPnP belongs to the card record, the management
    // host to the hosts record. With the Wi-Fi and 3G edits, that makes all five records due for
    // saving.
    confirmIn("btnAdvance", [](QDialog& form) {
        click(find(form, "checkBoxUPnP"));
        click(find(form, "checkBoManage"));
    });
    const Requests sent = save();
    // An assertion that ends the test, because the lines below index into the list. Switching
    // Wi-Fi off goes out as MODE 1, after the Wi-Fi record itself.
    ASSERT_EQ(typesOf(sent), (std::vector<int>{kSetCards, kSetHosts, kSetWifi, kSetWifiMode, kSet3G}));
    EXPECT_EQ(sent[3].number("MODE"), 1);
    EXPECT_EQ(sent[4].number("EN"), 1);

    // Clicked again so that a change is waiting when the connection is lost. Otherwise the save
    // would have nothing to send and could not fail.
    click(get("cb3G"));
    loseConnection();
    EXPECT_EQ(clickSave(), Messages{"error: SaveNetworkError！"});
    // Now the card record has a change too, and it goes out first, so its message is the one
    // reported. Neither the reboot question nor kSaved may follow a failure.
    enter(get("editHttpPort"), "8080");
    EXPECT_EQ(clickSave(), Messages{"error: Save parameter error"});
}

TEST_F(Cards, TheCameraPageEditsTheFirstCardOfTheLinkedPage) {
    auto* linked = dialog().findChild<CNetInfo*>();
    CNetIpc camera(nullptr);
    camera.setNetInfo(linked);
    ASSERT_EQ(camera.getInfo(), 1);
    camera.show();
    expectShown(camera, {{"editDeviceIP", "192.168.1.64"}, {"editMAC", "02:00:00:00:00:01"}});
    EXPECT_EQ(messagesFrom([&] {
                  fill(camera, {{"editDeviceIP", "10.1.1"}, {"editDeviceIP", "10.1.1.0"}});
              }),
              (Messages{kBadAddress, "error: IP format Error"}));
    type(find(camera, "editDeviceMask"), "255.0.0.0");

    EXPECT_EQ(camera.saveInfo(), 1);
    const sim::Request sent = sentSets().at(0);
    EXPECT_EQ(cardOf(sent, 0).child("IP").text("IP4"), "10.1.1.0");
    EXPECT_EQ(cardOf(sent, 0).child("MASK").text("IP4"), "255.0.0.0");
    expectShown(openPage(kPage), {{"editDeviceMask", "255.0.0.0"}});
    // Saving on the camera page also settles the linked page, which shows the new mask but has
    // nothing left to send.
    EXPECT_TRUE(save().empty());
}

using Advanced = NetworkTest;

TEST_F(Advanced, EveryFieldIsStoredAsFarAsItHolds) {
    // At 39 characters, longer than the 31 bytes a PPPoE user name is cut to, yet a host name has
    // to go out whole.
    const std::string longName = "management.a-rather-long-domain.example";
    openPage(kPage);
    confirmIn("btnAdvance", [&](QDialog& form) {
        EXPECT_EQ(usable(form, {"editManageIP", "editManageIP_2", "editPPPoEIP"}), QStringList{"editManageIP"});
        // Has to come before the fill: the second management row cannot be edited until its box is
        // checked.
        setChecked(find(form, "checkBoManage_2"));
        fill(form, {{"editAlarmIP", "10.0.0.7"},
                    {"editAlarmPort", "7201"},
                    {"editManageIP", longName.c_str()},
                    {"editManagePort", "1"},
                    {"editManageIP_2", "10.0.0.8"},
                    {"editManagePort_2", "65535"},
                    {"editPPPoEUserName", "é名" + QString(40, 'u')},
                    {"editPPPoEPasswd", QString(20, 'p')},
                    {"editPPPoEPass2", QString(15, 'p')}});
        // Unchecked only after its fields are filled. ENABLE goes out as 0, but the user name and
        // password are still sent.
        setChecked(find(form, "checkBoPPPoE"), false);
        setChecked(find(form, "checkBoxUPnP"), false);
    });
    const Requests sent = save();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].number("UPNP"), 0);
    EXPECT_EQ(sent[0].child("ALARMHOST").print(), R"(<ALARMHOST PORT="7201"><IP IP4="10.0.0.7" IP6=""/></ALARMHOST>)");
    const sim::Element& pppoe = sent[0].child("PPPOE");
    EXPECT_EQ(pppoe.number("ENABLE"), 0);
    // 31 bytes in all: é becomes the single byte E9, the Chinese character has no place in that
    // encoding and is dropped, and 30 of the 40 letters fit. The password is likewise cut from 20
    // letters to 15, which is why it matches its repetition.
    EXPECT_EQ(pppoe.text("USERNAME"), "\xE9" + std::string(30, 'u'));
    EXPECT_EQ(pppoe.text("PASSWORD"), std::string(15, 'p'));
    EXPECT_EQ(sent[1].child("ND", 0).print(), R"(<ND EN="1" IP4=")" + longName + R"(" PORT="1"/>)");
    EXPECT_EQ(sent[1].child("ND", 1).print(), R"(<ND EN="1" IP4="10.0.0.8" PORT="65535"/>)");
}

TEST_F(Advanced, DifferentPasswordsKeepTheDialogOpen) {
    openPage(kPage);
    // Uses inDialogOf rather than confirmIn because OK must not close this dialog. The Cancel that
    // follows also has to drop the alarm port, which was valid.
    inDialogOf(get("btnAdvance"), [](QDialog& form) {
        fill(form, {{"editAlarmPort", "1"}, {"editPPPoEPasswd", "other"}});
        EXPECT_EQ(messagesFrom([&] { click(find(form, "btnOK")); }), Messages{"error: Password inconsistent!"});
        click(find(form, "btnCancel"));
    });
    EXPECT_TRUE(save().empty());
}

TEST_F(Cards, LeavingADialogWithoutOkDropsItsEdits) {
    // 3G is switched on in the recorder rather than on the page, where ticking the box would
    // itself be a change and spoil the check for an empty save.
    seed(kGet3G, "EN", 1);
    openPage(kPage);
    const Texts dialogs = {{"btnAdvance", "editAlarmIP"}, {"btnWifi", "editPWD"}, {"btn3G", "editAPN"}};
    for (const auto& [opener, edit] : dialogs) {
        for (const char* wayOut : {"btnCancel", "btnClose", "btnOK"}) {
            // The edit name is captured as a copy of its own, because C++17 does not let a lambda
            // capture a structured binding directly. Each dialog is opened three times, and each
            // opening checks that the text typed before has gone.
            inDialogOf(get(opener), [&, edit = edit](QDialog& form) {
                EXPECT_NE(shown(find(form, edit)), "dropped");
                if (wayOut != QString("btnOK")) {
                    type(find(form, edit), "dropped");
                }
                click(find(form, wayOut));
                EXPECT_FALSE(form.isVisible());
            });
        }
    }
    EXPECT_TRUE(save().empty());
}

class Wifi : public NetworkTest {
protected:
    static QTableWidget& scan(QDialog& form) {
        click(find(form, "btn_refreash"));
        return find<QTableWidget>(form, "tableWidget");
    }

    static void take(QTableWidget& table, int row) {
        // The double click goes to a point in the viewport, so the row has to be scrolled into
        // view before its rectangle is worked out.
        table.scrollToItem(table.item(row, 0));
        doubleClickAt(*table.viewport(), table.visualItemRect(table.item(row, 2)).center());
    }

    /// What is sent of the network after `body` has run in the dialog.
    std::string cellAfter(const std::function<void(QDialog&)>& body) {
        openPage(kPage);
        confirmIn("btnWifi", body);
        return saveOne(kSetWifi).child("CELL").print();
    }
};

TEST_F(Wifi, OkForcesDhcpAndKeepsALongKey) {
    const std::string key(40, 'k');
    settings().edit(kGetWifi, [&](sim::Element& record) {
        record.child("WIFIETH").set("A", 0);
        record.child("CELL").set("WPA", 2).set("KEY", key);
    });
    // Copied before the dialog opens. Confirming without an edit must send the cell back
    // unchanged, with its 40 character key, while WIFIETH, set to 0 above, comes back as
    // 0x01010000.
    const sim::Element cell = settings().get(kGetWifi).child("CELL");
    EXPECT_EQ(cellAfter([](QDialog&) {}), cell.print());
    EXPECT_EQ(settings().get(kGetWifi).child("WIFIETH").number("A"), 0x01010000);

    const auto retype = [](QDialog& form) { type(find(form, "editPWD"), QString(63, 'n')); };
    // Retyping the key turns the stored WPA value 2 into 63. That is not the length of the key,
    // though both are 63 here: the scan test below sends 63 with a key of 20 characters.
    EXPECT_EQ(cellAfter(retype),
              R"(<CELL SSID="Warehouse" A="131072" WPA="63" KEY=")" + std::string(63, 'n') + R"("/>)");
}

TEST_F(Wifi, AnotherSecurityTypeStartsWithAnEmptyKey) {
    settings().edit(kGetWifi, [](sim::Element& record) { record.child("CELL").set("KEY", std::string(63, 'k')); });
    // Goes to wep and back to show that the stored wpa key is not lost by looking at another type.
    // A wep key is cut to 32 characters, so 8 of the 40 typed are dropped.
    const auto toWep = [](QDialog& form) {
        choose(find(form, "combPWDType"), "wep");
        EXPECT_EQ(shown(find(form, "editPWD")), "");
        choose(find(form, "combPWDType"), "wpa");
        EXPECT_EQ(shown(find(form, "editPWD")), QString(63, 'k'));
        choose(find(form, "combPWDType"), "wep");
        type(find(form, "editPWD"), QString(40, 'w'));
        EXPECT_EQ(shown(find(form, "editPWD")), QString(32, 'w'));
    };
    // The type sits in the third byte of A: 65536 is 1 << 16 for wep, 131072 is 2 << 16 for wpa,
    // and none gives 0. For wep the key moves into the first of four KEY elements; for none it is
    // left out.
    EXPECT_EQ(cellAfter(toWep), R"(<CELL SSID="Warehouse" A="65536" WEP="256"><KEY A=")" + std::string(32, 'w') +
                                    R"("/><KEY A=""/><KEY A=""/><KEY A=""/></CELL>)");
    EXPECT_EQ(cellAfter([](QDialog& form) { choose(find(form, "combPWDType"), "none"); }),
              R"(<CELL SSID="Warehouse" A="0"/>)");
}

TEST_F(Wifi, ALongScanListsTwentyAndGivesTheRowThatWasClicked) {
    recorder().answer(kGetAccessPoints, R"xml(<PARAMETERS COUNT="25">
        <ND repeat="25" A="pack(1,3,${number},70)" RATE="54" SSID="Net ${number}"/></PARAMETERS>)xml");
    const auto pick = [this](QDialog& form) {
        QTableWidget& table = scan(form);
        screenshot(form, "dialog-wifi-scan");
        // Stops the lambda if rows are missing, since item(19, ...) would then be null and reading
        // its text would crash.
        ASSERT_EQ(table.rowCount(), 20);
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column) {
            cells << table.item(19, column)->text();
        }
        EXPECT_EQ(cells, (QStringList{"Net 20", "wpa", "20", "70", "54"}));
        take(table, 17);

        // A scan that fails after a network was taken must leave the choice alone: row index 17,
        // "Net 18", still stands after the double click on row 3.
        recorder().refuse(kGetAccessPoints, sim::kNoRight);
        take(scan(form), 3);
        EXPECT_EQ(shown(find(form, "editSSID")), "Net 18");
    };
    // A is 0x01020000, the wpa value with a top byte of 1, the first number in the scanned entry.
    // The key of the stored network is kept.
    EXPECT_EQ(cellAfter(pick), R"(<CELL SSID="Net 18" A="16908288" WPA="63" KEY="forklift-and-pallets"/>)");
}

TEST_F(Wifi, ANetworkTakenFromTheScanKeepsWhatATypedNameWould) {
    const std::string longest(32, 's');
    recorder().answer(kGetAccessPoints, R"xml(<PARAMETERS COUNT="2">
        <ND A="pack(0,1,6,80)" RATE="54" SSID=")xml" +
                                            longest + R"xml("/>
        <ND A="pack(0,1,6,80)" RATE="54" SSID="abcdefghijklmnopqrstuvwxyz0123Ã©"/></PARAMETERS>)xml");
    // A name holds 31 bytes, so 32 letters lose one. The second name has 30 plain letters and then
    // the two UTF-8 bytes of é, 32 in all; cutting at 31 would split that letter, so it goes
    // entirely and 30 remain.
    for (const auto& [row, kept] :
         std::vector<std::pair<int, std::string>>{{0, std::string(31, 's')}, {1, "abcdefghijklmnopqrstuvwxyz0123"}}) {
        const auto pick = [this, row = row](QDialog& form) { take(scan(form), row); };
        EXPECT_EQ(sim::Element::parse(cellAfter(pick)).text("SSID"), kept) << row;
    }
    const auto typed = [&](QDialog& form) { type(find(form, "editSSID"), QString::fromStdString(longest)); };
    EXPECT_EQ(sim::Element::parse(cellAfter(typed)).text("SSID"), std::string(31, 's'));
}

class Modem : public NetworkTest {
protected:
    // Each call starts from what the call before it stored. The page is reopened so that it reads
    // the record again, including anything the test has changed in the recorder meanwhile.
    std::string recordAfter(const std::function<void(QDialog&)>& body) {
        reopenPage(kPage);
        setChecked(get("cb3G"));
        confirmIn("btn3G", body);
        return recordOf(saveOne(kSet3G));
    }
};

TEST_F(Modem, TheStoredNumberStaysUntilAModemIsPicked) {
    const auto edit = [](QDialog& form) {
        expectShown(form, {{"comboDevice", "WCDMA modem"}, {"editNumber", "*99#"}, {"editIP", "100.64.12.7"}});
        choose(find(form, "comboMode"), "work after ADSL disconnect 270S");
        type(find(form, "editAPN"), "m2m");
    };
    EXPECT_EQ(recordAfter(edit), R"(<PARAMETERS EN="1" ADDR="m2m" PNO="*99#" IP4="100.64.12.7" MODE="14" TYPE="12"/>)");
    // Picking a modem replaces the number, here "*99#" by "#777", and the type, but keeps the
    // access point name saved by the step before.
    EXPECT_EQ(recordAfter([](QDialog& form) { choose(find(form, "comboDevice"), "CDMA2000 modem"); }),
              R"(<PARAMETERS EN="1" ADDR="m2m" PNO="#777" IP4="100.64.12.7" MODE="14" TYPE="11"/>)");

    // With no number stored, the dialog fills in the one for the stored modem type, and OK saves
    // it without any edit.
    seed(kGet3G, "PNO", "");
    EXPECT_EQ(recordAfter([](QDialog& form) { EXPECT_EQ(shown(find(form, "editNumber")), "#777"); }),
              R"(<PARAMETERS EN="1" ADDR="m2m" PNO="#777" IP4="100.64.12.7" MODE="14" TYPE="11"/>)");
}

TEST_F(Modem, WhatTheListsCannotShowIsKept) {
    // Type 77 and mode 40 are in neither list, so both boxes show nothing. They still have to go
    // out as stored, and only EN may differ between the two texts.
    const std::string off = R"(<PARAMETERS EN="0" ADDR="a" PNO="1" IP4="" MODE="40" TYPE="77"/>)";
    const std::string on = R"(<PARAMETERS EN="1" ADDR="a" PNO="1" IP4="" MODE="40" TYPE="77"/>)";
    for (const bool listed : {true, false}) {
        // Put back in each round, because the save in the round before stored EN as 1. The refused
        // modem list comes second, as the refusal stays in force once it is set.
        settings().put(kGet3G, sim::Settings::kDeviceWide, off);
        if (!listed) {
            recorder().refuse(kGetModems, sim::kNoRight);
        }
        EXPECT_EQ(recordAfter([](QDialog& form) { expectShown(form, {{"comboDevice", ""}, {"comboMode", ""}}); }), on);
    }
}

}  // namespace
}  // namespace test

// The DDNS, NTP and e-mail pages.

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

#include "NetworkTest.h"

namespace test {
namespace {

// Works three settings pages through their widgets against a simulated recorder, and checks both
// what the pages show and which set records go out. A test first alters stored records through
// settings() or scripts a refusal, because a page reads them when it is opened, and then opens the
// page by its label. Edits follow, and save() or saveOne() triggers the sending and yields the
// records. An empty save() therefore means that the page found nothing to change. Reopening a page
// shows whether the values survive the trip to the recorder and back.
const std::string kBadMailAddress = ": Email Address should formats correctly or null!";

/// Moves through the form with Tab, twice around, pressing Return in each line edit.
void tabThrough(QWidget& form) {
    // The form must hold at least one line edit, since the result is used unchecked.
    form.findChild<QLineEdit*>()->setFocus();
    for (int step = 0; step < 60; ++step) {
        // Focus is looked up anew at each step because Tab moves it. With no focus widget in the
        // window, the keys go to the form itself.
        QWidget& focused = form.window()->focusWidget() != nullptr ? *form.window()->focusWidget() : form;
        // Return in a QDialog can press its default button and so end the dialog halfway through
        // the walk. A dialog opened on its own is a window and therefore gets Tab alone.
        if (focused.inherits("QLineEdit") && !form.isWindow()) {
            press(focused, Qt::Key_Return);
        }
        press(focused, Qt::Key_Tab);
    }
}

using Looking = NetworkTest;

// Leaving a field can run the page's editing code although the operator changed nothing. Stored
// values that a widget shows differently, such as minutes of -30, must not be written back in the
// widget's version.
TEST_F(Looking, ChangesNothingHoweverOddTheStoredValues) {
    seed(kGetDdns, "EN", 0);
    settings().edit(kGetNtp, [](sim::Element& ntp) { ntp.set("EN", 7).set("H", -5).set("M", -30).set("IVAL", 0); });
    // The bytes given to N1 are not valid UTF-8, so turning them into UTF-8 text and back would
    // change them.
    settings().edit(kGetMail, [](sim::Element& mail) {
        mail.set("A", 0x02007805).child("RCV").set("A1", "nobody").set("N1", "\xB1\xA3\xB0\xB2");
    });
    settings().edit(kGetCards, [](sim::Element& cards) {
        cards.set("DVRPORT", 800).set("DEFAULTROUTE", 3).child("MULTICAST").set("IP4", "");
        cards.child("ETHARRAY").child("ETH00").set("DHCP", 2).child("IP").set("IP4", "10.0.0.0");
        cards.child("PPPOE").set("ENABLE", 5).set("PASSWORD", "p@ss");
    });
    seed(kGetWifiMode, "MODE", 2);
    seed(kGet3G, "EN", 2);

    for (const char* label : {"DDNS Setting", "NTP Setting", "Email Setting", "Network Setting"}) {
        tabThrough(openPage(label));
    }
    // btnAdvance is looked up on the page on show, here Network Setting as the last one opened, so
    // this has to follow the loop. Pressing OK in the dialog must not count as a change either.
    confirmIn("btnAdvance", tabThrough);
    EXPECT_TRUE(save().empty());
    expectShown(openPage("DDNS Setting"), {{"editDDNSUserName", "warehouse"}, {"editDDNSpasswd2", "gate7key"}});
    expectShown(openPage("NTP Setting"), {{"spinBoxH", "-5"}, {"spinBoxM", "30"}, {"checkBoxTiny", "checked"}});
    expectShown(openPage("Email Setting"), {{"send_per_time_comboBox", ""}});
}

using Ddns = NetworkTest;

// Two accounts are edited in one visit and go out in one record, so the page has to hold the first
// one while the second is on show.
TEST_F(Ddns, EachProviderKeepsItsOwnAccount) {
    const Texts account = {{"editDDNSServerName", "ddns.example"}, {"editDDNSPort", "8080"},
                           {"editDDNSUserName", "yard"},           {"editDDNSPasswd", "second"},
                           {"editDDNSpasswd2", "second"},          {"editDDNSDomainName", "yard.example"}};
    QWidget& page = openPage("DDNS Setting");
    // Both password fields are filled alike because the page refuses to switch provider while they
    // differ.
    fill(page, {{"editDDNSPasswd", "first"}, {"editDDNSpasswd2", "first"}});
    choose(get("comboDDNSType"), "Site Directory");
    expectShown(page,
                {{"editDDNSServerName", "directory.site.example"}, {"editDDNSPort", "7070"}, {"editDDNSpasswd2", ""}});
    fill(page, account);
    // Switching the service off locks the fields but does not discard them: the record below has
    // EN 0 and still carries the new account.
    setChecked(get("checkBoDDNS"), false);
    EXPECT_EQ(usable(page, {"comboDDNSType", "editDDNSPort", "editDDNSPasswd"}), QStringList{});

    const sim::Request sent = saveOne(kSetDdns);
    EXPECT_EQ(sent.number("EN"), 0);
    // HI is the index of the chosen account among the DDNS children, counted from zero: 9 here,
    // and child 9 below holds what was typed for Site Directory.
    EXPECT_EQ(sent.number("HI"), 9);
    EXPECT_EQ(sent.child("DDNS", 0).text("P"), "first");
    EXPECT_EQ(sent.child("DDNS", 0).number("UpdateIPTime"), 60);
    // A last occurrence at position 0 means that the text starts with this. Attributes after PORT
    // are left unchecked.
    EXPECT_EQ(sent.child("DDNS", 9).print().rfind(
                  R"(<DDNS N="yard" P="second" DOM="yard.example" S="ddns.example" PORT="8080")"),
              0U);
    expectShown(reopenPage("DDNS Setting"), account);
    EXPECT_EQ(shown(get("comboDDNSType")), "Site Directory");
}

// Only the first password field is changed, so it no longer matches the confirmation. The mismatch
// blocks a change of provider, which puts the list back on Example Names, as well as saving.
TEST_F(Ddns, AnUnconfirmedPasswordIsNeverSent) {
    const Messages inconsistent = {"error: DDNS password inconsistent!"};
    fill(openPage("DDNS Setting"), {{"editDDNSPasswd", "typo"}});
    EXPECT_EQ(messagesFrom([&] { choose(get("comboDDNSType"), "Roaming Hosts"); }), inconsistent);
    EXPECT_EQ(shown(get("comboDDNSType")), "Example Names");
    EXPECT_EQ(clickSave(), inconsistent);
    EXPECT_TRUE(sentSets().empty());
}

TEST_F(Ddns, AProviderWithoutAnEntryIsNeitherListedNorEdited) {
    // Provider number 10 lies one past index 9, the account used above, and has no account to
    // edit. Its name then drops out of the list although HI selects it.
    settings().edit(kGetProviders, [](sim::Element& list) { list.child("Node", 1).set("Type", 10); });
    seed(kGetDdns, "HI", 10);
    QWidget& page = openPage("DDNS Setting");
    EXPECT_EQ(entries(get("comboDDNSType")), (QStringList{"Example Names", "Site Directory"}));
    // Two clicks bring the check box back to its first state, so nothing is left to save. They
    // also make the page enable its fields again, which must not unlock those of a missing
    // account.
    click(get("checkBoDDNS"));
    click(get("checkBoDDNS"));
    EXPECT_EQ(usable(page, {"comboDDNSType", "editDDNSServerName", "editDDNSPort"}), QStringList{"comboDDNSType"});
    EXPECT_TRUE(save().empty());
}

// Each script refuses one request. The first showing fails on the DDNS record, the second gets
// that but fails on the providers, the third gets both and enables the form. The fourth reads
// nothing, which leaves the count at 3.
TEST_F(Ddns, AFailedReadIsRepeatedAtTheNextShowing) {
    recorder().script(kGetDdns, sim::Script().refuse(sim::kNoRight).once());
    recorder().script(kGetProviders, sim::Script().refuse(sim::kNoRight).once());
    EXPECT_EQ(messagesFrom([&] { openPage("DDNS Setting"); }), Messages{"error: Get DDNS Parameter Error！"});
    EXPECT_FALSE(find(openPage("DDNS Setting"), "checkBoDDNS").isEnabled());
    EXPECT_TRUE(find(openPage("DDNS Setting"), "checkBoDDNS").isEnabled());
    openPage("DDNS Setting");
    EXPECT_EQ(recorder().journal().count(kGetDdns), 3U);
}

// savedZone() saves as a side effect and needs a pending change, since saveOne() expects exactly
// one record. It joins the attributes as sent, so a sign on the minutes would show: "-3:30"
// against "-3:-30".
class Ntp : public NetworkTest {
protected:
    std::string savedZone() {
        const sim::Request sent = saveOne(kSetNtp);
        return sent.text("H") + ":" + sent.text("M");
    }
};

TEST_F(Ntp, EditsAreSavedAndReadBack) {
    const Texts server = {{"editNTPAddr", "clock.example"}, {"editNTPPort", "1123"}, {"editNTFInterval", "10080"}};
    QWidget& page = openPage("NTP Setting");
    fill(page, server);
    EXPECT_EQ(messagesFrom([&] {
                  // Both entries are refused, and the fields return to 10080 and 1123, as the
                  // saved record confirms.
                  fill(page, {{"editNTFInterval", "0"}, {"editNTPPort", ""}});
              }),
              (Messages{"error: Update Frequency takes a number from 1 to 10080",
                        "error: NTP Port takes a number from 0 to 65535"}));
    choose(get("comboBox"), "(GMT+05:00)Islamabad");
    // The hours follow the chosen zone, and the minutes stay locked until checkBoxTiny is set.
    EXPECT_EQ(usable(page, {"spinBoxH", "spinBoxM"}), QStringList{});
    setChecked(get("checkBoxTiny"));
    enter(get("spinBoxM"), "45");
    setChecked(get("checkBoNTP"), false);
    EXPECT_EQ(usable(page, {"editNTPAddr", "comboBox", "checkBoxTiny", "spinBoxM"}), QStringList{});

    EXPECT_EQ(saveOne(kSetNtp).erase("CH").print(),
              R"(<PARAMETERS EN="0" IVAL="10080" H="5" M="45" N="clock.example" P="1123"/>)");
    QWidget& again = reopenPage("NTP Setting");
    expectShown(again, server);
    expectShown(again, {{"comboBox", "(GMT+05:00)Islamabad"}, {"spinBoxH", "5"}, {"spinBoxM", "45"}});
}

TEST_F(Ntp, MinutesGoOutWithoutASignOnEitherSideOfGreenwich) {
    openPage("NTP Setting");
    choose(get("comboBox"), "(GMT-03:00)Brasilia");
    setChecked(get("checkBoxTiny"));
    enter(get("spinBoxM"), "30");
    EXPECT_EQ(savedZone(), "-3:30");

    QWidget& again = reopenPage("NTP Setting");
    expectShown(again, {{"spinBoxH", "-3"}, {"spinBoxM", "30"}, {"checkBoxTiny", "checked"}});
    // The 30 minutes stay in place while the zone changes, so each round alters the hours alone
    // and has one record to send.
    for (const auto& [zone, sent] : std::vector<std::pair<QString, std::string>>{
             {"(GMT-12:00)Eniwetok", "-12:30"}, {"(GMT)Greenwich Mean", "0:30"}, {"(GMT+13:00)Nuku 'alofa", "13:30"}}) {
        choose(get("comboBox"), zone);
        EXPECT_EQ(savedZone(), sent);
    }
    // Clearing the box sends the minutes as 0 instead of keeping the 30.
    setChecked(get("checkBoxTiny"), false);
    EXPECT_EQ(savedZone(), "13:0");
}

TEST_F(Ntp, NegativeMinutesOfTheRecorderAreShownWithoutASignAndKeptUntilChanged) {
    // The record is altered before the page is opened afresh, so the new page reads it. A pointer
    // is returned because plain return type deduction would drop the reference and try to copy the
    // widget.
    const auto openWith = [this](int minutes) {
        settings().edit(kGetNtp, [&](sim::Element& ntp) { ntp.set("H", -5).set("M", minutes); });
        closeDialog();
        return &openPage("NTP Setting");
    };
    expectShown(*openWith(-30), {{"spinBoxH", "-5"}, {"spinBoxM", "30"}, {"checkBoxTiny", "checked"}});
    EXPECT_TRUE(save().empty());
    // Changing the zone rewrites the minutes too: the stored -30 goes out as 30.
    choose(get("comboBox"), "(GMT-03:00)Brasilia");
    EXPECT_EQ(savedZone(), "-3:30");

    openWith(-30);
    enter(get("spinBoxM"), "45");
    EXPECT_EQ(savedZone(), "-5:45");
    // Minutes of -100 lose their sign and are then limited to 59. Choosing a zone with the same
    // hour, -5, is no change, so -100 stays stored; moving to -4 sends the 59.
    expectShown(*openWith(-100), {{"spinBoxM", "59"}});
    choose(get("comboBox"), "(GMT-05:00)Eastern Time (U.S.)");
    EXPECT_TRUE(save().empty());
    choose(get("comboBox"), "(GMT-04:00)San Diego");
    EXPECT_EQ(savedZone(), "-4:59");
}

class Mail : public NetworkTest {
protected:
    QTableWidget& table() { return get<QTableWidget>("tableWidget"); }
    QString cell(int row, int column) { return table().item(row, column)->text(); }

    /// Leaves the cell's editor open.
    void typeInCell(int row, int column, const QString& text) {
        // visualItemRect() is in viewport coordinates, so the double click goes to the viewport.
        // The cell must already have an item.
        doubleClickAt(*table().viewport(), table().visualItemRect(table().item(row, column)).center());
        type(*table().indexWidget(table().model()->index(row, column)), text);
    }
};

TEST_F(Mail, AnAccountAndThreeReceiversAreSavedAndReadBack) {
    const Texts account = {{"sendAddress_lineEdit", "yard@site.example"},
                           {"password_lineEdit_2", "stamp"},
                           {"confirm_password_lineEdit_3", "stamp"},
                           {"smtp_server_lineEdit_2", "mx.example"},
                           {"smtp_port_lineEdit_3", "587"}};
    const QStringList receivers = {"Ann", "ann@a.example", "Zoë", "zoe@b.example", "Cy", "cy@c.example"};
    fill(openPage("Email Setting"), account);
    choose(get("send_per_time_comboBox"), "55S");
    setChecked(get("ssl_checkBox"), false);
    // Names and addresses alternate, so index 3 lands in row 1, column 1: Zoë's address.
    for (int index = 0; index < receivers.size(); ++index) {
        typeInCell(index / 2, index % 2, receivers[index]);
    }

    // N is the part of the sender's address before the @, while POP3 was not edited and keeps its
    // stored value.
    EXPECT_EQ(
        saveOne(kSetMail).erase("CH").print(),
        R"(<PARAMETERS N="yard" P="stamp" SMTP="mx.example" POP3="pop.example.org" A="16791296" PORT="587">)"
        R"(<SND N="yard" A="yard@site.example"/>)"
        R"(<RCV N0="Ann" A0="ann@a.example" N1="Zoë" A1="zoe@b.example" N2="Cy" A2="cy@c.example"/></PARAMETERS>)");
    expectShown(reopenPage("Email Setting"), account);
    expectShown(*shownPage(), {{"send_per_time_comboBox", "55S"}, {"ssl_checkBox", "unchecked"}});
    for (int index = 0; index < receivers.size(); ++index) {
        EXPECT_EQ(cell(index / 2, index % 2), receivers[index]);
    }
}

TEST_F(Mail, WhatCannotBeStoredDoesNotStayOnScreen) {
    QWidget& page = openPage("Email Setting");
    EXPECT_EQ(messagesFrom([&] {
                  // The list may name a field twice, and it is filled in order: first an address
                  // without @, then none at all.
                  fill(page, {{"sendAddress_lineEdit", "nobody"}, {"sendAddress_lineEdit", ""}});
              }),
              (Messages{kBadMailAddress, "error: Email Address cannot be empty"}));
    EXPECT_EQ(shown(get("sendAddress_lineEdit")), "recorder@example.org");
    typeInCell(0, 1, "guard@gate");
    // The click elsewhere ends the open editor, and that is when the address is checked and the
    // old one put back.
    EXPECT_EQ(messagesFrom([&] { click(get("smtp_server_lineEdit_2")); }), Messages{kBadMailAddress});
    EXPECT_EQ(cell(0, 1), "guard@example.org");
    EXPECT_TRUE(save().empty());

    enter(get("smtp_port_lineEdit_3"), "70000");
    // Twenty letters are cut to 15. The limit counts characters, as these take 30 bytes in UTF-8.
    typeInCell(2, 0, QString(20, u'é'));
    const sim::Request sent = saveOne(kSetMail);
    EXPECT_EQ(sent.text("PORT"), shown(get("smtp_port_lineEdit_3")).toStdString());
    EXPECT_EQ(cell(2, 0), QString(15, u'é'));
    EXPECT_EQ(sent.child("RCV").text("N2"), cell(2, 0).toStdString());
    EXPECT_EQ(sent.text("N"), "alarms");

    enter(get("password_lineEdit_2"), "typo");
    EXPECT_EQ(clickSave(), Messages{"error: Password inconsistent!"});
    EXPECT_TRUE(sentSets().empty());
}

TEST_F(Mail, TabFromAReceiversEditorKeepsWhatWasTypedAndLeavesTheTable) {
    openPage("Email Setting");
    typeInCell(2, 1, "cy@c.example");
    // The focus widget is the cell's open editor. Tab there must store the text and go on to the
    // button after the table, not to the next cell.
    press(*QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &get("del_pushButton"));
    typeInCell(0, 0, "Ann");
    press(*QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &get("attachment_checkBox"));
    EXPECT_EQ(
        saveOne(kSetMail).child("RCV").print(),
        R"(<RCV N0="Ann" A0="guard@example.org" N1="Site manager" A1="manager@example.org" N2="" A2="cy@c.example"/>)");
}

TEST_F(Mail, DeleteEmptiesOnlyTheSelectedReceiver) {
    // Tabbing through the form must not select a receiver, or the delete that follows would empty
    // one.
    tabThrough(openPage("Email Setting"));
    click(get("del_pushButton"));
    EXPECT_TRUE(save().empty());

    clickCell(table(), 1);
    click(get("del_pushButton"));
    EXPECT_EQ(cell(1, 0), "");
    // The receivers keep their places: the second is blanked and nothing moves up.
    EXPECT_EQ(saveOne(kSetMail).child("RCV").print(),
              R"(<RCV N0="Night guard" A0="guard@example.org" N1="" A1="" N2="" A2=""/>)");
}

}  // namespace
}  // namespace test

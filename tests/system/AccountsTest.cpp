// The account page with its two dialogs, and the page of the users who are online.

#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QTableWidget>

#include "TableRows.h"
#include "dvr_common.h"
#include "gui/DialogTest.h"
#include "simulator/Accounts.h"
#include "simulator/InitialSettings.h"
#include "user_DlgEdit.h"

namespace test {
namespace {

constexpr int kGetAccounts = sim::Accounts::kTableV2;
constexpr int kSetAccounts = 0x4164;
constexpr int kGetOwnAccount = 0x302A;
constexpr int kGetOnlineUsers = sim::Accounts::kOnlineUsers;

const QString kPage = "Acount Setting";
const Messages kReadError{"error: Get parameter error"};
const Messages kBadName{"error: User name incorrect or already exists"};
const Messages kDeleteQuestion{"Warning: Are you sure to delete the user?"};
const Messages kOwnAccount{"error: The current user can not be deleted"};

using Body = std::function<void(QDialog&)>;

/// An element written out in full from the simulator's shorthand.
std::string xml(const std::string& shorthand) {
    // Expected and sent elements are compared as printed text, so a range such as A0-2='1' has to
    // become A0, A1 and A2 first.
    return sim::expand(sim::Element::parse(shorthand)).print();
}

Messages pressOk(QDialog& form) {
    return messagesFrom([&] { click(find(form, "btnOK")); });
}

QStringList lockedIn(QDialog& form) {
    QStringList locked;
    // The result keeps this order, so expectations must list the names in the same one. The fields
    // of the physical address are not looked at.
    for (const char* name : {"editUserName", "editPassword", "editPassword2", "comboPriority", "editUserIP"}) {
        if (!find(form, name).isEnabled()) {
            locked << name;
        }
    }
    return locked;
}

/// Scrolls to a box of the "Local" or the "Remote" channel table; row 0 is "All".
QWidget& channelBox(QDialog& form, const QString& side, int row) {
    // Because of the "All" row, row n stands for channel n, which is attribute A(n-1) in the saved
    // arrays: row 3 is A2.
    auto& table = find<QTableWidget>(form, "table" + side + "Channel");
    table.scrollTo(table.model()->index(row, 0));
    return *table.cellWidget(row, 0);
}

/// The recorder starts with "admin", "default" and "gatehouse" in slots 0 to 2.
class Accounts : public DialogTest {
protected:
    // Slots count from 0 and include the free ones. Tests seed before they open the page, so that
    // it reads the changed table.
    void seed(int slot, const std::function<void(sim::Element&)>& change) {
        settings().edit(kGetAccounts, [&](sim::Element& table) { change(table.child("U", slot)); });
    }
    void seedName(int slot, const std::string& name) {
        seed(slot, [&](sim::Element& account) { account.set("N", name); });
    }

    QTableWidget& table() { return get<QTableWidget>("tableWidget"); }
    QWidget& buttonFor(int row, const QString& name) {
        // The row is selected first, since the buttons act on the selected account. Rows are not
        // slots: a free slot has no row, so later accounts move up.
        clickCell(table(), row);
        return get(name);
    }

    /// Runs `body` in the dialog that the button opens, and presses "OK".
    void confirmIn(QWidget& opener, const Body& body) {
        inDialogOf(opener, [&](QDialog& form) {
            body(form);
            click(find(form, "btnOK"));
            // Input that the dialog refuses would leave it open, so this also proves that "OK"
            // accepted what `body` entered.
            EXPECT_FALSE(form.isVisible());
        });
    }
    void add(const QString& name, const QString& password) {
        confirmIn(get("btnAdd"), [&](QDialog& form) {
            enter(find(form, "editUserName"), name);
            enter(find(form, "editPassword"), password);
            type(find(form, "editPassword2"), password);
        });
    }
    Messages remove(int row, Answer answer = Answer::kOk) {
        // An empty result means that not even the question came up, so `answer` went unused.
        return messagesFrom([&] { click(buttonFor(row, "btnDelete")); }, {answer});
    }

    /// Saves, and returns a slot of the table that must then have been sent.
    sim::Element saved(int slot) {
        const Requests sent = save();
        EXPECT_EQ(sent.size(), 1U);
        // `at` throws when nothing was sent, which ends the test here. Tests that expect no change
        // check that `save()` is empty instead.
        EXPECT_EQ(sent.at(0).type, kSetAccounts);
        return sent.at(0).child("U", slot);
    }

    int logInAs(const char* name, const char* password) {
        VEXO_NET_DVR_DEVICEINFO device;
        // Logs in beside the dialog's own session, so it shows what the recorder itself accepts.
        // The result is -1 on failure, otherwise the id for further calls.
        return U7_NET_DVR_Login(sim::Recorder::kAddress, recorder().port(), name, password, &device);
    }
};

TEST_F(Accounts, ANewUserIsAGuestWhoInheritsNothingAndLogsInWithHisRights) {
    // Slot 3 has no name and so counts as free, but it still holds a password, a binding and
    // rights. None of them may pass to the account that takes the slot.
    seed(3, [](sim::Element& last) {
        last.set("P", "leftover").set("IP4", "10.0.0.9").set("MAC", "02:00:00:00:00:09");
        last.child("RR").set("A3", 1).set("A20", 1);
    });
    EXPECT_EQ(logInAs("bob", "pw1"), -1);

    openPage(kPage);
    // The field does not take the hyphen: the account is saved, and later logs in, with "pw1".
    add("bob", "pw-1");
    EXPECT_EQ(rowsOf(table()).at(3), "bob|Guest||00:00:00:00:00:00");
    confirmIn(buttonFor(3, "btnRight"), [](QDialog& form) {
        choose(find(form, "comboBoxRemote"), "Remote Preview");
        // Row 3 is channel 3, so it is A2 of EP that turns 0 below, and bit 2 that is missing from
        // the preview right after the login.
        setChecked(channelBox(form, "Remote", 3), false);
    });
    EXPECT_EQ(saved(3).print(), xml("<U N='bob' P='pw1' PRI='0' IP4='' MAC='00:00:00:00:00:00'>"
                                    "<LR A0-1='0' A2='1' A3='0' A4='1' A5-8='0' A9='1' A10-31='0'/>"
                                    "<RR A0-1='0' A2='1' A3='0' A4='1' A5-6='0' A7='1' A8-12='0' A13='1' A14-31='0'/>"
                                    "<LPR A0-63='1'/><EP A0-1='1' A2='0' A3-63='1'/><ELPB A0-63='1'/><ERPB A0-63='1'/>"
                                    "<ELR A0-63='0'/><ERR A0-63='0'/><ELP A0-63='0'/><ERP A0-63='0'/><LB A0-63='0'/>"
                                    "</U>"));
    // What was just sent is now the state to compare with, so a second save has nothing to send.
    EXPECT_TRUE(save().empty());

    EXPECT_EQ(logInAs("bob", "leftover"), -1);
    const int bob = logInAs("bob", "pw1");
    // The calls below need a valid id, so a failed login must stop the test.
    ASSERT_GT(bob, 0);
    VEXO_NET_DVR_USER_INFO_V2 account{};
    ASSERT_EQ(U7_NET_DVR_GetUserInfo_V2(bob, &account), 1U);
    EXPECT_EQ(account.byPriority, VEXO_USER_GUEST);
    const QMBitArray preview = checkUserRight(bob, kActionPreview);
    EXPECT_EQ(preview.count(false), 1);
    EXPECT_FALSE(preview.testBit(2));
    EXPECT_TRUE(checkUserRight(bob, kActionLog).isNotZero());
    EXPECT_FALSE(checkUserRight(bob, kActionSettings).isNotZero());
}

TEST_F(Accounts, TheOlderTableIsAViewOfTheSameAccounts) {
    VEXO_NET_DVR_USER users{};
    uint32_t size = 0;
    ASSERT_EQ(U7_NET_DVR_GetDVRConfig(userId(), U7_NET_DVR_GET_USER, 0, &users, sizeof users, &size), 1U);
    EXPECT_EQ(logInAs("gatehouse", "trellis"), -1) << "it is bound to another machine";

    // Clearing both the address and the physical address lifts the binding, so the same name and
    // password are accepted from this machine afterwards.
    users.struUser[2].struUserIP = {};
    std::fill_n(users.struUser[2].byMacAddr, VEXO_MACADDR_LEN, 0);
    users.struUser[2].byRemotePlayback[5] = 1;
    ASSERT_EQ(U7_NET_DVR_SetDVRConfig(userId(), U7_NET_DVR_SET_USER, 0, &users, sizeof users), 1U);
    settle();

    VEXO_NET_DVR_USER_INFO own{};
    ASSERT_EQ(U7_NET_DVR_GetUserInfo(logInAs("gatehouse", "trellis"), &own), 1U);
    // Entry 5 is the one set through the older table; its neighbours show that nothing else moved.
    EXPECT_EQ(std::vector<int>(own.byRemotePlayback, own.byRemotePlayback + 7), (std::vector{1, 1, 1, 0, 0, 1, 0}));
}

TEST_F(Accounts, AnAnswerWithoutAnAdministratorIsAFailedRead) {
    // The answer arrives but holds no account at all. The page must treat this like a refused read
    // and stay locked, or a save could replace the recorder's accounts with an empty table.
    recorder().answer(kGetAccounts, "<PARAMETERS/>");
    EXPECT_EQ(messagesFrom([&] { click(button(dialog(), "Account")); }), kReadError);
    EXPECT_FALSE(get("btnAdd").isEnabled());
    EXPECT_TRUE(save().empty());

    // With the script gone the simulator answers from its own table again, and opening the page
    // once more reads it.
    recorder().clearScripts();
    openPage(kPage);
    EXPECT_EQ(rowsOf(table()), (Rows{"admin|Administrator||00:00:00:00:00:00", "default|Guest||00:00:00:00:00:00",
                                     "gatehouse|Operator|192.168.1.50|02:00:00:00:0c:50"}));
}

TEST_F(Accounts, LookingAndCancellingChangeNothing) {
    // Values that the page cannot show faithfully: bytes that are not UTF-8, an unknown type 7,
    // and a 2 where 0 or 1 is usual. A save that normalised any of them would send a request, and
    // the last line would fail.
    seed(2, [](sim::Element& odd) {
        odd.set("N", "caf\xE9").set("P", "p@ss w\xF6rd").set("PRI", 7).set("IP4", "0.0.0.0");
        odd.child("LR").set("A4", 2);
        odd.child("ELPB").set("A1", 2);
    });
    openPage(kPage);
    // Column 1 is the type. The unknown 7 reads "None" here and leaves the type box of the dialog
    // empty, yet "OK" must not replace it.
    EXPECT_EQ(table().item(2, 1)->text(), "None");
    confirmIn(buttonFor(2, "btnChange"), [](QDialog& form) { EXPECT_EQ(shown(find(form, "comboPriority")), ""); });
    confirmIn(buttonFor(2, "btnRight"), [](QDialog& form) {
        // The stored 2 counts as set on display, but must stay a 2 after "OK".
        EXPECT_EQ(shown(find(form, "checkLocalRight4")), "checked");
        EXPECT_EQ(shown(channelBox(form, "Local", 2)), "unchecked");
        // Two clicks bring the box back to where it was, so the dialog has been edited without a
        // net change.
        click(channelBox(form, "Local", 1));
        click(channelBox(form, "Local", 1));
        choose(find(form, "comboBoxLocal"), "LocalPTZ");
    });

    // Both dialogs get real changes here, so an empty save proves that "Cancel" drops them.
    for (const char* opener : {"btnAdd", "btnChange"}) {
        inDialogOf(buttonFor(2, opener), [](QDialog& form) {
            enter(find(form, "editUserName"), "eve");
            choose(find(form, "comboPriority"), "Operator");
            click(find(form, "btnCancel"));
        });
    }
    inDialogOf(buttonFor(2, "btnRight"), [](QDialog& form) {
        click(find(form, "checkRemoteRight0"));
        // Escape has to discard the ticked right just as "Cancel" does.
        press(form, Qt::Key_Escape);
    });
    EXPECT_TRUE(save().empty());
}

TEST_F(Accounts, BadInputKeepsTheDialogOpenAndAClearedAddressUnbinds) {
    // Fills each remaining slot, so that there is no room for a new user; it also provides the
    // "user7" that a later case collides with.
    for (int slot = 3; slot < VEXO_MAX_USERS; ++slot) {
        seedName(slot, "user" + std::to_string(slot));
    }
    openPage(kPage);
    EXPECT_EQ(messagesFrom([&] { click(get("btnAdd")); }), Messages{"error: The user full!"});

    const struct {
        const char* edit;
        const char* text;
        Messages refusal;
        const char* shownAfterwards;
    } cases[] = {
        {"editUserName", "", kBadName, "gatehouse"},
        {"editUserName", "user7", kBadName, "gatehouse"},
        {"editUserIP", "192.168.1.256", {"error: IP format error"}, "192.168.1.50"},
        {"editUserIP", "0.1.2.3", {"error: IP format error"}, "192.168.1.50"},
        {"editMACAddr5", "", {"error: Physical address error!"}, "c"},
        {"editPassword", "other", {"error: Password is not Consistent!"}, "other"},
    };
    // All cases run in one open dialog. A refused name, address or physical address goes back to
    // its old value, so the next case meets only its own error. The password stays as typed, which
    // is why its case comes last.
    confirmIn(buttonFor(2, "btnChange"), [&](QDialog& form) {
        for (const auto& each : cases) {
            type(find(form, each.edit), each.text);
            EXPECT_EQ(pressOk(form), each.refusal) << each.edit;
            EXPECT_EQ(shown(find(form, each.edit)), each.shownAfterwards);
        }
        // Repeats the password that the last case left behind; without this, "OK" would go on
        // being refused.
        enter(find(form, "editPassword2"), "other");
        // Differs from the existing "user7" only in case, and is accepted: names are compared case
        // by case.
        enter(find(form, "editUserName"), "User7");
        // The "x" is not taken and the rest is saved in lower case, so the first byte becomes
        // "fe".
        enter(find(form, "editMACAddr1"), "Fxe");
        type(find(form, "editUserIP"), "");
    });
    sim::Element account = saved(2);
    // Only the account's own attributes matter here; its rights are left out of the comparison.
    account.children.clear();
    EXPECT_EQ(account.print(), xml("<U N='User7' P='other' PRI='1' IP4='' MAC='fe:00:00:00:0c:50'/>"));
}

TEST_F(Accounts, ANewUserIsNotBoundToAnAddressThatBeginsWithZero) {
    openPage(kPage);
    inDialogOf(get("btnAdd"), [](QDialog& form) {
        enter(find(form, "editUserName"), "bob");
        enter(find(form, "editPassword"), "pw1");
        enter(find(form, "editPassword2"), "pw1");
        // Four numbers in range, but the first is 0. The edit dialog falls back to the account's
        // old address after such input; a new user has none, so the field ends up empty.
        type(find(form, "editUserIP"), "0.1.2.3");
        EXPECT_EQ(pressOk(form), Messages{"error: IP format error"});
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(shown(find(form, "editUserIP")), "");
        click(find(form, "btnCancel"));
    });
    EXPECT_TRUE(save().empty());
}

TEST_F(Accounts, ReservedSlotsAreLockedAndATypeBringsItsRights) {
    // A3 is among the rights that a type sets and A20 is not. Choosing "Operator" below therefore
    // turns A3 to 0, while A20 keeps its 1.
    seed(1, [](sim::Element& account) { account.child("RR").set("A3", 1).set("A20", 1); });
    openPage(kPage);
    // A plain click, without `inDialogOf`: no dialog is expected for the rights of the first
    // account.
    click(buttonFor(0, "btnRight"));
    // The first two accounts cannot be deleted, and the page does not even ask.
    EXPECT_EQ(remove(0), Messages{});
    EXPECT_EQ(remove(1), Messages{});
    inDialogOf(buttonFor(0, "btnChange"), [](QDialog& form) {
        // The administrator keeps name and type, while password and address stay open to change.
        EXPECT_EQ(lockedIn(form), (QStringList{"editUserName", "comboPriority"}));
        EXPECT_EQ(shown(find(form, "comboPriority")), "Administrator");
    });
    confirmIn(buttonFor(1, "btnChange"), [](QDialog& form) {
        choose(find(form, "comboPriority"), "Operator");
        enter(find(form, "editUserIP"), "10.1.2.3");
        // Checked after the type was changed, which must not unlock the name or the passwords. The
        // saved account still has its old password.
        EXPECT_EQ(lockedIn(form), (QStringList{"editUserName", "editPassword", "editPassword2"}));
    });
    EXPECT_EQ(saved(1).print(), xml("<U N='default' P='trellis' PRI='1' IP4='10.1.2.3' MAC='00:00:00:00:00:00'>"
                                    "<LR A0-2='1' A3='0' A4-9='1' A10-31='0'/>"
                                    "<RR A0-2='1' A3='0' A4-13='1' A14-19='0' A20='1' A21-31='0'/>"
                                    "<LPR A0-63='1'/><EP A0-63='1'/><ELPB A0-63='1'/><ERPB A0-63='1'/>"
                                    "<ELR A0-63='1'/><ERR A0-63='1'/><ELP A0-63='1'/><ERP A0-63='1'/><LB A0-63='1'/>"
                                    "</U>"));
}

TEST_F(Accounts, TheFirstTwoRowsAreKeptAndAFreeSecondSlotCanBeNamed) {
    // With slot 1 free, the rows are slot 0, slot 2 ("gatehouse") and slot 3 ("visitor").
    seedName(1, "");
    seedName(3, "visitor");
    openPage(kPage);
    // It is the row that protects an account from deletion, not the slot.
    EXPECT_EQ(remove(1), Messages{});  // slot 2, on the second row
    EXPECT_EQ(remove(2, Answer::kCancel), kDeleteQuestion);
    EXPECT_TRUE(save().empty());
    EXPECT_EQ(remove(2), kDeleteQuestion);
    // The next line reads the second row, so the count must be right before the test goes on.
    ASSERT_EQ(table().rowCount(), 2);
    EXPECT_EQ(table().item(1, 0)->text(), "gatehouse");
    // Deleting empties the slot in place and clears its rights; the accounts in other slots do not
    // move.
    const sim::Element freed = saved(3);
    EXPECT_EQ(freed.text("N") + freed.text("P") + freed.text("IP4"), "");
    EXPECT_EQ(freed.child("RR").print(), xml("<RR A0-31='0'/>"));

    add("carol", "pw");
    // A new user takes the first free slot, here slot 1, ahead of the just freed slot 3.
    const sim::Element second = saved(1);
    EXPECT_EQ(second.text("N") + "/" + second.text("P"), "carol/pw");
}

TEST_F(Accounts, NobodyDeletesHisOwnAccount) {
    // Moves the account that the dialog is logged in with: "admin" now sits in slot 5, shown on
    // row 3, and slot 0 gets another name. Row 3 is not protected by its place, so only the check
    // for the own account can refuse.
    settings().edit(kGetAccounts, [](sim::Element& table) { table.child("U", 5) = table.child("U", 0); });
    seedName(0, "root");
    openPage(kPage);
    EXPECT_EQ(remove(3), kOwnAccount);

    // When the recorder does not tell who is logged in, the deletion stops without a question, and
    // the account stays. The refusal holds for one query, so the next attempt gets its answer.
    recorder().script(kGetOwnAccount, sim::Script().refuse(sim::kNoRight).once());
    EXPECT_EQ(remove(3), Messages{});

    // The new name exists only in the page so far. The account must still be recognised as the
    // user's own.
    confirmIn(buttonFor(3, "btnChange"), [](QDialog& form) { enter(find(form, "editUserName"), "alias"); });
    EXPECT_EQ(remove(3), kOwnAccount);
    EXPECT_EQ(saved(5).text("N"), "alias");
}

TEST_F(Accounts, AnOpenEditDialogGoesQuietlyWithItsPage) {
    QWidget& page = openPage(kPage);
    // Becomes null once the dialog is destroyed, so the test can look at it after closing without
    // touching a dead object.
    QPointer<QDialog> form;
    inDialogOf(get("btnAdd"), [&](QDialog& opened) {
        form = &opened;
        // Hiding ends the dialog without "OK" or "Cancel", so the object lives on as a child of
        // the page.
        opened.hide();
    });
    EXPECT_EQ(page.findChild<DlgUserInfo*>(), form.data());
    closeDialog();
    EXPECT_TRUE(form.isNull());
}

TEST_F(Accounts, EachRightWithChannelsSetsItsOwnArrayForTheRecordersChannels) {
    const struct {
        const char* side;
        int right;
        const char* item;
        std::string array;
    } cases[] = {
        {"Local", 0, "LocalPTZ", "ELP"},          {"Local", 1, "Local录像", "ELR"},
        {"Local", 2, "Local Playback", "ELPB"},   {"Local", 8, "LocalBackup", "LB"},
        {"Remote", 0, "Remote PTZ", "ERP"},       {"Remote", 1, "Remote Record", "ERR"},
        {"Remote", 2, "Remote Playback", "ERPB"}, {"Remote", 7, "Remote Preview", "EP"},
    };
    m_options.channels = 4;
    // A copy that collects the expected changes. The page keeps what earlier rounds saved, so each
    // round compares with the sum of all so far.
    sim::Element expected = settings().get(kGetAccounts).child("U", 1);
    openPage(kPage);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.item);
        const QString side = each.side;
        confirmIn(buttonFor(1, "btnRight"), [&](QDialog& form) {
            choose(find(form, "comboBox" + side), each.item);
            // Ticking a right also ticks its channels, so "All" shows checked at once. Unticking
            // row 2 then clears "All" and leaves A0, A2 and A3 set; A1 and the entries from A4 on,
            // beyond the four channels, keep their values.
            click(find(form, QString("check%1Right%2").arg(side).arg(each.right)));
            EXPECT_EQ(shown(channelBox(form, side, 0)), "checked");
            click(channelBox(form, side, 2));
            EXPECT_EQ(shown(channelBox(form, side, 0)), "unchecked");
        });
        expected.child(side == "Local" ? "LR" : "RR").set("A" + std::to_string(each.right), 1);
        expected.child(each.array).set("A0", 1).set("A2", 1).set("A3", 1);
        EXPECT_EQ(saved(1).print(), expected.print());
    }
}

TEST_F(Accounts, AllWorksOnTheShownArrayAndHiddenRightsPassThrough) {
    m_options.serial = "0020SIM";
    m_options.channels = 200;
    sim::Element expected = settings().get(kGetAccounts).child("U", 2);
    openPage(kPage);
    confirmIn(buttonFor(2, "btnRight"), [](QDialog& form) {
        EXPECT_FALSE(find(form, "checkLocalRight7").isVisible() || find(form, "checkRemoteRight12").isVisible());
        // One row for "All" and 64 for channels: the arrays end at A63, however many channels the
        // recorder has.
        EXPECT_EQ(find<QTableWidget>(form, "tableLocalChannel").rowCount(), 65);
        choose(find(form, "comboBoxLocal"), "Local预览");
        // All channels were set, so the first click clears them, and the click on row 64 sets A63
        // again. On the remote side "All" fills ERPB, the array shown before anything is chosen.
        click(channelBox(form, "Local", 0));
        click(channelBox(form, "Local", 64));
        click(channelBox(form, "Remote", 0));
        click(find(form, "checkRemoteRight3"));
    });
    expected.child("LPR") = sim::Element::parse(xml("<LPR A0-62='0' A63='1'/>"));
    expected.child("ERPB") = sim::Element::parse(xml("<ERPB A0-63='1'/>"));
    // The only right that was clicked. The hidden ones must come back from the dialog with the
    // values they had.
    expected.child("RR").set("A3", 1);
    EXPECT_EQ(saved(2).print(), expected.print());
}

TEST_F(Accounts, EachChannelTableIsOneTabStopInsideWhichTheArrowKeysReachTheBoxes) {
    m_options.channels = 64;
    sim::Element expected = settings().get(kGetAccounts).child("U", 2);
    const auto key = [](Qt::Key pressed, Qt::KeyboardModifiers modifiers = {}) {
        // Keys go to whatever has the focus at that moment, so a wrong step in the tab order sends
        // the following keys astray.
        press(*QApplication::focusWidget(), pressed, modifiers);
    };
    openPage(kPage);
    confirmIn(buttonFor(2, "btnRight"), [&](QDialog& form) {
        choose(find(form, "comboBoxLocal"), "Local Playback");
        // Tab enters the table at "All"; two steps down reach row 2, whose box is A1.
        key(Qt::Key_Tab);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), &channelBox(form, "Local", 2));
        key(Qt::Key_Space);
        key(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), &channelBox(form, "Local", 64));
        key(Qt::Key_Space);
        // One Tab leaves the table from its last box, without passing through the 64 others.
        key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &find(form, "checkRemoteRight0"));
        key(Qt::Key_Backtab);
        // Going back, the focus lands on the table itself and not on one of its boxes.
        EXPECT_EQ(QApplication::focusWidget(), &find(form, "tableLocalChannel"));
    });
    sim::Element& granted = expected.child("ELPB");
    // Space flips a box, so each expected value is the opposite of what the recorder started with.
    granted.set("A1", 1 - granted.number("A1")).set("A63", 1 - granted.number("A63"));
    EXPECT_EQ(saved(2).print(), expected.print());
}

class OnlineUsers : public Accounts {
protected:
    Rows rows() { return rowsOf(get<QTableWidget>("userTable")); }
    Messages refresh() {
        return messagesFrom([this] { click(get("btn_RefreashUser")); });
    }
};

TEST_F(OnlineUsers, FollowTheRecordersLoginsOnRequest) {
    // The page shows whole seconds. A login at 12:00:05.8 reads as 12:00:05, which would lie
    // before a start at 12:00:05.7; the second taken off allows for that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    openPage("User Online");
    ASSERT_EQ(rows().size(), 2U);
    const QStringList own = QString::fromStdString(rows().at(1)).split('|');
    // The time is compared with itself here, since it cannot be known in advance; the next check
    // holds it between the start of the test and now.
    EXPECT_EQ(own, (QStringList{"admin", "Remote", own.at(2), "127.0.0.1"}));
    const QDateTime since = QDateTime::fromString(own.at(2), "yyyy-MM-dd hh:mm:ss");
    EXPECT_TRUE(before <= since && since <= QDateTime::currentDateTime()) << own.at(2).toStdString();

    ASSERT_GT(logInAs("default", "trellis"), 0);
    // Opening the page again does not ask the recorder, so the new login is still missing until
    // the refresh.
    openPage("User Online");
    EXPECT_EQ(rows().size(), 2U);
    EXPECT_EQ(refresh(), Messages{});
    EXPECT_EQ(rows().at(2).find("default|Remote|"), 0U);
}

TEST_F(OnlineUsers, AFailedQueryIsToldOnceAndKeepsTheList) {
    recorder().refuse(kGetOnlineUsers, sim::kNoRight);
    EXPECT_EQ(messagesFrom([&] { openPage("User Online"); }), kReadError);
    // The query is still refused, but coming back to the page brings no second message.
    openPage("User Online");
    EXPECT_EQ(rows(), Rows{});

    // TOTAL promises 40 users but two follow, and only those two get a row. The first is logged in
    // locally, so its address is left out of the list although the answer has one.
    recorder().answer(kGetOnlineUsers,
                      "<PARAMETERS TOTAL='40'><U N='门卫' L='2' T='1000028800' IP4='10.0.0.1'/>"
                      "<U N='ann' L='0' T='1000028800' IP4='10.0.0.2'/></PARAMETERS>");
    EXPECT_EQ(refresh(), Messages{});
    // The recorder's time runs eight hours ahead of UTC: 1000028800 less 28800 is 1000000000,
    // which is 01:46:40 UTC on that day. The page shows it in the time zone of this computer.
    const std::string time =
        QDateTime({2001, 9, 9}, {1, 46, 40}, Qt::UTC).toLocalTime().toString("yyyy-MM-dd hh:mm:ss").toStdString();
    const Rows expected{"门卫|Local|" + time + "|", "ann|Remote|" + time + "|10.0.0.2"};
    EXPECT_EQ(rows(), expected);

    // A failed refresh must report the error and leave the earlier rows, rather than empty the
    // list.
    recorder().refuse(kGetOnlineUsers, sim::kNoRight);
    EXPECT_EQ(refresh(), kReadError);
    EXPECT_EQ(rows(), expected);
}

}  // namespace
}  // namespace test

// The user's rights, the reboot prompt that depends on them, and the login shortcut.

#include "Tool.h"
#include "dvr_common.h"
#include "gui/DialogTest.h"
#include "simulator/Accounts.h"
#include "trellis/sdk.h"

namespace test {
namespace {

// Checks three helpers against a simulated recorder: the rights check, the restart prompt and the
// login shortcut. The rights tests first change the account that the simulator holds, through
// setRights or by editing its table, then call the helper and look at the granted bits, the
// message boxes or the recorder's journal. The journal matters for the restart, which the messages
// alone do not prove.
constexpr int kGetOwnAccount = 0x302A;
constexpr int kReboot = 0x3006;

class Rights : public DialogTest {
protected:
    // Lists the positions of the set bits, so that a failed comparison shows which ones were
    // granted.
    std::vector<int> grantedBits(int action) {
        const QMBitArray bits = checkUserRight(userId(), static_cast<VexoUserAction>(action));
        std::vector<int> granted;
        for (int bit = 0; bit < bits.size(); ++bit) {
            if (bits[bit]) {
                granted.push_back(bit);
            }
        }
        return granted;
    }
};

TEST_F(Rights, EachDeviceWideActionReadsItsOwnRight) {
    // Actions 3 to 5 have the same number as their right, the others do not: action 6 needs right
    // 11.
    const std::pair<int, int> rightOfAction[] = {{3, 3}, {4, 4},  {5, 5},  {6, 11}, {7, 12},
                                                 {8, 9}, {9, 13}, {10, 6}, {12, 8}, {14, 10}};
    for (const auto& [action, right] : rightOfAction) {
        setRights({static_cast<VEXO_REMOTE_RIGHT>(right)});
        EXPECT_EQ(grantedBits(action).size(), action == kActionBackup ? 64U : 1U) << action;
        setRights({});
        EXPECT_TRUE(grantedBits(action).empty()) << action;
    }
}

TEST_F(Rights, AChannelCountsOnlyWithTheValueOne) {
    const struct {
        int action;
        const char* list;
        int channel;
    } cases[] = {{0, "ERP", 0}, {1, "ERR", 7}, {2, "ERPB", 20}, {11, "EP", 63}};
    for (const auto& row : cases) {
        settings().edit(sim::Accounts::kTableV2, [&](sim::Element& accounts) {
            for (auto& [name, value] : accounts.child("U").child(row.list).attributes) {
                // The other channels hold "2" rather than "0", which shows that a non-zero value
                // is not enough.
                value = name == "A" + std::to_string(row.channel) ? "1" : "2";
            }
        });
        EXPECT_EQ(grantedBits(row.action), std::vector{row.channel}) << row.list;
    }
}

TEST_F(Rights, AnUnknownActionOrAnUnreadAccountGrantsNothing) {
    EXPECT_TRUE(grantedBits(13).empty());
    EXPECT_TRUE(grantedBits(15).empty());
    recorder().refuse(kGetOwnAccount, sim::kNoRight);
    EXPECT_TRUE(grantedBits(kActionSettings).empty());
}

TEST_F(Rights, TheRecorderRestartsOnlyAfterOkAndWithTheRight) {
    m_oSys_D.attach(userId());
    const std::string question = "提示: 操作完成\n是否现在重启?";
    EXPECT_EQ(messagesFrom([] { Tool::AskForReboot(); }, {Answer::kCancel}), Messages{question});

    setRights({VEXO_REMOTE_RIGHT_SETTINGS});
    // The error follows the question, so the right is checked after the OK and not before asking.
    EXPECT_EQ(messagesFrom([] { Tool::AskForReboot(); }), (Messages{question, "error: 您没有权限，请联系管理员。"}));
    // Gives a late restart request time to reach the journal, or the count could be zero too
    // early.
    settle();
    EXPECT_EQ(recorder().journal().count(kReboot), 0U);

    setRights({VEXO_REMOTE_RIGHT_REBOOT});
    EXPECT_EQ(messagesFrom([] { Tool::AskForReboot("Imported"); }), Messages{"提示: Imported\n是否现在重启?"});
    recorder().journal().await(kReboot);
}

TEST_F(Rights, LogOutLeavesTheDeviceLoggedIn) {
    std::string address = sim::Recorder::kAddress;
    std::string wrong = "wrong";
    EXPECT_EQ(Login(m_options.user.data(), wrong.data(), address.data(), recorder().port()), -1);
    EXPECT_EQ(s_iUserState, 0);

    const long user = Login(m_options.user.data(), m_options.password.data(), address.data(), recorder().port());
    EXPECT_EQ(s_iUserState, 1);
    EXPECT_EQ(LogOut(), 1);
    EXPECT_EQ(s_iUserState, 0);
    // LogOut resets s_iUserState but leaves the SDK login open, so the ID stays valid.
    EXPECT_EQ(U7_NET_DVR_IsValidUserID(user), 1);
}

}  // namespace
}  // namespace test

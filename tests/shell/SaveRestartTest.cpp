// A restart that a page asks for as it saves, made when the whole Save has ended.

#include <algorithm>
#include <array>

#include "gui/DialogTest.h"

namespace test {
namespace {

enum MessageType : int {
    kReboot = 0x3006,
    kFactoryDefault = 0x3008,
    kGetAlarmOutputs = 0x300C,  // what settle() asks
    kGetOwnAccount = 0x302A,
    kSetPtz = 0x4106,
    kSetCards = 0x414F,
    kSetInput = 0x4165,
    kSetDevice = 0x418C,
};

const std::string kQuestion = "提示: 操作完成\n是否现在重启?";
const std::string kSendError = "error: Save parameter error";

/// What a Save answered "OK" sends after the pages' records: the check of the user's right, and the restart.
const std::vector<int> kRestart = {kGetOwnAccount, kReboot};

/// A field that an operator changes, with a text for each of two Saves in turn.
struct Change {
    const char* page;
    const char* field;
    std::array<const char*, 2> texts;
};

const Change kDeviceId{"Device Info", "editYKQID", {"7", "8"}};
const Change kHttpPort{"Network Setting", "editHttpPort", {"8080", "8081"}};
const Change kPtzAddress{"PTZ Setting", "lineEditDECODEADDRESS", {"17", "18"}};
const Change kInputName{"Alarm Input", "lineEditAlarmInName", {"Gate", "Yard"}};

std::vector<int> operator+(std::vector<int> first, const std::vector<int>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class SaveRestart : public DialogTest {
protected:
    void make(const std::vector<Change>& changes, std::size_t save = 0) {
        for (const Change& change : changes) {
            openPage(change.page);
            enter(get(change.field), change.texts.at(save));
        }
        m_before = recorder().journal().mark();
    }

    /// The types of what the recorder was asked since `make`, in order.
    std::vector<int> requests() {
        settle();
        std::vector<int> types = recorder().journal().types(m_before);
        EXPECT_EQ(types.back(), kGetAlarmOutputs);
        types.pop_back();
        return types;
    }

private:
    sim::Journal::Mark m_before{};
};

TEST_F(SaveRestart, ComesAfterTheLaterPagesRecordsAndOnlyOnOk) {
    const struct {
        std::vector<Change> changes;  ///< The first on a page that asks for a restart, the others on later pages.
        std::vector<int> records;
    } cases[] = {
        {{kDeviceId, kPtzAddress, kInputName}, {kSetDevice, kSetPtz, kSetInput}},
        {{kHttpPort, kInputName}, {kSetCards, kSetInput}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.changes.front().page);
        make(row.changes);
        EXPECT_EQ(clickSave(), (Messages{kQuestion, kSaved}));
        EXPECT_EQ(requests(), row.records + kRestart);

        make(row.changes, 1);
        EXPECT_EQ(clickSave({Answer::kCancel}), (Messages{kQuestion, kSaved}));
        EXPECT_EQ(requests(), row.records);
        closeDialog();
    }
}

TEST_F(SaveRestart, FollowsTheErrorOfALaterPage) {
    make({kDeviceId, kPtzAddress, kInputName});
    // The recorder goes away while the question is open, and is back when the operator reads the error.
    const auto recorderComesAndGoes = [this](std::size_t box) { box == 0 ? loseConnection() : regainConnection(); };
    EXPECT_EQ(clickSave({}, recorderComesAndGoes), (Messages{kQuestion, kSendError}));
    const std::vector<int> sent = requests();
    ASSERT_GE(sent.size(), 3U);
    EXPECT_EQ(sent.front(), kSetDevice);
    EXPECT_EQ(std::vector<int>(sent.end() - 2, sent.end()), kRestart);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), kReboot), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), kSetPtz) + std::count(sent.begin(), sent.end(), kSetInput), 0);
}

TEST_F(SaveRestart, IsMadeOnceWhenTwoPagesAskForIt) {
    const std::vector<int> records = {kSetDevice, kSetCards, kSetInput};
    // Each page asks; any OK makes the one restart.
    const std::vector<std::vector<Answer>> answers = {{}, {Answer::kCancel}, {Answer::kOk, Answer::kCancel}};
    for (std::size_t save = 0; save < answers.size(); ++save) {
        make({kDeviceId, kHttpPort, kInputName}, save % 2);
        EXPECT_EQ(clickSave(answers[save]), (Messages{kQuestion, kQuestion, kSaved}));
        EXPECT_EQ(requests(), records + kRestart);
    }
    make({kDeviceId, kHttpPort, kInputName}, 1);
    EXPECT_EQ(clickSave({Answer::kCancel, Answer::kCancel}), (Messages{kQuestion, kQuestion, kSaved}));
    EXPECT_EQ(requests(), records);
}

TEST_F(SaveRestart, OutsideASaveIsMadeAtOnce) {
    make({kDeviceId});
    EXPECT_EQ(clickSave(), (Messages{kQuestion, kSaved}));
    EXPECT_EQ(requests(), std::vector<int>{kSetDevice} + kRestart);

    openPage("Configuration Recover");
    make({});
    EXPECT_EQ(messagesFrom([&] { click(get("btn_default")); }),
              (Messages{"Warning: Are you sure to restore?", kQuestion}));
    EXPECT_EQ(requests(), std::vector<int>{kFactoryDefault} + kRestart);
}

}  // namespace
}  // namespace test

// "Copy to.." on every page that has it, onto an item that the recorder will not let be read.
#include <QComboBox>

#include "gui/DialogTest.h"
#include "gui/Screens.h"
#include "vexoMessageBox.h"

namespace test {
namespace {

// Runs a copy from the first item of a list to all the others while the recorder refuses to hand
// over some of them, and checks both the warning and what Save then sends. The table drives one
// test through nine pages: refuse the third item, open the page, change one control, copy, save.
// The refusal is scripted before the page opens, so it holds for any read the page makes. A second
// test lets all the targets fail, to check how a long list is shortened.
struct CopyPath {
    const char* page;
    const char* list;
    int getType;
    int setType;
    const char* editor;  ///< A control of the item on show, whose change the copy spreads.
    const char* third;   ///< The third item of the list, which cannot be read.
};

const CopyPath kPaths[] = {
    {"Display Setting", "comboChannelNo", 0x4072, 0x416D, "checkShowOsd", "Channel3"},
    {"Video Parameters", "comboChannelNo", 0x4004, 0x4104, "comboPicQuality", "Channel3"},
    {"Scheduled Record", "comboChannelNo", 0x4005, 0x4105, "checkboVideoRecord", "Channel3"},
    {"Motion", "comboChannelNo", 0x406E, 0x4169, "checkEnable", "Channel3"},
    {"Video Lost", "comboChannelNo", 0x4071, 0x416C, "checkEnable", "Channel3"},
    {"Tampering Alarm", "comboChannelNo", 0x4070, 0x416B, "checkEnable", "Channel3"},
    {"Video Mask", "comboChannelNo", 0x406F, 0x416A, "checkEnable", "Channel3"},
    {"PTZ Setting", "comboBoxChanIndex", 0x4006, 0x4106, "comboBox485BAUD", "Channel3"},
    {"Alarm Input", "comboBoxAlarmIn", 0x4068, 0x4165, "comboBoxAlarmInType", "3"},
};

// Moves a list on by one entry, wrapping from the last to the first (index 3 of 4 gives 0), so the
// value differs if there are at least two entries. An empty list would divide by zero.
void change(QWidget& editor) {
    if (auto* list = qobject_cast<QComboBox*>(&editor)) {
        chooseIndex(*list, (list->currentIndex() + 1) % list->count());
    } else {
        click(editor);
    }
}

class CopyPaths : public DialogTest {
protected:
    CopyPaths() { m_options.channels = 4; }

    void copyToAll() {
        inDialogOf(get("btnCopy"), [](QDialog& picker) {
            click(button(picker, "All"));
            click(button(picker, "OK"));
        });
    }
};

TEST_F(CopyPaths, ATargetThatCannotBeReadIsNamedAndSaveSendsTheOthers) {
    for (const CopyPath& path : kPaths) {
        SCOPED_TRACE(path.page);
        recorder().script(path.getType, sim::Script().onChannel(2).refuse(sim::kBadParameter));
        openPage(path.page);
        change(get(path.editor));
        EXPECT_EQ(messagesFrom([this] { copyToAll(); }),
                  Messages{"error: Not copied to " + std::string(path.third) + ", which could not be read."});

        std::vector<int> expected;
        // The expected items come from the page's own list, since alarm inputs need not number the
        // same as channels. With four entries this gives 0, 1, 3.
        for (int index = 0; index < entries(get(path.list)).size(); ++index) {
            if (index != 2) {
                expected.push_back(index);
            }
        }
        std::vector<int> channels;
        for (const sim::Request& request : save()) {
            EXPECT_EQ(request.type, path.setType);
            channels.push_back(request.channel());
        }
        EXPECT_EQ(channels, expected);
        recorder().clearScripts();
    }
}

TEST_F(CopyPaths, ALongListOfTargetsThatCannotBeReadIsCountedAfterTheFirstEight) {
    m_options.channels = 12;
    // The first read succeeds, which is Channel1 on show. The other eleven fail: eight are named
    // and three are counted.
    recorder().script(0x4071, sim::Script().after(1).refuse(sim::kBadParameter));
    openPage("Video Lost");
    inDialog<QVexoMessageBox>([this] { copyToAll(); },
                              [](QVexoMessageBox& box) {
                                  EXPECT_EQ(box.text(),
                                            "Not copied to Channel2, Channel3, Channel4, Channel5, "
                                            "Channel6, Channel7, Channel8, Channel9 and 3 more, which "
                                            "could not be read.");
                                  screenshot(box, "message-copy-unreadable");
                                  click(button(box, "OK"));
                              });
    EXPECT_TRUE(save().empty());
}

}  // namespace
}  // namespace test

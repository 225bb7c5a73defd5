// The frameless dialog base, the message box, the general form and the small helpers. No recorder is involved.

#include <QAbstractButton>
#include <QLineEdit>
#include <QTimeEdit>
#include <climits>

#include "dlgSimpleEdit.h"
#include "dvr_common.h"
#include "gui/Input.h"
#include "gui/Modal.h"
#include "gui/Screens.h"
#include "titleBar.h"
#include "vexoMessageBox.h"
#include "vexowidget.h"

namespace test {
namespace {

// Exercises the window frame, the message and edit dialogs, and the address and bit helpers
// directly, mostly by comparing an exact result after simulated input. Dialogs are driven while
// they run: a callback clicks or types, and the value that the dialog returns is checked
// afterwards. The helpers are given limits and malformed input, and their output buffers are
// checked as well as their return codes.
TEST(DialogBase, FollowsALeftDragOfItsTitleOnly) {
    VexoWidget dialog;
    dialog.setGeometry(100, 100, 300, 200);
    dialog.show();

    drag(*dialog.titleBar(), {20, 10}, {60, 35});
    // The title moved by (40, 25), so the window goes from (100, 100) to (140, 125).
    EXPECT_EQ(dialog.pos(), QPoint(140, 125));

    // None of these three drags may move the window: wrong button, wrong area, then moving
    // switched off. One check of the position after them covers all three.
    drag(*dialog.titleBar(), {20, 10}, {60, 35}, Qt::RightButton);
    drag(*dialog.contentWidget(), {20, 10}, {60, 35});
    dialog.setMoveEnable(false);
    drag(*dialog.titleBar(), {20, 10}, {60, 35});
    EXPECT_EQ(dialog.pos(), QPoint(140, 125));
}

TEST(DialogBase, RoundsItsTopCornersAndKeepsItsTitleToItself) {
    VexoWidget dialog;
    dialog.setWindowTitle("Linkage");
    dialog.HideTitleButton();
    dialog.resize(300, 200);
    dialog.show();

    // With a width of 300 the last column is 299. The two top corner pixels are cut, while the
    // bottom ones stay.
    for (const QPoint cut : {QPoint(0, 0), QPoint(299, 0)}) {
        EXPECT_FALSE(dialog.mask().contains(cut));
    }
    for (const QPoint kept : {QPoint(4, 4), QPoint(295, 4), QPoint(5, 0), QPoint(0, 199), QPoint(299, 199)}) {
        EXPECT_TRUE(dialog.mask().contains(kept));
    }
    EXPECT_EQ(shown(find(dialog, "TitleBar")), " Linkage");
    // The title bar has taken the text over, with a space in front, and the window's own title
    // reads back empty.
    EXPECT_EQ(dialog.windowTitle(), "");
    EXPECT_FALSE(find(dialog, "btnClose").isVisible());
}

TEST(MessageBox, ReturnsTheStandardButtonThatWasMeant) {
    using Box = QMessageBox;
    // Buttons are found by object name. The close button yields 0, which is none of the offered
    // answers, so a caller can tell it from No.
    const struct {
        Box::StandardButtons buttons;
        const char* clicked;
        int result;
    } cases[] = {
        {Box::Yes | Box::No, "Yes", Box::Yes},
        {Box::Yes | Box::No, "No", Box::No},
        {Box::Ok | Box::Cancel, "Cancel", Box::Cancel},
        {Box::Yes | Box::Ok, "Ok", Box::Ok},
        {Box::Yes | Box::No, "btnClose", 0},
    };
    for (const auto& row : cases) {
        QVexoMessageBox box(nullptr, "Warning", "Really?", row.buttons, Box::NoButton);
        EXPECT_EQ(run(box, [&] { click(find(box, row.clicked)); }), row.result) << row.clicked;
    }
}

TEST(MessageBox, EnterAnswersAQuestionWithNo) {
    QVexoMessageBox box(nullptr, "Warning", "", QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    box.setText("All recordings on this disk will be erased, and cannot be restored. Format it?");
    const int result = run(box, [&] {
        screenshot(box, "message-box");
        // The key goes to whichever widget has the focus, so this also checks that the default
        // button received it.
        press(*box.focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(result, QMessageBox::No);
}

TEST(SimpleEdit, WritesItsItemsBackOnOkOnly) {
    const auto valuesAfter = [](const char* answer, int result) {
        QList<DlgSimpleEdit::EditItem> items = {
            {"Name", 4, 0, "", "old"},  {"Port", 5, 2, "", "80"},   {"Password", 8, 3, "", ""},
            {"Other", 8, 5, "", "own"}, {"State", 0, 6, "On", "0"}, {"Time", 0, 7, "", "07:30:00"},
        };
        DlgSimpleEdit dialog;
        dialog.setContent("Edit", items);
        const auto edit = [&] {
            // A QTimeEdit contains a line edit of its own, so the indexes below stay within the
            // four text items, which come first.
            const auto fields = dialog.findChildren<QLineEdit*>();
            enter(*fields[0], "garden");
            enter(*fields[1], "8x081");
            enter(*fields[2], "a b-1");
            enter(*fields[3], "lost");
            click(button(dialog, "On"));
            enter(*dialog.findChild<QTimeEdit*>(), "19:45");
            screenshot(dialog, "simple-edit");
            click(button(dialog, answer));
        };
        EXPECT_EQ(run(dialog, edit), result);
        QStringList values;
        for (const auto& item : items) {
            values.append(item.value);
        }
        return values.join('|');
    };
    // "garden" is cut to its limit of 4, "8x081" loses its letter, and "a b-1" loses the space and
    // the dash. "lost" does not replace "own", the state button turns 0 into 1, and the time gains
    // its seconds.
    EXPECT_EQ(valuesAfter("OK", 1), "gard|8081|ab1|own|1|19:45:00");
    EXPECT_EQ(valuesAfter("Cancel", 0), "old|80||own|0|07:30:00");
}

TEST(Addresses, AreFourNumbersThatFitTheRecordDoNotBeginWithZeroAndForAHostDoNotEndWithIt) {
    const struct {
        const char* text;
        int host;  ///< From checkIP.
        int any;   ///< From checkDottedQuad.
    } cases[] = {
        {"192.168.1.10", 0, 0},      {"1.0.0.1", 0, 0},      {"010.1.1.1", 0, 0},
        {"192.168.001.001", 0, 0},   {"192.168.1.0", -1, 0}, {"255.255.255.0", -1, 0},
        {"0.0.0.1", -1, -1},         {"0.1.2.3", -1, -1},    {"00.1.2.3", -1, -1},
        {"0.255.255.255", -1, -1},   {"0.0.0.0", -1, -1},    {"", -1, -1},
        {"1.2.3", -1, -1},           {"1.2.3.4.5", -1, -1},  {"1..2.3", -1, -1},
        {"1.2.3.", -1, -1},          {"1.2.3.256", -1, -1},  {"255.255.256.0", -1, -1},
        {" 1.2.3.4", -1, -1},        {"1.2.3.+4", -1, -1},   {"0192.168.001.001", -1, -1},
        {"1.1.1.999999999", -1, -1},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(checkIP(each.text), each.host) << each.text;
        EXPECT_EQ(checkDottedQuad(each.text), each.any) << each.text;
    }
    EXPECT_EQ(checkIP(nullptr), -1);
    EXPECT_EQ(checkDottedQuad(nullptr), -1);
}

TEST(Addresses, AnEditFillsItsFieldOrLeavesItAlone) {
    // Sixteen bytes of field and one guard byte behind it. A successful call fills all 16, here 8
    // characters and 8 zeros, and must leave the last '#' alone.
    std::string field(17, '#');
    QLineEdit edit("10.0.0.300");
    EXPECT_EQ(messagesFrom([&] { EXPECT_EQ(editToIP(&edit, field.data()), -1); }), Messages{"error: IP format error"});
    EXPECT_EQ(field, std::string(17, '#'));

    edit.setText("10.0.0.1");
    EXPECT_EQ(editToIP(&edit, field.data()), 0);
    EXPECT_EQ(field, "10.0.0.1" + std::string(8, '\0') + "#");

    // The same text is refused as a host, because it ends in zero, and accepted as a dotted quad:
    // 11 characters and 5 zeros.
    edit.setText("255.255.0.0");
    EXPECT_EQ(messagesFrom([&] { EXPECT_EQ(editToIP(&edit, field.data()), -1); }), Messages{"error: IP format error"});
    EXPECT_EQ(editToDottedQuad(&edit, field.data()), 0);
    EXPECT_EQ(field, "255.255.0.0" + std::string(5, '\0') + "#");
}

TEST(Bits, ReachTheTopOfAWordAndNoFurther) {
    int word = 1;
    // Any nonzero value sets the bit, so 7 must not spill into others. Starting from 1, setting
    // bit 31 and clearing bit 0 leaves just the sign bit, INT_MIN. Indexes 32 and -1 are refused
    // with -1 and change nothing.
    EXPECT_EQ(SetBit32(&word, 31, 7), 0);
    EXPECT_EQ(SetBit32(&word, 0, 0), 0);
    EXPECT_EQ(SetBit32(&word, 32, 1), -1);
    EXPECT_EQ(SetBit32(&word, -1, 1), -1);
    EXPECT_EQ(word, INT_MIN);
    EXPECT_EQ(GetBit32(word, 31), 1);
    EXPECT_EQ(GetBit32(word, 30), 0);
    EXPECT_EQ(GetBit32(word, 32), -1);
}

}  // namespace
}  // namespace test

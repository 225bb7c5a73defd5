// Opens every page and dialog as an operator would, and leaves their pictures in the build folder's screens/.

#include <QAbstractItemView>
#include <QApplication>

#include "gui/DialogTest.h"
#include "gui/Screens.h"

namespace test {
namespace {

/// The way from a page to a dialog, by object names. A box on the way is ticked, a table gets its first row selected
/// (or with "table:2" another), and "slot()" calls the page's slot for a button that the page keeps hidden. Once a step
/// has opened a dialog, modal or not, the way goes on inside it, and the dialog where it ends is pictured.
struct Way {
    const char* page;
    const char* picture;
    QStringList widgets;
};

const Way kDialogs[] = {
    // Device
    {"Device Info", "device-time", {"btnTimeSet"}},
    {"Device Info", "device-protocols", {"setProtocol()"}},
    {"Device Info", "device-qr-code", {"onQRCode()"}},

    // Channel
    {"Display Setting", "osd-position", {"btnOSDSet"}},
    {"Display Setting", "image-colour", {"pBtnVideoEffect"}},
    {"Display Setting", "sensor", {"btnSensor"}},
    {"Video Mask", "mask-area", {"btnZone"}},
    {"Scheduled Record", "record-time", {"pushButton_time"}},
    {"Scheduled Record", "record-advanced", {"btnAdvRec"}},
    {"Motion", "motion-area", {"btnZone"}},
    {"Motion", "motion-linkage", {"btmCall"}},
    {"Tampering Alarm", "tampering-area", {"btnZone"}},
    {"Video Lost", "schedule", {"checkEnable", "btnAlarm"}},
    {"Video Lost", "schedule-times", {"checkEnable", "btnAlarm", "timeSet_btn"}},
    {"Video Lost", "linkage", {"checkEnable", "btmCall"}},
    {"Video Lost", "copy-to", {"btnCopy"}},

    // Network
    {"Network Setting", "network-advanced", {"btnAdvance"}},
    {"Network Setting", "wifi", {"cbWifi", "btnWifi"}},
    {"Network Setting", "wifi-access-points", {"cbWifi", "btnWifi", "btn_refreash"}},
    {"Network Setting", "3g", {"cb3G", "btn3G"}},

    // Alarm
    {"Alarm Input", "input-linkage", {"pushButtonPTZ"}},
    {"Alarm Output", "output-schedule", {"btnPlan"}},

    // Account
    {"Acount Setting", "user-edit", {"tableWidget:2", "btnChange"}},
    {"Acount Setting", "user-rights", {"tableWidget:2", "btnRight"}},

    // System
    {"HDD Setting", "hdd-smart", {"tableWidget:0", "btnSmartAttr"}},
    {"HDD Setting", "hdd-groups", {"clickDiskGroup()"}},
};

QString pictureName(const QString& label) {
    return label.toLower().replace(' ', '-');
}

void work(QWidget& root, const QString& step) {
    if (step.endsWith("()")) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&root, step.chopped(2).toLatin1())) << step.toStdString();
        return;
    }
    QWidget& widget = find(root, step.section(':', 0, 0));
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
        clickCell(*view, step.section(':', 1).toInt());
    } else if (widget.property("checkable").toBool()) {
        setChecked(widget);
    } else {
        click(widget);
    }
}

QList<QDialog*> shownDialogs() {
    QList<QDialog*> dialogs;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog != nullptr && dialog->isVisible()) {
            dialogs.append(dialog);
        }
    }
    return dialogs;
}

/// Works the step and runs `inside` in the dialog that it opens. A dialog that is only shown is closed afterwards.
bool ifStepOpens(QWidget& root, const QString& step, const std::function<void(QDialog&)>& inside) {
    const QList<QDialog*> before = shownDialogs();
    const auto act = [&] { work(root, step); };
    if (ifDialogOpens(QDialog::staticMetaObject, act, inside)) {
        return true;
    }
    for (QDialog* dialog : shownDialogs()) {
        if (!before.contains(dialog)) {
            inside(*dialog);
            dialog->reject();
            return true;
        }
    }
    return false;
}

/// Returns whether the way ended inside a dialog.
bool follow(QWidget& root, const QStringList& steps, const QString& picture, bool inDialog = false) {
    if (steps.isEmpty()) {
        if (inDialog) {
            screenshot(root, picture);
            root.resize(root.minimumSize());
            screenshot(root, "smallest-" + picture);
            expectUsable(root, picture);
            expectTabKeepsLabelsInView(root, picture);
        }
        return inDialog;
    }
    bool arrived = false;
    const auto inside = [&](QDialog& dialog) { arrived = follow(dialog, steps.mid(1), picture, true); };
    return ifStepOpens(root, steps.first(), inside) ? arrived : follow(root, steps.mid(1), picture, inDialog);
}

using Walk = DialogTest;

constexpr int kDevicePagesOffered = 4;

TEST_F(Walk, EveryPageOpensFitsAndSendsNothing) {
    constexpr int kSetRebootPlan = 0x4154;  // The one record that goes out on every Save.
    for (const PageEntry& entry : pageTable()) {
        if (entry.group == kDeviceGroup && entry.position >= kDevicePagesOffered) {
            continue;
        }
        SCOPED_TRACE(entry.label);
        QWidget& page = openPage(entry.label);
        screenshot(page, "page-" + pictureName(entry.label));
        EXPECT_GE(page.width(), page.minimumSizeHint().width());
        EXPECT_GE(page.height(), page.minimumSizeHint().height());
        EXPECT_EQ(dialog().size(), QSize(883, 656));
    }
    for (const sim::Request& request : save()) {
        EXPECT_EQ(request.type, kSetRebootPlan) << "Looking changed " << request.xml;
    }
}

TEST_F(Walk, EveryPageIsUsableAtTheSmallestSize) {
    dialog().resize(1, 1);
    ASSERT_EQ(dialog().size(), QSize(680, 460));
    for (const PageEntry& entry : pageTable()) {
        if (entry.group == kDeviceGroup && entry.position >= kDevicePagesOffered) {
            continue;
        }
        SCOPED_TRACE(entry.label);
        QWidget& page = openPage(entry.label);
        screenshot(page, "smallest-page-" + pictureName(entry.label));
        expectUsable(page, entry.label);
        expectTabKeepsLabelsInView(page, entry.label);
    }
    // A custom bit rate adds a row.
    QWidget& encoding = openPage("Video Parameters");
    choose(get("comboVideoBit"), "Customize");
    screenshot(encoding, "smallest-page-video-parameters-customized");
    expectUsable(encoding, "Video Parameters");
    // A firmware file's path fits its field.
    QWidget& update = openPage("Update");
    enter(get("lineEdit"), "/home/operator/fw.bin");
    screenshot(update, "smallest-page-update-file");
    expectUsable(update, "Update");
}

/// Widths that pages have of their own, which the smallest dialog leaves them. No widget: the page itself.
const struct {
    const char* page;
    const char* widget;
    int width;
} kOwnWidths[] = {
    {"Scheduled Record", "line", 500}, {"Device Log", "logTable", 500}, {"HDD Setting", "line", 500},
    {"Acount Setting", "", 405},       {"User Online", "", 460},        {"Stream Info", "", 460},
};

TEST_F(Walk, PagesKeepTheirOwnWidthsAtTheSmallestSize) {
    dialog().resize(1, 1);
    for (const auto& row : kOwnWidths) {
        SCOPED_TRACE(row.page);
        QWidget& page = openPage(row.page);
        const QWidget& widget = *row.widget == '\0' ? page : get(row.widget);
        EXPECT_EQ(widget.minimumWidth(), row.width);
        EXPECT_GE(widget.width(), row.width);
    }
}

TEST_F(Walk, EveryDialogOpens) {
    for (const Way& way : kDialogs) {
        SCOPED_TRACE(way.picture);
        EXPECT_TRUE(follow(openPage(way.page), way.widgets, QString("dialog-") + way.picture));
    }
}

}  // namespace
}  // namespace test

// Opens every page and dialog as an operator would, and leaves their pictures in the build folder's screens/.

#include <QAbstractItemView>

#include "gui/DialogTest.h"
#include "gui/Screens.h"

namespace test {
namespace {

/// The way from a page to a dialog, by object names. A box on the way is ticked, a table gets its first row selected
/// (or with "table:2" another), and once a button has opened a dialog the way goes on inside it.
struct Way {
    const char* page;
    const char* picture;
    QStringList widgets;
};

const Way kDialogs[] = {
    // Device
    {"Device Info", "device-time", {"btnTimeSet"}},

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
    {"Video Lost", "linkage", {"checkEnable", "btmCall"}},
    {"Video Lost", "copy-to", {"btnCopy"}},

    // Network
    {"Network Setting", "network-advanced", {"btnAdvance"}},
    {"Network Setting", "wifi", {"cbWifi", "btnWifi"}},
    {"Network Setting", "3g", {"cb3G", "btn3G"}},

    // Alarm
    {"Alarm Input", "input-linkage", {"pushButtonPTZ"}},
    {"Alarm Output", "output-schedule", {"btnPlan"}},

    // Account
    {"Acount Setting", "user-edit", {"tableWidget:2", "btnChange"}},
    {"Acount Setting", "user-rights", {"tableWidget:2", "btnRight"}},

    // System
};

QString pictureName(const QString& label) {
    return label.toLower().replace(' ', '-');
}

void work(QWidget& root, const QString& step) {
    QWidget& widget = find(root, step.section(':', 0, 0));
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
        clickCell(*view, step.section(':', 1).toInt());
    } else if (widget.property("checkable").toBool()) {
        setChecked(widget);
    } else {
        click(widget);
    }
}

/// Returns whether the last widget opened a dialog.
bool follow(QWidget& root, const QStringList& widgets, const QString& picture) {
    if (widgets.isEmpty()) {
        return false;
    }
    const QStringList rest = widgets.mid(1);
    bool arrived = rest.isEmpty();
    const auto inside = [&](QDialog& dialog) {
        if (arrived) {
            screenshot(dialog, picture);
        } else {
            arrived = follow(dialog, rest, picture);
        }
    };
    const auto step = [&] { work(root, widgets.first()); };
    return ifDialogOpens(QDialog::staticMetaObject, step, inside) ? arrived : follow(root, rest, picture);
}

using Walk = DialogTest;

TEST_F(Walk, EveryPageOpensFitsAndSendsNothing) {
    constexpr int kDevicePagesOffered = 4;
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

TEST_F(Walk, EveryDialogOpens) {
    for (const Way& way : kDialogs) {
        SCOPED_TRACE(way.picture);
        EXPECT_TRUE(follow(openPage(way.page), way.widgets, QString("dialog-") + way.picture));
    }
}

}  // namespace
}  // namespace test

// What a bound control may and may not do to its field.
#include "bindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <cstring>

#include "gui/Input.h"
#include "gui/Modal.h"

namespace {

using namespace test;

class BoundControls : public testing::Test {
protected:
    BoundControls() {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* widget : std::initializer_list<QWidget*>{name, port, mode, count, on}) {
            layout->addWidget(widget);
        }
        mode->addItems({"one", "two"});
        count->setMaximum(30);
        controls.text(name, record.name);
        controls.number(port, record.port, 2000, 65535).refusedWith("Out of range");
        controls.listIndex(mode, record.mode, 1);
        controls.spin(count, record.count);
        controls.check(on, record.on);
        controls.refresh();
        window.show();
        window.activateWindow();
    }

    struct Record {
        char name[8] = {'\xB2', '\xE2', 'f', 'u', 'l', 'l', '!', '!'};
        uint16_t port = 80;
        uint8_t mode = 9;
        uint8_t count = 90;
        uint16_t on = 2;
    } record;

    QWidget window;
    QLineEdit* name = new QLineEdit;
    QLineEdit* port = new QLineEdit;
    QComboBox* mode = new QComboBox;
    QSpinBox* count = new QSpinBox;
    QCheckBox* on = new QCheckBox("on");
    Bindings controls{&window};
};

TEST_F(BoundControls, TabReturnAndOtherEditsKeepOddValues) {
    for (QWidget* widget : std::initializer_list<QWidget*>{name, port, mode, count, on}) {
        widget->setFocus();
        press(*widget, Qt::Key_Return);
        press(*widget, Qt::Key_Tab);
    }
    enter(*port, "8000");
    EXPECT_TRUE(controls.commit());

    Record expected;
    expected.port = 8000;
    EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
    EXPECT_EQ(mode->currentIndex(), -1);
}

TEST_F(BoundControls, TextIsCutBetweenCharactersAndStoredWithoutLeavingTheField) {
    type(*name, "摄像机");
    EXPECT_TRUE(controls.commit());
    EXPECT_EQ(std::string(record.name, 8), std::string("摄像\0\0", 8));
    EXPECT_EQ(shown(*name), "摄像");
}

TEST_F(BoundControls, ARefusedValueIsReportedOnceAndReplacedByTheStoredOne) {
    EXPECT_EQ(messagesFrom([&] { enter(*port, "1999"); }), Messages{"error: Out of range"});
    EXPECT_EQ(shown(*port), "80");

    type(*port, "");
    EXPECT_EQ(messagesFrom([&] { EXPECT_FALSE(controls.commit()); }), Messages{"error: Out of range"});
    EXPECT_EQ(shown(*port), "80");

    enter(*port, "70000");
    EXPECT_EQ(shown(*port), "7000") << "the last digit does not fit";
    EXPECT_EQ(record.port, 7000);
}

TEST_F(BoundControls, TheClickThatBringsARefusalDoesNothingElse) {
    type(*port, "1999");
    EXPECT_EQ(messagesFrom([&] { click(*on); }), Messages{"error: Out of range"});
    EXPECT_EQ(record.on, 2);

    click(*on);
    EXPECT_EQ(record.on, 0);
}

/// A form of labelled rows over a record that may be unread.
class LabelledRows : public testing::Test {
protected:
    LabelledRows() {
        auto* grid = new QGridLayout(&window);
        auto* timeRow = new QHBoxLayout;
        timeRow->addWidget(at);
        timeRow->addWidget(new QLabel("o'clock"));
        const std::pair<const char*, QWidget*> rows[] = {
            {"&Port:", port}, {"Mode", mode}, {"Count", count}, {"Serial", serial}, {"On", on}};
        int row = 0;
        for (const auto& [label, control] : rows) {
            grid->addWidget(new QLabel(label), row, 0);
            grid->addWidget(control, row++, 1);
        }
        grid->addWidget(new QLabel("Start"), row, 0);
        grid->addLayout(timeRow, row, 1);
        mode->addItems({"one", "two"});
        at->setDisplayFormat("hh:mm");

        controls.number(port, record.port, 1, 9999);
        controls.listIndex(mode, record.mode);
        controls.spin(count, record.count);
        controls.readout(serial, [] { return QString("SN-1"); });
        controls.check(on, record.on);
        controls.number(hours, record.hours, 1, 24);
        controls.time(
            at, [this] { return QTime(record.hours, 30); }, [](QTime) {});
        controls.refresh();
        window.show();
        window.activateWindow();
    }

    struct Record {
        uint16_t port = 80;
        uint8_t mode = 1;
        uint8_t count = 7;
        uint8_t on = 1;
        uint8_t hours = 8;
    } record;

    QWidget window;
    QLineEdit* port = new QLineEdit;
    QComboBox* mode = new QComboBox;
    QSpinBox* count = new QSpinBox;
    QLineEdit* serial = new QLineEdit;
    QCheckBox* on = new QCheckBox("on");
    QLineEdit* hours = new QLineEdit(&window);  // in no row
    QTimeEdit* at = new QTimeEdit;
    bool read = true;
    Bindings controls{&window, [this] { return read; }};
};

TEST_F(LabelledRows, AnUnreadRecordShowsNothingUntilItIsRead) {
    read = false;
    controls.refresh();
    window.hide();  // showing again refreshes a spin box's text
    window.show();
    for (QWidget* control : std::initializer_list<QWidget*>{port, mode, count, serial, hours, at}) {
        EXPECT_EQ(shown(*control).trimmed(), "") << control->metaObject()->className();
        EXPECT_FALSE(control->isEnabled());
    }
    EXPECT_EQ(mode->currentIndex(), -1);
    EXPECT_EQ(shown(*on), "unchecked");

    read = true;
    controls.refresh();
    const std::pair<QWidget*, QString> values[] = {{port, "80"}, {mode, "two"}, {count, "7"},   {serial, "SN-1"},
                                                   {hours, "8"}, {at, "08:30"}, {on, "checked"}};
    for (const auto& [control, text] : values) {
        EXPECT_EQ(shown(*control), text) << control->metaObject()->className();
    }
    Record unchanged;
    EXPECT_EQ(std::memcmp(&record, &unchanged, sizeof record), 0);
}

TEST_F(LabelledRows, ARefusedNumberIsToldByItsRowAndRangeAndStopsTheCommit) {
    EXPECT_EQ(messagesFrom([&] { enter(*port, "0"); }), Messages{"error: Port takes a number from 1 to 9999"});
    EXPECT_EQ(shown(*port), "80");

    type(*hours, "");
    EXPECT_EQ(messagesFrom([&] { EXPECT_FALSE(controls.commit()); }), Messages{"error: Enter a number from 1 to 24"});
    EXPECT_EQ(shown(*hours), "8");
    EXPECT_EQ(record.port, 80);
    EXPECT_EQ(record.hours, 8);
    EXPECT_TRUE(controls.commit());
}

}  // namespace

// What a bound control may and may not do to its field.
#include "bindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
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

}  // namespace

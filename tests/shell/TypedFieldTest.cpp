// What a channel page does with a value that is still being typed when the channel changes, seen through a probe page
// that types the tampering sensitivity.
#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "gui/DialogTest.h"
#include "recordPage.h"
#include "trellis/records/detection.h"

namespace test {
namespace {

class SensitivityPage : public ChannelPage {
public:
    explicit SensitivityPage(QWidget* parent)
        : ChannelPage(parent),
          m_tampering(*this, U7_NET_DVR_GET_HIDEALARM, U7_NET_DVR_SET_HIDEALARM, Addressing::channels()) {
        auto* list = new QComboBox;
        list->setObjectName("comboChannelNo");
        list->setFocusPolicy(Qt::NoFocus);  // so that the wheel turns it while the field keeps the focus
        auto* edit = new QLineEdit;
        edit->setObjectName("editSensitivity");
        auto* column = new QVBoxLayout(this);
        column->addWidget(list);
        column->addWidget(edit);
        setUpChannels(list, nullptr);
        m_controls.number(edit, m_tampering.field(&VEXO_NET_DVR_HIDEALARM::EnableLevel), 1, 3)
            .refusedWith("Sensitivity is 1 to 3");
    }

private:
    RecordSet<VEXO_NET_DVR_HIDEALARM> m_tampering;
};

cfgPage* makeSensitivityPage(configure& dialog) {
    return new SensitivityPage(dialog.pageArea());
}

const PageTable kPages = {{kChannelGroup, 0, "Sensitivity", VEXO_REMOTE_RIGHT_SETTINGS, makeSensitivityPage}};

class TypedField : public DialogTest {
protected:
    TypedField() { m_pages = &kPages; }

    /// One notch towards the next channel, over the middle of the list.
    static void turnWheel(QWidget& list) {
        const QPoint middle(list.width() / 2, list.height() / 2);
        QWheelEvent notch(middle, list.mapToGlobal(middle), {}, {0, -QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                          {}, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&notch);
        qApp->notify(&list, &notch);
    }
};

TEST_F(TypedField, ARefusedValueKeepsItsChannelOnShowAndAnAcceptedOneIsStoredForIt) {
    openPage("Sensitivity");
    QWidget& list = get("comboChannelNo");
    QWidget& sensitivity = get("editSensitivity");

    type(sensitivity, "0");
    EXPECT_EQ(messagesFrom([&] { turnWheel(list); }), Messages{"error: Sensitivity is 1 to 3"});
    EXPECT_EQ(shown(list), "Channel1");
    EXPECT_EQ(shown(sensitivity), "2");
    EXPECT_TRUE(sensitivity.isEnabled());

    type(sensitivity, "3");
    EXPECT_EQ(messagesFrom([&] { turnWheel(list); }), Messages{});
    EXPECT_EQ(shown(list), "Channel2");
    EXPECT_EQ(shown(sensitivity), "2");

    const Requests sent = save();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].number("CH"), 0);
    EXPECT_EQ(sent[0].number("EN"), 3);
}

}  // namespace
}  // namespace test

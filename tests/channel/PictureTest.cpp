// The display page with its position, colour and sensor dialogs, and the privacy masks.

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QSlider>

#include "ShelterZoneSet.h"
#include "ch_dlgOSDSet.h"
#include "ch_videoeffectset.h"
#include "gui/DialogTest.h"

namespace {
/// The arguments of each camera restart.
std::vector<std::vector<int32_t>> g_restarts;
}  // namespace

// With the linker's --wrap option, calls of U7_NET_DVR_ControlV2 land in the __wrap_ function
// below, and the __real_ name leads to the library's own. The ellipsis leaves the arguments
// unchecked, so the forwarding call must itself pass the full list in the right order.
extern "C" int32_t __real_U7_NET_DVR_ControlV2(...);

/// Notes each call, which reaches no recorder.
extern "C" int32_t __wrap_U7_NET_DVR_ControlV2(int32_t user, int32_t code, int32_t first, int32_t channel, int32_t a,
                                               int32_t b, int32_t c, int32_t d, int32_t e, int32_t f) {
    // The list is global and outlives a test, so a test that compares it has to clear it first.
    g_restarts.push_back({user, code, first, channel, a, b, c, d, e, f});
    return __real_U7_NET_DVR_ControlV2(user, code, first, channel, a, b, c, d, e, f);
}

namespace test {
namespace {

// Request types as they stand in the simulated recorder's journal. Scripts, stored settings and
// checks share these numbers. Masks and sensor records have no set constant because their tests
// compare the record's content instead of its type.
constexpr int kGetName = 0x4080;
constexpr int kSetName = 0x417B;
constexpr int kGetOsd = 0x4072;
constexpr int kSetOsd = 0x416D;
constexpr int kGetColour = 0x406C;
constexpr int kSetColour = 0x4167;
constexpr int kGetMasks = 0x406F;
constexpr int kGetSensor = 0x4083;
constexpr int kGetLiveColour = 0x300E;
constexpr int kSetLiveColour = 0x300F;
constexpr int kCorrectIris = 0x3034;
constexpr int kTestPixels = 0x3035;
constexpr int kStartStream = 0x1003;
constexpr int kStopStream = 0x1004;

/// The factory setting: brightness 128, contrast 140, saturation 150, hue 128.
constexpr int kStoredColour = static_cast<int>(0x808C9680);

/// Requests, as the type and the channel of each.
using Addresses = std::vector<std::pair<int, int>>;

// Keeps the order of sending, so comparing two lists also checks which request went first.
Addresses addresses(const Requests& requests) {
    Addresses all;
    for (const sim::Request& request : requests) {
        all.emplace_back(request.type, request.channel());
    }
    return all;
}

// Its signature lets it be handed to inDialogOf() as the whole body when a dialog is just to be
// opened and accepted.
void confirm(QDialog& dialog) {
    click(button(dialog, "OK"));
}

/// Those of the named widgets that can be seen.
QStringList visibleOf(const QWidget& root, const QStringList& names) {
    // The result keeps the order of the names given, which the joined strings in the sensor test
    // rely on. A widget inside a hidden parent counts as not visible, even if it was never hidden
    // itself.
    QStringList visible;
    std::copy_if(names.begin(), names.end(), std::back_inserter(visible),
                 [&](const QString& name) { return find(root, name).isVisible(); });
    return visible;
}

// The display, sensor and mask tests use this fixture through aliases, which gives them suite
// names of their own over one set-up. Options have to be changed before the first call that opens
// the dialog.
class Picture : public DialogTest {
protected:
    // Starting at 33 keeps the recorder's channel numbers apart from the index counted from 0 that
    // the settings requests carry, so mixing them up shows. Channel1 is index 0 here, yet its
    // ability question has StartChan 33.
    Picture() { m_options.firstChannel = 33; }

    // The page is opened first because the channel list belongs to it. The display and the mask
    // page both call theirs comboChannelNo.
    void openChannel(const QString& channel, const QString& label = "Display Setting") {
        openPage(label);
        choose(get("comboChannelNo"), channel);
    }

    // Looks through the journal from its beginning, so repeated calls in one test return the
    // earlier requests again, unlike sentSets(). Settling first keeps a request that is still
    // under way from being missed.
    Requests sentOfType(int type) {
        settle();
        return recorder().journal().ofType(type);
    }

    /// Expects that many previews of the channel, counted from 0, and that each has been stopped.
    void expectPreviewsStopped(int channel, std::size_t count) {
        const Requests starts = sentOfType(kStartStream);
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // statement.
        ASSERT_EQ(starts.size(), count);
        for (const sim::Request& start : starts) {
            // A start request names its channel in its first child.
            EXPECT_EQ(start.children.at(0).number("C"), channel);
        }
        EXPECT_EQ(sentOfType(kStopStream).size(), count);
        // The stop request alone does not prove that the live connection is gone, so this waits
        // until the recorder has none left.
        EXPECT_TRUE(waitFor([this] { return recorder().connections(sim::Port::Live).empty(); }));
    }
};

using Display = Picture;

TEST_F(Display, LookingAtOddValuesSendsNothing) {
    m_options.channels = 3;
    // An EN of 7 is neither off nor the usual on, and the name holds bytes that are not valid
    // UTF-8. Both would change if the page wrote back what it shows.
    settings().put(kGetName, 1, "<PARAMETERS NAME=\"Caf\xE9 \xB4\xF3\xC3\xC5\" EN=\"7\" A0-2=\"9\"/>");
    settings().edit(kGetOsd, 1, [](sim::Element& record) {
        // The bytes FF and FE never occur in UTF-8, so this text cannot survive a conversion to
        // characters and back. The position is far outside the picture: 0x7FFF in both halves of
        // LT.
        record.set("N", "\xFF\xFE gate").child("CH").set("EN", 2).set("LT", 0x7FFF7FFF);
        record.child("OSD").set("EN", 2).set("A", 0x09010405);
    });
    settings().edit(kGetMasks, 1, [](sim::Element& record) { record.set("EN", 5).set("A1", 0x7FFF7FFF); });

    // Channel2, which has the odd values, comes last so that the checks after the loop see it on
    // the page.
    for (const char* channel : {"Channel1", "Channel3", "Channel2"}) {
        openChannel(channel, "Video Mask");
        inDialogOf(get("btnZone"), confirm);
        openChannel(channel);
        // Entering a name field and leaving it with Tab ends an edit in which nothing was typed,
        // which must not count as a change.
        for (const char* edit : {"editChName_Local", "editChannelName"}) {
            click(get(edit));
            press(get(edit), Qt::Key_Tab);
        }
        inDialogOf(get("btnOSDSet"), confirm);
        inDialogOf(get("pBtnVideoEffect"), confirm);
    }
    EXPECT_EQ(shown(get("checkShowOsd")), "checked");
    // The hour type is in the low byte of A, as choosing 12-Hour elsewhere gives 1. The 5 stored
    // here matches no entry, so the list stays blank instead of showing a wrong choice.
    EXPECT_EQ(shown(get("comboHourOsdType")), "");
    EXPECT_EQ(addresses(save()), Addresses{});
    EXPECT_TRUE(sentOfType(kSetLiveColour).empty());

    // One real edit makes the whole record go out, which shows whether the untouched odd values
    // come back as they were stored.
    choose(get("comboOSDType"), "DD-MM-YYYY Day Month Year");
    const sim::Request sent = save().at(0);
    EXPECT_EQ(sent.text("N"), "\xFF\xFE gate");
    EXPECT_EQ(sent.child("OSD").number("EN"), 2);
    // The date format is the top byte of A: 0x09 becomes 0x02, and the lower three bytes 010405
    // stay.
    EXPECT_EQ(sent.child("OSD").number("A"), 0x02010405);
}

TEST_F(Display, TheFirstShowReadsOneChannelAndAnotherShowNothing) {
    // With 64 channels, reading more than the one on show would stand out in the list of requests.
    m_options.channels = 64;
    // Building the dialog before the mark keeps the requests of its start-up out of the count.
    dialog();
    sim::Journal::Mark mark = recorder().journal().mark();
    openPage("Display Setting");
    const Requests first = recorder().journal().all(mark);
    // Last, the question of what that one channel's camera offers.
    ASSERT_EQ(addresses(first), (Addresses{{kGetName, 0}, {kGetOsd, 0}, {kGetColour, 0}, {sim::kAbility, 1}}));
    EXPECT_EQ(first[3].number("TYPE"), 0x801);
    EXPECT_EQ(first[3].number("StartChan"), 33);

    openPage("Video Mask");
    // The mark is set after the mask page has done its own reading, so what follows belongs to the
    // display page alone.
    mark = recorder().journal().mark();
    openPage("Display Setting");
    openPage("Display Setting");
    EXPECT_EQ(addresses(recorder().journal().all(mark)), Addresses{});
}

TEST_F(Display, ANameIsSavedWhileStillBeingTypedAndCutBetweenCharacters) {
    openChannel("Channel3");
    // The field is left in the middle of the edit, with no Enter or change of focus before Save.
    type(get("editChName_Local"), "Back door");
    Requests sent = save();
    ASSERT_EQ(addresses(sent), (Addresses{{kSetName, 2}}));
    EXPECT_EQ(sent[0].text("NAME"), "Back door");

    for (const char* edit : {"editChName_Local", "editChannelName"}) {
        // Eleven characters of three UTF-8 bytes each: ten make 30 bytes, and the eleventh would
        // make 33. It is dropped whole, leaving no broken character at the end.
        type(get(edit), "一二三四五六七八九十百");
        EXPECT_EQ(shown(get(edit)), "一二三四五六七八九十");
    }
    // The two fields go into different records: the local name into NAME of the name record, the
    // other into N of the display record.
    sent = save();
    EXPECT_EQ(sent.at(0).text("NAME"), "一二三四五六七八九十");
    EXPECT_EQ(sent.at(1).text("N"), "一二三四五六七八九十");
}

TEST_F(Display, EditsStayWithTheirChannelAndNamesGoFirst) {
    openPage("Display Setting");
    // The hour type is chosen before the date is switched off, and it must still be sent: the
    // record below has EN 0 together with A 1.
    choose(get("comboHourOsdType"), "12-Hour");
    setChecked(get("checkShowOsd"), false);
    setChecked(get("checkboShowChanName"), false);
    EXPECT_FALSE(get("comboOSDType").isEnabled());
    EXPECT_FALSE(get("editChannelName").isEnabled());
    choose(get("comboChannelNo"), "Channel3");
    type(get("editChName_Local"), "Yard");
    press(get("comboChannelNo"), Qt::Key_Down);  // the focus stays in the name, as under the mouse wheel
    EXPECT_EQ(shown(get("editChName_Local")), "Camera 4");

    const Requests sent = save();
    // Channel3's name was edited last but goes out before Channel1's display record, so the order
    // is by kind of record first and not by time or channel.
    ASSERT_EQ(addresses(sent), (Addresses{{kSetName, 2}, {kSetOsd, 0}}));
    EXPECT_EQ(sent[0].text("NAME"), "Yard");
    EXPECT_EQ(sent[1].child("CH").number("EN"), 0);
    // 1048592 is 16 << 16 | 16, the date's stored place, which switching the date off leaves
    // alone.
    EXPECT_EQ(sent[1].child("OSD").print(), R"(<OSD EN="0" LT="1048592" A="1"/>)");

    // Two records of Channel4 are now waiting, a name and a display record, yet the failed save
    // below gives a single message.
    setChecked(get("checkboShowChName_Local"), false);
    setChecked(get("checkShowOsd"), false);
    loseConnection();
    EXPECT_EQ(clickSave(), Messages{"error: Save parameter error"});
}

TEST_F(Display, OnlyWhatWasReadCanBeEdited) {
    // This refusal lasts for the whole test, while the two after it are used up by the first
    // request that matches.
    recorder().script(kGetOsd, sim::Script().onChannel(0).refuse(sim::kBadParameter));
    recorder().script(kGetName, sim::Script().onChannel(1).refuse(sim::kBadParameter).once());
    recorder().script(sim::kAbility, sim::Script().where("TYPE", 0x801).refuse(sim::kBadParameter).once());
    const auto usable = [this] {
        QStringList names;
        for (const char* name : {"checkboShowChName_Local", "checkShowOsd", "btnSensor", "btnCopy"}) {
            if (get(name).isEnabled()) {
                names << name;
            }
        }
        return names.join(' ');
    };

    openPage("Display Setting");
    // Channel1's name was read and its display record was not, so just the name can be edited.
    // Copying is barred as well, since it needs a source that was read in full.
    EXPECT_EQ(usable(), "checkboShowChName_Local");
    enter(get("editChName_Local"), "Lobby");
    EXPECT_EQ(addresses(save()), (Addresses{{kSetName, 0}}));

    choose(get("comboChannelNo"), "Channel2");
    // Without its name record Channel2 offers nothing, and the name field is emptied so that
    // "Lobby" does not stay behind from Channel1.
    EXPECT_EQ(usable(), "");
    EXPECT_EQ(shown(get("editChName_Local")), "");
    choose(get("comboChannelNo"), "Channel3");
    // The sensor button is off here and on for Channel2 afterwards, so the single refused ability
    // question was Channel3's. The two channels whose earlier reads failed had not used it up.
    EXPECT_EQ(usable(), "checkboShowChName_Local checkShowOsd btnCopy");
    // A channel that could not be read is asked for again when it is next chosen, and this time
    // its name arrives.
    choose(get("comboChannelNo"), "Channel2");
    EXPECT_EQ(usable(), "checkboShowChName_Local checkShowOsd btnSensor btnCopy");
}

TEST_F(Display, CopyingLeavesTheNamesAndGoesAsFarAsATargetCanBeRead) {
    // Values unlike the factory settings show that the targets really got them from Channel1.
    settings().put(kGetColour, 0, R"(<PARAMETERS VE="0x01020304"/>)");
    settings().put(kGetOsd, 0, R"(<PARAMETERS N="A"><CH EN="0" LT="5"/><OSD EN="1" LT="6" A="7"/></PARAMETERS>)");
    // Channel3 fails at its colours and Channel4 already at its name, so the copy is cut short at
    // two different points.
    recorder().script(kGetColour, sim::Script().onChannel(2).refuse(sim::kBadParameter));
    recorder().script(kGetName, sim::Script().onChannel(3).refuse(sim::kBadParameter));
    openPage("Display Setting");
    setChecked(get("checkboShowChName_Local"), false);
    const Messages told = messagesFrom([this] {
        inDialogOf(get("btnCopy"), [](QDialog& picker) {
            for (const char* target : {"2", "3", "4", "OK"}) {
                click(button(picker, target));
            }
        });
    });
    EXPECT_EQ(told, Messages{"error: Not copied to Channel3, Channel4, which could not be read."});

    const Requests sent = save();
    // Channel3 gets the setting for showing the name but neither display record nor colours, and
    // Channel4 gets nothing. Channel2 gets all three, and the records go out by kind: names,
    // display, colours.
    ASSERT_EQ(addresses(sent), (Addresses{{kSetName, 0}, {kSetName, 1}, {kSetName, 2}, {kSetOsd, 1}, {kSetColour, 1}}));
    // EN is copied as 0 while NAME stays "Camera 3", since a copied name would make two channels
    // look alike.
    EXPECT_EQ(sent[2].print(), R"(<PARAMETERS CH="2" NAME="Camera 3" EN="0" A0="0" A1="0" A2="0"/>)");
    EXPECT_EQ(sent[3].print(),
              R"(<PARAMETERS CH="1" N="Camera 2"><CH EN="0" LT="5"/><OSD EN="1" LT="6" A="7"/></PARAMETERS>)");
    EXPECT_EQ(sent[4].number("VE"), 0x01020304);
}

TEST_F(Display, EachRowFollowsItsOwnState) {
    const QStringList rows = {
        "comboChannelNo", "checkboShowChName_Local", "editChName_Local", "checkboShowChanName", "editChannelName",
        "checkShowOsd",   "comboHourOsdType",        "comboOSDType",     "btnOSDSet",           "pBtnVideoEffect"};
    // From the first row on: shown, hidden, locked, and so on.
    setAbility(VEXO_ABILITY_GUI_CHANNEL, "Res4", 0b00'100100'100100'100100);
    // The same code applies to the sensor button: 2 is binary 10, which locks it.
    setAbility(VEXO_ABILITY_GUI_CHANNEL, "Res2", 2);
    openChannel("Channel2");
    // Each row has two bits, the first row the lowest: 00 shows it, 01 hides it, 10 locks it. Row
    // 4, for example, has bits 8 and 9, which are 01, and 4 % 3 is 1, so it is hidden. isHidden()
    // is asked because it tells of the row itself and not of its parents.
    for (int row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(get(rows[row]).isHidden(), row % 3 == 1) << row;
        EXPECT_EQ(get(rows[row]).isEnabled(), row % 3 != 2) << row;
    }
    EXPECT_FALSE(get("btnSensor").isEnabled());
}

// inEditor() opens the dialog and sets m_editor, on which box(), drop() and moveBox() work, so
// those are for use inside its body. placesSent() then tells what reached the recorder.
class OsdPosition : public Picture {
protected:
    /// Runs `body` in the dialog, whose picture has that size: by default two pixels to each of the recorder's units.
    void inEditor(const Action& body, QSize picture = {704, 576}) {
        inDialogOf(get("btnOSDSet"), [&](QDialog& editor) {
            m_editor = &editor;
            // A maximised or full-screen window would not keep the size set below.
            editor.showNormal();
            QApplication::processEvents();
            // The picture's size follows from the dialog's, so the dialog is changed by the
            // difference between the wanted and the present picture. Events are processed before
            // and after so that both layouts are done.
            editor.resize(editor.size() + picture - editor.findChild<FrmShowChannel*>()->size());
            QApplication::processEvents();
            body();
            confirm(editor);
        });
    }

    QRect box(const QString& name) { return find(*m_editor, name).geometry(); }

    /// Whether the dialog takes the drop.
    bool drop(const QMimeData* data, QPoint position) {
        // The enter event goes first, as in a real drag, since the dialog may decide there whether
        // to take the data. The answer is read from the drop event.
        QDragEnterEvent entering(position, Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(m_editor, &entering);
        QDropEvent dropping(position, Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(m_editor, &dropping);
        return dropping.isAccepted();
    }

    /// Without a window system a drag ends as soon as it starts, so its data is delivered by hand.
    void moveBox(const QString& name, QPoint corner) {
        // The mouse takes the box 12 pixels right of and 5 below its corner. The dialog passes
        // this on as the hotspot and takes it off at the drop, so dropping at corner + grip puts
        // the box's corner at corner.
        const QPoint grip(12, 5);
        QMouseEvent press(QEvent::MouseButtonPress, box(name).topLeft() + grip, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(m_editor, &press);
        // Drags of earlier moves may still be children of the dialog; the last in the list is the
        // newest.
        const QList<QDrag*> drags = m_editor->findChildren<QDrag*>();
        ASSERT_FALSE(drags.isEmpty());
        EXPECT_EQ(drags.last()->mimeData()->data("application/x-hotspot"), "12 5");
        EXPECT_TRUE(drop(drags.last()->mimeData(), corner + grip));
    }

    /// The name's and the date's places in each record, as the recorder packs them: x << 16 | y.
    static std::vector<std::pair<int, int>> placesSent(const Requests& requests) {
        std::vector<std::pair<int, int>> places;
        for (const sim::Request& sent : requests) {
            EXPECT_EQ(sent.type, kSetOsd);
            places.emplace_back(sent.child("CH").number("LT"), sent.child("OSD").number("LT"));
        }
        return places;
    }
    /// The same for the records sent since the last look.
    std::vector<std::pair<int, int>> placesSent() { return placesSent(sentSets()); }

    // Good only while the body given to inEditor() runs; after that the dialog has been closed.
    QDialog* m_editor = nullptr;
};

/// Where the recorder has the texts: they are drawn at pixel (552, 504) and (24, 24) of a picture of 704 x 576.
constexpr int kStoredName = 280 << 16 | 256;
// In that picture a unit is two pixels, and a box starts 8 pixels left of and above its text's
// place: 16 * 2 - 8 = 24. For the name, 280 * 2 - 8 = 552 and 256 * 2 - 8 = 504.
constexpr int kStoredTime = 16 << 16 | 16;
/// How far a box is dragged.
constexpr QPoint kStep(40, 40);

TEST_F(OsdPosition, EveryDropThatMovesATextSendsTheClampedPlaceUnlessTheBoxesWouldOverlap) {
    openChannel("Channel3");
    type(get("editChannelName"), "Front gate");
    inEditor([this] {
        EXPECT_EQ(box("timeBox"), QRect(24, 24, 160, 32));
        moveBox("nameBox", {192, 92});
        EXPECT_EQ(box("nameBox"), QRect(192, 92, 80, 32));
        // Far beyond the corner, so the place is limited to where the 160 x 32 box still fits: 352
        // - 80 = 272 across and 288 - 16 = 272 down.
        moveBox("timeBox", {900, 900});
        // The name would reach from 500 to 580 across and from 530 to 562 down, into the date box
        // that starts at (536, 536). The drop is taken but the box stays, and no record is sent.
        moveBox("nameBox", {500, 530});
        EXPECT_EQ(box("nameBox"), QRect(192, 92, 80, 32));
        moveBox("nameBox", {-30, -30});

        QMimeData foreign;
        // Data with a hotspot but without the rest of what a box's own drag carries has to be
        // turned away.
        foreign.setData("application/x-hotspot", "0 0");
        EXPECT_FALSE(drop(&foreign, {300, 300}));
    });

    const Requests sent = sentSets();
    for (const sim::Request& each : sent) {
        EXPECT_EQ(each.channel(), 2);
        EXPECT_EQ(each.text("N"), "Front gate");
    }
    // The pixel corner (192, 92) turned back into units: (192 + 8) / 2 = 100 and (92 + 8) / 2 =
    // 50.
    constexpr int kName = 100 << 16 | 50;
    constexpr int kCorner = 272 << 16 | 272;
    EXPECT_EQ(placesSent(sent),
              (std::vector<std::pair<int, int>>{{kName, kStoredTime}, {kName, kCorner}, {0, kCorner}}));
    expectPreviewsStopped(2, 1);
}

TEST_F(OsdPosition, ABoxPutDownWhereItWasMovesNothingAndSendsNothing) {
    openPage("Display Setting");
    // Sizes whose pixels do not divide into the recorder's units as well as ones that do.
    for (const QSize picture : {QSize(704, 576), QSize(1000, 700), QSize(353, 289)}) {
        inEditor(
            [&] {
                for (const char* name : {"nameBox", "timeBox"}) {
                    // The corner has been rounded from the recorder's units to pixels. Turning it
                    // back must give the same unit, or opening the dialog and touching a box would
                    // shift the text.
                    const QPoint corner = box(name).topLeft();
                    moveBox(name, corner);
                    EXPECT_EQ(box(name).topLeft(), corner) << name;
                }
            },
            picture);
        EXPECT_EQ(placesSent(), (std::vector<std::pair<int, int>>{})) << picture.width();
    }
    EXPECT_TRUE(save().empty());
}

TEST_F(OsdPosition, AMovedBoxIsSentAtOnceAndOnceMoreBySave) {
    // The step of 40 pixels is 20 units, so the name goes from (280, 256) to (260, 236).
    constexpr int kMoved = 260 << 16 | 236;
    using Places = std::vector<std::pair<int, int>>;
    openPage("Display Setting");
    inEditor([this] { moveBox("nameBox", box("nameBox").topLeft() - kStep); });
    EXPECT_EQ(placesSent(), (Places{{kMoved, kStoredTime}}));
    // The drop has already sent this record, but Save sends it again; only after that is nothing
    // left to save.
    EXPECT_EQ(placesSent(save()), (Places{{kMoved, kStoredTime}}));
    EXPECT_TRUE(save().empty());

    // Away and back leaves the record as it was saved, and yet Save sends it: the recorder may not have it.
    inEditor([this] {
        moveBox("nameBox", box("nameBox").topLeft() + kStep);
        moveBox("nameBox", box("nameBox").topLeft() - kStep);
    });
    EXPECT_EQ(placesSent(), (Places{{kStoredName, kStoredTime}, {kMoved, kStoredTime}}));
    EXPECT_EQ(placesSent(save()), (Places{{kMoved, kStoredTime}}));
}

TEST_F(OsdPosition, EachBoxIsCaptionedAboveItOrBelowWhereThereIsNoRoom) {
    openPage("Display Setting");
    inEditor([this] {
        // Puts the date at the top edge, where no caption fits above it.
        moveBox("timeBox", {-30, -30});
        const struct {
            const char* box;
            const char* caption;
            const char* text;
            bool above;
        } cases[] = {{"nameBox", "nameCaption", "Name", true}, {"timeBox", "timeCaption", "Time", false}};
        for (const auto& each : cases) {
            const QRect caption = box(each.caption);
            EXPECT_EQ(shown(find(*m_editor, each.caption)), each.text);
            EXPECT_EQ(caption.left(), box(each.box).left());
            // QRect::bottom() is the last row inside the rectangle, so the neighbour that touches
            // it starts at bottom() + 1.
            EXPECT_EQ(each.above ? caption.bottom() + 1 : caption.top(),
                      each.above ? box(each.box).top() : box(each.box).bottom() + 1);
        }
    });
}

TEST_F(OsdPosition, UndoingWhatADropHasSentIsSaved) {
    openPage("Display Setting");
    // With the date off its box no longer blocks the name, which may therefore be dropped on the
    // same place.
    setChecked(get("checkShowOsd"), false);
    inEditor([this] {
        moveBox("nameBox", {24, 24});  // where the date would be
        moveBox("nameBox", {552, 504});
    });
    EXPECT_EQ(placesSent(), (std::vector<std::pair<int, int>>{{kStoredTime, kStoredTime}, {kStoredName, kStoredTime}}));

    // The record is now equal to the one first read, but the drops have sent it with the date off.
    // Comparing it with the first reading alone would skip the save and leave the recorder without
    // the date.
    setChecked(get("checkShowOsd"));
    const Requests saved = save();
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0].child("OSD").number("EN"), 1);
    EXPECT_EQ(saved[0].child("CH").number("LT"), kStoredName);
}

class Colour : public Picture {
protected:
    /// Pulls the brightness from the middle to its left end with the mouse.
    static void darken(QDialog& editor) {
        auto& slider = find(editor, "SliderBright");
        // The slider gets its final size only once the events are processed; before that its
        // centre would be wrong.
        QApplication::processEvents();
        // Ending 20 pixels left of the slider makes sure of the value 0 whatever its width.
        drag(slider, slider.rect().center(), {-20, slider.height() / 2});
    }

    std::vector<int> liveColours() {
        std::vector<int> colours;
        for (const sim::Request& request : sentOfType(kSetLiveColour)) {
            // Holds for tests that work on Channel3, whose index is 2.
            EXPECT_EQ(request.channel(), 2);
            colours.push_back(request.number("PARAM"));
        }
        return colours;
    }
};

TEST_F(Colour, ATrialIsTakenBackByEscapeAndByTheCloseButton) {
    openChannel("Channel3");
    inDialogOf(get("pBtnVideoEffect"), [](QDialog& editor) {
        EXPECT_EQ(shown(find(editor, "TitleBar")), " Image Setting  CH3");
        darken(editor);
        // Moves the slider without sending a trial, so Escape has just the darkened picture to
        // take back.
        slide(find<QSlider>(editor, "SliderHue"), 130);
        EXPECT_EQ(shown(find(editor, "labelHue")), "130");
        press(editor, Qt::Key_Escape);
        EXPECT_FALSE(editor.isVisible());
    });
    inDialogOf(get("pBtnVideoEffect"), [](QDialog& editor) {
        darken(editor);
        slide(find<QSlider>(editor, "SliderBright"), 128);  // keys do not reach the channel, which stays dark
        click(find(editor, "btnClose"));
    });
    // Brightness is the top byte, so darkening turns 0x80 into 0x00 and leaves the rest. Each
    // dialog sends one trial and then the stored colours, the second one even though its slider
    // was back at 128.
    EXPECT_EQ(liveColours(), (std::vector<int>{0x008C9680, kStoredColour, 0x008C9680, kStoredColour}));
    EXPECT_TRUE(save().empty());
}

TEST_F(Colour, OkStoresAtOnceAndUndoingThatIsSaved) {
    openChannel("Channel3");
    inDialogOf(get("pBtnVideoEffect"), [](QDialog& editor) {
        darken(editor);
        slide(find<QSlider>(editor, "SliderContrast"), 0x8D);
        slide(find<QSlider>(editor, "SliderSaturation"), 0x95);
        confirm(editor);
    });
    Requests sent = sentSets();
    ASSERT_EQ(addresses(sent), (Addresses{{kSetColour, 2}}));
    // The bytes are brightness 0x00, contrast 0x8D, saturation 0x95 and the untouched hue 0x80.
    EXPECT_EQ(sent[0].number("VE"), 0x008D9580);
    // The one live request is the mouse drag; OK stores the colours without sending them as a
    // trial again.
    EXPECT_EQ(liveColours().size(), 1U);

    // Channel1 still has the factory colours, so copying them to Channel3 brings back what was
    // first read there. The recorder holds the darker ones by now, so Save must send the record.
    choose(get("comboChannelNo"), "Channel1");
    inDialogOf(get("btnCopy"), [](QDialog& picker) {
        click(button(picker, "3"));
        confirm(picker);
    });
    sent = save();
    ASSERT_EQ(addresses(sent), (Addresses{{kSetColour, 2}}));
    EXPECT_EQ(sent[0].number("VE"), kStoredColour);
}

TEST_F(Colour, DefaultShowsWhatTheChannelReportsAndNothingElse) {
    // The first question for the live colours fails, so the first round keeps the contrast of 140
    // and the second shows the reported 0x14, which is 20.
    recorder().script(kGetLiveColour, sim::Script().refuse(sim::kBadParameter).once());
    settings().put(kGetLiveColour, 2, R"(<PARAMETERS VE="0x0A141E28"/>)");
    openChannel("Channel3");
    for (const char* contrast : {"140", "20"}) {
        inDialogOf(get("pBtnVideoEffect"), [&](QDialog& editor) {
            click(button(editor, "Default"));
            EXPECT_EQ(shown(find(editor, "SliderContrast")), contrast);
            confirm(editor);
        });
    }
    // Default sends -1. After the first round OK finds no new colours to store but puts the stored
    // ones back on the channel; after the second it stores the reported ones and sends no further
    // trial.
    EXPECT_EQ(liveColours(), (std::vector<int>{-1, kStoredColour, -1}));
    const Requests stored = sentSets();
    ASSERT_EQ(addresses(stored), (Addresses{{kSetColour, 2}}));
    EXPECT_EQ(stored[0].number("VE"), 0x0A141E28);
    const Requests saved = save();  // once more
    ASSERT_EQ(addresses(saved), (Addresses{{kSetColour, 2}}));
    EXPECT_EQ(saved[0].number("VE"), 0x0A141E28);
    EXPECT_TRUE(save().empty());
}

TEST_F(Colour, AFailedStoreIsReportedAndTakenBack) {
    openPage("Display Setting");
    loseConnection();
    inDialogOf(get("pBtnVideoEffect"), [](QDialog& editor) {
        darken(editor);
        EXPECT_EQ(messagesFrom([&] { confirm(editor); }), Messages{"error: error"});
    });
    // The next opening shows the old brightness, so the failed value was not kept on the page.
    inDialogOf(get("pBtnVideoEffect"), [](QDialog& editor) { EXPECT_EQ(shown(find(editor, "SliderBright")), "128"); });
}

TEST_F(Colour, TheRecorderHidesAndLocksRows) {
    // Two bits to a slider, the brightness lowest: 01 hides it and 10 locks the contrast.
    setAbility(VEXO_ABILITY_GUI_OTHER, "Res4", 0b10'01);
    setAbility(VEXO_ABILITY_GUI_OTHER, "Res3", 1 << 20);
    openPage("Display Setting");
    inDialog<ch_VideoEffectSet>([this] { click(get("pBtnVideoEffect")); },
                                [](ch_VideoEffectSet& editor) {
                                    const QStringList sliders = {"SliderBright", "SliderHue", "SliderAlpha"};
                                    // Default sets the sliders anew, which must not unlock the
                                    // contrast.
                                    click(button(editor, "Default"));
                                    EXPECT_FALSE(find(editor, "SliderContrast").isEnabled());
                                    EXPECT_EQ(visibleOf(editor, sliders), QStringList{"SliderHue"});
                                    // This swaps the ordinary sliders for the alpha one, so the
                                    // hue goes out of sight too.
                                    editor.setVisibleAlpha();
                                    EXPECT_EQ(visibleOf(editor, sliders), QStringList{"SliderAlpha"});
                                });
}

using Sensor = Picture;

TEST_F(Sensor, OkSendsEachControlInItsFieldAndKeepsTheRest) {
    // VMask and the gain value 7 must come back unchanged. No entry of the gain list stands for 7,
    // so the list is blank, and an untouched blank list must not overwrite the field.
    settings().edit(kGetSensor, 2, [](sim::Element& record) { record.set("VMask", 77).set("GMode", 7); });
    openChannel("Channel3");
    inDialogOf(get("btnSensor"), [](QDialog& sensor) {
        EXPECT_EQ(shown(find(sensor, "cmblGain")), "");
        // Too long a delay is limited and goes out as 30, an emptied field goes out as 0, and 200
        // is sent as it is.
        enter(find(sensor, "editDayDelay"), "99");
        enter(find(sensor, "editDayMax"), "");
        enter(find(sensor, "editNightMax"), "200");
        const std::pair<const char*, const char*> choices[] = {
            {"cmbDayMode", "Night"},       {"cmbMdiAutoCfg", "Open"},   {"cmbPicQuality", "Natural"},
            {"cmbMinor", "180°flip"},      {"cmbAntiflicker", "Close"}, {"cmbWBMode", "Indoor"},
            {"cmbBacklight", "HBLC"},      {"cmb3DNRTfode", "High"},    {"cmbWDMode", "High"},
            {"cmbShutter", "x30"},         {"cmbIris", "Manual"},       {"cmbGamma", "Curve_1_8"},
            {"cmbAntiflickerFreq", "60HZ"}};
        for (const auto& [list, entry] : choices) {
            choose(find(sensor, list), entry);
        }
        // Choosing Night locks the delay, but its value stays in the record that is sent.
        EXPECT_FALSE(find(sensor, "editDayDelay").isEnabled());
        // Switching sharpness off changes SPMode alone; SPLevel keeps its 128.
        setChecked(find(sensor, "chkSharpness"), false);
        type(find(sensor, "edit3DNR"), "64");
        confirm(sensor);
        EXPECT_FALSE(sensor.isVisible());
    });
    const Requests sent = save();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].print(),
              R"(<PARAMETERS Channel="2" VMask="77" MMode="3" GMode="7" AMode="0" PQMode="2" WBMode="1" BLMode="2" )"
              R"(SMode="19" IRISMode="1" SPMode="0" SPLevel="128" L3DNRMode="1" L3DNRLevel="64" L3DNRTFode="4" )"
              R"(WDMode="3" GammaMode="1" AntiflickerFreqMode="2" ATTRIBUTE="50397440">)"
              R"(<DN DNMode="3" Delay="30" N2DT="0" D2NT="200"/></PARAMETERS>)");
}

TEST_F(Sensor, TheRecordDecidesWhatIsOffered) {
    // The expected strings below list the widgets in this order.
    const QStringList watched = {"groupBox_day", "groupBox_light", "groupBox_gama", "groupBox_bad",
                                 "label_type",   "cmbMdiAutoCfg",  "cmblGain",      "cmbIris",
                                 "edit3DNR",     "btnIris",        "btnReboot"};
    const struct {
        const char* setting;  ///< The only one that the camera has.
        uint32_t attribute;
        const char* visible;
    } cases[] = {
        {"VMask", 0xFFFF0000, ""},
        {"SMode", 0xFFFF0200, "groupBox_light btnIris"},
        {"GammaMode", 0x09FF0400, "groupBox_gama label_type btnReboot"},
        {"L3DNRMode", 0xFF000100, "groupBox_bad cmbMdiAutoCfg edit3DNR btnIris btnReboot"},
    };
    openPage("Display Setting");
    for (const auto& each : cases) {
        settings().edit(kGetSensor, 0, [&](sim::Element& record) {
            // A value of -1 marks a setting that the camera lacks, while 0 is a real value. The
            // loop overwrites ATTRIBUTE as well, so that is set afterwards.
            for (auto& [name, value] : record.attributes) {
                value = name == each.setting ? "0" : "-1";
            }
            record.set("ATTRIBUTE", each.attribute).child("DN").set("DNMode", -1);
        });
        const sim::Element before = settings().get(kGetSensor, 0);
        inDialogOf(get("btnSensor"), [&](QDialog& sensor) {
            EXPECT_EQ(visibleOf(sensor, watched).join(' '), each.visible);
            confirm(sensor);
        });
        // OK must give back the -1 of hidden controls as they were, not the values those controls
        // happen to hold. Channel is taken off because the request adds it to the record.
        EXPECT_EQ(sentSets().at(0).erase("Channel").print(), before.print());
    }
}

TEST_F(Sensor, TheActionsLeaveTheRecordAlone) {
    g_restarts.clear();
    openChannel("Channel3");
    inDialogOf(get("btnSensor"), [this](QDialog& sensor) {
        // Marked once the dialog is open, so its own reading of the record is not among the
        // actions.
        const sim::Journal::Mark opened = recorder().journal().mark();
        const auto restart = [&](Answer answer) {
            EXPECT_EQ(messagesFrom([&] { click(button(sensor, "Reboot")); }, {answer}),
                      Messages{"Warning: are you sure to restart the camera?"});
            EXPECT_TRUE(sensor.isVisible());
        };
        restart(Answer::kCancel);
        EXPECT_TRUE(g_restarts.empty());
        restart(Answer::kOk);
        // The channel goes out as the first channel's number, 33, and the index from there, 2. The
        // call is noted by the wrapper and so is missing from the journal's list below.
        EXPECT_EQ(g_restarts, (decltype(g_restarts){{userId(), 111, 33, 2, 0, 0, 0, 0, 0, 0}}));
        click(button(sensor, "Correction"));
        click(button(sensor, "Test"));
        // The second test is refused, and the label must go on showing the counts of the first.
        recorder().refuse(kTestPixels, sim::kNoRight);
        click(button(sensor, "Test"));
        EXPECT_EQ(shown(find(sensor, "labBad")), "Bad Pixels:12 , Stop Threshold:40");
        EXPECT_EQ(addresses(recorder().journal().all(opened)),
                  (Addresses{{kCorrectIris, 2}, {kTestPixels, 2}, {kTestPixels, 2}}));

        EXPECT_TRUE(waitFor([&] { return find(sensor, "label_type").styleSheet() == "color: rgb(255,255,255)"; }));
        // A changed control followed by Cancel leaves nothing to save.
        choose(find(sensor, "cmbIris"), "Manual");
        click(button(sensor, "Cancel"));
    });
    EXPECT_TRUE(save().empty());
}

TEST_F(Sensor, FailuresAreReportedAndAnUnreadRecordCannotBeSent) {
    recorder().script(kGetSensor, sim::Script().refuse(sim::kNoRight).once());
    openPage("Display Setting");
    Messages messages;
    // The message appears while the button's click is still opening the dialog, so the click
    // itself is wrapped in messagesFrom().
    inDialog([&] { messages = messagesFrom([this] { click(get("btnSensor")); }); },
             [](QDialog& sensor) {
                 EXPECT_FALSE(button(sensor, "OK").isEnabled());
                 EXPECT_FALSE(find(sensor, "cmbMinor").isEnabled());
                 // Return would press a default button, so a locked OK must not be reachable this
                 // way either.
                 press(sensor, Qt::Key_Return);
             });
    EXPECT_EQ(messages, Messages{"error: Get parameter error"});
    EXPECT_TRUE(save().empty());

    inDialogOf(get("btnSensor"), [this](QDialog& sensor) {
        choose(find(sensor, "cmbMinor"), "Flip Vertical");
        // The record has been read by now, so it is the sending that fails. The dialog stays open
        // with the choice in it, and a second OK can send it once the connection is back.
        loseConnection();
        EXPECT_EQ(messagesFrom([&] { confirm(sensor); }), Messages{"error: Save parameter error"});
        EXPECT_TRUE(sensor.isVisible());
        regainConnection();
        EXPECT_EQ(messagesFrom([&] { confirm(sensor); }), Messages{});
        EXPECT_FALSE(sensor.isVisible());
    });
    const Requests sent = sentSets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].channel(), 0);
    EXPECT_EQ(sent[0].number("MMode"), 2);
}

using Masks = Picture;

TEST_F(Masks, DragsFillTheFourSlotsAndARightClickFreesOne) {
    // A size of 0 marks a slot as free, so the channel starts with the masks off and the first
    // slot empty.
    settings().edit(kGetMasks, 2, [](sim::Element& record) { record.set("EN", 0).set("A0", 0); });
    openChannel("Channel3", "Video Mask");
    EXPECT_FALSE(get("btnZone").isEnabled());
    setChecked(get("checkEnable"));

    const auto edit = [this](const char* ending, const std::function<void(QWidget&)>& work) {
        inDialogOf(get("btnZone"), [&](QDialog& zones) {
            QApplication::processEvents();
            auto& editor = *zones.findChild<ShelterZoneSet*>();
            // At this size the mouse positions are the record's own units, one to one.
            editor.setFixedSize(704, 576);
            work(editor);
            click(button(zones, ending));
        });
    };
    // The point (120, 30) lies in the second mask, which spans 110 to 159 across and 20 to 59
    // down.
    const auto freeSecond = [](QWidget& editor) { clickAt(editor, {120, 30}, Qt::RightButton); };

    edit("OK", [](QWidget& editor) {
        // Five drags for four slots: the last, at 410, finds none free and leaves no trace.
        for (int left = 10; left < 500; left += 100) {
            drag(editor, {left, 20}, {left + 49, 59});
        }
    });
    edit("Cancel", freeSecond);
    // Both ends of a drag count, so 10 to 59 is 50 wide and 20 to 59 is 40 high: LT0 is 10 << 16 |
    // 20 and A0 is 50 << 16 | 40. The right click was cancelled, so the second mask is still
    // there.
    EXPECT_EQ(save().at(0).print(), R"(<PARAMETERS CH="2" EN="1" LT0="655380" A0="3276840" LT1="7208980" A1="3276840" )"
                                    R"(LT2="13762580" A2="3276840" LT3="20316180" A3="3276840"/>)");

    edit("OK", freeSecond);
    setChecked(get("checkEnable"), false);
    // The freed slot becomes 0 where it is and the later masks do not move up. Switching the masks
    // off keeps their places.
    EXPECT_EQ(save().at(0).print(), R"(<PARAMETERS CH="2" EN="0" LT0="655380" A0="3276840" LT1="0" A1="0" )"
                                    R"(LT2="13762580" A2="3276840" LT3="20316180" A3="3276840"/>)");
    expectPreviewsStopped(2, 3);
}

TEST_F(Masks, ADeviceClassWithoutThemSeesThePageLocked) {
    // The serial number decides the device class, so it is set before the page is opened.
    m_options.serial = "0102SIM";
    EXPECT_FALSE(openPage("Video Mask").isEnabled());
    // The page is locked but still filled from the record.
    EXPECT_EQ(shown(get("checkEnable")), "checked");
}

}  // namespace
}  // namespace test

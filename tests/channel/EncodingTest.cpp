// The pages about streams: a channel's encoding, the zero channel, and the present bit rates.

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ch_zeroChCfg.h"
#include "gui/DialogTest.h"
#include "gui/Screens.h"

namespace test {
namespace {

constexpr int kGetEncoding = 0x4004;
constexpr int kSetEncoding = 0x4104;
constexpr int kSetZeroChannel = 0x418B;
constexpr int kGetBitRates = 0x302B;
const char* const kSerialWithoutIpChannels = "0020SIM";

// Bit 31 marks a rate that was typed and not picked from the list. As an int it is negative:
// custom(2560) is 0x80000A00, or -2147481088.
int custom(int kbps) {
    return static_cast<int>(0x80000000U + kbps);
}

// Limits a script to the ability request about encoding for one channel. The channel counts from
// 0, so 63 is the page's Channel64.
sim::Script encodingAbilityOf(int channel) {
    return sim::Script().where("TYPE", 0x401).onChannel(channel);
}

class Encoding : public DialogTest {
protected:
    void open() { openPage("Video Parameters"); }

    /// Saves, and returns one stream of the one record that this sends.
    sim::Element saved(const char* stream) {
        // The at(0) comes after a check that does not stop the test, so with no request sent there
        // is no record to return.
        const Requests sent = save();
        EXPECT_EQ(sent.size(), 1U);
        return sent.at(0).child(stream);
    }
};

TEST_F(Encoding, TheListsAreWhatEachChannelOffersForTheStream) {
    m_options.channels = 64;
    m_options.firstChannel = 33;
    // Each ABIL describes one list. The second of TYPE 1 replaces the first, and TYPE 99 is
    // unknown to the page and changes nothing.
    recorder().script(sim::kAbility, encodingAbilityOf(63).answer(R"(
        <PARAMETERS TYPE="0x401" TOTAL="4">
          <ABIL1 TYPE="1" TOTAL="1"><ND1 A="4" N="replaced"/></ABIL1>
          <ABIL2 TYPE="1" TOTAL="2"><ND1 A="9" N="5MP"/><ND2 A="4" N="2MP"/></ABIL2>
          <ABIL3 TYPE="6" TOTAL="2"><ND1 A="100" N="slow"/><ND2 A="0" N="own"/></ABIL3>
          <ABIL4 TYPE="99" TOTAL="1"><ND1 A="1" N="unknown"/></ABIL4>
        </PARAMETERS>)"));
    open();
    EXPECT_EQ(entries(get("comboStreamType")), QStringList({"Video", "Video&Audio"}));
    EXPECT_EQ(entries(get("comboVideoFrameRate")), QStringList({"Full Frame(25/30)", "5", "10", "15", "20"}));
    EXPECT_EQ(shown(get("comboResolution")), "1080P (1920x1080)");
    choose(get("comboPressType"), "Sub Stream");
    EXPECT_EQ(entries(get("comboVideoBit")), QStringList({"128K", "256K", "512K", "768K", "Customize"}));
    EXPECT_EQ(shown(get("comboResolution")), "CIF (352x288)");

    choose(get("comboChannelNo"), "Channel64");
    // A change of channel goes back to the main stream, although the sub stream was on show.
    EXPECT_EQ(shown(get("comboPressType")), "Main Stream");
    EXPECT_EQ(entries(get("comboResolution")), QStringList({"5MP", "2MP"}));
    // The channel's recorded rate is not among the offered ones, so nothing is shown in place of a
    // wrong choice.
    EXPECT_EQ(shown(get("comboVideoBit")), "");
    for (const char* unoffered : {"comboStreamType", "comboVideoFrameRate"}) {
        EXPECT_EQ(entries(get(unoffered)), QStringList());
        EXPECT_FALSE(get(unoffered).isEnabled());
    }
    choose(get("comboResolution"), "5MP");
    choose(get("comboVideoBit"), "own");
    EXPECT_EQ(shown(get("comboVideoBit")), "own");

    const Requests sent = save();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].type, kSetEncoding);
    EXPECT_EQ(sent[0].channel(), 63);
    // The resolution is the second byte from the top: 9 is the A of the chosen "5MP".
    EXPECT_EQ(sent[0].child("NOR").number("A0"), 0x01090001);
    // "own" has the value 0, which stands for a typed rate. Nothing was typed, so the field's
    // initial 2560 is sent with the mark.
    EXPECT_EQ(sent[0].child("NOR").number("BR"), custom(2560));

    // Channel 1 was read when the page opened. From this mark on the journal must stay empty,
    // which shows that going back to it uses what was kept.
    const auto mark = recorder().journal().mark();
    choose(get("comboChannelNo"), "Channel1");
    EXPECT_EQ(shown(get("comboStreamType")), "Video&Audio");
    EXPECT_TRUE(get("comboStreamType").isEnabled());
    EXPECT_TRUE(recorder().journal().all(mark).empty());
    // A set is not awaited: only a later request shows that none was sent.
    EXPECT_TRUE(sentSets().empty());
}

TEST_F(Encoding, EachControlWritesItsFieldOfTheStreamOnShow) {
    open();
    EXPECT_EQ(entries(get("comboPressType")), QStringList({"Main Stream", "Sub Stream"}));
    // Typed before the stream is switched, so the 400 must be kept for the main stream while the
    // form shows the other one.
    type(get("editIntervalFrameI"), "400");
    choose(get("comboPressType"), "Sub Stream");
    choose(get("comboStreamType"), "Video&Audio");
    choose(get("comboResolution"), "D1 (704x576)");
    choose(get("comboPicQuality"), "Lowest");
    choose(get("comboBitrateType"), "CBR");
    // The quality cannot be chosen at a constant bit rate, but the value picked before stays in
    // the record.
    EXPECT_FALSE(get("comboPicQuality").isEnabled());
    choose(get("comboVideoBit"), "768K");
    choose(get("comboVideoFrameRate"), "10");
    EXPECT_EQ(messagesFrom([&] { enter(get("editIntervalFrameI"), "0"); }),
              Messages{"error: I Frame Interval takes a number from 1 to 400"});
    // A refused entry is replaced by the last good value, and this 30 is also what is saved.
    EXPECT_EQ(shown(get("editIntervalFrameI")), "30");

    const sim::Request sent = save().at(0);
    // Both streams travel in one record. The A0 values are 0x01040001 here and 0x01020105 below,
    // and the second byte from the top shows D1's 2 against 1080P's 4. The main stream differs
    // from its old record just in IF.
    EXPECT_EQ(sent.child("NOR").print(), R"(<NOR A0="17039361" A1="33554432" BR="2048" FR="0" IF="400"/>)");
    EXPECT_EQ(sent.child("NET").print(), R"(<NET A0="16908549" A1="33554432" BR="768" FR="10" IF="30"/>)");
}

TEST_F(Encoding, OnlyARecorderWithoutIpChannelsHasAnEventStream) {
    // Set before open(), because the page decides by the serial which streams and fields it has.
    m_options.serial = kSerialWithoutIpChannels;
    open();
    EXPECT_TRUE(get("editIntervalFrameI").isHidden());
    choose(get("comboPressType"), "Main Stream(Event)");
    EXPECT_EQ(shown(get("comboVideoBit")), "4096K");
    choose(get("comboVideoBit"), "6144K");

    const sim::Request sent = save().at(0);
    // A rate from the list is sent as plain kbps, without the mark for typed ones.
    EXPECT_EQ(sent.child("EVT").number("BR"), 6144);
    EXPECT_EQ(sent.child("NOR").number("BR"), 2048);
}

TEST_F(Encoding, ATypedBitRateIsBroughtIntoRange) {
    open();
    EXPECT_TRUE(get("editBitMax").isHidden());
    choose(get("comboVideoBit"), "Customize");
    EXPECT_EQ(shown(get("editBitMax")), "2560");
    screenshot(get("editBitMax"), "page-video-parameters-custom-rate");

    const struct {
        const char* typed;
        int kbps;
    } cases[] = {{"5", 16}, {"9000", 8000}, {"", 16}, {"4000", 0xFA0}};
    // Typed rates are held between 16 and 8000, and an empty field counts as too low. The field
    // itself is corrected too. The case 4000 is in range and comes last, so it is the rate that
    // the reopened page finds.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(get("editBitMax"), c.typed);
        EXPECT_EQ(saved("NOR").number("BR"), custom(c.kbps));
        EXPECT_EQ(shown(get("editBitMax")), QString::number(c.kbps));
    }

    reopenPage("Video Parameters");
    // The recorded rate carries the mark, so the page shows "Customize" and does not look for 4000
    // in the list.
    EXPECT_EQ(shown(get("comboVideoBit")), "Customize");
    choose(get("comboVideoBit"), "Customize");
    // Choosing "Customize" again keeps the recorded 4000 and does not return to 2560.
    EXPECT_EQ(shown(get("editBitMax")), "4000");
    choose(get("comboVideoBit"), "512K");
    EXPECT_TRUE(get("editBitMax").isHidden());
    EXPECT_EQ(saved("NOR").number("BR"), 512);
}

TEST_F(Encoding, AChannelThatWillNotSayWhatItOffersIsReadAgain) {
    // Channel 1 of the request is Channel2 on the page. The refusal holds for one request, so a
    // second reading succeeds.
    recorder().script(sim::kAbility, encodingAbilityOf(1).refuse(sim::kBadParameter).once());
    open();
    choose(get("comboChannelNo"), "Channel2");
    EXPECT_FALSE(get("comboResolution").isEnabled());
    EXPECT_FALSE(get("btnCopy").isEnabled());
    // Nothing of channel 1 or of the form stays to pass for channel 2's.
    for (const char* name : {"comboPressType", "comboStreamType", "comboResolution", "comboBitrateType",
                             "comboVideoBit", "comboVideoFrameRate", "comboPicQuality", "editIntervalFrameI"}) {
        EXPECT_EQ(shown(get(name)), "") << name;
    }

    // Changed on the recorder after the failed reading, so 1024K can appear only if the record is
    // fetched again. A channel that was read well is not asked for twice.
    settings().edit(kGetEncoding, 1, [](sim::Element& record) { record.child("NOR").set("BR", 1024); });
    choose(get("comboChannelNo"), "Channel1");
    choose(get("comboChannelNo"), "Channel2");
    EXPECT_EQ(shown(get("comboVideoBit")), "1024K");
}

TEST_F(Encoding, AHiddenBitRateRowStaysHiddenForACustomRate) {
    // Bit 10 of this field hides the bit rate row. A typed rate would normally bring up its edit
    // field, and the hiding must prevail.
    setAbility(VEXO_ABILITY_GUI_CHANNEL, "Res5", 1 << 10);
    settings().edit(kGetEncoding, 1, [](sim::Element& record) { record.child("NOR").set("BR", custom(300)); });
    open();
    choose(get("comboChannelNo"), "Channel2");
    // isVisible() also counts hidden parents, so the check holds whether the field or its row is
    // hidden.
    EXPECT_FALSE(get("editBitMax").isVisible());
    EXPECT_FALSE(get("label").isVisible());
}

using ZeroChannel = DialogTest;

TEST_F(ZeroChannel, SendsItsControlsOnlyOnceMarkedLoaded) {
    // The page is found by its type, as the navigation does not lead to it.
    CZeroChCfg& page = *dialog().findChild<CZeroChCfg*>();
    openPage("Video Parameters").hide();
    EXPECT_EQ(page.getInfo(), 0);
    page.show();
    {
        // The navigation has no place for the page, so it is pictured alone, at the size that it has in the dialog.
        QWidget frame;
        // A frame outside the dialog does not inherit the dialog's style sheet, so it is copied.
        frame.setStyleSheet(dialog().styleSheet());
        auto* alone = new CZeroChCfg(&frame);
        (new QVBoxLayout(&frame))->addWidget(alone);
        frame.resize(page.size());
        frame.show();
        alone->show();
        screenshot(*alone, "page-0-channel-setting");
    }
    // The controls are taken by their position in the order of findChildren, so adding a list or
    // an edit to the page can shift these indexes.
    const auto lists = page.findChildren<QComboBox*>();
    const auto edits = page.findChildren<QLineEdit*>();
    choose(*lists.at(0), "D1");
    choose(*lists.at(2), "25fps");
    enter(*edits.at(0), "32");
    enter(*edits.at(1), "99");
    // The edits alone send nothing: the page saves once bit 0 of m_baLoaded is set.
    EXPECT_TRUE(save().empty());

    page.m_baLoaded.setBit(0);
    const Requests sent = save();
    ASSERT_EQ(sent.size(), 1U);
    // Of the 99 entered above nothing arrives: the interval goes out as 15.
    EXPECT_EQ(sent[0].type, kSetZeroChannel);
    EXPECT_EQ(sent[0].print(),
              R"(<PARAMETERS PictureFormat="1" BitRate="32" FrameRate="25" Quality="0" CBR="0" IFrameInterval="15"/>)");
    // After a successful save nothing has changed, so a second one sends nothing.
    EXPECT_TRUE(save().empty());

    // The accepted rates run from 32 to 2048. The values just outside and an empty field give an
    // error and no request.
    for (const char* refused : {"31", "", "2049"}) {
        enter(*edits.at(0), refused);
        EXPECT_EQ(clickSave(), Messages{"error: Save parameter error"}) << refused;
    }
    EXPECT_TRUE(sentSets().empty());

    // A rate in range, so the error that follows comes from the lost connection. Its text is the
    // same as for a bad value.
    enter(*edits.at(0), "2048");
    loseConnection();
    EXPECT_EQ(clickSave(), Messages{"error: Save parameter error"});
}

class StreamInfo : public DialogTest {
protected:
    /// The rows that hold anything.
    QStringList rows() {
        const auto& table = get<QTableWidget>("tableWidget");
        QStringList texts;
        // The table may have more rows than channels, so reading stops at the first row without an
        // item. In a row that has one, each column must be filled, since the items are used
        // unchecked.
        for (int row = 0; row < table.rowCount() && table.item(row, 0) != nullptr; ++row) {
            QStringList cells;
            for (int column = 0; column < table.columnCount(); ++column) {
                cells << table.item(row, column)->text();
            }
            texts << cells.join(' ');
        }
        return texts;
    }
};

TEST_F(StreamInfo, ShowsTheRatesOfTheLatestQueryOnly) {
    // With two channels the MBR2 in the answer belongs to no row and must be ignored.
    m_options.channels = 2;
    recorder().answer(kGetBitRates, R"(<PARAMETERS MBR0="2048" SBR0="512" MBR1="-1" SBR1="2" MBR2="7"/>)");
    openPage("Stream Info");
    // The hourly amount is kb/s * 3600 / 8 / 1024, rounded down: 2048 gives 900, 512 gives 225,
    // and 2 gives 0.
    EXPECT_EQ(rows(),
              QStringList({"1 2048(kb/s) 512(kb/s) 900(MB/H) 225(MB/H)", "2 -1(kb/s) 2(kb/s) 524287(MB/H) 0(MB/H)"}));
    // Opening the page a second time sends no new query, as the journal's single entry shows. The
    // refresh button does send one.
    openPage("Stream Info");
    const Requests queries = recorder().journal().ofType(kGetBitRates);
    ASSERT_EQ(queries.size(), 1U);
    EXPECT_EQ(queries[0].print(), R"(<PARAMETERS CH0="-1" CH1="-1"/>)");

    recorder().refuse(kGetBitRates, sim::kNoRight);
    EXPECT_EQ(messagesFrom([this] { click(get("refresh_btn")); }), Messages{"error: Get parameter error"});
    // A failed query empties the table, so old rates do not pass for present ones.
    EXPECT_EQ(rows(), QStringList());

    // Rates missing from the answer count as 0. Channel 1 must not keep the 2048 of the first
    // query.
    recorder().answer(kGetBitRates, R"(<PARAMETERS MBR1="1024"/>)");
    click(get("refresh_btn"));
    EXPECT_EQ(rows(), QStringList({"1 0(kb/s) 0(kb/s) 0(MB/H) 0(MB/H)", "2 1024(kb/s) 0(kb/s) 450(MB/H) 0(MB/H)"}));
}

}  // namespace
}  // namespace test

/*
 * Checks the layer below the records: printing requests, reading the message envelope, limiting
 * nesting while parsing, and Base64. Envelope values are looked up by element, independent of
 * their order, with fixed defaults when they are absent. The nesting tests use markup that could
 * mislead a simple count of opening and closing tags.
 */
#include "codec/Document.h"

#include "Wire.h"
#include "codec/Base64.h"

using namespace wire;
using Codec = CCAPStructureWrapper;

namespace {

bool parses(const std::string& text) {
    TiXmlDocument doc;
    return codec::parseDocument(text, doc);
}

TEST(Document, ARequestIsPrintedWithTabsAndNoDeclaration) {
    TiXmlDocument doc;
    ASSERT_EQ(Codec::CreateGetConfigReqXML(doc, 1, 0x4001, -1), 1);
    EXPECT_EQ(codec::printDocument(doc),
              "<MESSAGE VERSION=\"1\">\n\t<HEADER TYPE=\"16385\" />\n\t<PARAMETERS CH=\"-1\" />\n</MESSAGE>\n");

    TiXmlDocument bare;
    // The common request has no PARAMETERS element, unlike the one above.
    Codec::CreateCommonReqXML(bare, 4098, 0);
    EXPECT_EQ(oneLine(bare), "<MESSAGE VERSION='0'><HEADER TYPE='4098'/></MESSAGE>");
}

TEST(Document, TheEnvelopeIsReadInAnyOrderAndHasDefaults) {
    const auto envelope = [](const std::string& text) {
        TiXmlDocument doc;
        EXPECT_TRUE(codec::parseDocument(text, doc));
        TiXmlHandle message(&doc);
        // 99 is a marker: it survives when PARAMETERS has no attribute to read, while the return
        // value tells whether the element itself was found.
        int first = 99;
        const int found = Codec::XML2CommonParamRes(message, first);
        return std::vector{Codec::XML2Version(message),
                           Codec::XML2MessageType(message),
                           Codec::XML2ResultCode(message),
                           Codec::XML2Channel(message),
                           found,
                           first};
    };
    EXPECT_EQ(envelope("<?xml version='1.0' encoding='UTF-8'?>\n<MESSAGE VERSION='1'><PARAMETERS ST='3' CH='4'/>"
                       "<Result CODE='2'/><HEADER TYPE='4096'/></MESSAGE>"),
              (std::vector{1, 4096, 2, 4, 1, 3}));
    EXPECT_EQ(envelope("<MESSAGE><PARAMETERS/></MESSAGE>"), (std::vector{0, 65535, -1, -1, 1, 99}));
    // The root must be MESSAGE. Under another name even a valid header is not read, and the
    // defaults come back.
    EXPECT_EQ(envelope("<OTHER VERSION='1'><HEADER TYPE='1'/></OTHER>"), (std::vector{0, 65535, -1, -1, 0, 99}));
}

TEST(Document, DeepNestingIsRefusedHoweverItIsDisguised) {
    // 64 levels are the deepest accepted nesting; 65 are refused below.
    EXPECT_TRUE(parses(times(64, "<a>") + times(64, "</a>")));
    // 500 siblings are not depth. The brackets inside quotes and comments and the lone byte 0xE4
    // must not be counted as levels.
    EXPECT_TRUE(parses("<a>" + times(500, "<b x='>\xE4' y=\"'&amp;\"/><!-- <c> -->") + "</a>"));
    EXPECT_FALSE(parses(times(65, "<a>") + times(65, "</a>")));

    // In these forms the apparent end of an element sits in a quoted value, a comment, CDATA, a
    // broken tag or behind an incomplete UTF-8 sequence, so counting it would hide the real depth.
    for (const std::string level : {"<a>", "<a x='/>'>", "<a><!-- </a> -->", "<a><![CDATA[</a>]]>", "<a><!x </a>",
                                    "<1 x='><a>'/>", "<a>\xC3</a>"}) {
        EXPECT_FALSE(parses("<?xml version='1.0'?><r>" + times(38000, level))) << level;
    }
    std::string hidden;
    for (int i = 0; i < 38000; ++i) {
        // Here the closing tag stands inside an unfinished character reference.
        hidden += "<a>&#x</a>x41;";
    }
    EXPECT_FALSE(parses(hidden));
    // Nesting is not the only limit: one element with 100000 attributes is refused as well.
    EXPECT_FALSE(parses("<a" + times(100000, " a#='1'") + "/>"));
}

TEST(Base64, MatchesTheStandardVectorsAndStopsAtForeignCharacters) {
    // The last pair needs an explicit length because its data begins with a zero byte.
    for (const auto& [data, text] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\0\xFB\xFF", 3}, "APv/"}}) {
        EXPECT_EQ(kpl_client_wrapper_baseencode(data), text);
        EXPECT_EQ(kpl_client_wrapper_basedecode(text), data);
    }
    // Decoding ends at the asterisk and keeps the complete group before it, Zm9v, which is foo.
    EXPECT_EQ(kpl_client_wrapper_basedecode("Zm9v*mFy"), "foo");
}

}  // namespace

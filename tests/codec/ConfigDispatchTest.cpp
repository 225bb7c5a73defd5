/*
 * Drives the configuration readers and writers through their numeric types. The first tests pick
 * single types and buffer sizes and compare the XML or the reported length. The later ones walk
 * the table from codec::configRows(): an answer is built with a row's own writer where it has one,
 * distorted, and given to the same row's reader over buffers of several sizes. The last test
 * checks that writers leave their input unchanged and write no fields from a short one.
 */
#include "codec/ConfigDispatch.h"

#include "Wire.h"
#include "codec/Document.h"

using namespace wire;
using Codec = CCAPStructureWrapper;

namespace {

TEST(ConfigDispatch, RefusesMissingArgumentsAndIgnoresUnknownTypes) {
    VEXO_NET_DVR_VILOST record{};
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    TiXmlDocument doc;
    EXPECT_EQ(Codec::CreateSetConfigReqXML(doc, 1, 0x416C, 0, nullptr, sizeof record), 0);
    EXPECT_EQ(Codec::CreateSetConfigReqXML(doc, 1, 0x416C, 0, bytes, 0), 0);
    EXPECT_TRUE(doc.NoChildren());
    EXPECT_EQ(written(0x4112, record), "<PARAMETERS/>");
    // A buffer one byte short of the record is refused as a whole, so no attribute appears.
    EXPECT_EQ(written(0x416C, bytes, sizeof record - 1, 0, 1), "<PARAMETERS/>");

    // Preset to a marker, so a reader that gives up without reporting a length can be told from
    // one that reports 0.
    unsigned filled = kUnreported;
    Answer withoutParameters("", 1, 0x4071);
    EXPECT_EQ(Codec::XML2GetConfigRes(withoutParameters, &record, sizeof record, &filled), 0);
    EXPECT_EQ(filled, kUnreported);
    EXPECT_EQ(read(0x4012, "<PARAMETERS EN='1'/>", record), kUnreported);
    EXPECT_EQ(record.Enable, 0);
}

TEST(ConfigDispatch, AnArrayHoldsOneRecordForEachSetBit) {
    VEXO_NET_DVR_SHELTERCFG records[2] = {{1, {}}, {2, {}}};
    const std::string child = "<CH EN='#' LT0='0' A0='0' LT1='0' A1='0' LT2='0' A2='0' LT3='0' A3='0'/>";
    // 0x07 has three bits set, but the buffer holds two 36-byte records, so two children follow
    // while CH still shows the whole mask.
    EXPECT_EQ(written(0x4172, records, sizeof records, 0x07, 1),
              "<PARAMETERS CH='7'>" + times(2, child, 1) + "</PARAMETERS>");
    // 0x18000 sets bits 15 and 16. The buffer has room for two records, yet one child is written,
    // so only one of these bits counts.
    EXPECT_EQ(written(0x4172, records, sizeof records, 0x18000, 1),
              "<PARAMETERS CH='98304'>" + times(1, child, 1) + "</PARAMETERS>");
    EXPECT_EQ(written(0x4172, records, sizeof records, 0, 1), "<PARAMETERS CH='0'/>");

    // Children are matched by position, whatever their names. The third finds no record left, so
    // the length is 2 * 36 = 72.
    EXPECT_EQ(read(0x4077, "<PARAMETERS><a x='5'/><b x='6'/><c x='7'/></PARAMETERS>", records), 72u);
    EXPECT_EQ(records[1].EnableShelter, 6u);
    EXPECT_EQ(read(0x4077, "<PARAMETERS><a x='5'/></PARAMETERS>", records), 36u);
}

/// Gives every attribute the same value and doubles every element's children.
void distort(TiXmlElement& element, const std::string& value) {
    for (TiXmlAttribute* next = element.FirstAttribute(); next; next = next->Next()) {
        next->SetValue(value.c_str());
    }
    // Taken before the loop appends its copies. Without this mark the walk would go on into the
    // copies and never end.
    const TiXmlNode* last = element.LastChild();
    for (TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        // The child is distorted before it is copied, so the copy has the same values and the same
        // doubled children; a grandchild ends up four times in the tree.
        distort(*child, value);
        element.InsertEndChild(*child);
        if (child == last) {
            break;
        }
    }
}

/// An answer in the record's own shape, where it has a writer, and surplus children under the names lists use.
std::unique_ptr<TiXmlElement> hostileAnswer(const codec::ConfigRow& row, int version, const std::string& value) {
    const std::string attributes = " A='" + value + "' Name='" + value + "' Describe='" + value + "'";
    TiXmlDocument doc;
    EXPECT_TRUE(codec::parseDocument("<PARAMETERS>" + times(210, "<ND" + attributes + "/>") +
                                         times(40, "<DiskSmartAttr#" + attributes + " ID='1'/>") + "</PARAMETERS>",
                                     doc));
    auto answer = std::make_unique<TiXmlElement>(row.write ? TiXmlElement("PARAMETERS") : *doc.RootElement());
    if (row.write) {
        std::vector<unsigned char> record(row.size, 0x41);
        row.write(version, answer.get(), 1, record.data(), record.size());
        // Position-based readers expect the first field in the first attribute, and a leading CH
        // would shift the rest by one.
        answer->RemoveAttribute("CH");
    }
    // The number set here does not matter. The attributes must exist before distort() runs, so
    // that the counts carry the hostile value too.
    answer->SetAttribute("TOTAL", 0);
    answer->SetAttribute("Count", 0);
    distort(*answer, value);
    return answer;
}

// The sanitizer builds watch the edges of the exactly sized buffers; the guard bytes do so in any build.
TEST(ConfigDispatch, NoRowLeavesItsBuffer) {
    constexpr std::size_t kGuard = 64;
    for (const codec::ConfigRow& row : codec::configRows()) {
        for (const int version : {0, 1, 2}) {
            // A text longer than the fields, a negative number and a count far beyond the lists.
            for (const std::string& value : {std::string(300, 'x'), std::string("-1"), std::string("100000")}) {
                SCOPED_TRACE(testing::Message() << std::hex << row.getType << " version " << version << " " << value);
                const auto answer = hostileAnswer(row, version, value);
                for (const std::size_t size : {row.size, row.size - 1, std::size_t{1}}) {
                    // The filler is not zero, so a guard byte shows a stray clearing as well as a
                    // stray copy.
                    std::vector<unsigned char> exact(size, 0x41), guarded(size + kGuard, 0x41);
                    unsigned filled = 0;
                    row.read(version, answer.get(), exact.data(), size, &filled);
                    row.read(version, answer.get(), guarded.data(), size, &filled);
                    EXPECT_LE(filled, size);
                    EXPECT_EQ(std::count(guarded.begin() + size, guarded.end(), 0x41), std::ptrdiff_t{kGuard});
                }
            }
        }
    }
}

TEST(ConfigDispatch, NoWriterChangesItsRecordOrReadsAShortOne) {
    for (const codec::ConfigRow& row : codec::configRows()) {
        if (row.write) {
            SCOPED_TRACE(testing::Message() << std::hex << row.setType);
            // The second buffer is a separate allocation that really ends one byte early, rather
            // than a smaller size passed for a full one.
            std::vector<unsigned char> record(row.size, 0x41), cut(row.size - 1, 0x41);
            EXPECT_NE(written(row.setType, record.data(), record.size(), 1, 1), "<PARAMETERS/>");
            EXPECT_EQ(record, std::vector<unsigned char>(row.size, 0x41));
            EXPECT_THAT(written(row.setType, cut.data(), cut.size(), 1, 1),
                        testing::AnyOf("<PARAMETERS/>", "<PARAMETERS CH='1'/>", "<PARAMETERS TOTAL='0'/>"));
        }
    }
}

}  // namespace

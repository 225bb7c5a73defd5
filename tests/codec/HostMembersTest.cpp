// The members that hosts call directly, and that the dispatchers reach only through a message type.
#include "Image.h"

using namespace wire;

namespace {

using codec::RecordReader;
using codec::RecordWriter;

std::string writtenBy(RecordWriter* write, Image record, int version, int channel) {
    TiXmlElement parameters("PARAMETERS");
    write(version, &parameters, channel, record.data(), record.size());
    return oneLine(parameters);
}

/// Reads over `record` and returns the byte count, which stays kUnreported when the reader does not set it.
unsigned readBy(RecordReader* read, Image& record, const std::string& parameters, int version) {
    Answer answer(parameters, version);
    unsigned filled = kUnreported;
    read(version, CCAPStructureWrapper::XML2Parameter(answer), record.data(), record.size(), &filled);
    return filled;
}

TEST(HostMembers, TheSmallestRecordsAreCodedAsTheDispatchersCodeThem) {
    const struct {
        const char* name;
        RecordWriter* write;
        RecordReader* read;
        unsigned setType;
        unsigned getType;
        Image record;
        int channel;
        std::string xml;
        std::string answer;
        Image fromAnswer;
        unsigned filled;
    } cases[] = {
        {"voice", CCAPStructureWrapper::VoiceConfig2XML, CCAPStructureWrapper::XML2VoiceConfig, 0x413C, 0x403C,
         Image(8).u8(0, {200}), -1, "<PARAMETERS TYPE='200'/>", "<PARAMETERS X='7' TYPE='9'/>", Image(8).u8(0, {7}), 8},
        {"Wi-Fi work mode", CCAPStructureWrapper::WifiWorkMode2XML, CCAPStructureWrapper::XML2WifiWorkMode, 0x415E,
         0x4060, Image(8).u32(4, {2}), -1, "<PARAMETERS MODE='2'/>", "<PARAMETERS Q='3'/>", Image(8).u32(0, {8, 3}), 8},
        {"automatic switch", CCAPStructureWrapper::AutoSwitchCfg2XML, CCAPStructureWrapper::XML2AutoSwitchCfg, 0x4179,
         0x407E, Image(4).u32(0, {1}), 5, "<PARAMETERS A='1'/>", "<PARAMETERS B='5' A='6'/>", Image(4).u32(0, {6}),
         kUnreported},
        {"device connection", CCAPStructureWrapper::NetDevConnectCfg2XML, CCAPStructureWrapper::XML2NetDevConnectCfg,
         0x417A, 0x407F, Image(4).u32(0, {-2}), -1, "<PARAMETERS CH='-1' A='-2'/>", "<PARAMETERS B='5'/>",
         Image(4).u32(0, {0}), kUnreported},
        {"forced recording", CCAPStructureWrapper::DiskForceRec2XML, CCAPStructureWrapper::XML2HDiskForceRec, 0x4188,
         0x408F, Image(4).u32(0, {1}), -1, "<PARAMETERS DiskForceRecord='1'/>",
         "<PARAMETERS X='3' DiskForceRecord='0'/>", Image(4).u32(0, {0}), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writtenBy(c.write, c.record, 1, c.channel), c.xml);
        EXPECT_EQ(Image(c.record).written(c.setType, 1, c.channel), c.xml);

        Image direct(c.record.size());
        EXPECT_EQ(readBy(c.read, direct, c.answer, 1), c.filled);
        EXPECT_TRUE(direct.equals(c.fromAnswer));
        Image dispatched(c.record.size());
        EXPECT_EQ(dispatched.read(c.getType, c.answer), c.filled);
        EXPECT_TRUE(dispatched.equals(c.fromAnswer));

        Image tooLarge(c.record.size() + 1);
        EXPECT_EQ(writtenBy(c.write, tooLarge, 1, c.channel), "<PARAMETERS/>");
    }
}

TEST(HostMembers, VersionsReachTheSmallestRecordsAsTheirRecordsSay) {
    // The voice record and the forced recording have one encoding for any version; the single values are read only in
    // versions 0 and 1.
    EXPECT_EQ(writtenBy(CCAPStructureWrapper::VoiceConfig2XML, Image(8).u8(0, {4}), 2, -1), "<PARAMETERS TYPE='4'/>");
    EXPECT_EQ(writtenBy(CCAPStructureWrapper::DiskForceRec2XML, Image(4).u32(0, {1}), 2, -1),
              "<PARAMETERS DiskForceRecord='1'/>");
    Image voice(8);
    EXPECT_EQ(readBy(CCAPStructureWrapper::XML2VoiceConfig, voice, "<PARAMETERS A='4'/>", 0), 8u);
    EXPECT_TRUE(voice.equals(Image(8).u8(0, {4})));

    for (RecordReader* read : {CCAPStructureWrapper::XML2AutoSwitchCfg, CCAPStructureWrapper::XML2NetDevConnectCfg}) {
        Image value(4);
        EXPECT_EQ(readBy(read, value, "<PARAMETERS X='1' A='6'/>", 0), kUnreported);
        EXPECT_TRUE(value.equals(Image(4).u32(0, {6})));
        EXPECT_EQ(readBy(read, value, "<PARAMETERS A='7'/>", 2), kUnreported);
        EXPECT_TRUE(value.equals(Image(4).u32(0, {6})));
    }

    // A buffer of another size is reported as empty, or not at all, and left as it was.
    Image mode(9);
    EXPECT_EQ(readBy(CCAPStructureWrapper::XML2WifiWorkMode, mode, "<PARAMETERS MODE='1'/>", 1), 0u);
    EXPECT_TRUE(mode.equals(Image(9)));
    Image longer(6);
    EXPECT_EQ(readBy(CCAPStructureWrapper::XML2HDiskForceRec, longer, "<PARAMETERS DiskForceRecord='1'/>", 1), 4u);
    EXPECT_TRUE(longer.equals(Image(6).u32(0, {1})));
}

template <class Record, void (*Typed)(TiXmlElement*, unsigned, Record*)>
std::string typedForm(unsigned version, Image& record) {
    TiXmlElement parameters("PARAMETERS");
    Typed(&parameters, version, reinterpret_cast<Record*>(record.data()));
    return oneLine(parameters);
}

TEST(HostMembers, TypedWritersWriteTheFirstVersionWithoutTheChannel) {
    using TypedWriter = std::string(unsigned, Image&);
    const struct {
        unsigned setType;
        unsigned size;
        TypedWriter* write;
    } cases[] = {
        {0x4103, 7336, typedForm<VEXO_NET_DVR_PICCFG, CCAPStructureWrapper::PicConfig2XMLV2>},
        {0x4163, 7384, typedForm<VEXO_NET_DVR_PICCFG_V2, CCAPStructureWrapper::PicConfigV2XMLV2>},
        {0x4110, 56, typedForm<VEXO_NET_DVR_SHOWSTRING, CCAPStructureWrapper::ShowStringConfig2XMLV2>},
        {0x4104, 116, typedForm<VEXO_NET_DVR_COMPRESSIONCFG, CCAPStructureWrapper::EncConfig2XMLV2>},
        {0x4111, 28, typedForm<VEXO_NET_DVR_COMPRESSION_INFO, CCAPStructureWrapper::EvtEncConfig2XMLV2>},
        {0x4105, 508, typedForm<VEXO_NET_DVR_RECORD, CCAPStructureWrapper::RecConfig2XMLV2>},
        {0x4106, 784, typedForm<VEXO_NET_DVR_DECODERCFG, CCAPStructureWrapper::DecConfig2XMLV2>},
        {0x4109, 280, typedForm<VEXO_NET_DVR_ALARMOUTCFG, CCAPStructureWrapper::AOConfig2XMLV2>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setType);
        Image record(c.size);
        record.u32(0, {c.size});
        EXPECT_EQ(c.write(1, record), record.written(c.setType, 1, codec::kNoChannel));
        EXPECT_EQ(c.write(0, record), "<PARAMETERS/>");
        EXPECT_EQ(c.write(2, record), "<PARAMETERS/>");
    }

    Image text(56);
    text.sizeWord().u16(4, {1, 2, 3, 4}).text(12, 44, "Hi");
    EXPECT_EQ(cases[2].write(1, text), "<PARAMETERS><STR EN='1' LT='196612' S='2' C='Hi'/></PARAMETERS>");
    Image stream(28);
    stream.u8(0, {1, 2, 3, 4}).u32(4, {5, 6}).u16(12, {7}).u8(14, {8}).u8(16, {9, 10});
    EXPECT_EQ(cases[4].write(1, stream), "<PARAMETERS A0='16909060' A1='134810112' BR='5' FR='6' IF='7'/>");

    TiXmlElement parameters("PARAMETERS");
    CCAPStructureWrapper::PicConfig2XMLV2(&parameters, 1, nullptr);
    CCAPStructureWrapper::ShowStringConfig2XMLV2(nullptr, 1, reinterpret_cast<VEXO_NET_DVR_SHOWSTRING*>(text.data()));
    EXPECT_EQ(oneLine(parameters), "<PARAMETERS/>");
}

/// The writer and the reader that a row of trellis/commands.def gives the codec, with a buffer that they take whole;
/// an array's holds two records, so that it walks past its first.
struct RowMembers {
    const char* name;
    RecordWriter* write;  ///< null for a record that is only read
    RecordReader* read;
    std::size_t bufferSize;
};

const RowMembers kRowMembers[] = {
#define U7_RECORD(NAME, get, getType, set, setType, Record, Writer, Reader, ...) \
    {#NAME, CCAPStructureWrapper::Writer, CCAPStructureWrapper::Reader, sizeof(Record)},
#define U7_RECORD_GET(NAME, get, getType, Record, Reader, ...) \
    {#NAME, nullptr, CCAPStructureWrapper::Reader, sizeof(Record)},
#define U7_LIST(NAME, get, getType, set, setType, Item, Writer, Reader, ...) \
    {#NAME, CCAPStructureWrapper::Writer, CCAPStructureWrapper::Reader, sizeof(Item)},
#define U7_LIST_GET(NAME, get, getType, Item, Reader, ...) {#NAME, nullptr, CCAPStructureWrapper::Reader, sizeof(Item)},
#define U7_ARRAY(NAME, get, getType, set, setType, Record, maskBits, Writer, Reader, ...) \
    {#NAME, CCAPStructureWrapper::Writer, CCAPStructureWrapper::Reader, 2 * sizeof(Record)},
#include "trellis/commands.def"
};

bool readsWithoutAByteCount(const RowMembers& row) {
    return row.read == CCAPStructureWrapper::XML2AutoSwitchCfg ||
           row.read == CCAPStructureWrapper::XML2NetDevConnectCfg;
}

// Each call is first made whole, to show that it writes where a null argument must leave things as they are.
TEST(HostMembers, EveryRecordMemberGivenANullPointerWritesNothing) {
    // Two channels of a mask, and values and children that every style of reader takes.
    constexpr int kChannels = 0x3;
    const std::string answer = "<PARAMETERS CH='1' A='7' TOTAL='2'><CH A='7'/><CH A='7'/></PARAMETERS>";
    for (const RowMembers& row : kRowMembers) {
        SCOPED_TRACE(row.name);
        const Image untouched(row.bufferSize);
        if (row.write) {
            Image record(row.bufferSize);
            TiXmlElement parameters("PARAMETERS");
            row.write(1, &parameters, kChannels, record.data(), record.size());
            EXPECT_NE(oneLine(parameters), "<PARAMETERS/>");

            row.write(1, nullptr, kChannels, record.data(), record.size());
            EXPECT_TRUE(record.equals(untouched));
            TiXmlElement empty("PARAMETERS");
            row.write(1, &empty, kChannels, nullptr, record.size());
            EXPECT_EQ(oneLine(empty), "<PARAMETERS/>");
        }

        for (const int version : {0, 1}) {
            SCOPED_TRACE(version);
            Answer parsed(answer, version);
            TiXmlElement* parameters = CCAPStructureWrapper::XML2Parameter(parsed);
            Image whole(row.bufferSize);
            unsigned filled = kUnreported;
            row.read(version, parameters, whole.data(), whole.size(), &filled);
            EXPECT_TRUE(filled != kUnreported || !whole.equals(untouched));

            Image record(row.bufferSize);
            filled = kUnreported;
            row.read(version, nullptr, record.data(), record.size(), &filled);
            row.read(version, parameters, nullptr, record.size(), &filled);
            EXPECT_EQ(filled, kUnreported);
            if (!readsWithoutAByteCount(row)) {
                row.read(version, parameters, record.data(), record.size(), nullptr);
                EXPECT_TRUE(record.equals(untouched));
            }
        }
    }
}

// They report no byte count, so the count's pointer is no output of theirs: the value is read without it.
TEST(HostMembers, TheReadersWithoutAByteCountReadTheirValueWithoutOne) {
    const struct {
        const char* parameters;
        int version;
        Image value;
    } cases[] = {
        {"<PARAMETERS B='5' A='6'/>", 1, Image(4).u32(0, {6})},
        {"<PARAMETERS X='1' A='-2'/>", 0, Image(4).u32(0, {-2})},
        {"<PARAMETERS B='5'/>", 1, Image(4).u32(0, {0})},
    };
    for (RecordReader* read : {CCAPStructureWrapper::XML2AutoSwitchCfg, CCAPStructureWrapper::XML2NetDevConnectCfg}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.parameters);
            Answer answer(c.parameters, c.version);
            Image value = Image(4).u32(0, {9});
            read(c.version, CCAPStructureWrapper::XML2Parameter(answer), value.data(), value.size(), nullptr);
            EXPECT_TRUE(value.equals(c.value));
        }
    }
}

}  // namespace

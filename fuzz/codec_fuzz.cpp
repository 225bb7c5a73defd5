// Text from a peer, through the parse function and then through every answer reader: a hostile device may answer any
// request with any content. Each output is a heap block of exactly its size, so that a step beyond it is caught.

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "codec/CCAPStructureWrapper.h"
#include "codec/ConfigDispatch.h"
#include "codec/Document.h"
#include "vexo_util.h"

namespace {

using Codec = CCAPStructureWrapper;

// The readers that take a capacity are told this number and get a block of as many elements, so
// storing a fourth element already leaves the block.
constexpr unsigned kCapacity = 3;
/// Readers that fall back on a count in the buffer must not trust that either.
constexpr int kStaleByte = 0x41;

// Aborting makes a broken rule end the run like a memory error does, and unlike assert it also
// works in builds with NDEBUG.
void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

/// Room for `count` outputs of whatever type a reader asks for, until the end of the statement.
class Out {
public:
    explicit Out(std::size_t count = 1) : m_count(count) {}

    // The parameter that an Out is passed to decides T, so the block can only be sized here:
    // Out(3) given to an int* parameter allocates 12 bytes where int has 4.
    template <class T>
    operator T*() {
        const std::size_t size = m_count * sizeof(T);
        m_block.reset(new unsigned char[size]);
        // With every byte 0x41, a four-byte count that the reader has not set reads as 1094795585,
        // far beyond any block made here.
        return static_cast<T*>(std::memset(m_block.get(), kStaleByte, size));
    }

private:
    std::size_t m_count;
    // Owned by the temporary Out, so the pointer handed to a reader is valid only until the full
    // expression ends.
    std::unique_ptr<unsigned char[]> m_block;
};

// Counts levels of elements below the node, leaving out text and comments: a document with HEADER
// inside MESSAGE gives 2, an empty one 0. It recurses once for each level.
int depthOf(const TiXmlNode& node) {
    int deepest = 0;
    for (const TiXmlElement* child = node.FirstChildElement(); child; child = child->NextSiblingElement()) {
        deepest = std::max(deepest, 1 + depthOf(*child));
    }
    return deepest;
}

// The comma fold calls the readers from left to right and drops their results. It is one full
// expression, so the blocks of all its readers stay allocated until the last one returns.
template <class... Readers>
void readEach(TiXmlHandle& answer, Readers... readers) {
    (readers(answer, Out()), ...);
}

void readSingleOutputs(TiXmlHandle& answer) {
    readEach(answer, Codec::XML2StartPlayBack_V2Res, Codec::XML2GetCruiseArrayRes, Codec::XML2GetPTZProtocolArrayRes,
             Codec::XML2GetWorkStatusRes, Codec::XML2GetWorkStatusV2Res, Codec::XML2GetWorkStatusV3Res,
             Codec::XML2GetAlarmOutStatusRes, Codec::XML2GetRecordStatusRes, Codec::XML2GetUserInfoRes,
             Codec::XML2GetUserInfoV2Res, Codec::XML2Get3GDeviceArrayRes, Codec::XML2GetIPCProtocolListRes,
             Codec::XML2DDNSAbilityRes, Codec::XML2RTSPCfgRes, Codec::XML2GetVideoEffectRes,
             Codec::XML2GetVideoEffectV2Res, Codec::XML2SensorIrisCalExRes, Codec::XML2GetVGAModeRes);
    readEach(answer, Codec::XML2GetMatrixDecChannelInfoRes, Codec::XML2GetMatrixLoopDecChannelInfoRes,
             Codec::XML2GetMatrixDecChannelStatusRes, Codec::XML2GetMatrixTarnChannelInfoRes,
             Codec::XML2GetMatrixPlayBackStatusRes, Codec::XML2GetMatrixDispChannelConfigRes,
             Codec::XML2GetMatrixWorkStatusRes, Codec::XML2GetMatrixDecChannelControlRes,
             Codec::XML2GetPassiveDecodeStatusRes, Codec::XML2StartMatrixPassiveDecodeRes,
             Codec::XML2StartPassiveDataRes);
    readEach(answer, Codec::XML2DiscoveryConfigRes, Codec::XML2DiscoveryConfigV2Res, Codec::XML2IPC);
}

void readValues(TiXmlHandle& answer) {
    int number = 0;
    unsigned word = 0;
    unsigned short port = 0;
    Codec::XML2Parameter(answer);
    Codec::XML2ParameterV2(answer);
    Codec::XML2MessageType(answer);
    Codec::XML2ResultCode(answer);
    Codec::XML2Version(answer);
    Codec::XML2Channel(answer);
    Codec::XML2CommonParamRes(answer, number);
    // The results go unchecked, here and in the neighbouring calls; what counts is that a reader
    // stays inside its blocks. The address and MAC texts get exactly the length of their
    // constants.
    Codec::XML2LoginRes(answer, number, port, Out(), Out(VEXO_IPV4_LEN), Out(VEXO_IPV4_LEN), Out(VEXO_MACADDR_LEN),
                        word, number, number);
    Codec::XML2GetFormatStatusRes(answer, Out(), Out(), Out());
    Codec::XML2GetChannelBitRateRes(answer, number, number);
    Codec::XML2GetRecordStatusV2Res(answer, Out(), Out());
    Codec::XML2SensorBadPixelDetectRes(answer, Out(), Out());
    // The capacity passed must equal the count given to Out; a larger one would make even a
    // correct reader overrun the block.
    Codec::XML2GetNetProtocolRes(answer, Out(kCapacity), Out(), kCapacity);
    Codec::XML2GetMacAddrRes(answer, Out(VEXO_MACADDR_LEN));
}

void readLists(TiXmlHandle& answer) {
    // The stream and search readers receive no capacity, so these arrays have the fixed maximum
    // sizes.
    int streams[VEXO_MAX_STREAM_REQUESTS] = {};
    int searches[VEXO_MAX_FIND_REQUESTS] = {};
    int rates[VEXO_MAX_CHANNELS] = {};
    int ratesV2[VEXO_MAX_CHANNELS_V2] = {};
    Codec::XML2StartStreamRes(answer, streams);
    Codec::XML2StartFindFileRes(answer, searches);
    Codec::XML2GetChannelsBitRateRes(answer, rates, rates);
    Codec::XML2GetChannelsBitRateV2Res(answer, ratesV2, ratesV2);
    Codec::XML2StartPlayBackRes(answer, Out(kCapacity), kCapacity);
    Codec::XML2ControlPlayBackRes(answer, Out(kCapacity), kCapacity);
    Codec::XML2GetLogContentRes(answer, Out(kCapacity), Out(), kCapacity);
    Codec::XML2GetLoginUserInfoRes(answer, Out(), Out(VEXO_MAX_LOGIN_USERS));
    Codec::XML2GetManagerHostProtocolArrayRes(answer, Out(kCapacity), kCapacity, Out());
    Codec::XML2GetVGAModeAbilityRes(answer, Out(kCapacity), kCapacity, Out());
    Codec::XML2RearchResultRes(answer, Out(kCapacity), kCapacity, Out(), Out());
}

void readPayloads(TiXmlHandle& answer) {
    unsigned char* payload = nullptr;
    unsigned size = 0;
    if (Codec::XML2SendMessageRes(answer, Out(), &payload, &size)) {
        // Writing over the whole reported size exposes a size larger than the block behind it. On
        // success the payload belongs to the caller and goes back through vexo_free.
        std::memset(payload, 0, size);
        vexo_free(payload);
    }
    // Reset so that the check below judges this reader's size and not the one left by the message
    // reader.
    size = 0;
    Codec::XML2RecvRemoteControlRes(answer, static_cast<char*>(Out(kCapacity)), kCapacity, &size);
    require(size <= kCapacity);
}

void readAbilities(TiXmlHandle& answer) {
    // These blocks are large, so they are made once; a reader sees what the input before left in them.
    static std::vector<std::vector<unsigned char>> buffers = [] {
        std::vector<std::vector<unsigned char>> made;
        // One buffer for each ability structure, exactly as large as it, since the reader learns
        // only the address and the size.
        for (const std::size_t size : {sizeof(DeviceSupportAbility), sizeof(VEXO_NET_DVR_MATRIX_ABILITY),
                                       sizeof(VEXO_NET_DVR_ENCODE_ABILITY), sizeof(VEXO_NET_DVR_ENCODE_ABILITY_V2)}) {
            made.emplace_back(size, kStaleByte);
        }
        return made;
    }();
    for (auto& buffer : buffers) {
        Codec::XML2GetDeviceAbilityRes(answer, buffer.data(), static_cast<int>(buffer.size()));
    }
}

// Rewrites the TYPE of the answer's header for each row of the table, so that one body is read as
// every kind of configuration. An answer without MESSAGE/HEADER is left out.
void readAsEveryConfiguration(TiXmlHandle& answer) {
    TiXmlElement* header = answer.FirstChild("MESSAGE").FirstChildElement("HEADER").ToElement();
    if (!header) {
        return;
    }
    for (const codec::ConfigRow& row : codec::configRows()) {
        header->SetAttribute("TYPE", static_cast<int>(row.getType));
        // A row that is not single gets room for three records: with a row size of 100 that is 300
        // bytes, and the filled size may not exceed them.
        const unsigned size = row.size * (row.single ? 1 : kCapacity);
        unsigned filled = 0;
        Codec::XML2GetConfigRes(answer, static_cast<char*>(Out(size)), size, &filled);
        require(filled <= size);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TiXmlDocument doc;
    const bool parsed = codec::parseDocument({reinterpret_cast<const char*>(data), size}, doc);
    // Checked for refused input too, because the parser may have left a partial tree in the
    // document.
    require(depthOf(doc) <= codec::kMaxNesting);
    if (parsed) {
        TiXmlHandle answer(&doc);
        readSingleOutputs(answer);
        readValues(answer);
        readLists(answer);
        readPayloads(answer);
        readAbilities(answer);
        // Has to stay last: it overwrites TYPE in the shared document, and the other readers would
        // no longer see the value from the input.
        readAsEveryConfiguration(answer);
    }
    return 0;
}

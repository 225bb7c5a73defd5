// Every byte of a recording on disk, little-endian.
//
// A recording is a RIFF AVI file with one video and one audio stream, and four additions:
//  - the header area has a fixed size, so that the first frame starts on a block boundary;
//  - the video stream's "strn" chunk holds tables of the record segments and the key frames;
//  - a "JUNK" chunk in front of every frame holds its header, so frames can be found and delivered without an index;
//  - until the file is finished, a side index beside it has a record for every frame.
// Stored files rely on each oddity noted here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/Common.h"

namespace vexo_clipvault {

using FourCC = std::uint32_t;

constexpr FourCC make_four_cc(const char (&code)[5]) {
    return FourCC(code[0]) | FourCC(code[1]) << 8 | FourCC(code[2]) << 16 | FourCC(code[3]) << 24;
}

constexpr FourCC kRiff = make_four_cc("RIFF");
constexpr FourCC kAvi = make_four_cc("AVI ");
constexpr FourCC kList = make_four_cc("LIST");
constexpr FourCC kHdrl = make_four_cc("hdrl");
constexpr FourCC kAvih = make_four_cc("avih");
constexpr FourCC kStrl = make_four_cc("strl");
constexpr FourCC kStrh = make_four_cc("strh");
constexpr FourCC kStrf = make_four_cc("strf");
constexpr FourCC kStrn = make_four_cc("strn");
constexpr FourCC kJunk = make_four_cc("JUNK");
constexpr FourCC kMovi = make_four_cc("movi");
constexpr FourCC kIdx1 = make_four_cc("idx1");
constexpr FourCC kVideoChunk = make_four_cc("00dc");
constexpr FourCC kAudioChunk = make_four_cc("01wb");

constexpr std::uint32_t AVIF_HASINDEX = 0x10;
constexpr std::uint32_t AVIF_WASCAPTUREFILE = 0x10000;
constexpr std::uint32_t AVIIF_KEYFRAME = 0x10;

constexpr std::uint32_t kStrnMagic = 0x7665786F;
constexpr int kMaxSegments = 100;
constexpr int kMaxKeyFrames = 3600;
/// A longer segment is taken for damage.
constexpr Seconds kMaxSegmentSeconds = 3660;
/// What a frame's back-link adds to the size of the chunk before it.
constexpr std::uint32_t kBackLinkBias = 128;
/// Offsets in the file are signed 32-bit numbers.
constexpr std::int64_t kMaxAviFileSize = INT32_MAX;

#pragma pack(push, 4)

struct ChunkHeader {
    FourCC id;
    std::uint32_t size;  ///< of what follows this field
};

struct ListHeader {
    FourCC id;
    std::uint32_t size;
    FourCC type;
};

struct avi_main_header {
    ChunkHeader chunk;
    std::uint32_t microsecondsPerFrame;
    std::uint32_t maxBytesPerSecond;
    std::uint32_t paddingGranularity;
    std::uint32_t flags;
    std::uint32_t totalFrames;
    std::uint32_t initialFrames;
    std::uint32_t streams;  ///< 1 without audio frames, though the audio list is always there
    std::uint32_t suggestedBufferSize;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t reserved[4];
};

struct avi_str_header {
    ChunkHeader chunk;
    FourCC type;
    FourCC handler;
    std::uint32_t flags;
    std::uint16_t priority;
    std::uint16_t language;
    std::uint32_t initialFrames;
    std::uint32_t scale;
    std::uint32_t rate;
    std::uint32_t start;
    std::uint32_t length;  ///< in units of scale / rate seconds: video frames, G.711 samples, default audio frames
    std::uint32_t suggestedBufferSize;
    std::int32_t quality;
    std::uint32_t sampleSize;
    std::uint16_t left, top, right, bottom;
};

struct BitmapInfo {
    std::uint32_t size;
    std::uint32_t width;
    std::uint32_t height;
    std::uint16_t planes;
    std::uint16_t bitCount;
    FourCC compression;
    std::uint32_t imageSize;
    std::uint32_t xResolution, yResolution;
    std::uint32_t coloursUsed, coloursImportant;
};

struct WaveFormateX {
    std::uint16_t formatTag;
    std::uint16_t channels;
    std::uint32_t samplesPerSecond;
    std::uint32_t averageBytesPerSecond;
    std::uint16_t blockAlign;
    std::uint16_t bitsPerSample;
    std::uint16_t cbSize;  ///< 16, though only the two bytes below follow
    std::uint16_t padding;
};

template <class Format>
struct StreamDescription {
    avi_str_header header;
    ChunkHeader strf;
    Format format;
};
using VideoStream = StreamDescription<BitmapInfo>;
using AudioStream = StreamDescription<WaveFormateX>;

struct clvt_rec_seg_info {
    TypeMask mask;
    std::int64_t begin;  ///< seconds of its first video frame
    std::int64_t end;    ///< and of its last
};

/// In the key-frame table, a group of pictures; in the side index, a single frame.
struct clvt_i_frame_info {
    std::uint32_t position;  ///< of the prefix
    std::uint32_t bytes;     ///< data and 36-byte headers; a frame without data counts nothing
    TypeMask mask;
    std::uint32_t seconds;
    std::uint32_t microseconds;
};

struct StrnTables {
    clvt_rec_seg_info segments[kMaxSegments];
    std::uint32_t rec_seg_cnt;
    clvt_i_frame_info keyFrames[kMaxKeyFrames];
    std::uint32_t keyFrameCount;
};

struct StrnPayload {
    std::uint32_t magic;
    std::int32_t codec;  ///< always H.264's number; the stream header has the true one
    StrnTables tables;
};

/// The header area up to the video stream's description.
struct AviOpening {
    ListHeader riff;
    ListHeader hdrl;
    avi_main_header main;
    ListHeader videoList;
};

struct AviHead {
    AviOpening opening;
    VideoStream video;
    ChunkHeader strn;
    StrnPayload payload;
    ListHeader audioList;
    AudioStream audio;
    ChunkHeader junk;
    std::uint8_t padding[3464];
    ListHeader movi;
};

struct clvt_frame_head_node {
    FrameHeader header;
    TypeMask mask;
    std::uint32_t backLink;  ///< 0 for the first frame
    std::uint32_t position;  ///< of this prefix when it went through the write-behind ring, else 0
};

/// The prefix of a frame. Its data follows, and a zero byte if that is of odd length.
struct vexo_avi_frame_head {
    ChunkHeader junk;
    clvt_frame_head_node node;
    ChunkHeader chunk;  ///< unlike in plain RIFF, the size counts the pad byte
};

struct Idx1Entry {
    FourCC chunkId;
    std::uint32_t flags;
    std::uint32_t offset;  ///< of the frame's chunk header, from the "movi" code
    std::uint32_t size;    ///< without the pad byte
};

/// A record of the side index.
struct my_aviidx_ex {
    Idx1Entry entry;
    clvt_i_frame_info frame;
    std::uint32_t segmentsBefore;
};

#pragma pack(pop)

constexpr std::int64_t kHeadSize = sizeof(AviHead);
constexpr std::int64_t kPrefixSize = sizeof(vexo_avi_frame_head);

static_assert(kHeadSize == 77824 && kPrefixSize == 64);
static_assert(offsetof(AviHead, video) == 100 && offsetof(AviHead, payload) == 220);
static_assert(offsetof(AviHead, audio) == 74248 && offsetof(AviHead, movi) == 77812);
static_assert(sizeof(StrnPayload) == 74016 && sizeof(clvt_rec_seg_info) == 20 && sizeof(clvt_i_frame_info) == 20);
static_assert(sizeof(Idx1Entry) == 16 && sizeof(my_aviidx_ex) == 40);

constexpr std::int64_t padded(std::int64_t length) {
    return length + length % 2;
}

/// The pad byte that follows a frame's data, if any.
constexpr std::string_view pad_of(std::string_view data) {
    return {"", data.size() % 2};
}

/// What a frame takes in the movi list.
constexpr std::int64_t stored_size(std::int64_t dataLength) {
    return kPrefixSize + padded(dataLength);
}

constexpr std::int64_t idx1_size(std::int64_t frames) {
    return sizeof(ChunkHeader) + frames * sizeof(Idx1Entry);
}

}  // namespace vexo_clipvault

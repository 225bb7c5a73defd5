/*
 * Builds the fixed header area that a new recording starts with, and reads such an area back to
 * tell where the parts of a file lie. make_head writes the list sizes, and check_head follows
 * those sizes to the movi list, the audio stream and the tables, filling an AviLayout on the way.
 * The tests for foreign and for empty files compare what is on disk with a freshly made head, so a
 * change to make_head also changes which files they recognise.
 */
#include "avi/Head.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "base/Log.h"

namespace vexo_clipvault {
namespace {

constexpr std::uint32_t kMaxBytesPerSecond = 2 * kMiB;
constexpr std::uint16_t kBytesPerPixel = 3;
constexpr std::int32_t kDefaultQuality = -1;

constexpr std::uint32_t kSampleRate = 8000;
constexpr std::uint16_t kSamplesPerFrame = kSampleRate / kNominalFps;
constexpr std::uint16_t kDeclaredExtraSize = 16;
constexpr std::uint16_t kAdpcmTag = 0x11;
constexpr std::uint16_t kAdpcmBlockSize = 164;
constexpr std::uint16_t kAdpcmBits = 4;
constexpr std::uint16_t kAlawTag = 6;
constexpr std::uint16_t kMulawTag = 7;
constexpr std::uint16_t kG711Bits = 8;
constexpr std::uint32_t kG711OpenLength = 325;
constexpr std::uint32_t kG711BufferSize = 32 * kKiB;
constexpr char kAlawSilence = '\xD5';
constexpr char kMulawSilence = '\xFF';

constexpr std::int64_t kShortestFrameInterval = 15'000;
constexpr std::int64_t kLongestFrameInterval = 2'000'000;

/// A chunk's offset counts from the "movi" code to the chunk header at the end of the prefix.
constexpr std::int64_t kOffsetOfFirstFrame = sizeof(FourCC) + offsetof(vexo_avi_frame_head, chunk);

/// The size field of a chunk or list that takes `total` bytes with its header.
constexpr std::uint32_t size_field(std::size_t total) {
    // RIFF sizes leave out the chunk's own id and size fields, 8 bytes: a bare list header of 12
    // bytes gets the size 4, for its type code.
    return static_cast<std::uint32_t>(total - sizeof(ChunkHeader));
}

bool is_g711(int codec) {
    return codec == CLVT_AUDIO_ALAW || codec == CLVT_AUDIO_MULAW;
}

std::uint16_t g711_tag(int codec) {
    return codec == CLVT_AUDIO_ALAW ? kAlawTag : kMulawTag;
}

std::uint32_t picture_size(std::uint32_t width, std::uint32_t height) {
    return width * height * kBytesPerPixel;
}

template <class Format>
StreamDescription<Format> make_stream(FourCC type) {
    StreamDescription<Format> stream{};
    // The header struct begins with its own chunk header, which size_field takes off; the format
    // struct stands after the strf header, so its size goes in whole.
    stream.header.chunk = {kStrh, size_field(sizeof stream.header)};
    stream.header.type = type;
    stream.strf = {kStrf, sizeof stream.format};
    return stream;
}

avi_main_header fill_avimain_head(std::uint16_t width, std::uint16_t height) {
    avi_main_header main{};
    main.chunk = {kAvih, size_field(sizeof main)};
    main.microsecondsPerFrame = kNominalFrameMicroseconds;
    main.maxBytesPerSecond = kMaxBytesPerSecond;
    main.flags = AVIF_HASINDEX | AVIF_WASCAPTUREFILE;
    main.streams = 1;
    main.suggestedBufferSize = picture_size(width, height);
    main.width = width;
    main.height = height;
    return main;
}

/// In the header area, a record that is cut off means that the file is no recording.
template <class Record>
int read_head_record(const CFileIO& file, std::int64_t position, Record& record) {
    const int result = file.read_record(position, record);
    return result == CLVT_ERR_END_OF_FILE ? CLVT_ERR_FILE : result;
}

int check_list_hdrl(const AviOpening& opening) {
    if (opening.riff.id != kRiff || opening.riff.type != kAvi) {
        CLVT_ERROR("error RIFF fcc = 0x%x, fcctype = 0x%x !\n", opening.riff.id, opening.riff.type);
        return CLVT_ERR_FILE;
    }
    if (opening.hdrl.id != kList || opening.hdrl.type != kHdrl || opening.main.chunk.id != kAvih) {
        CLVT_ERROR("list_hdrl: fcc = 0x%x, fcctype = 0x%x !\n", opening.hdrl.id, opening.hdrl.type);
        return CLVT_ERR_FILE;
    }
    return CLVT_OK;
}

// Needs layout.moviList from the caller and leaves the header it read in layout.movi, whose size
// movi_end() uses. A wrong hdrl size shows up here, as some other id at that position.
int check_list_movi(const CFileIO& file, AviLayout& layout) {
    ListHeader& movi = layout.movi;
    if (const int result = read_head_record(file, layout.moviList, movi)) {
        return result;
    }
    if (movi.id != kList || movi.type != kMovi) {
        CLVT_ERROR("list_movi: fcc = 0x%x (0x%x), fcctype = 0x%x (0x%x)!\n", movi.id, kList, movi.type, kMovi);
        return CLVT_ERR_FILE;
    }
    return CLVT_OK;
}

/// Walks over the video stream's "strh" and "strf" chunks to its "strn" chunk, if it has one.
int get_strn_pos(const CFileIO& file, AviLayout& layout) {
    constexpr int kChunksUpToStrn = 3;
    // A fresh AviLayout already points at the tables of a file that the writer made. Without the
    // reset, a file with no strn chunk would seem to have tables there.
    layout.tables.reset();
    std::int64_t position = sizeof(AviOpening);
    for (int i = 0; i < kChunksUpToStrn; ++i) {
        ChunkHeader chunk{};
        if (file.read_record(position, chunk) == CLVT_ERR_FAILED) {
            return CLVT_ERR_FAILED;
        }
        position += sizeof chunk;
        // The whole payload has to end before the movi list begins; otherwise the chunk counts as
        // missing.
        if (chunk.id == kStrn && position + std::int64_t{sizeof(StrnPayload)} <= layout.moviList) {
            layout.tables = position + offsetof(StrnPayload, tables);
        }
        position += chunk.size;
    }
    return CLVT_OK;
}

/// The bytes of the header area that the writer or a repair may have set, as from and to: the sizes of the RIFF and
/// movi lists, the main header's values, the stream descriptions and the codec beside the tables.
constexpr std::pair<std::int64_t, std::int64_t> kRewritten[] = {
    {offsetof(AviHead, opening.riff.size), offsetof(AviHead, opening.riff.type)},
    {offsetof(AviHead, opening.main) + sizeof(ChunkHeader), offsetof(AviHead, opening.videoList)},
    {offsetof(AviHead, video), offsetof(AviHead, strn)},
    {offsetof(AviHead, payload.codec), offsetof(AviHead, payload.tables)},
    {offsetof(AviHead, audio), offsetof(AviHead, junk)},
    {offsetof(AviHead, movi.size), offsetof(AviHead, movi.type)},
};

bool is_zeros(std::string_view bytes) {
    return bytes.find_first_not_of('\0') == std::string_view::npos;
}

/// Whether the first `length` bytes of `head` are those of the writer's new header wherever neither it nor a repair
/// changes them, and its list sizes end within the file.
bool is_own_empty_head(const AviHead& head, std::int64_t length, std::int64_t fileSize) {
    // A picture of 0 by 0 will do, as width and height lie in ranges that kRewritten keeps out of
    // the comparison.
    const auto own = vexo_avi::make_head({});
    const std::string_view found(reinterpret_cast<const char*>(&head), length);
    const std::string_view made(reinterpret_cast<const char*>(own.get()), length);
    const auto same = [&](std::int64_t from, std::int64_t to) {
        // substr throws when it starts past the end, so a range beyond a cut-off header is moved
        // to that end, where both sides are empty and equal. The count needs no limit, as substr
        // shortens it.
        from = std::min(from, length);
        return found.substr(from, to - from) == made.substr(from, to - from);
    };
    std::int64_t from = 0;
    // Compares the gaps between the rewritten ranges, so kRewritten must stay sorted and free of
    // overlaps. The check after the loop covers what follows the last range.
    for (const auto& [begin, end] : kRewritten) {
        if (!same(from, begin)) {
            return false;
        }
        from = end;
    }
    if (!same(from, length)) {
        return false;
    }
    const auto endsWithin = [&](std::int64_t sizeField, std::uint32_t size) {
        // A size is passed over when its field was cut off or is still 0. Otherwise the list must
        // end inside the file: a RIFF size of 1000, in the field at byte 4, needs 4 + 4 + 1000 =
        // 1008 bytes. A larger size tells of data that is not there, as in a copy still under way.
        return sizeField + 4 > length || size == 0 || sizeField + 4 + std::int64_t{size} <= fileSize;
    };
    return endsWithin(offsetof(AviHead, opening.riff.size), head.opening.riff.size) &&
           endsWithin(offsetof(AviHead, movi.size), head.movi.size);
}

/// Whether nothing but zeros follows the header area, after the empty idx1 chunk that a repair writes there. Bytes
/// that cannot be read are not shown to be zeros.
bool holds_nothing_past_head(const CFileIO& file, std::int64_t fileSize) {
    std::int64_t position = kHeadSize;
    ChunkHeader idx1{};
    // Only an idx1 chunk of size 0 is stepped over; one that lists frames stays in the range and
    // makes the zero test fail.
    if (file.read_record(position, idx1) == CLVT_OK && idx1.id == kIdx1 && idx1.size == 0) {
        position += sizeof idx1;
    }
    return vexo_avi::holds_only_zeros(file, position, fileSize).value_or(false);
}

}  // namespace

// The first frame gets kOffsetOfFirstFrame, and a frame whose prefix starts 1000 bytes further on
// gets 1000 more. The result has to fit in the 32 bits of an index offset.
std::uint32_t AviLayout::get_ofset_by_relpos(std::int64_t position) const {
    return static_cast<std::uint32_t>(position - first_frame() + kOffsetOfFirstFrame);
}

std::int64_t AviLayout::get_relpos_by_ofset(std::uint32_t offset) const {
    return first_frame() + offset - kOffsetOfFirstFrame;
}

namespace vexo_avi {

std::unique_ptr<AviHead> make_head(const file_head_s& picture) {
    auto head = std::make_unique<AviHead>();
    head->opening.riff = {kRiff, 0, kAvi};
    // Counts everything up to the movi list, padding included, because check_head finds that list
    // by adding this size to the place of hdrl.
    head->opening.hdrl = {kList, size_field(offsetof(AviHead, movi) - offsetof(AviOpening, hdrl)), kHdrl};
    head->opening.main = fill_avimain_head(picture.width, picture.height);
    head->opening.videoList = {kList, size_field(offsetof(AviHead, audioList) - offsetof(AviOpening, videoList)),
                               kStrl};
    head->video = fill_vstr_format(picture.width, picture.height, CLVT_VIDEO_H264);
    head->strn = {kStrn, sizeof head->payload};
    head->payload.magic = kStrnMagic;
    head->payload.codec = CLVT_VIDEO_H264;
    head->audioList = {kList, size_field(sizeof head->audioList + sizeof head->audio), kStrl};
    head->audio = fill_astr_format(0);
    head->junk = {kJunk, sizeof head->padding};
    head->movi = {kList, 0, kMovi};
    return head;
}

VideoStream fill_vstr_format(std::uint16_t width, std::uint16_t height, int codec) {
    auto stream = make_stream<BitmapInfo>(make_four_cc("vids"));
    stream.header.handler = codec == CLVT_VIDEO_MJPEG ? make_four_cc("mjpg") : make_four_cc("h264");
    // Rate over scale is the frame rate: 25,000,000 / 1,000,000 = 25. With this scale, a measured
    // FrameRate::rate can replace the rate alone.
    stream.header.scale = kMicrosecondsPerSecond;
    stream.header.rate = kNominalFps * kMicrosecondsPerSecond;
    stream.header.suggestedBufferSize = picture_size(width, height);
    stream.header.quality = kDefaultQuality;
    stream.header.right = width;
    stream.header.bottom = height;
    stream.format.size = sizeof stream.format;
    stream.format.width = width;
    stream.format.height = height;
    stream.format.planes = 1;
    stream.format.bitCount = kBytesPerPixel * CHAR_BIT;
    stream.format.compression = stream.header.handler;
    return stream;
}

AudioStream fill_astr_format(int codec) {
    auto stream = make_stream<WaveFormateX>(make_four_cc("auds"));
    stream.header.rate = kSampleRate;
    stream.format.channels = 1;
    stream.format.samplesPerSecond = kSampleRate;
    stream.format.cbSize = kDeclaredExtraSize;
    if (is_g711(codec)) {
        stream.header.handler = make_four_cc("g711");
        // One unit is one sample, 8000 of them a second.
        stream.header.scale = 1;
        stream.header.length = kG711OpenLength;
        stream.header.suggestedBufferSize = kG711BufferSize;
        // No sample size: a player then takes the duration from the length, and each chunk's from its block align.
        stream.format.formatTag = g711_tag(codec);
        stream.format.blockAlign = 1;
        stream.format.bitsPerSample = kG711Bits;
    } else {
        stream.header.handler = kAdpcmTag;
        // One unit is one block of 8000 / 25 = 320 samples, so the length of this stream is a
        // number of frames.
        stream.header.scale = kSamplesPerFrame;
        stream.header.quality = kDefaultQuality;
        stream.header.sampleSize = kAdpcmBlockSize;
        stream.format.formatTag = kAdpcmTag;
        stream.format.blockAlign = kAdpcmBlockSize;
        stream.format.bitsPerSample = kAdpcmBits;
    }
    stream.format.averageBytesPerSecond = kSampleRate * stream.format.bitsPerSample / CHAR_BIT;
    return stream;
}

// Gives the sound of one video frame, 40 ms: one ADPCM block, or 320 bytes of G.711 at a byte per
// sample. G.711 needs its own code for level zero, since zero bytes would decode to a loud level.
std::string silent_audio(int codec) {
    if (!is_g711(codec)) {
        return std::string(kAdpcmBlockSize, '\0');
    }
    return std::string(kSamplesPerFrame, codec == CLVT_AUDIO_ALAW ? kAlawSilence : kMulawSilence);
}

std::uint32_t audio_length(const AudioStream& stream, std::int64_t frames, std::int64_t bytes) {
    const std::uint16_t tag = stream.format.formatTag;
    const bool samples = tag == g711_tag(CLVT_AUDIO_ALAW) || tag == g711_tag(CLVT_AUDIO_MULAW);
    return static_cast<std::uint32_t>(samples ? bytes * CHAR_BIT / kG711Bits : frames);
}

std::int64_t audio_microseconds(int codec, std::int64_t frames, std::int64_t bytes) {
    // Both forms come out alike: 16,000 bytes of G.711 give 16,000 * 1 * 1,000,000 / 8000 =
    // 2,000,000, and so do 50 ADPCM frames with 50 * 320 * 1,000,000 / 8000. Dividing last keeps
    // the fractions of a second.
    const AudioStream stream = fill_astr_format(codec);
    return std::int64_t{audio_length(stream, frames, bytes)} * stream.header.scale * kMicrosecondsPerSecond /
           stream.header.rate;
}

// For 251 frames over 10 seconds there are 250 intervals: the average is 10,000,000 / 250 = 40,000
// microseconds, and the rate is 25,000,000 frames in a million seconds.
std::optional<FrameRate> cnt_interval_fps(tagavi_timeval elapsed, std::int64_t frames) {
    // The time runs from the first frame to the last.
    const std::int64_t intervals = frames - 1;
    if (intervals < 1) {
        CLVT_ERROR("fnum = %d\n", as_int(frames));
        return std::nullopt;
    }
    const std::int64_t microseconds = elapsed.seconds * kMicrosecondsPerSecond + elapsed.microseconds;
    const std::int64_t average = microseconds / intervals;
    // The limits admit about 66 frames a second down to one in two seconds. The lower one also
    // keeps out zero and negative times, so the rate below is not divided by zero.
    if (average < kShortestFrameInterval || average > kLongestFrameInterval) {
        CLVT_WARN("avg time between two frame = %d us\n", as_int(average));
        return std::nullopt;
    }
    // Frames in a million seconds, rounded: intervals and microseconds are small enough for the product.
    const std::int64_t rate =
        (intervals * kMicrosecondsPerSecond * kMicrosecondsPerSecond + microseconds / 2) / microseconds;
    return FrameRate{static_cast<std::uint32_t>(average), static_cast<std::uint32_t>(rate)};
}

// The steps build on each other: the opening gives the place of the movi list, and the searches
// for the audio stream and the tables are bounded by it. A failure can leave the layout partly
// filled, so it counts only after CLVT_OK.
int check_head(const CFileIO& file, AviLayout& layout) {
    AviOpening opening{};
    if (const int result = read_head_record(file, 0, opening)) {
        return logged(result);
    }
    if (const int result = check_list_hdrl(opening)) {
        return result;
    }
    layout.moviList = offsetof(AviOpening, hdrl) + sizeof(ChunkHeader) + opening.hdrl.size;
    const std::int64_t audioList = offsetof(AviOpening, videoList) + sizeof(ChunkHeader) + opening.videoList.size;
    layout.audioStream = audioList + sizeof(ListHeader);
    // The audio stream has to lie whole before the movi list. Where there is no room for one,
    // audioStream becomes empty instead of pointing into the frames.
    if (*layout.audioStream + std::int64_t{sizeof(AudioStream)} > layout.moviList) {
        layout.audioStream.reset();
    }
    if (const int result = check_list_movi(file, layout)) {
        return logged(result);
    }
    return logged(get_strn_pos(file, layout));
}

std::optional<bool> is_foreign_avi(const CFileIO& file) {
    AviOpening opening{};
    const int read = file.read_record(0, opening);
    if (read != CLVT_OK || check_list_hdrl(opening) != CLVT_OK) {
        return read == CLVT_ERR_FAILED ? std::nullopt : std::optional(false);
    }
    const auto own = make_head({});
    if (opening.hdrl.size != own->opening.hdrl.size) {
        return true;
    }
    ChunkHeader strn{};
    std::uint32_t magic = 0;
    const int readStrn = file.read_record(offsetof(AviHead, strn), strn);
    // A failure on the chunk header is carried over, so one test covers both reads. The end of the
    // file is no such failure: a file that stops before the magic counts as foreign.
    const int readMagic = readStrn == CLVT_OK ? file.read_record(offsetof(AviHead, payload.magic), magic) : readStrn;
    if (readMagic == CLVT_ERR_FAILED) {
        return std::nullopt;
    }
    return readMagic != CLVT_OK || strn.id != own->strn.id || strn.size != own->strn.size ||
           magic != own->payload.magic;
}

bool is_empty_leftover(const CFileIO& file) {
    const std::int64_t size = file.file_size();
    const auto head = std::make_unique<AviHead>();
    const std::int64_t length = std::clamp<std::int64_t>(size, 0, kHeadSize);
    if (size < 0 || file.read_exactly(0, head.get(), length) != CLVT_OK) {
        return false;
    }
    const bool zeros = is_zeros(std::string_view(reinterpret_cast<const char*>(head.get()), length));
    // The head is judged first, from memory, so the rest of the file is scanned only when the head
    // already fits.
    return (zeros || is_own_empty_head(*head, length, size)) && holds_nothing_past_head(file, size);
}

std::optional<bool> holds_only_zeros(const CFileIO& file, std::int64_t from, std::int64_t to) {
    std::vector<char> block(64 * kKiB);
    // A hole holds zeros, and need not be read.
    for (std::int64_t position = file.next_data(from); position < to; position = file.next_data(position)) {
        // The last block may be shorter: 100 KiB without holes are read as 64 and then 36 KiB, so
        // no read goes past `to`.
        const std::int64_t count = std::min<std::int64_t>(block.size(), to - position);
        if (file.read_exactly(position, block.data(), count) != CLVT_OK) {
            return std::nullopt;
        }
        if (!is_zeros(std::string_view(block.data(), count))) {
            return false;
        }
        position += count;
    }
    return true;
}

bool runs_past_end(const CFileIO& file) {
    // The RIFF size leaves out 8 bytes: a size of 992 means a file of 1000 bytes, so one of 900
    // runs past its end and one of 1000 does not.
    ListHeader riff{};
    return file.read_record(0, riff) == CLVT_OK && riff.id == kRiff && riff.type == kAvi &&
           std::int64_t{sizeof(ChunkHeader)} + riff.size > file.file_size();
}

}  // namespace vexo_avi
}  // namespace vexo_clipvault

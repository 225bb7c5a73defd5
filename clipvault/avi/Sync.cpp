#include "avi/Sync.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "avi/Described.h"
#include "avi/Frames.h"
#include "base/Log.h"
#include "base/StorePath.h"

namespace vexo_clipvault {
namespace {

/// The header's length where it explains the chunk's size; silent frames give none.
std::size_t data_length(const vexo_avi_frame_head& head) {
    return padded(head.node.header.length) == head.chunk.size ? head.node.header.length : head.chunk.size;
}

/// The time that a recording's name gives, before which none of its own frames lies but the ones that go back in time
/// behind them.
std::optional<Seconds> time_of_name(const std::string& path) {
    const auto place = StorePath::parse(path);
    return place ? place->name_time() : std::nullopt;
}

/// The prefixes of frames that follow one another. Those that lie close together come in one read: copying the small
/// frames between them costs less than a read for each, but copying a frame of 4 KiB or more costs more.
class PrefixReads {
public:
    using Check = std::function<bool(const my_aviidx_ex&)>;

    explicit PrefixReads(const CFileIO& file) : m_file(file) {}

    /// Gathers `record`, having first checked those gathered before where its prefix lies far from theirs. False when
    /// a check is.
    bool offer(const my_aviidx_ex& record, const Check& check) {
        if (!m_gathered.empty() && !closeBy(record.frame.position) && !checkGathered(check)) {
            return false;
        }
        m_gathered.push_back(record);
        return true;
    }

    /// Checks the records that wait for those close after them.
    bool checkGathered(const Check& check) {
        if (m_gathered.size() > 1) {
            // Only a guess at where the frames lie: a prefix that these bytes lack is read on its own.
            const std::int64_t start = m_gathered.front().frame.position;
            fill(start, m_gathered.back().frame.position + kPrefixSize - start);
        }
        const bool checked = std::all_of(m_gathered.begin(), m_gathered.end(), check);
        m_gathered.clear();
        return checked;
    }

    /// The prefix at `position`. CLVT_ERR_END_OF_FILE where the file ends first; CLVT_ERR_FAILED where it cannot be
    /// read.
    int read(std::int64_t position, vexo_avi_frame_head& head) {
        if (position < m_start || position + kPrefixSize > m_start + m_length) {
            const std::int64_t got = fill(position, kPrefixSize);
            if (got < 0) {
                return CLVT_ERR_FAILED;
            }
            if (got < kPrefixSize) {
                return CLVT_ERR_END_OF_FILE;
            }
        }
        std::memcpy(&head, m_block.data() + (position - m_start), sizeof head);
        return CLVT_OK;
    }

private:
    static constexpr std::int64_t kClose = 4 * kKiB;
    static constexpr std::int64_t kLongestRead = 64 * kKiB;

    bool closeBy(std::int64_t position) const {
        const std::int64_t last = m_gathered.back().frame.position;
        return position > last && position - last < kClose &&
               position + kPrefixSize - m_gathered.front().frame.position <= kLongestRead;
    }

    std::int64_t fill(std::int64_t position, std::int64_t length) {
        const std::int64_t got = m_file.read_file(position, m_block.data(), length);
        m_start = position;
        m_length = std::max<std::int64_t>(got, 0);
        return got;
    }

    const CFileIO& m_file;
    std::vector<my_aviidx_ex> m_gathered;
    std::vector<char> m_block = std::vector<char>(kLongestRead);
    std::int64_t m_start = 0;  ///< of the bytes in the block
    std::int64_t m_length = 0;
};

}  // namespace

/// The whole frames found so far, and those of them that belong to the file.
struct vexo_avi_sync::Inventory {
    Inventory(const AviLayout& layout, const std::string& path)
        : end(layout.first_frame()), scanned(end), named(time_of_name(path)) {}

    /// Takes a frame that ends at `frameEnd` into the tables as `record` describes it. What lies between it and the
    /// frame taken before is no frame of the file's, and its prefix is to be as the writer writes it, so that players,
    /// which read the movi list from chunk to chunk, find the frames that the store plays and no others.
    void take(const StoredFrame& frame, const my_aviidx_ex& record, std::int64_t frameEnd) {
        if (frame.position > end) {
            stale.emplace_back(end, frame.position);
        }
        const ChunkHeader chunk{record.entry.chunkId, static_cast<std::uint32_t>(frameEnd - frame.data_position())};
        if (frame.mended || frame.head.junk.id != kJunk || frame.head.junk.size != sizeof(clvt_frame_head_node) ||
            frame.head.chunk.id != chunk.id || frame.head.chunk.size != chunk.size) {
            mended.emplace_back(frame.position, chunk);
        }
        frames.update_strn_recseg(record);
        entries.push_back(record.entry);
        keyed = keyed || record.entry.flags == AVIIF_KEYFRAME;
        taken.push_back({frame.position, chunk});
        end = scanned = frameEnd;
    }

    /// Where the frames are scanned for, the headers that describe the streams. A frame that follows the file's own
    /// without a break in their chain is the file's, whatever its time; after a break, one from before the file's
    /// time is what a file system left of an older recording, and stays out of the tables. Answers whether the frame
    /// is taken.
    bool add(const StoredFrame& frame, const AviLayout& layout) {
        const FrameHeader& header = frame.head.node.header;
        const bool linked = frame.position == scanned && !frame.mended && frame.head.node.backLink == backLink;
        const bool timed = header.seconds != 0;
        const bool own = !named || (linked && followsOwn) || (timed && header.seconds >= *named) || is_indexed(frame);
        found = true;
        followsOwn = own;
        backLink = frame.head.chunk.size + kBackLinkBias;
        // The writer's silence bears no time: after a break it is the file's where it leads, frame after frame, to a
        // frame of the file's, and an older recording's where it leads to one of that.
        if (own && linked) {
            for (const StoredFrame& silent : untimed) {
                take_own(silent, layout);
            }
        }
        if (own || timed) {
            untimed.clear();
        } else if (!linked || !untimed.empty()) {
            untimed.push_back(frame);
        }
        if (!own) {
            scanned = frame.end();
            return false;
        }
        take_own(frame, layout);
        return true;
    }

    /// Whether a record of the side index describes the frame as it lies on disk.
    bool is_indexed(const StoredFrame& frame) const {
        const auto record =
            std::lower_bound(indexed.begin(), indexed.end(), frame.position,
                             [](const auto& record, std::int64_t position) { return record.position < position; });
        const clvt_frame_head_node& node = frame.head.node;
        return record != indexed.end() && record->position == frame.position &&
               record->seconds == node.header.seconds && record->microseconds == node.header.microseconds &&
               record->mask == node.mask;
    }

    void take_own(const StoredFrame& frame, const AviLayout& layout) {
        const FrameHeader& header = frame.head.node.header;
        // Nothing before the first key frame can be played, and players are to find no more than the store plays: what
        // damage to the file's start has left of the frames there is stale bytes.
        if (!keyed && !is_i_frame(header.type)) {
            scanned = frame.end();
            return;
        }
        std::optional<FrameHeader>& first = frame.head.chunk.id == kAudioChunk ? firstAudio : firstVideo;
        // The writer's silence ahead of the first sound is no sound, and only sound tells its form.
        if (!first && (header.length != 0 || frame.head.chunk.id != kAudioChunk)) {
            first = header;
        }
        take(frame, vexo_avi::make_index_record(frame, data_length(frame.head), layout), frame.end());
    }

    TableBuilder frames;
    std::vector<Idx1Entry> entries;
    std::vector<DescribedFrame> taken;
    std::int64_t end;      ///< of the last frame taken
    std::int64_t scanned;  ///< of the last frame found
    bool found = false;
    bool keyed = false;  ///< a key frame has been taken
    /// The stretches, from and to, that lie before a frame taken and hold none.
    std::vector<std::pair<std::int64_t, std::int64_t>> stale;
    /// The frames whose prefix differs from what the writer writes, and the chunk header that they are to have.
    std::vector<std::pair<std::int64_t, ChunkHeader>> mended;
    std::optional<FrameHeader> firstVideo;
    std::optional<FrameHeader> firstAudio;
    /// The frames without a time that follow one another since a break, none of them taken yet.
    std::vector<StoredFrame> untimed;
    /// The frames that the side index describes, by position.
    std::vector<clvt_i_frame_info> indexed;

    const std::optional<Seconds> named;
    bool followsOwn = true;      ///< the frame before is the file's
    std::uint32_t backLink = 0;  ///< that the next frame has when it follows the one before, as the first frame has
};

int vexo_avi_sync::restore_avi_file(const std::string& path) {
    vexo_avi_sync repair;
    const std::string sideIndex = StorePath::side_index_path(path);
    if (repair.m_sideIndex.open_file(sideIndex, file_io_mode::kRead) != CLVT_OK) {
        CLVT_ERROR("open %s failed\n", sideIndex.c_str());
        return CLVT_ERR_FAILED;
    }
    if (repair.open_recording(path) != CLVT_OK) {
        return CLVT_ERR_FILE;
    }
    int result = repair.read_layout();
    if (result == CLVT_OK) {
        result = repair.finish();
    }
    if (result == CLVT_ERR_FILE && !repair.m_inMemory) {
        if (const std::int64_t size = repair.m_file.file_size(); size < kHeadSize) {
            CLVT_ERROR("file %s is invalid, len = %d\n", path.c_str(), as_int(size));
        } else {
            CLVT_ERROR("fcctype error: %x\n", repair.m_layout.movi.type);
        }
        ::unlink(sideIndex.c_str());
    }
    return result;
}

int vexo_avi_sync::rebuild_avi_file(const std::string& path) {
    vexo_avi_sync rebuild;
    if (rebuild.open_recording(path) != CLVT_OK) {
        return CLVT_ERR_FAILED;
    }
    const int result = rebuild.read_layout();
    return result != CLVT_OK ? result : rebuild.finish();
}

int vexo_avi_sync::cut_empty_tail(const std::string& path) {
    CFileIO file;
    AviLayout layout;
    AviOpening opening{};
    if (file.open_file(path, file_io_mode::kUpdate) != CLVT_OK || vexo_avi::check_head(file, layout) != CLVT_OK ||
        file.read_record(0, opening) != CLVT_OK) {
        return logged(CLVT_ERR_FAILED);
    }
    // The writer ends the file with the idx1 chunk, or with the frames when the disk had no room for it.
    ChunkHeader idx1{};
    const std::int64_t framesEnd = padded(layout.movi_end());
    const std::int64_t end = std::int64_t{sizeof(ChunkHeader)} + opening.riff.size;
    const int read = file.read_record(framesEnd, idx1);
    if (read == CLVT_ERR_FAILED) {
        return logged(read);
    }
    const bool indexed =
        read == CLVT_OK && idx1.id == kIdx1 && framesEnd + std::int64_t{sizeof idx1} + idx1.size == end;
    if (!indexed && framesEnd != end) {
        return logged(CLVT_ERR_FAILED);
    }
    const std::int64_t size = file.file_size();
    if (size <= end) {
        return CLVT_OK;
    }
    const auto zeros = vexo_avi::holds_only_zeros(file, end, size);
    if (!zeros) {
        return logged(CLVT_ERR_FAILED);
    }
    if (!*zeros) {
        return CLVT_OK;
    }
    CLVT_WARN("cut %s from %lld to %lld bytes, zeros past its end\n", path.c_str(), static_cast<long long>(size),
              static_cast<long long>(end));
    return file.truncate_file(end);
}

int vexo_avi_sync::open_recording(const std::string& path) {
    m_path = path;
    if (m_file.open_file(path, file_io_mode::kUpdate) == CLVT_OK) {
        return CLVT_OK;
    }
    if (m_file.open_file(path, file_io_mode::kRead) == CLVT_OK && m_file.is_read_only()) {
        m_inMemory = true;
        return CLVT_OK;
    }
    m_file.close_file();
    CLVT_ERROR("open %s failed\n", path.c_str());
    return CLVT_ERR_FAILED;
}

int vexo_avi_sync::read_layout() {
    const int result = vexo_avi::check_head(m_file, m_layout);
    const AviLayout fixed;
    // A header that can be read and puts the frames elsewhere is not one of ours, and is not written over.
    if (result == CLVT_ERR_FAILED || (result == CLVT_OK && (m_layout.tables || m_layout.moviList != fixed.moviList))) {
        return result;
    }
    const std::int64_t size = m_file.file_size();
    StoredFrame frame;
    const int scanned =
        size < 0 ? CLVT_ERR_FAILED : vexo_avi::scan_next_frame(m_file, fixed.first_frame(), size, frame);
    // Only a file whose frames could be read, and are none, is none.
    if (scanned != CLVT_OK) {
        return scanned == CLVT_ERR_FAILED ? logged(scanned) : result;
    }
    m_layout = fixed;
    m_headLost = true;
    return CLVT_OK;
}

int vexo_avi_sync::close_sync() {
    if (!m_file.is_opened() || !m_sideIndex.is_opened()) {
        return logged(CLVT_ERR_FAILED);
    }
    // A device or a pipe that the caller named has taken the frames as they came: nothing there can be mended, and
    // the side index would serve nothing.
    int result = CLVT_OK;
    if (m_file.is_regular()) {
        result = finish();
    } else if (::unlink(StorePath::side_index_path(m_path).c_str()) != 0) {
        result = logged(CLVT_ERR_FAILED);
    }
    clr_para();
    return result;
}

int vexo_avi_sync::take_inventory(std::optional<Inventory>& inventory) const {
    const std::int64_t fileSize = m_file.file_size();
    if (fileSize < 0) {
        return logged(CLVT_ERR_FAILED);
    }
    // Without the side index every frame is found by a scan, which also finds those that a lost header is made from.
    const bool rebuilding = m_headLost || !m_sideIndex.is_opened();
    if (rebuilding) {
        inventory.emplace(m_layout, m_path);
    } else if (auto indexed = read_indexed_frames(fileSize)) {
        inventory.emplace(std::move(*indexed));
    } else {
        return logged(CLVT_ERR_FAILED);
    }
    if (const int result = scan_remaining_frames(*inventory, fileSize)) {
        return logged(result);
    }
    inventory->end = padded(inventory->end);
    // Offsets in the file are 32-bit, and the writer keeps within them: frames beyond are none of its making, and the
    // file is left as it is. Only bytes that hold no frame may make a file longer.
    if (inventory->end + idx1_size(inventory->entries.size()) > kMaxAviFileSize) {
        return logged(CLVT_ERR_FAILED);
    }
    // Unlike a file that its writer leaves, one that is rebuilt has to show itself a recording, with a key frame,
    // before it is changed. Frames without one are kept as they are: only a file without a frame is none.
    if (inventory->found && !inventory->keyed) {
        return logged(CLVT_ERR_FAILED);
    }
    if (rebuilding && inventory->frames.tables().rec_seg_cnt == 0) {
        return logged(CLVT_ERR_FILE);
    }
    return CLVT_OK;
}

int vexo_avi_sync::finish() {
    std::optional<Inventory> found;
    if (const int result = take_inventory(found)) {
        return result;
    }
    const Inventory& inventory = *found;
    // All that the header's counts are made from is read before anything is written, so that a read error changes
    // nothing.
    AudioStream audio{};
    if (m_layout.audioStream && !m_headLost) {
        if (const int result = m_file.read_record(*m_layout.audioStream, audio)) {
            return logged(result == CLVT_ERR_END_OF_FILE ? CLVT_ERR_FAILED : result);
        }
    }
    if (m_inMemory) {
        keep_in_memory(inventory);
        return CLVT_OK;
    }
    if (m_headLost) {
        if (const int result = write_head(inventory)) {
            return logged(result);
        }
    }
    if (const int result = mend_prefixes(inventory)) {
        return logged(result);
    }

    // The header is brought up to date even when there is no room for the index: the frames play without it.
    const int merged = merge_idx_file(inventory);
    const std::int64_t fileEnd = inventory.end + (merged == CLVT_OK ? idx1_size(inventory.entries.size()) : 0);
    const int updated = update_avi_head(inventory.frames, inventory.end, fileEnd);
    if (merged != CLVT_OK || updated != CLVT_OK) {
        return logged(CLVT_ERR_FAILED);
    }
    ::unlink(StorePath::side_index_path(m_path).c_str());
    return CLVT_OK;
}

/// What a repair would write into the file, for readers to take in place of its tables and prefixes. Stale bytes need
/// no cover there: only the frames taken are read.
void vexo_avi_sync::keep_in_memory(const Inventory& inventory) const {
    described_files::keep(m_file, std::make_shared<const RecordingDescription>(RecordingDescription{
                                      m_layout, std::make_unique<StrnTables>(inventory.frames.tables()),
                                      inventory.taken, inventory.end}));
}

/// So that every reader finds the frames that the index lists, also those that read a file from chunk to chunk, and
/// none that it does not.
int vexo_avi_sync::mend_prefixes(const Inventory& inventory) {
    constexpr ChunkHeader kOpening{kJunk, sizeof(clvt_frame_head_node)};
    for (const auto& [position, chunk] : inventory.mended) {
        if (const int result = m_file.write_at(position, bytes_of(kOpening))) {
            return result;
        }
        if (const int result = m_file.write_at(position + offsetof(vexo_avi_frame_head, chunk), bytes_of(chunk))) {
            return result;
        }
    }
    for (const auto& [from, to] : inventory.stale) {
        if (to - from < std::int64_t{sizeof(ChunkHeader)}) {
            continue;
        }
        if (const int result = m_file.write_at(from, bytes_of(vexo_avi::make_cover(from, to)))) {
            return result;
        }
    }
    return CLVT_OK;
}

/// As the writer makes it from the first frames, to be completed like any other.
int vexo_avi_sync::write_head(const Inventory& inventory) {
    const _tagVexoIPCVideoHeader& video = inventory.firstVideo->video;
    const auto head = vexo_avi::make_head({video.width, video.height});
    head->video = vexo_avi::fill_vstr_format(video.width, video.height, video.encoding);
    if (inventory.firstAudio) {
        head->audio = vexo_avi::fill_astr_format(inventory.firstAudio->audio.encoding);
    }
    return m_file.write_at(0, bytes_of(*head));
}

/// The side index spares scanning the recording, for as far as it describes frame after frame that fits the file
/// and whose prefix on disk bears the time and type that the index gives. Beyond, its records still tell which of the
/// frames that a scan finds are the file's, whatever their times.
std::optional<vexo_avi_sync::Inventory> vexo_avi_sync::read_indexed_frames(std::int64_t fileSize) const {
    Inventory inventory(m_layout, m_path);
    PrefixReads prefixes(m_file);
    bool following = true;
    int read = CLVT_OK;
    const auto follow = [&](const my_aviidx_ex& record) {
        StoredFrame frame{inventory.end};
        const std::int64_t end = inventory.end + stored_size(record.entry.size);
        following = following && m_layout.get_relpos_by_ofset(record.entry.offset) == inventory.end &&
                    record.frame.position == inventory.end && end <= fileSize;
        if (following) {
            read = prefixes.read(frame.position, frame.head);
            const clvt_frame_head_node& node = frame.head.node;
            following = read == CLVT_OK && node.header.seconds == record.frame.seconds &&
                        node.header.microseconds == record.frame.microseconds && node.mask == record.frame.mask;
        }
        if (following) {
            inventory.take(frame, record, end);
        }
        return read != CLVT_ERR_FAILED;
    };
    const int listed = vexo_avi::read_side_index(m_sideIndex, [&](const my_aviidx_ex& record) {
        inventory.indexed.push_back(record.frame);
        return !following || prefixes.offer(record, follow);
    });
    if (listed != CLVT_OK || !prefixes.checkGathered(follow) || read == CLVT_ERR_FAILED) {
        return std::nullopt;
    }
    std::sort(inventory.indexed.begin(), inventory.indexed.end(),
              [](const auto& a, const auto& b) { return a.position < b.position; });
    if (inventory.entries.empty()) {
        return inventory;
    }
    // The file will be cut where these frames end, so the last of them has to be what the index says it is.
    // Only its chunk headers tell: a saved frame's own header is stored as it came, with the magic or without.
    StoredFrame last{m_layout.get_relpos_by_ofset(inventory.entries.back().offset)};
    read = prefixes.read(last.position, last.head);
    if (read == CLVT_ERR_FAILED) {
        return std::nullopt;
    }
    if (read != CLVT_OK || last.head.junk.id != kJunk || last.end() != inventory.end) {
        Inventory scanned(m_layout, m_path);
        scanned.indexed = std::move(inventory.indexed);
        return scanned;
    }
    inventory.found = true;
    inventory.backLink = last.head.chunk.size + kBackLinkBias;
    return inventory;
}

/// Finds the frames that reached the disk without their side index records.
int vexo_avi_sync::scan_remaining_frames(Inventory& inventory, std::int64_t fileSize) const {
    StoredFrame frame;
    int result = CLVT_OK;
    while ((result = vexo_avi::scan_next_frame(m_file, inventory.scanned, fileSize, frame)) == CLVT_OK ||
           (result == CLVT_ERR_END_OF_FILE && frame.head.junk.id == kIdx1)) {
        // An idx1 chunk ends nothing: the file has none of its own yet, or has one only after its last frame, and one
        // among its frames is what a file system left of an older recording. It is passed over as garbage.
        if (result != CLVT_OK) {
            inventory.scanned = frame.position + 1;
            continue;
        }
        // The file's own frames may have been written over an older recording's, and where a frame of that ends
        // only what follows tells.
        if (inventory.add(frame, m_layout)) {
            continue;
        }
        const auto ends = vexo_avi::may_end_at(m_file, frame.end(), fileSize);
        if (!ends) {
            return logged(CLVT_ERR_FAILED);
        }
        if (!*ends) {
            inventory.scanned = frame.data_position();
        }
    }
    return result == CLVT_ERR_END_OF_FILE ? CLVT_OK : result;
}

int vexo_avi_sync::merge_idx_file(const Inventory& inventory) {
    const std::string_view entries(reinterpret_cast<const char*>(inventory.entries.data()),
                                   inventory.entries.size() * sizeof(Idx1Entry));
    const ChunkHeader idx1{kIdx1, static_cast<std::uint32_t>(entries.size())};
    // Until the header is brought up to date, a cut file whose RIFF list ran past its new end would look like a copy
    // in progress to the next start, should this be killed in between, and wait to be repaired.
    if (const int result = write_int(offsetof(AviHead, opening.riff.size), 0)) {
        return result;
    }
    if (const int result = m_file.truncate_file(inventory.end)) {
        return result;
    }
    if (m_file.write_file({bytes_of(idx1), entries}) != sizeof idx1 + entries.size()) {
        m_file.truncate_file(inventory.end);
        return CLVT_ERR_FAILED;
    }
    return CLVT_OK;
}

int vexo_avi_sync::update_avi_head(const TableBuilder& frames, std::int64_t framesEnd, std::int64_t fileEnd) {
    Words words = {
        {m_layout.moviList + offsetof(ListHeader, size), framesEnd - m_layout.moviList - sizeof(ChunkHeader)}};
    if (frames.video_frames() > 0) {
        words.emplace_back(offsetof(AviHead, opening.main.streams), frames.audio_frames() > 0 ? 2 : 1);
    }
    // A single picture has no rate, and keeps the one that the file was made with.
    if (frames.video_frames() > 1) {
        if (const auto rate = vexo_avi::cnt_interval_fps(frames.elapsed(), frames.video_frames())) {
            words.emplace_back(offsetof(AviHead, opening.main.microsecondsPerFrame), rate->microsecondsPerFrame);
            words.emplace_back(offsetof(AviHead, video.header.rate), rate->rate);
        }
    }
    if (write_words(words) != CLVT_OK || sync_avi_file(frames, fileEnd) != CLVT_OK) {
        return CLVT_ERR_FAILED;
    }
    return m_layout.tables ? m_file.write_at(*m_layout.tables, bytes_of(frames.tables())) : CLVT_OK;
}

/// The file's size and its frame counts.
int vexo_avi_sync::sync_avi_file(const TableBuilder& frames, std::int64_t fileEnd) {
    Words words = {
        {offsetof(AviHead, opening.riff.size), fileEnd - sizeof(ChunkHeader)},
        {offsetof(AviHead, opening.main.totalFrames), frames.video_frames()},
        {offsetof(AviHead, video.header.length), frames.video_frames()},
    };
    if (m_layout.audioStream) {
        AudioStream audio{};
        if (const int result = m_file.read_record(*m_layout.audioStream, audio)) {
            return result;
        }
        words.emplace_back(*m_layout.audioStream + offsetof(AudioStream, header.length),
                           vexo_avi::audio_length(audio, frames.audio_frames(), frames.audio_bytes()));
    }
    return write_words(words);
}

int vexo_avi_sync::write_words(const Words& words) {
    for (const auto& [position, value] : words) {
        if (const int result = write_int(position, value)) {
            return result;
        }
    }
    return CLVT_OK;
}

int vexo_avi_sync::write_int(std::int64_t position, std::int64_t value) {
    return m_file.write_at(position, bytes_of(static_cast<std::uint32_t>(value)));
}

void vexo_avi_sync::clr_para() {
    m_file.close_file();
    m_sideIndex.close_file();
    m_path.clear();
}

}  // namespace vexo_clipvault

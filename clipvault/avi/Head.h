// The header area of a recording: making one, and finding the way around one that is on disk.
#pragma once

#include <memory>
#include <optional>

#include "avi/Format.h"
#include "base/FileIO.h"

namespace vexo_clipvault {

/// Where things lie in one file, by default in one that the writer has just made.
struct AviLayout {
    std::int64_t moviList = offsetof(AviHead, movi);
    ListHeader movi{};  ///< as it was read there
    std::optional<std::int64_t> tables = offsetof(AviHead, payload.tables);
    std::optional<std::int64_t> audioStream = offsetof(AviHead, audio);

    std::int64_t first_frame() const { return moviList + sizeof(ListHeader); }
    std::int64_t movi_end() const { return moviList + sizeof(ChunkHeader) + movi.size; }
    /// Between the position of a frame's prefix and its offset in an index.
    std::uint32_t get_ofset_by_relpos(std::int64_t position) const;
    std::int64_t get_relpos_by_ofset(std::uint32_t offset) const;
};

/// What a file is created with.
struct file_head_s {
    std::uint16_t width;
    std::uint16_t height;
};

/// How long a file's video runs.
struct tagavi_timeval {
    std::int64_t seconds = 0;
    std::int64_t microseconds = 0;
};

/// What a player needs to show the video for as long as it ran.
struct FrameRate {
    std::uint32_t microsecondsPerFrame;
    std::uint32_t rate;  ///< frames in a million seconds, for the stream's scale of a million
};

namespace vexo_avi {

/// The header area of a new file: H.264 at 25 frames a second and the default audio form, until frames say otherwise.
std::unique_ptr<AviHead> make_head(const file_head_s& picture);
VideoStream fill_vstr_format(std::uint16_t width, std::uint16_t height, int codec);
AudioStream fill_astr_format(int codec);

/// What a frame of silence holds in a stream of that codec.
std::string silent_audio(int codec);

/// The stream's length in the unit of its scale: samples for G.711, frames in the default form.
std::uint32_t audio_length(const AudioStream& stream, std::int64_t frames, std::int64_t bytes);
/// How long a player plays that much sound of a stream of that codec.
std::int64_t audio_microseconds(int codec, std::int64_t frames, std::int64_t bytes);

/// From the time that `frames` video frames took from the first to the last. Nothing when there are fewer than two,
/// or their average distance is not plausible.
std::optional<FrameRate> cnt_interval_fps(tagavi_timeval elapsed, std::int64_t frames);

/// CLVT_ERR_FILE when the file was read and is no recording, CLVT_ERR_FAILED when it could not be read.
int check_head(const CFileIO& file, AviLayout& layout);

/// Whether the file opens as an AVI file whose header is not laid out as the store lays out its own: another
/// program's, which the store neither lists nor changes. Nothing when the header cannot be read.
std::optional<bool> is_foreign_avi(const CFileIO& file);

/// Whether the file is what the store leaves of a recording that got no frame: the header area that the writer makes
/// (its stream descriptions and counts as the writer may have rewritten them), a part of it that a kill cut short, or
/// what a repair makes of such a file, with nothing but zeros beyond; a file of zeros alone is one too. False for a
/// file that cannot be read: only what is shown to be the store's own is ever taken for empty.
bool is_empty_leftover(const CFileIO& file);

/// Whether the bytes from `from` to `to` are all zeros, holes included. Nothing when they cannot all be read: a read
/// error shows no zeros, and no bytes either.
std::optional<bool> holds_only_zeros(const CFileIO& file, std::int64_t from, std::int64_t to);

/// Whether the file begins as an AVI file does, and its RIFF list runs past its end: a copy still in progress looks so.
bool runs_past_end(const CFileIO& file);

}  // namespace vexo_avi
}  // namespace vexo_clipvault

// Audio and video frames with their 36-byte headers: made up, or really encoded by ffmpeg.
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>
#include <vector>

#include "clipvault/clipvault.h"

namespace test {

struct Frame {
    _tagVexoIPCFrameHeader header;
    std::string data;

    /// The header followed by the data, as a frame travels.
    std::string bytes() const;
    static Frame fromBytes(const void* bytes, std::size_t length);

    bool operator==(const Frame& other) const { return bytes() == other.bytes(); }
};
using Frames = std::vector<Frame>;
std::ostream& operator<<(std::ostream& out, const Frame& frame);

/// Numbers and times the frames of one channel, 25 a second.
struct FrameSource {
    explicit FrameSource(long startSeconds) : time(std::chrono::seconds(startSeconds)) {}

    /// The next video frame.
    Frame video(int type, std::string data);
    /// An audio frame at the time of the next video frame.
    Frame audio(std::string data) const;
    /// An audio frame at the time of that picture.
    Frame audio(const Frame& picture, std::string data) const;
    /// `count` video frames of about `size` made-up bytes each, a key frame first and after every `groupLength`.
    Frames madeUp(int count, std::size_t size = 1000, int groupLength = 25);
    /// `count` real frames from ffmpeg: H.264 with a key frame every 25, or MJPEG, by `videoEncoding`.
    Frames encoded(int count);

    std::chrono::microseconds time;
    std::uint32_t sequence = 0;
    std::uint16_t width = 320;
    std::uint16_t height = 240;
    std::uint8_t videoEncoding = CLVT_VIDEO_H264;
    std::uint8_t audioEncoding = CLVT_AUDIO_ALAW;
};

/// Frames number `first` up to, but not including, `last`.
Frames slice(const Frames& frames, std::size_t first, std::size_t last = SIZE_MAX);
Frames operator+(Frames front, const Frames& back);

/// The data of the frames, end to end: for video, the elementary stream.
std::string joinedData(const Frames& frames);

/// A checksum for each picture that ffmpeg decodes from the file, which may be an AVI file or an elementary stream.
std::vector<std::string> decodedPictures(const std::string& path);

}  // namespace test

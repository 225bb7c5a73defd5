/*
 * Builds frames by stamping headers onto payloads, and turns them into bytes and back. A
 * FrameSource carries a running clock and sequence number: video frames advance both while audio
 * frames only read them, so the order of calls decides the numbering. Made-up and ffmpeg-encoded
 * batches both pass through video(), and so continue from wherever the source stands. The other
 * helpers cut and join lists, or have ffmpeg checksum the pictures of a file.
 */
#include "support/Frames.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <sstream>

#include "support/Command.h"
#include "support/Files.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// Must match the `-g 25` given to ffmpeg, since encoded() marks H.264 key frames by position,
// without looking into the stream.
constexpr int kGroupLength = 25;

Frame frameAt(std::chrono::microseconds time, int type, std::uint32_t sequence, std::string data) {
    Frame frame{{}, std::move(data)};
    frame.header.magic = CLVT_FRAME_MAGIC;
    frame.header.type = type;
    frame.header.sequence = sequence;
    // Whole seconds here and the rest below: 5,040,000 microseconds become 5 and 40,000.
    frame.header.seconds = time / 1s;
    frame.header.microseconds = (time % 1s).count();
    frame.header.length = frame.data.size();
    return frame;
}

}  // namespace

std::string Frame::bytes() const {
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + data;
}

Frame Frame::fromBytes(const void* bytes, std::size_t length) {
    Frame frame{};
    std::memcpy(&frame.header, bytes, sizeof frame.header);
    // `length` covers header and data together, so it must be at least the header's size or the
    // subtraction wraps round.
    frame.data.assign(static_cast<const char*>(bytes) + sizeof frame.header, length - sizeof frame.header);
    return frame;
}

std::ostream& operator<<(std::ostream& out, const Frame& frame) {
    return out << "#" << frame.header.sequence << " type " << frame.header.type << " at " << frame.header.seconds
               << ", " << frame.data.size() << " bytes";
}

Frame FrameSource::video(int type, std::string data) {
    Frame frame = frameAt(time, type, sequence++, std::move(data));
    frame.header.video.width = width;
    frame.header.video.height = height;
    frame.header.video.encoding = videoEncoding;
    time += 40ms;
    return frame;
}

// Takes the number that the next video frame will have, without using it up.
Frame FrameSource::audio(std::string data) const {
    Frame frame = frameAt(time, CLVT_FRAME_AUDIO, sequence, std::move(data));
    frame.header.audio.encoding = audioEncoding;
    return frame;
}

Frame FrameSource::audio(const Frame& picture, std::string data) const {
    Frame frame = audio(std::move(data));
    frame.header.seconds = picture.header.seconds;
    frame.header.microseconds = picture.header.microseconds;
    return frame;
}

Frames FrameSource::madeUp(int count, std::size_t size, int groupLength) {
    // Cut from one pattern, which is much quicker than making one for each frame. Every other length is odd.
    constexpr std::size_t kShifts = 251;
    // Long enough for the furthest cut: frame 501 starts at 250 and takes size + 1 bytes, ending
    // exactly at size + 251.
    const std::string pattern = patternBytes(size + kShifts, sequence + 1);
    Frames frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(
            video(i % groupLength ? CLVT_FRAME_P : CLVT_FRAME_I, pattern.substr(i % kShifts, size + i % 2)));
    }
    return frames;
}

Frames FrameSource::encoded(int count) {
    const bool mjpeg = videoEncoding == CLVT_VIDEO_MJPEG;
    std::ostringstream command;
    // `aud=1` makes x264 write the delimiters on which the split below depends.
    command << "ffmpeg -v error -nostdin -f lavfi -i testsrc=rate=25:size=" << width << 'x' << height << " -frames:v "
            << count << " -threads 1 "
            << (mjpeg ? "-pix_fmt yuvj420p -f mjpeg -"
                      : "-pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -x264-params aud=1 -f h264 -");
    const std::string stream = outputOf(command.str());

    // A picture begins with JPEG's start-of-image marker, or with H.264's access unit delimiter.
    const std::string start = mjpeg ? "\xFF\xD8\xFF"s : "\0\0\0\1\x09"s;
    Frames frames;
    for (std::size_t begin = 0, end = 0; begin < stream.size(); begin = end) {
        // Starting one byte on skips the picture's own marker. After the last picture nothing is
        // found, so substr takes the rest and `end`, now npos, stops the loop.
        end = stream.find(start, begin + 1);
        const bool key = mjpeg || frames.size() % kGroupLength == 0;
        frames.push_back(video(key ? CLVT_FRAME_I : CLVT_FRAME_P, stream.substr(begin, end - begin)));
    }
    return frames;
}

Frames slice(const Frames& frames, std::size_t first, std::size_t last) {
    // `last` is clamped, so its huge default means the end; `first` is not, and must not lie
    // beyond that end.
    return {frames.begin() + first, frames.begin() + std::min(last, frames.size())};
}

Frames operator+(Frames front, const Frames& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

std::string joinedData(const Frames& frames) {
    std::string data;
    for (const Frame& frame : frames) {
        data += frame.data;
    }
    return data;
}

std::vector<std::string> decodedPictures(const std::string& path) {
    // Passthrough neither repeats nor drops pictures to even out the frame rate, so the checksums
    // match the decoded pictures one to one.
    std::istringstream lines(
        outputOf("ffmpeg -v error -nostdin -threads 1 -i '" + path + "' -map 0:v -fps_mode passthrough -f framemd5 -"));
    std::vector<std::string> checksums;
    for (std::string line; std::getline(lines, line);) {
        // Lines with # are framemd5's header; in the others the checksum is the last column, after
        // the last space.
        if (line[0] != '#') {
            checksums.push_back(line.substr(line.rfind(' ') + 1));
        }
    }
    return checksums;
}

}  // namespace test

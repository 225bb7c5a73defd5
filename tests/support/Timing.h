// Where players put the frames of a finished recording, beside the times that were recorded for them.
#pragma once

#include <string>
#include <vector>

namespace test {

/// One frame of a recording.
struct Packet {
    bool audio = false;
    bool silence = false;  ///< made up by the writer: its header holds no time
    double recorded = 0;   ///< the time in its header, in seconds
    double played = 0;     ///< where a player puts it, in seconds from the start of the file
};

/// A recording as a player sees it.
struct Playing {
    std::vector<Packet> packets;  ///< in the order of the idx1 chunk
    double video = 0;             ///< how long each stream lasts, in seconds
    double audio = 0;
};

/// As its idx1 chunk and stream headers say: a picture after each interval of the video, each chunk of sound after
/// the samples before it.
Playing playingByIndex(const std::string& path);
/// The same frames, where ffprobe puts them: at their decoding times, which are all that it gives the video.
Playing playingByProbe(const std::string& path);

/// Expects, by both readings, every sound to play within 0.1 s of its picture (the last one recorded at or before it),
/// and the sound to last as long as the pictures within 0.1 s. Gives the number of frames of silence.
int expectSoundWithItsPictures(const std::string& path);

}  // namespace test

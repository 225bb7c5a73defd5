/*
 * Works out when a player shows each picture and plays each sound of an AVI recording, and
 * compares that with the times stored at recording. One reading uses the chunk index and stream
 * headers at fixed offsets; the other keeps those packets but replaces their played times with
 * what ffprobe prints. The final check puts both readings through the same comparison.
 */
#include "support/Timing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "support/Command.h"
#include "support/Files.h"
#include "support/Words.h"

namespace test {
namespace {

constexpr std::size_t kVideoStreamHeader = 100;
constexpr std::size_t kAudioStreamHeader = 74248;
constexpr std::size_t kAudioBlockAlign = 74332;
constexpr std::size_t kMoviList = 77812;
constexpr std::size_t kMoviCode = kMoviList + 8;
constexpr double kTolerance = 0.1;

/// Seconds in one unit of a stream: its scale over its rate.
double tick(const std::string& file, std::size_t streamHeader) {
    // The cast keeps the fraction: scale 1 and rate 25 give 0.04, where whole numbers would give
    // 0.
    return double(wordAt(file, streamHeader + 28)) / wordAt(file, streamHeader + 32);
}

/// The last picture recorded at or before the sound, or else the first.
const Packet& pictureOf(const std::vector<Packet>& packets, const Packet& sound) {
    const Packet* picture = nullptr;
    for (const Packet& packet : packets) {
        // Pictures at 10.00, 10.04 and 10.08 give 10.04 for a sound at 10.05; for one at 9.90,
        // `!picture` has kept 10.00.
        if (!packet.audio && (!picture || packet.recorded <= sound.recorded)) {
            picture = &packet;
        }
    }
    return *picture;
}

}  // namespace

Playing playingByIndex(const std::string& path) {
    const std::string file = readFile(path);
    const double pictureTick = tick(file, kVideoStreamHeader);
    const double sampleTick = tick(file, kAudioStreamHeader);
    // The field has 16 bits; the mask drops its neighbour from the upper half of the word.
    const std::uint32_t blockAlign = wordAt(file, kAudioBlockAlign) & 0xFFFF;
    // The list's size counts from its `movi` code, so the sum is the first byte after the list.
    const std::size_t index = kMoviCode + wordAt(file, kMoviList + 4);
    EXPECT_EQ(file.substr(index, 4), "idx1") << path;

    Playing playing;
    long pictures = 0;
    std::uint64_t samples = 0;
    for (std::size_t entry = index + 8; entry + 16 <= file.size(); entry += 16) {
        // Index offsets also count from the `movi` code: 100 means a chunk at 77920 and a frame
        // header at 77872.
        const std::size_t header = kMoviCode + wordAt(file, entry + 8) - 56 + 8;
        Packet packet;
        packet.audio = file.substr(entry, 4) == "01wb";
        packet.silence = packet.audio && wordAt(file, header + 12) == 0;
        packet.recorded = wordAt(file, header + 12) + wordAt(file, header + 16) / 1e6;
        if (packet.audio) {
            packet.played = samples * sampleTick;
            samples += wordAt(file, entry + 12) / blockAlign;
        } else {
            packet.played = pictures++ * pictureTick;
        }
        playing.packets.push_back(packet);
    }
    playing.video = pictures * pictureTick;
    playing.audio = samples * sampleTick;
    return playing;
}

Playing playingByProbe(const std::string& path) {
    Playing playing = playingByIndex(path);
    std::istringstream lines(
        outputOf("ffprobe -v error -show_entries packet=stream_index,dts_time -of csv=p=0 " + path));
    std::vector<double> played[2];
    int stream = 0;
    char comma = 0;
    double time = 0;
    while (lines >> stream >> comma >> time) {
        played[stream].push_back(time);
    }
    std::size_t next[2] = {};
    for (Packet& packet : playing.packets) {
        const std::vector<double>& times = played[packet.audio];
        const std::size_t i = next[packet.audio]++;
        // The nth packet of a stream takes its nth time; -1 marks those for which ffprobe gave
        // none.
        packet.played = i < times.size() ? times[i] : -1;
    }
    EXPECT_EQ(next[0], played[0].size()) << path;
    EXPECT_EQ(next[1], played[1].size()) << path;

    std::istringstream durations(outputOf("ffprobe -v error -show_entries stream=duration -of csv=p=0 " + path));
    // Without a second line the extraction leaves the variable alone, and the length from the
    // index would remain.
    playing.audio = 0;
    durations >> playing.video >> playing.audio;
    return playing;
}

int expectSoundWithItsPictures(const std::string& path) {
    const Playing byIndex = playingByIndex(path);
    for (const auto& [reading, playing] : {std::pair{"the index", byIndex}, {"ffprobe", playingByProbe(path)}}) {
        for (const Packet& sound : playing.packets) {
            if (sound.audio && !sound.silence) {
                const Packet& picture = pictureOf(playing.packets, sound);
                EXPECT_NEAR(sound.played, picture.played, kTolerance)
                    << "by " << reading << ", the sound recorded at " << std::fixed << sound.recorded << " in " << path;
                // One sound out of place ends this reading's search, so a steady drift is reported
                // once.
                if (std::abs(sound.played - picture.played) > kTolerance) {
                    break;
                }
            }
        }
        if (playing.audio > 0) {
            EXPECT_NEAR(playing.audio, playing.video, kTolerance) << "by " << reading << " in " << path;
        }
    }
    int silence = 0;
    for (const Packet& packet : byIndex.packets) {
        silence += packet.silence;
    }
    return silence;
}

}  // namespace test

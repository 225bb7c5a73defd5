// Every file that the SDK writes for its host, on a disk without room for it: the call that ends the writing fails
// with U7_ERR_WRITE_FILE, a file that it was to replace stays as it was, and it leaves no empty file behind.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "LiveTest.h"
#include "RecordingsTest.h"
#include "simulator/Backup.h"
#include "simulator/LiveStreams.h"
#include "simulator/Peripherals.h"
#include "support/FileSizeLimit.h"
#include "support/SmallDisk.h"

namespace {

using namespace test;
namespace fs = std::filesystem;

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kRoom = 100 * kKiB;
const std::string kEarlier = "an earlier file";
constexpr fs::perms kMode = fs::perms(0640);

// The rows reach into the fixture.
class FullDisk : public RecordingsTest {
public:
    FullDisk() {
        recorder.service<sim::LiveStreams>().setSource([](int, sim::Connection&) {});
    }

    /// The call's result and the last error that it left.
    using Outcome = std::pair<int, int>;
    static Outcome outcome(int result) { return {result, static_cast<int>(U7_NET_DVR_GetLastError())}; }

    std::int32_t playLive() {
        const VEXO_NET_DVR_REALPLAYREQ request{kFirstChannel, 0, {}, nullptr};
        return U7_NET_DVR_RealPlay(user, &request, Viewer::onData, &m_viewer, 1);
    }

    /// Sends the frames down the newest live stream, and waits until the SDK has dealt with them.
    void feedLive(const Frames& frames) {
        const auto connection = recorder.connections(sim::Port::Live).back();
        for (const Frame& frame : frames) {
            connection->send(packetsOf(frame));
        }
        connection->send(sim::livePackets(11, "the end"));
        for (bool ended = false; !ended;) {
            const Deliveries some = m_viewer.take(1);
            ended = some.empty() || std::any_of(some.begin(), some.end(),
                                                [](const Delivery& delivery) { return delivery.bytes == "the end"; });
        }
    }

    /// Sends the frames down the connection of a playback that acceptByHand() let through, behind a frame that tells
    /// when they have all been dealt with.
    void feedRecording(const Frames& frames, const std::shared_ptr<sim::Connection>& connection) {
        const auto ends = [this] {
            const auto all = calls();
            return std::count_if(all.begin(), all.end(),
                                 [](const Call& call) { return call.bytes.find("the end") != std::string::npos; });
        };
        const auto before = ends();
        for (const Frame& frame : frames) {
            connection->send(framed(frame));
        }
        connection->send(framed(m_source.audio("the end")));
        EXPECT_TRUE(eventually([&] { return ends() > before; }));
    }

    struct Writer {
        const char* name;
        bool wholeFile;  ///< written at once, rather than as a stream whose frames that fit are kept
        std::function<Outcome(FullDisk&, const std::string&)> write;
    };
    static const std::vector<Writer> kWriters;

    /// Far more than the disk has room for.
    Frames frames() { return m_source.madeUp(6, 60 * kKiB, 3); }
    FrameSource m_source{kBeginSeconds};
    Viewer m_viewer;
};

const std::vector<FullDisk::Writer> FullDisk::kWriters = {
    {"snapshot", true,
     [](FullDisk& test, const std::string& path) {
         test.recorder.on(sim::Snapshots::kCapture, [](sim::Exchange& exchange) {
             exchange.claim(sim::Port::Data,
                            [](sim::Connection& link) { link.send(sim::frame(patternBytes(3 * kRoom), 7)); });
         });
         const VEXO_NET_DVR_JPEGPARA jpeg{2, 1};
         return outcome(U7_NET_DVR_CaptureJPEGPicture(test.user, kFirstChannel, &jpeg, path.c_str()));
     }},
    {"configuration", true,
     [](FullDisk& test, const std::string& path) {
         test.recorder.service<sim::Backup>().exportRaw(sim::frame(patternBytes(3 * kRoom), 1));
         return outcome(U7_NET_DVR_GetConfigFile(test.user, path.c_str()));
     }},
    {"live stream", false,
     [](FullDisk& test, const std::string& path) {
         const std::int32_t stream = test.playLive();
         EXPECT_EQ(U7_NET_DVR_SaveRealData(stream, path.c_str()), 1U);
         test.feedLive(test.frames());
         const Outcome stopped = outcome(U7_NET_DVR_StopSaveRealData(stream));
         U7_NET_DVR_StopRealPlay(stream);
         return stopped;
     }},
    {"playback", false,
     [](FullDisk& test, const std::string& path) {
         test.acceptByHand();
         const std::int32_t playback = test.playBack();
         EXPECT_EQ(U7_NET_DVR_PlayBackSaveData(playback, path.c_str()), 1U);
         test.feedRecording(test.frames(), test.link());
         const Outcome stopped = outcome(U7_NET_DVR_StopPlayBackSave(playback));
         U7_NET_DVR_StopPlayBack(playback);
         return stopped;
     }},
    {"playback that the device ends", false,
     [](FullDisk& test, const std::string& path) {
         test.acceptByHand();
         const std::int32_t playback = test.playBack();
         EXPECT_EQ(U7_NET_DVR_PlayBackSaveData(playback, path.c_str()), 1U);
         const auto connection = test.link();
         test.feedRecording(test.frames(), connection);
         // The end of the stream closes the files before the host stops saving.
         connection->finish();
         EXPECT_TRUE(reaches(playback, 100));
         const Outcome stopped = outcome(U7_NET_DVR_StopPlayBackSave(playback));
         U7_NET_DVR_StopPlayBack(playback);
         return stopped;
     }},
    {"download", false,
     [](FullDisk& test, const std::string& path) {
         test.acceptByHand();
         const std::int32_t download = U7_NET_DVR_GetFileByTime(test.user, kFirstChannel, &kBegin, &kEnd, path.c_str());
         EXPECT_GT(download, 0);
         const auto connection = test.link();
         for (const Frame& frame : test.frames()) {
             connection->send(framed(frame));
         }
         connection->finish();
         int position = 0;
         EXPECT_TRUE(eventually([&] { return (position = U7_NET_DVR_GetDownloadPos(download)) >= 100; }));
         const Outcome ended = outcome(position == 100);
         U7_NET_DVR_StopGetFile(download);
         return ended;
     }},
    {"avi", false,
     [](FullDisk& test, const std::string& path) {
         const std::int32_t file = U7_NET_DVR_SaveAviFile(path.c_str());
         EXPECT_GT(file, 0);
         // Each frame that the file cannot take is reported as it comes.
         std::optional<Outcome> failed;
         for (const Frame& frame : test.frames()) {
             const std::string bytes = frame.bytes();
             const Outcome input = outcome(U7_NET_DVR_SaveAviInputData(file, bytes.data(), int(bytes.size())));
             if (!failed && input.first == 0) {
                 failed = input;
             }
         }
         const Outcome stopped = outcome(U7_NET_DVR_StopSaveAviFile(file));
         return failed.value_or(stopped);
     }},
};

// Each writer in turn, into a file that is there already and into a new one. `noRoom` is in force while it writes.
template <class NoRoom>
void expectEachFails(FullDisk& test, const fs::path& folder, NoRoom noRoom) {
    for (const auto& [name, wholeFile, write] : FullDisk::kWriters) {
        for (const bool replacing : {true, false}) {
            const std::string row = std::string(name) + (replacing ? ", replacing a file" : ", a new file");
            const fs::path path = folder / (std::string(name) + (replacing ? " replaced" : " new"));
            if (replacing) {
                writeFile(path, kEarlier);
                fs::permissions(path, kMode);
            }
            std::vector<fs::path> before{fs::directory_iterator(folder), {}};
            {
                const auto whileWriting = noRoom();
                EXPECT_EQ(write(test, path), std::pair(0, 77)) << row;
            }
            if (replacing) {
                EXPECT_TRUE(readFile(path) == kEarlier) << row;
            } else if (wholeFile) {
                EXPECT_FALSE(fs::exists(path)) << row;
            } else if (fs::exists(path)) {
                EXPECT_GT(fs::file_size(path), 0U) << row << " leaves an empty file";
                before.push_back(path);
            }
            std::vector<fs::path> after{fs::directory_iterator(folder), {}};
            std::sort(before.begin(), before.end());
            std::sort(after.begin(), after.end());
            EXPECT_EQ(after, before) << row;

            // With room, the new file takes the place of the earlier one, and its mode.
            if (replacing) {
                EXPECT_EQ(write(test, path).first, 1) << row;
                EXPECT_GT(fs::file_size(path), kEarlier.size()) << row;
                EXPECT_EQ(fs::status(path).permissions(), kMode) << row;
                EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), before.size()) << row;
            }
        }
    }
}

// A file with other names would lose them to a replacement beside it, so each writer writes it where it is.
TEST_F(FullDisk, AFileWithOtherNamesKeepsThemAndTakesTheNewContent) {
    for (const auto& [name, wholeFile, write] : kWriters) {
        const fs::path path = folder / name;
        const fs::path otherName = folder / (std::string(name) + " by another name");
        writeFile(path, kEarlier);
        fs::create_hard_link(path, otherName);
        EXPECT_EQ(write(*this, path).first, 1) << name;
        EXPECT_EQ(fs::hard_link_count(path), 2U) << name;
        EXPECT_GT(fs::file_size(path), kEarlier.size()) << name;
        EXPECT_TRUE(readFile(otherName) == readFile(path)) << name;
    }
}

// A save that goes on into another file still fails its stop for what the disk did not take of the first.
TEST_F(FullDisk, ASaveSwitchedToAnotherFileFailsItsStopForTheFirst) {
    const auto expectLossTold = [&](const std::string& row, auto save, auto feed, auto stop) {
        ASSERT_EQ(save(folder / (row + " first")), 1U) << row;
        {
            const FileSizeLimit full(kRoom);
            feed(frames());
        }
        ASSERT_EQ(save(folder / (row + " second")), 1U) << row;
        feed(m_source.madeUp(2));
        EXPECT_EQ(outcome(stop()), std::pair(0, 77)) << row;
        EXPECT_GT(fs::file_size(folder / (row + " second")), 0U) << row;
    };
    const std::int32_t stream = playLive();
    expectLossTold(
        "live stream", [&](const std::string& path) { return U7_NET_DVR_SaveRealData(stream, path.c_str()); },
        [&](const Frames& frames) { feedLive(frames); }, [&] { return U7_NET_DVR_StopSaveRealData(stream); });
    U7_NET_DVR_StopRealPlay(stream);

    acceptByHand();
    const std::int32_t playback = playBack();
    const auto connection = link();
    expectLossTold(
        "playback", [&](const std::string& path) { return U7_NET_DVR_PlayBackSaveData(playback, path.c_str()); },
        [&](const Frames& frames) { feedRecording(frames, connection); },
        [&] { return U7_NET_DVR_StopPlayBackSave(playback); });
    U7_NET_DVR_StopPlayBack(playback);
}

TEST_F(FullDisk, UnderAFileSizeLimitEachWriterFails) {
    expectEachFails(*this, folder.path(), [] { return std::make_unique<FileSizeLimit>(kRoom); });
}

TEST_F(FullDisk, OnAFullFileSystemEachWriterFails) {
    const SmallDisk disk(8 << 20);
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting a file system needs root";
    }
    struct Filled {
        const SmallDisk& disk;
        explicit Filled(const SmallDisk& full) : disk(full) { disk.fill(); }
        ~Filled() { fs::remove(disk / ".filler"); }
    };
    expectEachFails(*this, disk.path(), [&] { return std::make_unique<Filled>(disk); });
}

}  // namespace

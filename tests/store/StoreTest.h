// The started library with a partition and the device "CAM-A". Every test ends with a check of the store's invariants.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

#include "support/Files.h"
#include "support/Frames.h"
#include "support/MountDir.h"
#include "support/Wait.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using test::Frames;
using test::FrameSource;
using test::slice;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr long kHour = 3600;
constexpr long kDay = 24 * kHour;
/// 2024-03-18.
constexpr long kMonday = 1710720000;
constexpr long kTenOClock = kMonday + 10 * kHour;
constexpr std::uint64_t kMiB = 1 << 20;

class StoreTest : public testing::Test {
protected:
    StoreTest();
    void TearDown() override;

    struct Settings {
        std::uint64_t recordSpace = 256 * kMiB;
        int priority = CLVT_PRIORITY_LOWEST;
        std::uint32_t maxSaveHours = 0;
    };

    /// Creates the folder if need be, and adds the partition or changes its settings.
    void addPartition(const std::string& mount, const Settings& settings);
    void removePartition(const std::string& mount);
    /// Starts the library with the partitions and the device that it had.
    void startLibrary();
    void restart();
    /// Starts the library anew in a zone where it is noon, and returns the time there.
    long restartAtNoon();
    void restartInZone(const std::string& zone);

    /// Puts frames into a recording channel, each once its rings have room for it, and for silence ahead of it.
    void feed(int channel, const Frames& frames) const;
    int input(int channel, const test::Frame& frame) const;
    /// Starts the channel, feeds it and stops it.
    void record(int channel, const Frames& frames, int type = 1) const;
    /// Records one second at that time.
    void recordAt(int channel, long time, int type = 1) const { record(channel, FrameSource(time).madeUp(25), type); }

    std::vector<tagRecFileInfo> query(long time, int channel = CLVT_ALL_CHANNELS) const;
    /// The paths that a query lists, from the day folder on.
    std::vector<std::string> listed(long time = CLVT_ALL_DAYS, int channel = CLVT_ALL_CHANNELS) const;
    unsigned dayMask(long start) const;
    static std::uint64_t usedSpace(const std::string& mount);
    std::string inStore(const std::string& path) const { return m_mount + "/avi_av/" + path; }

    /// Writes a file that is not the library's, and has to be there, unchanged, at the end.
    void putForeignFile(const std::string& path, const std::string& bytes = "not the library's");
    /// Has the storage monitor's pass look at the files held back, moves the store's steady clock on by the time that
    /// they have to stand still, and has the pass take those that have.
    static void letStandStill();
    /// Sets a file's modification time an hour back, as if it had been left so long before the store started.
    static void age(const std::string& path);

    /// Says of a recording that it could not be finished, so it keeps its side index until the library starts again.
    void expectUnfinished(const std::string& path) { m_unfinished.insert(path + "_idx"); }

    test::MountDir m_dir;
    const std::string m_mount = m_dir / "d1";
    int m_device = 0;

private:
    void waitForDisk() const;
    std::uint64_t bytesOfRecordings(const std::string& mount) const;
    void expectIndexesMatchDisk(const std::string& mount, bool restarted) const;

    std::map<std::string, Settings> m_partitions;
    std::map<std::string, std::string> m_foreignFiles;
    std::set<fs::path> m_unfinished;
};

#include "StoreTest.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "GlobalObj.h"
#include "RecIndex.h"
#include "avi/PacketManager.h"
#include "base/Clock.h"
#include "support/Words.h"

namespace vexo_clipvault {

/// What a channel's write-behind rings hold: the library never asks, since it only needs to know whether a frame fits.
class RingFill {
public:
    /// Whether they hold no more than `records` index records and `bytes` of frames; true where nothing records.
    static bool atMost(int device, int channel, std::size_t records, std::size_t bytes) {
        const auto owner = library().RecDevMan().Device(device);
        if (!owner || channel < 0 || channel >= CLVT_CHANNEL_COUNT) {
            return true;
        }
        CAviWriter& writer = owner->Writers()[channel];
        const CAutoMutex control(writer.m_controlLock);
        const CPacketManager* rings = writer.m_rings.get();
        return !rings || (CPacketManager::kIndexRingSize / sizeof(my_aviidx_ex) - rings->FreeIdxRecords() <= records &&
                          CPacketManager::kDataRingSize - rings->FreeDataBytes() <= bytes);
    }
};

}  // namespace vexo_clipvault

namespace {

/// The library may be deleting meanwhile.
std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error); entry != end(entry); entry.increment(error)) {
        if (entry->is_regular_file(error)) {
            files.push_back(entry->path());
        }
    }
    return files;
}

}  // namespace

StoreTest::StoreTest() {
    startLibrary();
    addPartition(m_mount, {});
    putForeignFile(m_mount + "/100000.avi");
}

void StoreTest::TearDown() {
    VEXO_AviFile_ReleaseDevHandle(m_device);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "at the end" : "after a restart");
        for (const auto& [mount, settings] : m_partitions) {
            EXPECT_EQ(usedSpace(mount), bytesOfRecordings(mount));
            expectIndexesMatchDisk(mount, run > 0);
        }
        restart();
    }
    VEXO_AviFile_UnInit(0);
    ::unsetenv("TZ");
    for (const auto& [path, bytes] : m_foreignFiles) {
        EXPECT_TRUE(fs::exists(path) && test::readFile(path) == bytes) << path;
    }
}

std::uint64_t StoreTest::bytesOfRecordings(const std::string& mount) const {
    std::uint64_t bytes = 0;
    for (const fs::path& file : filesUnder(mount)) {
        std::error_code error;
        const std::uint64_t size = fs::file_size(file, error);
        bytes += !error && file.extension() == ".avi" && !m_foreignFiles.count(file) ? size : 0;
    }
    return bytes;
}

void StoreTest::expectIndexesMatchDisk(const std::string& mount, bool restarted) const {
    std::multimap<fs::path, std::uintmax_t> indexed, onDisk;
    for (const fs::path& file : filesUnder(mount)) {
        if (file.filename() == "rec_index.bin") {
            const std::string nodes = test::readFile(file);
            for (std::size_t node = 0; node < nodes.size(); node += 76) {
                if (test::wordAt(nodes, node + 4) != 0) {
                    indexed.emplace(file.parent_path() / &nodes[node + 8], test::wordAt(nodes, node + 40));
                    EXPECT_EQ(test::wordAt(nodes, node + 56), 0) << "an open node in " << file;
                }
            }
        } else if (!m_foreignFiles.count(file) && (restarted || !m_unfinished.count(file))) {
            // A node's 32 bits hold no larger size.
            onDisk.emplace(file, std::min<std::uintmax_t>(fs::file_size(file), UINT32_MAX));
        }
    }
    EXPECT_EQ(indexed, onDisk);
}

void StoreTest::addPartition(const std::string& mount, const Settings& settings) {
    tagRecPartitionInfo info{{}, settings.priority, settings.recordSpace, 1000 * kMiB, settings.maxSaveHours};
    ASSERT_LT(mount.size(), sizeof info.path);
    mount.copy(info.path, mount.size());
    fs::create_directories(mount);
    ASSERT_EQ(VEXO_AviFile_AddRecPartition(&info), CLVT_OK);
    m_partitions[mount] = settings;
}

void StoreTest::removePartition(const std::string& mount) {
    ASSERT_EQ(VEXO_AviFile_DelRecPartition(mount.c_str()), CLVT_OK);
    m_partitions.erase(mount);
}

void StoreTest::startLibrary() {
    ASSERT_EQ(VEXO_AviFile_Init(0), CLVT_OK);
    for (const auto& [mount, settings] : m_partitions) {
        addPartition(mount, settings);
    }
    ASSERT_EQ(VEXO_AviFile_CreateDevHandle(&m_device, "CAM-A"), CLVT_OK);
}

void StoreTest::restart() {
    VEXO_AviFile_UnInit(0);
    startLibrary();
}

void StoreTest::restartInZone(const std::string& zone) {
    VEXO_AviFile_UnInit(0);
    ::setenv("TZ", zone.c_str(), 1);
    startLibrary();
}

long StoreTest::restartAtNoon() {
    const long now = std::time(nullptr);
    const long hoursWest = now % kDay / kHour - 12;
    restartInZone("ZONE" + std::to_string(hoursWest));
    return now - hoursWest * kHour;
}

int StoreTest::input(int channel, const test::Frame& frame) const {
    return VEXO_AviFile_DataInput(channel, &frame.header, 36, frame.data.data(), frame.data.size(),
                                  frame.header.seconds, frame.header.microseconds, m_device);
}

/// A channel's rings hold 500 index records and 1 MiB of frames, and silence leaves the last 100 records and the last
/// half of the bytes to real frames. Below half of the records and a quarter of the bytes, a frame and the silence
/// ahead of it always find room. The writer leaves less than a write of 64 KiB behind, and takes the frames at once
/// when they hold half of the records, so the rings always get there while the disk takes what it is given.
void StoreTest::feed(int channel, const Frames& frames) const {
    constexpr std::size_t kRecordsHeld = 250;
    constexpr std::size_t kBytesHeld = 256 * 1024;
    const auto haveRoom = [&] { return vexo_clipvault::RingFill::atMost(m_device, channel, kRecordsHeld, kBytesHeld); };
    for (const test::Frame& frame : frames) {
        ASSERT_TRUE(test::eventually(haveRoom));
        ASSERT_EQ(input(channel, frame), CLVT_OK);
    }
    waitForDisk();
}

void StoreTest::waitForDisk() const {
    for (const auto& [mount, settings] : m_partitions) {
        ASSERT_TRUE(
            test::eventually([&, &mount = mount] { return usedSpace(mount) < bytesOfRecordings(mount) + 100'000; }));
    }
}

void StoreTest::record(int channel, const Frames& frames, int type) const {
    ASSERT_EQ(VEXO_AviFile_RecStart(channel, type, m_device), CLVT_OK);
    feed(channel, frames);
    ASSERT_EQ(VEXO_AviFile_RecStop(channel, m_device), CLVT_OK);
}

std::vector<tagRecFileInfo> StoreTest::query(long time, int channel) const {
    std::vector<tagRecFileInfo> files;
    int handle = 0;
    if (const int result = VEXO_AviFile_QueryRecFilesStart(&handle, channel, time, m_device)) {
        EXPECT_EQ(result, CLVT_ERR_NO_MORE);
        return files;
    }
    for (tagRecFileInfo file{}; VEXO_AviFile_GetNextRecFile(handle, &file) == CLVT_OK;) {
        files.push_back(file);
    }
    EXPECT_EQ(VEXO_AviFile_QueryRecFilesStop(handle), CLVT_OK);
    return files;
}

std::vector<std::string> StoreTest::listed(long time, int channel) const {
    std::vector<std::string> paths;
    for (const tagRecFileInfo& file : query(time, channel)) {
        const std::string path = file.path;
        paths.push_back(path.substr(path.rfind("/avi_av/") + 8));
    }
    return paths;
}

unsigned StoreTest::dayMask(long start) const {
    unsigned mask = ~0u;
    EXPECT_EQ(VEXO_AviFile_JudgeIFHaveDataByDays(start, 31, &mask, m_device), CLVT_OK);
    return mask;
}

std::uint64_t StoreTest::usedSpace(const std::string& mount) {
    unsigned long long used = 0;
    EXPECT_EQ(VEXO_AviFile_GetRecUsedSpace(mount.c_str(), &used), CLVT_OK);
    return used;
}

void StoreTest::letStandStill() {
    // The first pass notes what has changed since the last.
    vexo_clipvault::library().StorageMan().TakeHeldFiles();
    vexo_clipvault::StoreClock::advance_steady(vexo_clipvault::kStandStill);
    vexo_clipvault::library().StorageMan().TakeHeldFiles();
}

void StoreTest::age(const std::string& path) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - 1h);
}

void StoreTest::putForeignFile(const std::string& path, const std::string& bytes) {
    test::writeFile(path, bytes);
    m_foreignFiles[path] = bytes;
}

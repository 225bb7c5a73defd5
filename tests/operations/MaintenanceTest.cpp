// Firmware upgrade and the transfer of the whole configuration.

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "OperationTest.h"
#include "simulator/Backup.h"
#include "simulator/Firmware.h"
#include "support/SmallDisk.h"

namespace {

using sim::Backup;
using sim::Firmware;
using sim::le32;
using test::withError;
using testing::Pair;

constexpr std::size_t kMiB = 1 << 20;

/// While it lives, the calling thread, and the threads that it starts, has no more rights to files than a host that
/// another user runs: it cannot give a file to another owner, nor create one where the folder's mode forbids it.
/// Capabilities belong to one thread, so the rest of the test keeps them.
class AsAnotherUser {
public:
    AsAnotherUser() {
        syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~(1U << CAP_CHOWN | 1U << CAP_DAC_OVERRIDE | 1U << CAP_FOWNER);
        syscall(SYS_capset, &m_header, reduced);
    }
    ~AsAnotherUser() { syscall(SYS_capset, &m_header, m_saved); }
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
};

class MaintenanceTest : public test::OperationTest {
protected:
    int upgradeWith(const std::string& image) {
        test::writeFile(folder / "firmware", image);
        return U7_NET_DVR_Upgrade(user, (folder / "firmware").c_str());
    }

    // The first state other than "running".
    static int finalState(int handle) {
        int state = 0;
        EXPECT_TRUE(test::eventually([&] { return (state = U7_NET_DVR_GetUpgradeState(handle)) != 2; }));
        return state;
    }

    Firmware& firmware = recorder.service<Firmware>();
    Backup& backup = recorder.service<Backup>();
};

INSTANTIATE_TEST_SUITE_P(ServerVersion, MaintenanceTest, testing::Values(0, 1));

TEST_P(MaintenanceTest, FirmwareReachesASlowReaderInNumberedChunks) {
    takeOver(Firmware::kStart);
    recorder.answer(Firmware::kState, R"(<PARAMETERS ST="2"/>)");
    const std::string image = test::patternBytes(2 * kMiB + 1);
    const int handle = upgradeWith(image);
    const auto link = dataLink();

    const std::string expected = le32(0x200001) + le32(1) + le32(kMiB) + image.substr(0, kMiB) +  //
                                 le32(0x200001) + le32(2) + le32(kMiB) + image.substr(kMiB, kMiB) + le32(0x200001) +
                                 le32(3) + le32(1) + image.back();
    std::string received;
    while (received.size() < expected.size()) {
        ASSERT_THAT(withError(U7_NET_DVR_GetUpgradeState(handle)), Pair(2, 0));
        received += link->receive(std::min<std::size_t>(50000, expected.size() - received.size()));
    }
    EXPECT_TRUE(received == expected);

    EXPECT_EQ(U7_NET_DVR_CloseUpgradeHandle(handle), 1U);
    recorder.journal().await(Firmware::kStop);
    EXPECT_EQ(link->receiveAll(), "");
    EXPECT_THAT(withError(U7_NET_DVR_GetUpgradeState(handle)), Pair(-1, 17));
    EXPECT_THAT(withError(U7_NET_DVR_GetUpgradeProgress(handle)), Pair(0, 17));
}

TEST_P(MaintenanceTest, TheRecorderIsAskedOnlyOnceTheFirmwareIsOut) {
    firmware.hold(true);
    const std::string image = test::patternBytes(test::kMoreThanBuffered);
    const int handle = upgradeWith(image);
    EXPECT_EQ(U7_NET_DVR_GetUpgradeState(handle), 2);
    EXPECT_EQ(U7_NET_DVR_GetUpgradeProgress(handle), 0);
    test::roundTrip(user);
    EXPECT_EQ(recorder.journal().count(Firmware::kState) + recorder.journal().count(Firmware::kProgress), 0U);

    firmware.hold(false);
    EXPECT_EQ(finalState(handle), 1);
    EXPECT_EQ(U7_NET_DVR_GetUpgradeProgress(handle), 100);
    EXPECT_TRUE(firmware.upload().image == image);

    recorder.refuse(Firmware::kState, sim::kNoRight);
    EXPECT_THAT(withError(U7_NET_DVR_GetUpgradeState(handle)), Pair(-1, 2));
}

TEST_P(MaintenanceTest, FirmwareThatCannotBeSentFails) {
    recorder.answer(Firmware::kState, R"(<PARAMETERS ST="1"/>)");
    test::writeFile(folder / "empty", "");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), S_IRWXU), 0);
    for (const char* name : {"missing", "empty", ".", "pipe"}) {
        const int handle = U7_NET_DVR_Upgrade(user, (folder / name).c_str());
        EXPECT_EQ(finalState(handle), 3) << name;
        EXPECT_EQ(U7_NET_DVR_GetUpgradeProgress(handle), -1) << name;
    }
    hangUpOn(Firmware::kStart);
    EXPECT_EQ(finalState(upgradeWith(std::string(test::kMoreThanBuffered, 'f'))), 3);
}

TEST_P(MaintenanceTest, AStalledUpgradeCanBeClosed) {
    firmware.hold(true);
    EXPECT_EQ(U7_NET_DVR_CloseUpgradeHandle(upgradeWith(std::string(test::kMoreThanBuffered, 'f'))), 1U);
    EXPECT_TRUE(test::eventually([&] { return firmware.upload().state == 3; }));
}

TEST_P(MaintenanceTest, AConfigurationGoesThereAndBack) {
    const std::string config = test::patternBytes(5000);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(config.data());
    EXPECT_THAT(withError(U7_NET_DVR_SetConfigFile_EX(user, bytes, 5000)), Pair(1, 0));
    EXPECT_EQ(backup.imported(), config);

    backup.exportRaw(sim::frame(config, 1));
    std::vector<std::uint8_t> buffer(5000);
    std::uint32_t size = 0;
    EXPECT_THAT(withError(U7_NET_DVR_GetConfigFile_Ex(user, buffer.data(), 5000, &size)), Pair(1, 0));
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + size), config);
}

TEST_P(MaintenanceTest, AnExportedFileUndoesAFactoryDefault) {
    recorder.settings().edit(0x4071, 2, [](sim::Element& record) { record.set("EN", 7); });
    const std::string before = recorder.settings().save();
    const std::string file = folder / "backup";
    ASSERT_EQ(U7_NET_DVR_GetConfigFile(user, file.c_str()), 1U);
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & ACCESSPERMS, S_IRUSR | S_IWUSR) << "it holds the recorder's passwords";
    U7_NET_DVR_RestoreConfig(user);
    test::roundTrip(user);
    EXPECT_NE(recorder.settings().get(0x4071, 2).number("EN"), 7);
    EXPECT_EQ(U7_NET_DVR_SetConfigFile(user, file.c_str()), 1U);
    EXPECT_TRUE(recorder.settings().save() == before);
}

TEST_P(MaintenanceTest, AnImportOfAFileThatCannotBeReadOrIsEmptyIsNotBegun) {
    test::writeFile(folder / "empty", "");
    std::filesystem::create_symlink("looped", folder / "looped");  // fails to open for every user
    for (const char* name : {"missing", "empty", ".", "looped"}) {
        EXPECT_THAT(withError(U7_NET_DVR_SetConfigFile(user, (folder / name).c_str())), Pair(0, 17)) << name;
    }
    test::roundTrip(user);
    EXPECT_EQ(recorder.journal().count(Backup::kImport), 0U);
    EXPECT_EQ(backup.imported(), std::nullopt);
}

TEST_P(MaintenanceTest, AFailedConfigurationTransferSaysWhy) {
    const std::string whole = sim::frame(test::patternBytes(5000), 1);
    const std::string file = folder / "backup";
    test::writeFile(file, "last year's");

    backup.exportRaw(whole.substr(0, whole.size() - 1) + "?");
    EXPECT_THAT(withError(U7_NET_DVR_GetConfigFile(user, file.c_str())), Pair(0, 11));
    backup.exportRaw(whole.substr(0, 3000));
    EXPECT_THAT(withError(U7_NET_DVR_GetConfigFile(user, file.c_str())), Pair(0, 9));
    EXPECT_EQ(test::readFile(file), "last year's");

    backup.exportRaw(whole);
    std::vector<std::uint8_t> buffer(4999);
    std::uint32_t size = 1;
    EXPECT_THAT(withError(U7_NET_DVR_GetConfigFile_Ex(user, buffer.data(), 4999, &size)), Pair(0, 43));
    EXPECT_EQ(size, 0U);
    EXPECT_THAT(withError(U7_NET_DVR_GetConfigFile(user, (folder / "no/backup").c_str())), Pair(0, 34));
    recorder.refuse(Backup::kImport, sim::kNoRight);
    EXPECT_THAT(withError(U7_NET_DVR_SetConfigFile(user, file.c_str())), Pair(0, 2));
    EXPECT_EQ(backup.imported(), std::nullopt);
}

// A file that the export cannot replace is written where it is, as one that it can is: either way, a disk without room
// for the new configuration keeps the old one whole, and one with room ends up with exactly the new.
TEST_P(MaintenanceTest, AnExportOntoAFullDiskKeepsTheOldFileWhereverItIsWritten) {
    enum class Old { OwnerKept, OwnerNotKept, OtherName, InALockedFolder };
    constexpr uid_t kOtherUser = 4321;
    namespace fs = std::filesystem;
    for (const Old old : {Old::OwnerKept, Old::OwnerNotKept, Old::OtherName, Old::InALockedFolder}) {
        const test::SmallDisk disk(64 << 10);
        if (!disk.mounted()) {
            GTEST_SKIP() << "mounting a file system needs root";
        }
        const fs::path folder = old == Old::InALockedFolder ? disk.path() / "locked" : disk.path();
        fs::create_directories(folder);
        const std::string file = folder / "dvrCFG_20150203_140509.cfg";
        const std::string earlier = test::patternBytes(4000, 2);
        test::writeFile(file, earlier);
        ASSERT_EQ(chmod(file.c_str(), 0666), 0);
        if (old == Old::OwnerNotKept) {
            ASSERT_EQ(chown(file.c_str(), kOtherUser, kOtherUser), 0);
        }
        if (old == Old::OtherName) {
            ASSERT_EQ(link(file.c_str(), (folder / "other name").c_str()), 0);
        }
        if (old == Old::InALockedFolder) {
            ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
        }
        const auto exportTo = [&] {
            const AsAnotherUser host;
            return withError(U7_NET_DVR_GetConfigFile(user, file.c_str()));
        };
        const int row = static_cast<int>(old);

        disk.fill();
        backup.exportRaw(sim::frame(test::patternBytes(20000), 1));
        EXPECT_THAT(exportTo(), Pair(0, 77)) << row;
        EXPECT_TRUE(test::readFile(file) == earlier) << row;
        std::vector<fs::path> left{fs::directory_iterator(folder), {}};
        left.erase(std::remove(left.begin(), left.end(), disk.path() / ".filler"), left.end());
        EXPECT_EQ(left.size(), old == Old::OtherName ? 2U : 1U) << row << ": only the old file";

        fs::remove(disk / ".filler");
        for (const std::size_t size : {20000, 1000}) {
            const std::string configuration = test::patternBytes(size, 3);
            backup.exportRaw(sim::frame(configuration, 1));
            EXPECT_THAT(exportTo(), Pair(1, 0)) << row;
            EXPECT_TRUE(test::readFile(file) == configuration) << row << " " << size;
        }
        struct stat status {};
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, old == Old::OwnerNotKept ? kOtherUser : getuid()) << row;
        EXPECT_EQ(status.st_nlink, old == Old::OtherName ? 2U : 1U) << row;
    }
}

}  // namespace

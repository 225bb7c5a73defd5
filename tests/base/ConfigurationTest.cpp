// The configuration-file transfer, against a peer that sends and expects hand-written frames.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <vector>

#include "data/CCAPConfiguration.h"
#include "simulator/Recorder.h"
#include "support/Files.h"

namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// The largest payload that a download accepts; one byte more is refused.
constexpr std::size_t kMiB = 1 << 20;
// The s suffix keeps the zero bytes; taken as a plain C string, this would end before its first
// byte.
const std::string kHead = "\0\0\x01\xC7\x01\0\0\0"s;
const std::string kEnd = "\0\0\x01\xAB"s;

// The length counts the payload and the end code: for "new" it is 3 + 4 = 7. The whole frame is 16
// bytes longer than its payload.
std::string framed(const std::string& payload) {
    return kHead + sim::le32(payload.size() + 4) + payload + kEnd;
}

struct stat statusOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status;
}

/// While it lasts, the folder takes no new file and lets none be renamed, while a file in it can still be written.
/// Root heeds only the immutable flag, which not every file system has.
class NoNewFiles {
public:
    // The immutable flag is tried first because it binds root as well. Otherwise a user other than
    // root gives up write permission on the folder. If neither works, m_undo stays empty and the
    // object converts to false, so a test can skip.
    explicit NoNewFiles(fs::path folder) : m_folder(std::move(folder)) {
        if (setImmutable(true)) {
            m_undo = [this] { setImmutable(false); };
        } else if (geteuid() != 0) {
            const fs::perms usual = fs::status(m_folder).permissions();
            fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
            m_undo = [this, usual] { fs::permissions(m_folder, usual); };
        }
    }
    // m_undo holds this object's address, so a copy would undo through the wrong object, and a
    // second time.
    NoNewFiles(const NoNewFiles&) = delete;
    NoNewFiles& operator=(const NoNewFiles&) = delete;
    ~NoNewFiles() {
        if (m_undo) {
            m_undo();
        }
    }

    explicit operator bool() const { return m_undo != nullptr; }

private:
    // Reads the flags first, so that the folder's other flags are kept. It returns false, with
    // nothing changed, when they cannot be read or set.
    bool setImmutable(bool on) const {
        const int descriptor = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        bool done = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        if (descriptor >= 0) {
            close(descriptor);
        }
        return done;
    }

    fs::path m_folder;
    std::function<void()> m_undo;
};

// Runs transfers against a simulated recorder. useFile() or useBuffer() makes a new transfer,
// start() connects it and starts its thread, and outcome() waits for that thread before it asks
// for the result. peer is the recorder's end of the connection.
class Configuration : public testing::Test {
protected:
    void start(CCAPConfiguration::Direction direction) {
        auto connection = std::make_shared<Connection>();
        ASSERT_TRUE(connection->ConnectRemoteServer("127.0.0.1", recorder.port(sim::Port::Data), 0));
        peer = recorder.awaitConnection(sim::Port::Data);
        transfer->SetConfigMode(direction);
        transfer->SetSocket(std::move(connection));
        ASSERT_TRUE(transfer->StartThread());
    }

    int outcome() {
        transfer->Wait2StopThread();
        return transfer->GetOutcome();
    }

    // The peer ends its side after the bytes, so a frame that is too short ends the transfer
    // instead of leaving it waiting.
    int download(const std::string& wire) {
        start(CCAPConfiguration::kDownload);
        peer->send(wire);
        peer->finish();
        return outcome();
    }

    void useFile(const std::string& path) {
        transfer = std::make_shared<CCAPConfiguration>(1);
        transfer->SetFileName(path.c_str());
    }

    // The transfer gets the address and size of the string's own bytes and cannot resize it, so
    // the string has to outlive the transfer.
    void useBuffer(std::string& buffer) {
        transfer = std::make_shared<CCAPConfiguration>(1);
        transfer->SetCloneBuffer(reinterpret_cast<unsigned char*>(buffer.data()), buffer.size());
    }

    auto filesInFolder() const { return std::distance(fs::directory_iterator(folder.path()), {}); }

    test::TempDir folder;
    const std::string file = folder / "recorder.cfg";
    sim::Recorder recorder;
    std::shared_ptr<sim::Connection> peer;
    std::shared_ptr<CCAPConfiguration> transfer;
};

TEST_F(Configuration, DownloadsTheLargestAndTheEmptyFile) {
    for (const std::string& payload : {test::patternBytes(kMiB), ""s}) {
        useFile(file);
        EXPECT_EQ(download(framed(payload)), 0);
        EXPECT_EQ(transfer->GetConfigSize(), payload.size());
        EXPECT_TRUE(test::readFile(file) == payload);
        EXPECT_EQ(filesInFolder(), 1);
    }
}

TEST_F(Configuration, ADownloadKeepsTheLinkAndTheModeOfTheFile) {
    const auto mode = fs::perms::owner_all | fs::perms::group_read;
    test::writeFile(file, "old");
    fs::permissions(file, mode);
    // A download to the link has to change the file behind it: a rename onto the link would
    // replace the link and leave "old" in the file.
    fs::create_symlink(file, folder / "link");
    useFile(folder / "link");
    EXPECT_EQ(download(framed("new")), 0);
    EXPECT_EQ(test::readFile(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), mode);
}

TEST_F(Configuration, AFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
    test::writeFile(file, "old");
    const ino_t inode = statusOf(file).st_ino;
    const NoNewFiles locked(folder.path());
    if (!locked) {
        GTEST_SKIP() << "root may write into any folder, and this file system has no immutable folders";
    }
    useFile(file);
    EXPECT_EQ(download(framed("new")), 0);
    EXPECT_EQ(test::readFile(file), "new");
    // The same inode shows that the bytes went into the existing file; a replacement would have
    // brought its own.
    EXPECT_EQ(statusOf(file).st_ino, inode);

    useFile(folder / "another.cfg");
    EXPECT_EQ(download(framed("new")), 34);
    EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(Configuration, ADownloadKeepsTheOtherNamesOfTheFile) {
    test::writeFile(file, "old");
    // A rename onto one name would part it from the other, which would keep "old". The link count
    // of 2 shows that both still name one file.
    fs::create_hard_link(file, folder / "other name");
    useFile(file);
    EXPECT_EQ(download(framed("new")), 0);
    EXPECT_EQ(test::readFile(folder / "other name"), "new");
    EXPECT_EQ(statusOf(file).st_nlink, 2U);
    EXPECT_EQ(filesInFolder(), 2);
}

TEST_F(Configuration, ADownloadKeepsTheOwnerAndGroupOfTheFile) {
    test::writeFile(file, "old");
    // Root can give the file away; anyone else only to another group of theirs.
    std::vector<gid_t> groups(getgroups(0, nullptr));
    groups.resize(getgroups(groups.size(), groups.data()));
    // The file may well have the effective group already, so keeping that one would prove nothing.
    const auto other = std::find_if(groups.begin(), groups.end(), [](gid_t group) { return group != getegid(); });
    const bool given = geteuid() == 0 ? chown(file.c_str(), 65534, 65534) == 0
                                      : other != groups.end() && chown(file.c_str(), -1, *other) == 0;
    if (!given) {
        GTEST_SKIP() << "this process has no other owner or group to give the file";
    }
    const struct stat before = statusOf(file);
    useFile(file);
    EXPECT_EQ(download(framed("new")), 0);
    EXPECT_EQ(test::readFile(file), "new");
    const struct stat after = statusOf(file);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(Configuration, AFailedDownloadSaysWhyAndSparesTheFile) {
    // A length below 4 cannot cover the end code that it counts. The frame closed midway declares
    // 16 bytes, but stops after the 12 of head and length and 6 of payload. The long path comes to
    // 256 characters.
    const struct {
        const char* name;
        std::string path;
        std::string wire;
        int outcome;
    } cases[] = {
        {"oversized", file, framed(std::string(kMiB + 1, 'x')), 11},
        {"length 3", file, kHead + sim::le32(3) + "abc", 11},
        {"start code", file, "X" + framed("new").substr(1), 11},
        {"end code", file, kHead + sim::le32(7) + "new\0\0\x01\xAC"s, 11},
        {"closed midway", file, framed("new settings").substr(0, 18), 9},
        {"missing folder", folder / "none/recorder.cfg", framed("new"), 34},
        {"a folder", folder.path(), framed("new"), 34},
        {"path too long", file + std::string(256 - file.size(), 'x'), framed("new"), 17},
    };
    test::writeFile(file, "old");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        useFile(each.path);
        EXPECT_EQ(download(each.wire), each.outcome);
        EXPECT_EQ(transfer->GetConfigSize(), 0U);
        EXPECT_EQ(test::readFile(file), "old");
        EXPECT_EQ(filesInFolder(), 1);
    }
}

TEST_F(Configuration, AWriteThatFailsSparesTheFile) {
    test::writeFile(file, "old");
    useFile(file);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it is, so that the soft one can be raised again afterwards.
    const rlimit small{kMiB / 2, usual.rlim_max};
    // By default SIGXFSZ ends the process; when it is ignored, the write beyond the limit fails
    // with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    // The result is checked after the limit is lifted, because the limit holds for the whole
    // process and so also for a test report written to a file.
    const int result = download(framed(test::patternBytes(kMiB)));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(result, 77);
    EXPECT_EQ(test::readFile(file), "old");
    EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(Configuration, DownloadsIntoABufferOnlyWhatFits) {
    std::string buffer = "....";
    useBuffer(buffer);
    // Five bytes do not fit into four, and the buffer is left as it was rather than filled with
    // the first four.
    EXPECT_EQ(download(framed("12345")), 43);
    EXPECT_EQ(transfer->GetConfigSize(), 0U);
    EXPECT_EQ(buffer, "....");

    useBuffer(buffer);
    EXPECT_EQ(download(framed("1234")), 0);
    EXPECT_EQ(transfer->GetConfigSize(), 4U);
    EXPECT_EQ(buffer, "1234");
}

TEST_F(Configuration, UploadsAFileOrABufferAsOneFrame) {
    std::string payload = test::patternBytes(5000);
    test::writeFile(file, payload);
    for (const bool fromFile : {true, false}) {
        fromFile ? useFile(file) : useBuffer(payload);
        start(CCAPConfiguration::kUpload);
        // The 5016 bytes are 8 of head, 4 of length, 5000 of payload and 4 of end code. The length
        // is 0x138C = 5004, low byte first.
        EXPECT_TRUE(peer->receive(5016) == kHead + "\x8C\x13\0\0"s + payload + kEnd);
        peer->close();
        EXPECT_EQ(outcome(), 0);
    }
}

TEST_F(Configuration, AnUnreadableUploadSendsNothing) {
    for (const std::string& path : {file, folder.path().string()}) {
        useFile(path);
        start(CCAPConfiguration::kUpload);
        EXPECT_EQ(outcome(), 35);
        EXPECT_EQ(peer->receiveAll(), "");
    }
}

TEST_F(Configuration, AnUploadThatThePeerCutsFails) {
    // The smaller one fits into the socket's own buffer, so that every send succeeds.
    for (const std::size_t size : {kMiB, 32 * kMiB}) {
        std::string payload(size, 'x');
        useBuffer(payload);
        start(CCAPConfiguration::kUpload);
        peer->receive(100);
        // The peer goes with most of the payload unread. Where the sends have succeeded already,
        // the transfer has to look beyond them to notice.
        peer.reset();
        EXPECT_EQ(outcome(), 8) << size;
    }
}

TEST_F(Configuration, AnUploadThatIsNeverAcknowledgedFails) {
    std::string payload = "small enough to leave at once";
    useBuffer(payload);
    // Connected here instead of through start(), because the filter has to be in place before the
    // thread sends.
    const auto link = std::make_shared<Connection>();
    ASSERT_TRUE(link->ConnectRemoteServer("127.0.0.1", recorder.port(sim::Port::Data), 0));
    link->sendWithoutDelay();
    // Nothing comes in any more, as after a pulled cable.
    sock_filter dropAll = BPF_STMT(BPF_RET, 0);
    // A filter that returns 0 keeps nothing of a packet, so acknowledgements are dropped too: the
    // payload leaves, but nothing confirms it.
    const sock_fprog filter{1, &dropAll};
    if (setsockopt(link->Descriptor(), SOL_SOCKET, SO_ATTACH_FILTER, &filter, sizeof filter) != 0) {
        ASSERT_EQ(errno, EPERM);
        GTEST_SKIP() << "this kernel lets only root filter a TCP socket";
    }

    transfer->SetConfigMode(CCAPConfiguration::kUpload);
    transfer->SetSocket(link);
    ASSERT_TRUE(transfer->StartThread());
    EXPECT_EQ(outcome(), 8);
}

TEST_F(Configuration, ShutDownEndsAStalledTransferAndNoConnectionFailsOne) {
    useFile(file);
    start(CCAPConfiguration::kDownload);
    // The head without a length leaves the transfer waiting for more, until the shutdown ends it
    // with the same outcome as a connection closed midway.
    peer->send(kHead);
    transfer->ShutDown();
    EXPECT_EQ(outcome(), 9);

    useFile(file);
    // Waiting before the start does no harm to the start that follows. The transfer then runs
    // without a socket and ends with 7.
    transfer->Wait2StopThread();
    ASSERT_TRUE(transfer->StartThread());
    EXPECT_EQ(outcome(), 7);
    EXPECT_EQ(filesInFolder(), 0);
}

}  // namespace

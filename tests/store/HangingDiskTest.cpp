// A disk that stops answering, played by a `writev` that takes the place of the system's in this program.
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "GlobalObj.h"
#include "Playback.h"

namespace {

/// Writes to the file with this inode wait until it is 0 again.
std::atomic<ino_t> hangingFile = 0;
std::atomic<bool> writeHangs = false;

}  // namespace

extern "C" ssize_t writev(int descriptor, const iovec* parts, int count) {
    for (struct stat file{}; hangingFile && ::fstat(descriptor, &file) == 0 && file.st_ino == hangingFile;) {
        writeHangs = true;
        std::this_thread::sleep_for(1ms);
    }
    return ::syscall(SYS_writev, descriptor, parts, count);
}

namespace {

using HangingDiskTest = StoreTest;

TEST_F(HangingDiskTest, HoldsUpNoRecordingOnAnotherPartition) {
    const std::string healthy = m_dir / "d2";
    const Frames frames = FrameSource(kTenOClock).madeUp(30, 100'000);
    ASSERT_EQ(VEXO_AviFile_RecStart(0, 1, m_device), CLVT_OK);
    ASSERT_EQ(VEXO_AviFile_RecStart(1, 1, m_device), CLVT_OK);
    input(0, frames[0]);
    struct stat file {};
    ASSERT_EQ(::stat(inStore("20240318/CAM-A/channel01/100000.avi").c_str(), &file), 0);
    hangingFile = file.st_ino;
    input(0, frames[1]);
    EXPECT_TRUE(test::eventually([] { return writeHangs.load(); }));

    // This returns only once the first channel's file is closed.
    std::thread changeOver([&] { addPartition(healthy, {256 * kMiB, CLVT_PRIORITY_TOP}); });
    EXPECT_TRUE(
        test::eventually([] { return vexo_clipvault::library().StorageMan().GetCurRecordingDisk()->GetIndex() == 1; }));
    const std::string path = healthy + "/avi_av/20240318/CAM-A/channel02/100000.avi";
    bool keepsUp = true;
    for (std::size_t i = 0; keepsUp && i < frames.size(); ++i) {
        input(1, frames[i]);
        keepsUp = test::eventually([&] { return fs::exists(path) && fs::file_size(path) > (i + 1) * 100'000; });
    }
    hangingFile = 0;
    changeOver.join();

    VEXO_AviFile_RecStop(0, m_device);
    VEXO_AviFile_RecStop(1, m_device);
    EXPECT_EQ(Playback(m_device, {0}).playAll(), slice(frames, 0, 2));
    EXPECT_EQ(Playback(m_device, {1}).playAll(), frames);
}

}  // namespace

// Two processes on one partition: a host started twice, or restarted while its old process still ends.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <utility>

#include "GlobalObj.h"
#include "Playback.h"

namespace {

/// One byte from one process to the other, so that each waits for the other without guessing how long it takes.
class Signal {
public:
    Signal() { EXPECT_EQ(::pipe(m_ends), 0); }
    ~Signal() {
        ::close(m_ends[0]);
        ::close(m_ends[1]);
    }

    /// After the fork, each side keeps its own end, so that a side that ends unannounced ends the other's wait.
    void keepGiving() { ::close(std::exchange(m_ends[0], -1)); }
    void keepAwaiting() { ::close(std::exchange(m_ends[1], -1)); }

    void give() const { EXPECT_EQ(::write(m_ends[1], "", 1), 1); }
    bool await() const {
        char byte;
        return ::read(m_ends[0], &byte, 1) == 1;
    }

private:
    int m_ends[2] = {-1, -1};
};

class SecondProcessTest : public StoreTest {
protected:
    /// Starts the store in a child process, which runs `first`, and then `last` once this process has started the
    /// store on the same partition and run `meanwhile`. The child's failures fail the test.
    void besideAnotherProcess(const std::function<void()>& first, const std::function<void()>& meanwhile,
                              const std::function<void()>& last) {
        Signal toParent, toChild;
        VEXO_AviFile_UnInit(0);
        const pid_t child = ::fork();
        if (child == 0) {
            toParent.keepGiving();
            toChild.keepAwaiting();
            startLibrary();
            first();
            toParent.give();
            if (toChild.await()) {
                last();
            }
            VEXO_AviFile_UnInit(0);
            ::_exit(HasFailure() ? 1 : 0);
        }
        toParent.keepAwaiting();
        toChild.keepGiving();
        ASSERT_TRUE(toParent.await());
        startLibrary();
        meanwhile();
        toChild.give();
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_EQ(status, 0);
    }
};

/// A child process records ten seconds of pictures and sound, and waits, with its file open, while this process starts
/// the store on the same partition: once the file is made, and again four seconds into it.
TEST_F(SecondProcessTest, LeavesTheFileThatTheOtherWritesWhole) {
    FrameSource source(kTenOClock);
    Frames frames;
    for (const test::Frame& picture : source.madeUp(250)) {
        frames = frames + Frames{picture, source.audio(picture, test::patternBytes(320, frames.size()))};
    }
    const struct {
        const char* when;
        std::size_t framesFirst;  // a picture and its sound for each 40 ms
    } cases[] = {{"at once", 1}, {"4 s in", 2 * 100}};
    for (int channel = 0; channel < 2; ++channel) {
        const auto [when, framesFirst] = cases[channel];
        SCOPED_TRACE(when);
        const std::string path = inStore("20240318/CAM-A/channel0" + std::to_string(channel + 1) + "/100000.avi");
        const auto recordFirst = [&, framesFirst = framesFirst] {
            VEXO_AviFile_RecStart(channel, 1, m_device);
            feed(channel, slice(frames, 0, framesFirst));
        };
        const auto leaveTheFile = [&] {
            EXPECT_THAT(listed(kMonday, channel), IsEmpty());
            EXPECT_EQ(VEXO_AviFile_DelAviFileByName(path.c_str()), CLVT_ERR_FAILED);
        };
        const auto recordTheRest = [&, framesFirst = framesFirst] {
            // What the other start did to the index leaves this process's own view of its file as it was.
            _PSS_REGSEG* segments = nullptr;
            int count = 0;
            EXPECT_EQ(VEXO_AviFile_GetRecSegList(channel, kTenOClock, kTenOClock + 59, 8, &segments, &count, m_device),
                      CLVT_OK);
            EXPECT_EQ(count, 1);
            VEXO_AviFile_ReleaseRecSegList(segments);
            feed(channel, slice(frames, framesFirst));
            VEXO_AviFile_RecStop(channel, m_device);
        };
        ASSERT_NO_FATAL_FAILURE(besideAnotherProcess(recordFirst, leaveTheFile, recordTheRest));

        restart();
        EXPECT_EQ(Playback(m_device, {channel}).playAll(), frames);
        EXPECT_FALSE(fs::exists(path + "_idx"));
    }
    EXPECT_EQ(listed().size(), 2);
}

/// A child process makes a recording's file, as a channel does before its first frame goes in, and holds it while this
/// process starts the store on the same partition, which finds the file empty.
TEST_F(SecondProcessTest, LeavesTheFileThatTheOtherHasJustMade) {
    const std::string path = inStore("20240318/CAM-A/channel01/100000.avi");
    vexo_clipvault::NewRecFile file;
    ASSERT_NO_FATAL_FAILURE(besideAnotherProcess(
        [&] {
            EXPECT_EQ(vexo_clipvault::library().StorageMan().GetRecFileName("CAM-A", 0, kTenOClock, file), CLVT_OK);
            EXPECT_EQ(file.path, path);
        },
        [&] { EXPECT_TRUE(fs::exists(path)); }, [&] { EXPECT_TRUE(file.file.is_linked()); }));
    // Left without a frame by its maker, it is none, and goes once it has stood still: empty, it might as well be the
    // beginning of a copy.
    restart();
    EXPECT_TRUE(fs::exists(path));
    letStandStill();
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace

// The fixture for searching, playing back and downloading a simulated recorder's recordings.
#pragma once

#include "RawFileHeader.h"
#include "sdk/SdkTest.h"
#include "simulator/Recordings.h"
#include "support/Files.h"
#include "support/Frames.h"

namespace test {

/// The recorder's first channel is 33.
class RecordingsTest : public SdkTest {
protected:
    using Recordings = sim::Recordings;

    static constexpr int kFirstChannel = 33;
    /// 2024-02-29 23:59:50, ten seconds before the month ends.
    static constexpr long kBeginSeconds = 1709251190;
    static constexpr VEXO_NET_DVR_TIME kBegin{2024, 2, 29, 23, 59, 50};
    static constexpr VEXO_NET_DVR_TIME kEnd{2024, 3, 1, 0, 0, 10};
    static constexpr VEXOPLAYRECT kWindow{0, 0, 320, 240};
    static constexpr std::uint32_t kUserWord = 0xC0FFEE42;

    /// One call of a data callback.
    struct Call {
        std::int32_t handle;
        std::uint32_t type;
        std::string bytes;
    };

    explicit RecordingsTest(int serverVersion = 1, int playbackVersion = 1);

    /// Puts a recording on the channel of that index, and returns its name.
    std::string record(int channelIndex, const Frames& frames);
    /// Playbacks and downloads are accepted as number 7, and their data connections left to the test: see link().
    void acceptByHand();
    std::shared_ptr<sim::Connection> link() { return recorder.awaitConnection(sim::Port::Data); }
    static std::string framed(const Frame& frame) { return sim::frame(frame.bytes(), frame.header.type); }

    /// From kBegin to kEnd, with collect() as its callback. It has not been told to start.
    std::int32_t playBack(int channelIndex = 0, VEXOPLAYRECT window = {});
    static int control(std::int32_t handle, std::uint32_t command);
    [[nodiscard]] static bool reaches(std::int32_t handle, int position);

    static void collect(std::int32_t handle, std::uint32_t type, std::uint8_t* bytes, std::uint32_t size,
                        std::uint32_t user);
    std::vector<Call> calls() const;
    [[nodiscard]] bool awaitCalls(std::size_t count) const;

    TempDir folder;
    /// Runs inside collect(). Set it before the data flows.
    std::function<void(const Call&)> onCall;

private:
    /// The user word has no room for a pointer.
    static inline RecordingsTest* s_current = nullptr;

    mutable std::mutex m_mutex;
    std::vector<Call> m_calls;
};

}  // namespace test

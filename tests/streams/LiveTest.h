// The fixture of the live-stream tests: the recorder's streams are silent, and the test sends their packets itself.
#pragma once

#include <gmock/gmock.h>

#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "RawFileHeader.h"
#include "sdk/SdkTest.h"
#include "simulator/LiveStreams.h"
#include "support/Frames.h"

namespace test {

/// One call of a data callback.
struct Delivery {
    std::uint32_t type;
    std::string bytes;

    bool operator==(const Delivery& other) const { return type == other.type && bytes == other.bytes; }
    friend std::ostream& operator<<(std::ostream& out, const Delivery& delivery) {
        return out << "type " << delivery.type << ", " << delivery.bytes.size() << " bytes";
    }
};
using Deliveries = std::vector<Delivery>;

/// Collects what a callback is given. Its own address is the user pointer.
class Viewer {
public:
    static void onData(std::int32_t /*handle*/, std::uint32_t type, std::uint8_t* bytes, std::uint32_t size,
                       void* self) {
        auto* viewer = static_cast<Viewer*>(self);
        const std::lock_guard lock(viewer->m_mutex);
        viewer->m_deliveries.push_back({type, std::string(bytes, bytes + size)});
    }

    /// Waits for so many, and takes all that have come.
    Deliveries take(std::size_t count) {
        EXPECT_TRUE(eventually([&] {
            const std::lock_guard lock(m_mutex);
            return m_deliveries.size() >= count;
        }));
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_deliveries, {});
    }

private:
    std::mutex m_mutex;
    Deliveries m_deliveries;
};

inline std::string packetsOf(const Frame& frame) {
    return sim::livePackets(frame.header.type, frame.bytes());
}

class LiveTest : public SdkTest {
protected:
    static constexpr int kStart = sim::LiveStreams::kStart;
    static constexpr int kStop = sim::LiveStreams::kStop;

    explicit LiveTest(const sim::Options& options = {}) : SdkTest(options) {
        recorder.service<sim::LiveStreams>().setSource([](int /*channel*/, sim::Connection& /*connection*/) {});
    }
    ~LiveTest() override {
        U7_NET_DVR_RealPlayDataProcessModel(VEXO_PROCESS_BY_SDK);
        U7_NET_DVR_SetFileType(VEXO_FILE_TYPE_RAW);
    }

    /// Starts a stream that `viewer` watches.
    std::int32_t play(int channel = 1, std::uint32_t linkMode = 0, VEXOPLAYRECT window = {}) {
        const VEXO_NET_DVR_REALPLAYREQ request{channel, linkMode, window, nullptr};
        return U7_NET_DVR_RealPlay(user, &request, Viewer::onData, &viewer, 1);
    }

    /// On the newest live connection.
    void send(const std::string& packets) {
        const auto connections = recorder.connections(sim::Port::Live);
        ASSERT_FALSE(connections.empty());
        connections.back()->send(packets);
    }

    /// Sends the frames, and returns what `viewer` has been given once the SDK has dealt with all that was sent.
    Deliveries feed(const Frames& frames) {
        const Delivery last{VEXO_DATA_PRIVATE, "the end"};
        for (const Frame& frame : frames) {
            send(packetsOf(frame));
        }
        send(sim::livePackets(11, last.bytes));
        Deliveries all;
        for (Deliveries some; (all.empty() || !(all.back() == last)) && !(some = viewer.take(1)).empty();) {
            all.insert(all.end(), some.begin(), some.end());
        }
        all.resize(all.empty() ? 0 : all.size() - 1);
        return all;
    }

    [[nodiscard]] bool awaitLiveConnections(std::size_t count) {
        return eventually([&] { return recorder.connections(sim::Port::Live).size() == count; });
    }

    Viewer viewer;
    FrameSource camera{1'700'000'000};
};

/// Runs with both server versions.
class LiveVersionsTest : public LiveTest, public testing::WithParamInterface<int> {
protected:
    LiveVersionsTest() : LiveTest(optionsOf(GetParam())) {}

private:
    static sim::Options optionsOf(int serverVersion) {
        sim::Options options;
        options.serverVersion = serverVersion;
        return options;
    }
};

}  // namespace test

/*
 * Drives playbacks against the simulated recorder and gathers what their callbacks deliver. A test
 * stores frames with record() or takes over the data connection after acceptByHand(), then starts
 * a playback whose callback is collect(). That static function finds the fixture through
 * s_current, set by the constructor, so only one fixture can be in use at a time. Calls are stored
 * under a mutex, since they arrive on another thread while the test polls for them.
 */
#include "RecordingsTest.h"

namespace test {
namespace {

sim::Options optionsFor(int firstChannel, int serverVersion, int playbackVersion) {
    sim::Options options;
    options.firstChannel = firstChannel;
    options.serverVersion = serverVersion;
    options.playbackVersion = playbackVersion;
    return options;
}

}  // namespace

RecordingsTest::RecordingsTest(int serverVersion, int playbackVersion)
    : SdkTest(optionsFor(kFirstChannel, serverVersion, playbackVersion)) {
    s_current = this;
}

std::string RecordingsTest::record(int channelIndex, const Frames& frames) {
    std::vector<std::string> bytes;
    for (const Frame& frame : frames) {
        bytes.push_back(frame.bytes());
    }
    return recorder.service<Recordings>().add(channelIndex, std::move(bytes));
}

void RecordingsTest::acceptByHand() {
    for (const int type : {Recordings::kStartPlayBack, Recordings::kStartDownload}) {
        recorder.on(type, [](sim::Exchange& exchange) {
            // A download is answered with the playback's type as well, so one handler serves both
            // requests.
            exchange.answer.type = Recordings::kStartPlayBack;
            exchange.parameters().set("A0", 7);
        });
    }
    recorder.on(Recordings::kControlPlayBack, [](sim::Exchange&) {});
}

std::int32_t RecordingsTest::playBack(int channelIndex, VEXOPLAYRECT window) {
    const std::int32_t handle = U7_NET_DVR_PlayBackByTime(user, kFirstChannel + channelIndex, &kBegin, &kEnd, window);
    EXPECT_TRUE(U7_NET_DVR_SetPlayDataCallBack(handle, collect, kUserWord));
    return handle;
}

int RecordingsTest::control(std::int32_t handle, std::uint32_t command) {
    return U7_NET_DVR_PlayBackControl(handle, command, nullptr, 0, nullptr, nullptr);
}

bool RecordingsTest::reaches(std::int32_t handle, int position) {
    return eventually([&] { return U7_NET_DVR_GetDownloadPos(handle) == position; });
}

void RecordingsTest::collect(std::int32_t handle, std::uint32_t type, std::uint8_t* bytes, std::uint32_t size,
                             std::uint32_t user) {
    EXPECT_EQ(user, kUserWord);
    const Call call{handle, type, std::string(reinterpret_cast<char*>(bytes), size)};
    // onCall runs before the lock is taken and before the call is stored. It may therefore use
    // calls() or end its thread without leaving the mutex locked, and a counted call has already
    // been through it.
    if (s_current->onCall) {
        s_current->onCall(call);
    }
    const std::lock_guard lock(s_current->m_mutex);
    s_current->m_calls.push_back(call);
}

std::vector<RecordingsTest::Call> RecordingsTest::calls() const {
    const std::lock_guard lock(m_mutex);
    return m_calls;
}

bool RecordingsTest::awaitCalls(std::size_t count) const {
    return eventually([&] { return calls().size() >= count; });
}

}  // namespace test

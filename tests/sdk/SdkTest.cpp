#include "sdk/SdkTest.h"

#include <algorithm>
#include <future>
#include <utility>

namespace test {

Sdk::Sdk() : m_started(U7_NET_DVR_Init() == 1) {
    EXPECT_TRUE(m_started);
    U7_NET_DVR_SetReconnect(30, 1);
    U7_NET_DVR_SetExceptionCallBack(0, 0, onException, this);
}

void Sdk::stop() {
    if (std::exchange(m_started, false)) {
        U7_NET_DVR_SetExceptionCallBack(0, 0, nullptr, nullptr);
        // The alarm callback cannot be taken back, only replaced, and a test's own would outlive what it points to.
        U7_NET_DVR_SetDVRMessageCallBack([](std::int32_t, VEXO_NET_DVR_ALARMER*, char*, std::uint32_t, void*) {},
                                         nullptr);
        EXPECT_EQ(U7_NET_DVR_Cleanup(), 1U);
    }
}

void Sdk::onException(std::uint32_t type, std::int32_t userId, std::int32_t handle, void* self) {
    auto* sdk = static_cast<Sdk*>(self);
    const std::lock_guard lock(sdk->m_mutex);
    sdk->m_reports.push_back({type, userId, handle});
}

std::vector<Report> Sdk::reports() const {
    const std::lock_guard lock(m_mutex);
    return m_reports;
}

std::vector<std::uint32_t> Sdk::reportsOf(std::int32_t handle) const {
    std::vector<std::uint32_t> types;
    for (const Report& report : reports()) {
        if (report.handle == handle) {
            types.push_back(report.type);
        }
    }
    return types;
}

bool Sdk::awaitReport(std::uint32_t type, std::size_t times) const {
    return eventually([&] {
        const std::vector<Report> all = reports();
        const std::size_t count =
            std::count_if(all.begin(), all.end(), [&](const Report& report) { return report.type == type; });
        return count >= times;
    });
}

std::int32_t logIn(const sim::Recorder& recorder, VEXO_NET_DVR_DEVICEINFO* info) {
    VEXO_NET_DVR_DEVICEINFO scratch;
    return U7_NET_DVR_Login(sim::Recorder::kAddress, recorder.port(), recorder.options().user.c_str(),
                            recorder.options().password.c_str(), info ? info : &scratch);
}

void roundTrip(std::int32_t userId) {
    VEXO_NET_DVR_ALARMOUTSTATUS outputs;
    EXPECT_EQ(U7_NET_DVR_GetAlarmOut(userId, &outputs), 1U);
}

std::uint32_t duringARequest(sim::Recorder& recorder, std::int32_t userId, const std::function<std::uint32_t()>& call,
                             bool& waited) {
    constexpr int kGetAlarmOutputs = 0x300C;
    const sim::Journal::Mark before = recorder.journal().mark();
    recorder.script(kGetAlarmOutputs, sim::Script().hold().once());
    std::future<std::uint32_t> request = std::async(std::launch::async, [userId] {
        VEXO_NET_DVR_ALARMOUTSTATUS outputs;
        return U7_NET_DVR_GetAlarmOut(userId, &outputs);
    });
    recorder.journal().await(kGetAlarmOutputs, before);
    std::future<std::uint32_t> result = std::async(std::launch::async, call);
    // A call that does not wait is back long before this.
    waited = result.wait_for(std::chrono::milliseconds(200)) == std::future_status::timeout;
    recorder.release();
    EXPECT_EQ(request.get(), 1U);
    return result.get();
}

void SdkTest::SetUp() {
    user = logIn(recorder);
    ASSERT_GT(user, 0);
}

}  // namespace test

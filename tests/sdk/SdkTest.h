// The fixture for tests that drive the SDK's public functions against a simulated recorder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "simulator/Recorder.h"
#include "support/Wait.h"
#include "trellis/sdk.h"

namespace test {

/// One call of the exception callback.
struct Report {
    std::uint32_t type;
    std::int32_t userId;
    std::int32_t handle;
};

/// The SDK, started for as long as this lives, with its default settings. It collects the exception reports.
class Sdk {
public:
    Sdk();
    ~Sdk() { stop(); }

    /// Cleans up early. No callback runs after it.
    void stop();

    std::vector<Report> reports() const;
    /// The types of those with that handle, which is 0 for the control connection.
    std::vector<std::uint32_t> reportsOf(std::int32_t handle) const;
    /// Waits until that type has been reported so many times.
    [[nodiscard]] bool awaitReport(std::uint32_t type, std::size_t times = 1) const;

private:
    static void onException(std::uint32_t type, std::int32_t userId, std::int32_t handle, void* self);

    bool m_started;
    mutable std::mutex m_mutex;
    std::vector<Report> m_reports;
};

/// Logs in with the recorder's own account: the user ID, or -1.
std::int32_t logIn(const sim::Recorder& recorder, VEXO_NET_DVR_DEVICEINFO* info = nullptr);

/// A round trip: when it returns, the recorder has journalled everything that was sent before. It is a request for
/// the alarm outputs, and leaves the last error at 0.
void roundTrip(std::int32_t userId);

/// Runs `call` while a request to the device waits for an answer that the recorder holds back, and gives its result.
/// `waited` tells whether it returned only once that answer had come, as a call that takes the device's turn must.
std::uint32_t duringARequest(sim::Recorder& recorder, std::int32_t userId, const std::function<std::uint32_t()>& call,
                             bool& waited);

/// More than loopback's socket buffers hold, so that a sender notices a peer that does not read.
constexpr std::size_t kMoreThanBuffered = 24 << 20;

/// A started SDK that is logged in to `recorder` as `user`. Pass options from a derived fixture's constructor.
class SdkTest : public ::testing::Test {
protected:
    explicit SdkTest(const sim::Options& options = {}) : recorder(options) {}

    void SetUp() override;
    /// Early, so that no callback outlives a derived fixture's members.
    void TearDown() override { sdk.stop(); }

    sim::Recorder recorder;
    Sdk sdk;
    std::int32_t user = -1;
};

}  // namespace test

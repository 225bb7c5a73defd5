// A host that ends the thread that runs its exception callback: the reconnect manager's, as it hears that a stream is
// restarted, or the one that reads a login's answers, as it hears that its connection is lost.

#include <mutex>

#include "ControlTest.h"
#include "support/ThreadEnds.h"
#include "support/Threads.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;

class ThreadEndedByHost : public testing::TestWithParam<test::ThreadEnd> {
protected:
    explicit ThreadEndedByHost(std::uint32_t endingType) : m_endingType(endingType) {
        U7_NET_DVR_SetExceptionCallBack(0, 0, onException, this);
    }
    ~ThreadEndedByHost() override { sdk.stop(); }

    std::vector<test::Report> reports() const {
        const std::lock_guard lock(m_mutex);
        return m_reports;
    }

    [[nodiscard]] bool awaitReport(std::uint32_t type, std::int32_t userId, std::int32_t handle) const {
        return test::eventually([&] { return testing::Value(reports(), Contains(FieldsAre(type, userId, handle))); });
    }

    sim::Recorder first;
    sim::Recorder second;
    test::Sdk sdk;
    std::atomic<bool> ended{false};

private:
    static void onException(std::uint32_t type, std::int32_t userId, std::int32_t handle, void* self) {
        auto& test = *static_cast<ThreadEndedByHost*>(self);
        {
            const std::lock_guard lock(test.m_mutex);
            test.m_reports.push_back({type, userId, handle});
        }
        if (type == test.m_endingType && !test.ended.exchange(true)) {
            test::endThisThread(GetParam());
        }
    }

    const std::uint32_t m_endingType;
    mutable std::mutex m_mutex;
    std::vector<test::Report> m_reports;
};

class ReconnectManagerEndedByHost : public ThreadEndedByHost {
protected:
    ReconnectManagerEndedByHost() : ThreadEndedByHost(VEXO_EXCEPTION_LIVE_LOST) {}
};

INSTANTIATE_TEST_SUITE_P(Ends, ReconnectManagerEndedByHost, test::kThreadEnds, test::nameOf);

TEST_P(ReconnectManagerEndedByHost, StillRestoresTheStreamAndEveryLoginAndFreesThoseThatLogOut) {
    const std::int32_t streaming = test::logIn(first);
    const std::int32_t other = test::logIn(second);
    const VEXO_NET_DVR_REALPLAYREQ request{1, 0, {}, nullptr};
    const std::int32_t stream = U7_NET_DVR_RealPlay(streaming, &request, nullptr, nullptr, 1);
    ASSERT_GT(stream, 0);
    ASSERT_TRUE(test::eventually([&] { return first.connections(sim::Port::Live).size() == 1; }));

    first.drop(sim::Port::Live);
    ASSERT_TRUE(test::eventually([&] { return ended.load(); }));
    ASSERT_TRUE(awaitReport(VEXO_EXCEPTION_LIVE_RESTORED, streaming, stream)) << "the stream that was being restarted";
    // The recorder may take the new connection only later, and its end of it counts among the descriptors below.
    ASSERT_TRUE(test::eventually([&] { return first.connections(sim::Port::Live).size() == 1; }));
    second.drop();
    ASSERT_TRUE(awaitReport(VEXO_EXCEPTION_CONTROL_RESTORED, other, 0));
    EXPECT_EQ(U7_NET_DVR_IsValidUserID(other), 1);
    test::roundTrip(other);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 0U);

    // The restored login's threads make their descriptors only once they run, which on a busy machine can be well
    // after the login is back: its playback thread's poller, for one, opens an event descriptor as it starts.
    ASSERT_TRUE(test::eventually(test::othersAsleep));
    const test::Descriptors descriptors = test::descriptors();
    const std::size_t threads = test::runningThreads();
    for (int cycle = 0; cycle < 20; ++cycle) {
        const std::int32_t user = test::logIn(second);
        ASSERT_GT(user, 0);
        EXPECT_EQ(U7_NET_DVR_Logout(user), 1U);
    }
    EXPECT_TRUE(test::eventually([&] {
        return test::descriptors().size() <= descriptors.size() && test::runningThreads() <= threads;
    })) << test::descriptors().size()
        << " descriptors for " << descriptors.size() << ", new:\n"
        << test::newDescriptors(descriptors, test::descriptors()) << test::runningThreads() << " threads for "
        << threads;

    std::vector<std::uint32_t> streamReports;
    for (const test::Report& report : reports()) {
        if (report.handle == stream) {
            streamReports.push_back(report.type);
        }
    }
    EXPECT_THAT(streamReports, ElementsAre(0x8003, 0x8003, 0x8005, 0x8015)) << "the restart begins anew";
}

class ReceiveThreadEndedByHost : public ThreadEndedByHost {
protected:
    ReceiveThreadEndedByHost() : ThreadEndedByHost(VEXO_EXCEPTION_CONTROL_LOST) {}
};

INSTANTIATE_TEST_SUITE_P(Ends, ReceiveThreadEndedByHost, test::kThreadEnds, test::nameOf);

TEST_P(ReceiveThreadEndedByHost, StillHasTheLoginRestored) {
    const std::int32_t user = test::logIn(first);
    first.drop();
    ASSERT_TRUE(test::eventually([&] { return ended.load(); }));
    ASSERT_TRUE(awaitReport(VEXO_EXCEPTION_CONTROL_RESTORED, user, 0));
    test::roundTrip(user);
    EXPECT_EQ(U7_NET_DVR_Logout(user), 1U);
}

}  // namespace

#include <gmock/gmock.h>

#include <future>

#include "ControlTest.h"
#include "data/CommandMap.h"
#include "data/DataSession.h"
#include "data/EventQueue.h"
#include "data/PlayerPorts.h"
#include "support/Wait.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Each as message * 100 + user ID.
std::vector<int> drain(EventQueue& queue) {
    constexpr int kEndMark = 99;
    queue.add({Event::FreeDevice, kEndMark, kEndMark});
    std::vector<int> events;
    for (auto event = queue.take(); event->userId != kEndMark; event = queue.take()) {
        events.push_back(static_cast<int>(event->message) * 100 + event->userId);
    }
    return events;
}

TEST(EventQueue, AReconnectionCoversRestartsButNeverAFree) {
    EventQueue queue;
    EXPECT_FALSE(queue.add({Event::RestartMedia, 1, 10}));
    queue.open();
    for (const EVENTV2& event : std::initializer_list<EVENTV2>{{Event::RestartMedia, 1, 10},
                                                               {Event::RestartMedia, 2, 20},
                                                               {Event::RestartMedia, 2, 20},
                                                               {Event::RemoveMedia, 1, 11},
                                                               {Event::FreeDevice, 1, 1},
                                                               {Event::ReconnectControl, 1, -1},
                                                               {Event::RestartAlarm, 1, 12},
                                                               {Event::RemoveMedia, 1, 10}}) {
        EXPECT_TRUE(queue.add(event));
    }
    EXPECT_THAT(drain(queue), ElementsAre(202, 6401, 3201, 101, 6401));
}

TEST(EventQueue, ADelayedEventHoldsNoOtherUp) {
    EventQueue queue;
    queue.open();
    queue.add({Event::RebuildControl, 1, -1}, 1h);
    queue.add({Event::ReconnectControl, 2, -1});
    EXPECT_THAT(drain(queue), ElementsAre(102));
}

using ReconnectManagerTest = test::SdkTest;

TEST_F(ReconnectManagerTest, AFreeWhoseDeviceIsGoneEndsThere) {
    // The manager takes the events in order, so once it has logged in again it is done with those queued before.
    const auto reconnect = [&](std::size_t nth) {
        ASSERT_TRUE(kpl_vexo_addsession2pool(Event::ReconnectControl, user, -1));
        ASSERT_TRUE(sdk.awaitReport(VEXO_EXCEPTION_CONTROL_RESTORED, nth));
    };
    const std::int32_t gone = test::logIn(recorder);
    ASSERT_EQ(U7_NET_DVR_Logout(gone), 1U);
    reconnect(1);

    testing::internal::CaptureStdout();
    ASSERT_TRUE(kpl_vexo_addsession2pool(Event::FreeDevice, gone, gone));
    reconnect(2);
    const std::string log = testing::internal::GetCapturedStdout();
    char queued[96];
    std::snprintf(queued, sizeof queued, "message[0x20] userid[0x%x] context[0x%x] create succ", gone, gone);
    std::size_t times = 0;
    for (auto at = log.find(queued); at != std::string::npos; at = log.find(queued, at + 1)) {
        ++times;
    }
    EXPECT_EQ(times, 1U) << "queued again";
}

TEST(PlayerPorts, TheLowestFreePortIsTakenUntilNoneIsLeft) {
    resetPlayerPorts(true);
    for (int port = 0; port < 4096; ++port) {
        ASSERT_EQ(kpl_vexo_get_idle_playport(), port);
    }
    kpl_vexo_set_idle_playport(-1);
    kpl_vexo_set_idle_playport(4096);
    EXPECT_EQ(kpl_vexo_get_idle_playport(), -1);
    kpl_vexo_set_idle_playport(7);
    EXPECT_EQ(kpl_vexo_get_idle_playport(), 7);

    EXPECT_TRUE(requestCapture(7, "a.bmp"));
    EXPECT_FALSE(requestCapture(7, "b.bmp"));
    kpl_vexo_display_callback(7, nullptr, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(requestCapture(7, "b.bmp"));
    resetPlayerPorts(false);
    EXPECT_EQ(kpl_vexo_get_idle_playport(), -1);
}

TEST(CommandMap, MapsTheIrregularCommandsAndTheirChannels) {
    const std::pair<int, int> rows[] = {{100, -1},     {101, 0x4001}, {162, 0x403E}, {259, -1},     {260, 0x413C},
                                        {305, 0x406C}, {318, 0x4077}, {332, 0x4086}, {424, 0x417A}, {518, 0x4172},
                                        {524, -1},     {554, 0x418C}, {555, -1}};
    for (const auto& [command, type] : rows) {
        EXPECT_EQ(kpl_vexo_get_messagetype(g_lpU7MessageMap, g_dwU7MessageMapSize, command), type) << command;
    }
    EXPECT_EQ(kpl_vexo_get_channel(310, 5, 1), 4U);
    EXPECT_EQ(kpl_vexo_get_channel(424, 5, 1), 4U);
    EXPECT_EQ(kpl_vexo_get_channel(108, 5, 1), 5U);
}

// Calls its host again and again, from its own thread.
class Chatterer : public DataSession {
public:
    explicit Chatterer(std::function<void()> host) : DataSession(SessionKind::Media, 1), m_host(std::move(host)) {
        m_slot.set([](void* self) { static_cast<Chatterer*>(self)->m_host(); }, this);
    }

    std::atomic<int> stops{0};

private:
    void MainProc() override {
        while (Worker::shouldRun()) {
            callHost(m_slot);
        }
    }
    void OnStopped() override { ++stops; }

    std::function<void()> m_host;
    CallbackSlot<void (*)(void*)> m_slot;
};

TEST(DataSession, AStopWaitsForTheRunningCallbackAndAdmitsNoOther) {
    std::promise<void> leave;
    std::atomic<int> entered{0};
    const auto session = std::make_shared<Chatterer>([&] {
        ++entered;
        leave.get_future().wait();
    });
    session->StartThread();
    ASSERT_TRUE(test::eventually([&] { return entered == 1; }));
    std::future<void> stop = std::async(std::launch::async, [&] { session->finish(); });
    ASSERT_TRUE(test::eventually([&] { return session->isRetired(); }));
    EXPECT_EQ(stop.wait_for(50ms), std::future_status::timeout);
    leave.set_value();
    stop.get();
    setLastError(U7_ERR_NONE);
    EXPECT_FALSE(session->StartThread());
    EXPECT_EQ(g_dwVexoClientLastError, U7_ERR_SOCKET_CLOSED);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(session->stops, 1);
}

TEST(DataSession, TwoCallbacksMayStopEachOtherAndThemselves) {
    std::shared_ptr<Chatterer> sessions[2];
    std::atomic<int> entered{0};
    std::atomic<int> left{0};
    for (const int own : {0, 1}) {
        sessions[own] = std::make_shared<Chatterer>([&, own] {
            ++entered;
            EXPECT_TRUE(test::eventually([&] { return entered == 2; }));
            sessions[1 - own]->finish();
            sessions[own]->finish();
            ++left;
        });
    }
    for (const auto& session : sessions) {
        session->StartThread();
    }
    ASSERT_TRUE(test::eventually([&] { return left == 2; }));
    Worker::joinStragglers();
    for (const auto& session : sessions) {
        EXPECT_EQ(session->stops, 1);
        EXPECT_EQ(session.use_count(), 1);
    }
}

}  // namespace

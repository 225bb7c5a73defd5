#include <gtest/gtest.h>

#include <atomic>

#include "avi/WriterThread.h"
#include "support/Latch.h"
#include "support/Wait.h"

using namespace vexo_clipvault;
using namespace std::chrono_literals;

namespace {

/// Counts the thread's passes over it, and can hold the first of them.
class Drain : public RingDrain {
public:
    explicit Drain(test::Latch* hold = nullptr) : m_hold(hold) {}

    Due write_blocks() noexcept override {
        if (m_hold) {
            m_hold->pass();
        }
        ++passes;
        return std::nullopt;
    }

    std::atomic<int> passes = 0;

private:
    test::Latch* m_hold;
};

/// The hour stands for a time that never comes while the test runs: only an earlier wake can bring the pass.
TEST(WriterThreadTest, AnEarlierTimeHoldsAndAStopCutsTheWaitShort) {
    Drain drain;
    WriterThread thread;
    ASSERT_EQ(thread.Start(), CLVT_OK);
    thread.Schedule(drain, RingClock::now() + 1h);
    thread.Schedule(drain, RingClock::now() + 1ms);
    EXPECT_TRUE(test::eventually([&] { return drain.passes == 1; }));
    thread.Schedule(drain, RingClock::now() + 1h);
    // The thread, waiting for the hour, is stopped as it goes.
}

/// A time told while the thread writes, or while it rests until another writer wakes it, is not forgotten when that
/// rest or that pass ends.
TEST(WriterThreadTest, ATimedWriterOutlastsThePassesAndWakesOfOthers) {
    test::Latch hold;
    Drain busy(&hold);
    Drain slow;
    Drain quick;
    WriterThread thread;
    ASSERT_EQ(thread.Start(), CLVT_OK);

    thread.Schedule(busy, Instant::min());
    ASSERT_TRUE(hold.awaitHeld());
    thread.Schedule(slow, RingClock::now() + 1ms);
    hold.release();
    EXPECT_TRUE(test::eventually([&] { return slow.passes == 1; }));

    thread.Schedule(slow, RingClock::now() + 20ms);
    thread.Schedule(quick, Instant::min());
    EXPECT_TRUE(test::eventually([&] { return quick.passes == 1 && slow.passes == 2; }));
    EXPECT_EQ(busy.passes, 1);
}

}  // namespace

// The rules of a device's turns, with plain threads and no connection.

#include <gmock/gmock.h>
#include <poll.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "control/Turns.h"

namespace {

using testing::ElementsAre;

/// What the threads of a test did, in the order they did it.
class Journal {
public:
    void note(std::string what) {
        const std::lock_guard lock(m_mutex);
        m_entries.push_back(std::move(what));
    }
    std::vector<std::string> entries() {
        const std::lock_guard lock(m_mutex);
        return m_entries;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_entries;
};

/// The turns of a device whose answers are read while `reading` is set.
struct Device {
    explicit Device(std::int32_t number) : turns(number, [this] { return reading.load(); }) {}

    std::atomic<bool> reading{true};
    Turns turns;
};

/// Runs `body` on a new thread that reads `device`'s answers, and gives what it returns.
template <class Body>
auto onReaderOf(Device& device, Body body) {
    return std::async(std::launch::async, [&device, body] {
        device.turns.readOnThisThread();
        return body();
    });
}

TEST(Turns, AThreadWaitsForTheTurnAndTheEndOfATurnRunsInItThenOnceItIsFree) {
    Journal journal;
    Turns* self = nullptr;
    bool probe = false;
    Turns turns(
        1, [] { return false; },
        [&]() -> std::function<void()> {
            journal.note(self->held() ? "ends in the turn" : "ends outside the turn");
            if (!std::exchange(probe, false)) {
                return nullptr;
            }
            return [&] {
                const bool free = std::async(std::launch::async, [&] {
                                      const bool taken = self->TryCtrlLock(0);
                                      if (taken) {
                                          self->CtrlUnLock();
                                      }
                                      return taken;
                                  }).get();
                journal.note(free ? "then the turn is free" : "then the turn is still held");
            };
        });
    self = &turns;

    std::promise<void> waiting;
    std::future<void> other;
    {
        const Turns::Turn turn(turns);
        other = std::async(std::launch::async, [&] {
            waiting.set_value();
            const Turns::Turn itsTurn(turns);
            journal.note("other has the turn");
        });
        waiting.get_future().wait();
        EXPECT_TRUE(turns.held());
        journal.note("first leaves");
    }
    other.get();
    EXPECT_FALSE(turns.held());

    probe = true;
    { const Turns::Turn turn(turns); }
    EXPECT_THAT(journal.entries(),
                ElementsAre("first leaves", "ends in the turn", "other has the turn", "ends in the turn",
                            "ends in the turn", "ends in the turn", "then the turn is free"));
}

struct FreeTurnCase {
    const char* name;
    bool readsThisDevice;  ///< or another device's
    bool connectionUp;
    Turns::OnlyIfFree onlyIfFree;
    bool refused;  ///< while another thread holds the turn; else it waits for it
};

class OnlyAFreeTurn : public testing::TestWithParam<FreeTurnCase> {};

TEST_P(OnlyAFreeTurn, IsTakenOnAThreadThatReadsAnswers) {
    const FreeTurnCase& row = GetParam();
    Device device(1);
    Device other(2);
    Device& read = row.readsThisDevice ? device : other;
    read.reading = row.connectionUp;

    Journal journal;
    std::promise<void> trying;
    std::future<bool> taken;
    {
        const Turns::Turn turn(device.turns);
        taken = onReaderOf(read, [&] {
            trying.set_value();
            if (!device.turns.takeTurn(row.onlyIfFree)) {
                return false;
            }
            const Turns::Turn itsTurn(device.turns, std::adopt_lock);
            journal.note("taken");
            return true;
        });
        trying.get_future().wait();
        if (row.refused) {
            // A reader that waited here would never return.
            EXPECT_FALSE(taken.get());
        }
        journal.note("holder leaves");
    }
    if (!row.refused) {
        EXPECT_TRUE(taken.get());
        EXPECT_THAT(journal.entries(), ElementsAre("holder leaves", "taken"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Turns, OnlyAFreeTurn,
    testing::Values(FreeTurnCase{"OwnReaderOnItsReader", true, true, Turns::OnlyIfFree::OnItsReader, true},
                    FreeTurnCase{"OwnReaderOnAnyReader", true, true, Turns::OnlyIfFree::OnAnyReader, true},
                    FreeTurnCase{"OtherReaderOnAnyReader", false, true, Turns::OnlyIfFree::OnAnyReader, true},
                    FreeTurnCase{"OtherReaderOnItsReader", false, true, Turns::OnlyIfFree::OnItsReader, false},
                    FreeTurnCase{"ReaderOfALostConnection", true, false, Turns::OnlyIfFree::OnAnyReader, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Turns, AStopOnAReaderWhileTheTurnIsHeldEndsAtOnceAndItsRequestsGoOutInOrderOnceTheTurnIsFree) {
    Device device(1);
    Journal journal;
    const auto owner = std::make_shared<int>(0);
    const auto post = [&](std::string what) {
        return [&device, &journal, what] {
            journal.note(what + (device.turns.held() ? " in the turn" : " outside the turn"));
        };
    };
    {
        const Turns::Turn turn(device.turns);
        const bool stopped = onReaderOf(device, [&] {
                                 return device.turns.stopInTurnOrHandOver([&] {
                                     EXPECT_FALSE(device.turns.held());
                                     EXPECT_TRUE(device.turns.handsOver());
                                     EXPECT_TRUE(device.turns.mayRequest());
                                     device.turns.handOver(post("first"), owner);
                                     device.turns.handOver(post("second"), owner);
                                     journal.note("stopped");
                                     return true;
                                 });
                             }).get();
        EXPECT_TRUE(stopped);
        EXPECT_FALSE(device.turns.handsOver());
        journal.note("holder leaves");
    }
    device.turns.stopPostman();
    EXPECT_THAT(journal.entries(), ElementsAre("stopped", "holder leaves", "first in the turn", "second in the turn"));
    EXPECT_EQ(owner.use_count(), 1) << "the postman still holds the device";

    // With the turn free, a stop on the reader takes it and sends its requests itself.
    const bool stoppedInTurn = onReaderOf(device, [&] {
                                   return device.turns.stopInTurnOrHandOver([&] {
                                       EXPECT_TRUE(device.turns.held());
                                       EXPECT_FALSE(device.turns.handsOver());
                                       return true;
                                   });
                               }).get();
    EXPECT_TRUE(stoppedInTurn);
}

/// Two devices, and what their threads did.
class TwoDevices : public testing::Test {
protected:
    Device device{1};
    Device other{2};
    Journal journal;
};

TEST_F(TwoDevices, AMessageToEveryDeviceIsHandedOverOnlyOnItsOwnReader) {
    std::promise<void> trying;
    std::future<bool> onOther;
    {
        const Turns::Turn turn(device.turns);
        const bool onOwn = onReaderOf(device, [&] {
                               return device.turns.tellInTurn([&] {
                                   journal.note(device.turns.handsOver() ? "own reader hands over" : "own reader");
                                   return true;
                               });
                           }).get();
        EXPECT_TRUE(onOwn);
        onOther = onReaderOf(other, [&] {
            trying.set_value();
            return device.turns.tellInTurn([&] {
                journal.note(device.turns.held() ? "other's reader in the turn" : "other's reader without it");
                return true;
            });
        });
        trying.get_future().wait();
        journal.note("holder leaves");
    }
    EXPECT_TRUE(onOther.get());
    EXPECT_THAT(journal.entries(), ElementsAre("own reader hands over", "holder leaves", "other's reader in the turn"));
}

/// Whether `waker` becomes readable; waits for it.
bool wokenUp(const Waker& waker) {
    pollfd descriptor{waker.descriptor(), POLLIN, 0};
    return poll(&descriptor, 1, -1) == 1;
}

TEST_F(TwoDevices, APlatformMessageIsDeliveredWhenItsTurnHasComeOnItsOwnReader) {
    std::promise<void> firstDelivering;
    std::promise<void> letFirstGo;
    std::shared_future<void> firstMayGo = letFirstGo.get_future().share();

    auto firstReader = onReaderOf(device, [&] {
        device.turns.linePlatformMessage([&] {
            firstDelivering.set_value();
            // The delivery may change the callback itself, without waiting for its own end.
            Turns::whileNoPlatformMessageIsDelivered([&] { journal.note("first changes the callback"); });
            firstMayGo.wait();
            journal.note("first delivered");
        });
        return true;
    });
    firstDelivering.get_future().wait();

    const bool lined = onReaderOf(other, [&] {
                           other.turns.linePlatformMessage([&] { journal.note("second delivered"); });
                           return true;
                       }).get();
    EXPECT_TRUE(lined);
    EXPECT_THAT(journal.entries(), ElementsAre("first changes the callback")) << "second did not wait in line";

    letFirstGo.set_value();
    EXPECT_TRUE(firstReader.get());
    ASSERT_TRUE(wokenUp(other.turns.platformWaker()));
    other.turns.platformWaker().clear();
    onReaderOf(other, [&] {
        other.turns.deliverPlatformMessages();
        return true;
    }).get();
    Turns::whileNoPlatformMessageIsDelivered([&] { journal.note("callback changed"); });
    EXPECT_THAT(journal.entries(),
                ElementsAre("first changes the callback", "first delivered", "second delivered", "callback changed"));
}

}  // namespace

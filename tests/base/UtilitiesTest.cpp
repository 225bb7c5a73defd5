// Locks, the file object and the small functions.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pthread.h>

#include <future>
#include <stdexcept>

#include "CatchAll.h"
#include "IOFile.h"
#include "Mutex.h"
#include "Semaphore.h"
#include "Utility.h"
#include "support/Files.h"
#include "vexo_util.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Long enough that a missed wake-up shows as a hanging test and not as a late success.
constexpr unsigned kAnHourMs = 3'600'000;

TEST(Mutex, TryLockGivesUpInTimeOrGetsItOnRelease) {
    Mutex mutex;
    // Tries from another thread, since this one holds the lock. A successful try unlocks again on
    // the same thread, so the mutex is left free.
    const auto tryElsewhere = [&](unsigned ms) {
        return std::async(std::launch::async, [&mutex, ms] { return mutex.TryLock(ms) == 0 && mutex.Unlock() == 0; });
    };
    // Declared outside the block on purpose: the destructor of a future from std::async waits for
    // its thread, and inside the block it would wait while the lock was still held.
    std::future<bool> patient;
    {
        const Lock lock(&mutex);
        patient = tryElsewhere(kAnHourMs);
        EXPECT_FALSE(tryElsewhere(0).get());
        const auto start = Clock::now();
        EXPECT_FALSE(tryElsewhere(60).get());
        EXPECT_GE(Clock::now() - start, 60ms);
    }
    EXPECT_TRUE(patient.get());
}

// A host ends a thread inside code that runs in catchAll; under the sanitizers too, the unwinding passes unharmed.
TEST(CatchAll, HandlesWhatIsThrownAndLetsTheEndOfTheThreadPass) {
    EXPECT_EQ(catchAll([]() -> int { throw std::runtime_error("thrown"); }, [] { return 2; }), 2);

    // Static, so that the lambda needs no capture and converts to the plain function pointer that
    // pthread_create takes.
    static bool handled = false;
    const auto cancelledInside = [](void*) -> void* {
        // Cancellation is deferred by default, so this only marks the thread. It ends at
        // pthread_testcancel, inside catchAll.
        pthread_cancel(pthread_self());
        // glibc cancels by unwinding the stack, and a catch (...) that swallows this aborts the
        // process. catchAll must let it through, so this assignment is never completed.
        handled = catchAll(
            [] {
                pthread_testcancel();
                return false;
            },
            [] { return true; });
        return nullptr;
    };
    pthread_t thread{};
    ASSERT_EQ(pthread_create(&thread, nullptr, cancelledInside, nullptr), 0);
    void* result = nullptr;
    ASSERT_EQ(pthread_join(thread, &result), 0);
    // A thread that had returned normally would give nullptr here.
    EXPECT_EQ(result, PTHREAD_CANCELED);
    EXPECT_FALSE(handled);
}

TEST(Semaphore, CountsAndWakesItsWaiter) {
    // The initial 1 and the Post make 2, so two waits succeed and the third runs out of time.
    Semaphore semaphore(1);
    semaphore.Post();
    EXPECT_EQ(semaphore.TryWait(0), 0);
    EXPECT_EQ(semaphore.Wait(), 0);
    const auto start = Clock::now();
    EXPECT_EQ(semaphore.TryWait(30), -1);
    EXPECT_GE(Clock::now() - start, 30ms);

    auto waiter = std::async(std::launch::async, [&] { return semaphore.TryWait(kAnHourMs); });
    // It does not matter whether the waiter is already waiting: the count keeps a Post that comes
    // first.
    semaphore.Post();
    EXPECT_EQ(waiter.get(), 0);
    EXPECT_EQ(semaphore.TryWait(0), -1);
}

TEST(IOFile, ReadsBackWhatItWroteAndKeepsItsPlace) {
    const test::TempDir folder;
    IOFile file;
    ASSERT_TRUE(file.Open((folder / "a").c_str(), "w+b"));
    // An object that holds an open file refuses a second Open and keeps the first, as the writes
    // below show.
    EXPECT_FALSE(file.Open((folder / "b").c_str(), "wb"));
    // The result counts items of two bytes, not bytes.
    EXPECT_EQ(file.Write("abcd", 2, 2), 2U);
    EXPECT_TRUE(file.PutC(0xFF));
    EXPECT_TRUE(file.Seek(3, SEEK_SET));
    // Size gives 4 + 1 bytes and must leave the position at 3, or the next GetC would not return
    // 'd'.
    EXPECT_EQ(file.Size(), 5);
    EXPECT_EQ(file.GetC(), 'd');
    // The byte 0xFF comes back as 255 and so differs from the -1 that marks the end.
    EXPECT_EQ(file.GetC(), 0xFF);
    EXPECT_EQ(file.GetC(), -1);
    EXPECT_TRUE(file.Eof());
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(test::readFile(folder / "a"), "abcd\xFF");
}

TEST(IOFile, IsHarmlessWhenEmptyAndOwnsUpToLostData) {
    IOFile file;
    char byte = 0;
    EXPECT_FALSE(file.Open("/no/such/file", "rb"));
    EXPECT_EQ(file.Size(), -1);
    EXPECT_EQ(file.Read(&byte, 1, 1) + file.Write(&byte, 1, 1), 0U);
    EXPECT_TRUE(file.Eof() && file.Close());

    // Writes to /dev/full fail with ENOSPC. PutC merely fills the buffer and succeeds, so the loss
    // first shows when Close flushes.
    ASSERT_TRUE(file.Open("/dev/full", "wb") && file.PutC('x'));
    EXPECT_FALSE(file.Close());
}

TEST(Protocol, LookUpsTakeTheFirstMatchingRow) {
    const VEXO_MESSAGE_MAP map[] = {{101, 0x4001}, {101, 0x4002}, {103, 0x4002}};
    // 101 stands in two rows, and the first one wins.
    EXPECT_EQ(kpl_vexo_get_messagetype(map, 3, 101), 0x4001);
    // With a count of 2 the third row, which has 103, is not looked at.
    EXPECT_EQ(kpl_vexo_get_messagetype(map, 2, 103), -1);
    EXPECT_EQ(kpl_vexo_get_command(map, 3, 0x4002), 101);
}

TEST(Protocol, FindsACodeOnlyWithinTheLength) {
    const unsigned char data[] = {0x11, 0, 0, 0, 1, 0xC7, 0, 0, 1, 0xC7};
    const unsigned char code[] = {0, 0, 1, 0xC7};
    int offset = -1;
    // The zeros at 1 to 3 are a false start, as a match at 1 fails on its third byte. The search
    // must go back to 2, and the second match at 6 is not the one reported.
    EXPECT_EQ(kpl_vexo_find_stxcode(data, 10, code, 4, offset), 1);
    EXPECT_EQ(offset, 2);
    EXPECT_EQ(kpl_vexo_find_stxcode(data, 6, code, 4, offset), 1);
    // The match fills bytes 2 to 5, so it just fits a length of 6 and not one of 5. A failed
    // search sets offset to 0.
    EXPECT_EQ(kpl_vexo_find_stxcode(data, 5, code, 4, offset), 0);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(kpl_vexo_find_etxcode(data + 2, 4, code, 4), 1);
    EXPECT_EQ(kpl_vexo_find_etxcode(data + 2, 3, code, 4), 0);
}

TEST(Protocol, ChecksumFrameTypesAndTexts) {
    EXPECT_EQ(kpl_vexo_crc32(reinterpret_cast<const unsigned char*>("123456789"), 9), 0x839206E3U);
    // With a length of 0 the null pointer is not read.
    EXPECT_EQ(kpl_vexo_crc32(nullptr, 0), 0U);
    for (int type = 0; type < 256; ++type) {
        // Accepts 0, 1 and 8 to 22. The streamed value names the type that failed.
        EXPECT_EQ(Is_vexo_valid_frametype(type), type <= 1 || (type >= 8 && type <= 22)) << type;
    }
    // An array and not a pointer to a literal, because the text is changed in place. The byte
    // outside ASCII must stay as it is.
    char serial[] = "ab1\xE9";
    kpl_vexo_string2upper(serial);
    EXPECT_STREQ(serial, "AB1\xE9");
    EXPECT_TRUE(Utility::isipv4("10.0.0.1"));
    EXPECT_FALSE(Utility::isipv4("10.0.1") || Utility::isipv4("10.0.0.a"));
}

TEST(Platform, ReportsDisksInKiB) {
    const test::TempDir folder;
    unsigned long long total = 0;
    // Starts at the largest value, so a function that left it unset would fail the comparison with
    // total.
    unsigned long long free = ~0ULL;
    ASSERT_EQ(vexo_get_diskfree(folder.path().c_str(), &total, &free), 1);
    EXPECT_EQ(total, std::filesystem::space(folder.path()).capacity / 1024);
    EXPECT_GT(free, 0U);
    EXPECT_LE(free, total);
    EXPECT_EQ(vexo_get_diskfree((folder / "none").c_str(), &total, &free), 0);
}

TEST(Platform, ReportsInterfaces) {
    // Filled beforehand, to show that a failed look-up clears the address.
    unsigned char mac[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(vexo_get_if_mac("no-such-interface-here", mac), 0);
    EXPECT_THAT(mac, testing::Each(0));
    EXPECT_EQ(vexo_get_if_mac("lo", mac), 1);

    unsigned address = 0;
    EXPECT_EQ(read_interface("lo", &address), 1);
    // The address comes in network byte order.
    EXPECT_EQ(address, htonl(INADDR_LOOPBACK));
}

}  // namespace

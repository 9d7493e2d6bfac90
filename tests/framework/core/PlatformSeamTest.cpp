/*
 * Tests three thin platform services independently of each other: a lock shared by several
 * threads, a tick clock, and the query for free disk space. The clock and disk results depend on
 * the machine, so those are checked against bounds, while the lock test has one exact result.
 */
#include "CriticalSection.h"
#include "DiskSpace.h"
#include "HighResolutionClock.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

TEST(CriticalSection, SerialisesWritersAndIsRecursive)
{
    CCriticalSection lock;
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                std::lock_guard<CCriticalSection> outer(lock);
                // With a lock that is not recursive, the thread would wait for itself here and the
                // test would hang.
                std::lock_guard<CCriticalSection> inner(lock); // same thread again
                ++counter;
            }
        });
    for (auto& t : threads)
        t.join();
    // 4 threads times 20000 rounds. The counter is a plain long, so increments that overlapped
    // could be lost and leave a smaller sum.
    EXPECT_EQ(counter, 80000);
}

TEST(HighResolutionClock, MonotonicAndResolvesMilliseconds)
{
    EXPECT_GE(CHighResolutionClock::GetFrequency(), 1000000);
    const long long start = CHighResolutionClock::GetTicks();
    long long previous = start;
    for (int i = 0; i < 1000; ++i) {
        const long long now = CHighResolutionClock::GetTicks();
        // Equal readings are allowed, since two calls can fall within one tick.
        ASSERT_GE(now, previous);
        previous = now;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double seconds = CHighResolutionClock::GetSeconds(start, CHighResolutionClock::GetTicks());
    // The lower bound stays under the 20 ms slept to allow for coarse timers. The wide upper bound
    // tolerates a busy machine but still catches a wrong unit.
    EXPECT_GE(seconds, 0.015);
    EXPECT_LT(seconds, 5.0);
}

TEST(DiskSpace, FolderFileAndMissingFile)
{
    TempFolder folder;
    std::ofstream(folder.File("present.bin")) << "x";

    unsigned long long forFolder = 0, forFile = 0, forMissing = 0;
    ASSERT_TRUE(CDiskSpace::GetFreeBytes(folder.Path().string().c_str(), forFolder));
    EXPECT_GT(forFolder, 0u);
    ASSERT_TRUE(CDiskSpace::GetFreeBytes(folder.File("present.bin").c_str(), forFile));
    EXPECT_GT(forFile, 0u);
    // A file about to be written is looked up by its folder.
    ASSERT_TRUE(CDiskSpace::GetFreeBytes(folder.File("not-yet.orz").c_str(), forMissing));
    EXPECT_GT(forMissing, 0u);

    unsigned long long untouched = 12345;
    EXPECT_FALSE(CDiskSpace::GetFreeBytes(nullptr, untouched));
    EXPECT_FALSE(CDiskSpace::GetFreeBytes("", untouched));
    // A refused path must leave the caller's variable as it was, not set it to zero.
    EXPECT_EQ(untouched, 12345u);
}

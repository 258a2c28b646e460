#include "ThreadPool.h"
#include "CancelTaskException.h"
#include "ProgressHook.h"
#include "StageProgressListener.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

class ThreadPoolTest : public ::testing::TestWithParam<int>
{
};

TEST_P(ThreadPoolTest, EveryTaskRunsExactlyOnceInEveryJob)
{
    ThreadPool pool;
    pool.setThreadCount(GetParam());
    // Many short jobs in a row, as the smoother runs them, with task counts on both
    // sides of the thread count, and with extras (none, or all tasks extras).
    for (int job = 0; job < 400; ++job) {
        const int count = job % 23;
        const int extras = (job / 23) % 4 * 3;
        const int total = count + extras;
        std::vector<std::atomic<int>> runs(static_cast<size_t>(total));
        const auto task = [&](int32_t k) { runs[size_t(k)].fetch_add(1); };
        if (job % 2)
            pool.runWithExtras(count, extras, task);
        else
            pool.run(total, task);
        for (int k = 0; k < total; ++k)
            ASSERT_EQ(runs[size_t(k)].load(), 1) << "job " << job << " task " << k << " of " << count << "+" << extras;
    }
}

TEST_P(ThreadPoolTest, PartialSumsInTaskOrderGiveTheSameBitsForAnyThreadCount)
{
    std::vector<double> values(100000);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = 1.0 / double(i + 1) * ((i % 3) ? 1.0 : -1e-3);
    auto partitionedSum = [&](ThreadPool& pool) {
        const int32_t parts = ThreadPool::partCount(int64_t(values.size()), 1000, 64);
        std::vector<double> partial(static_cast<size_t>(parts));
        pool.run(parts, [&](int32_t k) {
            double s = 0.0;
            for (int64_t i = ThreadPool::partBegin(int64_t(values.size()), parts, k);
                 i < ThreadPool::partBegin(int64_t(values.size()), parts, k + 1); ++i)
                s += values[size_t(i)];
            partial[size_t(k)] = s;
        });
        double total = 0.0;
        for (double p : partial)
            total += p;
        return total;
    };
    ThreadPool one;
    one.setThreadCount(1);
    ThreadPool many;
    many.setThreadCount(GetParam());
    EXPECT_EQ(partitionedSum(one), partitionedSum(many));
}

// Block sums: the blocks' sums in block order, the same with or without a pool and
// for any thread count; a sum of one block or less is the plain sum in order.
TEST_P(ThreadPoolTest, BlockSumsDependOnTheCountAlone)
{
    const int64_t block = ThreadPool::kSumBlock;
    std::vector<double> values(size_t(3 * block + 123));
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = 1.0 / double(i + 1) * ((i % 3) ? 1.0 : -1e-3);
    const auto blockSum = [&](int64_t begin, int64_t end) {
        double s = 0.0;
        for (int64_t i = begin; i < end; ++i)
            s += values[size_t(i)];
        return s;
    };
    ThreadPool pool;
    pool.setThreadCount(GetParam());
    for (const int64_t count : {int64_t(0), int64_t(1), block - 1, block, block + 1, int64_t(values.size())}) {
        double expected = 0.0;
        for (int64_t b = 0; b < count; b += block)
            expected += blockSum(b, std::min(count, b + block));
        if (count <= block)
            expected = blockSum(0, count);
        EXPECT_EQ(ThreadPool::sumInBlocks(&pool, count, blockSum), expected) << count;
        EXPECT_EQ(ThreadPool::sumInBlocks(nullptr, count, blockSum), expected) << count;
    }
}

TEST_P(ThreadPoolTest, AnExceptionInATaskReachesTheCallerAndStopsTheHandingOut)
{
    ThreadPool pool;
    pool.setThreadCount(GetParam());
    std::atomic<int> started{0};
    EXPECT_THROW(pool.run(10000,
                          [&](int32_t k) {
                              started.fetch_add(1);
                              if (k == 3)
                                  throw std::bad_alloc();
                              std::this_thread::sleep_for(std::chrono::microseconds(50));
                          }),
                 std::bad_alloc);
    EXPECT_LT(started.load(), 10000);
    // The pool is usable afterwards.
    std::atomic<int> runs{0};
    pool.run(50, [&](int32_t) { runs.fetch_add(1); });
    EXPECT_EQ(runs.load(), 50);
}

TEST_P(ThreadPoolTest, OfSeveralFailedTasksTheLowestNumberedWins)
{
    ThreadPool pool;
    pool.setThreadCount(GetParam());
    // Every task fails; whichever threads get there first, the caller sees task 0's
    // exception, since task 0 is always handed out first.
    try {
        pool.run(64, [&](int32_t k) { throw std::runtime_error(std::to_string(k)); });
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "0");
    }
}

// A cancellable job: the calling thread looks at the cancel before each task it takes,
// and only that thread (the listener is not made for the workers). A cancel that comes
// while tasks run ends the handing out, and the pool's next jobs, cancellable or not,
// run whole.
TEST_P(ThreadPoolTest, ACancelEndsACancellableJobOnTheCallingThread)
{
    class CancelLater : public StageProgressListener
    {
    public:
        explicit CancelLater(std::thread::id c)
            : caller(c)
        {
            setProgressReporter(this);
        }
        ~CancelLater() override { setProgressReporter(nullptr); }
        bool onStageProgress(int, int, int) override { return false; }
        bool onCancelCheck() override
        {
            if (std::this_thread::get_id() != caller)
                foreign.fetch_add(1);
            return cancel.load();
        }
        std::thread::id caller;
        std::atomic<bool> cancel{false};
        std::atomic<int> foreign{0};
    } listener(std::this_thread::get_id());

    ThreadPool pool;
    pool.setThreadCount(GetParam());
    const int count = 4000;
    std::atomic<int> started{0};
    EXPECT_THROW(pool.runCancellable(count,
                                     [&](int32_t k) {
                                         started.fetch_add(1);
                                         if (k == 40)
                                             listener.cancel = true;
                                         std::this_thread::sleep_for(std::chrono::microseconds(20));
                                     }),
                 CancelTaskException);
    EXPECT_LT(started.load(), count / 2);
    EXPECT_EQ(listener.foreign.load(), 0);

    listener.cancel = false;
    std::atomic<int> runs{0};
    pool.runCancellable(50, [&](int32_t) { runs.fetch_add(1); });
    EXPECT_EQ(runs.load(), 50);
    // A job that is not cancellable never looks.
    listener.cancel = true;
    pool.run(50, [&](int32_t) { runs.fetch_add(1); });
    EXPECT_EQ(runs.load(), 100);
    EXPECT_THROW(ThreadPool::runCancellableOn(nullptr, 5, [&](int32_t) { runs.fetch_add(1); }), CancelTaskException);
    EXPECT_EQ(runs.load(), 100);
}

TEST_P(ThreadPoolTest, JobsAfterIdlePausesAndSlowTasksAllComplete)
{
    // Pauses longer than the workers' spin send them to sleep between jobs, and one slow
    // task makes the caller sleep until it ends: a lost wake-up hangs this test.
    ThreadPool pool;
    pool.setThreadCount(GetParam());
    for (int job = 0; job < 12; ++job) {
        std::this_thread::sleep_for(std::chrono::milliseconds(job % 3 == 0 ? 5 : 0));
        const int count = 2 + job % 9;
        std::atomic<int> runs{0};
        pool.run(count, [&](int32_t k) {
            if (k == count - 1)
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
            runs.fetch_add(1);
        });
        ASSERT_EQ(runs.load(), count) << "job " << job;
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, ThreadPoolTest, ::testing::Values(1, 2, 8));

TEST(ThreadPoolCount, EnvironmentSetsTheDefaultCount)
{
    ::setenv("LUAR_THREADS", "3", 1);
    EXPECT_EQ(ThreadPool::defaultThreadCount(), 3);
    ::setenv("LUAR_THREADS", "zero", 1);
    EXPECT_GE(ThreadPool::defaultThreadCount(), 1);
    ::unsetenv("LUAR_THREADS");
    EXPECT_GE(ThreadPool::defaultThreadCount(), 1);
}

TEST(ThreadPoolCount, PartsDependOnTheWorkOnly)
{
    EXPECT_EQ(ThreadPool::partCount(0, 100, 64), 1);
    EXPECT_EQ(ThreadPool::partCount(250, 100, 64), 2);
    EXPECT_EQ(ThreadPool::partCount(1000000, 100, 64), 64);
    // The parts cover the range without gaps.
    EXPECT_EQ(ThreadPool::partBegin(1000, 7, 0), 0);
    EXPECT_EQ(ThreadPool::partBegin(1000, 7, 7), 1000);
}

TEST(ThreadPoolCount, WholeItemsSplitIntoPartsOfAboutEqualSize)
{
    struct Case
    {
        std::vector<int32_t> starts; // item i covers [starts[i], starts[i + 1])
        int32_t parts;
        std::vector<int32_t> bounds;
    };
    const Case cases[] = {
        // An empty item and one item bigger than a part.
        {{0, 5, 5, 10, 30, 31}, 3, {0, 3, 4, 5}},
        // More parts than items: some parts stay empty.
        {{0, 10, 20}, 4, {0, 1, 1, 2, 2}},
        {{0, 7}, 1, {0, 1}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> bounds(size_t(c.parts) + 1, -1);
        ThreadPool::splitWholeItems(c.starts.data(), int32_t(c.starts.size()) - 1, c.parts, bounds.data());
        EXPECT_EQ(bounds, c.bounds);
    }
}

} // namespace

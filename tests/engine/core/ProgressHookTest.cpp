#include "ProgressHook.h"
#include "CancelTaskException.h"
#include "StageProgressListener.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>
#include <vector>

namespace {

using Triple = std::tuple<int, int, int>;

// Records every forwarded triple; cancels while cancelNext is set.
class RecordingListener : public StageProgressListener
{
public:
    bool onStageProgress(int module, int step, int value) override
    {
        received.emplace_back(module, step, value);
        return cancelNext;
    }

    bool onCancelCheck() override { return cancelNext; }

    std::vector<Triple> received;
    bool cancelNext = false;
};

// The hook state lives for the whole process; each test registers its own listener
// and uses module numbers of its own, so the tests do not depend on their order.
class ProgressHook : public ::testing::Test
{
protected:
    void SetUp() override { setProgressReporter(&listener); }
    void TearDown() override { setProgressReporter(nullptr); }

    RecordingListener listener;
};

TEST_F(ProgressHook, RepeatedTripleIsForwardedOnce)
{
    reportProgress(101, 1, 5);
    reportProgress(101, 1, 5);
    reportProgress(101, 1, 6);
    reportProgress(101, 2, 6);
    reportProgress(101, 2, 6);
    const std::vector<Triple> expected = {{101, 1, 5}, {101, 1, 6}, {101, 2, 6}};
    EXPECT_EQ(listener.received, expected);
}

// The last triple outlives a task: the first report of the next task is dropped when
// it equals the last report of the previous one.
TEST_F(ProgressHook, TripleEqualToTheLastOfAnEarlierTaskIsDropped)
{
    reportProgress(102, 3, 100);
    RecordingListener nextTask;
    setProgressReporter(&nextTask);
    reportProgress(102, 3, 100);
    reportProgress(102, 3, 0);
    const std::vector<Triple> expected = {{102, 3, 0}};
    EXPECT_EQ(nextTask.received, expected);
}

TEST_F(ProgressHook, ReturnsTheListenersAnswer)
{
    EXPECT_EQ(reportProgress(103, 1, 1), 0);
    EXPECT_EQ(reportProgress(103, 1, 1), 0); // dropped repeat
}

TEST_F(ProgressHook, CancelThrowsWithTheTaskText)
{
    listener.cancelNext = true;
    try {
        reportProgress(104, 1, 7);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_NE(dynamic_cast<const CancelTaskException*>(&e), nullptr);
        EXPECT_STREQ(e.what(), "Task was cancelled");
    }
}

// A cancelled triple is not stored as the last one, so the same triple is forwarded
// again by the next task.
TEST_F(ProgressHook, CancelledTripleIsForwardedAgain)
{
    reportProgress(105, 1, 1);
    listener.cancelNext = true;
    EXPECT_THROW(reportProgress(105, 1, 2), CancelTaskException);
    listener.cancelNext = false;
    EXPECT_EQ(reportProgress(105, 1, 2), 0);
    const std::vector<Triple> expected = {{105, 1, 1}, {105, 1, 2}, {105, 1, 2}};
    EXPECT_EQ(listener.received, expected);
}

TEST_F(ProgressHook, WithoutListenerNothingIsForwardedOrStored)
{
    reportProgress(106, 1, 1);
    setProgressReporter(nullptr);
    EXPECT_EQ(reportProgress(106, 4, 4), 0);
    EXPECT_NO_THROW(reportProgress(106, 4, 5));
    // (106, 4, 4) was not stored as the last triple, so it is forwarded now.
    setProgressReporter(&listener);
    reportProgress(106, 4, 4);
    const std::vector<Triple> expected = {{106, 1, 1}, {106, 4, 4}};
    EXPECT_EQ(listener.received, expected);
}

TEST_F(ProgressHook, ScaledReportsRoundToTheNearestStep)
{
    struct Case
    {
        bool by500;
        int i;
        int n;
        int value;
    };
    const Case cases[] = {
        {false, 1, 3, 17},
        {true, 1, 3, 167},
        {false, 0, 9, 0},
        {false, 9, 9, 50},
        {true, 9, 9, 500},
        {false, 1, 4, 13},  // 12.5 rounds up
        {true, 1, 1000, 1}, // 0.5 rounds up
        // Products past 32 bits: 50,000,000 * 50 and 10,000,000 * 500.
        {false, 50000000, 100000000, 25},
        {true, 10000000, 20000000, 250},
        {true, 2000000000, 2000000000, 500},
    };
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.by500 ? "500: " : "50: ") << c.i << "/" << c.n);
        listener.received.clear();
        ++step; // a fresh step per case, so no report is dropped as a repeat
        if (c.by500)
            reportProgressScaled500(107, step, c.i, c.n);
        else
            reportProgressScaled50(107, step, c.i, c.n);
        ASSERT_EQ(listener.received.size(), 1u);
        EXPECT_EQ(std::get<2>(listener.received[0]), c.value);
    }
}

TEST_F(ProgressHook, ScaledReportOfAnEmptyRangeGivesZero)
{
    reportProgressScaled50(108, 1, 3, 0);
    reportProgressScaled500(108, 2, 0, 0);
    const std::vector<Triple> expected = {{108, 1, 0}, {108, 2, 0}};
    EXPECT_EQ(listener.received, expected);
}

// Run in a fresh process: the last triple starts as (0, 0, 0), so the very first
// report (0, 0, 0) of the program is dropped.
TEST(ProgressHookStart, FirstReportOfZerosIsDropped)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            RecordingListener fresh;
            setProgressReporter(&fresh);
            reportProgress(0, 0, 0);
            reportProgress(0, 0, 1);
            std::exit(fresh.received.size() == 1 && fresh.received[0] == Triple{0, 0, 1} ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace

// A look at the cancel without a report: it throws when the listener cancels, and it
// neither forwards a triple nor changes the last one.
TEST_F(ProgressHook, CancelCheckAsksWithoutAReport)
{
    reportProgress(105, 1, 3);
    EXPECT_NO_THROW(checkCancel());
    listener.cancelNext = true;
    EXPECT_THROW(checkCancel(), CancelTaskException);
    listener.cancelNext = false;
    reportProgress(105, 1, 3);
    const std::vector<Triple> expected = {{105, 1, 3}};
    EXPECT_EQ(listener.received, expected);
    setProgressReporter(nullptr);
    EXPECT_NO_THROW(checkCancel());
}

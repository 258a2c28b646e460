#pragma once
// The engine's worker threads. A stage hands the pool a number of tasks, numbered
// 0 .. count - 1, and a function to run on each; run() returns when every task is done.
// The calling thread works on tasks too. Each thread first takes the tasks of its own
// equal run of the task numbers (a stage that runs the same split again finds its
// part's data in the cache that wrote it last), then helps with the other runs; which
// thread runs a task is still left to chance, so a task must write only its own part
// of the output; a stage that sums partial results splits its work into a number of
// tasks that does not depend on the thread count and adds the partial results
// afterwards in task order. That way the result is the same, to the last bit, for any
// number of threads.
//
// An exception thrown by a task (cancellation, out of memory) stops the handing out
// of further tasks and is thrown again by run() on the calling thread once the tasks
// already started have ended; when several tasks throw, the one with the lowest task
// number wins. Progress is never reported from inside a task: the progress hook belongs
// to the calling thread.
//
// The thread count is the number of processors the process may use, or the value of
// the environment variable LUAR_THREADS (1 runs every task on the calling thread).
// Threads start on the first run() that needs them and end with the pool. One run() at a time: the
// pool belongs to one engine, and an engine runs one stage at a time.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class ThreadPool
{
public:
    ThreadPool();
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // Threads used by run(), the calling thread included; at least 1.
    int32_t threadCount() const { return threadCount_; }
    // Changes the thread count (tests and benches); stops the current workers.
    void setThreadCount(int32_t count);
    // The default: LUAR_THREADS when set to a positive number, else the number of
    // processors the process may run on.
    static int32_t defaultThreadCount();
    static int32_t availableProcessors();

    // Runs task(0) .. task(count - 1) and returns when all have ended.
    void run(int32_t count, const std::function<void(int32_t)>& task);
    // Runs task(0) .. task(count + extras - 1): the first count tasks go to the threads'
    // runs as run(count) gives them out, so that they meet the data of a stage split the
    // same way; the extras go to the threads that are done with their own runs.
    void runWithExtras(int32_t count, int32_t extras, const std::function<void(int32_t)>& task);
    // run() on `pool`, or the tasks in turn on the calling thread when it is null.
    static void runOn(ThreadPool* pool, int32_t count, const std::function<void(int32_t)>& task);
    // run(), with a look at the cancel (checkCancel()) by the calling thread before each
    // task it takes: a cancel ends the handing out of tasks as a task's exception does
    // and is thrown again once the tasks already started have ended, before any task's
    // own exception. For jobs long enough for a cancel to wait on; the tasks themselves
    // never look (the progress hook belongs to the calling thread).
    void runCancellable(int32_t count, const std::function<void(int32_t)>& task);
    // runCancellable() on `pool`, or the tasks in turn with a look before each when it is null.
    static void runCancellableOn(ThreadPool* pool, int32_t count, const std::function<void(int32_t)>& task);

    // Splits [0, total) into the fixed number of parts that run() tasks take, each at
    // least minPart long (the last may be shorter); part k is [partBegin(k), partBegin(k + 1)).
    static int32_t partCount(int64_t total, int64_t minPart, int32_t maxParts = 64);
    static int64_t partBegin(int64_t total, int32_t parts, int32_t k) { return total * k / parts; }
    // Splits the items 0 .. count - 1, item i covering [starts[i], starts[i + 1]) of a
    // total of starts[count], into parts runs of whole items of about equal size: part k
    // holds the items bounds[k] .. bounds[k + 1] - 1 (bounds has parts + 1 places).
    static void splitWholeItems(const int32_t* starts, int32_t count, int32_t parts, int32_t* bounds);

    // Terms added up per block in a long sum.
    static constexpr int64_t kSumBlock = 32768;
    // A sum over [0, count) in fixed blocks of kSumBlock terms: blockSum(begin, end)
    // returns the sum of one block's terms, added in order from 0; the blocks run as
    // tasks of `pool` (or in turn on the calling thread when it is null) and their sums
    // are added in block order. The result depends on count alone, and up to one block
    // it is the sum of one pass in order.
    static double sumInBlocks(ThreadPool* pool, int64_t count,
                              const std::function<double(int64_t begin, int64_t end)>& blockSum);
    // The same sum of terms[0] .. terms[count - 1].
    static double sumInBlocks(ThreadPool* pool, const double* terms, int64_t count);

private:
    void startWorkers();
    void stopWorkers();
    void workerLoop(int32_t self, uint64_t seen);
    // Takes and runs tasks of the current job until none is left: those of the thread's
    // own run first, then those of the runs after it.
    void work(int32_t self);
    // Runs task k, keeping its exception when it is the lowest-numbered one so far.
    void runTask(int32_t k);
    // A worker is done with the job it entered: it clears its flag.
    void leaveJob(int32_t self);
    // The calling thread's look at the cancel in a cancellable job: false when the job
    // is to end, with the cancel kept as the job's exception.
    bool callerMayGoOn();

    int32_t threadCount_ = 1;
    // Whether waiting threads spin before they sleep: not with more threads than processors.
    bool spins_ = true;
    std::vector<std::thread> workers_;

    // The current job: written by the calling thread before generation_ turns odd (the
    // job is open), read by the workers that saw it turn. generation_ turns even again
    // when the caller has run out of tasks; a worker raises its flag in inJob_ and then
    // checks that the job it saw is still open, so once the caller has closed the job
    // and seen every flag clear, no worker touches the job any more.
    const std::function<void(int32_t)>* task_ = nullptr;
    std::atomic<uint64_t> generation_{0};
    std::atomic<bool> stopping_{false};
    // Thread t's run of the current job's tasks: next .. end - 1 are still to be taken
    // (by t, or by a thread that has run out of its own); each on a cache line of its
    // own. The run after the threads' holds the job's extras.
    struct alignas(64) TaskRun
    {
        std::atomic<int32_t> next{0};
        int32_t end = 0;
    };
    std::unique_ptr<TaskRun[]> runs_;
    // failed_ ends the handing out early.
    std::atomic<bool> failed_{false};
    // Whether the calling thread looks at the cancel before each task of the current job.
    bool cancellable_ = false;
    // Per worker, whether it is inside the current job; each flag on a cache line of
    // its own, so that workers entering and leaving a job do not queue for one line.
    struct alignas(64) WorkerFlag
    {
        std::atomic<bool> value{false};
    };
    std::unique_ptr<WorkerFlag[]> inJob_;
    // Sleeping is the slow path: a worker spins a while for the next job, and the
    // caller spins a while for the workers to finish; either sleeps only after that,
    // and is only woken (under mutex_) when it announced that it sleeps.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::atomic<int32_t> sleepers_{0};
    std::atomic<bool> callerSleeps_{false};
    // The exception of the lowest-numbered failed task (guarded by mutex_).
    std::exception_ptr error_;
    int32_t errorTask_ = -1;
};

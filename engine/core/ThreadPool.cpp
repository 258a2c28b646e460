#include "ThreadPool.h"

#include "ProgressHook.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

// How long an idle worker watches for the next job before it sleeps, and how long the
// caller watches for the last tasks to end before it sleeps: a stage that runs many
// short jobs in a row (several per potential evaluation, with short serial steps in
// between) hands them out without a trip through the scheduler, while an idle pool
// soon costs no processor time.
constexpr auto kWorkerSpin = std::chrono::microseconds(2000);
constexpr auto kCallerSpin = std::chrono::microseconds(200);
// With more threads than processors a spinning thread holds up the one it waits for,
// so then they sleep at once.
constexpr auto kNoSpin = std::chrono::microseconds(0);
// Pause rounds between two looks at the clock.
constexpr int kRoundsPerClockCheck = 64;
// A wait longer than this is likely one for a thread that lost its processor (on a
// busy machine the worker holding the last task may be waiting for this one's); from
// then on a spinning thread offers its processor at each look at the clock.
constexpr auto kYieldAfter = std::chrono::microseconds(20);

inline void cpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Spins until done() holds or the time is up; true when done() held.
template <typename Done> bool spinUntil(Done done, std::chrono::microseconds limit)
{
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + limit;
    for (;;) {
        for (int i = 0; i < kRoundsPerClockCheck; ++i) {
            if (done())
                return true;
            cpuRelax();
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= end)
            return done();
        if (now - start >= kYieldAfter)
            std::this_thread::yield();
    }
}

} // namespace

ThreadPool::ThreadPool()
    : threadCount_(defaultThreadCount())
    , spins_(threadCount_ <= availableProcessors())
{}

ThreadPool::~ThreadPool()
{
    stopWorkers();
}

int32_t ThreadPool::defaultThreadCount()
{
    if (const char* text = std::getenv("LUAR_THREADS")) {
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        if (end != text && *end == 0 && n > 0)
            return int32_t(std::min<long>(n, 256));
    }
    return availableProcessors();
}

int32_t ThreadPool::availableProcessors()
{
#if defined(__linux__)
    // The processors this process may run on (a container or taskset may allow fewer
    // than the machine has).
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0)
        return std::min(CPU_COUNT(&set), 256);
#endif
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? int32_t(std::min<unsigned>(cores, 256)) : 1;
}

void ThreadPool::setThreadCount(int32_t count)
{
    stopWorkers();
    threadCount_ = std::max<int32_t>(1, count);
    spins_ = threadCount_ <= availableProcessors();
}

int32_t ThreadPool::partCount(int64_t total, int64_t minPart, int32_t maxParts)
{
    if (total <= 0)
        return 1;
    const int64_t parts = std::max<int64_t>(1, total / std::max<int64_t>(1, minPart));
    return int32_t(std::min<int64_t>(parts, std::max(1, maxParts)));
}

double ThreadPool::sumInBlocks(ThreadPool* pool, int64_t count,
                               const std::function<double(int64_t begin, int64_t end)>& blockSum)
{
    if (count <= 0)
        return 0.0;
    const int64_t blocks = (count + kSumBlock - 1) / kSumBlock;
    if (blocks == 1)
        return blockSum(0, count);
    std::vector<double> sums(size_t(blocks), 0.0);
    const auto sumBlock = [&](int32_t b) {
        sums[size_t(b)] = blockSum(b * kSumBlock, std::min(count, (b + 1) * kSumBlock));
    };
    runOn(pool, int32_t(blocks), sumBlock);
    double total = 0.0;
    for (const double sum : sums)
        total += sum;
    return total;
}

double ThreadPool::sumInBlocks(ThreadPool* pool, const double* terms, int64_t count)
{
    return sumInBlocks(pool, count, [terms](int64_t begin, int64_t end) {
        double sum = 0.0;
        for (int64_t k = begin; k < end; ++k)
            sum += terms[k];
        return sum;
    });
}

void ThreadPool::runOn(ThreadPool* pool, int32_t count, const std::function<void(int32_t)>& task)
{
    if (pool) {
        pool->run(count, task);
        return;
    }
    for (int32_t k = 0; k < count; ++k)
        task(k);
}

void ThreadPool::runCancellable(int32_t count, const std::function<void(int32_t)>& task)
{
    // The flag ends with the job, however the job ends.
    struct Cancellable
    {
        bool& flag;
        ~Cancellable() { flag = false; }
    } cancellable{cancellable_};
    cancellable_ = true;
    runWithExtras(count, 0, task);
}

void ThreadPool::runCancellableOn(ThreadPool* pool, int32_t count, const std::function<void(int32_t)>& task)
{
    if (pool) {
        pool->runCancellable(count, task);
        return;
    }
    for (int32_t k = 0; k < count; ++k) {
        checkCancel();
        task(k);
    }
}

bool ThreadPool::callerMayGoOn()
{
    try {
        checkCancel();
        return true;
    } catch (...) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Before every task's exception: the tasks are numbered from 0.
        error_ = std::current_exception();
        errorTask_ = -1;
        failed_.store(true, std::memory_order_relaxed);
        return false;
    }
}

void ThreadPool::splitWholeItems(const int32_t* starts, int32_t count, int32_t parts, int32_t* bounds)
{
    const int64_t total = starts[count];
    int32_t part = 0;
    bounds[0] = 0;
    for (int32_t i = 0; i < count && part + 1 < parts; ++i)
        while (part + 1 < parts && starts[i + 1] >= partBegin(total, parts, part + 1))
            bounds[++part] = i + 1;
    while (part + 1 < parts)
        bounds[++part] = count;
    bounds[parts] = count;
}

void ThreadPool::startWorkers()
{
    stopping_.store(false);
    // A worker waits for the first job opened after now, however late it starts.
    const uint64_t current = generation_.load();
    runs_ = std::make_unique<TaskRun[]>(size_t(threadCount_) + 1);
    inJob_ = std::make_unique<WorkerFlag[]>(size_t(threadCount_));
    workers_.reserve(size_t(threadCount_ - 1));
    for (int32_t t = 1; t < threadCount_; ++t)
        workers_.emplace_back(&ThreadPool::workerLoop, this, t, current);
}

void ThreadPool::stopWorkers()
{
    if (workers_.empty())
        return;
    stopping_.store(true);
    // Two steps keep the generation even: no job is open.
    generation_.fetch_add(2);
    {
        std::lock_guard<std::mutex> lock(mutex_);
    }
    wake_.notify_all();
    for (std::thread& t : workers_)
        t.join();
    workers_.clear();
    stopping_.store(false);
}

void ThreadPool::run(int32_t count, const std::function<void(int32_t)>& task)
{
    runWithExtras(count, 0, task);
}

void ThreadPool::runWithExtras(int32_t count, int32_t extras, const std::function<void(int32_t)>& task)
{
    count = std::max(count, 0);
    extras = std::max(extras, 0);
    if (count == 0) {
        count = extras;
        extras = 0;
    }
    if (count == 0)
        return;
    if (threadCount_ <= 1 || count + extras == 1) {
        for (int32_t k = 0; k < count + extras; ++k) {
            if (cancellable_)
                checkCancel();
            task(k);
        }
        return;
    }
    if (workers_.empty())
        startWorkers();
    // No worker is inside a job now (the last run() saw every worker's flag clear after
    // closing its job), so the job can be written without a lock.
    task_ = &task;
    // Thread t's run starts at the ceiling of t / threadCount_ of the tasks, so the
    // caller's run holds task 0 however few tasks there are. Task 0 is the caller's
    // first, whatever happens to the others.
    const auto runBegin = [&](int32_t t) { return int32_t((int64_t(count) * t + threadCount_ - 1) / threadCount_); };
    for (int32_t t = 0; t < threadCount_; ++t) {
        runs_[t].next.store(runBegin(t), std::memory_order_relaxed);
        runs_[t].end = runBegin(t + 1);
    }
    runs_[0].next.store(1, std::memory_order_relaxed);
    runs_[threadCount_].next.store(count, std::memory_order_relaxed);
    runs_[threadCount_].end = count + extras;
    failed_.store(false, std::memory_order_relaxed);
    error_ = nullptr;
    errorTask_ = -1;
    generation_.fetch_add(1); // odd: the job is open
    if (sleepers_.load() > 0) {
        // Only as many sleeping workers as there are tasks beyond the caller's own.
        // Taking the lock makes sure a worker that announced its sleep is waiting.
        {
            std::lock_guard<std::mutex> lock(mutex_);
        }
        const int32_t helpers = std::min<int32_t>(count + extras - 1, int32_t(workers_.size()));
        if (helpers >= int32_t(workers_.size()))
            wake_.notify_all();
        else
            for (int32_t i = 0; i < helpers; ++i)
                wake_.notify_one();
    }
    if (!cancellable_ || callerMayGoOn()) {
        runTask(0);
        work(0);
    }
    // Every task is taken: close the job, then wait for the workers still running one.
    // A worker that comes only now finds the job closed and does not hold the caller up.
    generation_.fetch_add(1);
    const auto idle = [this] {
        for (int32_t t = 1; t < threadCount_; ++t)
            if (inJob_[t].value.load())
                return false;
        return true;
    };
    if (!spinUntil(idle, spins_ ? kCallerSpin : kNoSpin)) {
        std::unique_lock<std::mutex> lock(mutex_);
        callerSleeps_.store(true);
        done_.wait(lock, idle);
        callerSleeps_.store(false);
    }
    task_ = nullptr;
    std::exception_ptr error = error_;
    error_ = nullptr;
    if (error)
        std::rethrow_exception(error);
}

void ThreadPool::work(int32_t self)
{
    // The thread's own run, the extras, then the other threads' runs.
    for (int32_t i = 0; i <= threadCount_; ++i)
        for (TaskRun& run = runs_[i == 0 ? self : i == 1 ? threadCount_ : (self + i - 1) % threadCount_];;) {
            if (failed_.load(std::memory_order_relaxed))
                return;
            // A run that is used up is left without a write to its line.
            if (run.next.load(std::memory_order_relaxed) >= run.end)
                break;
            if (self == 0 && cancellable_ && !callerMayGoOn())
                return;
            const int32_t k = run.next.fetch_add(1, std::memory_order_relaxed);
            if (k >= run.end)
                break;
            runTask(k);
        }
}

void ThreadPool::runTask(int32_t k)
{
    try {
        (*task_)(k);
    } catch (...) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!error_ || k < errorTask_) {
            error_ = std::current_exception();
            errorTask_ = k;
        }
        failed_.store(true, std::memory_order_relaxed);
    }
}

void ThreadPool::leaveJob(int32_t self)
{
    inJob_[self].value.store(false);
    if (callerSleeps_.load()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
        }
        done_.notify_one();
    }
}

void ThreadPool::workerLoop(int32_t self, uint64_t seen)
{
    for (;;) {
        const auto changed = [&] { return generation_.load(std::memory_order_acquire) != seen; };
        if (!spinUntil(changed, spins_ ? kWorkerSpin : kNoSpin)) {
            std::unique_lock<std::mutex> lock(mutex_);
            sleepers_.fetch_add(1);
            wake_.wait(lock, [&] { return generation_.load() != seen; });
            sleepers_.fetch_sub(1);
        }
        const uint64_t generation = generation_.load();
        seen = generation;
        if (stopping_.load())
            return;
        if (!(generation & 1))
            continue; // no job open
        inJob_[self].value.store(true);
        if (generation_.load() == generation)
            work(self);
        leaveJob(self);
    }
}

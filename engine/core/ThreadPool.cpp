#include "ThreadPool.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Rounds a waiting worker checks for a new job before it sleeps: a stage that runs
// many short jobs in a row (one per potential evaluation) wakes its workers without
// a trip through the scheduler, while an idle pool costs no processor time.
constexpr int kSpinRounds = 200;

inline void cpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

} // namespace

ThreadPool::ThreadPool() : threadCount_(defaultThreadCount()) {}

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
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? int32_t(std::min<unsigned>(cores, 256)) : 1;
}

void ThreadPool::setThreadCount(int32_t count)
{
    stopWorkers();
    threadCount_ = std::max<int32_t>(1, count);
}

int32_t ThreadPool::partCount(int64_t total, int64_t minPart, int32_t maxParts)
{
    if (total <= 0)
        return 1;
    const int64_t parts = std::max<int64_t>(1, total / std::max<int64_t>(1, minPart));
    return int32_t(std::min<int64_t>(parts, std::max(1, maxParts)));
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
    stopping_ = false;
    // A worker waits for the first generation after the one current now, however
    // late it starts.
    const uint64_t current = generation_.load(std::memory_order_relaxed);
    workers_.reserve(size_t(threadCount_ - 1));
    for (int32_t t = 1; t < threadCount_; ++t)
        workers_.emplace_back(&ThreadPool::workerLoop, this, current);
}

void ThreadPool::stopWorkers()
{
    if (workers_.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        generation_.fetch_add(1, std::memory_order_release);
    }
    wake_.notify_all();
    for (std::thread& t : workers_)
        t.join();
    workers_.clear();
    stopping_ = false;
}

void ThreadPool::run(int32_t count, const std::function<void(int32_t)>& task)
{
    if (count <= 0)
        return;
    if (threadCount_ <= 1 || count == 1) {
        for (int32_t k = 0; k < count; ++k)
            task(k);
        return;
    }
    if (workers_.empty())
        startWorkers();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        task_ = &task;
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        failed_.store(false, std::memory_order_relaxed);
        error_ = nullptr;
        errorTask_ = -1;
        generation_.fetch_add(1, std::memory_order_release);
    }
    // Only as many sleeping workers as there are tasks beyond the caller's own.
    const int32_t helpers = std::min<int32_t>(count - 1, int32_t(workers_.size()));
    if (helpers >= int32_t(workers_.size()))
        wake_.notify_all();
    else
        for (int32_t i = 0; i < helpers; ++i)
            wake_.notify_one();
    work();
    // Every task is taken; wait for the workers still running one. A worker that wakes
    // only now finds the job gone and does not hold the caller up.
    std::exception_ptr error;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return active_ == 0; });
        task_ = nullptr;
        error = error_;
        error_ = nullptr;
    }
    if (error)
        std::rethrow_exception(error);
}

void ThreadPool::work()
{
    for (;;) {
        if (failed_.load(std::memory_order_relaxed))
            return;
        const int32_t k = next_.fetch_add(1, std::memory_order_relaxed);
        if (k >= count_)
            return;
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
}

void ThreadPool::workerLoop(uint64_t seen)
{
    for (;;) {
        bool woken = false;
        for (int i = 0; i < kSpinRounds; ++i) {
            if (generation_.load(std::memory_order_acquire) != seen) {
                woken = true;
                break;
            }
            cpuRelax();
        }
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (!woken)
                wake_.wait(lock, [&] { return generation_.load(std::memory_order_relaxed) != seen; });
            seen = generation_.load(std::memory_order_relaxed);
            if (stopping_)
                return;
            if (!task_ || next_.load(std::memory_order_relaxed) >= count_)
                continue;  // the job is over or fully taken
            ++active_;
        }
        work();
        bool last;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            last = --active_ == 0;
        }
        if (last)
            done_.notify_one();
    }
}

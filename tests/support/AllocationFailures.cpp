#include "AllocationFailures.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int64_t> countdown{-1};
std::atomic<bool> failed{false};
std::atomic<int64_t> count{0};

} // namespace

// Array new and delete are replaced as a pair on malloc and free, so that a sanitizer
// sees matching allocation and release functions.
void* operator new[](std::size_t size)
{
    count.fetch_add(1, std::memory_order_relaxed);
    if (countdown.load(std::memory_order_relaxed) >= 0 && countdown.fetch_sub(1) == 0) {
        failed = true;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace testsupport {

void failArrayAllocation(int64_t n)
{
    failed = false;
    countdown = n;
}

void stopFailingArrayAllocations()
{
    countdown = -1;
}

bool arrayAllocationFailed()
{
    return failed;
}

int64_t arrayAllocationCount()
{
    return count.load();
}

} // namespace testsupport

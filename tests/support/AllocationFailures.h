#pragma once
// Injected allocation failures for the engine's arrays. The engine allocates every
// Array1D and Array2D with array new, so the test programs replace the global array
// operator new with one that counts calls and, once armed, throws std::bad_alloc at a
// chosen call, exactly once. Unarmed it only counts; scalar new and malloc are untouched.
//
// The replacement is linked into every test program that uses the support library.

#include <cstdint>

namespace testsupport {

// The n-th array allocation from now (0: the next one) throws std::bad_alloc.
void failArrayAllocation(int64_t n);
// Disarms a failure that has not happened yet.
void stopFailingArrayAllocations();
// True once the armed failure was thrown (cleared by the next failArrayAllocation).
bool arrayAllocationFailed();
// Array allocations counted since the program started.
int64_t arrayAllocationCount();

} // namespace testsupport

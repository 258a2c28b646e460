#include "ColorIndexMap.h"

namespace {

// A bijective 32-bit mix (two multiply-xorshift rounds): every input bit reaches
// every output bit, so the low bits that pick the slot depend on all four channels.
uint32_t mixKey(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x21f0aaadu;
    x ^= x >> 15;
    x *= 0xd35a2d97u;
    x ^= x >> 15;
    return x;
}

constexpr size_t kMinSlots = 16;

} // namespace

size_t ColorIndexMap::homeSlot(uint32_t key) const
{
    return size_t(mixKey(key)) & (slots_.size() - 1);
}

const int32_t* ColorIndexMap::find(uint32_t key) const
{
    if (count_ == 0)
        return nullptr;
    const size_t mask = slots_.size() - 1;
    for (size_t i = homeSlot(key);; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.value == kEmpty)
            return nullptr;
        if (slot.key == key)
            return &slot.value;
    }
}

void ColorIndexMap::insertOrAssign(uint32_t key, int32_t value)
{
    // At most half full after the insertion keeps probe runs short.
    if (size_t(count_ + 1) * 2 > slots_.size())
        rehash(slots_.empty() ? kMinSlots : slots_.size() * 2);
    const size_t mask = slots_.size() - 1;
    for (size_t i = homeSlot(key);; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.value == kEmpty) {
            slot = {key, value};
            ++count_;
            return;
        }
        if (slot.key == key) {
            slot.value = value;
            return;
        }
    }
}

void ColorIndexMap::reserve(int32_t n)
{
    size_t slotCount = kMinSlots;
    while (slotCount < size_t(n) * 2)
        slotCount *= 2;
    if (slotCount > slots_.size())
        rehash(slotCount);
}

void ColorIndexMap::clear()
{
    std::vector<Slot>().swap(slots_);
    count_ = 0;
}

void ColorIndexMap::rehash(size_t slotCount)
{
    std::vector<Slot> old(slotCount, Slot{0, kEmpty});
    old.swap(slots_);
    const size_t mask = slotCount - 1;
    for (const Slot& entry : old) {
        if (entry.value == kEmpty)
            continue;
        size_t i = homeSlot(entry.key);
        while (slots_[i].value != kEmpty)
            i = (i + 1) & mask;
        slots_[i] = entry;
    }
}

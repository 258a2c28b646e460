#pragma once
// A map from packed colour to index, kept in one contiguous table: open addressing
// with linear probing, a power-of-two number of slots, at most half of them used.
// A picture of random colours puts about a million entries here; one block of
// 8-byte slots holds them without a heap node per colour, and a lookup touches one
// or two cache lines. Lookups and the set of entries do not depend on the order of
// insertion; forEach visits the entries in slot order, which callers must not rely on.
// Every 32-bit key can be stored; INT32_MIN cannot be stored as a value (it marks an
// empty slot). clear() gives the storage back.

#include <cstddef>
#include <cstdint>
#include <vector>

class ColorIndexMap
{
public:
    // The stored value, or null when the key is absent. The pointer is valid until
    // the next insertion or clear().
    const int32_t* find(uint32_t key) const;
    // Stores value under key, replacing a stored one.
    void insertOrAssign(uint32_t key, int32_t value);
    // Room for n entries without growing.
    void reserve(int32_t n);
    void clear();
    int32_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    template <typename F> void forEach(F visit) const
    {
        for (const Slot& slot : slots_)
            if (slot.value != kEmpty)
                visit(slot.key, slot.value);
    }

private:
    struct Slot
    {
        uint32_t key;
        int32_t value;
    };
    static constexpr int32_t kEmpty = INT32_MIN;

    // First slot of key's probe sequence: the key's bits mixed so that colours
    // differing in one channel spread over the whole table.
    size_t homeSlot(uint32_t key) const;
    void rehash(size_t slotCount);

    std::vector<Slot> slots_;
    int32_t count_ = 0;
};

#include "ColorIndexMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace {

// Every stored pair, gathered through forEach; fails on a key visited twice.
std::map<uint32_t, int32_t> entriesOf(const ColorIndexMap& table)
{
    std::map<uint32_t, int32_t> entries;
    table.forEach([&](uint32_t key, int32_t value) { EXPECT_TRUE(entries.emplace(key, value).second) << key; });
    return entries;
}

void expectSameAs(const ColorIndexMap& table, const std::map<uint32_t, int32_t>& reference)
{
    ASSERT_EQ(table.size(), int32_t(reference.size()));
    for (const auto& [key, value] : reference) {
        const int32_t* found = table.find(key);
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(*found, value) << key;
    }
    EXPECT_EQ(entriesOf(table), reference);
}

// Keys the table must tell apart: the ends of the key range (zero is transparent
// black) and keys alike in their low or high bits, which a weak mix would send to
// the same slots.
TEST(ColorIndexMap, StoresAndFindsKeysThatCrowdTheSameBits)
{
    struct Case
    {
        const char* name;
        std::vector<uint32_t> keys;
    };
    std::vector<Case> cases = {
        {"range ends", {0u, 0xffffffffu, 1u, 0x80000000u, 0x7fffffffu}},
        {"same low byte", {}},
        {"same high bytes", {}},
    };
    for (uint32_t i = 0; i < 4096; ++i) {
        cases[1].keys.push_back(i << 8 | 0x2a);
        cases[2].keys.push_back(0xff000000u | i);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColorIndexMap table;
        std::map<uint32_t, int32_t> reference;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            EXPECT_EQ(table.find(c.keys[i]), nullptr);
            table.insertOrAssign(c.keys[i], int32_t(i));
            reference[c.keys[i]] = int32_t(i);
        }
        expectSameAs(table, reference);
    }
}

// Random keys with repeats, stored values replaced, against an ordered map, through
// many growths of the table; a reserved table gives the same answers.
TEST(ColorIndexMap, AgreesWithAnOrderedMapThroughGrowth)
{
    std::mt19937 random(19);
    std::uniform_int_distribution<uint32_t> anyKey;
    std::vector<uint32_t> keys;
    for (int i = 0; i < 60000; ++i)
        keys.push_back(i % 3 == 2 ? keys[size_t(anyKey(random)) % keys.size()] : anyKey(random));

    ColorIndexMap grown;
    ColorIndexMap reserved;
    reserved.reserve(int32_t(keys.size()));
    std::map<uint32_t, int32_t> reference;
    for (size_t i = 0; i < keys.size(); ++i) {
        const int32_t value = int32_t(i) - 7;
        grown.insertOrAssign(keys[i], value);
        reserved.insertOrAssign(keys[i], value);
        reference[keys[i]] = value;
    }
    expectSameAs(grown, reference);
    expectSameAs(reserved, reference);
    for (int i = 0; i < 1000; ++i) {
        const uint32_t key = anyKey(random);
        EXPECT_EQ(grown.find(key) != nullptr, reference.count(key) == 1) << key;
    }
}

TEST(ColorIndexMap, ClearEmptiesAndCopiesAreIndependent)
{
    ColorIndexMap table;
    for (uint32_t key = 0; key < 100; ++key)
        table.insertOrAssign(key * 0x01010101u, int32_t(key));
    const ColorIndexMap copy = table;

    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find(0x01010101u), nullptr);
    EXPECT_TRUE(entriesOf(table).empty());
    table.insertOrAssign(5, 1);
    EXPECT_EQ(entriesOf(table), (std::map<uint32_t, int32_t>{{5u, 1}}));

    ASSERT_EQ(copy.size(), 100);
    ASSERT_NE(copy.find(0x01010101u), nullptr);
    EXPECT_EQ(*copy.find(0x01010101u), 1);
    EXPECT_EQ(copy.find(5), nullptr);
}

} // namespace

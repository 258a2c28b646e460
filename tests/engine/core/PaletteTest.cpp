/*
 * Exercises Palette's map from packed colour to index: indexForColor hands out the next index for
 * an unseen colour, rebuildMap fills the map from the colour list, and setNewPaletteFromMap
 * rewrites the list from the map. colorOf builds colours from bytes so they round back exactly.
 */
#include "Palette.h"
#include "BgraImage.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Color4f colorOf(uint8_t b, uint8_t g, uint8_t r, uint8_t a)
{
    return Color4f::fromPacked(packBgra(b, g, r, a));
}

TEST(Palette, IndexForColorHandsOutIndicesInOrderOfFirstAppearance)
{
    Palette palette;
    const uint32_t red = packBgra(0, 0, 255, 255);
    const uint32_t blue = packBgra(255, 0, 0, 255);
    // indexOf only looks up, so this miss adds nothing and red still gets index 0 next.
    EXPECT_EQ(palette.indexOf(red), -1);
    EXPECT_EQ(palette.indexForColor(red), 0);
    EXPECT_EQ(palette.indexForColor(blue), 1);
    EXPECT_EQ(palette.indexForColor(red), 0);
    EXPECT_EQ(palette.indexOf(blue), 1);
    EXPECT_EQ(palette.indexOfKey(blue), 1);
    palette.clearMap();
    EXPECT_EQ(palette.indexOf(red), -1);
}

// Rebuilding the map and taking the colours back from it removes duplicates (colours
// equal after rounding to bytes) and keeps the order of first appearance.
TEST(Palette, RebuildRemovesDuplicatesKeepingFirstAppearance)
{
    const Color4f a = colorOf(10, 20, 30, 255);
    const Color4f b = colorOf(200, 100, 0, 255);
    const Color4f c = colorOf(0, 0, 0, 0);
    Color4f nearlyA = a;
    nearlyA.g += 0.3f / 255.0f; // rounds to the same bytes as a

    Palette palette;
    const Color4f colors[] = {c, a, nearlyA, b, a, c};
    palette.colors.resize(6);
    for (int i = 0; i < 6; ++i)
        palette.colors[i] = colors[i];

    // The six entries give three distinct keys, c, a and b, each at the index where it first
    // appears; nearlyA and the repeats fall on existing keys.
    palette.rebuildMap();
    ASSERT_EQ(palette.indexByColor.size(), 3);
    EXPECT_EQ(palette.indexOf(c.toPacked()), 0);
    EXPECT_EQ(palette.indexOf(a.toPacked()), 1);
    EXPECT_EQ(palette.indexOf(b.toPacked()), 2);

    palette.setNewPaletteFromMap();
    ASSERT_EQ(palette.size(), 3);
    EXPECT_EQ(palette.colors[0].toPacked(), c.toPacked());
    EXPECT_EQ(palette.colors[1].toPacked(), a.toPacked());
    EXPECT_EQ(palette.colors[2].toPacked(), b.toPacked());
    // The list comes back from packed keys, so this colour holds a's exact byte value and none of
    // nearlyA's offset.
    EXPECT_EQ(palette.colors[1].g, 20.0f * (1.0f / 255.0f));
}

// Enough colours to grow the map many times: indices still follow first appearance
// and the colours taken back from the map stand at those indices.
TEST(Palette, ManyColoursKeepTheirOrderOfFirstAppearance)
{
    Palette palette;
    std::vector<uint32_t> order;
    for (uint32_t i = 0; i < 5000; ++i) {
        // Each packed value is distinct: i >> 8 separates blocks of 256, and within a block i * 37
        // repeats only every 256 since 37 is odd.
        const uint32_t packed = packBgra(uint8_t(i * 37), uint8_t(i >> 8), uint8_t(i * 11), uint8_t(255 - (i & 1)));
        order.push_back(packed);
        EXPECT_EQ(palette.indexForColor(packed), int32_t(i));
        // Asking again for an earlier colour returns its first index and adds nothing, since the
        // next new colour still gets i + 1.
        EXPECT_EQ(palette.indexForColor(order[i / 2]), int32_t(i / 2));
    }
    palette.setNewPaletteFromMap();
    ASSERT_EQ(palette.size(), 5000);
    for (int32_t i = 0; i < 5000; ++i)
        EXPECT_EQ(palette.colors[i].toPacked(), order[size_t(i)]) << i;
}

TEST(Palette, CopyIsIndependent)
{
    Palette palette;
    palette.colors.resize(1);
    palette.colors[0] = colorOf(1, 2, 3, 255);
    palette.indexForColor(palette.colors[0].toPacked());
    palette.cost = 0.75f;

    Palette copy;
    copy = palette;
    // Changing the source and clearing its map after the copy must leave the copy's colours, map
    // and cost as they were.
    palette.colors[0] = colorOf(9, 9, 9, 255);
    palette.clearMap();
    EXPECT_EQ(copy.colors[0].toPacked(), packBgra(1, 2, 3, 255));
    EXPECT_EQ(copy.indexOf(packBgra(1, 2, 3, 255)), 0);
    EXPECT_EQ(copy.cost, 0.75f);
}

TEST(PaletteInternalError, IndexOutsideTheMapIsAnInternalError)
{
    Palette palette;
    // The map has two entries but holds index 5, which setNewPaletteFromMap reports as an internal
    // error naming the index and the range.
    palette.indexByColor.insertOrAssign(packBgra(1, 1, 1, 255), 0);
    palette.indexByColor.insertOrAssign(packBgra(2, 2, 2, 255), 5);
    std::string diagnostic;
    EXPECT_EQ(testsupport::internalErrorOf([&] { palette.setNewPaletteFromMap(); }, &diagnostic),
              "Palette.cpp @ 366: Palette::setNewPaletteFromMap: 5 not within [0, 2]");
    EXPECT_EQ(diagnostic, "\n\nPalette.cpp @ 366:\nPalette::setNewPaletteFromMap: 5 not within [0, 2]\n");
}

} // namespace

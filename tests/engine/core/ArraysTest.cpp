/*
 * Checks the engine's plain arrays and pixel helpers. Array1D and Array2D are tested for resizing,
 * deep copying, row-major indexing and recovery after a failed or cancelled allocation. Color4f is
 * tested converting to and from bytes and packed words, MarkImage for its rolling mark value, and
 * NeighbourTables for its fixed offset order and its width-dependent offsets. Allocation failures
 * are armed through testsupport::failArrayAllocation just before the resize or copy that should
 * throw. NeighbourTables::setWidths writes shared static tables, so each test that reads the
 * offsets sets its widths first.
 */
#include "AllocationFailures.h"
#include "Array1D.h"
#include "Array2D.h"
#include "Color4f.h"
#include "MarkImage.h"
#include "NeighbourTables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <set>
#include <utility>
#include <vector>

// Resizing keeps the contents only when the size stays the same. Resizing to zero frees the
// storage and leaves data null.
TEST(Arrays, ResizeKeepsContentsOnlyAtSameSize)
{
    Array1D<int> a(3);
    a[0] = 7;
    a.resize(3);
    EXPECT_EQ(a[0], 7);
    a.resize(0);
    EXPECT_EQ(a.data, nullptr);
    EXPECT_EQ(a.size, 0);

    Array2D<int> b(2, 2);
    b.at(1, 1) = 9;
    b.resize(2, 2);
    EXPECT_EQ(b.at(1, 1), 9);
    b.resize(0, 5);
    EXPECT_EQ(b.data, nullptr);
    // A zero width allocates nothing and leaves data null, but the height of 5 is still recorded.
    EXPECT_EQ(b.height, 5);
}

TEST(Arrays, FailedAllocationLeavesAnEmptyArrayThatCanGrowAgain)
{
    struct Element
    {
        int value = 5;
    };
    Array1D<int> plain(4);
    Array1D<Element> constructed(2);
    Array2D<float> image(3, 2);

    // A forced failure is armed just before each resize or copy below that must throw.
    testsupport::failArrayAllocation(0);
    EXPECT_THROW(plain.resize(100), std::bad_alloc);
    ASSERT_TRUE(testsupport::arrayAllocationFailed());
    // The failed resize leaves neither the old 4 elements nor a size of 100; the array is simply
    // empty.
    EXPECT_EQ(plain.size, 0);
    EXPECT_EQ(plain.data, nullptr);
    // Resizing to the size that failed allocates: it is not mistaken for the current size.
    plain.resize(100);
    ASSERT_NE(plain.data, nullptr);
    plain[99] = 1;
    EXPECT_EQ(plain.size, 100);

    // Elements with a constructor get the same treatment. The retry builds 7 fresh elements, each
    // holding 5.
    testsupport::failArrayAllocation(0);
    EXPECT_THROW(constructed.resize(7), std::bad_alloc);
    EXPECT_EQ(constructed.size, 0);
    EXPECT_EQ(constructed.data, nullptr);
    constructed.resize(7);
    EXPECT_EQ(constructed[6].value, 5);

    testsupport::failArrayAllocation(0);
    EXPECT_THROW(image.resize(40, 30), std::bad_alloc);
    // A failed 2D resize zeroes both dimensions, so pixelCount() is also 0.
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, 0);
    EXPECT_EQ(image.data, nullptr);
    EXPECT_EQ(image.pixelCount(), 0);
    image.resize(40, 30);
    ASSERT_NE(image.data, nullptr);
    image.at(39, 29) = 1.0f;

    // A copy whose allocation fails leaves the target empty, not sized like the source.
    Array2D<float> copy(2, 2);
    testsupport::failArrayAllocation(0);
    EXPECT_THROW(copy = image, std::bad_alloc);
    EXPECT_EQ(copy.pixelCount(), 0);
    EXPECT_EQ(copy.data, nullptr);
    // With no failure armed, the copy succeeds and carries the pixel set at (39, 29).
    copy = image;
    EXPECT_EQ(copy.at(39, 29), 1.0f);
    // The failure switch is global, so it is turned off before the next test runs.
    testsupport::stopFailingArrayAllocations();
}

TEST(Arrays, ToBytesRoundsAndClamps)
{
    Color4f c{1.0f, 0.0f, 0.5f, 1.002f};
    uint8_t bytes[4];
    c.toBytes(bytes, 255.0f, 0.5f);
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 128);
    EXPECT_EQ(bytes[3], 255);
}

// After mark(0) and 254 calls, the mark is 255, so it began at 1. The next call wraps it to 1 and
// clears the cells, which is why cell 1, marked 255, reads 0 and the old marks no longer count.
TEST(Arrays, MarkImageWrapsAfter255)
{
    MarkImage m;
    m.resize(2, 1);
    m.mark(0);
    for (int i = 0; i < 254; ++i)
        m.nextMark();
    EXPECT_EQ(m.currentMark, 255);
    m.mark(1);
    m.nextMark();
    EXPECT_EQ(m.currentMark, 1);
    EXPECT_FALSE(m.isMarked(0));
    EXPECT_EQ(m.data[1], 0);
}

TEST(Arrays, EightNeighbourOffsetsFollowWidth)
{
    // Each 8-neighbour offset is dx plus dy times the width. For example, dx -1 and dy 1 give -1 +
    // 13 = 12.
    NeighbourTables::setWidths(13, 13);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(NeighbourTables::offset8[k], NeighbourTables::dx8[k] + NeighbourTables::dy8[k] * 13);
}

TEST(Arrays, CopiesAreDeepAndTakeTheSourceSize)
{
    Array1D<int> a(3);
    a.fill(4);
    Array1D<int> b(7);
    // Assignment takes the source's size: b drops from 7 elements to 3 and does not follow later
    // writes to a.
    b = a;
    a[1] = 9;
    ASSERT_EQ(b.size, 3);
    EXPECT_EQ(b[1], 4);
    // The copy constructor copies a after a[1] was set, so it sees 9.
    Array1D<int> c(a);
    EXPECT_EQ(c[1], 9);

    Array2D<int> m(3, 2);
    m.fill(1);
    Array2D<int> n;
    n = m;
    m.at(2, 1) = 5;
    EXPECT_EQ(n.width, 3);
    EXPECT_EQ(n.height, 2);
    EXPECT_EQ(n.at(2, 1), 1);
    // Resizing to a different shape takes the new width and height and allocates storage.
    n.resize(2, 3);
    EXPECT_EQ(n.width, 2);
    EXPECT_EQ(n.height, 3);
    EXPECT_NE(n.data, nullptr);
}

// Element (x, y) lies at x + y * width, top row first.
TEST(Arrays, RowMajorIndexing)
{
    Array2D<int> m(3, 2);
    for (int i = 0; i < 6; ++i)
        m[i] = i;
    // Cell (0, 1) is at index 0 + 1 * 3 = 3, and cell (2, 0) is at index 2.
    EXPECT_EQ(m.at(0, 1), 3);
    EXPECT_EQ(m.at(2, 0), 2);
    EXPECT_TRUE(m.contains(2, 1));
    // contains rejects x equal to the width and any negative coordinate.
    EXPECT_FALSE(m.contains(3, 0));
    EXPECT_FALSE(m.contains(0, -1));
}

TEST(Arrays, ElementsWithConstructorsStartDefaultConstructed)
{
    // Every Color4f element starts with all components zero.
    Array1D<Color4f> colors(3);
    for (const Color4f& c : colors) {
        EXPECT_EQ(c.b, 0.0f);
        EXPECT_EQ(c.a, 0.0f);
    }
}

TEST(Arrays, BytesToColourAndBack)
{
    const uint8_t bytes[4] = {0, 51, 128, 255};
    Color4f c;
    // The bytes fill the members in the order b, g, r, a, each scaled by 1/255. Converting back,
    // 128 gives 128/255 * 255 + 0.5 = 128.5, which turns back into 128.
    c.setFromBytes(bytes, 1.0f / 255.0f);
    EXPECT_EQ(c.b, 0.0f);
    EXPECT_EQ(c.g, 51.0f * (1.0f / 255.0f));
    EXPECT_EQ(c.a, 1.0f);
    uint8_t back[4];
    c.toBytes(back, 255.0f, 0.5f);
    EXPECT_EQ(std::vector<uint8_t>(back, back + 4), std::vector<uint8_t>(bytes, bytes + 4));

    const Color4f negative{-0.2f, 0.0f, 0.0f, 0.0f};
    // A negative first member, b, clamps to byte 0.
    negative.toBytes(back, 255.0f, 0.5f);
    EXPECT_EQ(back[0], 0);
    // Packing a word into a colour and back gives the same word.
    EXPECT_EQ(Color4f::fromPacked(0x80ff3300u).toPacked(), 0x80ff3300u);
}

TEST(Arrays, CopyWordsAndDoubles)
{
    Color4f src{0.1f, 0.2f, 0.3f, 0.4f};
    Color4f dst;
    // copyWords copies four 32-bit words, the whole colour, so the third member r becomes 0.3.
    copyWords(&dst, &src, 4);
    EXPECT_EQ(dst.r, 0.3f);
    double d[3] = {1.0, 2.0, 3.0};
    double e[3] = {0.0, 0.0, 0.0};
    // Only the first two doubles are copied; e[2] keeps 0.
    copyDoubles(e, d, 2);
    EXPECT_EQ(e[1], 2.0);
    EXPECT_EQ(e[2], 0.0);
}

// A resized mark image holds no stale cell that could equal the current mark.
TEST(Arrays, MarkImageResizeClearsEveryCell)
{
    // Resizing to the same cell count, 16, still clears every cell to 0.
    MarkImage m;
    m.resize(4, 4);
    for (int i = 0; i < 16; ++i)
        m.data[i] = uint8_t(i + 1);
    m.resize(8, 2);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m.data[i], 0);
    // Three hundred steps go past the wrap at 255, and no cell ever matches a current mark.
    for (int k = 0; k < 300; ++k) {
        m.nextMark();
        for (int i = 0; i < 16; ++i)
            ASSERT_FALSE(m.isMarked(i));
    }
}

TEST(Arrays, NeighbourTablesHoldTheirFixedOrder)
{
    const std::vector<int> dx4(NeighbourTables::dx4, NeighbourTables::dx4 + 4);
    const std::vector<int> dy4(NeighbourTables::dy4, NeighbourTables::dy4 + 4);
    const std::vector<int> dx8(NeighbourTables::dx8, NeighbourTables::dx8 + 8);
    const std::vector<int> dy8(NeighbourTables::dy8, NeighbourTables::dy8 + 8);
    const std::vector<int> dx24(NeighbourTables::dx24, NeighbourTables::dx24 + 24);
    const std::vector<int> dy24(NeighbourTables::dy24, NeighbourTables::dy24 + 24);
    // The 4-neighbour order is (1,0), (0,1), (-1,0), (0,-1). The 8-neighbour table starts with
    // these and then adds the four diagonals.
    EXPECT_EQ(dx4, (std::vector<int>{1, 0, -1, 0}));
    EXPECT_EQ(dy4, (std::vector<int>{0, 1, 0, -1}));
    EXPECT_EQ(dx8, (std::vector<int>{1, 0, -1, 0, -1, 1, -1, 1}));
    EXPECT_EQ(dy8, (std::vector<int>{0, 1, 0, -1, 1, -1, -1, 1}));
    EXPECT_EQ(dx24,
              (std::vector<int>{0, 1, 0, -1, 1, -1, -1, 1, -2, -1, 0, 1, 2, -2, -1, 0, 1, 2, -2, -2, -2, 2, 2, 2}));
    EXPECT_EQ(dy24,
              (std::vector<int>{1, 0, -1, 0, -1, 1, -1, 1, -2, -2, -2, -2, -2, 2, 2, 2, 2, 2, -1, 0, 1, -1, 0, 1}));

    // The 24 neighbours are the 5 x 5 block without its centre, the 3 x 3 block first.
    std::set<std::pair<int, int>> seen;
    for (int k = 0; k < 24; ++k) {
        // insert returns false for a repeated offset, which would show as a failure here.
        EXPECT_TRUE(seen.insert({dx24[k], dy24[k]}).second);
        const bool inner = std::abs(dx24[k]) <= 1 && std::abs(dy24[k]) <= 1;
        // The first 8 entries must be the 3 x 3 ring and the last 16 the outer ring.
        EXPECT_EQ(inner, k < 8) << k;
    }
    EXPECT_EQ(seen.count({0, 0}), 0u);
}

// The 4-neighbour offsets follow the working image, the 8-neighbour offsets the label map.
TEST(Arrays, OffsetsFollowTheirOwnWidths)
{
    // The first width feeds offset4 and the second feeds offset8. For example, the 8-neighbour
    // diagonal (-1, 1) gives -1 + 7 = 6, and (-1, -1) gives -1 - 7 = -8.
    NeighbourTables::setWidths(10, 7);
    EXPECT_EQ(std::vector<int>(NeighbourTables::offset4, NeighbourTables::offset4 + 4),
              (std::vector<int>{1, 10, -1, -10}));
    EXPECT_EQ(std::vector<int>(NeighbourTables::offset8, NeighbourTables::offset8 + 8),
              (std::vector<int>{1, 7, -1, -7, 6, -6, -8, 8}));
}

// A long array of records is built with a look every so many elements; a look that
// throws (a cancel) leaves the array empty, its built elements destroyed.
TEST(Arrays, ResizeLooksBetweenElementsAndAThrowingLookLeavesItEmpty)
{
    // The counter of live Records is static because a local class cannot use the function's
    // automatic variables.
    static int alive = 0;
    struct Record
    {
        Record() { ++alive; }
        Record(const Record&) { ++alive; }
        Record& operator=(const Record&) = default;
        ~Record() { --alive; }
        int value = 3;
    };
    struct Stop
    {
    };
    {
        Array1D<Record> records;
        int looks = 0;
        // Ten elements built with a step of 4 call the look 2 times.
        records.resize(10, 4, [&] { ++looks; });
        EXPECT_EQ(looks, 2);
        EXPECT_EQ(records.size, 10);
        EXPECT_EQ(alive, 10);
        EXPECT_EQ(records[9].value, 3);

        // The Stop thrown by the look passes out of resize. Every Record is destroyed, both the
        // old ones and those already built, and the array is left empty.
        EXPECT_THROW(records.resize(12, 4, [&] { throw Stop(); }), Stop);
        EXPECT_EQ(records.size, 0);
        EXPECT_EQ(records.data, nullptr);
        EXPECT_EQ(alive, 0);
        // After the throw, a plain resize builds all 12 elements again.
        records.resize(12);
        EXPECT_EQ(alive, 12);
    }
    // Leaving the scope destroys the array, and its 12 elements with it.
    EXPECT_EQ(alive, 0);
}

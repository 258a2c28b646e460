#include "ConnectedAreas.h"
#include "CancelAtLook.h"
#include "CancelTaskException.h"
#include "Random15.h"
#include "ThreadPool.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

// The numbering by definition: a breadth-first fill of each 4-connected area of one
// non-negative label, areas numbered in the order of their first pixel; a negative
// label l becomes ~l. Also the label each area had.
std::vector<int32_t> referenceAreas(const std::vector<int32_t>& labels, int32_t w, int32_t h,
                                    std::vector<int32_t>& firstLabels)
{
    std::vector<int32_t> out(labels.size(), -1);
    firstLabels.clear();
    int32_t next = 0;
    for (int32_t start = 0; start < w * h; ++start) {
        if (labels[size_t(start)] < 0) {
            out[size_t(start)] = ~labels[size_t(start)];
            continue;
        }
        if (out[size_t(start)] >= 0)
            continue;
        const int32_t label = labels[size_t(start)];
        firstLabels.push_back(label);
        std::deque<int32_t> queue{start};
        out[size_t(start)] = next;
        while (!queue.empty()) {
            const int32_t p = queue.front();
            queue.pop_front();
            const int32_t x = p % w;
            const int32_t y = p / w;
            const int32_t nx[4] = {x - 1, x + 1, x, x};
            const int32_t ny[4] = {y, y, y - 1, y + 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h)
                    continue;
                const int32_t q = nx[k] + ny[k] * w;
                if (labels[size_t(q)] == label && out[size_t(q)] < 0) {
                    out[size_t(q)] = next;
                    queue.push_back(q);
                }
            }
        }
        ++next;
    }
    return out;
}

std::vector<int32_t> fromRows(const std::vector<std::string>& rows)
{
    std::vector<int32_t> labels;
    for (const std::string& row : rows)
        for (const char c : row)
            labels.push_back(c - '0');
    return labels;
}

struct Picture
{
    const char* name;
    int32_t w, h;
    std::vector<int32_t> labels;
};

// Pictures tall enough for several bands of rows, with areas that wind across the
// seams between bands and join far below their first pixel.
std::vector<Picture> pictures()
{
    std::vector<Picture> out;
    {
        // Few labels at random: areas of every shape, many crossing seams.
        Random15 random(7);
        Picture p{"random few labels", 61, 203, {}};
        for (int32_t i = 0; i < p.w * p.h; ++i)
            p.labels.push_back(random.next() % 3);
        out.push_back(p);
    }
    {
        // Comb: columns of label 1 that start as separate areas in the top band and are
        // joined by a bar near the bottom, in a band far below; label 0 between them.
        Picture p{"comb joined at the bottom", 40, 150, {}};
        for (int32_t y = 0; y < p.h; ++y)
            for (int32_t x = 0; x < p.w; ++x)
                p.labels.push_back((x % 4 == 1 || y == 140) ? 1 : 0);
        out.push_back(p);
    }
    {
        // Serpentine corridor of label 1 through walls of label 2: one area that runs
        // back and forth through every band.
        Picture p{"serpentine", 30, 120, {}};
        for (int32_t y = 0; y < p.h; ++y)
            for (int32_t x = 0; x < p.w; ++x) {
                const bool wall = y % 4 == 1 && x != ((y / 4) % 2 ? 0 : p.w - 1);
                p.labels.push_back(wall ? 2 : 1);
            }
        out.push_back(p);
    }
    {
        // Negative labels (never part of an area) mixed in.
        Random15 random(11);
        Picture p{"negative labels", 33, 97, {}};
        for (int32_t i = 0; i < p.w * p.h; ++i)
            p.labels.push_back(random.next() % 5 - 1);
        out.push_back(p);
    }
    out.push_back({"one row", 9, 1, fromRows({"001100122"})});
    out.push_back({"one column", 1, 5, fromRows({"0", "0", "1", "0", "0"})});
    return out;
}

class ConnectedAreasTest : public ::testing::TestWithParam<int>
{
};

TEST_P(ConnectedAreasTest, NumbersEveryAreaByItsFirstPixel)
{
    ThreadPool pool;
    pool.setThreadCount(GetParam());
    for (const Picture& picture : pictures()) {
        std::vector<int32_t> expectedFirst;
        const std::vector<int32_t> expected = referenceAreas(picture.labels, picture.w, picture.h, expectedFirst);
        std::vector<int32_t> labels = picture.labels;
        std::vector<int32_t> first;
        ConnectedAreas areas;
        const int32_t count = areas.renumber(labels.data(), picture.w, picture.h, &pool, &first);
        EXPECT_EQ(labels, expected) << picture.name;
        EXPECT_EQ(first, expectedFirst) << picture.name;
        EXPECT_EQ(count, int32_t(expectedFirst.size())) << picture.name;

        // The band ranges describe the result: the areas first met in band k are
        // [bandArea(k), bandArea(k + 1)), and every run lies in its band.
        ASSERT_GE(areas.bandCount(), 1);
        EXPECT_EQ(areas.bandRow(0), 0);
        EXPECT_EQ(areas.bandRow(areas.bandCount()), picture.h);
        EXPECT_EQ(areas.bandArea(areas.bandCount()), count);
        int32_t seen = 0;
        for (int32_t k = 0; k < areas.bandCount(); ++k) {
            int32_t pixels = 0;
            areas.forEachRun(k, [&](int32_t y, int32_t x0, int32_t x1, int32_t area) {
                ASSERT_GE(y, areas.bandRow(k));
                ASSERT_LT(y, areas.bandRow(k + 1));
                pixels += x1 - x0;
                for (int32_t x = x0; x < x1; ++x)
                    ASSERT_EQ(expected[size_t(x + y * picture.w)], area);
                if (area >= seen) {
                    EXPECT_EQ(area, seen) << picture.name << " band " << k;
                    seen = area + 1;
                }
            });
            EXPECT_EQ(pixels, (areas.bandRow(k + 1) - areas.bandRow(k)) * picture.w);
            EXPECT_EQ(seen, areas.bandArea(k + 1)) << picture.name << " band " << k;
        }
        EXPECT_EQ(areas.hadNegativeLabels(), picture.name == std::string("negative labels"));
    }
}

// Pending unions given as a root table: a label in the table with a root counts as
// that root, one outside the table or without a root as itself.
TEST_P(ConnectedAreasTest, LabelsWithARootCountAsTheirRoot)
{
    ThreadPool pool;
    pool.setThreadCount(GetParam());
    const std::vector<int32_t> roots = {-1, 0, 0};
    const int32_t rootCount = 2;
    for (const Picture& picture : pictures()) {
        std::vector<int32_t> resolved = picture.labels;
        for (int32_t& l : resolved)
            if (l >= 0 && l < rootCount && roots[size_t(l)] >= 0)
                l = roots[size_t(l)];
        std::vector<int32_t> expectedFirst;
        const std::vector<int32_t> expected = referenceAreas(resolved, picture.w, picture.h, expectedFirst);
        std::vector<int32_t> labels = picture.labels;
        std::vector<int32_t> first;
        ConnectedAreas areas;
        areas.renumber(labels.data(), picture.w, picture.h, &pool, &first, roots.data(), rootCount);
        EXPECT_EQ(labels, expected) << picture.name;
        EXPECT_EQ(first, expectedFirst) << picture.name;
    }
}

TEST_P(ConnectedAreasTest, TallPictureIsSplitIntoSeveralBands)
{
    ThreadPool pool;
    pool.setThreadCount(GetParam());
    std::vector<int32_t> labels(size_t(10 * ConnectedAreas::kMinBandRows * 4), 0);
    ConnectedAreas areas;
    EXPECT_EQ(areas.renumber(labels.data(), 10, ConnectedAreas::kMinBandRows * 4, &pool, nullptr), 1);
    EXPECT_EQ(areas.bandCount(), 4);
    EXPECT_EQ(areas.bandArea(1), 1);
}

// The renumbering looks at the cancel between its band tasks until it writes the
// labels: a cancel at any of those looks leaves them as they were.
TEST_P(ConnectedAreasTest, ACancelLeavesTheLabelsAsTheyWere)
{
    ThreadPool pool;
    pool.setThreadCount(GetParam());
    const int32_t w = 40;
    const int32_t h = ConnectedAreas::kMinBandRows * 6;
    std::vector<int32_t> picture(size_t(w * h));
    Random15 random(5);
    for (int32_t& l : picture)
        l = random.next() % 3 + 10;
    std::vector<int32_t> expected = picture;
    int looks = 0;
    {
        CancelAtLook never(0);
        ConnectedAreas areas;
        areas.renumber(expected.data(), w, h, &pool, nullptr);
        looks = never.looks;
    }
    ASSERT_GE(looks, 1);
    for (int at = 1; at <= looks; ++at) {
        std::vector<int32_t> labels = picture;
        ConnectedAreas areas;
        bool cancelled = false;
        {
            CancelAtLook cancel(at);
            try {
                areas.renumber(labels.data(), w, h, &pool, nullptr);
            } catch (const CancelTaskException&) {
                cancelled = true;
            }
        }
        // With several threads the calling thread may take fewer tasks, and look fewer
        // times, than in the count above; with one it looks the same number of times.
        if (GetParam() == 1) {
            EXPECT_TRUE(cancelled) << at;
        }
        EXPECT_EQ(labels, cancelled ? picture : expected) << at;
        areas.renumber(labels.data(), w, h, &pool, nullptr);
        EXPECT_EQ(labels, expected) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, ConnectedAreasTest, ::testing::Values(1, 4));

} // namespace

#include "DecisionTrees.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

// Each tree is written here a second time, as one row per leaf: the tests along the
// path from the root and the leaf's answer. From each row the test builds records
// that sit exactly on the thresholds: a feature that must not be below t gets t
// itself, a feature that must be below t gets the next smaller representable value.
// Features the path does not test are NaN, so reading one would change the answer.

namespace {

struct Test
{
    int feature;
    double threshold;
    bool below; // the path takes the true branch
};

struct Leaf
{
    std::string name;
    int expected;
    std::vector<Test> path;
    std::vector<int> modes = {0};
};

Test lt(int f, double t)
{
    return {f, t, true};
}
Test ge(int f, double t)
{
    return {f, t, false};
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Largest value of type T below t, and smallest value of type T at or above t.
template <typename T> T justBelow(double t)
{
    T v = T(t);
    while (double(v) >= t)
        v = std::nextafter(v, -std::numeric_limits<T>::infinity());
    return v;
}
template <typename T> T atOrAbove(double t)
{
    T v = T(t);
    while (double(v) < t)
        v = std::nextafter(v, std::numeric_limits<T>::infinity());
    return v;
}

enum class Variant { Lower, Upper, NaNForFalse };

// Builds a record of n values of type T for one leaf. Lower puts each tested feature
// on its largest "not below" threshold (or just below its smallest "below" threshold
// when it has none); Upper puts it just below its smallest "below" threshold (or on
// the other bound when it has none); NaNForFalse is Lower with NaN in every feature
// that the path only sends the false way.
template <typename T> std::vector<T> record(const Leaf& leaf, int n, Variant variant)
{
    struct Bounds
    {
        double lo = -std::numeric_limits<double>::infinity();
        double hi = std::numeric_limits<double>::infinity();
        bool hasLo = false;
        bool hasHi = false;
    };
    std::map<int, Bounds> bounds;
    for (const Test& t : leaf.path) {
        Bounds& b = bounds[t.feature];
        if (t.below) {
            b.hi = b.hasHi ? std::min(b.hi, t.threshold) : t.threshold;
            b.hasHi = true;
        } else {
            b.lo = b.hasLo ? std::max(b.lo, t.threshold) : t.threshold;
            b.hasLo = true;
        }
    }
    std::vector<T> values(n, T(kNaN));
    for (const auto& [feature, b] : bounds) {
        EXPECT_TRUE(!b.hasLo || !b.hasHi || b.lo < b.hi) << leaf.name << ": empty interval on " << feature;
        T v;
        if (variant == Variant::Upper)
            v = b.hasHi ? justBelow<T>(b.hi) : atOrAbove<T>(b.lo);
        else
            v = b.hasLo ? atOrAbove<T>(b.lo) : justBelow<T>(b.hi);
        if (variant == Variant::NaNForFalse && !b.hasHi)
            v = T(kNaN);
        values[feature] = v;
    }
    return values;
}

const std::vector<Leaf> kImageClassLeaves = {
    {"a", 3, {lt(5, 0.888685), lt(2, 0.00491462)}},
    {"b", 1, {lt(5, 0.888685), ge(2, 0.00491462), lt(0, 0.42278), lt(2, 0.0134771), lt(3, 0.118956)}},
    {"c", 2, {lt(5, 0.888685), ge(2, 0.00491462), lt(0, 0.42278), lt(2, 0.0134771), ge(3, 0.118956)}},
    {"d", 1, {lt(5, 0.888685), ge(2, 0.00491462), lt(0, 0.42278), ge(2, 0.0134771)}},
    {"e", 2, {lt(5, 0.888685), ge(2, 0.00491462), ge(0, 0.42278), lt(2, 0.0182627)}},
    {"f", 1, {lt(5, 0.888685), ge(2, 0.00491462), ge(0, 0.42278), ge(2, 0.0182627)}},
    {"g", 3, {ge(5, 0.888685), lt(3, 0.0530429)}},
    {"h", 2, {ge(5, 0.888685), ge(3, 0.0530429), lt(0, 0.0471979), lt(6, 0.000264308)}},
    {"i", 1, {ge(5, 0.888685), ge(3, 0.0530429), lt(0, 0.0471979), ge(6, 0.000264308)}},
    {"j", 1, {ge(5, 0.888685), ge(3, 0.0530429), ge(0, 0.0471979), lt(5, 0.930074), lt(0, 0.284098), lt(3, 0.148471)}},
    {"k",
     2,
     {ge(5, 0.888685), ge(3, 0.0530429), ge(0, 0.0471979), lt(5, 0.930074), lt(0, 0.284098), ge(3, 0.148471),
      lt(9, 366600.0)}},
    {"l",
     1,
     {ge(5, 0.888685), ge(3, 0.0530429), ge(0, 0.0471979), lt(5, 0.930074), lt(0, 0.284098), ge(3, 0.148471),
      ge(9, 366600.0)}},
    {"m", 2, {ge(5, 0.888685), ge(3, 0.0530429), ge(0, 0.0471979), lt(5, 0.930074), ge(0, 0.284098)}},
    {"n", 2, {ge(5, 0.888685), ge(3, 0.0530429), ge(0, 0.0471979), ge(5, 0.930074)}},
};

const std::vector<Leaf> kCornerLeaves = {
    {"a", 0, {lt(6, 0.611194), lt(6, 0.282594)}},
    {"b", 0, {lt(6, 0.611194), ge(6, 0.282594), ge(0, 0.322933)}},
    {"c", 1, {lt(6, 0.611194), ge(6, 0.282594), lt(0, 0.322933), lt(0, 0.0286571)}},
    {"d", 1, {lt(6, 0.611194), ge(6, 0.282594), lt(0, 0.322933), ge(0, 0.0286571), ge(6, 0.483023)}},
    {"e", 1, {lt(6, 0.611194), ge(6, 0.282594), lt(0, 0.322933), ge(0, 0.0286571), lt(6, 0.483023), lt(2, 0.00209524)}},
    {"f", 0, {lt(6, 0.611194), ge(6, 0.282594), lt(0, 0.322933), ge(0, 0.0286571), lt(6, 0.483023), ge(2, 0.00209524)}},
    {"g", 0, {ge(6, 0.611194), lt(15, 0.5), lt(6, 1.72002)}},
    {"h", 1, {ge(6, 0.611194), lt(15, 0.5), ge(6, 1.72002)}},
    {"i", 0, {ge(6, 0.611194), ge(15, 0.5), ge(16, 0.097537)}},
    {"j", 1, {ge(6, 0.611194), ge(15, 0.5), lt(16, 0.097537), ge(6, 1.42496)}},
    {"k", 1, {ge(6, 0.611194), ge(15, 0.5), lt(16, 0.097537), lt(6, 1.42496), lt(2, 0.122841)}},
    {"l", 1, {ge(6, 0.611194), ge(15, 0.5), lt(16, 0.097537), lt(6, 1.42496), ge(2, 0.122841), lt(0, 0.445642)}},
    {"m",
     1,
     {ge(6, 0.611194), ge(15, 0.5), lt(16, 0.097537), lt(6, 1.42496), ge(2, 0.122841), ge(0, 0.445642),
      lt(8, 0.0046405)}},
    {"n",
     0,
     {ge(6, 0.611194), ge(15, 0.5), lt(16, 0.097537), lt(6, 1.42496), ge(2, 0.122841), ge(0, 0.445642),
      ge(8, 0.0046405)}},
};

const std::vector<Leaf> kShadowLeaves = {
    {"a", 0, {lt(23, 0.00402429), lt(18, 1.5), lt(14, 1.5)}},
    {"b", 1, {lt(23, 0.00402429), lt(18, 1.5), ge(14, 1.5), lt(5, 0.0491163), lt(20, 1.5)}},
    {"c", 0, {lt(23, 0.00402429), lt(18, 1.5), ge(14, 1.5), lt(5, 0.0491163), ge(20, 1.5)}},
    {"d", 0, {lt(23, 0.00402429), lt(18, 1.5), ge(14, 1.5), ge(5, 0.0491163), lt(22, 0.196468)}},
    {"e", 1, {lt(23, 0.00402429), lt(18, 1.5), ge(14, 1.5), ge(5, 0.0491163), ge(22, 0.196468)}},
    {"f", 0, {lt(23, 0.00402429), ge(18, 1.5), lt(20, 0.5)}},
    {"g", 1, {lt(23, 0.00402429), ge(18, 1.5), ge(20, 0.5), lt(19, 0.5), lt(1, 0.0112894)}},
    {"h", 0, {lt(23, 0.00402429), ge(18, 1.5), ge(20, 0.5), lt(19, 0.5), ge(1, 0.0112894)}},
    {"i", 0, {lt(23, 0.00402429), ge(18, 1.5), ge(20, 0.5), ge(19, 0.5), ge(41, 0.449972)}},
    {"j",
     1,
     {lt(23, 0.00402429), ge(18, 1.5), ge(20, 0.5), ge(19, 0.5), lt(41, 0.449972), lt(21, 0.118876), lt(0, 41.535)}},
    {"k",
     0,
     {lt(23, 0.00402429), ge(18, 1.5), ge(20, 0.5), ge(19, 0.5), lt(41, 0.449972), lt(21, 0.118876), ge(0, 41.535)}},
    {"l",
     1,
     {lt(23, 0.00402429), ge(18, 1.5), ge(20, 0.5), ge(19, 0.5), lt(41, 0.449972), ge(21, 0.118876), lt(11, 5.5)}},
    {"m",
     0,
     {lt(23, 0.00402429), ge(18, 1.5), ge(20, 0.5), ge(19, 0.5), lt(41, 0.449972), ge(21, 0.118876), ge(11, 5.5)}},
    {"n", 0, {ge(23, 0.00402429), ge(23, 0.0241458)}},
    {"o", 0, {ge(23, 0.00402429), lt(23, 0.0241458), ge(5, 0.0473801)}},
    {"p", 1, {ge(23, 0.00402429), lt(23, 0.0241458), lt(5, 0.0473801), ge(22, 0.0138127)}},
    {"q", 0, {ge(23, 0.00402429), lt(23, 0.0241458), lt(5, 0.0473801), lt(22, 0.0138127), lt(39, 0.0102382)}},
    {"r", 1, {ge(23, 0.00402429), lt(23, 0.0241458), lt(5, 0.0473801), lt(22, 0.0138127), ge(39, 0.0102382)}},
};

// Modes: node 4 asks "mode is 1 or 2", node 5 asks "mode is 0"; 3 and -1 stand for
// any other value.
const std::vector<Leaf> kShadowReducedLeaves = {
    {"a", 1, {lt(37, 3.57554), lt(28, 0.0442212), ge(39, 0.00627504)}, {0, 1, 2, 3}},
    {"b", 1, {lt(37, 3.57554), lt(28, 0.0442212), lt(39, 0.00627504)}, {1, 2}},
    {"c", 0, {lt(37, 3.57554), lt(28, 0.0442212), lt(39, 0.00627504), lt(4, 0.934367)}, {0, 3, -1}},
    {"d", 1, {lt(37, 3.57554), lt(28, 0.0442212), lt(39, 0.00627504), ge(4, 0.934367)}, {0, 3, -1}},
    {"e", 1, {lt(37, 3.57554), ge(28, 0.0442212)}, {0}},
    {"f", 0, {lt(37, 3.57554), ge(28, 0.0442212), ge(34, 0.694472)}, {1, 2, 3}},
    {"g", 0, {lt(37, 3.57554), ge(28, 0.0442212), lt(34, 0.694472), lt(0, 3.09081)}, {1, 2, 3}},
    {"h", 1, {lt(37, 3.57554), ge(28, 0.0442212), lt(34, 0.694472), ge(0, 3.09081)}, {1, 2, -1}},
    {"i", 1, {ge(37, 3.57554), lt(35, 0.00258463)}, {0, 1, 3}},
    {"j", 0, {ge(37, 3.57554), ge(35, 0.00258463)}, {0, 2, 3}},
};

template <typename T, typename Decide> void checkLeaves(const std::vector<Leaf>& leaves, int recordSize, Decide decide)
{
    for (const Leaf& leaf : leaves) {
        for (Variant variant : {Variant::Lower, Variant::Upper, Variant::NaNForFalse}) {
            const std::vector<T> values = record<T>(leaf, recordSize, variant);
            for (int mode : leaf.modes)
                EXPECT_EQ(decide(values.data(), mode), leaf.expected)
                    << "leaf " << leaf.name << ", variant " << int(variant) << ", mode " << mode;
        }
    }
}

} // namespace

TEST(DecisionTrees, ImageClassLeavesAtTheirThresholds)
{
    ASSERT_EQ(kImageClassLeaves.size(), 14u);
    checkLeaves<float>(kImageClassLeaves, 13, [](const float* f, int) { return decideImageClass(f); });
}

TEST(DecisionTrees, CornerLeavesAtTheirThresholds)
{
    ASSERT_EQ(kCornerLeaves.size(), 14u);
    checkLeaves<double>(kCornerLeaves, 17, [](const double* f, int) { return int(decideCorner(f)); });
}

TEST(DecisionTrees, ShadowLeavesAtTheirThresholds)
{
    ASSERT_EQ(kShadowLeaves.size(), 18u);
    checkLeaves<double>(kShadowLeaves, 42, [](const double* f, int) { return int(decideShadowSegment(f)); });
}

TEST(DecisionTrees, ShadowReducedLeavesAtTheirThresholds)
{
    ASSERT_EQ(kShadowReducedLeaves.size(), 10u);
    checkLeaves<double>(kShadowReducedLeaves, 42,
                        [](const double* f, int mode) { return int(decideShadowSegmentReduced(f, mode)); });
}

// The test is made on the float feature promoted to double: the float nearest to
// 0.888685 lies below the double threshold, so it takes the true branch, where a
// comparison in single precision (0.888685f < 0.888685f) would take the false one.
TEST(DecisionTrees, ImageClassComparesFloatFeaturesAsDoubles)
{
    float f[13] = {};
    f[5] = 0.888685f;
    ASSERT_LT(double(f[5]), 0.888685);
    f[2] = 0.0f;
    f[3] = 1.0f;
    f[0] = 1.0f;
    EXPECT_EQ(decideImageClass(f), 3); // node 1 true, node 2 true
    f[5] = std::nextafter(0.888685f, 1.0f);
    EXPECT_EQ(decideImageClass(f), 2); // node 1 false, 7 false, 8 false, 10 true, 11 false
}

TEST(DecisionTrees, AllNaNRecordsTakeTheFalseBranches)
{
    const float nanF = std::numeric_limits<float>::quiet_NaN();
    float f[13];
    for (float& v : f)
        v = nanF;
    EXPECT_EQ(decideImageClass(f), 2); // 1 F, 7 F, 8 F, 10 F
    double d[42];
    for (double& v : d)
        v = kNaN;
    EXPECT_FALSE(decideCorner(d));                  // 1 F, 7 F, 9 F
    EXPECT_FALSE(decideShadowSegment(d));           // 1 F, 14 F
    EXPECT_FALSE(decideShadowSegmentReduced(d, 0)); // 1 F, 6 F
}

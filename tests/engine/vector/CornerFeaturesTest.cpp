#include "CornerFeatures.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CornerFeatures, StraightRunHasNoTurning)
{
    Point2 window[7];
    for (int j = 0; j < 7; ++j)
        window[j] = {1.0 + 0.5 * j, 2.0 + 0.25 * j};
    CornerFeatures c;
    c.build(window);
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 17, 18, 19, 20})
        EXPECT_NEAR(c.f[k], 0.0, 1e-12) << "feature " << k;
    for (int k = 9; k < 15; ++k)
        EXPECT_NEAR(c.f[k], std::sqrt(0.25 + 0.0625), 1e-12);
    // All five measures are equal, so C0 is (one of) the largest.
    EXPECT_EQ(c.f[15], 1.0);
}

TEST(CornerFeatures, RightAngleCornerAndOrdering)
{
    // Along x to (3, 0), then down: the corner is the middle node; the window is not
    // symmetric (a kink of 45 degrees two nodes after the corner).
    const Point2 window[7] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {4, 3}};
    CornerFeatures c;
    c.build(window);
    const double kink = 2.0 - 2.0 * std::cos(M_PI / 4);
    EXPECT_NEAR(c.f[6], 2.0, 1e-12);  // C0
    EXPECT_NEAR(c.f[0], kink, 1e-12); // C-2 + C-1 + C+1 + C+2
    EXPECT_NEAR(c.f[1], 0.0, 1e-12);  // C-1 + C+1
    // C-1 = C+1, so the order is kept: F4 = C-2 = 0, F8 = C+2 = kink.
    EXPECT_NEAR(c.f[4], 0.0, 1e-12);
    EXPECT_NEAR(c.f[8], kink, 1e-12);
    EXPECT_NEAR(c.f[2], kink, 1e-12);
    EXPECT_EQ(c.f[15], 1.0);
    EXPECT_NEAR(c.f[16], kink, 1e-12);
    EXPECT_NEAR(c.f[17], 0.0, 1e-12);
    EXPECT_NEAR(c.f[14], std::sqrt(2.0), 1e-12); // L6: (3,2) -> (4,3)

    // Kinks before the node: C-1 > C+1 reverses F4..F8 so the kinked side comes last.
    const Point2 kinked[7] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}};
    c.build(kinked);
    EXPECT_NEAR(c.f[4], 0.0, 1e-12);  // C+2
    EXPECT_NEAR(c.f[5], 0.0, 1e-12);  // C+1
    EXPECT_NEAR(c.f[7], kink, 1e-12); // C-1
    EXPECT_NEAR(c.f[8], kink, 1e-12); // C-2
    EXPECT_NEAR(c.f[2], kink, 1e-12);
    EXPECT_EQ(c.f[15], 0.0);
}

TEST(CornerFeatures, ZeroLengthEdgeKeepsItsZeroVector)
{
    const Point2 window[7] = {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    CornerFeatures c;
    c.build(window);
    for (int k = 0; k < CornerFeatures::kCount; ++k)
        EXPECT_TRUE(std::isfinite(c.f[k]));
    EXPECT_NEAR(c.f[11], 0.0, 1e-12);
    // The turns on both sides of the zero edge measure 2.
    EXPECT_NEAR(c.f[6], 2.0, 1e-12);
}

#pragma once
// The per-region record that the shadow decision trees read: 42 doubles at fixed
// positions. A shadow segment is a thin band along an edge whose colour is a blend
// of the two sides rather than a colour of its own.

#include "Color4f.h"

#include <cstdint>
#include <vector>

struct ShadowFeatures
{
    enum Position {
        gradient_ssq = 0,
        curve_ssq = 1,
        gradient_rss = 2,
        curve_rss = 3,
        gradient_rms = 4,
        curve_rms = 5,
        gradient_srs = 6,
        curve_srs = 7,
        num_pixels = 8,
        num_interior_pixels = 9,
        num_core_pixels = 10,
        num_neighbors = 11,
        num_empty_neighbors = 12,
        num_big5_neighbors = 13,
        num_big10_neighbors = 14,
        num_big15_neighbors = 15,
        num_big_interior5_neighbors = 16,
        num_big_interior10_neighbors = 17,
        num_big_interior15_neighbors = 18,
        num_lighter_neighbors = 19,
        num_darker_neighbors = 20,
        gray_level = 21,
        variance = 22,
        interior_to_boundary_ratio = 23,
        height_to_width_span = 24,
        gradient_ssq_per_pixel = 25,
        curve_ssq_per_pixel = 26,
        gradient_rss_per_pixel = 27,
        curve_rss_per_pixel = 28,
        gradient_rms_per_pixel = 29,
        curve_rms_per_pixel = 30,
        gradient_srs_per_pixel = 31,
        curve_srs_per_pixel = 32,
        before_cost = 33,
        after_cost = 34,
        before_mean_cost = 35,
        after_mean_cost = 36,
        delta_cost = 37,
        delta_mean_cost = 38,
        distance_to_closest_big_color = 39,
        color_gradient_match = 40,
        // Sum over the pixels of the squared distance from the principal colour axis.
        principal_axis_residual = 41,
        count = 42
    };

    double values[count] = {};

    double& operator[](int position) { return values[position]; }
    double operator[](int position) const { return values[position]; }
    const double* data() const { return values; }

    // Positions 33 to 38 from the costs before and after a dissolution over m pixels.
    void setDissolutionCosts(double before, double after, double m);
};

// 0.11 B + 0.59 G + 0.30 R.
double grayLevel(const Color4f& color);

// Unit principal axis of a 4 x 4 covariance matrix (row-major) by power iteration
// from (1, 1, 1, 1): at most 10 products, fewer once the Rayleigh quotient moves by
// less than 1e-6. A zero matrix gives the zero vector.
void principalAxis(const double covariance[16], double axis[4]);

// Squared distance of p from the line through mean along the unit axis.
double distanceFromAxis(const double p[4], const double mean[4], const double axis[4]);

// The smallest squared colour distance between each query colour and a set of
// reference colours, exactly, without comparing every pair: the references are
// sorted along one channel and each search stops once that channel alone is farther
// than the best distance found.
class NearestColorSearch
{
public:
    void setReferences(const Color4f* colors, int32_t n);
    // 1e100 when there are no references.
    double smallestDistance(const Color4f& query) const;

private:
    struct Entry
    {
        double channels[4];
    };
    // Sorted by the blue channel.
    std::vector<Entry> entries_;
};

/*
 * Helpers for the shadow features. setDissolutionCosts fills the cost entries, and grayLevel
 * weights the channels. principalAxis finds the dominant direction of a colour covariance by power
 * iteration, and distanceFromAxis measures the squared residual from that line. NearestColorSearch
 * sorts its references by their first channel and searches outwards from the query's first
 * channel. It stops as soon as that channel alone cannot beat the best distance found.
 */
#include "ShadowFeatures.h"

#include <algorithm>
#include <cmath>

void ShadowFeatures::setDissolutionCosts(double before, double after, double m)
{
    values[before_cost] = before;
    values[after_cost] = after;
    // m is not checked: the mean entries are finite only when m is non-zero.
    values[before_mean_cost] = before / m;
    values[after_mean_cost] = after / m;
    // For example, before 10, after 14 and m 4 give delta 4 and delta mean 1.
    values[delta_cost] = after - before;
    values[delta_mean_cost] = (after - before) / m;
}

double grayLevel(const Color4f& color)
{
    return 0.11 * double(color.b) + 0.59 * double(color.g) + 0.30 * double(color.r);
}

namespace {

void normalise(double v[4])
{
    // A zero vector is left as it is, so a zero matrix yields a zero axis.
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]);
    if (length > 0.0)
        for (int c = 0; c < 4; ++c)
            v[c] /= length;
}

} // namespace

void principalAxis(const double covariance[16], double axis[4])
{
    double v[4] = {1.0, 1.0, 1.0, 1.0};
    double previous = 0.0;
    for (int product = 0; product < 10; ++product) {
        normalise(v);
        double mv[4];
        for (int r = 0; r < 4; ++r)
            mv[r] = covariance[4 * r] * v[0] + covariance[4 * r + 1] * v[1] + covariance[4 * r + 2] * v[2]
                    + covariance[4 * r + 3] * v[3];
        // With v of unit length, this quotient v·Mv estimates the largest eigenvalue. v is then
        // replaced by the unnormalised product, which the next pass or the final call normalises.
        const double quotient = v[0] * mv[0] + v[1] * mv[1] + v[2] * mv[2] + v[3] * mv[3];
        for (int c = 0; c < 4; ++c)
            v[c] = mv[c];
        // previous starts at 0, so a zero matrix stops after its first product.
        if (std::fabs(quotient - previous) < 1e-6)
            break;
        previous = quotient;
    }
    normalise(v);
    for (int c = 0; c < 4; ++c)
        axis[c] = v[c];
}

double distanceFromAxis(const double p[4], const double mean[4], const double axis[4])
{
    // along is the projection of p minus mean onto the axis. The loop below adds up the squared
    // residual and returns it without a root.
    double along = 0.0;
    for (int c = 0; c < 4; ++c)
        along += (p[c] - mean[c]) * axis[c];
    double sum = 0.0;
    for (int c = 0; c < 4; ++c) {
        const double d = p[c] - (mean[c] + along * axis[c]);
        sum += d * d;
    }
    return sum;
}

void NearestColorSearch::setReferences(const Color4f* colors, int32_t n)
{
    // A negative n leaves the set empty.
    entries_.resize(size_t(std::max(n, 0)));
    for (int32_t i = 0; i < n; ++i)
        for (int c = 0; c < 4; ++c)
            entries_[size_t(i)].channels[c] = double(colors[i][c]);
    // Whole-entry order, so equal blue values keep a fixed order too.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return std::lexicographical_compare(a.channels, a.channels + 4, b.channels, b.channels + 4);
    });
}

double NearestColorSearch::smallestDistance(const Color4f& query) const
{
    double q[4];
    for (int c = 0; c < 4; ++c)
        q[c] = double(query[c]);
    double best = 1e100;
    auto distance = [&q](const Entry& e) {
        double sum = 0.0;
        for (int c = 0; c < 4; ++c) {
            const double d = q[c] - e.channels[c];
            sum += d * d;
        }
        return sum;
    };
    // start is the first entry whose first channel is not below the query's.
    const auto start = std::lower_bound(entries_.begin(), entries_.end(), q[0],
                                        [](const Entry& e, double key) { return e.channels[0] < key; });
    // Outwards from the query's blue value in both directions; a side stops once its
    // blue difference alone is no closer than the best distance.
    for (auto it = start; it != entries_.end(); ++it) {
        const double d0 = it->channels[0] - q[0];
        // The full distance is at least d0 squared, and d0 only grows further along the sorted
        // list. For example, with the query at 0.5, best at 0.01 and an entry at 0.62, d0 squared
        // is 0.0144, so the scan stops.
        if (d0 * d0 >= best)
            break;
        best = std::min(best, distance(*it));
    }
    // The downward scan begins just before start, so no entry is visited twice.
    for (auto it = start; it != entries_.begin();) {
        --it;
        const double d0 = q[0] - it->channels[0];
        if (d0 * d0 >= best)
            break;
        best = std::min(best, distance(*it));
    }
    return best;
}

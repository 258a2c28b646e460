#include "CornerFeatures.h"

#include <algorithm>
#include <cmath>

namespace {

// sqrt(mean of squares - square of mean); 0 where rounding makes it negative.
double spread(const double* v, int n)
{
    double sum = 0.0, squares = 0.0;
    for (int i = 0; i < n; ++i) {
        sum += v[i];
        squares += v[i] * v[i];
    }
    const double mean = sum / n;
    const double variance = squares / n - mean * mean;
    return variance > 0.0 ? std::sqrt(variance) : 0.0;
}

} // namespace

void CornerFeatures::build(const Point2 window[7])
{
    // Edge j runs from window[j] to window[j + 1]; a zero-length edge keeps its zero
    // vector, so a turn next to it measures 2.
    double ux[6], uy[6], length[6];
    for (int j = 0; j < 6; ++j) {
        const double dx = window[j + 1].x - window[j].x;
        const double dy = window[j + 1].y - window[j].y;
        length[j] = std::sqrt(dx * dx + dy * dy);
        ux[j] = length[j] > 0.0 ? dx / length[j] : 0.0;
        uy[j] = length[j] > 0.0 ? dy / length[j] : 0.0;
    }
    // Turning at window[1 + j] (positions k-2 .. k+2): incoming edge j, outgoing j + 1.
    double c[5];
    for (int j = 0; j < 5; ++j)
        c[j] = 2.0 - 2.0 * (ux[j] * ux[j + 1] + uy[j] * uy[j + 1]);
    const double cm2 = c[0], cm1 = c[1], c0 = c[2], cp1 = c[3], cp2 = c[4];

    f[0] = cm2 + cm1 + cp1 + cp2;
    f[1] = cm1 + cp1;
    if (cm1 <= cp1) {
        f[4] = cm2;
        f[5] = cm1;
        f[6] = c0;
        f[7] = cp1;
        f[8] = cp2;
    } else {
        f[4] = cp2;
        f[5] = cp1;
        f[6] = c0;
        f[7] = cm1;
        f[8] = cm2;
    }
    f[2] = f[4] + f[5] + f[8];
    f[3] = f[4] + f[5];
    for (int j = 0; j < 6; ++j)
        f[9 + j] = length[j];
    f[15] = c0 == std::max({cm2, cm1, c0, cp1, cp2}) ? 1.0 : 0.0;

    double around[4] = {cm2, cm1, cp1, cp2};
    f[18] = spread(around, 4);
    std::sort(around, around + 4);
    f[16] = around[3];
    f[17] = around[1];

    double three[3] = {f[4], f[5], f[8]};
    f[20] = spread(three, 3);
    std::sort(three, three + 3);
    f[19] = three[1];
}

#pragma once
// What corner puncturing knows about loop node k: the turning measures at positions
// k-2 .. k+2 (2 - 2 cos of the turn: 0 straight on, 4 a reversal) and the lengths of
// the six loop edges from k-3 to k+3, arranged as the corner decision tree reads them.

#include "ShapeTable.h"

struct CornerFeatures
{
    static constexpr int kCount = 21;
    double f[kCount];

    // The window: seven consecutive loop node positions k-3 .. k+3.
    void build(const Point2 window[7]);
    // Turning measure C0 is the largest of the five (a local turning maximum).
    bool isTurningMaximum() const { return f[15] != 0.0; }
};

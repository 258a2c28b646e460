#pragma once
// A small hand-built drawing played through a VectorWriter the way the vector exporter
// plays a shape table, for the writers' tests. Extent 40 x 30 pixels; colours B, G, R, A:
//   shape 0, red: the left part up to an S-curve from (24, 0) to (24, 30), which it
//            traverses forwards; its hole is shape 1's square;
//   shape 1, blue: the square (6, 4) - (18, 12);
//   shape 2, red: the right part, traversing the S-curve backwards;
//   shape 3, green with alpha 40: the square (30, 20) - (34, 24).

#include "ExporterSettings.h"
#include "VectorWriter.h"

namespace testsupport {

// The S-curve's control points.
extern const double kSmallDrawingCurve[8];

// Cake-stack mode 2 groups by colour (shape order 0, 2, 1, 3) and writes holes; 1 keeps
// table order with holes; other modes keep table order without holes. Returns begin's
// result when it is not 0, else the first non-zero line or curve result, else end's.
int playSmallDrawing(VectorWriter& writer, const ExporterSettings& settings);

} // namespace testsupport

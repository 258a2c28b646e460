/*
 * Plays a fixed four-shape drawing through a VectorWriter. The call order is begin, then for each
 * accepted colour beginShape, the pieces, an optional hole loop and endShape, and finally end. The
 * first piece of an outline gets start flag 1. A hole loop reuses another shape's pieces walked
 * backwards, and its first written piece gets flag 2. The cake-stack mode picks both the shape
 * order and whether holes are written. A non-zero result from begin, line or curve stops the play
 * and is returned.
 */
#include "SmallDrawing.h"

#include <vector>

namespace testsupport {

// Four x, y control points running from (24, 0) to (24, 30). Shape 0 uses them forwards and shape
// 2 backwards, so both sides share one boundary.
const double kSmallDrawingCurve[8] = {24, 0, 32, 10, 16, 20, 24, 30};

namespace {

// kind 0: a straight segment p[0..3]; 1: the curve forwards; 2: the curve backwards.
struct Piece
{
    int kind;
    double p[8];
};

struct DrawingShape
{
    uint8_t color[4];
    std::vector<Piece> pieces;
    int holeShape; // the shape whose pieces form this shape's hole loop, or -1
};

Piece segment(double x0, double y0, double x1, double y1)
{
    return {0, {x0, y0, x1, y1, 0, 0, 0, 0}};
}

Piece curvePiece(int kind)
{
    Piece piece{kind, {}};
    for (int i = 0; i < 8; ++i)
        piece.p[i] = kSmallDrawingCurve[i];
    return piece;
}

std::vector<DrawingShape> shapes()
{
    return {
        {{0, 0, 255, 255}, {segment(0, 0, 24, 0), curvePiece(1), segment(24, 30, 0, 30), segment(0, 30, 0, 0)}, 1},
        {{255, 0, 0, 255},
         {segment(6, 4, 18, 4), segment(18, 4, 18, 12), segment(18, 12, 6, 12), segment(6, 12, 6, 4)},
         -1},
        {{0, 0, 255, 255}, {segment(24, 0, 40, 0), segment(40, 0, 40, 30), segment(40, 30, 24, 30), curvePiece(2)}, -1},
        {{0, 255, 0, 40},
         {segment(30, 20, 34, 20), segment(34, 20, 34, 24), segment(34, 24, 30, 24), segment(30, 24, 30, 20)},
         -1},
    };
}

// As the exporter writes one boundary piece; reverse walks it backwards.
int writePiece(VectorWriter& writer, const Piece& piece, int startFlag, bool reverse)
{
    int kind = piece.kind;
    // Walking a curve backwards swaps kind 1 and kind 2 (3 - 1 = 2, 3 - 2 = 1); straight segments
    // keep kind 0.
    if (reverse && kind != 0)
        kind = 3 - kind;
    if (kind == 0) {
        const double* p = piece.p;
        return reverse ? writer.line(p[2], p[3], p[0], p[1], startFlag)
                       : writer.line(p[0], p[1], p[2], p[3], startFlag);
    }
    double points[8];
    for (int i = 0; i < 4; ++i) {
        // Kind 2 copies the control points in reverse (j = 3 - i), so the curve starts at (24,
        // 30). The writer is then told the curve runs backwards.
        const int j = kind == 1 ? i : 3 - i;
        points[2 * i] = piece.p[2 * j];
        points[2 * i + 1] = piece.p[2 * j + 1];
    }
    return writer.curve(points, startFlag, kind == 2);
}

} // namespace

int playSmallDrawing(VectorWriter& writer, const ExporterSettings& settings)
{
    const std::vector<DrawingShape> table = shapes();
    const int extent[2] = {40, 30};
    // The same 40 × 30 extent is passed as both of begin's size arguments.
    int r = writer.begin(extent, extent, settings);
    if (r != 0)
        return r;

    // Shape order and group flags (0 first of a group, 1 last, 2 alone, 3 other).
    std::vector<std::pair<int, int>> order;
    // In mode 2, shape 0 opens the red group and shape 2 closes it, while shapes 1 and 3 stand
    // alone. The flag -1 used in other modes makes both group booleans false.
    if (settings.cake_stack_mode == 2)
        order = {{0, 0}, {2, 1}, {1, 2}, {3, 2}};
    else
        order = {{0, -1}, {1, -1}, {2, -1}, {3, -1}};
    const bool holes = settings.cake_stack_mode == 1 || settings.cake_stack_mode == 2;

    for (const auto& [s, g] : order) {
        const DrawingShape& shape = table[size_t(s)];
        // A rejected colour skips the whole shape, including its hole.
        if (!writer.acceptColor(shape.color))
            continue;
        const bool hasHoles = holes && shape.holeShape >= 0;
        writer.beginShape(shape.color, hasHoles, g == 0 || g == 2);
        for (size_t j = 0; j < shape.pieces.size(); ++j)
            if ((r = writePiece(writer, shape.pieces[j], j == 0 ? 1 : 0, false)) != 0)
                return r;
        if (hasHoles) {
            const std::vector<Piece>& loop = table[size_t(shape.holeShape)].pieces;
            // The hole's pieces are written from last to first and each is reversed. The first one
            // written (k = size - 1) carries start flag 2.
            for (size_t k = loop.size(); k-- > 0;)
                if ((r = writePiece(writer, loop[k], k + 1 == loop.size() ? 2 : 0, true)) != 0)
                    return r;
        }
        writer.endShape(shape.color, hasHoles, g == 1 || g == 2);
    }
    return writer.end();
}

} // namespace testsupport

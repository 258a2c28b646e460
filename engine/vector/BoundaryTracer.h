#pragma once
// Turns the label map into polygon contours on the grid of pixel corners. Every
// corner where different labels meet, and every corner of the image frame, becomes
// a ContourNode; every region gets the closed loop of nodes along its outer
// boundary (the region on the right-hand side of the direction of motion, y down),
// the label across each boundary edge, its neighbouring regions and the region
// whose hole it fills. Junctions are fixed; in images without anti-aliasing long
// staircase runs are thinned by a small table of corner patterns.

#include "Array1D.h"
#include "Array2D.h"

#include <cstdint>
#include <vector>

class CoreEngine;
class PixelMap;
class ShapeTable;
struct Shape;
struct ContourNode;
struct Shared;

struct CornerPattern
{
    int32_t length = 0;    // boundary steps covered, 5 to 31
    uint32_t runBits = 0;  // expected step history, most recent step in the lowest bit
    uint32_t keepBits = 0; // length + 1 bits, one per node, most recent node lowest: 1 keeps it
};

class BoundaryTracer
{
public:
    explicit BoundaryTracer(CoreEngine* engine);

    // Traces the engine's label map into the shape table. Expects consecutive labels
    // 0..maxLabel and one Shape per label (the segmenter's buildShapes). Replaces all
    // nodes and every shape's loop, edge records, neighbour list and enclosing shape.
    void trace();

    // The first pattern (in table order) no longer than runLength whose run bits equal
    // the low bits of runX or of runY; its keep bits go to keepBits. 0 when none matches.
    int32_t matchPattern(uint32_t runX, uint32_t runY, int32_t runLength, uint32_t& keepBits) const;

    // Node index of every pixel corner or -1; exists only during trace.
    Array2D<int32_t> nodeGrid;
    PixelMap* pixelMap = nullptr;
    Array1D<Shape>* shapes = nullptr;
    Array1D<ContourNode>* nodes = nullptr;
    ShapeTable* shapeTable = nullptr;
    Shared* shared = nullptr;
    // Label whose loop walk has claimed a corner, -1 otherwise; exists only during trace.
    Array2D<int32_t> ownerGrid;
    // Pixel corners of a pixel, pixels around a corner, step directions (left, down,
    // right, up); the pixel around a corner with a direction's index lies on the right
    // of a step in that direction, the next one (cyclically) on its left.
    int32_t cornerDx[4];
    int32_t cornerDy[4];
    int32_t aroundDx[4];
    int32_t aroundDy[4];
    int32_t stepDx[4];
    int32_t stepDy[4];
    Array1D<CornerPattern> patterns;
    int32_t width = 0;
    int32_t height = 0;

    // The steps of trace, in order. buildLoops leaves every node at its pixel corner
    // and every loop unpruned: one node per unit step.
    void buildLoops();
    void pruneNodes(bool isAntiAliased);
    void findEnclosingShapes();
    void releaseGrids();

    // Parts of buildLoops.
    int32_t buildNodeGrid();
    void walkLoop(int32_t label, int32_t cornerX, int32_t cornerY);
    void markJunctions();

private:
    int32_t labelAt(int32_t x, int32_t y) const
    {
        return (x < 0 || y < 0 || x >= width || y >= height) ? -1 : labels[x + int64_t(y) * width];
    }
    void pruneFrameNodes();
    void thinStaircases(int32_t s);
    void compactNodes();

    const int32_t* labels = nullptr;
    // Scratch lists of the loop being walked, reused from loop to loop.
    std::vector<int32_t> walkNodes;
    std::vector<int32_t> walkNeighbours;
};

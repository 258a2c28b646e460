#pragma once
// Fits cubic Bezier curves to the node loops of the shape table.
//
// Each loop is cut at its break points (fixed corners) into pieces. Inside a piece a
// greedy merge-and-shift search over a growing error threshold decides which nodes stay
// as break points (the keepers); one cubic is then fitted per remaining segment, and
// every shape receives its boundary as an ordered list of straight and curved pieces.
// A boundary shared by two shapes is fitted once, by the first shape whose loop reaches
// it; the other shape refers to the same curve backwards.

#include "Array1D.h"
#include "ShapeTable.h"

#include <cstdint>
#include <vector>

class CoreEngine;

// One record of the segment list of the piece being reduced.
struct CurveSegment {
    int32_t start = 0;   // node offset from the piece's first node
    int32_t length = 1;  // node steps covered, at least 1
    CurveSegment* next = nullptr;
    float error = 0.0f;  // cached fit error
    uint8_t dirty = 1;   // the cached error must be recomputed
};

struct QuadraticBezier {
    Point2 p[3];

    Point2 pointAt(double t) const
    {
        const double u = 1.0 - t;
        return {u * u * p[0].x + 2 * t * u * p[1].x + t * t * p[2].x,
                u * u * p[0].y + 2 * t * u * p[1].y + t * t * p[2].y};
    }
    // Least-squares middle point for the m points at parameters t, with p[0] and p[2]
    // fixed; returns the sum of squared distances. work holds at least 6 m doubles.
    double fitMiddlePoint(const Point2* points, const double* t, int m, double* work);
};

struct LineSegment {
    Point2 p[2];
};

class BezierFitter {
public:
    explicit BezierFitter(CoreEngine* engine);
    // For tests and tools that hold a shape table without an engine.
    explicit BezierFitter(ShapeTable* table);

    // Configuration (keys "BezierFitter::<name>", except ramp_fraction).
    // Thresholds are sums of squared distances in pixel².
    float stat_thresh_initial = 0.0001f;
    float stat_thresh_final = 0.01f;
    float ramp_fraction = 0.5f;
    int32_t max_iterations = 10;

    // The whole stage: curves and boundary pieces of every shape. Progress module 10.
    void run();

    // Steps of run, public so that tests can drive them one at a time.
    void prepareRun();
    void fitAllPieces();
    void fitPiece(int32_t shape, int32_t a, int32_t b);
    void reducePiece(int32_t shape, int32_t a, int32_t b);
    void refitCurves();
    void buildBoundaryPieces();
    // Fits the segment between loop positions a and b of the shape (both break points)
    // into curve and returns its error; with mark set, its interior nodes get mark 2.
    float fitSegment(CubicBezier& curve, int32_t shape, int32_t a, int32_t b, bool mark);
    // Loop position of the first node from k in direction step (+1 or -1) whose mark is
    // not 0; k itself after a full turn.
    int32_t findMarkRunEnd(int32_t shape, int32_t k, int32_t step) const;

    int32_t curveCount = 0;

private:
    void initSegments(int32_t nodeCountOfPiece);
    void selectKeepers(CurveSegment& p);
    float segmentError(CurveSegment& g);
    float mergeCost(CurveSegment& p);
    float shiftCost(CurveSegment& g, int32_t startShift, int32_t endShift);
    int32_t collectSegmentPoints(int32_t shape, int32_t a, int32_t b, bool mark);
    void reserveScratch(int32_t interiorCount);
    ContourNode& loopNode(int32_t shape, int32_t position);
    int32_t wrap(int32_t shape, int32_t position) const;

    Array1D<Shape>* shapes;
    Array1D<ContourNode>* nodes;
    Array1D<CubicBezier>* curves;

    Array1D<CurveSegment> segmentPool;
    int32_t pieceNodeCount = 0;
    float currentThreshold = 0.0f;
    CubicBezier scratchCubic;
    QuadraticBezier scratchQuadratic;
    LineSegment scratchLine;
    int32_t currentShape = 0;
    int32_t pieceStart = 0;

    // Interior points of the segment being fitted, their chord-length parameters and
    // the design matrix and residuals of the least-squares fit.
    Array1D<Point2> scratchPoints;
    Array1D<double> scratchParams;
    Array1D<double> scratchWork;
    std::vector<BoundaryPiece> pieceScratch;
};

#pragma once
// Fits cubic Bezier curves to the node loops of the shape table.
//
// Each loop is cut at its break points (fixed corners) into pieces. Inside a piece a
// greedy merge-and-shift search over a growing error threshold decides which nodes stay
// as break points (the keepers); one cubic is then fitted per remaining segment, and
// every shape receives its boundary as an ordered list of straight and curved pieces.
// A boundary shared by two shapes is fitted once, by the first shape whose loop reaches
// it; the other shape refers to the same curve backwards.
//
// The pieces are reduced, the curves refitted and the boundary pieces built on the
// engine's thread pool. Which nodes form a piece depends only on which nodes earlier
// pieces took, never on how those were reduced, so the pieces are found first in shape
// order, reduced independently, and their marks and curve numbers then written in that
// same order: the result is the one of a single loop over the shapes, for any number of
// threads. Progress is reported, and a cancel noticed, from the calling thread only.

#include "Array1D.h"
#include "ShapeTable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CoreEngine;
class ThreadPool;

// One record of the segment list of the piece being reduced.
struct CurveSegment
{
    int32_t start = 0;  // node offset from the piece's first node
    int32_t length = 1; // node steps covered, at least 1
    CurveSegment* next = nullptr;
    float error = 0.0f; // cached fit error
    uint8_t dirty = 1;  // the cached error must be recomputed
};

struct QuadraticBezier
{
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

struct LineSegment
{
    Point2 p[2];
};

// The working storage of one thread's fits: the segment list of the piece being reduced
// and the points, parameters and matrices of the segment being fitted. Every fit writes
// the scratch curves, so the records of two tasks never share a cache line.
struct alignas(64) FitScratch
{
    Array1D<CurveSegment> segmentPool;
    int32_t pieceNodeCount = 0;
    float currentThreshold = 0.0f;
    int32_t currentShape = 0;
    int32_t pieceStart = 0;
    CubicBezier cubic;
    QuadraticBezier quadratic;
    LineSegment line;
    Array1D<Point2> points;
    Array1D<double> params;
    Array1D<double> work;
};

// A piece of a loop between two break points: loop positions a < b of the shape.
// keeperBegin is where its kept segment starts go in the fitter's keeper table (one
// place per node of the piece); keeperCount how many there are.
struct LoopPiece
{
    int32_t shape = 0;
    int32_t a = 0;
    int32_t b = 0;
    int32_t keeperBegin = 0;
    int32_t keeperCount = 0;
};

// A curve of the final refit: loop positions a < b of the shape and its curve slot.
struct RefitSegment
{
    int32_t shape = 0;
    int32_t a = 0;
    int32_t b = 0;
    int32_t slot = 0;
};

class BezierFitter
{
public:
    explicit BezierFitter(CoreEngine* engine);
    // For tests and tools that hold a shape table without an engine; without a pool
    // every step runs on the calling thread.
    explicit BezierFitter(ShapeTable* table, ThreadPool* pool = nullptr);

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
    void findPieces();
    void reducePieces(size_t first, size_t last);
    void markPiece(const LoopPiece& piece, const int32_t* keeperStarts);
    void buildShapePieces(int32_t s, std::vector<BoundaryPiece>& pieceScratch);
    // Splits the count items listed in itemStarts (item i covers itemStarts[i] ..
    // itemStarts[i + 1] - 1 nodes) into pool tasks of whole items (taskBounds); returns
    // the number of tasks. splitFitTasks also gives each task its scratch record.
    int32_t splitTasks(int32_t count);
    int32_t splitFitTasks(int32_t count);
    // The loop positions next to the run of nodes marked `mark` through position k, at
    // most a turn of the loop away: before < k < after.
    void markRunBounds(int32_t shape, int32_t k, uint8_t mark, int32_t& before, int32_t& after);

    void reducePiece(FitScratch& w, int32_t shape, int32_t a, int32_t b);
    void initSegments(FitScratch& w, int32_t nodeCountOfPiece);
    void selectKeepers(FitScratch& w, CurveSegment& p);
    float segmentError(FitScratch& w, CurveSegment& g);
    float mergeCost(FitScratch& w, CurveSegment& p);
    float shiftCost(FitScratch& w, CurveSegment& g, int32_t startShift, int32_t endShift);
    float fitSegment(FitScratch& w, CubicBezier& curve, int32_t shape, int32_t a, int32_t b, bool mark);
    int32_t collectSegmentPoints(FitScratch& w, int32_t shape, int32_t a, int32_t b, bool mark);
    static void reserveScratch(FitScratch& w, int32_t interiorCount);
    ContourNode& loopNode(int32_t shape, int32_t position);
    int32_t wrap(int32_t shape, int32_t position) const;

    Array1D<Shape>* shapes;
    Array1D<ContourNode>* nodes;
    Array1D<CubicBezier>* curves;
    ThreadPool* pool;

    // The calling thread's fits, and one record per pool task.
    FitScratch scratch;
    std::vector<FitScratch> taskScratches;
    std::vector<std::vector<BoundaryPiece>> pieceScratches;

    // The pieces of the run in the order a single loop over the shapes fits them; a
    // node is claimed once a piece through it is found.
    std::vector<uint8_t> claimed;
    std::vector<LoopPiece> pieces;
    std::vector<int32_t> keeperStarts;
    std::vector<int32_t> itemStarts;
    std::vector<int32_t> taskBounds;
    std::vector<RefitSegment> refits;
    std::vector<int32_t> lastRefitOfSlot;
};

#include "BezierFitter.h"

#include "CoreEngine.h"
#include "ProgressHook.h"
#include "ThreadPool.h"

#include <gsl/gsl_cblas.h>

#include <algorithm>
#include <cmath>

// LAPACK: solves A X = B for a general square A (overwritten by its LU factors; B is
// overwritten by the solution).
extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb,
                       int* info);

namespace {

// Ridge added to the normal matrix: keeps the 2x2 and 4x4 systems regular when the
// interior points bunch up at one end, without moving a well-posed fit measurably.
constexpr double kRidge = 1e-5;

// Solves (A^T A + ridge I) x = A^T r for the column-major design matrix A of `rows`
// rows and `cols` (at most 4) columns.
void solveNormalEquations(const double* a, const double* r, int rows, int cols, double* x)
{
    double normal[16] = {};
    for (int i = 0; i < cols; ++i)
        normal[i + i * cols] = kRidge;
    cblas_dgemm(CblasColMajor, CblasTrans, CblasNoTrans, cols, cols, rows, 1.0, a, rows, a, rows, 1.0, normal, cols);
    cblas_dgemm(CblasColMajor, CblasTrans, CblasNoTrans, cols, 1, rows, 1.0, a, rows, r, rows, 0.0, x, cols);
    const int n = cols;
    const int nrhs = 1;
    int ipiv[4];
    int info = 0;
    // The ridge makes the matrix positive definite, so info is never a failure here.
    dgesv_(&n, &nrhs, normal, &n, ipiv, x, &n, &info);
}

double squaredDistance(const Point2& a, const Point2& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

double distance(const Point2& a, const Point2& b)
{
    return std::sqrt(squaredDistance(a, b));
}

Point2 nodePoint(const ContourNode& node)
{
    return {node.x, node.y};
}

// Nodes of piece reduction per pool run (times the thread count). Between runs the
// calling thread reports progress, which is where a cancel is noticed: on one thread a
// run of this size takes about a hundredth of a second.
constexpr int64_t kBatchNodes = 8192;
// Work of one pool task, in nodes of pieces, curves or loops, and the most tasks of a run.
constexpr int64_t kMinTaskNodes = 1024;
constexpr int32_t kMaxTasks = 64;

// Loop position of the first node from k in direction step whose isBreak is true; k
// itself after a full turn.
template <typename IsBreak> int32_t runEnd(const Array1D<int32_t>& loop, int32_t k, int32_t step, IsBreak isBreak)
{
    const int32_t n = loop.size;
    for (int32_t j = 1; j < n; ++j) {
        const int32_t position = k + step * j;
        int32_t m = position % n;
        if (m < 0)
            m += n;
        if (isBreak(loop[m]))
            return position;
    }
    return k;
}

} // namespace

double CubicBezier::fitInnerPoints(const Point2* points, const double* t, int m, double* work)
{
    const int rows = 2 * m;
    double* a = work;            // rows x 4, column-major
    double* r = work + 4 * rows; // rows
    for (int i = 0; i < 4 * rows; ++i)
        a[i] = 0.0;
    for (int k = 0; k < m; ++k) {
        const double tk = t[k];
        const double u = 1.0 - tk;
        const double b1 = 3 * tk * u * u;
        const double b2 = 3 * tk * tk * u;
        const double b0 = u * u * u;
        const double b3 = tk * tk * tk;
        a[2 * k + 0 * rows] = b1;
        a[2 * k + 2 * rows] = b2;
        a[2 * k + 1 + 1 * rows] = b1;
        a[2 * k + 1 + 3 * rows] = b2;
        r[2 * k] = points[k].x - (b0 * p[0].x + b3 * p[3].x);
        r[2 * k + 1] = points[k].y - (b0 * p[0].y + b3 * p[3].y);
    }
    double x[4];
    solveNormalEquations(a, r, rows, 4, x);
    p[1] = {x[0], x[1]};
    p[2] = {x[2], x[3]};

    double error = 0.0;
    for (int k = 0; k < m; ++k)
        error += squaredDistance(points[k], pointAt(t[k]));
    return error;
}

double QuadraticBezier::fitMiddlePoint(const Point2* points, const double* t, int m, double* work)
{
    const int rows = 2 * m;
    double* a = work;            // rows x 2, column-major
    double* r = work + 2 * rows; // rows
    for (int i = 0; i < 2 * rows; ++i)
        a[i] = 0.0;
    for (int k = 0; k < m; ++k) {
        const double tk = t[k];
        const double u = 1.0 - tk;
        const double b1 = 2 * tk * u;
        a[2 * k] = b1;
        a[2 * k + 1 + rows] = b1;
        r[2 * k] = points[k].x - (u * u * p[0].x + tk * tk * p[2].x);
        r[2 * k + 1] = points[k].y - (u * u * p[0].y + tk * tk * p[2].y);
    }
    double x[2];
    solveNormalEquations(a, r, rows, 2, x);
    p[1] = {x[0], x[1]};

    double error = 0.0;
    for (int k = 0; k < m; ++k)
        error += squaredDistance(points[k], pointAt(t[k]));
    return error;
}

BezierFitter::BezierFitter(CoreEngine* engine)
    : BezierFitter(&engine->shapeTable, &engine->threadPool)
{}

BezierFitter::BezierFitter(ShapeTable* table, ThreadPool* pool)
    : shapes(&table->shapes)
    , nodes(&table->nodes)
    , curves(&table->curves)
    , pool(pool)
{}

int32_t BezierFitter::wrap(int32_t shape, int32_t position) const
{
    const int32_t n = (*shapes)[shape].loop.size;
    int32_t m = position % n;
    return m < 0 ? m + n : m;
}

ContourNode& BezierFitter::loopNode(int32_t shape, int32_t position)
{
    return (*nodes)[(*shapes)[shape].loop[wrap(shape, position)]];
}

void BezierFitter::markRunBounds(int32_t shape, int32_t k, uint8_t mark, int32_t& before, int32_t& after)
{
    const int32_t n = (*shapes)[shape].loop.size;
    before = k - 1;
    while (before > k - n && loopNode(shape, before).mark == mark)
        --before;
    after = k + 1;
    while (after < k + n && loopNode(shape, after).mark == mark)
        ++after;
}

int32_t BezierFitter::splitTasks(int32_t count)
{
    const int32_t parts = (pool != nullptr && pool->threadCount() > 1)
                              ? ThreadPool::partCount(itemStarts[size_t(count)], kMinTaskNodes, kMaxTasks)
                              : 1;
    taskBounds.resize(size_t(parts) + 1);
    ThreadPool::splitWholeItems(itemStarts.data(), count, parts, taskBounds.data());
    return parts;
}

int32_t BezierFitter::splitFitTasks(int32_t count)
{
    const int32_t parts = splitTasks(count);
    if (taskScratches.size() < size_t(parts))
        taskScratches.resize(size_t(parts));
    return parts;
}

void BezierFitter::run()
{
    reportProgress(10, -1, 0);
    prepareRun();
    reportProgress(10, 0, 0);
    fitAllPieces();
    reportProgress(10, 2, 0);
    refitCurves();
    reportProgress(10, 3, 0);
    buildBoundaryPieces();
    reportProgress(10, -2, 0);
}

void BezierFitter::prepareRun()
{
    int32_t longest = 0;
    for (const Shape& shape : *shapes)
        longest = shape.loop.size > longest ? shape.loop.size : longest;
    scratch.segmentPool.resize(longest + 2);
    reserveScratch(scratch, longest + 2);

    // The piece ends of the previous fit become fixed corners of this one, so a refit
    // on unchanged nodes keeps the same piece boundaries.
    for (ContourNode& node : *nodes) {
        if (node.mark == 1 || node.mark == 2 || node.mark == 5)
            node.mark = 0;
        else if (node.mark == 4)
            node.mark = 3;
    }
}

void BezierFitter::reserveScratch(FitScratch& w, int32_t interiorCount)
{
    // All three are checked: an allocation that failed part way leaves the later ones
    // smaller than the first.
    if (w.points.size >= interiorCount && w.params.size >= interiorCount && w.work.size >= 10 * interiorCount)
        return;
    w.points.resize(interiorCount);
    w.params.resize(interiorCount);
    w.work.resize(10 * interiorCount);
}

int32_t BezierFitter::findMarkRunEnd(int32_t shape, int32_t k, int32_t step) const
{
    return runEnd((*shapes)[shape].loop, k, step, [&](int32_t node) { return (*nodes)[node].mark != 0; });
}

void BezierFitter::findPieces()
{
    // A piece is a run of free nodes between two break points; once found, its nodes,
    // ends included, are taken, exactly as fitting it marks them.
    claimed.resize(size_t(nodes->size));
    for (int32_t i = 0; i < nodes->size; ++i)
        claimed[size_t(i)] = (*nodes)[i].mark != 0;
    auto isTaken = [&](int32_t node) { return claimed[size_t(node)] != 0; };
    pieces.clear();
    int32_t keeperTotal = 0;
    for (int32_t s = 0; s < shapes->size; ++s) {
        const Array1D<int32_t>& loop = (*shapes)[s].loop;
        const int32_t n = loop.size;
        if (n < 3)
            continue; // no area to fit: such a shape gets no pieces
        for (int32_t k = 0; k < n; ++k) {
            if (claimed[size_t(loop[k])])
                continue;
            LoopPiece piece;
            piece.shape = s;
            piece.a = wrap(s, runEnd(loop, k, -1, isTaken));
            piece.b = runEnd(loop, k, +1, isTaken);
            while (piece.b <= piece.a)
                piece.b += n;
            piece.keeperBegin = keeperTotal;
            keeperTotal += piece.b - piece.a + 1;
            for (int32_t d = piece.a; d <= piece.b; ++d)
                claimed[size_t(loop[wrap(s, d)])] = 1;
            pieces.push_back(piece);
        }
    }
    keeperStarts.resize(size_t(keeperTotal));
}

void BezierFitter::fitAllPieces()
{
    curveCount = 0;
    findPieces();
    // The pieces are reduced a batch of shapes at a time; the marks are then written
    // and progress reported shape by shape, as one loop over the shapes would.
    const int32_t shapeCount = shapes->size;
    const int64_t batchNodes = kBatchNodes * (pool != nullptr ? pool->threadCount() : 1);
    size_t next = 0;
    int32_t s = 0;
    while (s < shapeCount) {
        reportProgressScaled50(10, 1, s, shapeCount);
        int32_t batchEnd = s;
        size_t last = next;
        int64_t work = 0;
        do {
            batchEnd = std::min(batchEnd + 4, shapeCount);
            for (; last < pieces.size() && pieces[last].shape < batchEnd; ++last)
                work += pieces[last].b - pieces[last].a + 1;
        } while (batchEnd < shapeCount && work < batchNodes);
        reducePieces(next, last);
        for (int32_t t = s; t < batchEnd; ++t) {
            if (t % 4 == 0 && t != s)
                reportProgressScaled50(10, 1, t, shapeCount);
            for (; next < last && pieces[next].shape == t; ++next)
                markPiece(pieces[next], keeperStarts.data() + pieces[next].keeperBegin);
        }
        s = batchEnd;
    }
    // Slots of segments without interior nodes are never filled: start them at zero so
    // that the array is the same for the same nodes.
    curves->clear();
    curves->resize(curveCount);
}

void BezierFitter::reducePieces(size_t first, size_t last)
{
    const int32_t count = int32_t(last - first);
    if (count <= 0)
        return;
    itemStarts.resize(size_t(count) + 1);
    itemStarts[0] = 0;
    for (int32_t i = 0; i < count; ++i) {
        const LoopPiece& piece = pieces[first + size_t(i)];
        itemStarts[size_t(i) + 1] = itemStarts[size_t(i)] + (piece.b - piece.a + 1);
    }
    const int32_t parts = splitFitTasks(count);
    // Each piece is reduced on its own and writes only its own places of the keeper table.
    ThreadPool::runOn(pool, parts, [&](int32_t k) {
        FitScratch& w = taskScratches[size_t(k)];
        for (int32_t i = taskBounds[size_t(k)]; i < taskBounds[size_t(k) + 1]; ++i) {
            LoopPiece& piece = pieces[first + size_t(i)];
            reducePiece(w, piece.shape, piece.a, piece.b);
            int32_t* out = keeperStarts.data() + piece.keeperBegin;
            int32_t kept = 0;
            for (const CurveSegment* g = &w.segmentPool[0]; g; g = g->next)
                out[kept++] = g->start;
            piece.keeperCount = kept;
        }
    });
}

void BezierFitter::fitPiece(int32_t shape, int32_t a, int32_t b)
{
    reducePiece(scratch, shape, a, b);
    LoopPiece piece;
    piece.shape = shape;
    piece.a = a;
    piece.b = b;
    std::vector<int32_t> starts;
    for (const CurveSegment* g = &scratch.segmentPool[0]; g; g = g->next)
        starts.push_back(g->start);
    piece.keeperCount = int32_t(starts.size());
    markPiece(piece, starts.data());
}

void BezierFitter::markPiece(const LoopPiece& piece, const int32_t* starts)
{
    const int32_t nodeCount = piece.b - piece.a + 1;
    for (int32_t g = 0; g < piece.keeperCount; ++g) {
        loopNode(piece.shape, piece.a + starts[g]).mark = 5;
        const int32_t end = g + 1 < piece.keeperCount ? starts[g + 1] : nodeCount;
        for (int32_t k = starts[g] + 1; k < end; ++k) {
            ContourNode& node = loopNode(piece.shape, piece.a + k);
            node.mark = 1;
            node.index = curveCount;
        }
        ++curveCount;
    }
    loopNode(piece.shape, piece.a).mark = 4;
    loopNode(piece.shape, piece.b).mark = 4;
}

void BezierFitter::initSegments(FitScratch& w, int32_t nodeCountOfPiece)
{
    if (w.segmentPool.size < nodeCountOfPiece)
        w.segmentPool.resize(nodeCountOfPiece);
    w.pieceNodeCount = nodeCountOfPiece;
    for (int32_t k = 0; k < nodeCountOfPiece; ++k) {
        CurveSegment& g = w.segmentPool[k];
        g.start = k;
        g.length = 1;
        g.error = 0.0f;
        g.dirty = 1;
        g.next = (k + 1 < nodeCountOfPiece) ? &w.segmentPool[k + 1] : nullptr;
    }
}

void BezierFitter::reducePiece(int32_t shape, int32_t a, int32_t b)
{
    reducePiece(scratch, shape, a, b);
}

void BezierFitter::reducePiece(FitScratch& w, int32_t shape, int32_t a, int32_t b)
{
    w.currentShape = shape;
    w.pieceStart = a;
    initSegments(w, b - a + 1);

    w.currentThreshold = stat_thresh_initial;
    if (max_iterations <= 0)
        return; // every node of the piece stays a break point
    const float rampPasses = float(max_iterations) * ramp_fraction;
    const float growth = std::pow(stat_thresh_final / stat_thresh_initial, 1.0f / rampPasses);
    for (int32_t pass = 0; pass < max_iterations; ++pass) {
        CurveSegment* p = &w.segmentPool[0];
        while (p && p->next && p->next->next) {
            selectKeepers(w, *p);
            p = p->next;
        }
        if (rampPasses > float(pass))
            w.currentThreshold = w.currentThreshold * growth;
        else
            w.currentThreshold = stat_thresh_final;
    }
}

void BezierFitter::selectKeepers(FitScratch& w, CurveSegment& p)
{
    CurveSegment& q = *p.next;
    if (mergeCost(w, p) < w.currentThreshold) {
        p.length += q.length;
        p.next = q.next;
        p.dirty = 1;
        return;
    }
    // Move the break point between p and q backwards when q's error grows less than
    // p's drops; a segment never shrinks below one node step.
    if (p.length > 1 && shiftCost(w, q, -1, 0) - shiftCost(w, p, 0, -1) < 0.0f) {
        p.length -= 1;
        q.start -= 1;
        q.length += 1;
        p.dirty = 1;
        q.dirty = 1;
        return;
    }
    if (q.length > 1 && shiftCost(w, p, 0, +1) - shiftCost(w, q, +1, 0) < 0.0f) {
        p.length += 1;
        q.start += 1;
        q.length -= 1;
        p.dirty = 1;
        q.dirty = 1;
    }
}

float BezierFitter::segmentError(FitScratch& w, CurveSegment& g)
{
    if (g.dirty) {
        g.error =
            fitSegment(w, w.cubic, w.currentShape, w.pieceStart + g.start, w.pieceStart + g.start + g.length, false);
        g.dirty = 0;
    }
    return g.error;
}

float BezierFitter::mergeCost(FitScratch& w, CurveSegment& p)
{
    CurveSegment& q = *p.next;
    const float separate = segmentError(w, p) + segmentError(w, q);
    const float merged =
        fitSegment(w, w.cubic, w.currentShape, w.pieceStart + p.start, w.pieceStart + q.start + q.length, false);
    return merged - separate;
}

float BezierFitter::shiftCost(FitScratch& w, CurveSegment& g, int32_t startShift, int32_t endShift)
{
    const float cached = segmentError(w, g);
    const float shifted = fitSegment(w, w.cubic, w.currentShape, w.pieceStart + g.start + startShift,
                                     w.pieceStart + g.start + g.length + endShift, false);
    return (endShift - startShift > 0) ? shifted - cached : cached - shifted;
}

int32_t BezierFitter::collectSegmentPoints(FitScratch& w, int32_t shape, int32_t a, int32_t b, bool mark)
{
    const int32_t m = b - a - 1;
    if (m < 1)
        return 0;
    reserveScratch(w, m);
    const Point2 p0 = nodePoint(loopNode(shape, a));
    const Point2 p3 = nodePoint(loopNode(shape, b));
    Point2 previous = p0;
    double arc = 0.0;
    for (int32_t k = 0; k < m; ++k) {
        ContourNode& node = loopNode(shape, a + 1 + k);
        if (mark)
            node.mark = 2;
        const Point2 x = nodePoint(node);
        arc += distance(x, previous);
        w.points[k] = x;
        w.params[k] = arc;
        previous = x;
    }
    double total = arc + distance(p3, previous);
    if (total == 0.0)
        total = 1.0;
    for (int32_t k = 0; k < m; ++k)
        w.params[k] /= total;
    return m;
}

float BezierFitter::fitSegment(CubicBezier& curve, int32_t shape, int32_t a, int32_t b, bool mark)
{
    return fitSegment(scratch, curve, shape, a, b, mark);
}

float BezierFitter::fitSegment(FitScratch& w, CubicBezier& curve, int32_t shape, int32_t a, int32_t b, bool mark)
{
    const int32_t n = (*shapes)[shape].loop.size;
    while (b < a)
        b += n;
    curve.p[0] = nodePoint(loopNode(shape, a));
    curve.p[1] = nodePoint(loopNode(shape, a + 1));
    curve.p[2] = nodePoint(loopNode(shape, b - 1));
    curve.p[3] = nodePoint(loopNode(shape, b));

    const int32_t m = collectSegmentPoints(w, shape, a, b, mark);
    if (m == 0)
        return 0.0f;
    const Point2* x = w.points.data;
    const double* t = w.params.data;
    const Point2 p0 = curve.p[0];
    const Point2 p3 = curve.p[3];

    if (m <= 2) {
        // A straight curve along the chord; every interior node counts in its error.
        w.line.p[0] = p0;
        w.line.p[1] = p3;
        const Point2 chord = {p3.x - p0.x, p3.y - p0.y};
        curve.p[1] = p0 + chord.scaled(0.25);
        curve.p[2] = p0 + chord.scaled(0.75);
        double error = 0.0;
        for (int32_t k = 0; k < m; ++k)
            error += squaredDistance(x[k], p0 + chord.scaled(t[k]));
        return float(error);
    }
    if (m == 3) {
        w.quadratic.p[0] = p0;
        w.quadratic.p[2] = p3;
        const double error = w.quadratic.fitMiddlePoint(x, t, m, w.work.data);
        const Point2 q = w.quadratic.p[1];
        // The quadratic raised to a cubic.
        curve.p[1] = {(p0.x + 2 * q.x) / 3, (p0.y + 2 * q.y) / 3};
        curve.p[2] = {(2 * q.x + p3.x) / 3, (2 * q.y + p3.y) / 3};
        return float(error);
    }
    return float(curve.fitInnerPoints(x, t, m, w.work.data));
}

void BezierFitter::refitCurves()
{
    // The segments and their marks are found in shape order, as fitting them one after
    // the other would mark them; the fits themselves are independent.
    refits.clear();
    for (int32_t s = 0; s < shapes->size; ++s) {
        const int32_t n = (*shapes)[s].loop.size;
        if (n < 3)
            continue;
        for (int32_t k = 0; k < n; ++k) {
            const ContourNode& node = loopNode(s, k);
            if (node.mark != 1)
                continue;
            int32_t a, b;
            markRunBounds(s, k, 1, a, b);
            const int32_t slot = node.index;
            if (slot < 0 || slot >= curves->size)
                continue; // not numbered by this run's pieces
            for (int32_t d = a + 1; d < b; ++d)
                loopNode(s, d).mark = 2;
            refits.push_back({s, a, b, slot});
        }
    }
    // A slot reached by more than one segment (a curve cut by another shape's piece end)
    // keeps the fit of the last one.
    lastRefitOfSlot.assign(size_t(curves->size), -1);
    itemStarts.resize(refits.size() + 1);
    itemStarts[0] = 0;
    for (size_t j = 0; j < refits.size(); ++j) {
        lastRefitOfSlot[size_t(refits[j].slot)] = int32_t(j);
        itemStarts[j + 1] = itemStarts[j] + (refits[j].b - refits[j].a + 1);
    }
    const int32_t count = int32_t(refits.size());
    const int32_t parts = splitFitTasks(count);
    ThreadPool::runOn(pool, parts, [&](int32_t k) {
        FitScratch& w = taskScratches[size_t(k)];
        for (int32_t j = taskBounds[size_t(k)]; j < taskBounds[size_t(k) + 1]; ++j) {
            const RefitSegment& r = refits[size_t(j)];
            if (lastRefitOfSlot[size_t(r.slot)] == j)
                fitSegment(w, (*curves)[r.slot], r.shape, r.a, r.b, false);
        }
    });
}

void BezierFitter::buildBoundaryPieces()
{
    // Each shape writes only its own piece list.
    const int32_t count = shapes->size;
    itemStarts.resize(size_t(count) + 1);
    itemStarts[0] = 0;
    for (int32_t s = 0; s < count; ++s)
        itemStarts[size_t(s) + 1] = itemStarts[size_t(s)] + (*shapes)[s].loop.size + 1;
    const int32_t parts = splitTasks(count);
    if (pieceScratches.size() < size_t(parts))
        pieceScratches.resize(size_t(parts));
    ThreadPool::runOn(pool, parts, [&](int32_t k) {
        for (int32_t s = taskBounds[size_t(k)]; s < taskBounds[size_t(k) + 1]; ++s)
            buildShapePieces(s, pieceScratches[size_t(k)]);
    });
}

void BezierFitter::buildShapePieces(int32_t s, std::vector<BoundaryPiece>& pieceScratch)
{
    Shape& shape = (*shapes)[s];
    const int32_t n = shape.loop.size;
    if (n < 3) {
        shape.pieces.clear();
        return;
    }
    const bool haveRecords = shape.edgeRecords.size == n;
    auto neighbourAt = [&](int32_t position) {
        return haveRecords ? shape.edgeRecords[wrap(s, position)].neighbour : -1;
    };

    int32_t e0 = 0;
    if (loopNode(s, 0).mark == 2) {
        while (e0 > -n && loopNode(s, e0).mark == 2)
            --e0;
        e0 = wrap(s, e0);
    }
    pieceScratch.clear();
    int32_t e = e0;
    while (e < e0 + n) {
        const ContourNode& g = loopNode(s, e);
        const ContourNode& h = loopNode(s, e + 1);
        if (g.mark != 2 && h.mark != 2) {
            BoundaryPiece piece;
            piece.reference = wrap(s, e);
            piece.kind = 0;
            piece.neighbour = neighbourAt(e);
            piece.startNode = shape.loop[wrap(s, e)];
            piece.endNode = shape.loop[wrap(s, e + 1)];
            piece.startPosition = wrap(s, e);
            piece.endPosition = wrap(s, e + 1);
            pieceScratch.push_back(piece);
            e += 1;
        } else if (g.mark == 2) {
            int32_t before, after;
            markRunBounds(s, e, 2, before, after);
            BoundaryPiece piece;
            piece.reference = g.index;
            const ContourNode& startNode = loopNode(s, before);
            const Point2 first = (g.index >= 0 && g.index < curves->size) ? (*curves)[g.index].p[0] : Point2{};
            const bool forwards = std::fabs(first.x - startNode.x) <= 1e-6 && std::fabs(first.y - startNode.y) <= 1e-6;
            piece.kind = forwards ? 1 : 2;
            piece.neighbour = neighbourAt(before + 1);
            piece.startNode = shape.loop[wrap(s, before)];
            piece.endNode = shape.loop[wrap(s, after)];
            piece.startPosition = wrap(s, before);
            piece.endPosition = wrap(s, after);
            pieceScratch.push_back(piece);
            e = after;
        } else {
            e += 1; // a break point followed by a curve: the curve is emitted at e + 1
        }
    }
    shape.pieces.resize(int32_t(pieceScratch.size()));
    for (int32_t i = 0; i < shape.pieces.size; ++i)
        shape.pieces[i] = pieceScratch[size_t(i)];
}

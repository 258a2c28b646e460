#include "BezierFitter.h"

#include "CoreEngine.h"
#include "ProgressHook.h"

#include <gsl/gsl_cblas.h>

#include <cmath>

// LAPACK: solves A X = B for a general square A (overwritten by its LU factors; B is
// overwritten by the solution).
extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b,
                       const int* ldb, int* info);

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
    cblas_dgemm(CblasColMajor, CblasTrans, CblasNoTrans, cols, cols, rows, 1.0, a, rows, a, rows, 1.0, normal,
                cols);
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

} // namespace

double CubicBezier::fitInnerPoints(const Point2* points, const double* t, int m, double* work)
{
    const int rows = 2 * m;
    double* a = work;             // rows x 4, column-major
    double* r = work + 4 * rows;  // rows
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
    double* a = work;             // rows x 2, column-major
    double* r = work + 2 * rows;  // rows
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

BezierFitter::BezierFitter(CoreEngine* engine) : BezierFitter(&engine->shapeTable) {}

BezierFitter::BezierFitter(ShapeTable* table)
    : shapes(&table->shapes), nodes(&table->nodes), curves(&table->curves)
{
}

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
    segmentPool.resize(longest + 2);
    reserveScratch(longest + 2);

    // The piece ends of the previous fit become fixed corners of this one, so a refit
    // on unchanged nodes keeps the same piece boundaries.
    for (ContourNode& node : *nodes) {
        if (node.mark == 1 || node.mark == 2 || node.mark == 5)
            node.mark = 0;
        else if (node.mark == 4)
            node.mark = 3;
    }
}

void BezierFitter::reserveScratch(int32_t interiorCount)
{
    // All three are checked: an allocation that failed part way leaves the later ones
    // smaller than the first.
    if (scratchPoints.size >= interiorCount && scratchParams.size >= interiorCount &&
        scratchWork.size >= 10 * interiorCount)
        return;
    scratchPoints.resize(interiorCount);
    scratchParams.resize(interiorCount);
    scratchWork.resize(10 * interiorCount);
}

int32_t BezierFitter::findMarkRunEnd(int32_t shape, int32_t k, int32_t step) const
{
    const Array1D<int32_t>& loop = (*shapes)[shape].loop;
    const int32_t n = loop.size;
    for (int32_t j = 1; j < n; ++j) {
        const int32_t position = k + step * j;
        if ((*nodes)[loop[wrap(shape, position)]].mark != 0)
            return position;
    }
    return k;
}

void BezierFitter::fitAllPieces()
{
    curveCount = 0;
    const int32_t shapeCount = shapes->size;
    for (int32_t s = 0; s < shapeCount; ++s) {
        if (s % 4 == 0)
            reportProgressScaled50(10, 1, s, shapeCount);
        const int32_t n = (*shapes)[s].loop.size;
        if (n < 3)
            continue;  // no area to fit: such a shape gets no pieces
        for (int32_t k = 0; k < n; ++k) {
            if (loopNode(s, k).mark != 0)
                continue;
            const int32_t a = wrap(s, findMarkRunEnd(s, k, -1));
            int32_t b = findMarkRunEnd(s, k, +1);
            while (b <= a)
                b += n;
            fitPiece(s, a, b);
        }
    }
    // Slots of segments without interior nodes are never filled: start them at zero so
    // that the array is the same for the same nodes.
    curves->clear();
    curves->resize(curveCount);
}

void BezierFitter::fitPiece(int32_t shape, int32_t a, int32_t b)
{
    reducePiece(shape, a, b);
    for (CurveSegment* g = &segmentPool[0]; g; g = g->next) {
        loopNode(shape, a + g->start).mark = 5;
        const int32_t end = g->next ? g->next->start : pieceNodeCount;
        for (int32_t k = g->start + 1; k < end; ++k) {
            ContourNode& node = loopNode(shape, a + k);
            node.mark = 1;
            node.index = curveCount;
        }
        ++curveCount;
    }
    loopNode(shape, a).mark = 4;
    loopNode(shape, b).mark = 4;
}

void BezierFitter::initSegments(int32_t nodeCountOfPiece)
{
    pieceNodeCount = nodeCountOfPiece;
    for (int32_t k = 0; k < nodeCountOfPiece; ++k) {
        CurveSegment& g = segmentPool[k];
        g.start = k;
        g.length = 1;
        g.error = 0.0f;
        g.dirty = 1;
        g.next = (k + 1 < nodeCountOfPiece) ? &segmentPool[k + 1] : nullptr;
    }
}

void BezierFitter::reducePiece(int32_t shape, int32_t a, int32_t b)
{
    currentShape = shape;
    pieceStart = a;
    initSegments(b - a + 1);

    currentThreshold = stat_thresh_initial;
    if (max_iterations <= 0)
        return;  // every node of the piece stays a break point
    const float rampPasses = float(max_iterations) * ramp_fraction;
    const float growth = std::pow(stat_thresh_final / stat_thresh_initial, 1.0f / rampPasses);
    for (int32_t pass = 0; pass < max_iterations; ++pass) {
        CurveSegment* p = &segmentPool[0];
        while (p && p->next && p->next->next) {
            selectKeepers(*p);
            p = p->next;
        }
        if (rampPasses > float(pass))
            currentThreshold = currentThreshold * growth;
        else
            currentThreshold = stat_thresh_final;
    }
}

void BezierFitter::selectKeepers(CurveSegment& p)
{
    CurveSegment& q = *p.next;
    if (mergeCost(p) < currentThreshold) {
        p.length += q.length;
        p.next = q.next;
        p.dirty = 1;
        return;
    }
    // Move the break point between p and q backwards when q's error grows less than
    // p's drops; a segment never shrinks below one node step.
    if (p.length > 1 && shiftCost(q, -1, 0) - shiftCost(p, 0, -1) < 0.0f) {
        p.length -= 1;
        q.start -= 1;
        q.length += 1;
        p.dirty = 1;
        q.dirty = 1;
        return;
    }
    if (q.length > 1 && shiftCost(p, 0, +1) - shiftCost(q, +1, 0) < 0.0f) {
        p.length += 1;
        q.start += 1;
        q.length -= 1;
        p.dirty = 1;
        q.dirty = 1;
    }
}

float BezierFitter::segmentError(CurveSegment& g)
{
    if (g.dirty) {
        g.error = fitSegment(scratchCubic, currentShape, pieceStart + g.start, pieceStart + g.start + g.length, false);
        g.dirty = 0;
    }
    return g.error;
}

float BezierFitter::mergeCost(CurveSegment& p)
{
    CurveSegment& q = *p.next;
    const float separate = segmentError(p) + segmentError(q);
    const float merged =
        fitSegment(scratchCubic, currentShape, pieceStart + p.start, pieceStart + q.start + q.length, false);
    return merged - separate;
}

float BezierFitter::shiftCost(CurveSegment& g, int32_t startShift, int32_t endShift)
{
    const float cached = segmentError(g);
    const float shifted = fitSegment(scratchCubic, currentShape, pieceStart + g.start + startShift,
                                     pieceStart + g.start + g.length + endShift, false);
    return (endShift - startShift > 0) ? shifted - cached : cached - shifted;
}

int32_t BezierFitter::collectSegmentPoints(int32_t shape, int32_t a, int32_t b, bool mark)
{
    const int32_t m = b - a - 1;
    if (m < 1)
        return 0;
    reserveScratch(m);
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
        scratchPoints[k] = x;
        scratchParams[k] = arc;
        previous = x;
    }
    double total = arc + distance(p3, previous);
    if (total == 0.0)
        total = 1.0;
    for (int32_t k = 0; k < m; ++k)
        scratchParams[k] /= total;
    return m;
}

float BezierFitter::fitSegment(CubicBezier& curve, int32_t shape, int32_t a, int32_t b, bool mark)
{
    const int32_t n = (*shapes)[shape].loop.size;
    while (b < a)
        b += n;
    curve.p[0] = nodePoint(loopNode(shape, a));
    curve.p[1] = nodePoint(loopNode(shape, a + 1));
    curve.p[2] = nodePoint(loopNode(shape, b - 1));
    curve.p[3] = nodePoint(loopNode(shape, b));

    const int32_t m = collectSegmentPoints(shape, a, b, mark);
    if (m == 0)
        return 0.0f;
    const Point2* x = scratchPoints.data;
    const double* t = scratchParams.data;
    const Point2 p0 = curve.p[0];
    const Point2 p3 = curve.p[3];

    if (m <= 2) {
        // A straight curve along the chord; every interior node counts in its error.
        scratchLine.p[0] = p0;
        scratchLine.p[1] = p3;
        const Point2 chord = {p3.x - p0.x, p3.y - p0.y};
        curve.p[1] = p0 + chord.scaled(0.25);
        curve.p[2] = p0 + chord.scaled(0.75);
        double error = 0.0;
        for (int32_t k = 0; k < m; ++k)
            error += squaredDistance(x[k], p0 + chord.scaled(t[k]));
        return float(error);
    }
    if (m == 3) {
        scratchQuadratic.p[0] = p0;
        scratchQuadratic.p[2] = p3;
        const double error = scratchQuadratic.fitMiddlePoint(x, t, m, scratchWork.data);
        const Point2 q = scratchQuadratic.p[1];
        // The quadratic raised to a cubic.
        curve.p[1] = {(p0.x + 2 * q.x) / 3, (p0.y + 2 * q.y) / 3};
        curve.p[2] = {(2 * q.x + p3.x) / 3, (2 * q.y + p3.y) / 3};
        return float(error);
    }
    return float(curve.fitInnerPoints(x, t, m, scratchWork.data));
}

void BezierFitter::refitCurves()
{
    for (int32_t s = 0; s < shapes->size; ++s) {
        const int32_t n = (*shapes)[s].loop.size;
        if (n < 3)
            continue;
        for (int32_t k = 0; k < n; ++k) {
            const ContourNode& node = loopNode(s, k);
            if (node.mark != 1)
                continue;
            int32_t a = k - 1;
            while (a > k - n && loopNode(s, a).mark == 1)
                --a;
            int32_t b = k + 1;
            while (b < k + n && loopNode(s, b).mark == 1)
                ++b;
            const int32_t slot = node.index;
            if (slot < 0 || slot >= curves->size)
                continue;  // not numbered by this run's pieces
            fitSegment((*curves)[slot], s, a, b, true);
        }
    }
}

void BezierFitter::buildBoundaryPieces()
{
    for (int32_t s = 0; s < shapes->size; ++s) {
        Shape& shape = (*shapes)[s];
        const int32_t n = shape.loop.size;
        if (n < 3) {
            shape.pieces.clear();
            continue;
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
                int32_t before = e - 1;
                while (before > e - n && loopNode(s, before).mark == 2)
                    --before;
                int32_t after = e + 1;
                while (after < e + n && loopNode(s, after).mark == 2)
                    ++after;
                BoundaryPiece piece;
                piece.reference = g.index;
                const ContourNode& startNode = loopNode(s, before);
                const Point2 first = (g.index >= 0 && g.index < curves->size) ? (*curves)[g.index].p[0] : Point2{};
                const bool forwards =
                    std::fabs(first.x - startNode.x) <= 1e-6 && std::fabs(first.y - startNode.y) <= 1e-6;
                piece.kind = forwards ? 1 : 2;
                piece.neighbour = neighbourAt(before + 1);
                piece.startNode = shape.loop[wrap(s, before)];
                piece.endNode = shape.loop[wrap(s, after)];
                piece.startPosition = wrap(s, before);
                piece.endPosition = wrap(s, after);
                pieceScratch.push_back(piece);
                e = after;
            } else {
                e += 1;  // a break point followed by a curve: the curve is emitted at e + 1
            }
        }
        shape.pieces.resize(int32_t(pieceScratch.size()));
        for (int32_t i = 0; i < shape.pieces.size; ++i)
            shape.pieces[i] = pieceScratch[size_t(i)];
    }
}

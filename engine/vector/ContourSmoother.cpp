#include "ContourSmoother.h"

#include "CoreEngine.h"
#include "InternalErrorException.h"
#include "ProgressHook.h"
#include "ThreadPool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <emmintrin.h>
#include <iostream>
#include <new>
#include <string>

namespace {

constexpr uint8_t kCrossingMark = 0x10;
constexpr uint8_t kNoPrior = 0x1;
// Shapes this small always take the quadratic prior and the area term.
constexpr int32_t kSmallShape = 8;
constexpr double kLooseSpring = 0.7;
// The prior sums run in at most this many parts of at least this many loop positions.
constexpr int32_t kMaxPriorParts = 64;
constexpr int64_t kMinPriorPart = 1024;
// Nodes per part of the passes over the nodes, at least.
constexpr int64_t kMinNodePart = 1024;

// Two doubles side by side. Every operation on a pair is the one of the scalar code on
// each of its halves, rounded the same way, so the two give the same bits.
using Pair = __m128d;

inline Pair loadPair(const double* p)
{
    return _mm_loadu_pd(p);
}

inline void storePair(double* p, Pair v)
{
    _mm_storeu_pd(p, v);
}

inline Pair rootPair(Pair v)
{
    return _mm_sqrt_pd(v);
}

// The correctly rounded square root, without the error-number branch of std::sqrt.
inline double root(double v)
{
    return _mm_cvtsd_f64(_mm_sqrt_sd(_mm_set_sd(v), _mm_set_sd(v)));
}

// A step count of 0 would divide by zero; a fresh edge record counts one step.
double steps(int32_t count)
{
    return count > 0 ? double(count) : 1.0;
}

} // namespace

ContourSmoother::ContourSmoother(CoreEngine* engine)
    : coverageModel(engine)
    , shared_(&engine->shared)
    , shapeTable_(&engine->shapeTable)
    , unmixer_(&engine->pixelUnmixer)
    , pixelMap_(&engine->pixelMap)
    , image_(&engine->workingImage)
    , pool_(&engine->threadPool)
{
    OptimizerSettings& s = phaseSettings[0];
    s.cg_iter_for_restart = 10;
    s.cg_min_iter = 80;
    s.cg_max_iter = 400;
    s.cg_knock_out_count_down = 10;
    s.cg_use_eps_from_step = 1;
    s.cg_min_eps = double(0.0001f);
    s.cg_max_eps = double(0.001f);
    s.cg_step_fraction = double(0.1f);
    s.cg_rel_tol = 1e-5;
    s.cg_abs_tol = 1e-5;
    s.cg_quad_line_srch_rel_tol = double(0.001f);
    s.cg_quad_line_srch_max_iter = 3;
    s.cg_max_step_size = 0.3;
    optimizer.setThreadPool(pool_);
    phaseSettings[1] = s;
    phaseSettings[2] = s;
}

// ---------------------------------------------------------------------------------
// Running

void ContourSmoother::run(bool initialPlacement)
{
    reportProgress(8, -1, 0);
    prepare(initialPlacement);
    reportProgress(8, 1, 0);

    budgetTotal_ = 0;
    for (int32_t p = 0; p < 3; ++p) {
        if (is_enabled[p])
            budgetTotal_ += std::max(0, phaseSettings[p].cg_max_iter);
        budget_[p] = budgetTotal_;
    }
    reported_ = 0;

    for (int32_t p = 0; p < 3; ++p)
        runPhase(p);

    reportProgress(8, 3, 0);
    if (shared_->is_anti_aliased)
        shapeTable_->countIntersections(pool_);
    reportProgress(8, -2, 0);
}

void ContourSmoother::prepare(bool initialPlacement)
{
    width_ = image_->width;
    height_ = image_->height;
    bool coverage = false;
    for (int32_t p = 0; p < 3; ++p)
        coverage = coverage || measurement_types[p] == 1;
    if (coverage)
        coverageModel.prepare();
    gradient_.resize(shapeTable_->nodeCount);
    structureReady_ = false;
    attachStatePointers();
    optimizer.attach(this);
    reportProgress(8, 0, 0);
    shapeTable_->collectNearBorderNodes(width_, height_);
    if (shared_->is_anti_aliased)
        shapeTable_->findNeighbourNodes(pool_);
    reportProgress(8, 0, 1);
    if (initialPlacement)
        placeInitialNodes();
}

void ContourSmoother::attachStatePointers()
{
    const int32_t n = shapeTable_->nodeCount;
    statePointers_.resize(2 * n);
    gradientPointers_.resize(2 * n);
    for (int32_t i = 0; i < n; ++i) {
        statePointers_[2 * i] = &shapeTable_->nodes[i].x;
        statePointers_[2 * i + 1] = &shapeTable_->nodes[i].y;
        gradientPointers_[2 * i] = &gradient_[i].x;
        gradientPointers_[2 * i + 1] = &gradient_[i].y;
    }
}

void ContourSmoother::runPhase(int32_t phase)
{
    if (is_enabled[phase]) {
        usePhase(phase);
        optimizer.settings = phaseSettings[phase];
        // Every optimizer_type runs conjugate gradients: the Gauss-Newton direction of
        // the other types needs a search-direction store this objective does not have.
        optimizer.runConjugateGradient();
        if (do_puncture_corners[phase])
            punctureCorners();
    }
    reported_ = budget_[phase];
    reportProgressScaled500(8, 2, budget_[phase], budgetTotal_);
}

namespace {

// A phase configured with a model code the smoother does not know cannot run: the
// message goes to the error stream and ends the stage.
[[noreturn]] void invalidModelCode(const std::string& message)
{
    std::cerr << "\n" << message << std::endl;
    throw InternalErrorException(message);
}

} // namespace

void ContourSmoother::usePhase(int32_t phase)
{
    const int32_t m = measurement_types[phase];
    if (m < 0 || m > 2)
        invalidModelCode("Error, " + std::to_string(m) + " is not a valid measurement model code.");
    currentPhase = phase;
    switch (prior_types[phase]) {
    case 0: prior_ = &quadraticPrior; break;
    case 1: prior_ = &squareRootPrior; break;
    case 3: prior_ = &anglePrior; break;
    default: invalidModelCode("Error, " + std::to_string(prior_types[phase]) + " is not a valid prior code.");
    }
}

// ---------------------------------------------------------------------------------
// Prior terms

namespace {

[[gnu::always_inline]] inline double quadraticPriorTerm(const ContourSmoother::PriorSite& site, double lengthWeight,
                                                        double* dU, double* dV, double factor)
{
    (void)lengthWeight;
    // delta = u / sb - v / sa.
    const double dx = site.ux * site.invSb - site.vx * site.invSa;
    const double dy = site.uy * site.invSb - site.vy * site.invSa;
    if (dU) {
        const double ku = 2.0 * factor * site.invSb, kv = -2.0 * factor * site.invSa;
        dU[0] += ku * dx;
        dU[1] += ku * dy;
        dV[0] += kv * dx;
        dV[1] += kv * dy;
    }
    return dx * dx + dy * dy;
}

} // namespace

double ContourSmoother::quadraticPrior(const PriorSite& site, double lengthWeight, double* dU, double* dV,
                                       double factor)
{
    return quadraticPriorTerm(site, lengthWeight, dU, dV, factor);
}

namespace {

[[gnu::always_inline]] inline double squareRootPriorTerm(const ContourSmoother::PriorSite& site, double lengthWeight,
                                                         double* dU, double* dV, double factor)
{
    // The square root of the quadratic term, kept off zero like the angle prior, so
    // that a kink costs in proportion to its size rather than its square.
    (void)lengthWeight;
    const double dx = site.ux * site.invSb - site.vx * site.invSa;
    const double dy = site.uy * site.invSb - site.vy * site.invSa;
    const double root = ::root(dx * dx + dy * dy + 0.001);
    if (dU) {
        const double ku = factor * site.invSb / root, kv = -factor * site.invSa / root;
        dU[0] += ku * dx;
        dU[1] += ku * dy;
        dV[0] += kv * dx;
        dV[1] += kv * dy;
    }
    return root;
}

} // namespace

double ContourSmoother::squareRootPrior(const PriorSite& site, double lengthWeight, double* dU, double* dV,
                                        double factor)
{
    return squareRootPriorTerm(site, lengthWeight, dU, dV, factor);
}

namespace {

[[gnu::always_inline]] inline double anglePriorTerm(const ContourSmoother::PriorSite& site, double lengthWeight,
                                                    double* dU, double* dV, double factor)
{
    const double lu = site.lu, lv = site.lv;
    // A zero-length edge has no direction: its turn counts as straight (and adds no
    // derivative) instead of turning the potential into NaN.
    const bool directed = lu > 0.0 && lv > 0.0;
    const double inv = directed ? 1.0 / (lu * lv) : 0.0;
    const double c = directed ? (site.ux * site.vx + site.uy * site.vy) * inv : 1.0;
    const double bend = root(2.0 - 2.0 * c + 0.001);
    const double e = lu * site.invSb - lv * site.invSa;
    if (dU) {
        if (directed) {
            // d bend / d c = -1 / bend; dc/du = v / (|u||v|) - c u / |u|^2, likewise v.
            const double kc = -factor / bend;
            const double cu = c / (lu * lu), cv = c / (lv * lv);
            dU[0] += kc * (site.vx * inv - cu * site.ux);
            dU[1] += kc * (site.vy * inv - cu * site.uy);
            dV[0] += kc * (site.ux * inv - cv * site.vx);
            dV[1] += kc * (site.uy * inv - cv * site.vy);
        }
        const double ke = 2.0 * factor * lengthWeight * e;
        if (lu > 0.0) {
            const double k = ke * site.invSb / lu;
            dU[0] += k * site.ux;
            dU[1] += k * site.uy;
        }
        if (lv > 0.0) {
            const double k = -ke * site.invSa / lv;
            dV[0] += k * site.vx;
            dV[1] += k * site.vy;
        }
    }
    return bend + lengthWeight * e * e;
}

} // namespace

double ContourSmoother::anglePrior(const PriorSite& site, double lengthWeight, double* dU, double* dV, double factor)
{
    return anglePriorTerm(site, lengthWeight, dU, dV, factor);
}

namespace {

// The angle prior's term at two positions k and k + 1 from the edge rows of the loop
// (position k: incoming edge at k, outgoing edge at k + 1), as anglePriorTerm finds
// each of them.
inline Pair anglePriorPair(const double* edgeX, const double* edgeY, const double* edgeLength,
                           const double* edgeInverse, double lengthWeight)
{
    const Pair vx = loadPair(edgeX), vy = loadPair(edgeY), lv = loadPair(edgeLength);
    const Pair invSa = loadPair(edgeInverse);
    const Pair ux = loadPair(edgeX + 1), uy = loadPair(edgeY + 1), lu = loadPair(edgeLength + 1);
    const Pair invSb = loadPair(edgeInverse + 1);
    const Pair zero = _mm_setzero_pd(), one = _mm_set1_pd(1.0), two = _mm_set1_pd(2.0);
    const Pair directed = _mm_and_pd(_mm_cmpgt_pd(lu, zero), _mm_cmpgt_pd(lv, zero));
    const Pair inv = _mm_and_pd(directed, one / (lu * lv));
    const Pair c = _mm_or_pd(_mm_and_pd(directed, (ux * vx + uy * vy) * inv), _mm_andnot_pd(directed, one));
    const Pair bend = rootPair(two - two * c + _mm_set1_pd(0.001));
    const Pair e = lu * invSb - lv * invSa;
    return bend + _mm_set1_pd(lengthWeight) * e * e;
}

inline Pair choose(Pair mask, Pair a, Pair b)
{
    return _mm_or_pd(_mm_and_pd(mask, a), _mm_andnot_pd(mask, b));
}

inline Pair negated(Pair v)
{
    return _mm_xor_pd(v, _mm_set1_pd(-0.0));
}

// The derivatives of the angle prior's terms at positions k and k + 1 (times factor),
// added to dU and dV (x and y rows) as anglePriorTerm adds them, where prior is set;
// lengthFactor is 2 factor lengthWeight.
inline void addAnglePriorDerivativePair(const double* edgeX, const double* edgeY, const double* edgeLength,
                                        const double* edgeInverse, Pair prior, double factor, double lengthFactor,
                                        Pair& dUx, Pair& dUy, Pair& dVx, Pair& dVy)
{
    const Pair vx = loadPair(edgeX), vy = loadPair(edgeY), lv = loadPair(edgeLength);
    const Pair invSa = loadPair(edgeInverse);
    const Pair ux = loadPair(edgeX + 1), uy = loadPair(edgeY + 1), lu = loadPair(edgeLength + 1);
    const Pair invSb = loadPair(edgeInverse + 1);
    const Pair zero = _mm_setzero_pd(), one = _mm_set1_pd(1.0), two = _mm_set1_pd(2.0);
    const Pair forwards = _mm_cmpgt_pd(lu, zero), backwards = _mm_cmpgt_pd(lv, zero);
    const Pair directed = _mm_and_pd(forwards, backwards);
    const Pair inv = _mm_and_pd(directed, one / (lu * lv));
    const Pair c = choose(directed, (ux * vx + uy * vy) * inv, one);
    const Pair bend = rootPair(two - two * c + _mm_set1_pd(0.001));
    const Pair e = lu * invSb - lv * invSa;

    const Pair kc = _mm_set1_pd(-factor) / bend;
    const Pair cu = c / (lu * lu), cv = c / (lv * lv);
    const Pair turning = _mm_and_pd(directed, prior);
    dUx = choose(turning, dUx + kc * (vx * inv - cu * ux), dUx);
    dUy = choose(turning, dUy + kc * (vy * inv - cu * uy), dUy);
    dVx = choose(turning, dVx + kc * (ux * inv - cv * vx), dVx);
    dVy = choose(turning, dVy + kc * (uy * inv - cv * vy), dVy);

    const Pair ke = _mm_set1_pd(lengthFactor) * e;
    const Pair outgoing = _mm_and_pd(forwards, prior);
    const Pair ku = ke * invSb / lu;
    dUx = choose(outgoing, dUx + ku * ux, dUx);
    dUy = choose(outgoing, dUy + ku * uy, dUy);
    const Pair incoming = _mm_and_pd(backwards, prior);
    const Pair kv = negated(ke) * invSa / lv;
    dVx = choose(incoming, dVx + kv * vx, dVx);
    dVy = choose(incoming, dVy + kv * vy, dVy);
}

} // namespace

namespace {

ContourSmoother::PriorSite siteOf(const ContourNode& a, const ContourNode& x, const ContourNode& b, double sa,
                                  double sb)
{
    ContourSmoother::PriorSite site;
    site.ux = b.x - x.x;
    site.uy = b.y - x.y;
    site.vx = x.x - a.x;
    site.vy = x.y - a.y;
    site.lu = std::sqrt(site.ux * site.ux + site.uy * site.uy);
    site.lv = std::sqrt(site.vx * site.vx + site.vy * site.vy);
    site.invSb = 1.0 / sb;
    site.invSa = 1.0 / sa;
    return site;
}

double nodeTerm(ContourSmoother::PriorFunction f, const ContourNode& a, const ContourNode& x, const ContourNode& b,
                double sa, double sb, double lengthWeight, Point2* g, double factor)
{
    const ContourSmoother::PriorSite site = siteOf(a, x, b, sa, sb);
    if (!g)
        return f(site, lengthWeight, nullptr, nullptr, factor);
    double dU[2] = {0.0, 0.0}, dV[2] = {0.0, 0.0};
    const double term = f(site, lengthWeight, dU, dV, factor);
    g[2].x += dU[0];
    g[2].y += dU[1];
    g[0].x -= dV[0];
    g[0].y -= dV[1];
    g[1].x += dV[0] - dU[0];
    g[1].y += dV[1] - dU[1];
    return term;
}

} // namespace

double ContourSmoother::findQuadraticPriorPotential(const ContourNode& a, const ContourNode& x, const ContourNode& b,
                                                    double sa, double sb, double lengthWeight, Point2* g, double factor)
{
    return nodeTerm(&quadraticPrior, a, x, b, sa, sb, lengthWeight, g, factor);
}

double ContourSmoother::findSquareRootPriorPotential(const ContourNode& a, const ContourNode& x, const ContourNode& b,
                                                     double sa, double sb, double lengthWeight, Point2* g,
                                                     double factor)
{
    return nodeTerm(&squareRootPrior, a, x, b, sa, sb, lengthWeight, g, factor);
}

double ContourSmoother::findAnglePriorPotential(const ContourNode& a, const ContourNode& x, const ContourNode& b,
                                                double sa, double sb, double lengthWeight, Point2* g, double factor)
{
    return nodeTerm(&anglePrior, a, x, b, sa, sb, lengthWeight, g, factor);
}

// ---------------------------------------------------------------------------------
// Potential and gradient

void ContourSmoother::findPriorTerms(bool derivatives, const TaskRunner& run)
{
    // The phase prior is a template argument so that it is inlined into the loop.
    if (prior_ == &anglePrior)
        derivatives ? findPriorTermsOf<3, true>(run) : findPriorTermsOf<3, false>(run);
    else if (prior_ == &quadraticPrior)
        derivatives ? findPriorTermsOf<0, true>(run) : findPriorTermsOf<0, false>(run);
    else
        derivatives ? findPriorTermsOf<1, true>(run) : findPriorTermsOf<1, false>(run);
}

namespace {

template <int PriorCode>
[[gnu::always_inline]] inline double phasePriorTerm(const ContourSmoother::PriorSite& site, double lengthWeight,
                                                    double* dU, double* dV, double factor)
{
    if constexpr (PriorCode == 3)
        return anglePriorTerm(site, lengthWeight, dU, dV, factor);
    else if constexpr (PriorCode == 0)
        return quadraticPriorTerm(site, lengthWeight, dU, dV, factor);
    else
        return squareRootPriorTerm(site, lengthWeight, dU, dV, factor);
}

} // namespace

void ContourSmoother::buildPriorStructure()
{
    partitionLoops();
    recordGatherShares();
    structureReady_ = true;
}

void ContourSmoother::partitionLoops()
{
    const Array1D<Shape>& shapes = shapeTable_->shapes;
    if (loopOffsets_.size != shapes.size + 1)
        loopOffsets_.resize(shapes.size + 1);
    int32_t total = 0;
    int32_t areaShapes = 0;
    for (int32_t s = 0; s < shapes.size; ++s) {
        loopOffsets_[s] = total;
        total += shapes[s].loop.size;
        if (shapes[s].loop.size >= 2 && shapes[s].pixelCount < kSmallShape)
            ++areaShapes;
    }
    loopOffsets_[shapes.size] = total;
    positionCount_ = total;
    // Each array is checked on its own: an allocation that failed part way leaves the
    // later ones empty.
    // Three shares per position; a share number has 31 bits.
    if (int64_t(total) * 3 >= int64_t(1) << 31)
        throw std::bad_alloc();
    if (termShares_.size < 3 * total)
        termShares_.resize(3 * total);
    if (priorTerms_.size < total)
        priorTerms_.resize(total);
    if (areaTerms_.size < shapes.size)
        areaTerms_.resize(shapes.size);
    areaShapes_.resize(areaShapes);
    areaShapes = 0;
    for (int32_t s = 0; s < shapes.size; ++s)
        if (shapes[s].loop.size >= 2 && shapes[s].pixelCount < kSmallShape)
            areaShapes_[areaShapes++] = s;

    // The loops, step counts and prior flags as flat arrays in position order.
    positionNodes_.resize(total);
    positionInverse_.resize(total);
    positionFlags_.resize(total);
    shapeSmall_.resize(shapes.size);
    for (int32_t s = 0; s < shapes.size; ++s) {
        const Shape& shape = shapes[s];
        const int32_t o = loopOffsets_[s];
        shapeSmall_[s] = shape.pixelCount < kSmallShape;
        for (int32_t k = 0; k < shape.loop.size; ++k) {
            positionNodes_[o + k] = shape.loop[k];
            positionInverse_[o + k] = 1.0 / steps(shape.edgeRecords[k].stepCount);
            positionFlags_[o + k] = shape.edgeRecords[k].flag & kNoPrior;
        }
    }

    // Whole shapes per part, parts of about equal loop length.
    priorPartCount_ = ThreadPool::partCount(total, kMinPriorPart, kMaxPriorParts);
    if (priorParts_.size < priorPartCount_ + 1)
        priorParts_.resize(priorPartCount_ + 1);
    ThreadPool::splitWholeItems(loopOffsets_.data, shapes.size, priorPartCount_, priorParts_.data);
    if (int32_t(partEdges_.size()) < priorPartCount_)
        partEdges_.resize(size_t(priorPartCount_));
    if (int32_t(partCrossingTerms_.size()) < priorPartCount_)
        partCrossingTerms_.resize(size_t(priorPartCount_));
}

namespace {

// Calls share(node, number) for every derivative share of the prior terms, number
// being 3 times the term's loop position plus 0 (the share of the next node), 1 (the
// previous node) or 2 (its own node), and area(node, shape, other node, second) for
// every share of an area term, in the order of one pass over the shapes.
template <typename Share, typename Area>
void forEachShare(const Array1D<Shape>& shapes, const int32_t* loopOffsets, int32_t smallShape, Share share, Area area)
{
    enum : int32_t { next = 0, previous = 1, own = 2 };
    for (int32_t s = 0; s < shapes.size; ++s) {
        const Shape& shape = shapes[s];
        const int32_t n = shape.loop.size;
        if (n < 2)
            continue;
        const int32_t* loop = shape.loop.data;
        const int32_t o = 3 * loopOffsets[s];
        if (n < 3) {
            for (int32_t k = 0; k < n; ++k) {
                const int32_t t = o + 3 * k;
                share(loop[k + 1 == n ? 0 : k + 1], t + next);
                share(loop[k == 0 ? n - 1 : k - 1], t + previous);
                share(loop[k], t + own);
            }
        } else {
            const int32_t last = o + 3 * (n - 1);
            share(loop[0], o + own);
            share(loop[0], o + 3 + previous);
            share(loop[n - 1], o + previous);
            for (int32_t k = 1; k < n - 1; ++k) {
                const int32_t t = o + 3 * k;
                share(loop[k], t - 3 + next);
                share(loop[k], t + own);
                share(loop[k], t + 3 + previous);
            }
            share(loop[n - 1], last - 3 + next);
            share(loop[n - 1], last + own);
            share(loop[0], last + next);
        }
        if (shape.pixelCount < smallShape) {
            for (int32_t j = 0; j < n; ++j) {
                const int32_t ip = loop[j];
                const int32_t iq = loop[j + 1 == n ? 0 : j + 1];
                area(ip, s, iq, 0);
                area(iq, s, ip, 1);
            }
        }
    }
}

} // namespace

void ContourSmoother::recordGatherShares()
{
    const Array1D<Shape>& shapes = shapeTable_->shapes;
    const int32_t nodeCount = shapeTable_->nodeCount;
    gatherStart_.resize(nodeCount + 1);
    int32_t* start = gatherStart_.data;
    std::fill(start, start + nodeCount + 1, 0);
    // Counts per node, then the list of each node in pass order.
    int64_t areaCount = 0;
    forEachShare(
        shapes, loopOffsets_.data, kSmallShape, [&](int32_t node, int32_t) { ++start[node + 1]; },
        [&](int32_t node, int32_t, int32_t, int32_t) {
            ++start[node + 1];
            ++areaCount;
        });
    for (int32_t i = 0; i < nodeCount; ++i)
        start[i + 1] += start[i];
    if (areaCount >= int64_t(1) << 31)
        throw std::bad_alloc();
    gatherShares_.resize(start[nodeCount]);
    areaShares_.resize(int32_t(areaCount));
    std::vector<int32_t> fill(start, start + nodeCount);
    int32_t* shares = gatherShares_.data;
    int32_t areaIndex = 0;
    forEachShare(
        shapes, loopOffsets_.data, kSmallShape,
        [&](int32_t node, int32_t number) { shares[fill[size_t(node)]++] = number; },
        [&](int32_t node, int32_t shape, int32_t other, int32_t second) {
            areaShares_[areaIndex] = AreaShare{shape, other, second};
            shares[fill[size_t(node)]++] = ~areaIndex++;
        });
}

void ContourSmoother::gatherPriorDerivatives(int32_t begin, int32_t end, Point2* gradient) const
{
    const Point2* values = termShares_.data;
    const int32_t* shares = gatherShares_.data;
    const int32_t* start = gatherStart_.data;
    const Shape* shapes = shapeTable_->shapes.data;
    const ContourNode* nodes = shapeTable_->nodes.data;
    const double areaWeight = double(air_pressure_weight) * prior_strengths[currentPhase];
    // The shares of a node lie in two or more loops far apart in memory: their loads
    // are started a few nodes ahead.
    constexpr int32_t kAhead = 16;
    for (int32_t i = begin; i < end; ++i) {
        if (i + kAhead < end)
            for (int32_t j = start[i + kAhead]; j < start[i + kAhead + 1]; ++j)
                if (shares[j] >= 0)
                    __builtin_prefetch(values + shares[j]);
        Point2 g{};
        for (int32_t j = start[i]; j < start[i + 1]; ++j) {
            const int32_t share = shares[j];
            if (share >= 0) {
                g.x += values[share].x;
                g.y += values[share].y;
                continue;
            }
            // The area of the last potential evaluation: the state has not moved since.
            const AreaShare& a = areaShares_[~share];
            const Shape& shape = shapes[a.shape];
            const double k = 2.0 * (shape.area - shape.pixelCount) * areaWeight * 0.5;
            const ContourNode& other = nodes[a.other];
            if (!a.second) {
                g.x += k * other.y;
                g.y -= k * other.x;
            } else {
                g.x -= k * other.y;
                g.y += k * other.x;
            }
        }
        gradient[i] = g;
    }
}

template <int PriorCode, bool WithGradient> void ContourSmoother::findPriorTermsOf(const TaskRunner& run)
{
    const int32_t p = currentPhase;
    const double w = prior_strengths[p];
    const double lengthWeight = length_penalty_weights[p];
    // The crossing term is (anti_inv_pot_prior_scale / w) times a term that the whole
    // prior sum then multiplies by w: its weight is the scale itself, also when w is 0.
    const double crossingWeight = anti_inv_pot_prior_scale;
    const double areaWeight = double(air_pressure_weight) * w;
    Array1D<Shape>& shapes = shapeTable_->shapes;
    ContourNode* nodes = shapeTable_->nodes.data;
    if (!structureReady_)
        buildPriorStructure();

    const int32_t nodeTasks = WithGradient ? 0 : prepareNodeTerms();
    const int32_t measurement = measurement_types[p];
    const std::function<void(int32_t)> task = [&](int32_t part) {
        if (part >= priorPartCount_) {
            findNodeTerms(part - priorPartCount_, measurement);
            return;
        }
        Array1D<double>& edgeStore = partEdges_[size_t(part)];
        std::vector<double>& partCrossings = partCrossingTerms_[size_t(part)];
        partCrossings.clear();
        const int32_t* positionNodes = positionNodes_.data;
        const double* positionInverse = positionInverse_.data;
        const uint8_t* positionFlags = positionFlags_.data;
        const int32_t partEnd = loopOffsets_[priorParts_[part + 1]];
        for (int32_t s = priorParts_[part]; s < priorParts_[part + 1]; ++s) {
            const int32_t offset = loopOffsets_[s];
            const int32_t n = loopOffsets_[s + 1] - offset;
            double* priorTerms = priorTerms_.data + offset;
            if (n < 2) {
                if constexpr (!WithGradient)
                    for (int32_t k = 0; k < n; ++k)
                        priorTerms[k] = 0.0;
                continue;
            }
            const int32_t* loop = positionNodes + offset;
            const double* inverse = positionInverse + offset;
            const uint8_t* flags = positionFlags + offset;
            const bool small = shapeSmall_[s];

            // Every edge of the loop once: it is the outgoing edge of one node and the
            // incoming edge of the next; the step count of the edge ending at position k
            // is the one of k. Four rows (x and y step, length, inverse step count) of
            // n + 1 entries: entry k + 1 holds edge k, entry 0 the last edge again, so
            // that position k finds its incoming edge at k and its outgoing edge at k + 1.
            const int32_t stride = n + 2;
            if (edgeStore.size < 8 * stride)
                edgeStore.resize(std::max(8 * stride, 2 * edgeStore.size));
            double* edgeX = edgeStore.data;
            double* edgeY = edgeX + stride;
            double* edgeLength = edgeY + stride;
            double* edgeInverse = edgeLength + stride;
            // The nodes of the loops lie all over the node array: their loads are
            // started a few positions ahead, into the next shapes of the part.
            constexpr int32_t kAhead = 12;
            const ContourNode* first = &nodes[loop[0]];
            const ContourNode* a = first;
            for (int32_t k = 0; k < n; ++k) {
                if (offset + k + kAhead < partEnd)
                    __builtin_prefetch(&nodes[loop[k + kAhead]]);
                const int32_t next = k + 1 == n ? 0 : k + 1;
                const ContourNode* b = next == 0 ? first : &nodes[loop[next]];
                edgeX[k + 1] = b->x - a->x;
                edgeY[k + 1] = b->y - a->y;
                edgeInverse[k + 1] = inverse[next];
                a = b;
            }
            edgeX[n + 1] = edgeY[n + 1] = 0.0;
            for (int32_t k = 1; k <= n; k += 2) {
                const Pair dx = loadPair(edgeX + k), dy = loadPair(edgeY + k);
                storePair(edgeLength + k, rootPair(dx * dx + dy * dy));
            }
            edgeX[0] = edgeX[n];
            edgeY[0] = edgeY[n];
            edgeLength[0] = edgeLength[n];
            edgeInverse[0] = edgeInverse[n];

            // The common case, the angle prior on a shape of ordinary size, takes two
            // positions at a time.
            int32_t done = 0;
            Point2* shares = termShares_.data + 3 * int64_t(offset);
            if constexpr (!WithGradient && PriorCode == 3) {
                if (!small)
                    for (; done + 1 < n; done += 2)
                        storePair(priorTerms + done, anglePriorPair(edgeX + done, edgeY + done, edgeLength + done,
                                                                    edgeInverse + done, lengthWeight));
            }
            if constexpr (WithGradient && PriorCode == 3) {
                if (!small) {
                    // The crossing terms' derivatives come first, as for the single
                    // positions below: four more rows (u x, u y, v x, v y) of them.
                    double* start = edgeInverse + stride;
                    for (int32_t k = 0; k < n; ++k) {
                        double dU[2] = {0.0, 0.0}, dV[2] = {0.0, 0.0};
                        if (nodes[loop[k]].state & kCrossingMark) {
                            const PriorSite site{edgeX[k + 1], edgeY[k + 1], edgeLength[k + 1], edgeInverse[k + 1],
                                                 edgeX[k],     edgeY[k],     edgeLength[k],     edgeInverse[k]};
                            quadraticPriorTerm(site, lengthWeight, dU, dV, crossingWeight);
                        }
                        start[k] = dU[0];
                        start[stride + k] = dU[1];
                        start[2 * stride + k] = dV[0];
                        start[3 * stride + k] = dV[1];
                    }
                    const double lengthFactor = 2.0 * w * lengthWeight;
                    for (; done + 1 < n; done += 2) {
                        Pair dUx = loadPair(start + done), dUy = loadPair(start + stride + done);
                        Pair dVx = loadPair(start + 2 * stride + done), dVy = loadPair(start + 3 * stride + done);
                        const Pair prior =
                            _mm_castsi128_pd(_mm_set_epi64x(flags[done + 1] ? 0 : -1, flags[done] ? 0 : -1));
                        addAnglePriorDerivativePair(edgeX + done, edgeY + done, edgeLength + done, edgeInverse + done,
                                                    prior, w, lengthFactor, dUx, dUy, dVx, dVy);
                        // The three shares of each term, as below.
                        const Pair backX = negated(dVx), backY = negated(dVy);
                        const Pair ownX = dVx - dUx, ownY = dVy - dUy;
                        double* out = &shares[3 * done].x;
                        storePair(out, _mm_unpacklo_pd(dUx, dUy));
                        storePair(out + 2, _mm_unpacklo_pd(backX, backY));
                        storePair(out + 4, _mm_unpacklo_pd(ownX, ownY));
                        storePair(out + 6, _mm_unpackhi_pd(dUx, dUy));
                        storePair(out + 8, _mm_unpackhi_pd(backX, backY));
                        storePair(out + 10, _mm_unpackhi_pd(ownX, ownY));
                    }
                }
            }

            for (int32_t k = 0; k < n; ++k) {
                const PriorSite site{edgeX[k + 1], edgeY[k + 1], edgeLength[k + 1], edgeInverse[k + 1],
                                     edgeX[k],     edgeY[k],     edgeLength[k],     edgeInverse[k]};
                const bool crossing = nodes[loop[k]].state & kCrossingMark;
                // Both terms are never negative, so a 0 for a missing term leaves the
                // sums as they would be without it.
                double crossingTerm = 0.0, priorTerm = 0.0;
                if constexpr (WithGradient) {
                    if (k < done)
                        continue;
                    double dU[2] = {0.0, 0.0}, dV[2] = {0.0, 0.0};
                    if (crossing)
                        crossingTerm = quadraticPriorTerm(site, lengthWeight, dU, dV, crossingWeight);
                    if (small)
                        priorTerm = quadraticPriorTerm(site, lengthWeight, dU, dV, w);
                    else if (!flags[k])
                        priorTerm = phasePriorTerm<PriorCode>(site, lengthWeight, dU, dV, w);
                    // The three shares of the term: to the next node, the previous
                    // node and its own node.
                    shares[3 * k] = Point2{dU[0], dU[1]};
                    shares[3 * k + 1] = Point2{-dV[0], -dV[1]};
                    shares[3 * k + 2] = Point2{dV[0] - dU[0], dV[1] - dU[1]};
                } else {
                    if (crossing) {
                        crossingTerm = quadraticPriorTerm(site, lengthWeight, nullptr, nullptr, crossingWeight);
                        if (crossingTerm != 0.0)
                            partCrossings.push_back(crossingTerm);
                    }
                    if (k < done) {
                        if (flags[k])
                            priorTerms[k] = 0.0;
                        continue;
                    }
                    if (small)
                        priorTerm = quadraticPriorTerm(site, lengthWeight, nullptr, nullptr, w);
                    else if (!flags[k])
                        priorTerm = phasePriorTerm<PriorCode>(site, lengthWeight, nullptr, nullptr, w);
                    priorTerms[k] = priorTerm;
                }
            }
            if constexpr (!WithGradient) {
                if (small) {
                    // The area as ShapeTable::updateArea finds it, in its order.
                    double sum = 0.0;
                    if (n >= 3) {
                        const ContourNode* prev = &nodes[loop[n - 1]];
                        for (int32_t k = 0; k < n; ++k) {
                            const ContourNode* cur = &nodes[loop[k]];
                            sum += prev->x * cur->y - cur->x * prev->y;
                            prev = cur;
                        }
                    }
                    Shape& shape = shapes[s];
                    shape.area = 0.5 * sum;
                    const double d = shape.area - shape.pixelCount;
                    areaTerms_[s] = areaWeight * d * d;
                }
            }
        }
    };
    if (run)
        run(priorPartCount_ + nodeTasks, task);
    else
        pool_->run(priorPartCount_ + nodeTasks, task);
}

int32_t ContourSmoother::prepareNodeTerms()
{
    const int32_t count = shapeTable_->nodeCount;
    if (springTerms_.size < count)
        springTerms_.resize(count);
    nodePartCount_ = ThreadPool::partCount(count, kMinNodePart, kMaxPriorParts);
    if (int32_t(partLockTerms_.size()) < nodePartCount_)
        partLockTerms_.resize(size_t(nodePartCount_));
    return nodePartCount_;
}

void ContourSmoother::findNodeTerms(int32_t part, int32_t measurement)
{
    const int32_t count = shapeTable_->nodeCount;
    const ContourNode* nodes = shapeTable_->nodes.data;
    const double lockScale = anti_inv_pot_meas_scale;
    double* springTerms = springTerms_.data;
    std::vector<double>& locks = partLockTerms_[size_t(part)];
    locks.clear();
    const int32_t end = int32_t(ThreadPool::partBegin(count, nodePartCount_, part + 1));
    for (int32_t i = int32_t(ThreadPool::partBegin(count, nodePartCount_, part)); i < end; ++i) {
        const ContourNode& node = nodes[i];
        const double dx = node.x - node.tracedX;
        const double dy = node.y - node.tracedY;
        if (measurement == 0) {
            springTerms[i] = dx * dx + dy * dy;
        } else if (measurement == 2) {
            const double over = std::sqrt(dx * dx + dy * dy) - kLooseSpring;
            springTerms[i] = over > 0.0 ? over * over : 0.0;
        }
        if (node.lockCount > 0)
            locks.push_back(node.lockCount * lockScale * (dx * dx + dy * dy));
    }
}

double ContourSmoother::potential()
{
    // An iteration's line search evaluates several times between two progress reports.
    checkCancel();
    const int32_t m = measurement_types[currentPhase];
    // The terms, on the engine's threads (the node terms as the last tasks of the same
    // job); with the coverage model, in the first job of its evaluation.
    double coverage = 0.0;
    if (m == 1)
        findPriorTerms(false, [&](int32_t count, const std::function<void(int32_t)>& task) {
            coverage = coverageModel.computePotential({count, task});
        });
    else
        findPriorTerms(false);

    // Their sums over the loop positions and over the nodes, in fixed blocks.
    const int32_t springCount = m == 1 ? 0 : shapeTable_->nodeCount;
    const double priorSum = ThreadPool::sumInBlocks(pool_, priorTerms_.data, positionCount_);
    const double springSum = ThreadPool::sumInBlocks(pool_, springTerms_.data, springCount);
    double crossingSum = 0.0;
    for (int32_t part = 0; part < priorPartCount_; ++part)
        for (const double term : partCrossingTerms_[size_t(part)])
            crossingSum += term;
    double areaSum = 0.0;
    for (int32_t j = 0; j < areaShapes_.size; ++j)
        areaSum += areaTerms_[areaShapes_[j]];
    double locks = 0.0;
    for (int32_t part = 0; part < nodePartCount_; ++part)
        for (const double term : partLockTerms_[size_t(part)])
            locks += term;

    const double w = prior_strengths[currentPhase];
    double total = w * priorSum + anti_inv_pot_prior_scale * crossingSum + areaSum;
    if (m == 1)
        total += coverage;
    else
        total += springSum;
    return total + locks;
}

void ContourSmoother::addNodeDerivatives(int32_t begin, int32_t end, int32_t measurement, Point2* g) const
{
    const ContourNode* nodes = shapeTable_->nodes.data;
    const double lockScale = anti_inv_pot_meas_scale;
    for (int32_t i = begin; i < end; ++i) {
        const double dx = nodes[i].x - nodes[i].tracedX;
        const double dy = nodes[i].y - nodes[i].tracedY;
        if (measurement == 0) {
            g[i].x += 2.0 * dx;
            g[i].y += 2.0 * dy;
        } else if (measurement == 2) {
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d > kLooseSpring) {
                const double k = 2.0 * (1.0 - kLooseSpring / d);
                g[i].x += k * dx;
                g[i].y += k * dy;
            }
        }
        if (nodes[i].lockCount > 0) {
            const double k = 2.0 * nodes[i].lockCount * lockScale;
            g[i].x += k * dx;
            g[i].y += k * dy;
        }
    }
}

void ContourSmoother::computeGradient()
{
    checkCancel();
    const int32_t count = shapeTable_->nodeCount;
    Point2* g = gradient_.data;
    // The prior and area derivatives come first and set every node's gradient; then
    // the coverage model's, or the springs', and the locks'. The coverage model
    // collects its shares while the prior derivatives are found.
    const int32_t m = measurement_types[currentPhase];
    if (m == 1) {
        findPriorTerms(true, [&](int32_t tasks, const std::function<void(int32_t)>& task) {
            coverageModel.addGradient(
                g, [&](int32_t first, int32_t end) { gatherPriorDerivatives(first, end, g); },
                [&](int32_t first, int32_t end) { addNodeDerivatives(first, end, m, g); }, {tasks, task});
        });
    } else {
        findPriorTerms(true);
        const int32_t parts = ThreadPool::partCount(count, kMinNodePart, kMaxPriorParts);
        auto begin = [&](int32_t part) { return int32_t(ThreadPool::partBegin(count, parts, part)); };
        pool_->run(parts, [&](int32_t part) {
            gatherPriorDerivatives(begin(part), begin(part + 1), g);
            addNodeDerivatives(begin(part), begin(part + 1), m, g);
        });
    }

    // Image-border nodes stay on the frame; the image corners do not move at all.
    // The counts are the current ones (the tracer prunes frame nodes).
    const ShapeTable& t = *shapeTable_;
    int32_t i = 0;
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t sideCount = side == 0 ? t.leftBorderCount : t.rightBorderCount;
        for (int32_t k = 0; k < sideCount; ++k, ++i) {
            g[i].x = 0.0;
            if (k == 0 || k == sideCount - 1)
                g[i].y = 0.0;
        }
    }
    const int32_t horizontal = t.topBorderCount + t.bottomBorderCount;
    for (int32_t k = 0; k < horizontal; ++k, ++i)
        g[i].y = 0.0;
}

// ---------------------------------------------------------------------------------
// Objective bookkeeping

int ContourSmoother::numStateVariables()
{
    return 2 * shapeTable_->nodeCount;
}

double** ContourSmoother::stateVariablePointers()
{
    return statePointers_.data;
}

double** ContourSmoother::gradientPointers()
{
    return gradientPointers_.data;
}

double** ContourSmoother::searchDirectionPointers()
{
    return nullptr;
}

void ContourSmoother::computeSearchDirection()
{}

void ContourSmoother::beginIteration()
{}

void ContourSmoother::endIteration()
{
    if (shared_->is_anti_aliased) {
        bool crossing;
        const int32_t period = crossing_check_period;
        if (period > 0 && optimizer.iteration % period == period - 1)
            crossing = shapeTable_->countIntersections(pool_) > 0;
        else
            crossing = coverageModel.checkTroubledShapes();
        if (crossing)
            optimizer.restart(false);
    }
    reportProgressScaled500(8, 2, reported_, budgetTotal_);
    ++reported_;
}

void ContourSmoother::stateChanged()
{
    ShapeTable& t = *shapeTable_;
    t.placeBorderNodes();
    // The free coordinate of a frame node stays on its side of the frame too.
    const double w = width_, h = height_;
    int32_t i = 0;
    for (int32_t k = 0; k < t.leftBorderCount + t.rightBorderCount; ++k, ++i)
        t.nodes[i].y = std::min(std::max(t.nodes[i].y, 0.0), h);
    for (int32_t k = 0; k < t.topBorderCount + t.bottomBorderCount; ++k, ++i)
        t.nodes[i].x = std::min(std::max(t.nodes[i].x, 0.0), w);
    t.clampNearBorderNodes();
}

void ContourSmoother::onRestart(bool fromOptimizer)
{
    if (shared_->is_anti_aliased && !fromOptimizer)
        optimizer.resetPotential();
}

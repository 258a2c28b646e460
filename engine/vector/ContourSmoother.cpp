#include "ContourSmoother.h"

#include "CoreEngine.h"
#include "InternalErrorException.h"
#include "ProgressHook.h"
#include "ThreadPool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

constexpr uint8_t kCrossingMark = 0x10;
constexpr uint8_t kNoPrior = 0x1;
// Shapes this small always take the quadratic prior and the area term.
constexpr int32_t kSmallShape = 8;
constexpr double kLooseSpring = 0.7;
// The prior sums run in at most this many parts of at least this many loop positions.
constexpr int32_t kMaxPriorParts = 64;
constexpr int64_t kMinPriorPart = 4096;

// A step count of 0 would divide by zero; a fresh edge record counts one step.
double steps(int32_t count)
{
    return count > 0 ? double(count) : 1.0;
}

} // namespace

ContourSmoother::ContourSmoother(CoreEngine* engine)
    : coverageModel(engine),
      shared_(&engine->shared),
      shapeTable_(&engine->shapeTable),
      unmixer_(&engine->pixelUnmixer),
      pixelMap_(&engine->pixelMap),
      image_(&engine->workingImage),
      pool_(&engine->threadPool)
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
    attachStatePointers();
    optimizer.attach(this);
    reportProgress(8, 0, 0);
    shapeTable_->collectNearBorderNodes(width_, height_);
    if (shared_->is_anti_aliased)
        shapeTable_->findNeighbourNodes();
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
    case 0:
        prior_ = &quadraticPrior;
        break;
    case 1:
        prior_ = &squareRootPrior;
        break;
    case 3:
        prior_ = &anglePrior;
        break;
    default:
        invalidModelCode("Error, " + std::to_string(prior_types[phase]) + " is not a valid prior code.");
    }
}

// ---------------------------------------------------------------------------------
// Prior terms

namespace {

[[gnu::always_inline]] inline double quadraticPriorTerm(const ContourSmoother::PriorSite& site, double lengthWeight, double* dU, double* dV,
                                       double factor)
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

double ContourSmoother::quadraticPrior(const PriorSite& site, double lengthWeight, double* dU, double* dV, double factor)
{
    return quadraticPriorTerm(site, lengthWeight, dU, dV, factor);
}

namespace {

[[gnu::always_inline]] inline double squareRootPriorTerm(const ContourSmoother::PriorSite& site, double lengthWeight, double* dU, double* dV,
                                        double factor)
{
    // The square root of the quadratic term, kept off zero like the angle prior, so
    // that a kink costs in proportion to its size rather than its square.
    (void)lengthWeight;
    const double dx = site.ux * site.invSb - site.vx * site.invSa;
    const double dy = site.uy * site.invSb - site.vy * site.invSa;
    const double root = std::sqrt(dx * dx + dy * dy + 0.001);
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

double ContourSmoother::squareRootPrior(const PriorSite& site, double lengthWeight, double* dU, double* dV, double factor)
{
    return squareRootPriorTerm(site, lengthWeight, dU, dV, factor);
}

namespace {

[[gnu::always_inline]] inline double anglePriorTerm(const ContourSmoother::PriorSite& site, double lengthWeight, double* dU, double* dV, double factor)
{
    const double lu = site.lu, lv = site.lv;
    // A zero-length edge has no direction: its turn counts as straight (and adds no
    // derivative) instead of turning the potential into NaN.
    const bool directed = lu > 0.0 && lv > 0.0;
    const double inv = directed ? 1.0 / (lu * lv) : 0.0;
    const double c = directed ? (site.ux * site.vx + site.uy * site.vy) * inv : 1.0;
    const double bend = std::sqrt(2.0 - 2.0 * c + 0.001);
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
                                                    double sa, double sb, double lengthWeight, Point2* g,
                                                    double factor)
{
    return nodeTerm(&quadraticPrior, a, x, b, sa, sb, lengthWeight, g, factor);
}

double ContourSmoother::findSquareRootPriorPotential(const ContourNode& a, const ContourNode& x,
                                                     const ContourNode& b, double sa, double sb,
                                                     double lengthWeight, Point2* g, double factor)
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

double ContourSmoother::priorAndArea(Point2* gradient)
{
    // The phase prior is a template argument so that it is inlined into the loop.
    if (prior_ == &anglePrior)
        return gradient ? sumPriorAndArea<3, true>(gradient) : sumPriorAndArea<3, false>(nullptr);
    if (prior_ == &quadraticPrior)
        return gradient ? sumPriorAndArea<0, true>(gradient) : sumPriorAndArea<0, false>(nullptr);
    return gradient ? sumPriorAndArea<1, true>(gradient) : sumPriorAndArea<1, false>(nullptr);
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

void ContourSmoother::partitionLoops()
{
    const Array1D<Shape>& shapes = shapeTable_->shapes;
    if (loopOffsets_.size != shapes.size + 1)
        loopOffsets_.resize(shapes.size + 1);
    int32_t total = 0;
    for (int32_t s = 0; s < shapes.size; ++s) {
        loopOffsets_[s] = total;
        total += shapes[s].loop.size;
    }
    loopOffsets_[shapes.size] = total;
    // Each array is checked on its own: an allocation that failed part way leaves the
    // later ones empty.
    if (termDerivatives_.size < total)
        termDerivatives_.resize(total);
    if (crossingTerms_.size < total)
        crossingTerms_.resize(total);
    if (priorTerms_.size < total)
        priorTerms_.resize(total);
    if (areaTerms_.size < shapes.size)
        areaTerms_.resize(shapes.size);

    // Whole shapes per part, parts of about equal loop length.
    priorPartCount_ = ThreadPool::partCount(total, kMinPriorPart, kMaxPriorParts);
    if (priorParts_.size < priorPartCount_ + 1)
        priorParts_.resize(priorPartCount_ + 1);
    priorParts_[0] = 0;
    int32_t part = 0;
    for (int32_t s = 0; s < shapes.size && part + 1 < priorPartCount_; ++s)
        while (part + 1 < priorPartCount_ && loopOffsets_[s + 1] >= ThreadPool::partBegin(total, priorPartCount_, part + 1))
            priorParts_[++part] = s + 1;
    while (part + 1 < priorPartCount_)
        priorParts_[++part] = shapes.size;
    priorParts_[priorPartCount_] = shapes.size;
    if (int32_t(partEdges_.size()) < priorPartCount_)
        partEdges_.resize(size_t(priorPartCount_));
}

template <int PriorCode, bool WithGradient>
double ContourSmoother::sumPriorAndArea(Point2* gradient)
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
    partitionLoops();

    pool_->run(priorPartCount_, [&](int32_t part) {
        // Inverse step counts of the common short edges, without a division per edge.
        constexpr int32_t kInverseTable = 64;
        double inverseSteps[kInverseTable];
        inverseSteps[0] = 1.0 / steps(0);
        for (int32_t c = 1; c < kInverseTable; ++c)
            inverseSteps[c] = 1.0 / steps(c);
        Array1D<LoopEdge>& edgeStore = partEdges_[size_t(part)];
        for (int32_t s = priorParts_[part]; s < priorParts_[part + 1]; ++s) {
            Shape& shape = shapes[s];
            const int32_t n = shape.loop.size;
            if (n < 2)
                continue;
            const int32_t* loop = shape.loop.data;
            const EdgeRecord* records = shape.edgeRecords.data;
            const bool small = shape.pixelCount < kSmallShape;

            // Every edge of the loop once: it is the outgoing edge of one node and the
            // incoming edge of the next. The record at position k counts the steps of
            // the edge that ends there.
            if (edgeStore.size < n)
                edgeStore.resize(std::max(n, 2 * edgeStore.size));
            LoopEdge* edges = edgeStore.data;
            const ContourNode* first = &nodes[loop[0]];
            const ContourNode* a = first;
            for (int32_t k = 0; k < n; ++k) {
                const int32_t next = k + 1 == n ? 0 : k + 1;
                const ContourNode* b = next == 0 ? first : &nodes[loop[next]];
                LoopEdge& edge = edges[k];
                edge.dx = b->x - a->x;
                edge.dy = b->y - a->y;
                edge.length = std::sqrt(edge.dx * edge.dx + edge.dy * edge.dy);
                const int32_t count = records[next].stepCount;
                edge.invSteps = count >= 0 && count < kInverseTable ? inverseSteps[count] : 1.0 / steps(count);
                a = b;
            }

            const int32_t offset = loopOffsets_[s];
            TermDerivative* terms = termDerivatives_.data + offset;
            double* crossingTerms = crossingTerms_.data + offset;
            double* priorTerms = priorTerms_.data + offset;
            for (int32_t k = 0; k < n; ++k) {
                const LoopEdge& in = edges[k == 0 ? n - 1 : k - 1];
                const LoopEdge& out = edges[k];
                const PriorSite site{out.dx, out.dy, out.length, out.invSteps, in.dx, in.dy, in.length, in.invSteps};
                const bool crossing = nodes[loop[k]].state & kCrossingMark;
                // Both terms are never negative, so a 0 for a missing term leaves the
                // sums as they would be without it.
                double crossingTerm = 0.0, priorTerm = 0.0;
                if constexpr (WithGradient) {
                    double dU[2] = {0.0, 0.0}, dV[2] = {0.0, 0.0};
                    if (crossing)
                        crossingTerm = quadraticPriorTerm(site, lengthWeight, dU, dV, crossingWeight);
                    if (small)
                        priorTerm = quadraticPriorTerm(site, lengthWeight, dU, dV, w);
                    else if (!(records[k].flag & kNoPrior))
                        priorTerm = phasePriorTerm<PriorCode>(site, lengthWeight, dU, dV, w);
                    terms[k] = TermDerivative{dU[0], dU[1], dV[0], dV[1]};
                } else {
                    if (crossing)
                        crossingTerm = quadraticPriorTerm(site, lengthWeight, nullptr, nullptr, crossingWeight);
                    if (small)
                        priorTerm = quadraticPriorTerm(site, lengthWeight, nullptr, nullptr, w);
                    else if (!(records[k].flag & kNoPrior))
                        priorTerm = phasePriorTerm<PriorCode>(site, lengthWeight, nullptr, nullptr, w);
                }
                crossingTerms[k] = crossingTerm;
                priorTerms[k] = priorTerm;
            }
            if constexpr (!WithGradient) {
                if (small) {
                    shapeTable_->updateArea(s);
                    const double d = shape.area - shape.pixelCount;
                    areaTerms_[s] = areaWeight * d * d;
                }
            }
        }
    });

    double priorSum = 0.0;
    double crossingSum = 0.0;
    double areaSum = 0.0;
    for (int32_t s = 0; s < shapes.size; ++s) {
        Shape& shape = shapes[s];
        const int32_t n = shape.loop.size;
        if (n < 2)
            continue;
        const int32_t offset = loopOffsets_[s];
        const double* crossingTerms = crossingTerms_.data + offset;
        const double* priorTerms = priorTerms_.data + offset;
        for (int32_t k = 0; k < n; ++k) {
            crossingSum += crossingTerms[k];
            priorSum += priorTerms[k];
        }
        const int32_t* loop = shape.loop.data;
        if constexpr (WithGradient)
            addPriorDerivatives(termDerivatives_.data + offset, loop, n, gradient);

        if (shape.pixelCount < kSmallShape) {
            if constexpr (!WithGradient) {
                areaSum += areaTerms_[s];
            } else {
                // The area of the last potential evaluation: the state has not moved since.
                const double k = 2.0 * (shape.area - shape.pixelCount) * areaWeight * 0.5;
                for (int32_t j = 0; j < n; ++j) {
                    const int32_t ip = loop[j];
                    const int32_t iq = loop[j + 1 == n ? 0 : j + 1];
                    gradient[ip].x += k * nodes[iq].y;
                    gradient[ip].y -= k * nodes[iq].x;
                    gradient[iq].x -= k * nodes[ip].y;
                    gradient[iq].y += k * nodes[ip].x;
                }
            }
        }
    }
    return w * priorSum + crossingWeight * crossingSum + areaSum;
}

void ContourSmoother::addPriorDerivatives(const TermDerivative* t, const int32_t* loop, int32_t n, Point2* gradient)
{
    // Term k adds dU to its next node, -dV to its previous node and dV - dU to its
    // own node. Each node collects its three shares in one visit, in the order in which
    // the terms come: the share as next node of term k - 1, its own, then the share as
    // previous node of term k + 1 (for the first node, the wrap-around share comes
    // last; for the last node, the share from term 0 comes first).
    if (n < 3) {
        for (int32_t k = 0; k < n; ++k) {
            const int32_t ia = loop[k == 0 ? n - 1 : k - 1];
            const int32_t ib = loop[k + 1 == n ? 0 : k + 1];
            const int32_t ix = loop[k];
            gradient[ib].x += t[k].ux;
            gradient[ib].y += t[k].uy;
            gradient[ia].x -= t[k].vx;
            gradient[ia].y -= t[k].vy;
            gradient[ix].x += t[k].vx - t[k].ux;
            gradient[ix].y += t[k].vy - t[k].uy;
        }
        return;
    }
    {
        Point2& g = gradient[loop[0]];
        g.x += t[0].vx - t[0].ux;
        g.y += t[0].vy - t[0].uy;
        g.x -= t[1].vx;
        g.y -= t[1].vy;
    }
    {
        Point2& g = gradient[loop[n - 1]];
        g.x -= t[0].vx;
        g.y -= t[0].vy;
    }
    for (int32_t k = 1; k < n - 1; ++k) {
        Point2& g = gradient[loop[k]];
        g.x += t[k - 1].ux;
        g.y += t[k - 1].uy;
        g.x += t[k].vx - t[k].ux;
        g.y += t[k].vy - t[k].uy;
        g.x -= t[k + 1].vx;
        g.y -= t[k + 1].vy;
    }
    {
        Point2& g = gradient[loop[n - 1]];
        g.x += t[n - 2].ux;
        g.y += t[n - 2].uy;
        g.x += t[n - 1].vx - t[n - 1].ux;
        g.y += t[n - 1].vy - t[n - 1].uy;
    }
    {
        Point2& g = gradient[loop[0]];
        g.x += t[n - 1].ux;
        g.y += t[n - 1].uy;
    }
}

double ContourSmoother::potential()
{
    double total = priorAndArea(nullptr);

    const int32_t m = measurement_types[currentPhase];
    const ContourNode* nodes = shapeTable_->nodes.data;
    const int32_t count = shapeTable_->nodeCount;
    if (m == 1)
        total += coverageModel.computePotential();

    // The spring sum and the lock sum in one pass over the nodes (two accumulators,
    // each in node order).
    double sum = 0.0;
    double locks = 0.0;
    for (int32_t i = 0; i < count; ++i) {
        const ContourNode& node = nodes[i];
        const double dx = node.x - node.tracedX;
        const double dy = node.y - node.tracedY;
        if (m == 0) {
            sum += dx * dx + dy * dy;
        } else if (m == 2) {
            const double over = std::sqrt(dx * dx + dy * dy) - kLooseSpring;
            if (over > 0.0)
                sum += over * over;
        }
        if (node.lockCount > 0)
            locks += node.lockCount * anti_inv_pot_meas_scale * (dx * dx + dy * dy);
    }
    if (m != 1)
        total += sum;
    return total + locks;
}

void ContourSmoother::computeGradient()
{
    const int32_t count = shapeTable_->nodeCount;
    Point2* g = gradient_.data;
    for (int32_t i = 0; i < count; ++i)
        g[i] = Point2{};
    priorAndArea(g);

    const int32_t m = measurement_types[currentPhase];
    const ContourNode* nodes = shapeTable_->nodes.data;
    if (m == 1) {
        coverageModel.addGradient(g);
    } else {
        for (int32_t i = 0; i < count; ++i) {
            const double dx = nodes[i].x - nodes[i].tracedX;
            const double dy = nodes[i].y - nodes[i].tracedY;
            if (m == 0) {
                g[i].x += 2.0 * dx;
                g[i].y += 2.0 * dy;
            } else {
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d > kLooseSpring) {
                    const double k = 2.0 * (1.0 - kLooseSpring / d);
                    g[i].x += k * dx;
                    g[i].y += k * dy;
                }
            }
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        if (nodes[i].lockCount > 0) {
            const double k = 2.0 * nodes[i].lockCount * anti_inv_pot_meas_scale;
            g[i].x += k * (nodes[i].x - nodes[i].tracedX);
            g[i].y += k * (nodes[i].y - nodes[i].tracedY);
        }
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

void ContourSmoother::computeSearchDirection() {}

void ContourSmoother::beginIteration() {}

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

#pragma once
// Moves the boundary nodes that the tracer put on pixel corners to sub-pixel places
// that make smooth contours and, on anti-aliased images, explain the blended edge
// pixels. The potential minimised over every node's x and y is a smoothness prior per
// loop node, an area term for very small shapes, a measurement term chosen per phase
// (a spring to the traced position, or the pixel-coverage colour model) and springs
// on nodes that took part in loop crossings. Up to three phases run in turn, each with
// its own prior, weights and optimizer settings; after a phase, sharp loop nodes may
// become fixed corners.

#include "Array1D.h"
#include "BgraImage.h"
#include "CoverageRasterizer.h"
#include "Optimizer.h"
#include "OptimizerObjective.h"
#include "OptimizerSettings.h"
#include "ShapeTable.h"

#include <cstdint>
#include <functional>
#include <vector>

class CoreEngine;
class PixelMap;
class PixelUnmixer;
struct Shared;
class ThreadPool;

class ContourSmoother : public OptimizerObjective
{
public:
    explicit ContourSmoother(CoreEngine* engine);
    ContourSmoother(const ContourSmoother&) = delete;
    ContourSmoother& operator=(const ContourSmoother&) = delete;

    // Per-phase configuration (index = phase 0, 1, 2).
    int32_t measurement_types[3] = {1, 1, 1}; // 0 spring to traced, 1 coverage model, 2 loose spring
    int32_t prior_types[3] = {1, 1, 1};       // 0 quadratic, 1 square-root, 3 angle
    float prior_strengths[3] = {1, 1, 1};
    float length_penalty_weights[3] = {0.1f, 0.1f, 0.1f};
    int32_t do_puncture_corners[3] = {0, 0, 0};
    int32_t is_enabled[3] = {1, 1, 1};
    int32_t optimizer_type[3] = {0, 0, 0};
    float air_pressure_weight = 1.0f;
    float perturbation_range = 0.01f;
    // Read from the configuration; they have no effect.
    float length_barrier_weight = 0.1f;
    float puncture_flatness_thresh = 0.1f;
    float puncture_corner_thresh = 1.5f;
    double anti_inv_pot_meas_scale = 0.75;
    double anti_inv_pot_prior_scale = 1.0;
    int32_t crossing_check_period = 10;

    Optimizer optimizer;
    OptimizerSettings phaseSettings[3];
    CoverageRasterizer coverageModel;

    // Runs the smoothing on freshly traced nodes; initialPlacement moves the nodes off
    // their pixel corners first (anti-aliased images only).
    void run(bool initialPlacement);
    void prepare(bool initialPlacement);
    void runPhase(int32_t phase);
    // Makes phase the one the potential uses (its prior, weights and measurement);
    // an invalid measurement or prior code throws InternalErrorException, which ends
    // the stage with a failure.
    void usePhase(int32_t phase);
    void punctureCorners();
    void placeInitialNodes();
    void unmixNodeOffset(int32_t node);
    // The same with the given unmixer (one per thread).
    void unmixNodeOffset(int32_t node, PixelUnmixer& unmixer);

    // The phase whose weights the potential uses.
    int32_t currentPhase = 0;
    const Array1D<Point2>& gradient() const { return gradient_; }

    // OptimizerObjective.
    int numStateVariables() override;
    double potential() override;
    double** stateVariablePointers() override;
    double** gradientPointers() override;
    double** searchDirectionPointers() override;
    void computeGradient() override;
    void computeSearchDirection() override;
    void beginIteration() override;
    void endIteration() override;
    void stateChanged() override;
    void onRestart(bool fromOptimizer) override;

    // One prior term at loop node x between a (previous) and b (next); sa and sb are
    // the step counts of the edges a->x and x->b. With g (three points: a, x, b) the
    // term's derivative times factor is added to it.
    static double findQuadraticPriorPotential(const ContourNode& a, const ContourNode& x, const ContourNode& b,
                                              double sa, double sb, double lengthWeight, Point2* g, double factor);
    static double findSquareRootPriorPotential(const ContourNode& a, const ContourNode& x, const ContourNode& b,
                                               double sa, double sb, double lengthWeight, Point2* g, double factor);
    static double findAnglePriorPotential(const ContourNode& a, const ContourNode& x, const ContourNode& b, double sa,
                                          double sb, double lengthWeight, Point2* g, double factor);

    // The same terms from the two edges at the node: v = x - a (incoming) and
    // u = b - x (outgoing) with their lengths and inverse step counts. With dU and dV
    // set, factor times the term's derivative with respect to u and to v is added to
    // them (b then receives dU, a receives -dV, x receives dV - dU).
    struct PriorSite
    {
        double ux, uy, lu, invSb;
        double vx, vy, lv, invSa;
    };
    using PriorFunction = double (*)(const PriorSite& site, double lengthWeight, double* dU, double* dV, double factor);
    static double quadraticPrior(const PriorSite& site, double lengthWeight, double* dU, double* dV, double factor);
    static double squareRootPrior(const PriorSite& site, double lengthWeight, double* dU, double* dV, double factor);
    static double anglePrior(const PriorSite& site, double lengthWeight, double* dU, double* dV, double factor);

private:
    // The prior and area terms and the nodes' spring and lock terms (kept per loop
    // position, shape and node for potential() to add up), or with derivatives set the
    // shares of the prior and area derivatives (for the gather).
    // The terms' pool tasks run through `run` when it is given (count, task), else as
    // one job of the pool.
    using TaskRunner = std::function<void(int32_t count, const std::function<void(int32_t)>& task)>;
    void findPriorTerms(bool derivatives, const TaskRunner& run = {});
    // Sizes the stores of the node terms; returns the number of node parts.
    int32_t prepareNodeTerms();
    // The spring and lock terms of one part of the nodes (springTerms_, partLockTerms_).
    void findNodeTerms(int32_t part, int32_t measurement);
    template <int PriorCode, bool WithGradient> void findPriorTermsOf(const TaskRunner& run);
    // Numbers every loop position of the table (loopOffsets_), splits the shapes into
    // the fixed parts of the prior sums and records, per node, the derivative shares it
    // collects (gatherStart_, gatherShares_). Built on the first evaluation of a run and
    // again after a corner puncture: the loops do not change while the smoother runs.
    void buildPriorStructure();
    void partitionLoops();
    void recordGatherShares();
    // Gives the nodes [begin, end) the derivative of the prior and area terms (the
    // shares of the last gradient evaluation of the terms).
    void gatherPriorDerivatives(int32_t begin, int32_t end, Point2* gradient) const;
    // Adds the spring (measurement 0 or 2) and lock derivatives of the nodes [begin, end).
    void addNodeDerivatives(int32_t begin, int32_t end, int32_t measurement, Point2* gradient) const;
    void attachStatePointers();

    Array1D<Point2> gradient_;
    Shared* shared_;
    ShapeTable* shapeTable_;
    PixelUnmixer* unmixer_;
    PixelMap* pixelMap_;
    BgraImage* image_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    // Cumulative iteration budget after each phase, the total, and the iterations
    // reported so far.
    int32_t budget_[3] = {0, 0, 0};
    int32_t budgetTotal_ = 0;
    int32_t reported_ = 0;
    PriorFunction prior_ = nullptr;

    // The edges of the loop being summed (one store per part of the prior sums).
    std::vector<Array1D<double>> partEdges_;
    // The prior terms are found part by part on the engine's threads and kept per loop
    // position of the whole table; they are then added up in shape and loop order, as
    // one pass over the loops would add them, so the sums do not depend on the thread
    // count. Per position: the prior term (0 for loops of fewer than two positions) and
    // the derivatives of the crossing and prior terms with respect to the outgoing edge
    // u and the incoming edge v, as the shares the three nodes of the term receive
    // (termShares_: u to the next node, -v to the previous one, v - u to its own);
    // per part: its nonzero crossing terms in loop order (a zero leaves a sum as it
    // is); per shape: its area term.
    Array1D<Point2> termShares_;
    Array1D<double> priorTerms_;
    std::vector<std::vector<double>> partCrossingTerms_;
    Array1D<double> areaTerms_;
    Array1D<int32_t> loopOffsets_;
    // Per loop position: its node, the inverse step count of the edge that ends there,
    // and whether the prior leaves it out; per shape: whether it is small.
    Array1D<int32_t> positionNodes_;
    Array1D<double> positionInverse_;
    Array1D<uint8_t> positionFlags_;
    Array1D<uint8_t> shapeSmall_;
    Array1D<int32_t> priorParts_;
    int32_t priorPartCount_ = 0;
    int32_t positionCount_ = 0;
    // Shapes of fewer than kSmallShape pixels with at least two loop positions: the
    // ones with an area term, in shape order.
    Array1D<int32_t> areaShapes_;
    // Cleared when the loops or their prior flags change (a new run, a corner puncture).
    bool structureReady_ = false;
    // Per node: its spring term; per part of the nodes: the lock terms in node order.
    Array1D<double> springTerms_;
    std::vector<std::vector<double>> partLockTerms_;
    int32_t nodePartCount_ = 0;

    // The derivative of the prior and area terms reaches a node as a list of shares in
    // the order one pass over the shapes would add them (shape order; in a loop the
    // share as next node of term k - 1, its own share, the share as previous node of
    // term k + 1, the first and last node taking the wrap-around shares as that pass
    // does; then the shape's area term). Each node adds its own list, so the nodes
    // split freely over threads and every sum keeps its order.
    // A share is a number into termShares_, or ~(number into areaShares_).
    struct AreaShare
    {
        int32_t shape;
        int32_t other;  // the node at the other end of the loop edge
        int32_t second; // 1 when this node is the edge's end, 0 its start
    };
    Array1D<int32_t> gatherStart_;
    Array1D<int32_t> gatherShares_;
    Array1D<AreaShare> areaShares_;
    ThreadPool* pool_;

    Array1D<double*> statePointers_;
    Array1D<double*> gradientPointers_;
};

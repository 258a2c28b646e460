#pragma once
// Minimises a scalar potential over double state variables that an OptimizerObjective
// owns. Two methods share one family of line searches and one stopping rule: nonlinear
// conjugate gradients (Fletcher-Reeves), and iterations along the objective's own
// search direction.
//
// With a thread pool set, the element-wise vector updates (state moves, saves and
// restores, direction resets) and the largest direction component run on it; the sums
// (the gradient's square, the slope) stay in index order, so the result does not depend
// on the thread count.

#include "Array1D.h"
#include "OptimizerSettings.h"

#include <cstdint>
#include <functional>

class OptimizerObjective;
class ThreadPool;

class Optimizer
{
public:
    Optimizer() = default;
    Optimizer(const Optimizer&) = delete;
    Optimizer& operator=(const Optimizer&) = delete;

    void attach(OptimizerObjective* objective);
    // The pool of the element-wise updates; null runs them on the calling thread.
    void setThreadPool(ThreadPool* pool) { pool_ = pool; }
    void detach();
    void runConjugateGradient();
    void runObjectiveDirection();
    // potential := best potential := a fresh evaluation (after the objective changed
    // the state itself).
    void resetPotential();
    // fromOptimizer is true when the conjugate-gradient loop restarts, false when the
    // objective asks for it.
    void restart(bool fromOptimizer);

    int32_t iteration = 0;
    OptimizerSettings settings;

    double currentPotential() const { return potential_; }
    double bestPotential() const { return bestPotential_; }
    int32_t restartCount() const { return restartCount_; }
    double trialStep() const { return eps_; }

private:
    void startRun(bool conjugate);
    // Runs f(part, begin, end) over the fixed parts of [0, n_) (rangeCount() of them).
    int32_t rangeCount() const;
    void forEachRange(const std::function<void(int32_t, int32_t, int32_t)>& f);
    void evaluateGradient();
    void moveState(double t);
    void saveState();
    // saveState() and moveState(t) in one pass.
    void saveAndMoveState(double t);
    void restoreState();
    double directionComponent(int32_t i) const;
    double lineSearch();
    double quadraticLineSearch();
    double blindOrSeeingStep();
    // True when the run is to end.
    bool stoppingRule();
    void writeHistory();

    OptimizerObjective* objective_ = nullptr;
    ThreadPool* pool_ = nullptr;
    int32_t n_ = 0;
    double** state_ = nullptr;
    Array1D<double> savedState_;
    double** gradient_ = nullptr;
    Array1D<double> ownGradient_;
    Array1D<double*> ownGradientPointers_;
    double** searchDirection_ = nullptr;
    Array1D<double> d_;
    double potential_ = 0.0;
    double bestPotential_ = 0.0;
    double accumulatedStep_ = 0.0;
    int32_t restartCount_ = 0;
    double beta_ = 0.0;
    int32_t roundCount_ = 0;
    int32_t smallCount_ = 0;
    double maxDirection_ = 0.0;
    double eps_ = 0.0;
    int32_t cycleLength_ = 0;
    double stepAverage_ = 0.0;
    int32_t cyclePosition_ = 0;
    bool finiteDifference_ = false;
    bool conjugate_ = true;
};

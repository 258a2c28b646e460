#pragma once
// Minimises a scalar potential over double state variables that an OptimizerObjective
// owns. Two methods share one family of line searches and one stopping rule: nonlinear
// conjugate gradients (Fletcher-Reeves), and iterations along the objective's own
// search direction.

#include "Array1D.h"
#include "OptimizerSettings.h"

#include <cstdint>

class OptimizerObjective;

class Optimizer {
public:
    Optimizer() = default;
    Optimizer(const Optimizer&) = delete;
    Optimizer& operator=(const Optimizer&) = delete;

    void attach(OptimizerObjective* objective);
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
    void evaluateGradient();
    void moveState(double t);
    void saveState();
    void restoreState();
    double directionComponent(int32_t i) const;
    double lineSearch();
    double quadraticLineSearch();
    double blindOrSeeingStep();
    // True when the run is to end.
    bool stoppingRule();
    void writeHistory();

    OptimizerObjective* objective_ = nullptr;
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

#pragma once
// What the optimizer minimises. The objective owns the state variables and exposes
// them (and where its gradient lands) through arrays of pointers; it is told when the
// optimizer changed the state, when an iteration begins and ends, and on restarts.

class OptimizerObjective
{
public:
    virtual ~OptimizerObjective() = default;

    virtual int numStateVariables() = 0;
    virtual double potential() = 0;
    virtual double** stateVariablePointers() = 0;
    // Null when the objective has no analytic gradient (the optimizer then uses
    // central differences).
    virtual double** gradientPointers() = 0;
    virtual double** searchDirectionPointers() = 0;
    virtual void computeGradient() = 0;
    virtual void computeSearchDirection() = 0;
    virtual void beginIteration() = 0;
    virtual void endIteration() = 0;
    virtual void stateChanged() = 0;
    virtual void onRestart(bool fromOptimizer) = 0;
};

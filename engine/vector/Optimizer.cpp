/*
 * Minimises an objective's potential by writing through the state pointers the objective hands out
 * in attach. When the objective supplies no gradient pointers, attach falls back to central finite
 * differences into its own buffer. Both run methods start with startRun and then repeat the same
 * cycle: lineSearch, the objective's endIteration, writeHistory and stoppingRule. The objective
 * must get stateChanged after every state write before potential is read again. Element-wise loops
 * go through forEachRange, which splits [0, n_) into disjoint parts on the pool when one is set.
 */
#include "Optimizer.h"

#include "InternalErrorException.h"
#include "OptimizerObjective.h"
#include "TextFormat.h"
#include "ThreadPool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// A run that cannot start: the message goes to the error stream and ends the stage.
[[noreturn]] void cannotRun(const std::string& message)
{
    // Printing before throwing keeps the reason visible even if the caller swallows the exception.
    std::cerr << message << std::endl;
    throw InternalErrorException(message);
}

// State variables per part of the element-wise updates, at least: a part is some
// microseconds of work, more than handing it to a waiting thread costs.
constexpr int64_t kMinRange = 8192;
// lineSearch's per-part maxima array has kMaxRanges slots, so rangeCount must never exceed this.
constexpr int32_t kMaxRanges = 64;

// Clamps to [cg_min_eps, cg_max_eps]; e.g. eps 1e-9 with bounds 1e-6 and 1 gives 1e-6. If the
// bounds cross, the max bound wins because min is taken last.
double clampEps(double eps, const OptimizerSettings& s)
{
    return std::min(std::max(eps, s.cg_min_eps), s.cg_max_eps);
}

} // namespace

void Optimizer::attach(OptimizerObjective* objective)
{
    // Clearing first means a failed attach never leaves pointers into a previous objective.
    detach();
    objective_ = objective;
    n_ = objective->numStateVariables();
    // With the objective cleared, a later run stops with "no data" instead of using a
    // half-attached state.
    if (n_ < 2) {
        objective_ = nullptr;
        n_ = 0;
        cannotRun("At least 2 state variables required!");
    }
    d_.resize(n_);
    savedState_.resize(n_);
    state_ = objective->stateVariablePointers();
    if (!state_) {
        detach();
        cannotRun("Error, state vector pointers required.");
    }
    gradient_ = objective->gradientPointers();
    if (!gradient_) {
        std::cerr << "Warning, no gradient pointer provided, using finite difference." << std::endl;
        finiteDifference_ = true;
        // gradient_ then points into ownGradient_, so every reader uses *gradient_[i] whichever
        // way the gradient came.
        ownGradient_.resize(n_);
        ownGradientPointers_.resize(n_);
        for (int32_t i = 0; i < n_; ++i)
            ownGradientPointers_[i] = &ownGradient_[i];
        gradient_ = ownGradientPointers_.data;
    }
}

void Optimizer::detach()
{
    objective_ = nullptr;
    n_ = 0;
    state_ = nullptr;
    gradient_ = nullptr;
    // Clearing this makes runObjectiveDirection fetch fresh pointers from the next objective.
    searchDirection_ = nullptr;
    finiteDifference_ = false;
}

void Optimizer::resetPotential()
{
    potential_ = objective_->potential();
    // The best value restarts too, so stoppingRule measures progress from the new state.
    bestPotential_ = potential_;
}

int32_t Optimizer::rangeCount() const
{
    return pool_ ? ThreadPool::partCount(n_, kMinRange, kMaxRanges) : 1;
}

void Optimizer::forEachRange(const std::function<void(int32_t, int32_t, int32_t)>& f)
{
    const int32_t parts = rangeCount();
    // One part runs inline, with no pool dispatch.
    if (parts == 1) {
        f(0, 0, n_);
        return;
    }
    pool_->run(parts, [&](int32_t part) {
        // Each part ends where the next begins, so the ranges tile [0, n_) and no index is written
        // by two parts.
        f(part, int32_t(ThreadPool::partBegin(n_, parts, part)), int32_t(ThreadPool::partBegin(n_, parts, part + 1)));
    });
}

void Optimizer::restart(bool fromOptimizer)
{
    // The objective hears of the restart first; the direction then falls back to steepest descent
    // with beta 0.
    objective_->onRestart(fromOptimizer);
    beta_ = 0.0;
    forEachRange([this](int32_t, int32_t begin, int32_t end) {
        for (int32_t i = begin; i < end; ++i)
            d_[i] = -*gradient_[i];
    });
    ++restartCount_;
}

void Optimizer::evaluateGradient()
{
    if (!finiteDifference_) {
        objective_->computeGradient();
        return;
    }
    const double h = settings.finite_difference_step;
    // Central differences, one variable at a time on the calling thread, cost 2n potential
    // evaluations; e.g. h = 0.001 with potentials 3.998 and 4.002 gives a slope of 2.
    for (int32_t i = 0; i < n_; ++i) {
        const double x = *state_[i];
        *state_[i] = x - h;
        objective_->stateChanged();
        const double minus = objective_->potential();
        *state_[i] = x + h;
        objective_->stateChanged();
        const double plus = objective_->potential();
        *state_[i] = x;
        ownGradient_[i] = (plus - minus) / (2.0 * h);
    }
    // The objective's derived data must match the restored state before the next potential read.
    objective_->stateChanged();
}

double Optimizer::directionComponent(int32_t i) const
{
    return conjugate_ ? d_[i] : *searchDirection_[i];
}

void Optimizer::moveState(double t)
{
    forEachRange([this, t](int32_t, int32_t begin, int32_t end) {
        if (conjugate_) {
            for (int32_t i = begin; i < end; ++i)
                *state_[i] += t * d_[i];
        } else {
            for (int32_t i = begin; i < end; ++i)
                *state_[i] += t * *searchDirection_[i];
        }
    });
    // One stateChanged after all parts have finished, not one per part.
    objective_->stateChanged();
}

void Optimizer::saveAndMoveState(double t)
{
    forEachRange([this, t](int32_t, int32_t begin, int32_t end) {
        for (int32_t i = begin; i < end; ++i) {
            savedState_[i] = *state_[i];
            *state_[i] += t * directionComponent(i);
        }
    });
    objective_->stateChanged();
}

void Optimizer::saveState()
{
    forEachRange([this](int32_t, int32_t begin, int32_t end) {
        // Neither saving nor restoring notifies the objective; after restoreState the caller must
        // trigger stateChanged.
        for (int32_t i = begin; i < end; ++i)
            savedState_[i] = *state_[i];
    });
}

void Optimizer::restoreState()
{
    forEachRange([this](int32_t, int32_t begin, int32_t end) {
        for (int32_t i = begin; i < end; ++i)
            *state_[i] = savedState_[i];
    });
}

bool Optimizer::stoppingRule()
{
    const double diff = bestPotential_ - potential_;
    // A non-positive best gives rel 0. A rise gives a negative rel. Both count as small whenever
    // cg_rel_tol is positive.
    const double rel = bestPotential_ > 0.0 ? diff / bestPotential_ : 0.0;
    const bool small = rel < settings.cg_rel_tol || (diff >= 0.0 && diff < settings.cg_abs_tol);
    // Example: best 100, potential 99.99 gives rel 1e-4, which is small for a tolerance of 1e-3.
    // Any step that is not small resets the count, so only consecutive small steps add up.
    smallCount_ = small ? smallCount_ + 1 : 0;
    return smallCount_ > settings.cg_knock_out_count_down && iteration > settings.cg_min_iter;
}

// The run state both methods start from; a run without an objective ends the stage.
void Optimizer::startRun(bool conjugate)
{
    if (!objective_)
        cannotRun("Can't run optimization, no data.");
    // Each run starts its trial step from the largest eps.
    eps_ = settings.cg_max_eps;
    accumulatedStep_ = 0.0;
    iteration = 0;
    roundCount_ = 0;
    restartCount_ = 0;
    smallCount_ = 0;
    cyclePosition_ = 0;
    conjugate_ = conjugate;
    // Used only by the blind/seeing line search (type 5).
    cycleLength_ = settings.cg_num_blind_steps + settings.cg_num_seeing_steps;
}

void Optimizer::runConjugateGradient()
{
    startRun(true);

    objective_->beginIteration();
    potential_ = objective_->potential();
    evaluateGradient();
    // The sums over the variables run in fixed blocks (ThreadPool::sumInBlocks), each
    // block also updating its own elements.
    double g2 = ThreadPool::sumInBlocks(pool_, n_, [this](int64_t begin, int64_t end) {
        double sum = 0.0;
        for (int64_t i = begin; i < end; ++i) {
            const double g = *gradient_[i];
            d_[i] = -g;
            sum += g * g;
        }
        return sum;
    });
    bestPotential_ = potential_;
    for (int32_t k = 0; k < settings.cg_max_iter; ++k) {
        // Updating the best before the step lets stoppingRule measure this step's gain against all
        // earlier potentials.
        bestPotential_ = std::min(bestPotential_, potential_);
        lineSearch();
        objective_->endIteration();
        writeHistory();
        if (stoppingRule())
            break;

        objective_->beginIteration();
        evaluateGradient();
        const double newG2 = ThreadPool::sumInBlocks(pool_, n_, [this](int64_t begin, int64_t end) {
            double sum = 0.0;
            for (int64_t i = begin; i < end; ++i)
                sum += *gradient_[i] * *gradient_[i];
            return sum;
        });
        // Fletcher-Reeves: beta = |g_new|^2 / |g_old|^2, e.g. 1 / 4 = 0.25. A vanishing old norm
        // gives 0 instead of dividing by it.
        beta_ = std::fabs(g2) < 1e-30 ? 0.0 : newG2 / g2;
        g2 = newG2;
        const double slope = ThreadPool::sumInBlocks(pool_, n_, [this](int64_t begin, int64_t end) {
            double sum = 0.0;
            for (int64_t i = begin; i < end; ++i) {
                // A new direction and its slope g·d come from one pass. A slope of zero or more
                // means the direction does not descend, which forces a restart.
                d_[i] = beta_ * d_[i] - *gradient_[i];
                sum += *gradient_[i] * d_[i];
            }
            return sum;
        });
        // A period of 0 restarts only at the first iteration (0 is the one multiple of 0).
        const int32_t period = settings.cg_iter_for_restart;
        // With a period of 5, restarts happen at k = 0, 5, 10 and so on, so the first update
        // always resets to steepest descent.
        const bool periodic = period > 0 ? (k % period == 0) : (k == 0);
        if (slope >= 0.0 || periodic)
            restart(true);
        ++iteration;
    }
    // Re-reading keeps currentPotential in step with the state the last step left behind.
    potential_ = objective_->potential();
}

void Optimizer::runObjectiveDirection()
{
    startRun(false);
    // Fetched once per attach; detach clears the pointers so a new objective supplies its own.
    if (!searchDirection_) {
        searchDirection_ = objective_->searchDirectionPointers();
        if (!searchDirection_)
            cannotRun("Error, search direction pointers required.");
    }

    potential_ = objective_->potential();
    for (int32_t k = 0; k < settings.cg_max_iter; ++k) {
        objective_->beginIteration();
        objective_->computeSearchDirection();
        // The best is seeded here and updated only after the stopping check, so stoppingRule
        // compares each step against the potentials before it.
        if (k == 0)
            bestPotential_ = potential_;
        lineSearch();
        objective_->endIteration();
        writeHistory();
        if (stoppingRule())
            break;
        bestPotential_ = std::min(bestPotential_, potential_);
        ++iteration;
    }
}

double Optimizer::lineSearch()
{
    if (settings.cg_max_step_size > 0.0) {
        // The largest of the parts' largest components: the same value in any order
        // (a NaN component is passed over either way).
        const int32_t parts = rangeCount();
        // Each part writes only its own slot, so no locking is needed.
        double partMax[kMaxRanges];
        forEachRange([&](int32_t part, int32_t begin, int32_t end) {
            double m = 0.0;
            for (int32_t i = begin; i < end; ++i)
                m = std::max(m, std::fabs(directionComponent(i)));
            partMax[part] = m;
        });
        maxDirection_ = 0.0;
        for (int32_t part = 0; part < parts; ++part)
            maxDirection_ = std::max(maxDirection_, partMax[part]);
    }
    switch (settings.cg_line_search_type) {
    case 3:
    // Types 3 and 4 leave the state unmoved.
    case 4: return 0.0;
    case 5: return blindOrSeeingStep();
    default:
        // 1 names a backtracking search that does not exist; it gets the quadratic one.
        return quadraticLineSearch();
    }
}

double Optimizer::quadraticLineSearch()
{
    const OptimizerSettings& s = settings;
    const bool limitSteps = s.cg_max_step_size > 0.0;
    // Caps the first trial so its largest component stays within the step limit; e.g. limit 0.5,
    // largest component 10 and eps 0.1 give eps 0.05.
    if (limitSteps && maxDirection_ * eps_ > s.cg_max_step_size)
        eps_ = s.cg_max_step_size / maxDirection_;
    const double eps0 = eps_;
    accumulatedStep_ = 0.0;
    double p0 = potential_;
    for (int32_t round = 0; round < s.cg_quad_line_srch_max_iter; ++round) {
        const double eps = eps_;
        if (s.keep_state_in_line_search)
            saveState();
        p0 = potential_;
        // Two equal moves sample the potential at 0, eps and 2 eps along the direction.
        moveState(eps);
        const double p1 = objective_->potential();
        moveState(eps);
        const double p2 = objective_->potential();

        // Parabola through the three samples; sv is the step from 2 eps to its minimum.
        const double a = (p2 - 2.0 * p1 + p0) / (2.0 * eps * eps);
        double sv = 0.0;
        if (a > 0.0)
            sv = -((p2 - p0) / (2.0 * eps) + 2.0 * eps * a) / (2.0 * a);
        if (limitSteps && std::fabs(sv) * maxDirection_ > s.cg_max_step_size)
            sv = std::copysign(s.cg_max_step_size / maxDirection_, sv);
        double p3;
        if (sv != 0.0) {
            moveState(sv);
            p3 = objective_->potential();
        } else {
            // p3 above p0 can never beat the samples, so the best-sample branch is taken.
            p3 = p0 + 1.0;
        }

        double step;
        if (p3 < std::min(p0, std::min(p1, p2))) {
            // The state already sits at the extrapolated point, so the step is the whole distance
            // 2 eps + sv.
            step = 2.0 * eps + sv;
            potential_ = p3;
        } else {
            // The best sample wins, ties to the earlier one.
            if (p0 <= p1 && p0 <= p2)
                step = 0.0;
            else if (p1 <= p2)
                step = eps;
            else
                step = 2.0 * eps;
            if (s.keep_state_in_line_search) {
                restoreState();
                moveState(step);
            } else {
                // This moves back from the current position; e.g. eps 1, sv 0.5 and p1 best give
                // step 1 and a move of -1.5.
                moveState(-(2.0 * eps + sv - step));
            }
            potential_ = objective_->potential();
        }
        accumulatedStep_ += step;
        // The trial shrinks every round within the clamp bounds.
        eps_ = clampEps(eps_ * s.eps_shrink_factor, s);
        ++roundCount_;
        // Another round runs only while the relative drop beats the tolerance; a zero or NaN p0
        // ends the search.
        if (!(p0 != 0.0 && (p0 - potential_) / p0 > s.cg_quad_line_srch_rel_tol))
            break;
    }
    // The next trial is either a fraction of the total distance moved or the capped starting eps.
    eps_ = s.cg_use_eps_from_step ? clampEps(std::fabs(accumulatedStep_) * s.cg_step_fraction, s) : eps0;
    // p0 holds the potential at the start of the last round, so this is that round's change only.
    return potential_ - p0;
}

double Optimizer::blindOrSeeingStep()
{
    const OptimizerSettings& s = settings;
    const double p = potential_;
    if (cycleLength_ <= 0)
        return quadraticLineSearch();
    int32_t c = cyclePosition_ % cycleLength_;
    // Positions below cg_num_seeing_steps search; the rest are blind, e.g. 2 seeing and 3 blind
    // give positions 0-1 searching and 2-4 blind.
    if (c >= s.cg_num_seeing_steps) {
        double step = stepAverage_;
        if (s.cg_max_step_size > 0.0 && std::fabs(step) * maxDirection_ > s.cg_max_step_size)
            step = std::copysign(s.cg_max_step_size / maxDirection_, step);
        // Saving first lets a rise be undone; the blind move takes 0.8 of the averaged step.
        saveAndMoveState(0.8 * step);
        potential_ = objective_->potential();
        if (potential_ > p) {
            restoreState();
            objective_->stateChanged();
            potential_ = p;
            // Resetting to 0 turns this call into a seeing step and starts a new cycle.
            c = 0;
            // Without seeing steps nothing below evaluates the restored state, and the
            // objective's gradient must belong to the state it is asked at.
            if (s.cg_num_seeing_steps <= 0)
                potential_ = objective_->potential();
        }
    }
    if (c < s.cg_num_seeing_steps) {
        quadraticLineSearch();
        if (iteration == 0)
            stepAverage_ = accumulatedStep_;
        else
            stepAverage_ = (1.0 - s.cg_blind_blend_latest) * stepAverage_ + s.cg_blind_blend_latest * accumulatedStep_;
    }
    cyclePosition_ = c + 1;
    return potential_ - p;
}

void Optimizer::writeHistory()
{
    if (settings.saveStateHistory) {
        // Appends one line per iteration, opening and closing the file each time; a file that
        // cannot be opened is skipped.
        if (FILE* f = std::fopen(settings.stateHistoryFile.c_str(), "a")) {
            std::string line;
            for (int32_t i = 0; i < n_; ++i)
                line += formatC(i ? " %.17g" : "%.17g", *state_[i]);
            line += '\n';
            std::fputs(line.c_str(), f);
            std::fclose(f);
        }
    }
    if (settings.savePotentialHistory) {
        if (FILE* f = std::fopen(settings.potentialHistoryFile.c_str(), "a")) {
            std::fputs(formatC("%d %.17g\n", iteration, potential_).c_str(), f);
            std::fclose(f);
        }
    }
}

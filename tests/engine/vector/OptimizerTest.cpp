/*
 * Tests for the optimizer, driven through FunctionObjective, which wraps a potential and an
 * optional gradient given as functions and records every evaluation, the potential at each
 * iteration's end, state changes and restarts. Each test attaches an objective, sets fields of
 * opt.settings, runs conjugate gradients or the objective-direction method, then checks the state
 * vector x or the recorded values. Quadratic gives a minimum found independently by Gaussian
 * elimination to compare with. valley and wideQuartic supply non-quadratic cases, the latter wide
 * enough for the last test to compare results bit for bit across thread pool sizes.
 */
#include "Optimizer.h"
#include "OptimizerObjective.h"
#include "ThreadPool.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// An objective over a plain vector, with a potential and (optionally) its gradient
// given as functions; records what the optimizer did.
class FunctionObjective : public OptimizerObjective
{
public:
    using Potential = std::function<double(const std::vector<double>&)>;
    using Gradient = std::function<void(const std::vector<double>&, std::vector<double>&)>;

    // grad(x.size()) relies on x being declared before grad, so x is already filled when grad is
    // sized; reordering the fields would size grad from an empty or unbuilt vector.
    FunctionObjective(std::vector<double> start, Potential f, Gradient g)
        : x(std::move(start))
        , grad(x.size())
        , f_(std::move(f))
        , g_(std::move(g))
    {
        direction.resize(x.size());
        // The pointer tables point into this object's own vectors, so they stay valid only while
        // those vectors keep their storage; a copy of the object would point its tables at the
        // source's vectors.
        for (size_t i = 0; i < x.size(); ++i) {
            xp_.push_back(&x[i]);
            gp_.push_back(&grad[i]);
            dp_.push_back(&direction[i]);
        }
    }

    int numStateVariables() override { return int(x.size()); }
    double potential() override
    {
        ++evaluations;
        const double p = f_(x);
        evaluated.push_back(p);
        return p;
    }
    double** stateVariablePointers() override { return xp_.data(); }
    // Null tells the optimizer no gradient is available; the quadratic test runs both with and
    // without one.
    double** gradientPointers() override { return g_ ? gp_.data() : nullptr; }
    double** searchDirectionPointers() override { return ownDirection ? dp_.data() : nullptr; }
    void computeGradient() override { g_(x, grad); }
    // The objective's own direction: steepest descent.
    void computeSearchDirection() override
    {
        // Calls g_ unchecked, so ownDirection may only be set on objectives built with a gradient
        // function.
        g_(x, grad);
        for (size_t i = 0; i < x.size(); ++i)
            direction[i] = -grad[i];
    }
    // Clearing here limits endIteration's comparison to the evaluations of the current iteration.
    void beginIteration() override { evaluated.clear(); }
    void endIteration() override
    {
        // Recomputes the potential at the final state rather than trusting the last evaluation,
        // which may belong to a sample that was later undone.
        atEnd.push_back(f_(x));
        // An evaluation above the previous iteration's end potential is a step that raised the
        // potential; the blind-step test needs at least one such case to prove anything.
        for (double p : evaluated)
            if (p > iterationStart)
                ++raisedEvaluations;
        iterationStart = atEnd.back();
    }
    void stateChanged() override { ++stateChanges; }
    void onRestart(bool) override { ++restarts; }

    std::vector<double> x;
    std::vector<double> grad;
    std::vector<double> direction;
    bool ownDirection = false;
    std::vector<double> atEnd;
    std::vector<double> evaluated;
    // Huge start value, so nothing in the first iteration counts as raised.
    double iterationStart = 1e300;
    int evaluations = 0;
    int stateChanges = 0;
    int restarts = 0;
    int raisedEvaluations = 0;

private:
    Potential f_;
    Gradient g_;
    std::vector<double*> xp_;
    std::vector<double*> gp_;
    std::vector<double*> dp_;
};

// f(x) = 0.5 x'Ax - b'x with a fixed symmetric positive-definite A.
struct Quadratic
{
    static constexpr int n = 5;
    double a[n][n];
    double b[n] = {1.0, -2.0, 0.5, 3.0, -1.0};

    Quadratic()
    {
        // Diagonal 2 + i, off-diagonal 0.3 / (1 + |i - j|); row 0 is 2 against 0.15 + 0.1 + 0.075
        // + 0.06 = 0.385, so each row is strictly diagonally dominant and the symmetric matrix is
        // positive definite.
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                a[i][j] = (i == j) ? 2.0 + i : 0.3 / (1.0 + std::abs(i - j));
    }
    double value(const std::vector<double>& x) const
    {
        double v = 0.0;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                v += 0.5 * x[i] * a[i][j] * x[j];
            v -= b[i] * x[i];
        }
        return v;
    }
    void gradient(const std::vector<double>& x, std::vector<double>& g) const
    {
        for (int i = 0; i < n; ++i) {
            // Ax - b is the gradient of 0.5 x'Ax - b'x only because A is symmetric.
            g[i] = -b[i];
            for (int j = 0; j < n; ++j)
                g[i] += a[i][j] * x[j];
        }
    }
    // Solution of Ax = b by Gaussian elimination.
    std::vector<double> minimum() const
    {
        double m[n][n + 1];
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                m[i][j] = a[i][j];
            m[i][n] = b[i];
        }
        // Forward elimination without pivoting; diagonal dominance keeps every pivot m[c][c]
        // nonzero.
        for (int c = 0; c < n; ++c)
            for (int r = c + 1; r < n; ++r) {
                const double f = m[r][c] / m[c][c];
                for (int k = c; k <= n; ++k)
                    m[r][k] -= f * m[c][k];
            }
        std::vector<double> x(n);
        // Back substitution from the last row, using the already solved x[k] for k > r.
        for (int r = n - 1; r >= 0; --r) {
            double s = m[r][n];
            for (int k = r + 1; k < n; ++k)
                s -= m[r][k] * x[k];
            x[r] = s / m[r][r];
        }
        return x;
    }
};

// Both lambdas capture q by reference, so q must outlive the returned objective; the tests keep it
// in the enclosing scope.
FunctionObjective quadraticObjective(const Quadratic& q, bool withGradient)
{
    FunctionObjective::Gradient g;
    // Without a gradient g stays empty, so gradientPointers returns null.
    if (withGradient)
        g = [&q](const std::vector<double>& x, std::vector<double>& out) { q.gradient(x, out); };
    return FunctionObjective(
        std::vector<double>(Quadratic::n, 0.0), [&q](const std::vector<double>& x) { return q.value(x); }, g);
}

// A smooth non-quadratic valley.
double valley(const std::vector<double>& x)
{
    const double u = x[1] - x[0] * x[0];
    // At the start (-1.2, 1.0) used below, u = -0.44 and the potential is 4.84 + 1.936 + 0.20736 =
    // 6.98336.
    return (1.0 - x[0]) * (1.0 - x[0]) + 10.0 * u * u + 0.1 * std::pow(x[0], 4);
}
void valleyGradient(const std::vector<double>& x, std::vector<double>& g)
{
    const double u = x[1] - x[0] * x[0];
    g[0] = -2.0 * (1.0 - x[0]) - 40.0 * u * x[0] + 0.4 * std::pow(x[0], 3);
    g[1] = 20.0 * u;
}

} // namespace

TEST(Optimizer, MinimisesPositiveDefiniteQuadratic)
{
    Quadratic q;
    // Both the gradient and the gradient-free path must reach the elimination's solution to within
    // 1e-5.
    for (bool withGradient : {true, false}) {
        FunctionObjective obj = quadraticObjective(q, withGradient);
        Optimizer opt;
        opt.attach(&obj);
        opt.settings.cg_max_iter = 200;
        opt.settings.cg_knock_out_count_down = 3;
        opt.settings.cg_rel_tol = 0.0;
        opt.settings.cg_abs_tol = 1e-14;
        opt.runConjugateGradient();
        const std::vector<double> expected = q.minimum();
        for (int i = 0; i < Quadratic::n; ++i)
            EXPECT_NEAR(obj.x[i], expected[i], 1e-5) << "variable " << i << " gradient " << withGradient;
        EXPECT_NEAR(opt.currentPotential(), q.value(expected), 1e-9);
    }
}

TEST(Optimizer, ExactParabolaStepOnQuadraticAlongDirection)
{
    // One variable pair, f = (x - 3)^2 + (y + 1)^2: steepest descent points at the
    // minimum, so one parabola step lands on it.
    FunctionObjective obj(
        {0.0, 0.0}, [](const std::vector<double>& x) { return (x[0] - 3) * (x[0] - 3) + (x[1] + 1) * (x[1] + 1); },
        [](const std::vector<double>& x, std::vector<double>& g) {
            g[0] = 2 * (x[0] - 3);
            g[1] = 2 * (x[1] + 1);
        });
    Optimizer opt;
    opt.attach(&obj);
    opt.settings.cg_max_iter = 1;
    // At the origin the gradient is (-6, 2), so the descent direction (6, -2) reaches the minimum
    // (3, -1) at step 0.5.
    opt.runConjugateGradient();
    EXPECT_NEAR(obj.x[0], 3.0, 1e-9);
    EXPECT_NEAR(obj.x[1], -1.0, 1e-9);
}

TEST(Optimizer, QuadraticLineSearchNeverRaisesThePotential)
{
    // Checked with one and with three line-search rounds.
    for (int rounds : {1, 3}) {
        FunctionObjective obj({-1.2, 1.0}, valley, valleyGradient);
        Optimizer opt;
        opt.attach(&obj);
        opt.settings.cg_line_search_type = 0;
        opt.settings.cg_quad_line_srch_max_iter = rounds;
        opt.settings.cg_max_iter = 300;
        opt.settings.cg_iter_for_restart = 5;
        opt.settings.cg_max_step_size = 0.3;
        opt.settings.cg_min_iter = 300;
        opt.runConjugateGradient();
        ASSERT_GT(obj.atEnd.size(), 10u);
        // atEnd must never rise from 6.98336 and must end below 0.75 of it, about 5.24.
        double previous = valley({-1.2, 1.0});
        for (double p : obj.atEnd) {
            EXPECT_LE(p, previous);
            previous = p;
        }
        EXPECT_LT(obj.atEnd.back(), 0.75 * valley({-1.2, 1.0}));
    }
}

TEST(Optimizer, BlindStepThatRaisesThePotentialIsUndone)
{
    // An anisotropic bowl: the running step average fits one direction and overshoots
    // along the next, so some blind steps must be taken back.
    auto f = [](const std::vector<double>& x) { return x[0] * x[0] + 40.0 * x[1] * x[1]; };
    auto g = [](const std::vector<double>& x, std::vector<double>& out) {
        out[0] = 2 * x[0];
        out[1] = 80 * x[1];
    };
    FunctionObjective obj({5.0, 1.0}, f, g);
    Optimizer opt;
    opt.attach(&obj);
    opt.settings.cg_line_search_type = 5;
    opt.settings.cg_num_blind_steps = 5;
    opt.settings.cg_num_seeing_steps = 1;
    opt.settings.cg_iter_for_restart = 1;
    opt.settings.cg_max_iter = 60;
    opt.settings.cg_min_iter = 60;
    opt.runConjugateGradient();
    // Guards the test's purpose: without an overshoot the monotone check below proves nothing
    // about undoing steps.
    EXPECT_GT(obj.raisedEvaluations, 0) << "no blind step overshot; the test shows nothing";
    // Start potential 25 + 40 = 65, which the run must bring below 1e-3.
    double previous = f({5.0, 1.0});
    for (double p : obj.atEnd) {
        EXPECT_LE(p, previous);
        previous = p;
    }
    EXPECT_LT(obj.atEnd.back(), 1e-3);
}

TEST(Optimizer, ZeroIterationsMoveNothing)
{
    Quadratic q;
    FunctionObjective obj = quadraticObjective(q, true);
    obj.x = {0.5, 0.25, -1.0, 2.0, 0.0};
    const std::vector<double> start = obj.x;
    Optimizer opt;
    opt.attach(&obj);
    opt.settings.cg_max_iter = 0;
    opt.runConjugateGradient();
    EXPECT_EQ(obj.x, start);
    EXPECT_DOUBLE_EQ(opt.currentPotential(), q.value(start));
    // An empty atEnd shows endIteration never ran, not merely that x came back unchanged.
    EXPECT_TRUE(obj.atEnd.empty());
}

TEST(Optimizer, RestartPeriodOneIsSteepestDescent)
{
    Quadratic q;
    FunctionObjective obj = quadraticObjective(q, true);
    Optimizer opt;
    opt.attach(&obj);
    opt.settings.cg_iter_for_restart = 1;
    opt.settings.cg_max_iter = 12;
    opt.settings.cg_min_iter = 12;
    opt.runConjugateGradient();
    // The stopping rule cannot end the run before cg_min_iter, so all 12 passes
    // update the direction, and every update is a restart.
    ASSERT_EQ(obj.atEnd.size(), 12u);
    EXPECT_EQ(obj.restarts, 12);
    // The optimizer's own count must agree with the onRestart callbacks.
    EXPECT_EQ(opt.restartCount(), obj.restarts);
}

TEST(Optimizer, ConcaveDirectionKeepsBestSample)
{
    // Along the descent direction the potential is concave (a < 0): no parabola step;
    // the farthest of the three samples is the best and is kept.
    FunctionObjective obj(
        {0.0, 0.0}, [](const std::vector<double>& x) { return -x[0] * x[0] - x[0] - x[1]; },
        [](const std::vector<double>& x, std::vector<double>& g) {
            g[0] = -2 * x[0] - 1;
            g[1] = -1;
        });
    Optimizer opt;
    opt.attach(&obj);
    opt.settings.cg_max_iter = 1;
    opt.runConjugateGradient();
    // The gradient at the origin is (-1, -1) and along (t, t) the potential is -t^2 - 2t; the
    // expected offset is 0.01f widened to double, about 0.0099999998, so 2 * eps differs from 0.02
    // by about 4.5e-10, far beyond the 1e-12 tolerance.
    const double eps = double(0.01f);
    EXPECT_NEAR(obj.x[0], 2 * eps, 1e-12);
    EXPECT_NEAR(obj.x[1], 2 * eps, 1e-12);
}

TEST(Optimizer, ObjectiveDirectionMethodFollowsTheObjectivesDirection)
{
    Quadratic q;
    FunctionObjective obj = quadraticObjective(q, true);
    obj.ownDirection = true;
    Optimizer opt;
    opt.attach(&obj);
    opt.settings.cg_max_iter = 400;
    opt.settings.cg_quad_line_srch_max_iter = 3;
    opt.settings.cg_min_iter = 400;
    // With ownDirection set, the direction comes from computeSearchDirection, here steepest
    // descent.
    opt.runObjectiveDirection();
    const std::vector<double> expected = q.minimum();
    for (int i = 0; i < Quadratic::n; ++i)
        EXPECT_NEAR(obj.x[i], expected[i], 1e-5);
    double previous = 0.0; // the start state's potential
    for (double p : obj.atEnd) {
        EXPECT_LE(p, previous);
        previous = p;
    }
}

TEST(OptimizerInternalError, RunsThatCannotStartAreInternalErrors)
{
    FunctionObjective obj(
        {1.0}, [](const std::vector<double>& x) { return x[0] * x[0]; }, nullptr);
    Optimizer opt;
    std::string diagnostic;
    // internalErrorOf returns the raised message, and the diagnostic output carries it with a
    // trailing newline.
    EXPECT_EQ(testsupport::internalErrorOf([&] { opt.attach(&obj); }, &diagnostic),
              "At least 2 state variables required!");
    EXPECT_EQ(diagnostic, "At least 2 state variables required!\n");
    // The refused objective is not kept: a run now has no data.
    EXPECT_EQ(testsupport::internalErrorOf([&] { opt.runConjugateGradient(); }), "Can't run optimization, no data.");
    Optimizer idle;
    EXPECT_EQ(testsupport::internalErrorOf([&] { idle.runObjectiveDirection(); }), "Can't run optimization, no data.");

    // An objective without its own search direction cannot take that method; the same
    // optimizer then minimises it by conjugate gradients.
    FunctionObjective bowl(
        {3.0, -2.0}, [](const std::vector<double>& x) { return x[0] * x[0] + x[1] * x[1]; },
        [](const std::vector<double>& x, std::vector<double>& g) {
            g[0] = 2 * x[0];
            g[1] = 2 * x[1];
        });
    bowl.ownDirection = false;
    Optimizer both;
    both.attach(&bowl);
    EXPECT_EQ(testsupport::internalErrorOf([&] { both.runObjectiveDirection(); }),
              "Error, search direction pointers required.");
    // "(none)" is what internalErrorOf reports when the call raised nothing, so the same optimizer
    // still runs after refusing the other method.
    EXPECT_EQ(testsupport::internalErrorOf([&] { both.runConjugateGradient(); }), "(none)");
    EXPECT_LT(bowl.x[0] * bowl.x[0] + bowl.x[1] * bowl.x[1], 1e-3);
}

namespace {

// A separable quartic over 200,000 variables (enough for several parts of the
// optimizer's element-wise updates), with seeded weights and targets.
FunctionObjective wideQuartic()
{
    const size_t n = 200000;
    std::vector<double> weight(n), target(n), start(n);
    uint32_t state = 12345;
    // Seeded linear congruential generator, mod 2^32; the top 24 bits over 2^24 give values in [0,
    // 1).
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    };
    for (size_t i = 0; i < n; ++i) {
        // Weights lie in [0.5, 1.5), targets in [-0.5, 0.5) and starts in [-1, 1).
        weight[i] = 0.5 + next();
        target[i] = next() - 0.5;
        start[i] = 2.0 * next() - 1.0;
    }
    // The vectors are captured by value, so the closures stay usable after this function returns.
    auto f = [weight, target](const std::vector<double>& x) {
        double sum = 0.0;
        for (size_t i = 0; i < x.size(); ++i) {
            const double d = x[i] - target[i];
            sum += weight[i] * d * d + d * d * d * d;
        }
        return sum;
    };
    auto g = [weight, target](const std::vector<double>& x, std::vector<double>& out) {
        for (size_t i = 0; i < x.size(); ++i) {
            const double d = x[i] - target[i];
            out[i] = 2.0 * weight[i] * d + 4.0 * d * d * d;
        }
    };
    return FunctionObjective(start, f, g);
}

} // namespace

TEST(OptimizerThreads, StepsDoNotDependOnThePool)
{
    // Conjugate gradients with a step limit (the largest direction component) and
    // saved states, and the objective's direction with blind steps (restores).
    for (bool conjugate : {true, false}) {
        std::vector<double> reference;
        // Zero threads attaches no pool and produces the reference; 1, 3 and 8 threads must match
        // it exactly.
        for (int threads : {0, 1, 3, 8}) {
            FunctionObjective obj = wideQuartic();
            obj.ownDirection = !conjugate;
            ThreadPool pool;
            // The pool is always built, so at least one thread is requested even for the pool-less
            // run.
            pool.setThreadCount(std::max(threads, 1));
            Optimizer opt;
            if (threads > 0)
                opt.setThreadPool(&pool);
            opt.attach(&obj);
            opt.settings.cg_max_iter = 15;
            opt.settings.cg_max_step_size = 0.05;
            // Type 0 is the quadratic line search of the tests above; 5 with the blind and seeing
            // step counts gives the blind steps.
            opt.settings.cg_line_search_type = conjugate ? 0 : 5;
            opt.settings.cg_num_blind_steps = 2;
            opt.settings.cg_num_seeing_steps = 1;
            if (conjugate)
                opt.runConjugateGradient();
            else
                opt.runObjectiveDirection();
            if (threads == 0) {
                reference = obj.x;
                continue;
            }
            ASSERT_EQ(obj.x.size(), reference.size());
            // memcmp demands identical bits, stricter than ==, which treats 0.0 and -0.0 as equal.
            for (size_t i = 0; i < reference.size(); ++i)
                ASSERT_EQ(std::memcmp(&obj.x[i], &reference[i], sizeof(double)), 0)
                    << "variable " << i << ", " << threads << " threads, conjugate " << conjugate;
        }
    }
}

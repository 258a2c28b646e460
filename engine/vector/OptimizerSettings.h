#pragma once
// One run of the optimizer is configured by one record; the contour smoother keeps
// one per phase and copies it into the optimizer before the phase. The keyed fields
// are bound by name in the parameter registry ("ContourSmoother::phase_" + n + "." +
// field name); the others are fixed.

#include <cstdint>
#include <string>

struct OptimizerSettings
{
    int32_t cg_iter_for_restart = 1000;
    int32_t cg_min_iter = 0;
    int32_t cg_max_iter = 1000;
    int32_t cg_knock_out_count_down = 0;
    // The quadratic line search returns to a saved start state instead of stepping back.
    int32_t keep_state_in_line_search = 1;
    int32_t cg_use_eps_from_step = 1;
    // The eps bounds, the step fraction and the difference step are single-precision
    // constants widened to double, as the configuration texts were tuned with them.
    double cg_min_eps = double(0.0001f);
    double cg_max_eps = double(0.01f);
    double eps_shrink_factor = 0.5;
    double cg_step_fraction = double(0.1f);
    double finite_difference_step = double(0.0001f);
    int32_t cg_num_blind_steps = 50;
    int32_t cg_num_seeing_steps = 2;
    double cg_blind_blend_latest = 0.5;
    double cg_rel_tol = 1e-5;
    double cg_abs_tol = 1e-5;
    // 0 (and any value but 1, 3, 4, 5): quadratic line search; 3, 4: none;
    // 5: blind and seeing steps; 1: backtracking, not provided (treated as 0).
    int32_t cg_line_search_type = 0;
    double cg_quad_line_srch_rel_tol = double(0.001f);
    int32_t cg_quad_line_srch_max_iter = 1;
    // When positive, no state variable moves by more than this in one step.
    double cg_max_step_size = 0.0;
    // History files: with a switch set, every iteration appends one line (the state
    // vector, or the potential) to the named file. No configuration key sets them.
    int32_t saveStateHistory = 0;
    std::string stateHistoryFile = "state_history.txt";
    int32_t savePotentialHistory = 0;
    std::string potentialHistoryFile = "potential_history.txt";

    void setDefaults() { *this = OptimizerSettings(); }
};

#pragma once
// Placeholder: one record per contour-smoothing phase; the optimizer step fills in
// the defaults.

#include <cstdint>

struct OptimizerSettings {
    int32_t cg_line_search_type = 0;
    int32_t cg_iter_for_restart = 0;
    int32_t cg_min_iter = 0;
    int32_t cg_max_iter = 0;
    int32_t cg_knock_out_count_down = 0;
    int32_t cg_use_eps_from_step = 0;
    int32_t cg_quad_line_srch_max_iter = 0;
    double cg_min_eps = 0.0;
    double cg_max_eps = 0.0;
    double cg_step_fraction = 0.0;
    double cg_rel_tol = 0.0;
    double cg_abs_tol = 0.0;
    double cg_quad_line_srch_rel_tol = 0.0;
    double cg_max_step_size = 0.0;
    int32_t cg_num_blind_steps = 0;
    int32_t cg_num_seeing_steps = 0;
    double cg_blind_blend_latest = 0.0;
};

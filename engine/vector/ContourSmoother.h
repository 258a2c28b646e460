#pragma once
// Placeholder: the contour smoother is built in its own step; it carries its
// configuration fields so the parameter registry can bind them.

#include "OptimizerSettings.h"

#include <cstdint>

class CoreEngine;

class ContourSmoother {
public:
    explicit ContourSmoother(CoreEngine* engine) { (void)engine; }

    int32_t measurement_types[3] = {0, 0, 0};
    int32_t optimizer_type[3] = {0, 0, 0};
    int32_t prior_types[3] = {0, 0, 0};
    float prior_strengths[3] = {0, 0, 0};
    float length_penalty_weights[3] = {0, 0, 0};
    int32_t do_puncture_corners[3] = {0, 0, 0};
    int32_t is_enabled[3] = {0, 0, 0};
    float length_barrier_weight = 0.0f;
    float air_pressure_weight = 0.0f;
    float perturbation_range = 0.0f;
    float puncture_flatness_thresh = 0.0f;
    float puncture_corner_thresh = 0.0f;
    double anti_inv_pot_meas_scale = 0.0;
    double anti_inv_pot_prior_scale = 0.0;
    OptimizerSettings phaseSettings[3];
};

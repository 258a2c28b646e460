#pragma once
// Placeholder: the stage is built in its own step; it carries its configuration
// fields with their constructor values so the parameter registry can bind them.

#include <cstdint>

class CoreEngine;

class RegionMerger {
public:
    explicit RegionMerger(CoreEngine* engine) { (void)engine; }
    int32_t max_iterations = 0;
    float lambda_pre = 0.0f;
    float lambda_initial = 0.0f;
    float lambda_final = 0.0f;
    int32_t min_num_pixels = 0;
    int32_t num_iter_btwn_renum = 0;
    float rise_fraction = 0.0f;
    float size_penalty_weight = 0.0f;
    float size_penalty_power = 0.0f;
};

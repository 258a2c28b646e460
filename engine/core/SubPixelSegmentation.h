#pragma once
// Placeholder: the stage is built in its own step; it carries its configuration
// fields with their constructor values so the parameter registry can bind them.

#include <cstdint>

class CoreEngine;

class SubPixelSegmentation {
public:
    explicit SubPixelSegmentation(CoreEngine* engine) { (void)engine; }
    float self_weight_eps = 0.0f;
    float self_weight_penalty_low = 0.0f;
    float self_weight_penalty_high = 0.0f;
};

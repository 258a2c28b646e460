#pragma once
// Placeholder: the stage is built in its own step; it carries its configuration
// fields with their constructor values so the parameter registry can bind them.

#include <cstdint>

class CoreEngine;

class BezierFitter {
public:
    explicit BezierFitter(CoreEngine* engine) { (void)engine; }
    int32_t max_iterations = 0;
    float stat_thresh_initial = 0.0f;
    float stat_thresh_final = 0.0f;
};

#pragma once
// Placeholder: the stage is built in its own step; it carries its configuration
// fields with their constructor values so the parameter registry can bind them.

#include <cstdint>

class CoreEngine;

class SubPixelSegmenter {
public:
    explicit SubPixelSegmenter(CoreEngine* engine) { (void)engine; }
    float lambda_f = 0.0f;
    float beach_lambda_f = 0.0f;
    float color_cluster_margin = 0.0f;
    int32_t use_connected_24_iteration = 0;
};

#pragma once
// Placeholder: the stage is built in its own step; it carries its configuration
// fields with their constructor values so the parameter registry can bind them.

#include <cstdint>

class CoreEngine;

class SuperPixelSegmenter {
public:
    explicit SuperPixelSegmenter(CoreEngine* engine) { (void)engine; }
    float lambda_f = 0.0f;
    int32_t use_connected_24_iteration = 0;
};

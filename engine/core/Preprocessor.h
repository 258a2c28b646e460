#pragma once
// Placeholder: the stage is built in its own step; it carries its configuration
// fields with their constructor values so the parameter registry can bind them.

#include <cstdint>

class CoreEngine;

class Preprocessor {
public:
    explicit Preprocessor(CoreEngine* engine) { (void)engine; }
    int32_t filter_type = 1;
    int32_t reduce_noise_order = 1;
};

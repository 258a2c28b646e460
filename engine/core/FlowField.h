#pragma once
// Placeholder: the stage is built in its own step; it carries its configuration
// fields with their constructor values so the parameter registry can bind them.

#include <cstdint>

class CoreEngine;

class FlowField {
public:
    explicit FlowField(CoreEngine* engine) { (void)engine; }
    float affinity_cost_scale = 1e-4f;
};

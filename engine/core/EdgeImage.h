#pragma once
// Placeholder: the stage is built in its own step; it carries its configuration
// fields with their constructor values so the parameter registry can bind them.

#include <cstdint>

class CoreEngine;

class EdgeImage {
public:
    explicit EdgeImage(CoreEngine* engine) { (void)engine; }
    double edge_weight_scale = 50.0;
    double edge_weight_floor = 0.01;
};

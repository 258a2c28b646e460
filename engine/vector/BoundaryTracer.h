#pragma once
// Placeholder: the stage is built in its own step; it carries its configuration
// fields with their constructor values so the parameter registry can bind them.

#include <cstdint>

class CoreEngine;

class BoundaryTracer {
public:
    explicit BoundaryTracer(CoreEngine* engine) { (void)engine; }

};

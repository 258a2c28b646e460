#pragma once
// Placeholder: the stage is built in its own step; it carries its configuration
// fields with their constructor values so the parameter registry can bind them.

#include <cstdint>

class CoreEngine;

class PaletteFinder {
public:
    explicit PaletteFinder(CoreEngine* engine) { (void)engine; }
    float cost_per_color = 0.3f;
    int32_t use_16_hist_bins = 1;
    int32_t use_26_connected_peaks = 1;
};

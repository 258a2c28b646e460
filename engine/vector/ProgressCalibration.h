#pragma once
// Fixed calibration of the engine's progress triples: for each stage a table that
// says which fraction of the stage's time lies before each (module, step), with the
// step's value range mapped linearly onto a sub-range.

enum class CalibrationTable {
    None,
    Classification,      // C
    SegmentationAaGiven, // S-ag
    SegmentationAa,      // S-a
    SegmentationGiven,   // S-g
    Segmentation,        // S
    SmoothingAa,         // P-a
    Smoothing,           // P
    Fitting,             // F
    Writing,             // W
};

struct CalibrationEntry
{
    float from = 0.0f;
    float to = 0.0f;
    int lo = 0;
    int hi = 0;
};

// Fraction of the stage (0 .. 1) reached at (module, step, value); 0 for modules or
// steps the table does not know.
double calibratedFraction(CalibrationTable table, int module, int step, int value);

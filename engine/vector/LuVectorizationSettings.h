#pragma once
// The engine settings record carried by every task: the user's choices, copied by
// value into task records and into the controller's record of the last run.

#include "ToolActionRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct AdvVectorizationSettings
{
    int numColors = 2;
    int colorSensitivity = 1;
    bool usePaletteAa = true;
    int segmentationComplexity = 5;
    int minNumPixels = 0;
    int antiAliasingRejection = 0;
    bool clusterColors = true;
    int contourSmoothness = 6;
    int detectSharpCorners = 1;
    int curveComplexity = 6;
    bool useContourAa = true;

    bool operator==(const AdvVectorizationSettings& o) const = default;
};

// Four floats in the order A, R, G, B.
using ArgbColor = std::array<float, 4>;

class LuVectorizationSettings
{
public:
    int imageCategory = -1;
    int imageQuality = 1;
    AdvVectorizationSettings advancedSettings;
    bool useAdvancedMode = false;
    std::vector<ToolActionRecord> toolActions;
    std::vector<ToolActionRecord> redoActions;
    std::vector<ArgbColor> paletteColors;
    int numPaletteColors = 0;
    int paletteMode = 1;
    int batchNumColors = 0;
    int flattenImageMode = -1;
    ArgbColor flattenImageColor = {0, 0, 0, 0};
    int recommendedFlattenImageMode = -1;

    LuVectorizationSettings() { setDefaults(); }

    // Every field to its default; the edit lists and numPaletteColors stay.
    void setDefaults();
    void clearPaletteColors() { paletteColors.clear(); }
    void copyFrom(const LuVectorizationSettings& other) { *this = other; }

    // Signature texts: a stage whose signature equals the last successful run's is current.
    std::string paletteSignature() const;
    std::string segmentationSignature() const;
    std::string editsSignature() const;
    std::string smoothingSignature() const;
    std::string fittingSignature() const;
};

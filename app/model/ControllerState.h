#pragma once
// The GUI thread's copy of what the wizard asks the engine controller: the stored
// stage signatures, the last run's settings, the classified category, the palettes
// found per colour count and the sizes and counts of the engine's data. While a task
// runs the GUI thread never calls the controller (pages keep their controls live);
// it answers from this copy, which the model refreshes whenever no worker runs
// (after every task's end and after every change it makes itself).

#include "LuVectorizationSettings.h"

#include <array>
#include <string>
#include <vector>

class LuController;

class ControllerState
{
public:
    static constexpr int kPaletteSlots = 25;

    // Copies the controller's answers; call only while no worker uses the controller.
    void refresh(LuController& controller);

    // The up-to-date tests of the controller, answered from the copy.
    bool needsPaletteSearch(const LuVectorizationSettings& settings, int first, int last) const;
    bool needsSegmentation(const LuVectorizationSettings& settings) const;
    bool segmentationEditsChanged(const LuVectorizationSettings& settings) const;
    bool needsContourSmoothing(const LuVectorizationSettings& settings) const;
    bool needsBezierFitting(const LuVectorizationSettings& settings) const;

    // 0 with colour i of the palette found for k colours and its cost; 1 when none.
    int foundPaletteColor(int k, int i, ArgbColor& color, float& cost) const;

    const LuVectorizationSettings& lastRunSettings() const { return lastRun; }
    int detectedCategory() const { return category; }
    int alphaKind() const { return alpha; }
    int imageWidth() const { return width; }
    int imageHeight() const { return height; }
    int labelMapWidth() const { return labelWidth; }
    int labelMapHeight() const { return labelHeight; }
    int shapeCount() const { return shapes; }
    int curveCount() const { return curves; }

private:
    struct FoundPalette
    {
        std::vector<ArgbColor> colors;
        float cost = 1e10f;
        bool done = false;
    };

    std::string paletteSig;
    std::string segmentationSig;
    std::string editsSig;
    std::string smoothingSig;
    std::string fittingSig;
    LuVectorizationSettings lastRun;
    int category = -1;
    int alpha = 0;
    int width = 0;
    int height = 0;
    int labelWidth = 0;
    int labelHeight = 0;
    int shapes = 0;
    int curves = 0;
    std::array<FoundPalette, kPaletteSlots> palettes;
};

/*
 * Keeps a GUI-side snapshot of the controller. refresh copies every answer in one pass, and the
 * query methods then compare the settings' signatures and the palette slots against that copy
 * without touching the controller.
 */
#include "ControllerState.h"

#include "LuController.h"

#include <algorithm>

void ControllerState::refresh(LuController& controller)
{
    paletteSig = controller.storedPaletteSignature();
    segmentationSig = controller.storedSegmentationSignature();
    editsSig = controller.storedEditsSignature();
    smoothingSig = controller.storedSmoothingSignature();
    fittingSig = controller.storedFittingSignature();
    lastRun = controller.lastSettings();
    category = controller.detectedImageCategory();
    width = controller.imageWidth();
    height = controller.imageHeight();
    // Alpha kind is asked of the controller only when the image has both sides positive; otherwise
    // it is 0.
    alpha = width > 0 && height > 0 ? controller.alphaKind() : 0;
    labelWidth = controller.labelMapWidth();
    labelHeight = controller.labelMapHeight();
    shapes = controller.shapeCount();
    curves = controller.curveCount();
    // Slot k holds the palette found for k colours, so it reads colours 0 to k-1 and stops at the
    // first nonzero answer. Slot 0 never reads and stays not done; for k = 3 with answers 0, 0, 1
    // the slot keeps two colours and is marked done.
    for (int k = 0; k < kPaletteSlots; ++k) {
        FoundPalette& slot = palettes[size_t(k)];
        slot.colors.clear();
        slot.cost = 1e10f;
        slot.done = false;
        ArgbColor color;
        float cost = 0;
        for (int i = 0; i < k && controller.foundPaletteColor(k, i, color, cost) == 0; ++i) {
            slot.colors.push_back(color);
            slot.cost = cost;
            slot.done = true;
        }
    }
}

bool ControllerState::needsPaletteSearch(const LuVectorizationSettings& settings, int first, int last) const
{
    if (settings.paletteSignature() != paletteSig)
        return true;
    // A reversed range checks only first: first 4 with last 2 tests slot 4 alone, and slots beyond
    // 24 are never tested.
    last = std::max(first, last);
    for (int k = std::max(first, 0); k <= last && k < kPaletteSlots; ++k)
        if (!palettes[size_t(k)].done)
            return true;
    return false;
}

bool ControllerState::needsSegmentation(const LuVectorizationSettings& settings) const
{
    return settings.segmentationSignature() != segmentationSig;
}

bool ControllerState::segmentationEditsChanged(const LuVectorizationSettings& settings) const
{
    return settings.editsSignature() != editsSig;
}

bool ControllerState::needsContourSmoothing(const LuVectorizationSettings& settings) const
{
    return settings.smoothingSignature() != smoothingSig;
}

bool ControllerState::needsBezierFitting(const LuVectorizationSettings& settings) const
{
    return settings.fittingSignature() != fittingSig;
}

int ControllerState::foundPaletteColor(int k, int i, ArgbColor& color, float& cost) const
{
    if (k < 0 || k >= kPaletteSlots || !palettes[size_t(k)].done || i < 0
        || i >= int(palettes[size_t(k)].colors.size()))
        return 1;
    color = palettes[size_t(k)].colors[size_t(i)];
    cost = palettes[size_t(k)].cost;
    return 0;
}

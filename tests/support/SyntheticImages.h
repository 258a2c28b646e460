#pragma once
// Synthetic pictures for the classification and palette tests: a smooth noisy
// gradient standing in for a photograph, a logo drawn anti-aliased by the image
// library, and a flat logo of three colours with hard edges, all opaque; and two boxes,
// one half-transparent, on a transparent background.

#include "BgraImage.h"

class LuController;

#include <cstdint>

namespace testsupport {

// Diagonal colour gradient with +-noise per channel from a fixed seed.
BgraImage noisyGradient(int width, int height, int noise, uint32_t seed);

// The noisy gradient with soft-edged discs of random colours laid over it before the
// noise: shading, objects and grain, like a small photograph.
BgraImage softShapesPhoto(int width, int height, uint32_t seed);

// A navy disc and a red bar on yellow, drawn with anti-aliasing.
BgraImage antiAliasedLogo(int width, int height);

// White background, a red rectangle and a blue disc, hard edges, three colours only.
BgraImage flatThreeColourLogo(int width, int height);

// 160 x 120 pixels with straight alpha: on a transparent background an opaque red box
// (R, G, B 200, 30, 30) over (10, 10)-(70, 110) and a blue box (30, 60, 200) at alpha 128
// over (80, 20)-(150, 100), corners included.
BgraImage halfTransparentBoxes();

// Loads the pixels (straight alpha) into the controller and traces them as a flat logo
// with a flexible palette, up to the fitted curves: the first result that is not 0,
// else 0.
int traceAsFlatLogo(LuController& controller, const BgraImage& pixels);

} // namespace testsupport

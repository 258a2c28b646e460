#pragma once
// Synthetic pictures for the classification and palette tests: a smooth noisy
// gradient standing in for a photograph, a logo drawn anti-aliased by the image
// library, and a flat logo of three colours with hard edges. All opaque.

#include "BgraImage.h"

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

} // namespace testsupport

#pragma once

#include <cstdint>

// Flags read by several engine stages to choose their path.
struct Shared
{
    uint8_t useGivenPalette = 0;
    int32_t is_anti_aliased = 1;
    int32_t rejectShadowSegments = 1;
    int32_t clusterColors = 1;
    // Mode argument of the shadow decision trees. Nothing assigns it; it stays 0,
    // which selects the trees' mode-0 branches.
    int32_t shadowTreeMode = 0;
};

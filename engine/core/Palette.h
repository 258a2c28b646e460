#pragma once
// The ordered colour list that segments take, with a map from packed colour
// (bytes B, G, R, A read as one little-endian word) to palette index.

#include "Array1D.h"
#include "Color4f.h"
#include "ColorIndexMap.h"

#include <cstdint>

class Palette
{
public:
    Array1D<Color4f> colors;
    ColorIndexMap indexByColor;
    float cost = 0.0f;

    int32_t indexOf(uint32_t packed) const;
    int32_t indexOfKey(uint32_t packed) const { return indexOf(packed); }
    // The stored index, or a new one (the number of entries before insertion).
    int32_t indexForColor(uint32_t packed);
    // Empties the map and gives its storage back.
    void clearMap() { indexByColor.clear(); }
    // Map every colour (rounded to bytes) in array order; duplicates share the first index.
    void rebuildMap();
    // Colours from the map: entry with index i becomes colour i.
    void setNewPaletteFromMap();
    int32_t size() const { return colors.size; }
};

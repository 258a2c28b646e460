#pragma once
// Visited flags for pixel walks: a cell counts as visited in the current pass when
// it equals currentMark. Advancing the mark avoids clearing the image per pass.

#include "Array2D.h"

#include <cstdint>

class MarkImage : public Array2D<uint8_t>
{
public:
    uint8_t currentMark = 1;

    // Resizing zeroes the cells so that stale memory never reads as visited.
    void resize(int32_t w, int32_t h)
    {
        Array2D<uint8_t>::resize(w, h);
        fill(0);
        currentMark = 1;
    }

    void nextMark()
    {
        if (currentMark == 255) {
            fill(0);
            currentMark = 1;
        } else {
            ++currentMark;
        }
    }

    bool isMarked(int64_t i) const { return data[i] == currentMark; }
    void mark(int64_t i) { data[i] = currentMark; }
};

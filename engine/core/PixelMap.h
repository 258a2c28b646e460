#pragma once
// The label map: one segment label per pixel, with a union-find parent array so
// segments merge without rewriting every pixel at once. A negative parent marks a root.

#include "Array1D.h"
#include "Array2D.h"

#include <cstdint>

class ThreadPool;

class PixelMap
{
public:
    Array2D<int32_t> labels;
    int32_t segmentCount = 0;
    Array1D<int32_t> parents;
    uint8_t merged = 0;
    int32_t maxLabel = -1;

    void init(int32_t width, int32_t height);

    int32_t width() const { return labels.width; }
    int32_t height() const { return labels.height; }

    // Root label of a pixel; compresses the stored label's parent and the pixel itself.
    int32_t rootOf(int64_t pixel)
    {
        int32_t label = labels.data[pixel];
        if (parents.data == nullptr || label < 0 || label >= parents.size || parents.data[label] < 0)
            return label;
        int32_t root = parents.data[label];
        while (root < parents.size && parents.data[root] >= 0)
            root = parents.data[root];
        parents.data[label] = root;
        labels.data[pixel] = root;
        return root;
    }
    // Root of a label (no pixel to rewrite).
    int32_t rootOfLabel(int32_t label) const
    {
        while (label >= 0 && label < parents.size && parents.data[label] >= 0)
            label = parents.data[label];
        return label;
    }

    int32_t labelAt(int32_t x, int32_t y)
    {
        if (x < 0 || y < 0 || x >= labels.width || y >= labels.height)
            return -1;
        return rootOf(x + int64_t(y) * labels.width);
    }
    int32_t labelAtSubstituted(int32_t x, int32_t y, int32_t substitute, int32_t replaced)
    {
        const int32_t root = labelAt(x, y);
        if (root >= 0 && substitute >= 0 && root == replaced)
            return substitute;
        return root;
    }

    void join(int32_t child, int32_t parent)
    {
        parents.data[child] = parent;
        merged = 1;
        --segmentCount;
    }
    void resetParents();
    // Every pixel's stored label becomes its root; the parents are reset. With a pool
    // the pixels are rewritten by its threads (the roots are found first, so the
    // result is the same).
    void resolveLabels(ThreadPool* pool = nullptr);
    // Every label's parent becomes its root (roots stay negative); merged stays set.
    // The parents then map any stored label to its segment in one look-up.
    void flattenParents();
    void setMaxLabel(int32_t n);
    void resizeParents();

    bool isInterior(int32_t label, int64_t pixel, bool use24);
    int isSingleCorner(int32_t x, int32_t y, int32_t dx, int32_t dy);
    void floodFill(int32_t oldLabel, int32_t newLabel, int64_t startPixel);
};

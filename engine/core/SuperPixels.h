#pragma once
// The super-pixel segmentation: a sub-pixel segmentation whose records carry
// neighbour lists with weights. No stage runs an operation on it; it holds its
// configuration (its own copies of the self-weight parameters, bound to the
// "SuperPixels::" keys) so that the engine and its parameters are complete.

#include "Array1D.h"
#include "SubPixelSegmentation.h"

#include <cstdint>
#include <list>

class FlowField;
class MarkImage;

// A sub-pixel record followed by its neighbour data.
struct SuperPixel : SubPixelSegment
{
    Array1D<int32_t> pixels;
    // Labels of the neighbouring super pixels.
    Array1D<int32_t> neighbours;
    Array1D<int64_t> neighbourSpans;
    // Entry i belongs to neighbour label i.
    Array1D<double> neighbourWeights;
};

class SuperPixels : public SubPixelSegmentation
{
public:
    explicit SuperPixels(CoreEngine* engine);

    // The records of this segmentation; the generic operations reach them through
    // these slots.
    SubPixelSegment& subSegment(int32_t i) override { return superPixels[i]; }
    int memorySize() const override;

    float self_weight_eps = 0.1f;
    float self_weight_penalty_low = 0.01f;
    float self_weight_penalty_high = 1.0f;

    Array1D<SuperPixel> superPixels;
    FlowField* flowField;
    // The engine holds no mark image; nothing runs on these members.
    MarkImage* markImage = nullptr;
    std::list<int32_t> labelList;
    Array1D<int32_t> workList;
    MarkImage* secondMarkImage = nullptr;

protected:
    int32_t recordCount() const override { return superPixels.size; }
    void resizeRecords(int32_t n, bool keep) override { resizeRecordList(superPixels, n, keep); }
};

#pragma once
// Pictures and engine set-up for the segmentation tests: pictures go through the
// preprocessor without a filter, so the working image holds exactly their bytes.

#include "BgraImage.h"
#include "StageProgressListener.h"

#include <cstdint>
#include <vector>

class CoreEngine;

namespace testsupport {

// Loads the (opaque) picture into the engine and prepares the working image and the
// label map as a stage run does. The filter is switched off.
void loadIntoEngine(CoreEngine& engine, const BgraImage& picture);

// Every pixel (x, y) takes colour a when x < column, b when x > column, and the
// 50 % blend of both at x == column.
BgraImage blendColumnImage(int width, int height, int column, uint32_t a, uint32_t b);

// A disc of colour a on background b, each pixel blended by its coverage measured at
// 8 x 8 sub-samples.
BgraImage antiAliasedDisc(int width, int height, double cx, double cy, double radius, uint32_t a, uint32_t b);

// Opaque colour from R, G, B.
uint32_t rgb(uint8_t r, uint8_t g, uint8_t b);

// Records every forwarded progress triple.
class ProgressRecorder : public StageProgressListener {
public:
    struct Triple {
        int module, step, value;
    };
    ProgressRecorder();
    ~ProgressRecorder() override;
    bool onStageProgress(int module, int step, int value) override;
    std::vector<Triple> triples;
};

} // namespace testsupport

#pragma once
// Pictures and engine set-up for the segmentation tests: pictures go through the
// preprocessor without a filter, so the working image holds exactly their bytes.

#include "BgraImage.h"
#include "StageProgressListener.h"

#include "CoreEngine.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace testsupport {

// Loads the (opaque) picture into the engine and prepares the working image and the
// label map as a stage run does. The filter is switched off.
void loadIntoEngine(CoreEngine& engine, const BgraImage& picture);

// An engine with the picture loaded and the labels of `labelOf` in the label map, as
// the region merger would leave them for the sub-pixel stage.
template <typename LabelOf> std::unique_ptr<CoreEngine> labelledEngine(const BgraImage& picture, LabelOf labelOf)
{
    auto engine = std::make_unique<CoreEngine>();
    loadIntoEngine(*engine, picture);
    PixelMap& map = engine->pixelMap;
    int32_t maxLabel = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            map.labels.at(x, y) = labelOf(x, y);
            maxLabel = std::max(maxLabel, labelOf(x, y));
        }
    map.setMaxLabel(maxLabel);
    map.resetParents();
    return engine;
}

// Every pixel (x, y) takes colour a when x < column, b when x > column, and the
// 50 % blend of both at x == column.
BgraImage blendColumnImage(int width, int height, int column, uint32_t a, uint32_t b);

// A disc of colour a on background b, each pixel blended by its coverage measured at
// 8 x 8 sub-samples.
BgraImage antiAliasedDisc(int width, int height, double cx, double cy, double radius, uint32_t a, uint32_t b);

// Opaque colour from R, G, B.
uint32_t rgb(uint8_t r, uint8_t g, uint8_t b);

// Records every forwarded progress triple.
class ProgressRecorder : public StageProgressListener
{
public:
    struct Triple
    {
        int module, step, value;
    };
    ProgressRecorder();
    ~ProgressRecorder() override;
    bool onStageProgress(int module, int step, int value) override;
    std::vector<Triple> triples;
};

} // namespace testsupport

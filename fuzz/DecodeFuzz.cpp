// libFuzzer target: arbitrary bytes through decoding and the first engine stages.
// Each input is loaded through the controller as a picture file; a picture that loads
// is shrunk to the design's size limit, classified, and segmented with a small fixed
// palette search, so the decoders, the size limit and the preprocessing filters all
// see fuzzed data. Built by scripts/fuzz.sh, never by the normal build.

#include "ImageLibrary.h"
#include "LuController.h"
#include "LuTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ImageLibrary::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LuController controller;
    if (controller.loadImageData(data, size) != 0)
        return 0;
    // Keep the stages fast: the fuzzer is after faults, not after large pictures.
    if (int64_t(controller.imageWidth()) * controller.imageHeight() > 4096)
        controller.limitImageSize();
    if (int64_t(controller.imageWidth()) * controller.imageHeight() > 4096)
        return 0;
    try {
        LuVectorizationSettings settings;
        if (controller.classifyImage(settings) != 0)
            return 0;
        settings.imageCategory = LuImageCategoryLogoFlat;
        settings.paletteMode = LuPaletteModeFlexible;
        controller.segmentImage(settings);
    } catch (const std::exception&) {
        // An image library exception from a filter inside a stage is the controller's
        // to turn into a failure result; here it only must not crash.
    }
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    decodeImageToBgra(data, size, pixels, width, height);
    return 0;
}

// Times the region merger on 1.6-megapixel images: a flat one, a logo-like one
// (discs and bars of flat colour) and a noisy gradient (the worst case: the pre-merge
// leaves almost every pixel its own region).

#include "CoreEngine.h"
#include "NeighbourTables.h"
#include "PixelSegmentation.h"
#include "RegionMerger.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

// Fills a side x side working image from colourAt, sets the neighbour-table widths and initialises
// the pixel map, then times start, run(false), palette generation and finish as one span; the
// region count printed is maxLabel + 1.
void timeMerger(const char* name, int side, const std::function<uint32_t(int, int)>& colourAt)
{
    auto engine = std::make_unique<CoreEngine>();
    engine->workingImage.resize(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            engine->workingImage.at(x, y) = colourAt(x, y);
    NeighbourTables::setWidths(side, side);
    engine->pixelMap.init(side, side);

    RegionMerger& merger = engine->segmenter.regionMerger;
    const auto t0 = std::chrono::steady_clock::now();
    merger.start();
    merger.run(false);
    engine->pixelSegmentation.generatePaletteFromSegments();
    merger.finish();
    const auto t1 = std::chrono::steady_clock::now();
    std::printf("%-10s %dx%d: %8.1f ms, %d regions, %d palette colours\n", name, side, side,
                std::chrono::duration<double, std::milli>(t1 - t0).count(), engine->pixelMap.maxLabel + 1,
                engine->palette.colors.size);
}

// Clamps each channel to 0..255 and packs blue in the low byte, red in bits 16-23 and 255 in the
// top byte; bgra(-3, 300, 10) gives channels 0, 255, 10.
uint32_t bgra(int b, int g, int r)
{
    auto clamp = [](int v) { return uint32_t(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return clamp(b) | (clamp(g) << 8) | (clamp(r) << 16) | (255u << 24);
}

} // namespace

int main(int argc, char** argv)
{
    // An optional argument picks one image: flat, logo or noisy.
    const std::string only = argc > 1 ? argv[1] : "";
    auto wanted = [&only](const char* name) { return only.empty() || only == name; };
    // 1264 squared is 1,597,696 pixels.
    const int side = 1264;
    if (wanted("flat"))
        timeMerger("flat", side, [](int, int) { return bgra(200, 200, 200); });
    if (wanted("logo"))
        timeMerger("logo", side, [](int x, int y) {
            const int dx = x - 500, dy = y - 600;
            if (dx * dx + dy * dy < 300 * 300)
                return bgra(30, 60, 200);
            // Bars fill rows 0-99, 300-399, 600-699 and so on, right of x = 900, clear of the
            // disc, which reaches x = 800.
            if ((y / 100) % 3 == 0 && x > 900)
                return bgra(20, 180, 40);
            return bgra(250, 250, 250);
        });
    uint32_t state = 1;
    if (wanted("noisy"))
        timeMerger("noisy", side, [&state](int x, int y) {
            // A linear congruential generator shared by every call, so the noise follows the
            // row-major fill order; n lies in -4..4, and at (600, 0) with n = 0 the channels are
            // 100, 0, 50.
            state = state * 1103515245u + 12345u;
            const int n = int((state >> 16) % 9) - 4;
            return bgra(x / 6 + n, y / 6 + n, (x + y) / 12 - n);
        });
    return 0;
}

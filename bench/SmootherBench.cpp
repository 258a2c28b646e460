// Times the contour smoother: the coverage model's potential and gradient on a
// 1.6-megapixel image with about 10,000 regions, and whole smoothing runs with the
// photograph text and the anti-aliased-logo text, on that image and on a 1-megapixel
// anti-aliased logo. Processor time of the whole process (every engine thread), so
// that runs with LUAR_THREADS=1 and with more threads compare the work done; the
// thread count in use is printed first.
//
// Usage: SmootherBench [what]   what: all (default), model, priors (prior and spring
// terms of the flat-logo text on the 1.6-megapixel image), photo (text 1 on the
// 1.6-megapixel image), regions (text 4 on it, the advanced mode), logo
#include "BuiltInConfigTexts.h"
#include "CoreEngine.h"
#include "NeighbourTables.h"
#include "ThreadPool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

double cpuSeconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

double wallSeconds()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

uint32_t packColor(int b, int g, int r)
{
    return uint32_t(b) | (uint32_t(g) << 8) | (uint32_t(r) << 16) | 0xff000000u;
}

// Splits the colour map into 4-connected regions and makes one shape per region, as
// the segmentation leaves them; the working image is set by the caller.
void labelRegions(CoreEngine& engine, const std::vector<int>& colourIndex, const std::vector<uint32_t>& palette, int w,
                  int h)
{
    engine.pixelMap.init(w, h);
    int32_t* label = engine.pixelMap.labels.data;
    std::fill(label, label + size_t(w) * h, -1);
    std::vector<int> regionColour;
    std::deque<int> queue;
    for (int i = 0; i < w * h; ++i) {
        if (label[i] >= 0)
            continue;
        const int next = int(regionColour.size());
        regionColour.push_back(colourIndex[size_t(i)]);
        label[i] = next;
        queue.push_back(i);
        while (!queue.empty()) {
            const int p = queue.front();
            queue.pop_front();
            const int x = p % w, y = p / w;
            const int nx[4] = {x + 1, x - 1, x, x};
            const int ny[4] = {y, y, y + 1, y - 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h)
                    continue;
                const int q = nx[k] + ny[k] * w;
                if (label[q] < 0 && colourIndex[size_t(q)] == colourIndex[size_t(p)]) {
                    label[q] = next;
                    queue.push_back(q);
                }
            }
        }
    }
    const int regions = int(regionColour.size());
    engine.pixelMap.setMaxLabel(regions - 1);
    engine.pixelMap.resetParents();
    engine.shapeTable.shapes.resize(regions);
    engine.palette.colors.resize(int32_t(palette.size()));
    for (size_t c = 0; c < palette.size(); ++c)
        engine.palette.colors[int32_t(c)] = Color4f::fromPacked(palette[c]);
    for (int s = 0; s < regions; ++s) {
        Shape& shape = engine.shapeTable.shapes[s];
        shape.reset();
        shape.setPackedColor(palette[size_t(regionColour[size_t(s)])]);
        shape.paletteIndex = regionColour[size_t(s)];
    }
    for (int i = 0; i < w * h; ++i)
        ++engine.shapeTable.shapes[label[i]].pixelCount;
    NeighbourTables::setWidths(w, w);
}

// 1264 x 1264 (1.6 megapixels): blocks of 12 x 13 pixels with wavy borders in 16
// colours, about 10,000 regions; the image blends each region border over one pixel.
void buildManyRegions(CoreEngine& engine)
{
    const int w = 1264, h = 1264;
    std::vector<uint32_t> palette;
    for (int c = 0; c < 16; ++c)
        palette.push_back(packColor(30 + 13 * c, 240 - 11 * c, (c * 97) % 256));
    std::vector<int> colour(size_t(w) * h);
    const int columns = (w + 11) / 12;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = std::clamp(x + (y / 3) % 3 - 1, 0, w - 1);
            const int sy = std::clamp(y + (x / 4) % 3 - 1, 0, h - 1);
            const int block = sx / 12 + (sy / 13) * columns;
            colour[size_t(x) + size_t(y) * w] = (block * 7 + (block / columns) * 3) % 16;
        }
    labelRegions(engine, colour, palette, w, h);
    // A pixel next to another region takes a third of that region's colour.
    engine.workingImage.resize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int own = colour[size_t(x) + size_t(y) * w];
            int other = own;
            if (x + 1 < w && colour[size_t(x + 1) + size_t(y) * w] != own)
                other = colour[size_t(x + 1) + size_t(y) * w];
            else if (y + 1 < h && colour[size_t(x) + size_t(y + 1) * w] != own)
                other = colour[size_t(x) + size_t(y + 1) * w];
            const uint32_t a = palette[size_t(own)], b = palette[size_t(other)];
            uint32_t p = 0xff000000u;
            for (int ch = 0; ch < 3; ++ch) {
                const int va = int((a >> (8 * ch)) & 0xff), vb = int((b >> (8 * ch)) & 0xff);
                p |= uint32_t((2 * va + vb + 1) / 3) << (8 * ch);
            }
            engine.workingImage.at(x, y) = p;
        }
}

// 1000 x 1000 anti-aliased logo: a ring, discs, a rotated bar, a triangle, block
// letters, two bands of small rings and two lines of small pixel-font text in five
// colours on white, rendered with 4 x 4 samples per pixel.
void buildLogo(CoreEngine& engine)
{
    const int w = 1000, h = 1000;
    const std::vector<uint32_t> palette = {packColor(255, 255, 255), packColor(40, 40, 200), packColor(200, 120, 20),
                                           packColor(30, 160, 60), packColor(20, 20, 20)};
    auto colourAt = [](double x, double y) -> int {
        const double rc = std::hypot(x - 300.5, y - 310.2);
        if (rc > 170.3 && rc < 230.7)
            return 1;
        if (std::hypot(x - 300.5, y - 310.2) < 110.4)
            return 2;
        for (int k = 0; k < 5; ++k)
            if (std::hypot(x - (620.3 + 70.1 * k), y - 180.6) < 28.2 + 3.1 * k)
                return 3;
        // A bar at 20 degrees.
        const double c = std::cos(0.349), s = std::sin(0.349);
        const double u = (x - 700.2) * c + (y - 420.4) * s, v = -(x - 700.2) * s + (y - 420.4) * c;
        if (std::fabs(u) < 220.5 && std::fabs(v) < 25.3)
            return 2;
        // A triangle.
        if (y > 560.7 && y < 900.2 && std::fabs(x - 250.4) < (y - 560.7) * 0.62)
            return 3;
        // Block letters: strokes of a sans-serif "LUA" at 520..960 x 620..900.
        auto inRect = [&](double x0, double y0, double x1, double y1) { return x > x0 && x < x1 && y > y0 && y < y1; };
        if (inRect(520.3, 620.4, 560.6, 900.1) || inRect(520.3, 860.5, 660.2, 900.1))
            return 4;
        if (inRect(690.7, 620.4, 730.2, 900.1) || inRect(810.4, 620.4, 850.9, 900.1)
            || (std::hypot(x - 770.5, y - 860.2) < 80.1 && std::hypot(x - 770.5, y - 860.2) > 40.3 && y > 860.2))
            return 4;
        if (std::fabs((x - 910.6) - (y - 620.4) * 0.15) < 22.2 && y > 620.4 && y < 900.1)
            return 4;
        // Bands of small rings along the top and the bottom.
        for (double band : {45.3, 955.7}) {
            if (std::fabs(y - band) < 20.0) {
                const double cell = std::floor(x / 33.3);
                const double r = std::hypot(x - (cell + 0.5) * 33.3, y - band);
                if (r > 7.2 && r < 13.9)
                    return cell == std::floor(cell / 2) * 2 ? 1 : 3;
            }
        }
        // Two lines of text in a 5 x 7 pixel font, 4.3 pixels per font pixel.
        static const unsigned char glyphs[4][7] = {{0x0e, 0x11, 0x11, 0x1f, 0x11, 0x11, 0x11},
                                                   {0x1e, 0x11, 0x11, 0x1e, 0x11, 0x11, 0x1e},
                                                   {0x0e, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0e},
                                                   {0x11, 0x1b, 0x15, 0x15, 0x11, 0x11, 0x11}};
        for (int line = 0; line < 2; ++line) {
            const double top = 90.6 + 42.1 * line, left = 520.2, scale = 4.3;
            const double fy = (y - top) / scale;
            const double fx = (x - left) / scale;
            if (fy < 0 || fy >= 7 || fx < 0 || fx >= 6 * 16)
                continue;
            const int glyph = int(fx) / 6, column = int(fx) % 6;
            if (column < 5 && (glyphs[(glyph + line) % 4][int(fy)] >> (4 - column) & 1))
                return 4;
        }
        return 0;
    };
    std::vector<int> colour(size_t(w) * h);
    engine.workingImage.resize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            colour[size_t(x) + size_t(y) * w] = colourAt(x + 0.5, y + 0.5);
            double sum[3] = {0, 0, 0};
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) {
                    const uint32_t p = palette[size_t(colourAt(x + (i + 0.5) / 4, y + (j + 0.5) / 4))];
                    for (int ch = 0; ch < 3; ++ch)
                        sum[ch] += double((p >> (8 * ch)) & 0xff);
                }
            uint32_t p = 0xff000000u;
            for (int ch = 0; ch < 3; ++ch)
                p |= uint32_t(sum[ch] / 16 + 0.5) << (8 * ch);
            engine.workingImage.at(x, y) = p;
        }
    labelRegions(engine, colour, palette, w, h);
}

void parseText(CoreEngine& engine, int index)
{
    engine.parameterRegistry.parse(std::string(BuiltInConfigTexts::text(index)));
}

void timeModel()
{
    auto engine = std::make_unique<CoreEngine>();
    buildManyRegions(*engine);
    engine->shared.is_anti_aliased = 1;
    double t = cpuSeconds();
    engine->boundaryTracer.trace();
    const double traceTime = cpuSeconds() - t;
    ContourSmoother& smoother = engine->contourSmoother;
    parseText(*engine, BuiltInConfigTexts::AdvancedModeText);
    t = cpuSeconds();
    smoother.coverageModel.prepare();
    const double prepareTime = cpuSeconds() - t;
    std::vector<Point2> gradient(size_t(engine->shapeTable.nodeCount));
    // The first evaluation also grows the entry store; time the ones after it.
    smoother.coverageModel.computePotential();
    double potentialTime = 1e9, gradientTime = 1e9, potentialWall = 1e9, gradientWall = 1e9, p = 0.0;
    for (int k = 0; k < 5; ++k) {
        double w = wallSeconds();
        t = cpuSeconds();
        p = smoother.coverageModel.computePotential();
        potentialTime = std::min(potentialTime, cpuSeconds() - t);
        potentialWall = std::min(potentialWall, wallSeconds() - w);
        w = wallSeconds();
        t = cpuSeconds();
        smoother.coverageModel.addGradient(gradient.data());
        gradientTime = std::min(gradientTime, cpuSeconds() - t);
        gradientWall = std::min(gradientWall, wallSeconds() - w);
    }
    std::printf("coverage model, 1264 x 1264, %d regions, %d nodes: trace %.3f s, prepare %.3f s, "
                "potential %.1f ms (wall %.1f), gradient %.1f ms (wall %.1f) (%d cell entries, potential %.3f)\n",
                engine->shapeTable.shapes.size, engine->shapeTable.nodeCount, traceTime, prepareTime,
                1e3 * potentialTime, 1e3 * potentialWall, 1e3 * gradientTime, 1e3 * gradientWall,
                smoother.coverageModel.entryCount(), p);
}

// The prior and spring terms alone (the flat-logo text, no coverage model): one
// potential and one gradient evaluation on the 1.6-megapixel image, the best of 20,
// as processor time and as wall time.
void timePriors()
{
    auto engine = std::make_unique<CoreEngine>();
    buildManyRegions(*engine);
    parseText(*engine, 7);
    engine->boundaryTracer.trace();
    ContourSmoother& smoother = engine->contourSmoother;
    smoother.prepare(false);
    smoother.usePhase(0);
    // The first evaluation also numbers the loop positions; time the ones after it.
    smoother.potential();
    double potentialTime = 1e9, gradientTime = 1e9, potentialWall = 1e9, gradientWall = 1e9, p = 0.0;
    for (int k = 0; k < 20; ++k) {
        double t = cpuSeconds();
        double wall = wallSeconds();
        p = smoother.potential();
        potentialTime = std::min(potentialTime, cpuSeconds() - t);
        potentialWall = std::min(potentialWall, wallSeconds() - wall);
        t = cpuSeconds();
        wall = wallSeconds();
        smoother.computeGradient();
        gradientTime = std::min(gradientTime, cpuSeconds() - t);
        gradientWall = std::min(gradientWall, wallSeconds() - wall);
    }
    std::printf("priors and springs, 1264 x 1264, %d regions, %d nodes: potential %.2f ms (wall %.2f ms), "
                "gradient %.2f ms (wall %.2f ms) (potential %.17g)\n",
                engine->shapeTable.shapes.size, engine->shapeTable.nodeCount, 1e3 * potentialTime, 1e3 * potentialWall,
                1e3 * gradientTime, 1e3 * gradientWall, p);
}

void timeRun(const char* name, void (*build)(CoreEngine&), int text)
{
    auto engine = std::make_unique<CoreEngine>();
    build(*engine);
    parseText(*engine, text);
    double t = cpuSeconds();
    engine->boundaryTracer.trace();
    const double traceTime = cpuSeconds() - t;
    const int nodes = engine->shapeTable.nodeCount;
    t = cpuSeconds();
    engine->contourSmoother.run(true);
    const double runTime = cpuSeconds() - t;
    std::printf("%s, text %d (anti-aliased %d): %d regions, %d nodes: trace %.3f s, smoothing %.2f s\n", name, text,
                engine->shared.is_anti_aliased, engine->shapeTable.shapes.size, nodes, traceTime, runTime);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string what = argc > 1 ? argv[1] : "all";
    std::printf("threads %d\n", int(ThreadPool::defaultThreadCount()));
    if (what == "all" || what == "model")
        timeModel();
    if (what == "all" || what == "priors")
        timePriors();
    if (what == "all" || what == "photo")
        timeRun("1.6 Mpx, 10,000 regions", buildManyRegions, 1);
    if (what == "all" || what == "regions")
        timeRun("1.6 Mpx, 10,000 regions", buildManyRegions, BuiltInConfigTexts::AdvancedModeText);
    if (what == "all" || what == "logo") {
        timeRun("1 Mpx anti-aliased logo", buildLogo, BuiltInConfigTexts::AdvancedModeText);
        timeRun("1 Mpx anti-aliased logo", buildLogo, 3);
    }
    return 0;
}

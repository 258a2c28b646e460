// Times the four segmentation paths on real-size pictures (1600 x 1000 pixels):
// a photograph-like picture (smooth shading, soft-edged shapes, fine texture and
// noise) and an anti-aliased logo (flat colours, edges drawn at 4 x 4 sub-samples).
// Each path runs with the built-in configuration text that would choose it:
//   a   anti-aliased (logo with blended edges, medium quality)
//   a3  the same at high quality (more regions left by the merger)
//   a+p anti-aliased with a given palette
//   b   given palette without anti-aliasing
//   c   over-segmentation with palette extraction (logo without blended edges)
//   d   plain merging (photograph, medium quality)
//   d0  the same at high quality
//
// SEGMENT_BENCH_PATHS=a,d chooses paths, SEGMENT_BENCH_PICTURES=photo (or logo)
// the pictures, SEGMENT_BENCH_STEPS=1 adds the time spent per progress step.
// Each line ends with a checksum of the label map, the shapes and the palette, so
// that a change made for speed can be checked to leave the segmentation as it was
// (and LUAR_THREADS=1 and 8 compared).
//
//   segment_bench [photo.png logo.png]
// reads the two pictures from files instead (for instance those that
// scripts/make-samples.py OUTDIR 3 draws).

#include "BuiltInConfigTexts.h"
#include "CoreEngine.h"
#include "ImageLibrary.h"
#include "ProgressHook.h"
#include "StageProgressListener.h"

#include <Magick++.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Lcg
{
    uint32_t state;
    uint32_t next()
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    // Uniform in [-range, range].
    int noise(int range) { return int(next() % uint32_t(2 * range + 1)) - range; }
};

uint8_t clampByte(double v)
{
    return uint8_t(v < 0.0 ? 0.0 : (v > 255.0 ? 255.0 : v + 0.5));
}

BgraImage photographLike(int32_t w, int32_t h)
{
    BgraImage image(w, h);
    Lcg rng{12345u};
    struct Blob
    {
        double x, y, r, soft, cr, cg, cb;
    };
    std::vector<Blob> blobs;
    for (int i = 0; i < 40; ++i) {
        Blob b;
        b.x = double(rng.next() % uint32_t(w));
        b.y = double(rng.next() % uint32_t(h));
        b.r = 20.0 + double(rng.next() % 160u);
        b.soft = 2.0 + double(rng.next() % 25u);
        b.cr = double(rng.next() % 256u);
        b.cg = double(rng.next() % 256u);
        b.cb = double(rng.next() % 256u);
        blobs.push_back(b);
    }
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            double r = 120.0 + 80.0 * std::sin(x / 230.0 + y / 370.0);
            double g = 110.0 + 70.0 * std::cos(x / 310.0 - y / 190.0);
            double b = 100.0 + 60.0 * std::sin((x + y) / 410.0);
            for (const Blob& blob : blobs) {
                const double d = std::hypot(x - blob.x, y - blob.y) - blob.r;
                if (d > blob.soft)
                    continue;
                const double shade = 0.85 + 0.15 * (blob.y - y) / blob.r;
                const double t = d < -blob.soft ? 1.0 : 0.5 - 0.5 * d / blob.soft;
                r += t * (blob.cr * shade - r);
                g += t * (blob.cg * shade - g);
                b += t * (blob.cb * shade - b);
            }
            const double texture = 6.0 * std::sin(x * 0.9) * std::sin(y * 1.3);
            image.at(x, y) = packBgra(clampByte(b + texture + rng.noise(6)), clampByte(g + texture + rng.noise(6)),
                                      clampByte(r + texture + rng.noise(6)), 255);
        }
    }
    return image;
}

// Colour index of a point of the logo drawing (coordinates on a 480 x 300 canvas).
int logoColorAt(double u, double v)
{
    const double dr = std::hypot(u - 130.0, v - 130.0);
    if (dr < 40.0)
        return 0;
    if (dr < 90.0)
        return 1;
    // Triangle (260,220) (350,40) (440,220).
    if (v <= 220.0 && v >= 40.0) {
        const double half = (v - 40.0) / 2.0;
        if (u >= 350.0 - half && u <= 350.0 + half)
            return 2;
    }
    // A stadium around the segment (85, 265) - (395, 265), with a line along it.
    const double cx = u < 85.0 ? 85.0 : (u > 395.0 ? 395.0 : u);
    if (std::hypot(u - cx, v - 265.0) <= 25.0)
        return (std::fabs(v - 265.0) < 4.0 && u > 90.0 && u < 390.0) ? 4 : 3;
    // A slanted bar.
    const double s = (u - 230.0) * 0.8 - (v - 150.0) * 0.6;
    if (std::fabs(s) < 6.0 && v > 60.0 && v < 230.0)
        return 5;
    return 0;
}

BgraImage antiAliasedLogo(int32_t w, int32_t h)
{
    static const uint8_t colors[6][3] = {{250, 250, 245}, {200, 30, 40},  {20, 60, 160},
                                         {30, 140, 70},   {250, 220, 40}, {90, 40, 120}};
    BgraImage image(w, h);
    const double scale = 480.0 / w;
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            double sum[3] = {0.0, 0.0, 0.0};
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const int c = logoColorAt((x + (sx + 0.5) / 4.0) * scale, (y + (sy + 0.5) / 4.0) * scale);
                    for (int k = 0; k < 3; ++k)
                        sum[k] += colors[c][k];
                }
            image.at(x, y) =
                packBgra(clampByte(sum[2] / 16.0), clampByte(sum[1] / 16.0), clampByte(sum[0] / 16.0), 255);
        }
    }
    return image;
}

bool readPicture(const char* path, BgraImage& target)
{
    try {
        Magick::Image picture(path);
        target.resize(int32_t(picture.columns()), int32_t(picture.rows()));
        picture.write(0, 0, picture.columns(), picture.rows(), "BGRA", Magick::CharPixel, target.data);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot read %s: %s\n", path, e.what());
        return false;
    }
}

// Twelve colours of the picture taken on a regular grid: the given palette.
std::vector<Color4f> samplePalette(const BgraImage& picture)
{
    std::vector<Color4f> colors;
    for (int i = 0; i < 12; ++i) {
        const int32_t x = int32_t((i % 4 + 0.5) * picture.width / 4);
        const int32_t y = int32_t((i / 4 + 0.5) * picture.height / 3);
        colors.push_back(Color4f::fromPacked(picture.at(x, y)));
    }
    return colors;
}

// With SEGMENT_BENCH_STEPS set, the time spent from each (module, step) report to the
// next report of another step, summed per step.
class StepTimer : public StageProgressListener
{
public:
    bool onStageProgress(int module, int step, int) override
    {
        const auto now = std::chrono::steady_clock::now();
        if (module != module_ || step != step_) {
            close(now);
            module_ = module;
            step_ = step;
        }
        return false;
    }
    void close(std::chrono::steady_clock::time_point now)
    {
        if (module_ >= 0) {
            const double ms = std::chrono::duration<double, std::milli>(now - since_).count();
            bool found = false;
            for (auto& e : entries_)
                if (e.module == module_ && e.step == step_) {
                    e.ms += ms;
                    found = true;
                }
            if (!found)
                entries_.push_back({module_, step_, ms});
        }
        since_ = now;
    }
    void print()
    {
        close(std::chrono::steady_clock::now());
        module_ = -1;
        double moduleTotals[16] = {};
        for (const auto& e : entries_) {
            if (e.module >= 0 && e.module < 16)
                moduleTotals[e.module] += e.ms;
            if (e.ms >= 20.0)
                std::printf("         module %2d step %3d %8.1f ms\n", e.module, e.step, e.ms);
        }
        for (int m = 0; m < 16; ++m)
            if (moduleTotals[m] > 0.0)
                std::printf("         module %2d total    %8.1f ms\n", m, moduleTotals[m]);
        entries_.clear();
    }

private:
    struct Entry
    {
        int module, step;
        double ms;
    };
    std::vector<Entry> entries_;
    int module_ = -1;
    int step_ = 0;
    std::chrono::steady_clock::time_point since_;
};

// FNV-1a over the bytes of a value.
struct Checksum
{
    uint64_t value = 1469598103934665603ull;
    void add(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
            value = (value ^ bytes[i]) * 1099511628211ull;
    }
};

uint64_t segmentationChecksum(CoreEngine& engine)
{
    Checksum sum;
    PixelMap& map = engine.pixelMap;
    for (int32_t y = 0; y < map.height(); ++y)
        for (int32_t x = 0; x < map.width(); ++x) {
            const int32_t label = map.labelAt(x, y);
            sum.add(&label, sizeof label);
        }
    const Array1D<Shape>& shapes = engine.shapeTable.shapes;
    for (int32_t i = 0; i < shapes.size; ++i) {
        sum.add(shapes[i].color, sizeof shapes[i].color);
        sum.add(&shapes[i].pixelCount, sizeof shapes[i].pixelCount);
        sum.add(&shapes[i].paletteIndex, sizeof shapes[i].paletteIndex);
    }
    for (int32_t i = 0; i < engine.palette.colors.size; ++i)
        for (int c = 0; c < 4; ++c) {
            const float v = engine.palette.colors[i][c];
            sum.add(&v, sizeof v);
        }
    return sum.value;
}

struct PathSetup
{
    const char* name;
    int text;
    bool givenPalette;
};

void runPath(const BgraImage& picture, const PathSetup& setup)
{
    CoreEngine engine;
    engine.parameterRegistry.parse(std::string(BuiltInConfigTexts::text(setup.text)));
    engine.preprocessor.loadFromBuffer(picture.data, picture.width, picture.height);
    engine.preprocessor.run();
    if (setup.givenPalette) {
        const std::vector<Color4f> colors = samplePalette(engine.workingImage);
        engine.palette.colors.resize(int32_t(colors.size()));
        for (size_t i = 0; i < colors.size(); ++i)
            engine.palette.colors[int32_t(i)] = colors[i];
        engine.palette.rebuildMap();
        engine.shared.useGivenPalette = 1;
    }
    StepTimer timer;
    const bool steps = std::getenv("SEGMENT_BENCH_STEPS") != nullptr;
    if (steps)
        setProgressReporter(&timer);
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    engine.segmenter.run(false, true, false);
    const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    setProgressReporter(nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("  %-4s %8.3f s wall %8.3f s processor  %7d regions  %4d colours  %016llx\n", setup.name, seconds, cpu,
                engine.pixelMap.maxLabel + 1, engine.palette.colors.size,
                (unsigned long long)segmentationChecksum(engine));
    if (steps)
        timer.print();
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    ImageLibrary::initialise();
    BgraImage photo;
    BgraImage logo;
    if (argc >= 3) {
        if (!readPicture(argv[1], photo) || !readPicture(argv[2], logo))
            return 1;
    } else {
        photo = photographLike(1600, 1000);
        logo = antiAliasedLogo(1600, 1000);
    }
    const PathSetup paths[] = {
        {"a", 4, false}, {"a3", 3, false}, {"a+p", 4, true}, {"b", 7, true},
        {"c", 7, false}, {"d", 1, false},  {"d0", 0, false},
    };
    const char* only = std::getenv("SEGMENT_BENCH_PATHS");
    struct Picture
    {
        const char* name;
        const BgraImage* image;
    };
    const char* pictures = std::getenv("SEGMENT_BENCH_PICTURES");
    for (const Picture& picture : {Picture{"photograph-like", &photo}, Picture{"anti-aliased logo", &logo}}) {
        if (pictures
            && std::strstr(pictures, picture.name == std::string("photograph-like") ? "photo" : "logo") == nullptr)
            continue;
        std::printf("%s, %d x %d\n", picture.name, picture.image->width, picture.image->height);
        for (const PathSetup& setup : paths) {
            if (only
                && std::strstr((std::string(",") + only + ",").c_str(), (std::string(",") + setup.name + ",").c_str())
                       == nullptr)
                continue;
            runPath(*picture.image, setup);
        }
    }
    return 0;
}

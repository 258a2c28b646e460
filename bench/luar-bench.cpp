// The engine's measuring and conversion tool: runs the stages through LuController
// exactly as the application does and prints each stage's wall time and the processor
// time of the whole process (all threads) it took, then the totals.
//
//   luar-bench [--category auto|photo|logo-blended|logo-flat] [--quality high|medium|low]
//              [--colors N] INPUT OUTPUT...

#include "ImageLibrary.h"
#include "IPercentProgressCallback.h"
#include "LuController.h"
#include "LuTypes.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class PercentRecorder : public IPercentProgressCallback {
public:
    void reportPercent(int percent) override { seen.push_back(percent); }
    std::vector<int> seen;
};

int usage()
{
    std::cerr << "usage: luar-bench [--category auto|photo|logo-blended|logo-flat] "
                 "[--quality high|medium|low] [--colors N] INPUT OUTPUT...\n";
    return 2;
}

bool parseCategory(const std::string& s, int& category)
{
    if (s == "auto") category = LuImageCategoryAutoDetect;
    else if (s == "photo") category = LuImageCategoryPhoto;
    else if (s == "logo-blended") category = LuImageCategoryLogoBlended;
    else if (s == "logo-flat") category = LuImageCategoryLogoFlat;
    else return false;
    return true;
}

bool parseQuality(const std::string& s, int& quality)
{
    if (s == "high") quality = LuQualityHigh;
    else if (s == "medium") quality = LuQualityMedium;
    else if (s == "low") quality = LuQualityLow;
    else return false;
    return true;
}

const char* categoryName(int c)
{
    switch (c) {
    case LuImageCategoryPhoto: return "photo";
    case LuImageCategoryLogoBlended: return "logo-blended";
    case LuImageCategoryLogoFlat: return "logo-flat";
    default: return "none";
    }
}

double processSeconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

double totalWall = 0.0;
double totalCpu = 0.0;

template <typename F>
int timed(const char* name, PercentRecorder& recorder, F f)
{
    recorder.seen.clear();
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = processSeconds();
    const int r = f();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double cpu = processSeconds() - c0;
    totalWall += seconds;
    totalCpu += cpu;
    std::printf("stage %s %.3f cpu %.3f\n", name, seconds, cpu);
    std::printf("percent %s", name);
    for (int p : recorder.seen)
        std::printf(" %d", p);
    std::printf("\n");
    std::fflush(stdout);
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    int category = LuImageCategoryAutoDetect;
    int quality = LuQualityMedium;
    int colors = 0;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--category" || arg == "--quality" || arg == "--colors") && i + 1 < argc) {
            const std::string value = argv[++i];
            bool ok = true;
            if (arg == "--category")
                ok = parseCategory(value, category);
            else if (arg == "--quality")
                ok = parseQuality(value, quality);
            else {
                char* end = nullptr;
                colors = int(std::strtol(value.c_str(), &end, 10));
                ok = end && *end == 0 && colors >= 2 && colors <= 24;
            }
            if (!ok) {
                std::cerr << "luar-bench: bad value for " << arg << ": " << value << "\n";
                return 2;
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usage();
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() < 2)
        return usage();

    ImageLibrary::initialise();
    std::ifstream in(files[0], std::ios::binary);
    if (!in) {
        std::cerr << "luar-bench: cannot read " << files[0] << "\n";
        return 1;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    LuController controller;
    PercentRecorder recorder;
    controller.setPercentCallback(&recorder);
    LuVectorizationSettings settings;
    settings.imageQuality = quality;

    if (timed("load", recorder, [&] { return controller.loadImageData(bytes.data(), bytes.size()); }) != 0) {
        std::cerr << "luar-bench: cannot decode " << files[0] << "\n";
        return 1;
    }
    controller.limitImageSize();
    std::printf("image %d %d\n", controller.imageWidth(), controller.imageHeight());

    if (category == LuImageCategoryAutoDetect) {
        if (timed("classify", recorder, [&] { return controller.classifyImage(settings); }) != 0) {
            std::cerr << "luar-bench: classification failed\n";
            return 1;
        }
        category = controller.detectedImageCategory();
    }
    settings.imageCategory = category;
    std::printf("category %s\n", categoryName(category));

    // Logos take a fixed palette of the requested (or a default) number of colours.
    if (category != LuImageCategoryPhoto) {
        const int k = colors > 0 ? colors : 0;
        if (k > 0) {
            if (timed("palette", recorder, [&] { return controller.findPalettes(settings, k, k); }) != 0) {
                std::cerr << "luar-bench: palette search failed\n";
                return 1;
            }
            settings.paletteMode = LuPaletteModeFixed;
            settings.paletteColors.clear();
            for (int i = 0; i < k; ++i) {
                ArgbColor c;
                float cost = 0;
                if (controller.foundPaletteColor(k, i, c, cost) == 0)
                    settings.paletteColors.push_back(c);
            }
            settings.numPaletteColors = k;
        } else {
            settings.paletteMode = LuPaletteModeFlexible;
        }
    } else {
        settings.paletteMode = LuPaletteModeFlexible;
    }

    struct Stage {
        const char* name;
        int (LuController::*op)(const LuVectorizationSettings&);
    };
    const Stage stages[] = {{"segment", &LuController::segmentImage},
                            {"smooth", &LuController::smoothContours},
                            {"fit", &LuController::fitBeziers}};
    for (const Stage& s : stages) {
        if (timed(s.name, recorder, [&] { return (controller.*s.op)(settings); }) != 0) {
            std::cerr << "luar-bench: stage " << s.name << " failed\n";
            return 1;
        }
    }
    std::printf("shapes %d curves %d\n", controller.shapeCount(), controller.curveCount());

    ExporterSettings exporter;
    for (size_t i = 1; i < files.size(); ++i) {
        const int r = timed("write", recorder, [&] { return controller.writeVectorFileW(files[i], exporter); });
        if (r != 0) {
            std::cerr << "luar-bench: cannot write " << files[i] << " (result " << r << ")\n";
            return 1;
        }
    }
    std::printf("total %.3f cpu %.3f\n", totalWall, totalCpu);
    return 0;
}

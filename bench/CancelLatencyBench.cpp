// Measures how long a cancel can wait: loads the picture and runs the stages of a
// conversion through LuController, as luar-bench does, and records the time of every look the engine
// takes at the cancel (a forwarded progress triple or a cancel check). For each stage
// it prints the longest time between two looks (the longest a cancel would wait, as
// the stage's own work goes), with the triples on either side of that gap, the number
// of looks, and the stage's wall time. A look from a thread other than the stage's
// own is counted and printed: the hook belongs to the thread that runs the stage.
//
//   CancelLatencyBench [--category auto|photo|logo-blended|logo-flat]
//                      [--quality high|medium|low] [--list SECONDS] [--load-only] INPUT [OUTPUT.svg]
//
// --list prints every wait longer than SECONDS as it ends; --load-only stops after the
// load (a camera picture's conversion takes far longer than its load).

#include "BenchOptions.h"
#include "ImageLibrary.h"
#include "LuController.h"
#include "LuTypes.h"
#include "PictureFile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class WatchingController : public LuController
{
public:
    bool onStageProgress(int module, int step, int value) override
    {
        look(module, step, value);
        return LuController::onStageProgress(module, step, value);
    }
    bool onCancelCheck() override
    {
        look(-100, 0, 0);
        return LuController::onCancelCheck();
    }

    void begin()
    {
        start = Clock::now();
        last = start;
        lastTriple = "start";
        longest = 0.0;
        longestFrom = longestTo = "";
        looks = 0;
        foreign = 0;
        owner = std::this_thread::get_id();
    }
    // The gap from the last look to the stage's end counts too.
    void end() { look(-200, 0, 0); }

    double longest = 0.0;
    std::string longestFrom, longestTo;
    long looks = 0;
    long foreign = 0;
    Clock::time_point start;
    // Every wait longer than this is printed as it ends (0: none).
    double listOver = 0.0;

private:
    void look(int module, int step, int value)
    {
        if (std::this_thread::get_id() != owner) {
            ++foreign;
            return;
        }
        const Clock::time_point now = Clock::now();
        const std::string triple =
            module == -100   ? "check"
            : module == -200 ? "end"
                             : std::to_string(module) + "," + std::to_string(step) + "," + std::to_string(value);
        const double gap = std::chrono::duration<double>(now - last).count();
        if (listOver > 0.0 && gap > listOver)
            std::printf("  wait %.4f s  %s -> %s\n", gap, lastTriple.c_str(), triple.c_str());
        if (gap > longest) {
            longest = gap;
            longestFrom = lastTriple;
            longestTo = triple;
        }
        // A run of checks names the triple before it.
        if (module != -100)
            lastTriple = triple;
        last = now;
        ++looks;
    }

    Clock::time_point last;
    std::string lastTriple;
    std::thread::id owner;
};

int usage()
{
    std::fprintf(stderr, "usage: CancelLatencyBench [--category auto|photo|logo-blended|logo-flat] "
                         "[--quality high|medium|low] [--list SECONDS] [--load-only] INPUT [OUTPUT.svg]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int category = LuImageCategoryAutoDetect;
    int quality = LuQualityMedium;
    std::vector<std::string> files;
    double listOver = 0.0;
    bool loadOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--category" && i + 1 < argc) {
            if (!parseCategory(argv[++i], category))
                return usage();
        } else if (arg == "--quality" && i + 1 < argc) {
            if (!parseQuality(argv[++i], quality))
                return usage();
        } else if (arg == "--list" && i + 1 < argc) {
            listOver = std::atof(argv[++i]);
        } else if (arg == "--load-only") {
            loadOnly = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return usage();
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty() || files.size() > 2)
        return usage();

    ImageLibrary::initialise();
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!PictureFile::read(files[0], bytes, reason)) {
        std::fprintf(stderr, "CancelLatencyBench: cannot read %s: %s\n", files[0].c_str(), reason.c_str());
        return 1;
    }
    WatchingController controller;
    controller.listOver = listOver;
    auto stage = [&](const char* name, const std::function<int()>& run) {
        controller.begin();
        const int r = run();
        controller.end();
        const double wall = std::chrono::duration<double>(Clock::now() - controller.start).count();
        std::printf("%-9s wall %8.3f s  longest wait %8.4f s  (%s -> %s)  looks %ld%s\n", name, wall,
                    controller.longest, controller.longestFrom.c_str(), controller.longestTo.c_str(), controller.looks,
                    controller.foreign > 0 ? ("  FROM OTHER THREADS " + std::to_string(controller.foreign)).c_str()
                                           : "");
        std::fflush(stdout);
        return r;
    };

    if (stage("load", [&] { return controller.loadImageData(bytes.data(), bytes.size()); }) != LuResultOk) {
        std::fprintf(stderr, "CancelLatencyBench: cannot read %s\n", files[0].c_str());
        return 1;
    }
    bytes = std::vector<uint8_t>();
    if (loadOnly) {
        std::printf("image %s %dx%d\n", files[0].c_str(), controller.imageWidth(), controller.imageHeight());
        return 0;
    }
    controller.limitImageSize();
    std::printf("image %s %dx%d\n", files[0].c_str(), controller.imageWidth(), controller.imageHeight());

    LuVectorizationSettings settings;
    settings.imageQuality = quality;
    if (category == LuImageCategoryAutoDetect) {
        if (stage("classify", [&] { return controller.classifyImage(settings); }) != LuResultOk)
            return 1;
        category = controller.detectedImageCategory();
    }
    settings.imageCategory = category;
    settings.paletteMode = LuPaletteModeFlexible;
    if (category != LuImageCategoryPhoto
        && stage("palette", [&] { return controller.findPalettes(settings, 2, 12); }) != LuResultOk)
        return 1;
    if (stage("segment", [&] { return controller.segmentImage(settings); }) != LuResultOk)
        return 1;
    if (stage("smooth", [&] { return controller.smoothContours(settings); }) != LuResultOk)
        return 1;
    if (stage("fit", [&] { return controller.fitBeziers(settings); }) != LuResultOk)
        return 1;
    if (files.size() == 2
        && stage("write", [&] { return controller.writeVectorFileW(files[1], ExporterSettings()); }) != LuResultOk)
        return 1;
    return 0;
}

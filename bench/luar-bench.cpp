// The engine's measuring and conversion tool: runs the stages through LuController
// exactly as the application does and prints each stage's wall time and the processor
// time of the whole process (all threads) it took, then the totals.
//
// Output names are checked before converting; every failure is one line on the error
// stream naming the file and the reason, with exit status 1 (2 for a usage error, 130
// when SIGINT or SIGTERM cancelled the conversion, which leaves no temporary file).
// A signal during a write cancels that file up to its rename: the file named in the
// "not written" line keeps its old content (or stays absent); a file renamed before the
// cancel was seen is complete, and the line says so.
//
//   luar-bench [--category auto|photo|logo-blended|logo-flat] [--quality high|medium|low]
//              [--colors N] INPUT OUTPUT...

#include "BenchOptions.h"
#include "IPercentProgressCallback.h"
#include "ImageLibrary.h"
#include "LuController.h"
#include "LuTypes.h"
#include "PictureFile.h"
#include "Preprocessor.h"
#include "SafeFileTarget.h"
#include "VectorExporter.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

class PercentRecorder : public IPercentProgressCallback
{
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

template <typename F> int timed(const char* name, PercentRecorder& recorder, F f)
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

// The controller that SIGINT and SIGTERM cancel, and whether one arrived.
LuController* runningController = nullptr;
volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int)
{
    interrupted = 1;
    // A lock-free atomic store: safe in a signal handler. The running stage stops at its
    // next progress report and the writers remove their temporary files.
    if (runningController != nullptr)
        runningController->cancel();
}

// One line: a library text may hold line breaks.
std::string oneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

int fail(const std::string& message)
{
    std::cerr << "luar-bench: " << oneLine(message) << "\n";
    return 1;
}

int interruptedExit()
{
    std::cerr << "luar-bench: interrupted, nothing more written\n";
    return 130;
}

const char* const outputExtensions[] = {".pdf", ".svg", ".dxf", ".ai", ".emf", ".eps"};

// The reason an output name cannot be written, or an empty string. Checked before any
// stage runs, so a bad name never costs a whole conversion.
std::string outputProblem(const std::string& name)
{
    const SplitPath parts = splitWidePath(name);
    bool known = false;
    for (const char* e : outputExtensions)
        known = known || parts.extension == e;
    if (!known)
        return parts.extension.empty()
                   ? "no file extension (use .svg, .pdf, .eps, .ai, .emf or .dxf)"
                   : "unknown extension '" + parts.extension + "' (use .svg, .pdf, .eps, .ai, .emf or .dxf)";
    SafeFileTarget probe(name);
    return probe.ready() ? std::string() : probe.reason();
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
    const std::string& input = files[0];
    if (colors > 0 && category == LuImageCategoryPhoto)
        return fail("--colors sets a logo's palette; a photograph takes its colours from the picture (" + input + ")");
    for (size_t i = 1; i < files.size(); ++i) {
        const std::string problem = outputProblem(files[i]);
        if (!problem.empty())
            return fail("cannot write " + files[i] + ": " + problem);
    }

    ImageLibrary::initialise();
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!PictureFile::read(input, bytes, reason))
        return fail("cannot read " + input + ": " + reason);

    LuController controller;
    PercentRecorder recorder;
    controller.setPercentCallback(&recorder);
    runningController = &controller;
    struct sigaction action
    {
    };
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    LuVectorizationSettings settings;
    settings.imageQuality = quality;

    const int loaded = timed("load", recorder, [&] { return controller.loadImageData(bytes.data(), bytes.size()); });
    if (loaded == LuResultCancelled)
        return interruptedExit();
    if (loaded != 0)
        return fail("cannot read " + input + ": " + controller.loadFailureMessage());
    bytes = std::vector<uint8_t>();
    if (controller.limitImageSize() == LuController::ShrinkResult::Failed)
        return fail("cannot reduce " + input + ": " + controller.lastErrorMessage());
    std::printf("image %d %d\n", controller.imageWidth(), controller.imageHeight());

    // A stage that fails or is interrupted ends the conversion with one line.
    auto runStage = [&](const char* name, const std::function<int()>& stage) -> int {
        if (interrupted)
            return LuResultCancelled;
        int r = LuResultFailure;
        std::string what;
        try {
            r = timed(name, recorder, stage);
        } catch (const std::bad_alloc&) {
            r = LuResultOutOfMemory;
        } catch (const std::exception& e) {
            what = Preprocessor::libraryText(e.what());
        }
        if (interrupted)
            return LuResultCancelled;
        if (r != LuResultOk) {
            std::string message = std::string("stage ") + name + " failed on " + input;
            if (r == LuResultOutOfMemory)
                message += ": too large for memory";
            else if (!what.empty())
                message += ": " + what;
            else if (!controller.lastErrorMessage().empty())
                message += ": " + controller.lastErrorMessage();
            fail(message);
        }
        return r;
    };

    if (category == LuImageCategoryAutoDetect) {
        const int r = runStage("classify", [&] { return controller.classifyImage(settings); });
        if (r == LuResultCancelled)
            return interruptedExit();
        if (r != LuResultOk)
            return 1;
        category = controller.detectedImageCategory();
    }
    settings.imageCategory = category;
    std::printf("category %s\n", categoryName(category));
    if (colors > 0 && category == LuImageCategoryPhoto)
        return fail("--colors sets a logo's palette; " + input
                    + " was classified as a photograph (give --category logo-blended or logo-flat to use it)");

    // Logos take a fixed palette of the requested number of colours, else a flexible one.
    settings.paletteMode = LuPaletteModeFlexible;
    if (category != LuImageCategoryPhoto && colors > 0) {
        const int k = colors;
        const int r = runStage("palette", [&] { return controller.findPalettes(settings, k, k); });
        if (r == LuResultCancelled)
            return interruptedExit();
        if (r != LuResultOk)
            return 1;
        settings.paletteMode = LuPaletteModeFixed;
        settings.paletteColors.clear();
        for (int i = 0; i < k; ++i) {
            ArgbColor c;
            float cost = 0;
            if (controller.foundPaletteColor(k, i, c, cost) == 0)
                settings.paletteColors.push_back(c);
        }
        settings.numPaletteColors = k;
    }

    struct Stage
    {
        const char* name;
        int (LuController::*op)(const LuVectorizationSettings&);
    };
    const Stage stages[] = {{"segment", &LuController::segmentImage},
                            {"smooth", &LuController::smoothContours},
                            {"fit", &LuController::fitBeziers}};
    for (const Stage& s : stages) {
        const int r = runStage(s.name, [&] { return (controller.*s.op)(settings); });
        if (r == LuResultCancelled)
            return interruptedExit();
        if (r != LuResultOk)
            return 1;
    }
    std::printf("shapes %d curves %d\n", controller.shapeCount(), controller.curveCount());

    // Every output is tried; the ones written stay, and one line names each that was not.
    ExporterSettings exporter;
    std::string notWritten;
    for (size_t i = 1; i < files.size(); ++i) {
        if (interrupted) {
            notWritten += (notWritten.empty() ? "" : ", ") + files[i] + " (interrupted)";
            continue;
        }
        int r = LuResultFailure;
        try {
            r = timed("write", recorder, [&] { return controller.writeVectorFileW(files[i], exporter); });
        } catch (const std::exception& e) {
            r = LuResultFailure;
        }
        if (r != LuResultOk) {
            const std::string why = r == LuResultCancelled ? "interrupted" : controller.writeFailureMessage();
            notWritten += (notWritten.empty() ? "" : ", ") + files[i] + " (" + why + ")";
        }
    }
    std::printf("total %.3f cpu %.3f\n", totalWall, totalCpu);
    if (!notWritten.empty()) {
        fail("not written: " + notWritten);
        return interrupted ? 130 : 1;
    }
    // A signal that came after the last write's final look at the cancel found every
    // file written (and renamed): that is said, not "interrupted, nothing written".
    if (interrupted) {
        std::cerr << "luar-bench: interrupted after every file was written\n";
        return 130;
    }
    return 0;
}

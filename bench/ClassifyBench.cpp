// Times the classification stage alone, as the application runs it (preparing the
// picture, the quick segmentation pass and the classifier's features), and prints the
// category and every feature value to the last bit, so runs with different thread
// counts or builds can be compared by their output.
//
//   ClassifyBench [--repeat N] INPUT...
//
// LUAR_THREADS sets the thread count as for every engine run.

#include "CoreEngine.h"
#include "ImageClassifier.h"
#include "ImageLibrary.h"
#include "LuController.h"
#include "LuTypes.h"
#include "PictureFile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

double processSeconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

} // namespace

int main(int argc, char** argv)
{
    int repeat = 1;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc)
            repeat = std::max(1, std::atoi(argv[++i]));
        else
            files.push_back(argv[i]);
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: ClassifyBench [--repeat N] INPUT...\n");
        return 2;
    }

    ImageLibrary::initialise();
    for (const std::string& input : files) {
        std::vector<uint8_t> bytes;
        std::string reason;
        if (!PictureFile::read(input, bytes, reason)) {
            std::fprintf(stderr, "ClassifyBench: cannot read %s: %s\n", input.c_str(), reason.c_str());
            return 1;
        }
        LuController controller;
        if (controller.loadImageData(bytes.data(), bytes.size()) != 0) {
            std::fprintf(stderr, "ClassifyBench: cannot read %s\n", input.c_str());
            return 1;
        }
        if (controller.limitImageSize() == LuController::ShrinkResult::Failed) {
            std::fprintf(stderr, "ClassifyBench: cannot reduce %s: %s\n", input.c_str(),
                         controller.lastErrorMessage().c_str());
            return 1;
        }
        LuVectorizationSettings settings;
        double best = 1e100, cpu = 0.0;
        for (int r = 0; r < repeat; ++r) {
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = processSeconds();
            if (controller.classifyImage(settings) != LuResultOk) {
                std::fprintf(stderr, "ClassifyBench: classification failed on %s\n", input.c_str());
                return 1;
            }
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            cpu += processSeconds() - c0;
            best = std::min(best, seconds);
        }
        const ImageClassifier& classifier = controller.engine()->classifier;
        std::printf("%s %dx%d category %d best %.3f s cpu %.3f s\n", input.c_str(), controller.imageWidth(),
                    controller.imageHeight(), classifier.category, best, cpu / repeat);
        std::printf("  features");
        for (int k = 0; k < ImageClassifier::kFeatureCount; ++k)
            std::printf(" %a", double(classifier.features[k]));
        std::printf("\n");
    }
    return 0;
}

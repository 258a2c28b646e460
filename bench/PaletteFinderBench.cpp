// Times the palette search on the sample pictures (run from the source folder or
// give the samples folder as the first argument): the search for every colour count
// from 1 to 12 after the palette-stage preparation, plain and anti-aliased, as the
// palette-search stage runs it.

#include "BuiltInConfigTexts.h"
#include "CoreEngine.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "resources/samples";
    for (const char* name : {"sample-photo.png", "sample-logo.png", "sample-logo-flat.png"}) {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.empty()) {
            std::printf("%s: not found in %s\n", name, folder.c_str());
            continue;
        }
        for (int antiAliased = 0; antiAliased <= 1; ++antiAliased) {
            CoreEngine engine;
            engine.parameterRegistry.parse(std::string(BuiltInConfigTexts::text(BuiltInConfigTexts::BaseText)));
            engine.shared.is_anti_aliased = antiAliased;
            if (engine.preprocessor.loadFromMemory(bytes.data(), bytes.size()) != 0)
                return 1;
            auto start = std::chrono::steady_clock::now();
            engine.preprocessor.runForPalette();
            if (antiAliased)
                engine.edgeImage.compute();
            const double prepare = millisecondsSince(start);
            start = std::chrono::steady_clock::now();
            std::string costs;
            for (int k = 1; k <= 12; ++k) {
                engine.paletteFinder.findPalette(k);
                char text[16];
                std::snprintf(text, sizeof text, " %.3f", double(engine.palette.cost));
                costs += text;
            }
            std::printf("%-22s %-13s %dx%d prepare %6.1f ms, k = 1..12 %7.1f ms, costs%s\n", name,
                        antiAliased ? "anti-aliased" : "plain", engine.workingImage.width, engine.workingImage.height,
                        prepare, millisecondsSince(start), costs.c_str());
        }
    }
    return 0;
}

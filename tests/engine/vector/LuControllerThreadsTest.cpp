// The controller driven as the application drives it: one thread runs the stages,
// another reads the percentage and the running stage and cancels at random moments.
// Meant to run under ThreadSanitizer too (the LUAR_TSAN build), where a data race on
// the state the two threads share is reported.

#include "ImageLibrary.h"
#include "LuController.h"
#include "SyntheticImages.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Stage = LuController::Stage;

std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

LuVectorizationSettings settingsFor(int round)
{
    LuVectorizationSettings s;
    s.imageCategory = LuImageCategoryLogoBlended;
    s.imageQuality = LuQualityMedium;
    s.paletteMode = LuPaletteModeFlexible;
    // Alternate two settings so that the stages do real work in every round.
    s.useAdvancedMode = round % 2 == 1;
    return s;
}

// One conversion; every result is collected. Writing refuses (1) when fitting was
// cancelled; nothing else may fail.
std::vector<int> convert(LuController& c, const LuVectorizationSettings& s, const fs::path& out)
{
    std::vector<int> results;
    c.startTask();
    results.push_back(c.classifyImage(s));
    c.startTask();
    results.push_back(c.findPalettes(s, 2, 3));
    c.startTask();
    results.push_back(c.segmentImage(s));
    c.startTask();
    results.push_back(c.smoothContours(s));
    c.startTask();
    results.push_back(c.fitBeziers(s));
    c.startTask();
    results.push_back(c.writeVectorFileW(out, ExporterSettings()));
    return results;
}

} // namespace

TEST(LuControllerThreads, StagesOnOneThreadCancelledFromAnother)
{
    ImageLibrary::initialise();
    const auto dir = testsupport::makeTempDir("controller-threads");
    const BgraImage picture = testsupport::antiAliasedLogo(40, 30);

    // What an undisturbed run writes, for both settings.
    std::string reference[2];
    for (int k = 0; k < 2; ++k) {
        LuController c;
        ASSERT_EQ(c.loadImagePixels(picture.data, picture.width, picture.height), 0);
        ASSERT_EQ(convert(c, settingsFor(k), dir / "reference.svg"), std::vector<int>(6, LuResultOk));
        reference[k] = readBytes(dir / "reference.svg");
    }

    LuController c;
    ASSERT_EQ(c.loadImagePixels(picture.data, picture.width, picture.height), 0);
    std::atomic<bool> done{false};
    std::atomic<int> cancelled{0};
    std::atomic<int> unexpected{0};
    std::atomic<int> rounds{0};

    // The stage thread: conversions for up to a few seconds, with cancels landing anywhere.
    std::thread worker([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        for (int round = 0; round < 60 && std::chrono::steady_clock::now() < end; ++round) {
            const std::vector<int> results = convert(c, settingsFor(round), dir / "out.svg");
            for (size_t i = 0; i < results.size(); ++i) {
                const int r = results[i];
                if (r == LuResultCancelled)
                    ++cancelled;
                else if (r != LuResultOk && !(i == 5 && r == LuResultFailure))
                    ++unexpected;
            }
            ++rounds;
        }
        done = true;
    });

    // The other thread: watches the percentage and the stage, and cancels at random.
    std::mt19937 random(20261213u);
    std::uniform_int_distribution<int> pause(0, 3000);
    int reads = 0;
    int outOfRange = 0;
    while (!done) {
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        const int percent = c.percentDone();
        const Stage stage = c.runningStage();
        if (percent < 0 || percent > 100 || int(stage) < 0 || int(stage) > 6)
            ++outOfRange;
        ++reads;
        if (random() % 3 == 0)
            c.cancel();
    }
    worker.join();

    EXPECT_GT(rounds.load(), 0);
    EXPECT_GT(reads, 0);
    EXPECT_EQ(outOfRange, 0);
    EXPECT_EQ(unexpected.load(), 0);
    EXPECT_GT(cancelled.load(), 0);

    // Undisturbed now: whatever the cancels left behind, the conversion writes the
    // reference bytes.
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(convert(c, settingsFor(k), dir / "after.svg"), std::vector<int>(6, LuResultOk));
        EXPECT_EQ(readBytes(dir / "after.svg"), reference[k]) << "settings " << k;
    }
    std::cout << rounds.load() << " rounds, " << cancelled.load() << " stages cancelled, " << reads
              << " reads of the percentage\n";
    fs::remove_all(dir);
}

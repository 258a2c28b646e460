// How the controller's stages end when they do not succeed: cancelled at any progress
// report, out of memory at any array allocation, stopped by an internal error or an
// image-library error. Each leaves nothing that looks current, and the next stages
// either run their inputs again or fail, so a written file is byte-identical to an
// uninterrupted run's.

#include "AllocationFailures.h"
#include "CoreEngine.h"
#include "FatalError.h"
#include "IPercentProgressCallback.h"
#include "ImageLibrary.h"
#include "LuController.h"
#include "ProgressHook.h"
#include "StageProgressListener.h"
#include "SyntheticImages.h"
#include "TestSupport.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Stage = LuController::Stage;

// Sits between the progress hook and the controller: counts the reports of each stage
// and its looks at the cancel without a report, and runs an action (a cancel, an
// injected fault) at a chosen report of a chosen stage, or just after one: after the
// controller has answered, as a cancel that arrives between two looks.
class ReportTap : public StageProgressListener
{
public:
    enum class Moment { AtReport, AfterReport, AfterLook };

    explicit ReportTap(LuController& c)
        : controller(c)
    {
        setProgressReporter(this);
    }
    ~ReportTap() override { setProgressReporter(&controller); }

    bool onStageProgress(int module, int step, int value) override
    {
        const Stage stage = controller.runningStage();
        const int n = ++counts[stage];
        runAction(Moment::AtReport, stage, n);
        const bool cancel = controller.onStageProgress(module, step, value);
        runAction(Moment::AfterReport, stage, n);
        return cancel;
    }
    bool onCancelCheck() override
    {
        const Stage stage = controller.runningStage();
        const int n = ++looks[stage];
        const bool cancel = controller.onCancelCheck();
        if (cancel && whenCancelSeen)
            whenCancelSeen();
        runAction(Moment::AfterLook, stage, n);
        return cancel;
    }

    void at(Stage stage, int report, std::function<void()> run) { at(Moment::AtReport, stage, report, std::move(run)); }
    void at(Moment moment, Stage stage, int n, std::function<void()> run)
    {
        actionMoment = moment;
        actionStage = stage;
        actionAt = n;
        action = std::move(run);
    }

    LuController& controller;
    std::map<Stage, int> counts;
    std::map<Stage, int> looks;
    Moment actionMoment = Moment::AtReport;
    Stage actionStage = Stage::None;
    int actionAt = 0;
    std::function<void()> action;
    // Called at the look at which the running stage sees its cancel.
    std::function<void()> whenCancelSeen;

private:
    void runAction(Moment moment, Stage stage, int n)
    {
        if (action && moment == actionMoment && stage == actionStage && n == actionAt) {
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
};

// The hook drops a triple equal to the last one it forwarded, whatever controller that
// was: one report no stage makes puts every run on the same footing.
void resetHookMemory()
{
    class Silent : public StageProgressListener
    {
    public:
        bool onStageProgress(int, int, int) override { return false; }
    } silent;
    StageProgressListener* previous = progressReporter();
    setProgressReporter(&silent);
    reportProgress(-7, -7, -7);
    setProgressReporter(previous);
}

std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A written file without its creation time (EPS writes the clock's second), for
// comparing two writes of one result.
std::string withoutCreationDate(std::string text)
{
    const std::string head = "%%CreationDate: ";
    const size_t at = text.find(head);
    if (at != std::string::npos)
        text.erase(at + head.size(), text.find("\r\n", at) - at - head.size());
    return text;
}

LuVectorizationSettings blendedLogoSettings()
{
    LuVectorizationSettings s;
    s.imageCategory = LuImageCategoryLogoBlended;
    s.imageQuality = LuQualityMedium;
    s.paletteMode = LuPaletteModeFlexible;
    return s;
}

LuVectorizationSettings flatLogoSettings()
{
    LuVectorizationSettings s;
    s.imageCategory = LuImageCategoryLogoFlat;
    s.paletteMode = LuPaletteModeFlexible;
    return s;
}

// The stages in the order a conversion runs them.
const Stage kChain[] = {Stage::Classification,   Stage::PaletteSearch, Stage::Segmentation,
                        Stage::ContourSmoothing, Stage::BezierFitting, Stage::VectorWriting};

const char* nameOf(Stage stage)
{
    switch (stage) {
    case Stage::Classification: return "classification";
    case Stage::PaletteSearch: return "palette search";
    case Stage::Segmentation: return "segmentation";
    case Stage::ContourSmoothing: return "smoothing";
    case Stage::BezierFitting: return "fitting";
    case Stage::VectorWriting: return "writing";
    default: return "none";
    }
}

class StageFailures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ImageLibrary::initialise();
        dir = testsupport::makeTempDir("controller-stages");
        picture = testsupport::antiAliasedLogo(48, 36);
        // The uninterrupted run, and how many reports each stage makes.
        LuController c;
        ReportTap tap(c);
        load(c);
        for (Stage stage : kChain)
            ASSERT_EQ(run(c, stage), LuResultOk) << nameOf(stage);
        reference = readBytes(output());
        ASSERT_GT(reference.size(), 200u);
        fs::remove(output());
        reports = tap.counts;
        looks = tap.looks;
    }
    void TearDown() override
    {
        testsupport::stopFailingArrayAllocations();
        fs::remove_all(dir);
    }

    void load(LuController& c)
    {
        resetHookMemory();
        ASSERT_EQ(c.loadImagePixels(picture.data, picture.width, picture.height), 0);
    }
    // Loads the picture and runs every stage but the write.
    void convertWithoutWriting(LuController& c)
    {
        load(c);
        for (Stage stage : kChain) {
            if (stage != Stage::VectorWriting) {
                ASSERT_EQ(run(c, stage), LuResultOk) << nameOf(stage);
            }
        }
    }
    fs::path output() const { return dir / "out.svg"; }
    int run(LuController& c, Stage stage)
    {
        c.startTask();
        switch (stage) {
        case Stage::Classification: return c.classifyImage(settings);
        case Stage::PaletteSearch: return c.findPalettes(settings, 2, 4);
        case Stage::Segmentation: return c.segmentImage(settings);
        case Stage::ContourSmoothing: return c.smoothContours(settings);
        case Stage::BezierFitting: return c.fitBeziers(settings);
        case Stage::VectorWriting: return c.writeVectorFileW(output(), ExporterSettings());
        default: return -1;
        }
    }
    // Runs every stage after `stage` (or from it, when `including`); each result must be
    // 0, or 1 for a stage that refuses to work on a result that is not current.
    std::vector<int> runRest(LuController& c, Stage stage, bool including)
    {
        std::vector<int> results;
        bool reached = false;
        for (Stage s : kChain) {
            if (s == stage) {
                reached = true;
                if (!including)
                    continue;
            }
            if (reached)
                results.push_back(run(c, s));
        }
        return results;
    }
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // Loads the picture and runs every stage before `stage`, each of which must succeed.
    void loadAndRunBefore(LuController& c, Stage stage, const std::string& what)
    {
        load(c);
        for (Stage before : kChain) {
            if (before == stage)
                return;
            ASSERT_EQ(run(c, before), LuResultOk) << what;
        }
    }
    // After a stage ended without success: what the later stages do, then the whole rest
    // of the chain from that stage again, which must write the uninterrupted run's bytes.
    void expectRecovery(LuController& c, Stage stopped, const std::string& what)
    {
        const std::vector<int> later = runRest(c, stopped, false);
        if (stopped == Stage::BezierFitting) {
            // The fitted result is not current: writing refuses and leaves no file.
            EXPECT_EQ(later, std::vector<int>{LuResultFailure}) << what;
            EXPECT_FALSE(c.lastErrorMessage().empty()) << what;
            EXPECT_TRUE(files().empty()) << what;
        } else {
            // Every later stage runs its inputs again where they are not current.
            EXPECT_EQ(later, std::vector<int>(later.size(), LuResultOk)) << what;
            if (stopped != Stage::VectorWriting) {
                EXPECT_EQ(readBytes(output()), reference) << what;
            }
        }
        fs::remove(output());
        EXPECT_EQ(runRest(c, stopped, true), std::vector<int>(runRest(c, stopped, true).size(), LuResultOk)) << what;
        EXPECT_EQ(readBytes(output()), reference) << what;
        fs::remove(output());
    }

    fs::path dir;
    BgraImage picture;
    LuVectorizationSettings settings = blendedLogoSettings();
    std::string reference;
    std::map<Stage, int> reports;
    std::map<Stage, int> looks;
};

} // namespace

TEST_F(StageFailures, CancelAtFirstMiddleAndLastReportOfEveryStage)
{
    for (Stage stage : kChain) {
        const int n = reports[stage];
        ASSERT_GT(n, 0) << nameOf(stage);
        for (int at : {1, (n + 1) / 2, n}) {
            const std::string what =
                std::string(nameOf(stage)) + " cancelled at report " + std::to_string(at) + " of " + std::to_string(n);
            LuController c;
            ReportTap tap(c);
            ASSERT_NO_FATAL_FAILURE(loadAndRunBefore(c, stage, what));
            fs::remove(output());
            tap.at(stage, at, [&c] { c.cancel(); });
            ASSERT_EQ(run(c, stage), LuResultCancelled) << what;
            EXPECT_EQ(c.lastErrorMessage(), "") << what;
            // A cancelled write leaves neither the file nor its temporary.
            if (stage == Stage::VectorWriting) {
                EXPECT_TRUE(files().empty()) << what;
            }
            expectRecovery(c, stage, what);
        }
    }
}

// Between their progress reports the long stages look at the cancel (merge sweeps
// between regions, the smoother at each evaluation, the pool's long jobs between
// tasks, the classification's renumbering, blur and derivatives): a cancel that comes just after such a look is seen at
// the next report or look, ends the stage, and leaves nothing behind that changes the next run's result.
TEST_F(StageFailures, CancelAfterFirstMiddleAndLastLookOfTheLongStages)
{
    // The pool's calling thread looks before each task it takes, so with several
    // threads the number of looks varies from run to run: one thread makes it fixed.
    struct OneThread
    {
        OneThread()
        {
            if (const char* text = std::getenv("LUAR_THREADS"))
                saved = text;
            ::setenv("LUAR_THREADS", "1", 1);
        }
        ~OneThread()
        {
            if (saved.empty())
                ::unsetenv("LUAR_THREADS");
            else
                ::setenv("LUAR_THREADS", saved.c_str(), 1);
        }
        std::string saved;
    } oneThread;
    std::map<Stage, int> looks;
    {
        LuController c;
        ReportTap tap(c);
        load(c);
        for (Stage stage : kChain)
            ASSERT_EQ(run(c, stage), LuResultOk) << nameOf(stage);
        looks = tap.looks;
    }
    for (Stage stage : {Stage::Classification, Stage::Segmentation, Stage::ContourSmoothing}) {
        const int n = looks[stage];
        ASSERT_GT(n, 0) << nameOf(stage);
        for (int at : {1, (n + 1) / 2, n}) {
            const std::string what =
                std::string(nameOf(stage)) + " cancelled after look " + std::to_string(at) + " of " + std::to_string(n);
            LuController c;
            ReportTap tap(c);
            ASSERT_NO_FATAL_FAILURE(loadAndRunBefore(c, stage, what));
            fs::remove(output());
            tap.counts.clear();
            tap.looks.clear();
            int reportsWhenCancelled = -1;
            tap.at(ReportTap::Moment::AfterLook, stage, at, [&] {
                c.cancel();
                reportsWhenCancelled = tap.counts[stage];
            });
            ASSERT_EQ(run(c, stage), LuResultCancelled) << what;
            // Seen at the next look or report, whichever came first.
            EXPECT_LE(tap.counts[stage], reportsWhenCancelled + 1) << what;
            EXPECT_EQ(c.lastErrorMessage(), "") << what;
            expectRecovery(c, stage, what);
        }
    }
}

// A cancel during a write, in every format, is honoured up to the file's rename: one
// that comes after the writer's last progress report (the window the writers spend
// finishing, closing and syncing the file) keeps the user's old file and leaves no
// temporary file; one that comes after the last look, when the file is as good as
// renamed, is too late, and the write reports the completed save it is.
TEST_F(StageFailures, AWriteIsCancelledUpToItsRenameAndCompletesAfterIt)
{
    LuController c;
    ReportTap tap(c);
    ASSERT_NO_FATAL_FAILURE(convertWithoutWriting(c));
    const std::string old = "the user's old drawing";
    for (const char* ext : {".svg", ".pdf", ".eps", ".ai", ".emf", ".dxf"}) {
        const fs::path target = dir / (std::string("drawing") + ext);
        const auto write = [&] {
            resetHookMemory();
            tap.counts.clear();
            tap.looks.clear();
            c.startTask();
            return c.writeVectorFileW(target, ExporterSettings());
        };
        // The uninterrupted write: its bytes, its reports and its looks at the cancel.
        ASSERT_EQ(write(), LuResultOk) << ext;
        const std::string complete = withoutCreationDate(readBytes(target));
        const int reportCount = tap.counts[Stage::VectorWriting];
        const int lookCount = tap.looks[Stage::VectorWriting];
        ASSERT_GT(reportCount, 0) << ext;
        ASSERT_GT(lookCount, 0) << ext;

        struct Case
        {
            const char* when;
            ReportTap::Moment moment;
            int at;
            int result;
        };
        const Case cases[] = {
            {"after the last progress report", ReportTap::Moment::AfterReport, reportCount, LuResultCancelled},
            {"after the first look", ReportTap::Moment::AfterLook, 1, lookCount > 1 ? LuResultCancelled : LuResultOk},
            {"after the last look", ReportTap::Moment::AfterLook, lookCount, LuResultOk},
        };
        for (const Case& k : cases) {
            const std::string what = std::string(ext) + ", cancelled " + k.when;
            std::ofstream(target, std::ios::binary) << old;
            tap.at(k.moment, Stage::VectorWriting, k.at, [&c] { c.cancel(); });
            EXPECT_EQ(write(), k.result) << what;
            EXPECT_EQ(withoutCreationDate(readBytes(target)), k.result == LuResultOk ? complete : old) << what;
            EXPECT_EQ(files(), std::vector<std::string>{target.filename().string()}) << what;
            EXPECT_EQ(c.lastErrorMessage(), "") << what;
        }
        // The controller goes on: the next write replaces the old file.
        ASSERT_EQ(write(), LuResultOk) << ext;
        EXPECT_EQ(withoutCreationDate(readBytes(target)), complete) << ext;
        fs::remove(target);
    }
}

// The drawing's entities are written after the exporter's last progress report, for
// seconds on a large result: a cancel that comes then stops the output long before the
// file is whole, not at the rename.
TEST_F(StageFailures, ACancelWhileTheDrawingIsWrittenStopsItEarly)
{
    LuController c;
    ReportTap tap(c);
    ASSERT_NO_FATAL_FAILURE(convertWithoutWriting(c));
    const fs::path target = dir / "drawing.dxf";
    resetHookMemory();
    tap.counts.clear();
    c.startTask();
    ASSERT_EQ(c.writeVectorFileW(target, ExporterSettings()), LuResultOk);
    const uintmax_t complete = fs::file_size(target);
    fs::remove(target);

    const int lastReport = tap.counts[Stage::VectorWriting];
    ASSERT_GT(lastReport, 0);
    resetHookMemory();
    tap.counts.clear();
    tap.at(ReportTap::Moment::AfterReport, Stage::VectorWriting, lastReport, [&c] { c.cancel(); });
    // How much of the drawing is in its temporary file when the cancel is seen.
    uintmax_t writtenWhenSeen = 0;
    tap.whenCancelSeen = [&] {
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().rfind(".lu", 0) == 0)
                writtenWhenSeen = entry.file_size();
    };
    c.startTask();
    EXPECT_EQ(c.writeVectorFileW(target, ExporterSettings()), LuResultCancelled);
    EXPECT_LT(writtenWhenSeen, complete / 2) << "of " << complete << " bytes";
    EXPECT_TRUE(files().empty());
}

TEST_F(StageFailures, AllocationFailureAtEveryArrayOfAStageIsResultThreeAndRunsAgain)
{
    for (Stage stage : {Stage::Classification, Stage::PaletteSearch, Stage::Segmentation, Stage::ContourSmoothing,
                        Stage::BezierFitting}) {
        // How many array allocations the stage makes when nothing fails.
        int64_t made = 0;
        {
            LuController c;
            ASSERT_NO_FATAL_FAILURE(loadAndRunBefore(c, stage, nameOf(stage)));
            const int64_t start = testsupport::arrayAllocationCount();
            ASSERT_EQ(run(c, stage), LuResultOk);
            made = testsupport::arrayAllocationCount() - start;
            fs::remove(output());
        }
        ASSERT_GT(made, 0) << nameOf(stage);
        // Every one of them fails in turn.
        for (int64_t failing = 0; failing < made; ++failing) {
            const std::string what = std::string(nameOf(stage)) + " out of memory at allocation "
                                     + std::to_string(failing) + " of " + std::to_string(made);
            LuController c;
            ASSERT_NO_FATAL_FAILURE(loadAndRunBefore(c, stage, what));
            testsupport::failArrayAllocation(failing);
            const int result = run(c, stage);
            testsupport::stopFailingArrayAllocations();
            ASSERT_TRUE(testsupport::arrayAllocationFailed()) << what;
            ASSERT_EQ(result, LuResultOutOfMemory) << what;
            EXPECT_EQ(c.lastErrorMessage(), "Out of memory") << what;
            expectRecovery(c, stage, what);
        }
    }
}

TEST_F(StageFailures, FormerProcessEndingChecksFailTheStageAndTheEngineGoesOn)
{
    struct Case
    {
        const char* name;
        Stage stage;
        int report; // of that stage
        std::function<void(CoreEngine&)> inject;
        std::string message;
    };
    const Case cases[] = {
        {"invalid prior code", Stage::ContourSmoothing, 1, [](CoreEngine& e) { e.contourSmoother.prior_types[0] = 7; },
         "Error, 7 is not a valid prior code."},
        {"invalid measurement code", Stage::ContourSmoothing, 1,
         [](CoreEngine& e) { e.contourSmoother.measurement_types[2] = -1; },
         "Error, -1 is not a valid measurement model code."},
        // Detached after the smoother attached itself, before the first phase runs.
        {"optimizer without data", Stage::ContourSmoothing, 3,
         [](CoreEngine& e) { e.contourSmoother.optimizer.detach(); }, "Can't run optimization, no data."},
        {"broken invariant in segmentation", Stage::Segmentation, 2,
         [](CoreEngine&) { fatalInternalError("segmenter.cpp", 12, "Label out of range"); },
         "segmenter.cpp @ 12: Label out of range"},
        {"broken invariant in fitting", Stage::BezierFitting, 2,
         [](CoreEngine&) { fatalInternalError("fitter.cpp", 34, "Piece without end"); },
         "fitter.cpp @ 34: Piece without end"},
    };
    for (const Case& k : cases) {
        LuController c;
        ReportTap tap(c);
        load(c);
        for (Stage before : kChain) {
            if (before == k.stage)
                break;
            ASSERT_EQ(run(c, before), LuResultOk) << k.name;
        }
        tap.at(k.stage, k.report, [&] { k.inject(*c.engine()); });
        testing::internal::CaptureStderr();
        const int result = run(c, k.stage);
        const std::string diagnostic = testing::internal::GetCapturedStderr();
        ASSERT_FALSE(tap.action) << k.name << ": the fault was not injected";
        EXPECT_EQ(result, LuResultFailure) << k.name;
        EXPECT_EQ(c.lastErrorMessage(), k.message) << k.name;
        const size_t colon = k.message.rfind(": ");
        EXPECT_NE(diagnostic.find(colon == std::string::npos ? k.message : k.message.substr(colon + 2)),
                  std::string::npos)
            << k.name << ": " << diagnostic;
        expectRecovery(c, k.stage, k.name);
    }
}

TEST_F(StageFailures, ImageLibraryErrorInsideAStageIsAFailure)
{
    class LibraryError : public IPercentProgressCallback
    {
    public:
        void reportPercent(int) override
        {
            if (armed) {
                armed = false;
                throw Magick::ErrorResourceLimit("width or height exceeds limit");
            }
        }
        bool armed = true;
    } error;
    LuController c;
    load(c);
    c.setPercentCallback(&error);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(c, Stage::Classification), LuResultFailure);
    testing::internal::GetCapturedStderr();
    EXPECT_NE(c.lastErrorMessage().find("width or height exceeds limit"), std::string::npos) << c.lastErrorMessage();
    c.setPercentCallback(nullptr);
    expectRecovery(c, Stage::Classification, "image library error");
}

// A run with other settings after a completed fit (a remedy asked from the review page)
// that is cancelled or fails at any stage leaves the completed fit to write, byte for
// byte; the next completed fit replaces it, and a new picture takes it away.
TEST_F(StageFailures, AStoppedRunAfterACompletedFitWritesThatFit)
{
    LuVectorizationSettings higher = settings;
    higher.imageQuality = LuQualityHigh;
    const Stage later[] = {Stage::Segmentation, Stage::ContourSmoothing, Stage::BezierFitting};
    const auto runHigher = [&](LuController& c) {
        for (Stage stage : later) {
            c.startTask();
            const int r = stage == Stage::Segmentation       ? c.segmentImage(higher)
                          : stage == Stage::ContourSmoothing ? c.smoothContours(higher)
                                                             : c.fitBeziers(higher);
            if (r != LuResultOk)
                return r;
        }
        return int(LuResultOk);
    };
    const auto converted = [&](LuController& c) {
        load(c);
        for (Stage stage : kChain)
            if (stage != Stage::VectorWriting && run(c, stage) != LuResultOk)
                return false;
        return true;
    };
    std::map<Stage, int> higherReports;
    std::string higherBytes;
    {
        LuController c;
        ASSERT_TRUE(converted(c));
        ReportTap tap(c);
        ASSERT_EQ(runHigher(c), LuResultOk);
        higherReports = tap.counts;
        ASSERT_EQ(run(c, Stage::VectorWriting), LuResultOk);
        higherBytes = readBytes(output());
        fs::remove(output());
    }
    // The higher quality makes another picture: the test tells the two apart.
    ASSERT_NE(higherBytes, reference);

    for (Stage stage : later) {
        const int n = higherReports[stage];
        ASSERT_GT(n, 0) << nameOf(stage);
        for (int at : {1, n}) {
            for (const bool cancel : {true, false}) {
                const std::string what = std::string(nameOf(stage)) + (cancel ? " cancelled" : " failed")
                                         + " at report " + std::to_string(at) + " of " + std::to_string(n);
                LuController c;
                ASSERT_TRUE(converted(c)) << what;
                ReportTap tap(c);
                if (cancel)
                    tap.at(stage, at, [&c] { c.cancel(); });
                else
                    tap.at(stage, at, [] { fatalInternalError("stage.cpp", 1, "Broken invariant"); });
                testing::internal::CaptureStderr();
                EXPECT_EQ(runHigher(c), cancel ? LuResultCancelled : LuResultFailure) << what;
                testing::internal::GetCapturedStderr();
                ASSERT_EQ(run(c, Stage::VectorWriting), LuResultOk) << what;
                EXPECT_EQ(readBytes(output()), reference) << what;
                fs::remove(output());

                // The run asked again completes: its own result is written from then on.
                ASSERT_EQ(runHigher(c), LuResultOk) << what;
                ASSERT_EQ(run(c, Stage::VectorWriting), LuResultOk) << what;
                EXPECT_EQ(readBytes(output()), higherBytes) << what;
                fs::remove(output());
            }
        }
    }

    // Segmentation edits overwrite the shapes as well; a new picture drops the kept fit.
    LuController c;
    ASSERT_TRUE(converted(c));
    LuVectorizationSettings edited = settings;
    const float white[4] = {1, 1, 1, 1};
    edited.toolActions.push_back(ToolActionRecord(6, 3, 3, white));
    uint32_t* labels = c.labelColorImage();
    ASSERT_NE(labels, nullptr);
    labels[0] = 0xff123456u;
    ASSERT_TRUE(c.applySegmentationEdits(edited));
    ASSERT_EQ(run(c, Stage::VectorWriting), LuResultOk);
    EXPECT_EQ(readBytes(output()), reference);
    fs::remove(output());
    load(c);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(c, Stage::VectorWriting), LuResultFailure);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(files().empty());
}

TEST(LuControllerImageLimits, WidePictureConvertsOrFailsCleanly)
{
    // 15999 x 2 is a valid PNG; blurring it can exceed the image library's width limit.
    ImageLibrary::initialise();
    const int w = 15999, h = 2;
    std::vector<uint32_t> px(size_t(w) * h);
    for (int x = 0; x < w; ++x)
        px[size_t(x)] = px[size_t(x + w)] = (x / 500) % 2 ? 0xff2040c0u : 0xfff0f0f0u;
    Magick::Image image;
    image.read(size_t(w), size_t(h), "BGRA", Magick::CharPixel, px.data());
    image.magick("PNG");
    Magick::Blob blob;
    image.write(&blob);

    const auto dir = testsupport::makeTempDir("controller-wide");
    LuController c;
    ASSERT_EQ(c.loadImageData(static_cast<const uint8_t*>(blob.data()), blob.length()), 0);
    LuVectorizationSettings s = blendedLogoSettings();
    s.imageCategory = LuImageCategoryLogoFlat;
    const std::function<int()> stages[] = {
        [&] { return c.classifyImage(s); },
        [&] { return c.segmentImage(s); },
        [&] { return c.smoothContours(s); },
        [&] { return c.fitBeziers(s); },
        [&] { return c.writeVectorFileW(dir / "wide.svg", ExporterSettings()); },
    };
    std::string outcome;
    testing::internal::CaptureStderr();
    for (const auto& stage : stages) {
        const int r = stage();
        EXPECT_TRUE(r == LuResultOk || r == LuResultFailure) << r;
        // A failed stage says why.
        if (r != LuResultOk) {
            EXPECT_NE(c.lastErrorMessage(), "");
        }
        outcome += " " + std::to_string(r) + (r != LuResultOk ? " (" + c.lastErrorMessage() + ")" : "");
    }
    testing::internal::GetCapturedStderr();
    std::cout << "15999 x 2, results of the five stages:" << outcome << "\n";
    fs::remove_all(dir);
}

TEST(LuControllerEdits, EditsThatCannotBeAppliedAreAppliedByTheNextCall)
{
    ImageLibrary::initialise();
    const BgraImage picture = testsupport::flatThreeColourLogo(30, 20);
    LuController c;
    ASSERT_EQ(c.loadImagePixels(picture.data, picture.width, picture.height), 0);
    LuVectorizationSettings s = flatLogoSettings();
    ASSERT_EQ(c.segmentImage(s), LuResultOk);
    const int shapes = c.shapeCount();
    ASSERT_GE(shapes, 3);
    const float color[4] = {1, 1, 1, 1};
    s.toolActions.push_back(ToolActionRecord(6, 10, 5, color));

    // No edited picture yet (the label colour image was never asked for): nothing applied.
    EXPECT_FALSE(c.applySegmentationEdits(s));
    EXPECT_NE(c.lastErrorMessage(), "");
    EXPECT_TRUE(c.segmentationEditsChanged(s, nullptr));

    // The same edits once the picture exists: the red rectangle painted white.
    uint32_t* labels = c.labelColorImage();
    ASSERT_NE(labels, nullptr);
    const uint32_t white = labels[0];
    const uint32_t red = labels[10 + 5 * 30];
    for (int i = 0; i < 30 * 20; ++i)
        if (labels[i] == red)
            labels[i] = white;
    EXPECT_TRUE(c.applySegmentationEdits(s));
    EXPECT_EQ(c.lastErrorMessage(), "");
    EXPECT_EQ(c.shapeCount(), shapes - 1);
    EXPECT_FALSE(c.segmentationEditsChanged(s, nullptr));
    // Smoothing and fitting run on the edited shapes.
    EXPECT_TRUE(c.needsContourSmoothing(s, nullptr));
    EXPECT_EQ(c.smoothContours(s), LuResultOk);
    EXPECT_EQ(c.fitBeziers(s), LuResultOk);
    EXPECT_EQ(c.shapeCount(), shapes - 1);
}

TEST(LuControllerStages, NewPictureLeavesNothingCurrent)
{
    ImageLibrary::initialise();
    const BgraImage picture = testsupport::flatThreeColourLogo(30, 20);
    LuController c;
    ASSERT_EQ(c.loadImagePixels(picture.data, picture.width, picture.height), 0);
    LuVectorizationSettings s = flatLogoSettings();
    ASSERT_EQ(c.fitBeziers(s), LuResultOk); // runs smoothing and segmentation first
    EXPECT_FALSE(c.needsSegmentation(s, nullptr));
    EXPECT_FALSE(c.needsBezierFitting(s, nullptr));

    ASSERT_EQ(c.loadImagePixels(picture.data, picture.width, picture.height), 0);
    EXPECT_TRUE(c.needsSegmentation(s, nullptr));
    EXPECT_TRUE(c.needsContourSmoothing(s, nullptr));
    EXPECT_TRUE(c.needsBezierFitting(s, nullptr));
    const auto dir = testsupport::makeTempDir("controller-new-picture");
    testing::internal::CaptureStderr();
    EXPECT_EQ(c.writeVectorFileW(dir / "stale.svg", ExporterSettings()), LuResultFailure);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(dir / "stale.svg"));
    fs::remove_all(dir);
}

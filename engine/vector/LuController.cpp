/*
 * Drives one CoreEngine through its stages, from classification and palette search through
 * segmentation, contour smoothing and Bezier fitting to vector writing, and answers queries about
 * the picture and the result. Each stage calls beginStage, maps the settings to engine parameters
 * in applySettings and runs its work through runStage, which stores the stage's settings signature
 * only on success; a later call with a matching signature does no engine work. Later stages first
 * rerun earlier ones whose signatures no longer match. keepCompletedFit copies a completed fit
 * before any stage overwrites it, so writeVectorFileW still has a result to write.
 */
#include "LuController.h"

#include "BgraImage.h"
#include "BuiltInConfigTexts.h"
#include "CancelTaskException.h"
#include "Color4f.h"
#include "CoreEngine.h"
#include "IPercentProgressCallback.h"
#include "ImageLibrary.h"
#include "InternalErrorException.h"
#include "ProgressHook.h"
#include "Random15.h"
#include "VectorExporter.h"

#include <Magick++.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <new>
#include <sstream>

namespace {

// The work of a stage whose inputs are unchanged since its last successful run. It still
// ends like a stage that ran: a cancel that arrived after the task started makes it a
// cancelled stage that runs again next time.
int noEngineWork()
{
    // runStage treats this like finished work: it stores the fresh signature and copies the
    // settings.
    return LuResultOk;
}

// 0 every pixel opaque, 1 only fully transparent and opaque pixels, 2 some partly transparent.
int alphaKindOf(const BgraImage& input)
{
    int kind = 0;
    const int64_t n = input.pixelCount();
    for (int64_t i = 0; i < n; ++i) {
        const uint8_t a = pixelAlpha(input.data[i]);
        if (a == 255)
            continue;
        // Fully transparent pixels only raise the kind to 1, and the scan goes on because a later
        // partly transparent pixel still makes it 2. Example: alphas 255, 0, 255 give 1; alphas
        // 255, 0, 128 give 2 at the third pixel.
        if (a == 0) {
            kind = 1;
            continue;
        }
        // One partly transparent pixel settles the answer, so the scan stops at the first one.
        return 2;
    }
    return kind;
}

} // namespace

// A fitted result of its own: a shape table and palette copied from the engine's, and
// the exporter that writes them with the hole loops built for them.
struct LuController::KeptFit
{
    ShapeTable table;
    Palette palette;
    // Declared after table and palette so that they are constructed first; the exporter holds
    // pointers to these copies, not to the engine's.
    VectorExporter exporter{&table, &palette};
};

LuController::LuController()
{
    resetEngine();
}

LuController::~LuController()
{
    // Unregisters only when the reporter is still this controller, which leaves any reporter
    // registered since in place.
    if (progressReporter() == this)
        setProgressReporter(nullptr);
    delete engine_;
}

void LuController::resetEngine()
{
    // The old engine goes first: a large picture leaves no room for a second.
    delete engine_;
    // Set to null before replaceEngine, which deletes engine_ again; if allocating the new engine
    // fails, engine_ is left null rather than pointing at freed memory.
    engine_ = nullptr;
    replaceEngine(new CoreEngine());
}

void LuController::replaceEngine(CoreEngine* engine)
{
    // Takes ownership of engine after deleting the old one. Every cached result and per-picture
    // value below is reset, since none of it belongs to the new engine.
    delete engine_;
    engine_ = engine;
    setProgressReporter(this);
    clearSignatures();
    detectedCategory = -1;
    firstColorCount = -1;
    lastColorCount = -1;
    alphaKindCache = -1;
    percent_ = 0;
    cancelRequested = 0;
    setError("");
    for (FoundPalette& slot : foundPalettes) {
        slot.colors.clear();
        // A large cost with done cleared marks the slot empty; foundPaletteColor refuses any slot
        // that is not done.
        slot.cost = 1e10f;
        slot.done = 0;
    }
    iterShape = -1;
    iterLoop = -1;
    iterPosition = 0;
}

void LuController::clearSignatures()
{
    paletteSig.clear();
    segmentationSig.clear();
    editsSig.clear();
    smoothingSig.clear();
    fittingSig.clear();
    // With no signature left, no engine result counts as current, and neither does the kept copy.
    forgetCompletedFit();
}

void LuController::keepCompletedFit()
{
    // Copies at most once per completed fit: fitBeziers sets liveFitIntact_ on success and this
    // clears it, so later calls before the next fit keep the copy already made.
    if (!liveFitIntact_)
        return;
    // Cleared before copying because the engine's result is about to be overwritten; from here on
    // only the copy, if one is made, is written.
    liveFitIntact_ = false;
    try {
        auto kept = std::make_unique<KeptFit>();
        kept->table.copyResultFrom(engine_->shapeTable);
        kept->palette = engine_->palette;
        const VectorExporter& live = engine_->vectorExporter;
        // The hole loops are copied rather than rebuilt, together with the shape count they were
        // built for.
        kept->exporter.holeLoops = live.holeLoops;
        kept->exporter.holeLoopsShapeCount = live.holeLoopsShapeCount;
        keptFit_ = std::move(kept);
    } catch (const std::bad_alloc&) {
        // Without room for the copy the result is gone with the engine's own, as
        // before any fit: writing refuses until the next fit completes.
        keptFit_.reset();
    }
}

void LuController::forgetCompletedFit()
{
    keptFit_.reset();
    liveFitIntact_ = false;
}

void LuController::setConfigText(const std::string& text)
{
    engine_->parameterRegistry.parse(text);
}

// ---------------------------------------------------------------------------------
// Progress

CalibrationTable LuController::calibrationTable() const
{
    const Shared& shared = engine_->shared;
    // Palette search has no table here, because onStageProgress computes its fraction from colour
    // counts. The segmentation and smoothing tables also depend on the anti-aliasing and
    // given-palette flags set by applySettings.
    switch (runningStage_.load()) {
    case Stage::Classification: return CalibrationTable::Classification;
    case Stage::Segmentation:
        if (shared.is_anti_aliased)
            return shared.useGivenPalette ? CalibrationTable::SegmentationAaGiven : CalibrationTable::SegmentationAa;
        return shared.useGivenPalette ? CalibrationTable::SegmentationGiven : CalibrationTable::Segmentation;
    case Stage::ContourSmoothing:
        return shared.is_anti_aliased ? CalibrationTable::SmoothingAa : CalibrationTable::Smoothing;
    case Stage::BezierFitting: return CalibrationTable::Fitting;
    case Stage::VectorWriting: return CalibrationTable::Writing;
    default: return CalibrationTable::None;
    }
}

bool LuController::onStageProgress(int module, int step, int value)
{
    double fraction = 0.0;
    if (runningStage_ == Stage::PaletteSearch) {
        // Each colour count searched is one equal share of the span; value adds up to one share by
        // 25 and is capped there. Example: first 2, last 5, current 3 and value 10 give (1 + 0.4)
        // / 4 = 0.35, reported as 35.
        const double span = double(lastColorCount - firstColorCount + 1);
        if (span > 0.0)
            fraction = (double(currentColorCount - firstColorCount) + std::min(1.0, value * 0.04)) / span;
    } else {
        fraction = calibratedFraction(calibrationTable(), module, step, value);
    }
    const int p = int(fraction * 100.0 + 0.5);
    percent_ = p;
    // Read once so that the test and the call use the same pointer. The callback gets a percentage
    // only when it differs from the last one forwarded.
    IPercentProgressCallback* callback = percentCallback;
    if (p != lastForwardedPercent && callback)
        callback->reportPercent(p);
    lastForwardedPercent = p;
    // True asks the engine to stop; the flag stays set until runStage consumes it.
    return cancelRequested != 0;
}

// ---------------------------------------------------------------------------------
// Stage operations

// Every stage operation starts here: percentages restart and follow this stage's
// calibration, and the last failure's message is forgotten.
void LuController::beginStage(Stage stage, const char* operation)
{
    percent_ = 0;
    runningStage_ = stage;
    operationName = operation;
    setError("");
}

void LuController::setError(const std::string& message)
{
    // Writer and reader both hold errorMutex_, so lastErrorMessage never sees a half-assigned
    // message.
    std::lock_guard<std::mutex> lock(errorMutex_);
    lastError_ = message;
}

std::string LuController::lastErrorMessage() const
{
    std::lock_guard<std::mutex> lock(errorMutex_);
    return lastError_;
}

// Results that the coming work overwrites are no longer current, whatever its outcome.
void LuController::markStale(std::initializer_list<std::string*> signatures)
{
    for (std::string* signature : signatures)
        signature->clear();
}

// Runs a stage's engine work. The stage's signature is empty while the work runs and
// becomes `fresh` only when it succeeds; a cancellation, an allocation failure, an
// image-library error or a broken internal invariant ends the stage with its result
// code and leaves it to run again next time.
template <typename Work>
int LuController::runStage(const LuVectorizationSettings* settings, std::string* signature, const std::string& fresh,
                           Work work)
{
    // Cleared first, so an interrupted or failed stage leaves no signature claiming its result is
    // current.
    if (signature)
        signature->clear();
    int result = LuResultOk;
    bool cancelled = false;
    std::string failure;
    try {
        result = work();
    } catch (const CancelTaskException&) {
        cancelled = true;
    } catch (const std::bad_alloc&) {
        result = LuResultOutOfMemory;
        failure = "Out of memory";
    } catch (const InternalErrorException& e) {
        // Already reported on the error stream where it was found.
        result = LuResultFailure;
        failure = e.what();
    } catch (const Magick::Exception& e) {
        result = LuResultFailure;
        failure = std::string("Image library: ") + Preprocessor::libraryText(e.what());
    } catch (const std::exception& e) {
        result = LuResultFailure;
        failure = e.what();
    }
    // The stage is over whatever its outcome, so progress reads complete.
    percent_ = 100;
    // A cancel that came after the work's last look at it still makes a stage run again
    // next time, except a write: a written file has replaced the user's, and the save is
    // reported as the completed save it is.
    const bool lateCancel = cancelRequested.exchange(0) != 0;
    // Only a successful write is exempt; a failed write with a late cancel is reported as
    // cancelled.
    const bool fileWritten = result == LuResultOk && runningStage_ == Stage::VectorWriting;
    if (cancelled || (lateCancel && !fileWritten)) {
        // A cancellation is not a failure: nothing to show.
        setError("");
        return LuResultCancelled;
    }
    if (result != LuResultOk) {
        // An empty failure keeps the message the work set itself, as findPalettes does before it
        // returns a failure code.
        if (!failure.empty())
            setError(failure);
        return result;
    }
    if (signature)
        *signature = fresh;
    // Null for writing, which leaves lastRunSettings as the last processing stage set it.
    if (settings)
        lastRunSettings.copyFrom(*settings);
    return LuResultOk;
}

int LuController::classifyImage(const LuVectorizationSettings& settings)
{
    beginStage(Stage::Classification, "classifyImage");
    // Classification keeps no signature: it runs on every call, always from the base
    // configuration.
    setConfigText(std::string(BuiltInConfigTexts::text(BuiltInConfigTexts::BaseText)));
    // Preparing the picture re-initialises the label map.
    markStale({&segmentationSig, &editsSig});
    return runStage(&settings, nullptr, std::string(), [&]() {
        flattenTransparency(settings.flattenImageMode, settings.flattenImageColor);
        engine_->preprocessor.run();
        detectedCategory = engine_->classifyImage();
        return int(LuResultOk);
    });
}

int LuController::findPalettes(const LuVectorizationSettings& settings, int first, int last)
{
    beginStage(Stage::PaletteSearch, "findPalettes");
    // Counts from 1 to kPaletteSlots - 1 are the slots that can hold a palette; a first count
    // outside them fails before any engine work.
    if (first < 1 || first >= kPaletteSlots) {
        setError("Palette search: colour count " + std::to_string(first) + " is outside 1 .. "
                 + std::to_string(kPaletteSlots - 1));
        return LuResultFailure;
    }
    // last is raised to first and capped at the top slot. Example: first 4 with last 2 searches
    // count 4 only.
    last = std::clamp(std::max(first, last), first, kPaletteSlots - 1);
    applySettings(settings, 1);
    firstColorCount = first;
    lastColorCount = last;
    currentColorCount = first;
    const std::string fresh = settings.paletteSignature();
    // With resetDone true, a changed palette signature clears every slot's done flag, so palettes
    // found under other settings are searched again. With the same signature only missing counts
    // run: a search of 2 to 5 followed by one of 2 to 8 searches only 6 to 8.
    if (!needsPaletteSearch(settings, first, last, &paletteSig, true))
        return runStage(&settings, &paletteSig, fresh, noEngineWork);
    // The search writes palette indices into the label map and replaces the engine
    // palette: a segmentation made before it is no longer current.
    markStale({&segmentationSig, &editsSig});
    keepCompletedFit();
    return runStage(&settings, &paletteSig, fresh, [&]() {
        engine_->paletteFinder.invalidate();
        flattenTransparency(settings.flattenImageMode, settings.flattenImageColor);
        engine_->preprocessor.runForPalette();
        if (engine_->shared.is_anti_aliased)
            engine_->edgeImage.compute();
        // Cancellation is checked between counts, and counts already done under this signature are
        // skipped.
        for (int k = first; k <= last && !cancelRequested; ++k) {
            currentColorCount = k;
            if (foundPalettes[k].done)
                continue;
            // A result of 1 means no palette of k colours was found; the stage then fails with its
            // own message.
            if (engine_->paletteFinder.findPalette(k) == 1) {
                setError("Palette search: no palette of " + std::to_string(k) + " colours was found");
                return int(LuResultFailure);
            }
            collectFoundPalette(k);
        }
        return int(LuResultOk);
    });
}

void LuController::collectFoundPalette(int k)
{
    Palette found;
    // A palette that cannot be read leaves the slot as it was, not done.
    if (engine_->paletteFinder.getPalette(k, found) != 0)
        return;
    FoundPalette& slot = foundPalettes[k];
    slot.colors.resize(size_t(std::max(0, found.colors.size)));
    for (int32_t i = 0; i < found.colors.size; ++i) {
        const Color4f& c = found.colors[i];
        // Stored in ArgbColor order: alpha, red, green, blue.
        slot.colors[size_t(i)] = {c.a, c.r, c.g, c.b};
    }
    slot.cost = found.cost;
    slot.done = 1;
}

int LuController::segmentImage(const LuVectorizationSettings& settings)
{
    beginStage(Stage::Segmentation, "segmentImage");
    applySettings(settings, 2);
    const std::string fresh = settings.segmentationSignature();
    // With unchanged settings, the label map and shapes stay as they are; the stage still succeeds
    // and stores its signature.
    if (!needsSegmentation(settings, nullptr))
        return runStage(&settings, &segmentationSig, fresh, noEngineWork);
    // The segmentation rebuilds the label map and the shape table.
    markStale({&editsSig, &smoothingSig, &fittingSig});
    keepCompletedFit();
    return runStage(&settings, &segmentationSig, fresh, [&]() {
        flattenTransparency(settings.flattenImageMode, settings.flattenImageColor);
        engine_->preprocessor.run();
        engine_->segmenter.run(false, true, false);
        return int(LuResultOk);
    });
}

int LuController::smoothContours(const LuVectorizationSettings& settings)
{
    // Smoothing traces the label map: a segmentation that is not current for these
    // settings (never run, cancelled, failed, or overwritten since) runs again first.
    if (needsSegmentation(settings, nullptr)) {
        // Segmentation reports its own progress and result; a failure or cancellation there ends
        // this call with that code.
        const int input = segmentImage(settings);
        if (input != LuResultOk)
            return input;
    }
    // Begun only after any segmentation rerun, so progress follows the smoothing calibration from
    // zero.
    beginStage(Stage::ContourSmoothing, "smoothContours");
    applySettings(settings, 3);
    const std::string fresh = settings.smoothingSignature();
    if (!needsContourSmoothing(settings, nullptr))
        return runStage(&settings, &smoothingSig, fresh, noEngineWork);
    // Tracing replaces the contour nodes that the fitted curves refer to.
    markStale({&fittingSig});
    keepCompletedFit();
    return runStage(&settings, &smoothingSig, fresh, [&]() {
        engine_->boundaryTracer.trace();
        engine_->contourSmoother.run(true);
        return int(LuResultOk);
    });
}

int LuController::fitBeziers(const LuVectorizationSettings& settings)
{
    // Fitting reads the smoothed contours: when they are not current for these
    // settings, smoothing (and, through it, segmentation) runs again first.
    if (needsContourSmoothing(settings, nullptr)) {
        const int input = smoothContours(settings);
        if (input != LuResultOk)
            return input;
    }
    beginStage(Stage::BezierFitting, "fitBeziers");
    applySettings(settings, 4);
    const std::string fresh = settings.fittingSignature();
    if (!needsBezierFitting(settings, nullptr))
        return runStage(&settings, &fittingSig, fresh, noEngineWork);
    keepCompletedFit();
    const int result = runStage(&settings, &fittingSig, fresh, [&]() {
        engine_->bezierFitter.run();
        engine_->vectorExporter.buildShapeLoops();
        return int(LuResultOk);
    });
    // Any success, including one with no engine work, makes the live result the one to write and
    // drops the copy.
    if (result == LuResultOk) {
        // The engine's own result is the one to write from now on.
        keptFit_.reset();
        liveFitIntact_ = true;
    }
    return result;
}

int LuController::writeVectorFileW(const std::filesystem::path& path, const ExporterSettings& settings)
{
    return writeVectorFileW(path, settings, splitWidePath(path).extension);
}

int LuController::writeVectorFileW(const std::filesystem::path& path, const ExporterSettings& settings,
                                   const std::string& formatExtension)
{
    beginStage(Stage::VectorWriting, "writeVectorFileW");
    // Cleared so that writeFailureMessage does not report an earlier write's failure.
    writeFailure_.clear();
    // Only a completed fit is written: after a cancelled or failed stage the engine's
    // shape table may hold contours without curves, which would make an empty or
    // partial picture; the fit it overwrote is in the kept copy.
    VectorExporter* exporter = liveFitIntact_ ? &engine_->vectorExporter : (keptFit_ ? &keptFit_->exporter : nullptr);
    if (!exporter) {
        percent_ = 100;
        const std::string message = "No current vector result to write: Bezier fitting has not completed since the "
                                    "last change.";
        setError(message);
        return LuResultFailure;
    }
    exporter->setExporterSettings(&settings);
    const int result =
        runStage(nullptr, nullptr, std::string(), [&]() { return exporter->writeByExtension(path, formatExtension); });
    // Copied whatever the outcome; writeFailureMessage prefers it over the stage error.
    writeFailure_ = exporter->lastFailure;
    return result;
}

// ---------------------------------------------------------------------------------
// Settings to engine parameters

void LuController::applySettings(const LuVectorizationSettings& settings, int stage)
{
    CoreEngine& e = *engine_;
    const AdvVectorizationSettings& adv = settings.advancedSettings;
    if (stage == 1) {
        // Stage 1 always starts from the base configuration, in basic and advanced mode alike.
        setConfigText(std::string(BuiltInConfigTexts::text(BuiltInConfigTexts::BaseText)));
        // Advanced mode takes the palette anti-aliasing switch; basic mode treats image category 1
        // as anti-aliased.
        e.shared.is_anti_aliased = settings.useAdvancedMode ? int(adv.usePaletteAa) : int(settings.imageCategory == 1);
        if (settings.useAdvancedMode) {
            // Sensitivity 0 sets use_16_hist_bins only, 1 sets both flags, and 2 sets
            // use_26_connected_peaks only; any other value leaves both flags as an earlier call
            // set them.
            switch (adv.colorSensitivity) {
            case 0:
                e.paletteFinder.use_16_hist_bins = 1;
                e.paletteFinder.use_26_connected_peaks = 0;
                break;
            case 1:
                e.paletteFinder.use_16_hist_bins = 1;
                e.paletteFinder.use_26_connected_peaks = 1;
                break;
            case 2:
                e.paletteFinder.use_16_hist_bins = 0;
                e.paletteFinder.use_26_connected_peaks = 1;
                break;
            default: break;
            }
        }
    } else if (stage >= 2 && stage <= 4 && settings.useAdvancedMode) {
        setConfigText(std::string(BuiltInConfigTexts::text(BuiltInConfigTexts::AdvancedModeText)));
        if (stage == 2) {
            RegionMerger& m = e.segmenter.regionMerger;
            const double v = adv.segmentationComplexity;
            // Higher segmentation complexity lowers both lambdas. Example: v = 1 gives 0.0012
            // initially and 0.05 * 400 = 20 finally; v = 12 gives 0.0001 and 0.05.
            m.lambda_initial = float((13.0 - v) * 0.0001);
            m.lambda_pre = m.lambda_initial;
            m.lambda_final = float(0.05 * std::pow(400.0, (12.0 - v) / 11.0));
            m.min_num_pixels = adv.minNumPixels;
            // 0 rejects shadow segments on anti-aliased input, 1 keeps them on anti-aliased input,
            // and 2 treats the input as not anti-aliased; other values change neither flag.
            switch (adv.antiAliasingRejection) {
            case 0:
                e.shared.rejectShadowSegments = 1;
                e.shared.is_anti_aliased = 1;
                break;
            case 1:
                e.shared.rejectShadowSegments = 0;
                e.shared.is_anti_aliased = 1;
                break;
            case 2:
                e.shared.rejectShadowSegments = 0;
                e.shared.is_anti_aliased = 0;
                break;
            default: break;
            }
            e.shared.clusterColors = int(adv.clusterColors);
        } else {
            // For each column k, a and b bound the prior strength and c and d bound the length
            // penalty weight; each value moves geometrically from its first bound at smoothness 1
            // to its second at smoothness 12.
            static const double aa[2][4][3] = {
                // a, b, c, d with contour anti-aliasing off
                {{0.05, 0.01, 0.45}, {20, 20, 20}, {0.5, 0.5, 0.5}, {40, 40, 40}},
                // and on
                {{0.05, 0.01, 0.45}, {10, 10, 10}, {0.25, 0.05, 0.005}, {10, 1, 1}},
            };
            const auto& t = aa[adv.useContourAa ? 1 : 0];
            // Example: with contour anti-aliasing off and k = 1, smoothness 1 gives x = 0 and
            // strength 0.01, smoothness 12 gives x = 1 and strength 20, and x = 0.5 gives the
            // geometric mean, about 0.447.
            const double x = (adv.contourSmoothness - 1) / 11.0;
            ContourSmoother& cs = e.contourSmoother;
            for (int k = 0; k < 3; ++k) {
                cs.measurement_types[k] = adv.useContourAa ? 1 : 0;
                cs.prior_types[k] = 3;
                cs.prior_strengths[k] = float(t[0][k] * std::pow(t[1][k] / t[0][k], x));
                cs.length_penalty_weights[k] = float(t[2][k] * std::pow(t[3][k] / t[2][k], x));
                cs.do_puncture_corners[k] = 0;
                cs.is_enabled[k] = 1;
            }
            // With corner detection on, entry 1 of the three punctures corners; with it off, entry
            // 1 is disabled instead.
            if (adv.detectSharpCorners != 0)
                cs.do_puncture_corners[1] = 1;
            else
                cs.is_enabled[1] = 0;
            const double c = adv.curveComplexity;
            // Same form as the segmentation lambdas: c = 1 gives 0.0012 and 0.1 * 200 = 20, and c
            // = 12 gives 0.0001 and 0.1.
            e.bezierFitter.stat_thresh_initial = float((13.0 - c) * 0.0001);
            e.bezierFitter.stat_thresh_final = float(0.1 * std::pow(200.0, (12.0 - c) / 11.0));
            // Smoothing and fitting both run this branch, so either one replaces the anti-aliasing
            // flag that segmentation set.
            e.shared.is_anti_aliased = int(adv.useContourAa);
        }
    } else if (stage >= 2 && stage <= 4) {
        // Basic mode picks its configuration by stage, image category and image quality.
        setConfigText(std::string(BuiltInConfigTexts::text(
            BuiltInConfigTexts::indexFor(stage, false, settings.imageCategory, settings.imageQuality))));
        if (stage == 2) {
            // A basic result must not depend on what an earlier advanced run left here.
            e.shared.rejectShadowSegments = 1;
            e.shared.clusterColors = 1;
        }
    }
    // A given palette needs palette mode 0 or 1, advanced mode or a nonzero image category, and at
    // least one colour.
    const bool givenPalette = (settings.paletteMode == 0 || settings.paletteMode == 1)
                              && (settings.useAdvancedMode || settings.imageCategory != 0)
                              && !settings.paletteColors.empty();
    if (givenPalette) {
        e.shared.useGivenPalette = 1;
        // The engine palette is replaced by the given colours, with their ARGB components passed
        // to Color4f in reverse order.
        e.palette.colors.resize(int32_t(settings.paletteColors.size()));
        for (size_t i = 0; i < settings.paletteColors.size(); ++i) {
            const ArgbColor& c = settings.paletteColors[i];
            e.palette.colors[int32_t(i)] = Color4f{c[3], c[2], c[1], c[0]};
        }
    } else {
        e.shared.useGivenPalette = 0;
    }
}

// ---------------------------------------------------------------------------------
// Up-to-date tests

namespace {

bool signatureChanged(const std::string& fresh, const std::string& stored, std::string* out)
{
    const bool changed = fresh != stored;
    // out receives the fresh signature whether or not it changed.
    if (out)
        *out = fresh;
    return changed;
}

} // namespace

bool LuController::needsPaletteSearch(const LuVectorizationSettings& settings, int first, int last, std::string* out,
                                      bool resetDone)
{
    const std::string fresh = settings.paletteSignature();
    if (signatureChanged(fresh, paletteSig, out)) {
        if (resetDone)
            for (FoundPalette& slot : foundPalettes)
                slot.done = 0;
        return true;
    }
    // Unlike findPalettes, this accepts 0 and clamps out-of-range counts rather than refusing
    // them. Example: first -3 with last 2 checks counts 0 to 2.
    first = std::clamp(first, 0, kPaletteSlots - 1);
    last = std::clamp(std::max(first, last), 0, kPaletteSlots - 1);
    // Any count in range without a found palette still needs a search.
    for (int k = first; k <= last; ++k)
        if (!foundPalettes[k].done)
            return true;
    return false;
}

bool LuController::needsSegmentation(const LuVectorizationSettings& settings, std::string* out)
{
    return signatureChanged(settings.segmentationSignature(), segmentationSig, out);
}

bool LuController::segmentationEditsChanged(const LuVectorizationSettings& settings, std::string* out)
{
    return signatureChanged(settings.editsSignature(), editsSig, out);
}

bool LuController::needsContourSmoothing(const LuVectorizationSettings& settings, std::string* out)
{
    return signatureChanged(settings.smoothingSignature(), smoothingSig, out);
}

bool LuController::needsBezierFitting(const LuVectorizationSettings& settings, std::string* out)
{
    return signatureChanged(settings.fittingSignature(), fittingSig, out);
}

// ---------------------------------------------------------------------------------
// Image input and transparency

void LuController::flattenTransparency(int flatten, const ArgbColor& color)
{
    Preprocessor& pre = engine_->preprocessor;
    const BgraImage& input = engine_->inputImage;
    // Modes other than 1 and 2 pass the input through unchanged.
    if (flatten != 1 && flatten != 2) {
        pre.writePicture(input);
    } else {
        // Composite the premultiplied input over the flatten colour.
        const float cb = floatToByte(color[3]) / 255.0f;
        const float cg = floatToByte(color[2]) / 255.0f;
        const float cr = floatToByte(color[1]) / 255.0f;
        const float ca = floatToByte(color[0]) / 255.0f;
        BgraImage composite(input.width, input.height);
        const int64_t n = input.pixelCount();
        for (int64_t i = 0; i < n; ++i) {
            const uint32_t p = input.data[i];
            const float a = pixelAlpha(p) / 255.0f;
            const float k = 1.0f - a;
            // For premultiplied pixels, compositing over the flatten colour adds that colour
            // scaled by 1 - alpha; ArgbColor index 3 is blue and index 0 is alpha. Example: alpha
            // 0 gives the flatten colour, alpha 1 keeps the pixel, and alpha 0.5 adds half the
            // flatten colour to the pixel's own channels.
            composite.data[i] =
                packBgra(floatToByte(cb * k + pixelBlue(p) / 255.0f), floatToByte(cg * k + pixelGreen(p) / 255.0f),
                         floatToByte(cr * k + pixelRed(p) / 255.0f), floatToByte(ca * k + a));
        }
        pre.writePicture(composite);
    }
    pre.markStale();
}

int LuController::decodeInto(CoreEngine& engine, const uint8_t* bytes, size_t length)
{
    try {
        // The cancel check lets a long decode stop. Result 0 means success, 1 a failure with its
        // message kept, and 2 a cancellation.
        if (engine.preprocessor.loadFromMemory(bytes, length, [this] { return onCancelCheck(); }) == 0)
            return 0;
        loadFailure_ = engine.preprocessor.lastFailureMessage();
        return 1;
    } catch (const CancelTaskException&) {
        // The engine's picture is as it was.
        loadFailure_ = "cancelled";
        return 2;
    }
}

int LuController::loadImageData(const uint8_t* bytes, size_t length)
{
    const int result = decodeInto(*engine_, bytes, length);
    if (result != 0)
        return result;
    // A new picture: no earlier result belongs to it.
    clearSignatures();
    alphaKindCache = -1;
    // Recomputes and caches the new picture's alpha kind.
    alphaKind();
    return 0;
}

int LuController::stageImageData(const uint8_t* bytes, size_t length)
{
    // Any earlier staged picture is dropped before decoding, so only one extra engine is held.
    staged_.reset();
    // Decoded into an engine of its own, so the current picture and its results stay in use until
    // takeStagedImage.
    auto engine = std::make_unique<CoreEngine>();
    const int result = decodeInto(*engine, bytes, length);
    if (result != 0)
        return result;
    // Scanned now so that takeStagedImage need not scan the pixels.
    stagedAlphaKind_ = alphaKindOf(engine->inputImage);
    staged_ = std::move(engine);
    return 0;
}

void LuController::discardStagedImage()
{
    staged_.reset();
}

bool LuController::takeStagedImage()
{
    if (!staged_)
        return false;
    // replaceEngine deletes the current engine, takes the staged one and resets every cached
    // value, including the alpha kind restored next.
    replaceEngine(staged_.release());
    alphaKindCache = stagedAlphaKind_;
    return true;
}

std::string LuController::writeFailureMessage() const
{
    // The exporter's own message comes first, then the stage error, then a generic text.
    if (!writeFailure_.empty())
        return writeFailure_;
    const std::string error = lastErrorMessage();
    return error.empty() ? std::string("write failed") : error;
}

std::string LuController::loadFailureMessage() const
{
    return loadFailure_;
}

int LuController::loadImagePixels(const uint32_t* bgra, int width, int height)
{
    if (engine_->preprocessor.loadFromBuffer(bgra, width, height) != 0) {
        loadFailure_ = engine_->preprocessor.lastFailureMessage();
        return 1;
    }
    clearSignatures();
    alphaKindCache = -1;
    alphaKind();
    return 0;
}

LuController::ShrinkResult LuController::limitImageSize()
{
    return shrinkImage(1600000);
}

int LuController::memoryPixelLimit(unsigned a, unsigned b)
{
    // The larger of a / 200 and b / 100, capped at 20000, times 1000. Example: a = 4,000,000 and b
    // = 100,000 give max(20000, 1000) = 20000, so 20,000,000; a = b = 500,000 give 5000, so
    // 5,000,000.
    return int(1000u * std::min(20000u, std::max(a / 200u, b / 100u)));
}

LuController::ShrinkResult LuController::limitImageSizeToMemory(unsigned a, unsigned b)
{
    return shrinkImage(memoryPixelLimit(a, b));
}

LuController::ShrinkResult LuController::shrinkImage(int64_t maximumPixels)
{
    setError("");
    std::string failure;
    try {
        if (!engine_->preprocessor.limitImageSize(maximumPixels))
            return ShrinkResult::Unchanged;
        clearSignatures();
        return ShrinkResult::Shrunk;
    } catch (const Magick::Exception& e) {
        failure = Preprocessor::libraryText(e.what());
    } catch (const std::bad_alloc&) {
        failure = "out of memory";
    }
    // The picture keeps its pixels, but its library copy is gone until the next stage
    // builds it again: no stage result stays current.
    clearSignatures();
    setError("The picture could not be reduced: " + failure);
    return ShrinkResult::Failed;
}

void LuController::computeShrinkSize(int width, int height, int64_t maxPixels, int& factor, int& newWidth,
                                     int& newHeight)
{
    Preprocessor::shrinkFactor(width, height, maxPixels, factor, newWidth, newHeight);
}

int decodeImageToBgra(const uint8_t* bytes, size_t length, std::vector<uint32_t>& pixels, int& width, int& height)
{
    width = height = 0;
    pixels.clear();
    try {
        // Read straight into the caller's buffer, so that the pixels are never held twice.
        const auto destination = [&](int32_t w, int32_t h) {
            // The size is computed in size_t, so width times height cannot overflow int; a failing
            // resize is caught below.
            pixels.resize(size_t(w) * size_t(h));
            width = w;
            height = h;
            return pixels.data();
        };
        std::string detail;
        // Any other outcome falls through to the cleanup, which leaves empty pixels and a zero
        // size.
        if (Preprocessor::decodeStraight(bytes, length, destination, detail) == LoadFailure::None)
            return 0;
    } catch (const std::bad_alloc&) {
    }
    pixels.clear();
    width = height = 0;
    return 1;
}

// ---------------------------------------------------------------------------------
// Queries

const uint32_t* LuController::imagePixels() const
{
    return engine_->inputImage.data;
}

int LuController::imageWidth() const
{
    return engine_->inputImage.width;
}

int LuController::imageHeight() const
{
    return engine_->inputImage.height;
}

int LuController::labelMapWidth() const
{
    return engine_->pixelMap.width();
}

int LuController::labelMapHeight() const
{
    return engine_->pixelMap.height();
}

int LuController::alphaKind()
{
    // -1 means not yet computed; replaceEngine and each load reset it.
    const int cached = alphaKindCache;
    if (cached >= 0)
        return cached;
    const int kind = alphaKindOf(engine_->inputImage);
    alphaKindCache = kind;
    return kind;
}

int LuController::shapeCount() const
{
    return engine_->shapeTable.shapes.size;
}

int LuController::curveCount() const
{
    return engine_->shapeTable.curves.size;
}

int LuController::shapePieceCount(int shape) const
{
    if (shape < 0 || shape >= shapeCount())
        return 0;
    return engine_->shapeTable.shapes[shape].pieces.size;
}

bool LuController::shapeColor(int shape, int& r, int& g, int& b, int& a) const
{
    if (shape < 0 || shape >= shapeCount()) {
        r = g = b = a = 0;
        return false;
    }
    uint8_t c[4];
    // straightColor turns the shape's premultiplied colour into straight bytes, in blue, green,
    // red, alpha order.
    straightColor(engine_->shapeTable.shapes[shape].color, c);
    b = c[0];
    g = c[1];
    r = c[2];
    a = c[3];
    return true;
}

int LuController::shapeLoopCount(int shape) const
{
    const VectorExporter& exporter = engine_->vectorExporter;
    // Loops count only when they were built for the current number of shapes, so loops left from
    // an older shape table give 0.
    if (shape < 0 || shape >= shapeCount() || exporter.holeLoopsShapeCount != shapeCount()
        || size_t(shape) >= exporter.holeLoops.size())
        return 0;
    return int(exporter.holeLoops[size_t(shape)].size());
}

bool LuController::boundaryPiece(int shape, int piece, double out[8], bool& straight, int& reference,
                                 bool reverse) const
{
    // Outputs are cleared first, so a false return leaves zeros, no straight flag and reference
    // -1, unless the piece itself was found.
    std::fill(out, out + 8, 0.0);
    straight = false;
    reference = -1;
    if (piece < 0 || piece >= shapePieceCount(shape))
        return false;
    const ShapeTable& table = engine_->shapeTable;
    const BoundaryPiece& p = table.shapes[shape].pieces[piece];
    reference = p.reference;
    int kind = p.kind;
    // Reversing swaps kinds 1 and 2: kind 1 copies the curve's points p[0] to p[3] in order, and
    // kind 2 copies them from p[3] back to p[0].
    if (reverse && (kind == 1 || kind == 2))
        kind = 3 - kind;
    if (kind == 1 || kind == 2) {
        if (p.reference < 0 || p.reference >= table.curves.size)
            return false;
        const CubicBezier& c = table.curves[p.reference];
        for (int k = 0; k < 4; ++k) {
            const Point2& q = c.p[kind == 1 ? k : 3 - k];
            out[2 * k] = q.x;
            out[2 * k + 1] = q.y;
        }
        return true;
    }
    if (kind == 0) {
        if (p.startNode < 0 || p.startNode >= table.nodes.size || p.endNode < 0 || p.endNode >= table.nodes.size)
            return false;
        const ContourNode& a = table.nodes[p.startNode];
        const ContourNode& b = table.nodes[p.endNode];
        straight = true;
        // For a straight piece only out[0..5] are set: the two end nodes in drawing order, then
        // start node a whatever the direction.
        const ContourNode& first = reverse ? b : a;
        const ContourNode& second = reverse ? a : b;
        out[0] = first.x;
        out[1] = first.y;
        out[2] = second.x;
        out[3] = second.y;
        out[4] = a.x;
        out[5] = a.y;
        return true;
    }
    return false;
}

bool LuController::beginLoopPieces(int shape, int loop)
{
    iterShape = -1;
    iterLoop = -1;
    iterPosition = 0;
    // A failed start leaves the iterator cleared, so nextLoopPiece returns false at once.
    if (loop < 0 || loop >= shapeLoopCount(shape))
        return false;
    iterShape = shape;
    iterLoop = loop;
    // The iterator starts past the loop's last piece and walks backwards.
    iterPosition = int(engine_->vectorExporter.holeLoops[size_t(shape)][size_t(loop)].size());
    return iterPosition > 0;
}

bool LuController::nextLoopPiece(double out[8], bool& straight)
{
    std::fill(out, out + 8, 0.0);
    straight = false;
    if (iterShape < 0 || iterPosition <= 0)
        return false;
    // Decrements before reading: a loop of 3 pieces yields indices 2, 1 and 0, and the calls
    // return true, true and false; the last call still fills out.
    --iterPosition;
    const PieceRef& ref = engine_->vectorExporter.holeLoops[size_t(iterShape)][size_t(iterLoop)][size_t(iterPosition)];
    int reference = 0;
    // Each piece is read reversed, so together with the backward walk the loop runs opposite to
    // its stored order.
    boundaryPiece(ref.shape, ref.piece, out, straight, reference, true);
    return iterPosition > 0;
}

bool LuController::pieceEdgeColor(int shape, int piece, int& r, int& g, int& b, int& a) const
{
    if (!shapeColor(shape, r, g, b, a) || piece < 0 || piece >= shapePieceCount(shape))
        return false;
    const Array1D<Shape>& shapes = engine_->shapeTable.shapes;
    const int neighbour = shapes[shape].pieces[piece].neighbour;
    if (neighbour < 0 || neighbour >= shapeCount()) {
        // A piece without a neighbour shape gets its own shape's colour at half alpha.
        a /= 2;
        return true;
    }
    // The even mix of the two colours is the mean of their premultiplied bytes, made
    // straight afterwards.
    uint8_t mix[4];
    for (int c = 0; c < 4; ++c)
        mix[c] = uint8_t((shapes[shape].color[c] + shapes[neighbour].color[c]) / 2);
    straightColor(mix, mix);
    b = mix[0];
    g = mix[1];
    r = mix[2];
    a = mix[3];
    return true;
}

ArgbColor LuController::backgroundColor() const
{
    const Palette& palette = engine_->palette;
    // An empty palette gives an opaque white background; otherwise palette entry 0 is used, in
    // ArgbColor order.
    if (palette.colors.size == 0)
        return {255.0f, 255.0f, 255.0f, 255.0f};
    const Color4f& c = palette.colors[0];
    return {c.a, c.r, c.g, c.b};
}

int LuController::foundPaletteColor(int k, int i, ArgbColor& color, float& cost) const
{
    // A palette of k colours has indices 0 to k - 1. Result 0 means the colour and cost were read;
    // 1 means the slot or index is not available.
    if (k < 0 || k >= kPaletteSlots || !foundPalettes[k].done || i < 0 || i >= k
        || size_t(i) >= foundPalettes[k].colors.size())
        return 1;
    color = foundPalettes[k].colors[size_t(i)];
    cost = foundPalettes[k].cost;
    return 0;
}

ArgbColor LuController::randomUnusedColor()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    Random15 random{uint32_t(uint64_t(ms))};
    Palette& palette = engine_->palette;
    // Rebuilt so that indexOf sees the palette as it stands now.
    palette.rebuildMap();
    uint32_t r = 0;
    // Draws until indexOf returns -1, meaning the palette does not hold the value.
    do {
        r = uint32_t(random.next());
    } while (palette.indexOf(r) != -1);
    // The 32-bit value is split from its high byte down into the four ArgbColor components, each
    // scaled to 0 to 1.
    return {float((r >> 24) & 255) / 255.0f, float((r >> 16) & 255) / 255.0f, float((r >> 8) & 255) / 255.0f,
            float(r & 255) / 255.0f};
}

uint32_t* LuController::labelColorImage()
{
    const BgraImage& input = engine_->inputImage;
    PixelMap& map = engine_->pixelMap;
    const int64_t n = input.pixelCount();
    // Pixels without a valid shape label stay 0. The returned pointer is into labelColorBuffer,
    // which the next call refills and applySegmentationEdits later reads back.
    labelColorBuffer.assign(size_t(n), 0u);
    const ShapeTable& table = engine_->shapeTable;
    for (int32_t y = 0; y < input.height; ++y) {
        for (int32_t x = 0; x < input.width; ++x) {
            const int32_t label = map.labelAt(x, y);
            if (label >= 0 && label < table.shapes.size)
                labelColorBuffer[size_t(x + int64_t(y) * input.width)] = table.shapes[label].packedColor();
        }
    }
    return labelColorBuffer.empty() ? nullptr : labelColorBuffer.data();
}

uint32_t* LuController::palettePreviewImage(const LuVectorizationSettings& settings)
{
    PixelMap& map = engine_->pixelMap;
    const int32_t w = map.width();
    const int32_t h = map.height();
    // Sized by the label map, not the input image, and zeroed; each early return below hands it
    // back as it is.
    palettePreviewBuffer.assign(size_t(map.labels.pixelCount()), 0u);
    applySettings(settings, 1);
    // Without palette colours nothing is assigned and no signature is cleared.
    if (settings.paletteColors.empty())
        return palettePreviewBuffer.empty() ? nullptr : palettePreviewBuffer.data();
    // The label map is about to hold palette indices, not the segmentation's regions.
    markStale({&segmentationSig, &editsSig});
    keepCompletedFit();
    // Starts as a failure, so an internal error caught below leaves the zeroed preview.
    int assigned = 1;
    try {
        assigned = engine_->paletteFinder.assignPixelsToPalette();
    } catch (const InternalErrorException& e) {
        setError(e.what());
    }
    if (assigned != 0)
        return palettePreviewBuffer.empty() ? nullptr : palettePreviewBuffer.data();
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const int32_t label = map.labelAt(x, y);
            // Labels are palette indices here; a label outside the given colours leaves its pixel
            // 0.
            if (label < 0 || size_t(label) >= settings.paletteColors.size())
                continue;
            const ArgbColor& c = settings.paletteColors[size_t(label)];
            palettePreviewBuffer[size_t(x + int64_t(y) * w)] =
                packBgra(floatToByte(c[3]), floatToByte(c[2]), floatToByte(c[1]), floatToByte(c[0]));
        }
    }
    return palettePreviewBuffer.empty() ? nullptr : palettePreviewBuffer.data();
}

bool LuController::applySegmentationEdits(const LuVectorizationSettings& settings)
{
    // The edits signature is stored only once the edits are in the engine: a call that
    // cannot apply them leaves the next call with the same edits to try again.
    if (!segmentationEditsChanged(settings, nullptr))
        return false;
    CoreEngine& e = *engine_;
    const int32_t w = e.inputImage.width;
    const int32_t h = e.inputImage.height;
    // The buffer must be the one labelColorImage filled for this picture, and the label map must
    // have the picture's size.
    if (labelColorBuffer.size() != size_t(e.inputImage.pixelCount()) || e.pixelMap.width() != w
        || e.pixelMap.height() != h) {
        setError("Segmentation edits: the edited picture does not match the label map; edits not applied");
        return false;
    }
    setError("");
    // The shapes are rebuilt: contours and curves made from the old ones are not current.
    markStale({&editsSig, &smoothingSig, &fittingSig});
    keepCompletedFit();
    try {
        rebuildSegmentationFromLabelColors();
    } catch (const InternalErrorException& error) {
        // The label map is half rewritten: the segmentation must run again.
        segmentationSig.clear();
        setError(error.what());
        return false;
    } catch (...) {
        // Any other exception also leaves the label map in doubt, so segmentation is marked for a
        // rerun before the exception propagates.
        segmentationSig.clear();
        throw;
    }
    editsSig = settings.editsSignature();
    return true;
}

// The label colour buffer as the user edited it becomes the label map, the palette,
// the segment colours and the shapes.
void LuController::rebuildSegmentationFromLabelColors()
{
    CoreEngine& e = *engine_;
    const int32_t w = e.inputImage.width;
    const int32_t h = e.inputImage.height;
    // Labels are reset and the palette's colour map emptied before every pixel is relabelled from
    // its edited colour.
    e.pixelSegmentation.resetLabels();
    e.palette.clearMap();
    const int64_t n = int64_t(w) * h;
    int32_t* labels = e.pixelMap.labels.data;
    for (int64_t i = 0; i < n; ++i)
        labels[i] = e.palette.indexForColor(labelColorBuffer[size_t(i)]);
    e.palette.setNewPaletteFromMap();
    e.pixelSegmentation.computeSegmentColors();
    // This pass runs after setNewPaletteFromMap and computeSegmentColors, so the palette indices
    // it stores are looked up in the rebuilt palette.
    for (int64_t i = 0; i < n; ++i)
        e.pixelSegmentation.segment(labels[i]).paletteIndex = e.palette.indexOf(labelColorBuffer[size_t(i)]);
    e.segmenter.buildShapes();
}

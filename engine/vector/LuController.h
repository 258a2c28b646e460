#pragma once
// The only engine object the application calls. Owns one CoreEngine, runs one
// engine stage per call, skips a stage whose settings signature equals the last
// successful run's, turns progress triples into whole percentages, and answers the
// queries behind the layers and palette previews.
//
// Results and failures. A stage operation returns an LuResultCode and never ends the
// process: cancellation (2), out of memory (3), an image-library error or a broken
// internal invariant (1) end the stage, and lastErrorMessage() holds the reason of
// the last failure for the caller to show; the controller stays usable for the next
// stage. A stage's signature is emptied before its engine work starts, together with
// the signatures of the stages whose data that work overwrites, and is stored only
// when the work succeeds, so a cancelled or failed stage leaves nothing that looks
// current. Smoothing and fitting first run their input stage again (segmentation,
// smoothing) when it is not current for the given settings.
//
// Writing writes the last completed fit. Work that overwrites the engine's shapes or
// palette after a fit first copies that fit aside, and the copy is written until the
// next fit completes, so a later stage that is cancelled or fails never takes away the
// result the user still sees. A new picture (or a changed one) drops it; with no fit
// completed since, writing fails.
//
// Threads. One thread at a time runs stage operations (a task worker); the progress
// hook is one per process, so one controller runs stages at a time in the whole
// program. While a stage runs, other threads may only call cancel(), percentDone(),
// runningStage() and alphaKind(); everything else (queries, edits, loading, size
// limits, configuration) runs between stages. stageImageData() is a task worker's
// call too: it builds a new engine beside the current one, which it never touches, and
// takeStagedImage() hands it over between tasks. Shared state and its writers:
//   cancelRequested   atomic; set by cancel() (any thread), cleared by startTask()
//                     (the thread that starts tasks) and by the stage thread when a
//                     stage ends (cancelled, or a write completed despite it);
//   percent_          atomic; written by the stage thread;
//   runningStage_     atomic; written by the stage thread;
//   alphaKindCache    atomic; written by whichever thread computes it first after a load;
//   percentCallback   atomic; set between stages, read by the stage thread;
//   lastError_        guarded by errorMutex_; written by the stage thread and by the
//                     size limits.
//   keptFit_, liveFitIntact_, writeFailure_
//                     the stage thread's own (stage operations and writing), and
//                     the loads between tasks.

#include "ExporterSettings.h"
#include "LuTypes.h"
#include "LuVectorizationSettings.h"
#include "ProgressCalibration.h"
#include "StageProgressListener.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CoreEngine;
class IPercentProgressCallback;
struct BoundaryPiece;

class LuController : public StageProgressListener
{
public:
    static constexpr int kPaletteSlots = 25;

    // The stage operations, numbered as the progress calibration knows them (these are
    // the controller's own numbers, not the scheduler's task types).
    enum class Stage : int {
        None = 0,
        Classification = 1,
        Segmentation = 2,
        PaletteSearch = 3,
        ContourSmoothing = 4,
        BezierFitting = 5,
        VectorWriting = 6,
    };

    // What a size limit did to the picture. Failed: the image library refused the
    // reduced picture; the picture keeps its size and lastErrorMessage() says why.
    enum class ShrinkResult { Unchanged, Shrunk, Failed };

    LuController();
    ~LuController() override;
    LuController(const LuController&) = delete;
    LuController& operator=(const LuController&) = delete;

    bool onStageProgress(int module, int step, int value) override;
    bool onCancelCheck() override { return cancelRequested != 0; }

    // Lifecycle and control.
    void resetEngine();
    // Asks the running stage to stop at its next progress report or cancel check (any
    // thread). A file write stops at the latest just before its rename; a write that
    // has renamed its file has completed and returns 0.
    void cancel() { cancelRequested = 1; }
    // Called when a task starts, before its stage operation: a cancel that arrives
    // after this point is never lost.
    void startTask() { cancelRequested = 0; }
    void clearSignatures();
    void setConfigText(const std::string& text);
    void setPercentCallback(IPercentProgressCallback* callback) { percentCallback = callback; }
    // Why the last stage operation (or segmentation edit) failed; empty after a success
    // or a cancellation.
    std::string lastErrorMessage() const;

    // Stage operations; each returns an LuResultCode.
    int classifyImage(const LuVectorizationSettings& settings);
    int findPalettes(const LuVectorizationSettings& settings, int first, int last);
    int segmentImage(const LuVectorizationSettings& settings);
    int smoothContours(const LuVectorizationSettings& settings);
    int fitBeziers(const LuVectorizationSettings& settings);
    int writeVectorFileW(const std::filesystem::path& path, const ExporterSettings& settings);
    // The same, in the format that formatExtension names (".svg"), whatever extension the
    // file name itself carries: a caller that has recognised the format in another letter
    // case ("Logo.SVG") keeps the user's name.
    int writeVectorFileW(const std::filesystem::path& path, const ExporterSettings& settings,
                         const std::string& formatExtension);
    // Why the last writeVectorFileW failed, one line ("permission denied", "disk full",
    // "unknown extension '.png'", ...); nothing is printed by the engine.
    std::string writeFailureMessage() const;

    // Image input and limits. A load looks at the cancel flag while the image library
    // reads and between the steps after it; a cancelled load returns 2 and leaves the
    // current picture as it was.
    int loadImageData(const uint8_t* bytes, size_t length);
    // Loading that keeps the current picture until the new one is known to be good:
    // decodes into a new, empty engine held beside the current one, which keeps its
    // picture and every result; 0, or 1 when the picture is refused and 2 when the
    // load was cancelled (the new engine is then gone). takeStagedImage() makes the new
    // engine the current one, as resetEngine() followed by loadImageData() would; false
    // when there is none. discardStagedImage() drops it (a load cancelled after it had
    // finished).
    int stageImageData(const uint8_t* bytes, size_t length);
    bool hasStagedImage() const { return staged_ != nullptr; }
    bool takeStagedImage();
    void discardStagedImage();
    // Why the last load failed, one line: "truncated", "too large for memory", "not a
    // supported picture format", ... with the image library's words in brackets.
    std::string loadFailureMessage() const;
    int loadImagePixels(const uint32_t* bgra, int width, int height);
    // Shrinks the picture to the recommended 1.6 million pixels, or to the memory
    // limit of a machine with a KiB of memory of which b KiB are available.
    ShrinkResult limitImageSize();
    static int memoryPixelLimit(unsigned a, unsigned b);
    ShrinkResult limitImageSizeToMemory(unsigned a, unsigned b);
    static void computeShrinkSize(int width, int height, int64_t maxPixels, int& factor, int& newWidth, int& newHeight);

    // Queries.
    const uint32_t* imagePixels() const;
    int imageWidth() const;
    int imageHeight() const;
    int labelMapWidth() const;
    int labelMapHeight() const;
    int alphaKind();
    int shapeCount() const;
    int curveCount() const;
    int shapePieceCount(int shape) const;
    // A shape's straight colour (the engine keeps it premultiplied by alpha); false and
    // zeros for a shape that does not exist.
    bool shapeColor(int shape, int& r, int& g, int& b, int& a) const;
    int shapeLoopCount(int shape) const;
    bool boundaryPiece(int shape, int piece, double out[8], bool& straight, int& reference, bool reverse) const;
    bool beginLoopPieces(int shape, int loop);
    bool nextLoopPiece(double out[8], bool& straight);
    // The straight colour of an even mix of the shape and the shape across the piece;
    // on the image border, the shape's own colour at half its alpha.
    bool pieceEdgeColor(int shape, int piece, int& r, int& g, int& b, int& a) const;
    ArgbColor backgroundColor() const;
    int foundPaletteColor(int k, int i, ArgbColor& color, float& cost) const;
    ArgbColor randomUnusedColor();
    uint32_t* labelColorImage();
    uint32_t* palettePreviewImage(const LuVectorizationSettings& settings);
    bool applySegmentationEdits(const LuVectorizationSettings& settings);

    // Up-to-date tests (each stores the new signature into `out` when given).
    bool needsPaletteSearch(const LuVectorizationSettings& settings, int first, int last, std::string* out,
                            bool resetDone);
    bool needsSegmentation(const LuVectorizationSettings& settings, std::string* out);
    bool segmentationEditsChanged(const LuVectorizationSettings& settings, std::string* out);
    bool needsContourSmoothing(const LuVectorizationSettings& settings, std::string* out);
    bool needsBezierFitting(const LuVectorizationSettings& settings, std::string* out);

    // The stored signatures and the last run's settings, read and set between tasks.
    const std::string& storedPaletteSignature() const { return paletteSig; }
    const std::string& storedSegmentationSignature() const { return segmentationSig; }
    const std::string& storedEditsSignature() const { return editsSig; }
    const std::string& storedSmoothingSignature() const { return smoothingSig; }
    const std::string& storedFittingSignature() const { return fittingSig; }
    void setLastRunSettings(const LuVectorizationSettings& settings) { lastRunSettings = settings; }

    void applySettings(const LuVectorizationSettings& settings, int stage);

    // The stage whose calibration the next progress reports use (the stage operations
    // set it themselves; exposed for the calibration tests), and the colour counts of
    // a palette search.
    void setRunningStage(Stage stage) { runningStage_ = stage; }
    void setPaletteSearchCounts(int first, int last, int current)
    {
        firstColorCount = first;
        lastColorCount = last;
        currentColorCount = current;
    }

    CoreEngine* engine() { return engine_; }
    const LuVectorizationSettings& lastSettings() const { return lastRunSettings; }
    int detectedImageCategory() const { return detectedCategory; }
    // The running stage's whole percentage, and the stage (any thread).
    int percentDone() const { return percent_; }
    Stage runningStage() const { return runningStage_; }

private:
    // Decodes into the engine given, looking at the cancel: 0, 1 (refused, the reason in
    // loadFailure_) or 2 (cancelled).
    int decodeInto(CoreEngine& engine, const uint8_t* bytes, size_t length);
    struct FoundPalette
    {
        std::vector<ArgbColor> colors;
        float cost = 1e10f;
        uint8_t done = 0;
    };

    // The last completed fit, copied aside before work overwrites it.
    struct KeptFit;
    // Called before any work that writes the engine's shapes or palette.
    void keepCompletedFit();
    void forgetCompletedFit();
    template <typename Work>
    int runStage(const LuVectorizationSettings* settings, std::string* signature, const std::string& fresh, Work work);
    void replaceEngine(CoreEngine* engine);
    void beginStage(Stage stage, const char* operation);
    void setError(const std::string& message);
    static void markStale(std::initializer_list<std::string*> signatures);
    void flattenTransparency(int flatten, const ArgbColor& color);
    ShrinkResult shrinkImage(int64_t maximumPixels);
    void collectFoundPalette(int k);
    void rebuildSegmentationFromLabelColors();
    CalibrationTable calibrationTable() const;

    int detectedCategory = -1;
    int firstColorCount = -1;
    int lastColorCount = -1;
    int currentColorCount = 0;
    std::atomic<IPercentProgressCallback*> percentCallback{nullptr};
    LuVectorizationSettings lastRunSettings;
    std::vector<uint32_t> labelColorBuffer;
    std::vector<uint32_t> palettePreviewBuffer;
    std::string paletteSig;
    std::string segmentationSig;
    std::string editsSig;
    std::string smoothingSig;
    std::string fittingSig;
    std::atomic<int> alphaKindCache{-1};
    std::atomic<int> percent_{0};
    std::atomic<uint8_t> cancelRequested{0};
    std::atomic<Stage> runningStage_{Stage::None};
    const char* operationName = "";
    mutable std::mutex errorMutex_;
    std::string lastError_;
    CoreEngine* engine_ = nullptr;
    // A picture loaded beside the current one (stageImageData), its alpha kind, and the
    // reason of the last failed load; written by the loading worker, read between tasks.
    std::unique_ptr<CoreEngine> staged_;
    int stagedAlphaKind_ = -1;
    std::string loadFailure_;
    // liveFitIntact_: the engine's shapes and palette hold the last completed fit,
    // untouched since; otherwise keptFit_, when present, is that fit. writeFailure_:
    // the last write's reason.
    std::unique_ptr<KeptFit> keptFit_;
    bool liveFitIntact_ = false;
    std::string writeFailure_;
    FoundPalette foundPalettes[kPaletteSlots];
    int iterShape = -1;
    int iterLoop = -1;
    int iterPosition = 0;
    int lastForwardedPercent = 0;
};

// Decodes an image file held in memory into a new buffer of width x height BGRA
// pixels (not premultiplied) owned by the caller; 0, or 1 when decoding failed.
int decodeImageToBgra(const uint8_t* bytes, size_t length, std::vector<uint32_t>& pixels, int& width, int& height);

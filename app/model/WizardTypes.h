#pragma once
// The model's vocabulary for the wizard: page ids, the states of the three control
// buttons, the review page's troubleshooting items and remedies, the wizard mode, the
// image layers and the transparency commands. The
// numbers are the ones the pages, the window and saved settings use.

#include <QMetaType>

enum class WizardPageIdType : int {
    LoadImage = 0,
    BatchProcessing = 1,
    BatchSettings = 2,
    BatchSummary = 3,
    WizardMode = 4,
    ImageType = 5,
    Transparency = 6,
    OutputDetail = 7,
    InputQualityBlended = 8,
    InputQualityFlat = 9,
    ColorMode = 10,
    PaletteSelection = 11,
    PaletteSelectionAdvanced = 12,
    ImageSegmentation = 13,
    EditSegmentation = 14,
    PathSmoothing = 15,
    ExportResultAdvanced = 16,
    ExportResultBasic = 17,
    ReviewResult = 18,
    ExportBitmap = 19,
    Working = 20,
    // Pseudo-pages: setting one runs an action that ends on a real page.
    StartClassification = 22,
    StartPaletteSearch = 23,
    StartSegmentationChain = 24,
    ShowResult = 25,
};

// The choice buttons of the pages whose choices are actions, by their place on the
// page. The choices of the image type, quality and colour mode pages are the values
// of the setting they choose (LuImageCategoryType, LuHighMediumLowType,
// LuPaletteModeType).
enum class LoadImageChoice : int {
    Browse = 0,
    Paste = 1,
    Batch = 2,
};

enum class BatchProcessingChoice : int {
    AddImages = 0,
};

enum class BatchSummaryChoice : int {
    OpenExportFolder = 0,
};

enum class WizardModeChoice : int {
    FullyAutomatic = 0,
    Basic = 1,
    Advanced = 2,
};

enum class TransparencyChoice : int {
    Preserve = 0,
    FlattenToWhite = 1,
    FlattenToCustom = 2,
};

enum class ExportResultChoice : int {
    SaveAs = 0,
};

// The review page's troubleshooting items, in the order the page lists them.
enum class TroubleShootingItemId : int {
    SpotsBetweenBoundaries = 0,
    ExtremelyJaggedBoundaries = 1,
    ScanOrDrawing = 2,
    JaggedBoundaries = 3,
    NoisyResult = 4,
    MissingColors = 5,
    DetailsLost = 6,
    TooMuchDetail = 7,
    SmallErrors = 8,
};

// What a troubleshooting item's button does: the category change its item names (with
// blending, without blending, or with blending and a palette), a quality to run again
// with, a palette to pick or flexible colours, or editing the result.
enum class TroubleShootingRemedy : int {
    ItemCategory = 0,
    HighQuality = 1,
    MediumQuality = 2,
    LowQuality = 3,
    PickColors = 4,
    FlexibleColors = 5,
    EditResult = 6,
};

enum class StartOverButtonType : int {
    ResetDisabled = 0,
    StartPageDisabled = 1,
    StartPage = 2,
    Reset = 3,
};

enum class BackButtonType : int {
    BackDisabled = 0,
    Back = 1,
    Revert = 2,
    Cancel = 3,
    CancellingDisabled = 4,
};

enum class NextButtonType : int {
    NextDisabled = 0,
    Next = 1,
    Update = 2,
};

enum class MmWizardModeType : int {
    Basic = 0,
    Advanced = 1,
};

enum class LayerType : int {
    Bitmap = 0,
    Segmentation = 1,
    Fills = 2,
    PaletteImage = 3,
    None = 4,
};

enum class FlattenImageCommandType : int {
    NoMode = -1,
    Preserve = 0,
    PreviewColor = 1,     // fade only; the settings do not change
    ShowCurrentColor = 2, // fade only
    FlattenToWhite = 3,
    FlattenToCustom = 4,
};

Q_DECLARE_METATYPE(WizardPageIdType)
Q_DECLARE_METATYPE(StartOverButtonType)
Q_DECLARE_METATYPE(BackButtonType)
Q_DECLARE_METATYPE(NextButtonType)
Q_DECLARE_METATYPE(MmWizardModeType)
Q_DECLARE_METATYPE(LayerType)
Q_DECLARE_METATYPE(FlattenImageCommandType)

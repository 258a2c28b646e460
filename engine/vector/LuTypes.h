/*
 * Integer codes passed between the engine controller and the application: one result code and four
 * setting choices, each numbered explicitly because the settings record keeps them in plain int
 * fields and compares against the numbers.
 */
#pragma once
// Codes shared by the engine controller and the application.

enum LuResultCode {
    LuResultOk = 0,
    LuResultFailure = 1,
    LuResultCancelled = 2,
    LuResultOutOfMemory = 3,
    LuResultFileNotOpened = 4,
};

enum LuImageCategoryType {
    // -1 marks no choice; LuVectorizationSettings starts imageCategory and flattenImageMode at -1,
    // and its palette signature treats category 1 as anti-aliased.
    LuImageCategoryNone = -1,
    LuImageCategoryPhoto = 0,
    LuImageCategoryLogoBlended = 1,
    LuImageCategoryLogoFlat = 2,
    LuImageCategoryAutoDetect = 3,
};

enum LuHighMediumLowType {
    LuQualityNone = -1,
    LuQualityHigh = 0,
    LuQualityMedium = 1,
    LuQualityLow = 2,
};

enum LuPaletteModeType {
    LuPaletteModeNone = -1,
    LuPaletteModeTwoColors = 0,
    LuPaletteModeFixed = 1,
    LuPaletteModeFlexible = 2,
};

enum FlattenImageModeType {
    FlattenImageModeNone = -1,
    FlattenImageModePreserve = 0,
    FlattenImageModeWhite = 1,
    FlattenImageModeCustom = 2,
};

#pragma once
// The keys of one stored VectorizationSettings in the settings store: the group
// groupPrefix + kind + "::" + index, one key per setting. The defaults not listed
// here are those of a fresh engine record. Files written by earlier versions are read
// with these same names, so a name never changes.

#include <QLatin1String>

namespace SettingsKeys::Vectorization {

inline constexpr QLatin1StringView groupPrefix{"LuQt::VectorizationSettings::"};
inline constexpr QLatin1StringView groupSeparator{"::"};

// The kinds of stored settings: the recent basic ones, the saved advanced ones, the
// current settings and the batch's.
inline constexpr QLatin1StringView recentBasicKind{"basic"};
inline constexpr QLatin1StringView savedAdvancedKind{"adv"};
inline constexpr QLatin1StringView currentKind{"default"};
inline constexpr QLatin1StringView batchKind{"batch"};
// The current and the batch settings are entry "0" of their kind, under their kind's name.
inline constexpr QLatin1StringView singleEntryIndex{"0"};

inline constexpr QLatin1StringView name{"name"};
inline constexpr QLatin1StringView nameDefault{"not named"};
inline constexpr QLatin1StringView flattenImageMode{"flatten_image_mode"};
inline constexpr int flattenImageModeDefault = 0;
inline constexpr QLatin1StringView flattenImageColor{"flatten_image_color"};
inline constexpr unsigned flattenImageColorDefault = 0;
inline constexpr QLatin1StringView recommendedFlattenImageMode{"recommended_flatten_image_mode"};
inline constexpr int recommendedFlattenImageModeDefault = 0;
inline constexpr QLatin1StringView advNumColors{"adv_num_colors"};
inline constexpr QLatin1StringView advColorSensitivity{"adv_color_sensitivity"};
inline constexpr QLatin1StringView advUsePaletteAa{"adv_use_palette_aa"};
inline constexpr QLatin1StringView advSegmentationComplexity{"adv_segmentation_complexity"};
inline constexpr QLatin1StringView advMinNumPixels{"adv_min_num_pixels"};
inline constexpr QLatin1StringView advAntiAliasingRejection{"adv_anti_aliasing_rejection"};
inline constexpr QLatin1StringView advClusterColors{"adv_cluster_colors"};
inline constexpr QLatin1StringView advContourSmoothness{"adv_contour_smoothness"};
inline constexpr QLatin1StringView advDetectSharpCorners{"adv_detect_sharp_corners"};
inline constexpr QLatin1StringView advCurveComplexity{"adv_curve_complexity"};
inline constexpr QLatin1StringView advUseContourAa{"adv_use_contour_aa"};
inline constexpr QLatin1StringView useAdvancedMode{"use_advanced_mode"};
inline constexpr QLatin1StringView imageCategory{"image_category"};
inline constexpr QLatin1StringView imageQuality{"image_quality"};
inline constexpr QLatin1StringView batchNumColors{"batch_num_colors"};
inline constexpr int batchNumColorsDefault = 0;
inline constexpr QLatin1StringView paletteMode{"palette_mode"};
inline constexpr QLatin1StringView numPaletteColors{"num_palette_colors"};
inline constexpr int numPaletteColorsDefault = 3;

} // namespace SettingsKeys::Vectorization

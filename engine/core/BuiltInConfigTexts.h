#pragma once
// The ten configuration texts built into the engine, and the rule that chooses one
// for a stage. Each text sets every registered parameter.
//
//   0 to 2  basic mode, photograph, quality high, medium, low
//   3 to 5  basic mode, logo with blended edges, quality high, medium, low
//           (4 is also the advanced-mode text)
//   6 to 8  basic mode, logo without blended edges, quality high, medium, low
//   9       base text: classification and palette search

#include <string_view>

class BuiltInConfigTexts
{
public:
    static constexpr int Count = 10;
    static constexpr int AdvancedModeText = 4;
    static constexpr int BaseText = 9;

    // Engine stages that parse a text, numbered as the controller numbers them
    // when it applies settings.
    enum Stage {
        Classification = 0,
        PaletteSearch = 1,
        Segmentation = 2,
        ContourSmoothing = 3,
        BezierFitting = 4,
    };

    // Text i; an empty text for an index outside [0, Count).
    static std::string_view text(int index);

    // The text a stage parses. category: 0 photograph, 1 logo with blended edges,
    // 2 logo without blended edges, anything else (auto-detect, none) as a
    // photograph; quality: 0 high, 1 medium, 2 low, anything else as medium.
    static int indexFor(int stage, bool advancedMode, int category, int quality);
};

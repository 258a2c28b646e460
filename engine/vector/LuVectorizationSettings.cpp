/*
 * Resets the engine settings record and turns it into text signatures, one per processing stage.
 * The stages chain: the smoothing signature contains the segmentation signature plus the edit
 * list, and the fitting signature contains the smoothing one. A change that touches an earlier
 * stage therefore alters every later signature, while the palette signature stands apart. All
 * numeric text goes through a classic-locale stream so the same settings give the same text under
 * any global locale.
 */
#include "LuVectorizationSettings.h"

#include <locale>
#include <sstream>

namespace {

// Without the classic locale a user locale could change decimal separators or digit grouping, and
// unchanged settings would then look like a new run.
std::ostringstream signatureStream()
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    return out;
}

} // namespace

void LuVectorizationSettings::setDefaults()
{
    imageCategory = -1;
    imageQuality = 1;
    advancedSettings = AdvVectorizationSettings();
    useAdvancedMode = false;
    paletteColors.clear();
    paletteMode = 1;
    batchNumColors = 0;
    flattenImageMode = -1;
    flattenImageColor = {0, 0, 0, 0};
    recommendedFlattenImageMode = -1;
}

std::string LuVectorizationSettings::paletteSignature() const
{
    auto out = signatureStream();
    // In advanced mode the user's flag decides; in basic mode only category 1
    // (LuImageCategoryLogoBlended) counts as anti-aliased.
    const bool antiAliased = useAdvancedMode ? advancedSettings.usePaletteAa : imageCategory == 1;
    out << (antiAliased ? "antialiased" : "aliased") << flattenImageMode << formatFloat4(flattenImageColor.data())
        << advancedSettings.colorSensitivity;
    return out.str();
}

std::string LuVectorizationSettings::segmentationSignature() const
{
    auto out = signatureStream();
    out << flattenImageMode << " " << formatFloat4(flattenImageColor.data()) << " ";
    if (useAdvancedMode) {
        const AdvVectorizationSettings& a = advancedSettings;
        out << "adv" << a.segmentationComplexity << " " << a.minNumPixels << " " << a.antiAliasingRejection << " "
            << int(a.clusterColors);
    } else {
        out << "basic " << imageCategory << " " << imageQuality;
    }
    out << " ";
    // Palette colours enter only for modes 0 and 1, so in flexible mode a colour change leaves
    // segmentation current; any other mode, such as -1, adds nothing here.
    if (paletteMode == 0 || paletteMode == 1) {
        out << (paletteMode == 0 ? "two colors " : "fixed ");
        for (const ArgbColor& c : paletteColors)
            out << formatFloat4(c.data());
    } else if (paletteMode == 2) {
        out << "flexible";
    }
    return out.str();
}

std::string LuVectorizationSettings::editsSignature() const
{
    std::string text;
    for (const ToolActionRecord& r : toolActions)
        text += r.toString();
    return text;
}

std::string LuVectorizationSettings::smoothingSignature() const
{
    auto out = signatureStream();
    // Tool edits enter at this stage, so a new edit makes smoothing and fitting stale but leaves
    // segmentation current.
    out << segmentationSignature() << editsSignature();
    if (useAdvancedMode)
        out << " " << advancedSettings.contourSmoothness << " " << advancedSettings.detectSharpCorners << " "
            << int(advancedSettings.useContourAa);
    return out.str();
}

std::string LuVectorizationSettings::fittingSignature() const
{
    auto out = signatureStream();
    out << smoothingSignature();
    if (useAdvancedMode)
        out << advancedSettings.curveComplexity;
    return out.str();
}

/*
 * Holds the engine's settings record with three recommendations and a list of palettes, one entry
 * per colour count, and tells widgets of changes by signal. Setters store a value and announce it
 * through emitBasic, emitAdvanced or their own signalsAllowed() check; several skip both when the
 * value is unchanged, and some store without any signal. The palette list is three parallel lists
 * (colours, scores, filled flags) that addPalette and clearPalettesAndRecommendations keep the
 * same length; entry i is created with i + 1 colours. Choosing an entry with setPaletteFromList
 * remembers it, so revertPaletteEdits can undo later edits.
 */
#include "VectorizationSettings.h"

#include "EngineColor.h"

#include <algorithm>

namespace {

// The colours of a palette as sorted 32-bit values: two palettes holding the same
// colours in another order offer the same choice.
QList<QRgb> colorSet(const VectorizationSettings::ColorList& colors)
{
    QList<QRgb> set;
    set.reserve(colors.size());
    for (const QColor& color : colors)
        set.append(color.rgba());
    // Sorting makes the comparison order-free: red, blue and blue, red give the same list.
    // Duplicates are kept, so two reds and a blue differ from a red and two blues.
    std::sort(set.begin(), set.end());
    return set;
}

} // namespace

VectorizationSettings::VectorizationSettings(QObject* parent)
    : QObject(parent)
{
    settings_.setDefaults();
    clearPalettesAndRecommendations();
}

// Takes the record, recommendations and palette list, but not the parent, the edited flag or the
// palette remembered for revertPaletteEdits, and emits nothing.
VectorizationSettings::VectorizationSettings(const VectorizationSettings& other)
    : QObject(nullptr)
{
    copyFrom(other, true);
}

VectorizationSettings& VectorizationSettings::operator=(const VectorizationSettings& other)
{
    if (this != &other)
        copyFrom(other, true);
    return *this;
}

QColor VectorizationSettings::flattenImageColor() const
{
    return EngineColor::fromFloatsAsIs(settings_.flattenImageColor);
}

QColor VectorizationSettings::paletteColor(int index) const
{
    // An index outside the palette gives an invalid QColor instead of reading past the end.
    if (index < 0 || index >= paletteSize())
        return QColor();
    return colorFromArgbF(settings_.paletteColors[size_t(index)]);
}

bool VectorizationSettings::isPaletteValid() const
{
    // Only the two-colour and fixed modes need colours of their own; in any other mode an empty
    // palette is still valid.
    if (settings_.paletteMode != LuPaletteModeTwoColors && settings_.paletteMode != LuPaletteModeFixed)
        return true;
    return !settings_.paletteColors.empty();
}

void VectorizationSettings::resetToDefaults()
{
    settings_.setDefaults();
    clearPalettesAndRecommendations();
}

void VectorizationSettings::clearPalettesAndRecommendations()
{
    // The recommendation setters below emit through emitBasic, so they run with the depth raised;
    // the unconditional emits after it cover their changes.
    raiseSignalBlockDepth();
    if (recommendedImageCategory_ != -1)
        setRecommendedImageCategory(LuImageCategoryNone);
    if (recommendedImageQuality_ != -1)
        setRecommendedImageQuality(LuQualityNone);
    if (recommendedPaletteMode_ != -1)
        setRecommendedPaletteMode(LuPaletteModeNone);
    settings_.clearPaletteColors();
    paletteList_.clear();
    paletteScores_.clear();
    paletteFilled_.clear();
    lowerSignalBlockDepth();
    // The palette has just been emptied, so no edits remain to flag.
    paletteEdited_ = false;
    // Everything the widgets show may have changed: tell them regardless of the depth.
    emit advancedSettingsChanged();
    emit basicSettingsChanged();
    emit paletteChanged();
    emit paletteSetFromList(false);
}

void VectorizationSettings::keepToBatchChoices()
{
    LuVectorizationSettings& v = settings_;
    // Leaves an offered value alone and returns false; otherwise puts in the first choice and
    // returns true, which decides whether a signal follows.
    const auto keep = [](int& value, bool offered, int firstChoice) {
        if (offered)
            return false;
        value = firstChoice;
        return true;
    };
    bool basic =
        keep(v.imageCategory, v.imageCategory >= LuImageCategoryPhoto && v.imageCategory <= LuImageCategoryAutoDetect,
             LuImageCategoryPhoto);
    // |= does not short-circuit, so every field is checked even after an earlier one changed. A
    // two-colour palette mode, for example, is not offered below and becomes the fixed mode.
    basic |= keep(v.imageQuality, v.imageQuality >= LuQualityHigh && v.imageQuality <= LuQualityLow, LuQualityLow);
    basic |= keep(v.paletteMode, v.paletteMode == LuPaletteModeFixed || v.paletteMode == LuPaletteModeFlexible,
                  LuPaletteModeFixed);
    // A count of 0 is kept; any other count outside kBatchMinColors to kBatchMaxColors becomes
    // kBatchMinColors.
    basic |= keep(v.batchNumColors,
                  v.batchNumColors == 0 || (v.batchNumColors >= kBatchMinColors && v.batchNumColors <= kBatchMaxColors),
                  kBatchMinColors);
    const bool flatten =
        keep(v.flattenImageMode,
             v.flattenImageMode == FlattenImageModePreserve || v.flattenImageMode == FlattenImageModeWhite,
             FlattenImageModePreserve);
    if (basic)
        emitBasic();
    if (flatten && signalsAllowed())
        emit flattenSettingsChanged();
}

void VectorizationSettings::copyFrom(const VectorizationSettings& other, bool withPaletteList)
{
    // Fields only, no signal. With withPaletteList false the object keeps its own list, scores and
    // filled flags.
    recommendedImageCategory_ = other.recommendedImageCategory_;
    recommendedImageQuality_ = other.recommendedImageQuality_;
    recommendedPaletteMode_ = other.recommendedPaletteMode_;
    settings_ = other.settings_;
    if (withPaletteList) {
        paletteList_ = other.paletteList_;
        paletteScores_ = other.paletteScores_;
        paletteFilled_ = other.paletteFilled_;
    }
}

void VectorizationSettings::copyAdvancedFrom(const VectorizationSettings& other)
{
    // Category, quality, flatten settings and recommendations stay as they were; only the advanced
    // record, the mode switch and the palette are taken.
    settings_.advancedSettings = other.settings_.advancedSettings;
    settings_.useAdvancedMode = other.settings_.useAdvancedMode;
    settings_.paletteColors = other.settings_.paletteColors;
    settings_.numPaletteColors = other.settings_.numPaletteColors;
    settings_.paletteMode = other.settings_.paletteMode;
    if (signalsAllowed()) {
        emit advancedSettingsChanged();
        emit basicSettingsChanged();
    }
}

ArgbColor VectorizationSettings::colorToArgbF(const QColor& color)
{
    return EngineColor::toEngine(color);
}

QColor VectorizationSettings::colorFromArgbF(const ArgbColor& argb)
{
    return EngineColor::fromEngine(argb);
}

QString VectorizationSettings::imageCategoryText(int category)
{
    switch (category) {
    case LuImageCategoryNone: return tr("No category");
    case LuImageCategoryPhoto: return tr("Photograph");
    case LuImageCategoryLogoBlended: return tr("Logo with blending");
    case LuImageCategoryLogoFlat: return tr("Logo without blending");
    case LuImageCategoryAutoDetect: return tr("Auto-detect");
    // A value without a name gives an empty string.
    default: return QString();
    }
}

QString VectorizationSettings::imageQualityText(int quality)
{
    switch (quality) {
    case LuQualityNone: return tr("No quality");
    case LuQualityHigh: return tr("High");
    case LuQualityMedium: return tr("Medium");
    case LuQualityLow: return tr("Low");
    default: return QString();
    }
}

QString VectorizationSettings::paletteModeText(int mode)
{
    switch (mode) {
    case LuPaletteModeNone: return tr("No palette");
    case LuPaletteModeTwoColors: return tr("Two colors");
    case LuPaletteModeFixed: return tr("Fixed Palette");
    case LuPaletteModeFlexible: return tr("Flexible Palette");
    default: return QString();
    }
}

QString VectorizationSettings::flattenModeText(int mode)
{
    switch (mode) {
    case FlattenImageModeNone: return tr("No transparency mode");
    case FlattenImageModePreserve: return tr("Preserve transparency");
    case FlattenImageModeWhite: return tr("Flatten to white");
    case FlattenImageModeCustom: return tr("Flatten to custom color");
    default: return QString();
    }
}

QString VectorizationSettings::summaryText(const QString& separator) const
{
    QString text;
    switch (settings_.imageCategory) {
    // Each named category and quality is followed by the separator, the palette part is not:
    // Photograph, High and a fixed palette of 8 colours with ", " give "Photograph, High, 8
    // colors", while an unnamed palette mode leaves a trailing ", ".
    case LuImageCategoryPhoto: text += tr("Photograph") + separator; break;
    case LuImageCategoryLogoBlended: text += tr("Anti-aliased logo") + separator; break;
    case LuImageCategoryLogoFlat: text += tr("Logo") + separator; break;
    default: break;
    }
    switch (settings_.imageQuality) {
    case LuQualityHigh: text += tr("High") + separator; break;
    case LuQualityMedium: text += tr("Medium") + separator; break;
    case LuQualityLow: text += tr("Low") + separator; break;
    default: break;
    }
    switch (settings_.paletteMode) {
    case LuPaletteModeTwoColors: text += tr("Two colors"); break;
    case LuPaletteModeFixed:
        // A fixed palette with no count set is named without a number.
        if (settings_.numPaletteColors <= 0)
            text += tr("Fixed colors");
        else
            text += tr("%1 colors").arg(settings_.numPaletteColors);
        break;
    case LuPaletteModeFlexible: text += tr("Flexible colors"); break;
    default: break;
    }
    return text;
}

void VectorizationSettings::emitBasic()
{
    if (signalsAllowed())
        emit basicSettingsChanged();
}

void VectorizationSettings::emitAdvanced()
{
    if (signalsAllowed())
        emit advancedSettingsChanged();
}

void VectorizationSettings::setImageCategory(int category)
{
    // An unchanged value stores nothing and emits nothing.
    if (settings_.imageCategory == category)
        return;
    settings_.imageCategory = category;
    emitBasic();
}

void VectorizationSettings::setImageCategory(LuImageCategoryType category)
{
    setImageCategory(int(category));
}

void VectorizationSettings::setImageQuality(int quality)
{
    if (settings_.imageQuality == quality)
        return;
    settings_.imageQuality = quality;
    emitBasic();
}

void VectorizationSettings::setImageQuality(LuHighMediumLowType quality)
{
    setImageQuality(int(quality));
}

void VectorizationSettings::setPaletteMode(int mode)
{
    // No unchanged check here: every call emits the advanced and then the basic signal when
    // signals are allowed.
    settings_.paletteMode = mode;
    emitAdvanced();
    emitBasic();
}

void VectorizationSettings::setPaletteMode(LuPaletteModeType mode)
{
    setPaletteMode(int(mode));
}

void VectorizationSettings::setRecommendedImageCategory(LuImageCategoryType category)
{
    if (recommendedImageCategory_ == int(category))
        return;
    recommendedImageCategory_ = int(category);
    emitBasic();
}

void VectorizationSettings::setRecommendedImageQuality(LuHighMediumLowType quality)
{
    if (recommendedImageQuality_ == int(quality))
        return;
    recommendedImageQuality_ = int(quality);
    emitBasic();
}

void VectorizationSettings::setRecommendedPaletteMode(LuPaletteModeType mode)
{
    if (recommendedPaletteMode_ == int(mode))
        return;
    recommendedPaletteMode_ = int(mode);
    emitBasic();
}

void VectorizationSettings::setRecommendedFlattenImageMode(FlattenImageModeType mode)
{
    // Stored in the engine record with no signal.
    settings_.recommendedFlattenImageMode = int(mode);
}

void VectorizationSettings::setFlattenImageMode(int mode)
{
    // Emits even when the mode is unchanged.
    settings_.flattenImageMode = mode;
    if (signalsAllowed())
        emit flattenSettingsChanged();
}

void VectorizationSettings::setFlattenImageMode(FlattenImageModeType mode)
{
    setFlattenImageMode(int(mode));
}

void VectorizationSettings::setFlattenImageColor(const QColor& color)
{
    // This setter, setBatchNumColors and setAdvancedModeSettings store without any signal.
    settings_.flattenImageColor = EngineColor::toFloatsAsIs(color);
}

void VectorizationSettings::setBatchNumColors(int count)
{
    settings_.batchNumColors = count;
}

void VectorizationSettings::setAdvancedModeSettings(const AdvVectorizationSettings& values)
{
    settings_.advancedSettings = values;
}

void VectorizationSettings::setUseAdvancedMode(bool use)
{
    if (settings_.useAdvancedMode == use)
        return;
    settings_.useAdvancedMode = use;
    emitAdvanced();
}

void VectorizationSettings::setAdvInt(int AdvVectorizationSettings::*field, int value)
{
    // The member pointer picks the field, so each advanced int setter shares this one unchanged
    // check and signal.
    if (settings_.advancedSettings.*field == value)
        return;
    settings_.advancedSettings.*field = value;
    emitAdvanced();
}

void VectorizationSettings::setAdvBool(bool AdvVectorizationSettings::*field, bool value)
{
    if (settings_.advancedSettings.*field == value)
        return;
    settings_.advancedSettings.*field = value;
    emitAdvanced();
}

void VectorizationSettings::setAdvNumColors(int value)
{
    setAdvInt(&AdvVectorizationSettings::numColors, value);
}

void VectorizationSettings::setAdvColorSensitivity(int value)
{
    setAdvInt(&AdvVectorizationSettings::colorSensitivity, value);
}

void VectorizationSettings::setAdvSegmentationComplexity(int value)
{
    setAdvInt(&AdvVectorizationSettings::segmentationComplexity, value);
}

void VectorizationSettings::setAdvMinNumPixels(int value)
{
    setAdvInt(&AdvVectorizationSettings::minNumPixels, value);
}

void VectorizationSettings::setAdvAntiAliasingRejection(int value)
{
    setAdvInt(&AdvVectorizationSettings::antiAliasingRejection, value);
}

void VectorizationSettings::setAdvContourSmoothness(int value)
{
    setAdvInt(&AdvVectorizationSettings::contourSmoothness, value);
}

void VectorizationSettings::setAdvCurveComplexity(int value)
{
    setAdvInt(&AdvVectorizationSettings::curveComplexity, value);
}

void VectorizationSettings::setAdvDetectSharpCorners(bool value)
{
    // Held as an int 0 or 1 in the engine record.
    setAdvInt(&AdvVectorizationSettings::detectSharpCorners, value ? 1 : 0);
}

void VectorizationSettings::setAdvUsePaletteAa(bool value)
{
    setAdvBool(&AdvVectorizationSettings::usePaletteAa, value);
}

void VectorizationSettings::setAdvClusterColors(bool value)
{
    setAdvBool(&AdvVectorizationSettings::clusterColors, value);
}

void VectorizationSettings::setAdvUseContourAa(bool value)
{
    setAdvBool(&AdvVectorizationSettings::useContourAa, value);
}

void VectorizationSettings::markPaletteCustomized()
{
    // paletteChanged is sent before the edited flag is set, so its handlers still see the old
    // flag; paletteCustomized follows it. Neither goes through signalsAllowed().
    emit paletteChanged();
    paletteEdited_ = true;
    emit paletteCustomized(true);
}

void VectorizationSettings::setPaletteColor(int index, const QColor& color)
{
    // An index outside the palette writes nothing but still marks the palette customized.
    if (index >= 0 && index < paletteSize())
        settings_.paletteColors[size_t(index)] = colorToArgbF(color);
    markPaletteCustomized();
}

void VectorizationSettings::addColor()
{
    // At maxPaletteColors the call does nothing; otherwise an opaque white colour is appended and
    // the count follows the new size.
    if (paletteSize() >= maxPaletteColors)
        return;
    settings_.paletteColors.push_back(colorToArgbF(QColor(255, 255, 255, 255)));
    settings_.numPaletteColors = paletteSize();
    markPaletteCustomized();
}

void VectorizationSettings::deleteColor(int index)
{
    // An index outside the palette is ignored rather than erasing past the end.
    if (index < 0 || index >= paletteSize())
        return;
    settings_.paletteColors.erase(settings_.paletteColors.begin() + index);
    settings_.numPaletteColors = paletteSize();
    markPaletteCustomized();
}

void VectorizationSettings::setPaletteFromList(int index)
{
    // Entry 0, the one-colour palette, is never applied, nor is an index past the list.
    if (index < 1 || index >= paletteList_.size())
        return;
    std::vector<ArgbColor> palette;
    palette.reserve(size_t(paletteList_[index].size()));
    for (const QColor& color : paletteList_[index])
        palette.push_back(colorToArgbF(color));
    settings_.paletteColors = palette;
    settings_.numPaletteColors = int(palette.size());
    // The advanced colour count follows the chosen palette as well.
    settings_.advancedSettings.numColors = int(palette.size());
    // Remembered so revertPaletteEdits can restore exactly this palette.
    paletteFromList_ = palette;
    emit paletteChanged();
    paletteEdited_ = false;
    emit paletteSetFromList(false);
}

void VectorizationSettings::revertPaletteEdits()
{
    // Brings back the palette of the last setPaletteFromList, dropping every colour edit made
    // since, and clears the edited flag.
    settings_.paletteColors = paletteFromList_;
    settings_.numPaletteColors = paletteSize();
    emit paletteChanged();
    paletteEdited_ = false;
    emit paletteSetFromList(false);
}

void VectorizationSettings::addPalette(bool emitChange)
{
    const int count = int(paletteList_.size());
    if (count >= maxPaletteListEntries)
        return;
    // With 3 entries, this appends a 4-colour list of default colours at index 3, with the unset
    // score and not filled.
    paletteList_.append(ColorList(count + 1));
    paletteScores_.append(unsetScore);
    paletteFilled_.append(false);
    // The first entry and quiet additions send no paletteListChanged.
    if (count > 0 && emitChange)
        emit paletteListChanged();
}

void VectorizationSettings::addPalette()
{
    addPalette(true);
}

void VectorizationSettings::setPaletteListEntry(int num_colors, const ColorList& colors, float score)
{
    // A list longer than the count is rejected; a shorter one is accepted and replaces the entry
    // whole.
    if (num_colors > maxPaletteListEntries - 1 || num_colors < 1 || colors.size() > num_colors)
        return;
    // Quiet growth: num_colors 5 on an empty list appends five entries, of 1 to 5 colours, and the
    // colours go to index 4. No signal is sent.
    while (paletteList_.size() < num_colors)
        addPalette(false);
    paletteList_[num_colors - 1] = colors;
    paletteScores_[num_colors - 1] = score;
    paletteFilled_[num_colors - 1] = true;
}

bool VectorizationSettings::paletteListEntryRepeats(int index) const
{
    // Only filled entries from index 1 up to this one are compared, so entries 0 and 1 never count
    // as repeats.
    if (index < 2 || index >= paletteList_.size())
        return false;
    const QList<QRgb> own = colorSet(paletteList_[index]);
    for (int i = 1; i < index; ++i)
        if (paletteFilled_[i] && colorSet(paletteList_[i]) == own)
            return true;
    return false;
}

int VectorizationSettings::paletteListEntryOfCurrentPalette() const
{
    // An edited or empty palette is never reported as a list entry.
    if (paletteEdited_ || settings_.paletteColors.empty())
        return -1;
    ColorList current;
    // The current colours go through paletteColor, the same conversion the list comparison needs.
    for (int j = 0; j < paletteSize(); ++j)
        current.append(paletteColor(j));
    const QList<QRgb> own = colorSet(current);
    // The first filled match from index 1 wins; entry 0 is never returned.
    for (int i = 1; i < paletteList_.size(); ++i)
        if (paletteFilled_[i] && colorSet(paletteList_[i]) == own)
            return i;
    return -1;
}

void VectorizationSettings::setPaletteListColor(int num_colors, int index, const QColor& color, float score)
{
    // Out-of-range counts and positions are ignored instead of writing outside an entry.
    if (num_colors > maxPaletteListEntries - 1 || num_colors < 1 || index < 0 || index >= num_colors)
        return;
    // Grows the list quietly, as setPaletteListEntry does, before one colour is written and the
    // entry marked filled.
    while (paletteList_.size() < num_colors)
        addPalette(false);
    paletteList_[num_colors - 1][index] = color;
    paletteScores_[num_colors - 1] = score;
    paletteFilled_[num_colors - 1] = true;
}

// VectorizationSettings: its place in the settings store, each named set saved and
// loaded under a group of its own.
#include "VectorizationSettings.h"

#include "AppSettings.h"
#include "EngineColor.h"
#include "SettingsKeysVectorization.h"

#include <QSettings>

namespace {

namespace Keys = SettingsKeys::Vectorization;

// Values read back from the INI store are strings; an unreadable value counts as absent.
int readInt(const QSettings& store, const QString& key, int fallback)
{
    // An absent key gives an invalid QVariant and so the fallback; a present value that toInt
    // cannot parse, such as "abc", also gives the fallback, while "12" gives 12.
    const QVariant value = store.value(key);
    if (!value.isValid())
        return fallback;
    bool ok = false;
    const int result = value.toInt(&ok);
    return ok ? result : fallback;
}

// Accepts "true", "1", "false" and "0" in any case and with surrounding spaces, so " TRUE " reads
// as true; any other text gives the fallback. Values that are not strings go through
// QVariant::toBool.
bool readBool(const QSettings& store, const QString& key, bool fallback)
{
    const QVariant value = store.value(key);
    if (!value.isValid())
        return fallback;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return true;
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return false;
        return fallback;
    }
    return value.toBool();
}

// Parses as 64 bits, so an opaque colour written as an unsigned QRgb above the int range still
// reads back; 4294967295 parses and keeps its low 32 bits, 0xffffffff. Text that does not parse
// gives the fallback.
quint32 readUInt32(const QSettings& store, const QString& key, quint32 fallback)
{
    const QVariant value = store.value(key);
    if (!value.isValid())
        return fallback;
    bool ok = false;
    const qlonglong result = value.toLongLong(&ok);
    return ok ? quint32(result & 0xffffffffLL) : fallback;
}

} // namespace

// The group joins the prefix, the kind, the separator and the index, so the same index under two
// kinds names two separate groups.
QString VectorizationSettings::settingsGroup(const QString& index, const QString& kind)
{
    return Keys::groupPrefix + kind + Keys::groupSeparator + index;
}

// Opens the program's store for this one call and writes through the overload taking a QSettings.
void VectorizationSettings::save(const QString& index, const QString& kind, const QString& name) const
{
    const auto store = AppSettings::open();
    save(*store, index, kind, name);
}

// Opens the program's store for this one call and reads through the overload taking a QSettings;
// answers the stored name.
QString VectorizationSettings::load(const QString& index, const QString& kind)
{
    const auto store = AppSettings::open();
    return load(*store, index, kind);
}

// Every key is written inside the set's group, which endGroup closes. Only the name and the engine
// record's scalar values are written; the palette, the palette list and the recommendations other
// than the flatten mode are not.
void VectorizationSettings::save(QSettings& store, const QString& index, const QString& kind, const QString& name) const
{
    const AdvVectorizationSettings& a = settings_.advancedSettings;
    store.beginGroup(settingsGroup(index, kind));
    store.setValue(Keys::name, name);
    store.setValue(Keys::flattenImageMode, settings_.flattenImageMode);
    store.setValue(Keys::flattenImageColor, uint(flattenImageColor().rgba()));
    store.setValue(Keys::recommendedFlattenImageMode, settings_.recommendedFlattenImageMode);
    store.setValue(Keys::advNumColors, a.numColors);
    store.setValue(Keys::advColorSensitivity, a.colorSensitivity);
    store.setValue(Keys::advUsePaletteAa, a.usePaletteAa);
    store.setValue(Keys::advSegmentationComplexity, a.segmentationComplexity);
    store.setValue(Keys::advMinNumPixels, a.minNumPixels);
    store.setValue(Keys::advAntiAliasingRejection, a.antiAliasingRejection);
    store.setValue(Keys::advClusterColors, a.clusterColors);
    store.setValue(Keys::advContourSmoothness, a.contourSmoothness);
    store.setValue(Keys::advDetectSharpCorners, a.detectSharpCorners);
    store.setValue(Keys::advCurveComplexity, a.curveComplexity);
    store.setValue(Keys::advUseContourAa, a.useContourAa);
    store.setValue(Keys::useAdvancedMode, settings_.useAdvancedMode);
    store.setValue(Keys::imageCategory, settings_.imageCategory);
    store.setValue(Keys::imageQuality, settings_.imageQuality);
    store.setValue(Keys::batchNumColors, settings_.batchNumColors);
    store.setValue(Keys::paletteMode, settings_.paletteMode);
    store.setValue(Keys::numPaletteColors, settings_.numPaletteColors);
    store.endGroup();
}

// Keys missing from the group fall back to a freshly built engine record, or to the key file's own
// defaults for the name, the flatten values and the two colour counts. The palette and the palette
// list stay as they were.
QString VectorizationSettings::load(QSettings& store, const QString& index, const QString& kind)
{
    const LuVectorizationSettings fresh;
    const AdvVectorizationSettings& d = fresh.advancedSettings;
    AdvVectorizationSettings& a = settings_.advancedSettings;

    store.beginGroup(settingsGroup(index, kind));
    const QString name = store.value(Keys::name, QString(Keys::nameDefault)).toString();
    settings_.flattenImageMode = readInt(store, Keys::flattenImageMode, Keys::flattenImageModeDefault);
    // This is the only signal load emits, and only while the block depth is 0 or lower; the
    // advanced and basic values change silently, so the caller refreshes widgets itself.
    if (signalsAllowed())
        emit flattenSettingsChanged();
    const QRgb flatten = readUInt32(store, Keys::flattenImageColor, Keys::flattenImageColorDefault);
    // Only red, green and blue are taken from the stored QRgb, so the colour handed to the engine
    // is always opaque; a stored 0x00FFFFFF comes back as opaque white.
    settings_.flattenImageColor = EngineColor::toFloatsAsIs(QColor(qRed(flatten), qGreen(flatten), qBlue(flatten)));
    settings_.recommendedFlattenImageMode =
        readInt(store, Keys::recommendedFlattenImageMode, Keys::recommendedFlattenImageModeDefault);
    a.numColors = readInt(store, Keys::advNumColors, d.numColors);
    a.colorSensitivity = readInt(store, Keys::advColorSensitivity, d.colorSensitivity);
    a.usePaletteAa = readBool(store, Keys::advUsePaletteAa, d.usePaletteAa);
    a.segmentationComplexity = readInt(store, Keys::advSegmentationComplexity, d.segmentationComplexity);
    a.minNumPixels = readInt(store, Keys::advMinNumPixels, d.minNumPixels);
    a.antiAliasingRejection = readInt(store, Keys::advAntiAliasingRejection, d.antiAliasingRejection);
    a.clusterColors = readBool(store, Keys::advClusterColors, d.clusterColors);
    a.contourSmoothness = readInt(store, Keys::advContourSmoothness, d.contourSmoothness);
    // Read as an int, matching the int that save writes; the getter treats any value other than 0
    // as true.
    a.detectSharpCorners = readInt(store, Keys::advDetectSharpCorners, d.detectSharpCorners);
    a.curveComplexity = readInt(store, Keys::advCurveComplexity, d.curveComplexity);
    a.useContourAa = readBool(store, Keys::advUseContourAa, d.useContourAa);
    settings_.useAdvancedMode = readBool(store, Keys::useAdvancedMode, fresh.useAdvancedMode);
    settings_.imageCategory = readInt(store, Keys::imageCategory, fresh.imageCategory);
    settings_.imageQuality = readInt(store, Keys::imageQuality, fresh.imageQuality);
    settings_.batchNumColors = readInt(store, Keys::batchNumColors, Keys::batchNumColorsDefault);
    settings_.paletteMode = readInt(store, Keys::paletteMode, fresh.paletteMode);
    settings_.numPaletteColors = readInt(store, Keys::numPaletteColors, Keys::numPaletteColorsDefault);
    store.endGroup();
    // The name comes from inside the group, read before endGroup, and falls back to the key file's
    // default name.
    return name;
}

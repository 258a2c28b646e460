#pragma once
// VectorizationSettings: the settings of one vectorization as the user interface
// sees them. It embeds the engine record LuVectorizationSettings that every task
// receives a copy of, and adds what only the interface needs: the recommendations
// of classification, the palette list found by the palette search (entry i holds
// what the search found for i+1 colours: fewer when the picture has fewer; at most
// 25 entries) with a score and a filled flag per entry, the palette as last taken
// from the list and whether the user edited it since.
//
// Colours given and answered here (the palette list, paletteColor, setPaletteColor)
// are straight, as the window shows them; the engine record holds the palette
// premultiplied, converted by colorToArgbF and colorFromArgbF. The flatten colour
// crosses as it is (EngineColor::toFloatsAsIs): the engine composites the picture over
// it only when it is opaque, and "preserve" keeps white with alpha 0 as its stored form.
//
// Widgets change it through its slots; the signals say which group of values
// changed. Value setters marked "unchanged" in their comment do nothing when the
// value is already stored; the change signals of the value setters stay silent
// while the signal block depth is above 0. Palette slots are never silenced.
// Lives in the GUI thread only; tasks get a copy of engineSettings().

#include "LuTypes.h"
#include "LuVectorizationSettings.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

class QSettings;

// The values of two advanced settings as the engine reads them (the lower, the
// stronger), named for the choices the advanced pages offer.
enum class ColorSensitivity : int { High = 0, Medium = 1, Low = 2 };
enum class ArtifactRejection : int { Aggressive = 0, Moderate = 1, None = 2 };

class VectorizationSettings : public QObject
{
    Q_OBJECT
public:
    using ColorList = QList<QColor>;

    // The palette list holds at most this many entries, so a palette at most this many colours.
    static constexpr int maxPaletteListEntries = 25;
    static constexpr int maxPaletteColors = 25;
    static constexpr float unsetScore = 1e10f;

    explicit VectorizationSettings(QObject* parent = nullptr);
    VectorizationSettings(const VectorizationSettings& other);
    VectorizationSettings& operator=(const VectorizationSettings& other);
    ~VectorizationSettings() override = default;

    // The engine record handed to tasks.
    const LuVectorizationSettings& engineSettings() const { return settings_; }
    LuVectorizationSettings& engineSettings() { return settings_; }

    int imageCategory() const { return settings_.imageCategory; }
    int imageQuality() const { return settings_.imageQuality; }
    int paletteMode() const { return settings_.paletteMode; }
    int numPaletteColors() const { return settings_.numPaletteColors; }
    int batchNumColors() const { return settings_.batchNumColors; }
    // The colour counts a batch run offers; 0 asks for the count to be detected among them.
    static constexpr int kBatchMinColors = 2;
    static constexpr int kBatchMaxColors = 12;
    int flattenImageMode() const { return settings_.flattenImageMode; }
    QColor flattenImageColor() const;
    int recommendedFlattenImageMode() const { return settings_.recommendedFlattenImageMode; }
    const AdvVectorizationSettings& advancedModeSettings() const { return settings_.advancedSettings; }
    bool useAdvancedMode() const { return settings_.useAdvancedMode; }
    int advNumColors() const { return settings_.advancedSettings.numColors; }
    int advColorSensitivity() const { return settings_.advancedSettings.colorSensitivity; }
    bool advUsePaletteAa() const { return settings_.advancedSettings.usePaletteAa; }
    int advSegmentationComplexity() const { return settings_.advancedSettings.segmentationComplexity; }
    int advMinNumPixels() const { return settings_.advancedSettings.minNumPixels; }
    int advAntiAliasingRejection() const { return settings_.advancedSettings.antiAliasingRejection; }
    bool advClusterColors() const { return settings_.advancedSettings.clusterColors; }
    int advContourSmoothness() const { return settings_.advancedSettings.contourSmoothness; }
    bool advDetectSharpCorners() const { return settings_.advancedSettings.detectSharpCorners != 0; }
    int advCurveComplexity() const { return settings_.advancedSettings.curveComplexity; }
    bool advUseContourAa() const { return settings_.advancedSettings.useContourAa; }

    int recommendedImageCategory() const { return recommendedImageCategory_; }
    int recommendedImageQuality() const { return recommendedImageQuality_; }
    int recommendedPaletteMode() const { return recommendedPaletteMode_; }

    const QList<ColorList>& paletteList() const { return paletteList_; }
    const QList<float>& paletteScores() const { return paletteScores_; }
    const QList<bool>& paletteFilled() const { return paletteFilled_; }
    const std::vector<ArgbColor>& paletteFromList() const { return paletteFromList_; }
    bool paletteEdited() const { return paletteEdited_; }
    // True when a filled entry before entry index (entry 0 aside) holds the same colours,
    // in any order: a search for more colours than the picture has finds a palette again.
    bool paletteListEntryRepeats(int index) const;
    // The first filled entry (entry 0 aside) holding the current palette's colours in
    // any order, or -1 (also when the palette was edited since it was taken).
    int paletteListEntryOfCurrentPalette() const;

    // The current palette.
    int paletteSize() const { return int(settings_.paletteColors.size()); }
    QColor paletteColor(int index) const;
    bool isPaletteValid() const;

    // While the depth is above 0 the value setters' change signals stay silent.
    int signalBlockDepth() const { return signalBlockDepth_; }
    void raiseSignalBlockDepth() { ++signalBlockDepth_; }
    void lowerSignalBlockDepth() { --signalBlockDepth_; }

    void resetToDefaults();
    void clearPalettesAndRecommendations();
    // Brings the basic values to those a batch run offers (any category, any quality, a
    // fixed or flexible palette of 2 .. 12 colours or auto-detected, transparency kept or
    // flattened to white): a value it does not offer (the unset category and transparency
    // of fresh settings, an old or edited settings file) becomes the first choice of its
    // kind (photograph, low quality, fixed palette, 2 colours, transparency kept). Emits
    // the signals of the groups it changed; nothing when every value is offered.
    void keepToBatchChoices();
    // Copies the recommendations and the engine record; with withPaletteList also the palette list,
    // its scores and filled flags. No signal.
    void copyFrom(const VectorizationSettings& other, bool withPaletteList);
    void copyAdvancedFrom(const VectorizationSettings& other);

    // Palette colours across the border between the window and the engine (EngineColor):
    // a straight colour as the engine's premultiplied floats A, R, G, B, and back.
    static ArgbColor colorToArgbF(const QColor& color);
    static QColor colorFromArgbF(const ArgbColor& argb);

    // Plain English names for the batch log.
    static QString imageCategoryText(int category);
    static QString imageQualityText(int quality);
    static QString paletteModeText(int mode);
    static QString flattenModeText(int mode);
    QString imageCategoryText() const { return imageCategoryText(imageCategory()); }
    QString imageQualityText() const { return imageQualityText(imageQuality()); }
    QString paletteModeText() const { return paletteModeText(paletteMode()); }
    QString flattenModeText() const { return flattenModeText(flattenImageMode()); }

    // One translated line naming the basic settings, such as "Anti-aliased logo, High, 6 colors".
    // The basic settings in one line, pieces joined by the separator (", " unless given).
    QString summaryText(const QString& separator = QStringLiteral(", ")) const;

    // The store's group for a kind and an index.
    static QString settingsGroup(const QString& index, const QString& kind);
    // Writes to / reads from the program's settings store (AppSettings); load answers the stored name.
    void save(const QString& index, const QString& kind, const QString& name) const;
    QString load(const QString& index, const QString& kind);
    void save(QSettings& store, const QString& index, const QString& kind, const QString& name) const;
    QString load(QSettings& store, const QString& index, const QString& kind);

signals:
    void paletteChanged();
    void paletteCustomized(bool customized = true);
    void paletteListChanged();
    void paletteSetFromList(bool fromList = false);
    void basicSettingsChanged();
    void advancedSettingsChanged();
    void flattenSettingsChanged();

public slots:
    void setImageCategory(int category); // unchanged; basic
    void setImageCategory(LuImageCategoryType category);
    void setImageQuality(int quality); // unchanged; basic
    void setImageQuality(LuHighMediumLowType quality);
    void setPaletteMode(int mode); // advanced, then basic
    void setPaletteMode(LuPaletteModeType mode);
    void setRecommendedImageCategory(LuImageCategoryType category); // unchanged; basic
    void setRecommendedImageQuality(LuHighMediumLowType quality);   // unchanged; basic
    void setRecommendedPaletteMode(LuPaletteModeType mode);         // unchanged; basic
    void setRecommendedFlattenImageMode(FlattenImageModeType mode); // no signal
    void setFlattenImageMode(int mode);                             // flatten
    void setFlattenImageMode(FlattenImageModeType mode);
    void setFlattenImageColor(const QColor& color);                       // no signal
    void setBatchNumColors(int count);                                    // no signal
    void setAdvancedModeSettings(const AdvVectorizationSettings& values); // no signal
    void setUseAdvancedMode(bool use);                                    // unchanged; advanced
    void setAdvNumColors(int value);                                      // these: unchanged; advanced
    void setAdvColorSensitivity(int value);
    void setAdvSegmentationComplexity(int value);
    void setAdvMinNumPixels(int value);
    void setAdvAntiAliasingRejection(int value);
    void setAdvContourSmoothness(int value);
    void setAdvCurveComplexity(int value);
    void setAdvDetectSharpCorners(bool value);
    void setAdvUsePaletteAa(bool value);
    void setAdvClusterColors(bool value);
    void setAdvUseContourAa(bool value);

    void setPaletteColor(int index, const QColor& color);
    void addColor();
    void deleteColor(int index);
    void setPaletteFromList(int index);
    void revertPaletteEdits();
    void addPalette(bool emitChange);
    void addPalette();
    void setPaletteListColor(int num_colors, int index, const QColor& color, float score);
    // Stores the palette found for num_colors colours as entry num_colors - 1, which
    // then holds these colours (no more than num_colors), the score and the filled flag.
    void setPaletteListEntry(int num_colors, const ColorList& colors, float score);

private:
    bool signalsAllowed() const { return signalBlockDepth_ <= 0; }
    void emitBasic();
    void emitAdvanced();
    void setAdvInt(int AdvVectorizationSettings::*field, int value);
    void setAdvBool(bool AdvVectorizationSettings::*field, bool value);
    void markPaletteCustomized();

    LuVectorizationSettings settings_;
    QList<ColorList> paletteList_;
    QList<float> paletteScores_;
    QList<bool> paletteFilled_;
    int recommendedImageCategory_ = -1;
    int recommendedImageQuality_ = -1;
    int recommendedPaletteMode_ = -1;
    int signalBlockDepth_ = 0;
    std::vector<ArgbColor> paletteFromList_;
    bool paletteEdited_ = false;
};

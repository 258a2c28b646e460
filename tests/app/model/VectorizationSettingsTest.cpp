// VectorizationSettings: persistence through a temporary store, the signal rules of
// every setter, and the palette list and palette edits.
#include <QTranslator>
#include <QtTest>

#include "AppSettings.h"
#include "SignalRecorder.h"
#include "TemporarySettingsStore.h"
#include "VectorizationSettings.h"

#include <functional>

// Each private slot runs as one test case with its own VectorizationSettings. The cases that save
// or load wrap themselves in a TemporarySettingsStore, so their files land in that store's folder
// rather than anywhere shared.
class VectorizationSettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void saveThenLoadGivesEveryValueBack();
    void missingGroupLoadsDefaults();
    void valuesWrittenAsTextLoad();
    void flattenColourLoadsOpaque();
    void loadSignalsOnlyFlattenChange();
    void settersEmitTheirSignals();
    void blockedSettersStaySilentButPaletteSlotsDoNot();
    void clearingEmitsFourSignalsInOrder();
    void setPaletteColorOutsideThePaletteStillCountsAsEdit();
    void addColorStopsAtTwentyFive();
    void setPaletteFromListIgnoresInvalidIndices();
    void setPaletteFromListTakesTheEntry();
    void setPaletteListColorGrowsTheListSilently();
    void addPaletteSignalsFromTheSecondEntryAndStopsAtTwentyFive();
    void revertRestoresThePaletteTakenFromTheList();
    void summaryTextNamesTheBasicSettings();
    void settingNamesFollowTheLanguage();
    void copyKeepsPaletteListOnlyWhenAsked();
    void keepingToBatchChoices();
};

namespace {

// Every stored field is set to a value that differs from what a missing group loads. A field that
// save or load skipped would then show up as a mismatch in the round trip below.
void setEveryStoredValue(VectorizationSettings& s)
{
    s.setFlattenImageMode(2);
    s.setFlattenImageColor(QColor(10, 20, 30));
    s.setRecommendedFlattenImageMode(FlattenImageModeWhite);
    AdvVectorizationSettings a;
    a.numColors = 7;
    a.colorSensitivity = 3;
    a.usePaletteAa = false;
    a.segmentationComplexity = 9;
    a.minNumPixels = 12;
    a.antiAliasingRejection = 4;
    a.clusterColors = false;
    a.contourSmoothness = 2;
    a.detectSharpCorners = 0;
    a.curveComplexity = 8;
    a.useContourAa = false;
    s.setAdvancedModeSettings(a);
    s.setUseAdvancedMode(true);
    s.setImageCategory(2);
    s.setImageQuality(0);
    s.setBatchNumColors(11);
    s.setPaletteMode(0);
    // numPaletteColors is written straight into the mutable engine settings reference. No setter
    // touches it here, so this also proves that save reads the engine struct itself.
    s.engineSettings().numPaletteColors = 6;
}

} // namespace

void VectorizationSettingsTest::saveThenLoadGivesEveryValueBack()
{
    TemporarySettingsStore store;
    VectorizationSettings saved;
    setEveryStoredValue(saved);
    // save takes index, kind and the display name. The group it writes is named kind before index,
    // as the group check further down shows.
    saved.save(QStringLiteral("0"), QStringLiteral("default"), QStringLiteral("My settings"));

    VectorizationSettings loaded;
    // load returns the display name stored with the group, so getting the name back also proves
    // the same group was found.
    QCOMPARE(loaded.load(QStringLiteral("0"), QStringLiteral("default")), QStringLiteral("My settings"));
    const LuVectorizationSettings& a = saved.engineSettings();
    const LuVectorizationSettings& b = loaded.engineSettings();
    QCOMPARE(b.flattenImageMode, a.flattenImageMode);
    QCOMPARE(loaded.flattenImageColor(), saved.flattenImageColor());
    QCOMPARE(b.recommendedFlattenImageMode, a.recommendedFlattenImageMode);
    // The advanced block is compared as a whole struct, so any one of its eleven fields going
    // astray fails here.
    QVERIFY(b.advancedSettings == a.advancedSettings);
    QCOMPARE(b.useAdvancedMode, true);
    QCOMPARE(b.imageCategory, 2);
    QCOMPARE(b.imageQuality, 0);
    QCOMPARE(b.batchNumColors, 11);
    QCOMPARE(b.paletteMode, 0);
    QCOMPARE(b.numPaletteColors, 6);

    // The group name and the file the store writes to.
    auto handle = AppSettings::open();
    // The real settings handle points into the temporary folder, which shows that the store
    // redirects AppSettings::open for as long as it lives.
    QVERIFY(handle->fileName().startsWith(store.folder()));
    // With kind "default" and index "0" the group is named
    // LuQt::VectorizationSettings::default::0.
    QVERIFY(handle->childGroups().contains(QStringLiteral("LuQt::VectorizationSettings::default::0")));
    // Another kind or index is another group.
    VectorizationSettings other;
    // Index 1 was never saved, so load finds no group and returns the fallback name "not named".
    QCOMPARE(other.load(QStringLiteral("1"), QStringLiteral("default")), QStringLiteral("not named"));
}

// Loading an absent group has to reset every field, not keep old ones. That is why the object is
// first filled with non-default values.
void VectorizationSettingsTest::missingGroupLoadsDefaults()
{
    TemporarySettingsStore store;
    VectorizationSettings s;
    setEveryStoredValue(s);
    QCOMPARE(s.load(QStringLiteral("3"), QStringLiteral("batch")), QStringLiteral("not named"));
    const LuVectorizationSettings fresh;
    QCOMPARE(s.paletteMode(), fresh.paletteMode);
    QVERIFY(s.advancedModeSettings() == fresh.advancedSettings);
    QCOMPARE(s.useAdvancedMode(), fresh.useAdvancedMode);
    QCOMPARE(s.imageCategory(), fresh.imageCategory);
    QCOMPARE(s.imageQuality(), fresh.imageQuality);
    // Loaded defaults are not all constructor defaults. A fresh object holds flatten mode -1 (see
    // the table in settersEmitTheirSignals), but a missing key loads 0.
    QCOMPARE(s.flattenImageMode(), 0);
    QCOMPARE(s.recommendedFlattenImageMode(), 0);
    QCOMPARE(s.flattenImageColor(), QColor(0, 0, 0, 255));
    QCOMPARE(s.batchNumColors(), 0);
    // A missing group gives three palette colours, not the six written by setEveryStoredValue.
    QCOMPARE(s.numPaletteColors(), 3);
}

void VectorizationSettingsTest::valuesWrittenAsTextLoad()
{
    TemporarySettingsStore store;
    {
        // The file is written inside its own block, so QFile closes and flushes it before
        // QSettings opens the same path.
        QFile ini(store.folder() + QStringLiteral("/hand.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The section name is the usual group with kind "saved" and index "4", its separators
        // percent-encoded the way QSettings stores them in INI files. Booleans and numbers are
        // plain text, and one value is not a number at all.
        ini.write("[LuQt%3A%3AVectorizationSettings%3A%3Asaved%3A%3A4]\n"
                  "name=Hand written\n"
                  "image_category=1\n"
                  "adv_use_palette_aa=false\n"
                  "adv_cluster_colors=true\n"
                  "adv_num_colors=12\n"
                  "adv_min_num_pixels=not a number\n"
                  "flatten_image_color=4278255360\n"
                  "use_advanced_mode=true\n");
    }
    QSettings hand(store.folder() + QStringLiteral("/hand.ini"), QSettings::IniFormat);
    VectorizationSettings s;
    // This load overload reads from an explicit QSettings object instead of opening the
    // application store.
    QCOMPARE(s.load(hand, QStringLiteral("4"), QStringLiteral("saved")), QStringLiteral("Hand written"));
    QCOMPARE(s.imageCategory(), 1);
    QCOMPARE(s.advUsePaletteAa(), false);
    QCOMPARE(s.advClusterColors(), true);
    QCOMPARE(s.advNumColors(), 12);
    // Text that does not parse as a number falls back to the engine default, not to zero.
    QCOMPARE(s.advMinNumPixels(), LuVectorizationSettings().advancedSettings.minNumPixels);
    QCOMPARE(s.flattenImageColor(), QColor(0, 255, 0));
    QCOMPARE(s.useAdvancedMode(), true);
}

void VectorizationSettingsTest::flattenColourLoadsOpaque()
{
    TemporarySettingsStore store;
    VectorizationSettings saved;
    saved.setFlattenImageColor(QColor(200, 100, 50, 40));
    saved.save(QStringLiteral("0"), QStringLiteral("default"), QStringLiteral("x"));
    VectorizationSettings loaded;
    loaded.load(QStringLiteral("0"), QStringLiteral("default"));
    // Alpha is dropped on load: a colour saved with alpha 40 comes back with alpha 255 and the
    // same RGB.
    QCOMPARE(loaded.flattenImageColor(), QColor(200, 100, 50, 255));
}

void VectorizationSettingsTest::loadSignalsOnlyFlattenChange()
{
    TemporarySettingsStore store;
    VectorizationSettings s;
    SignalRecorder recorder(&s);
    // The store is empty, so this loads defaults. Even so, load emits flattenSettingsChanged and
    // nothing else.
    s.load(QStringLiteral("0"), QStringLiteral("default"));
    QCOMPARE(recorder.names, QStringList{QStringLiteral("flattenSettingsChanged")});
    recorder.clear();
    // Raising the block depth silences the signal that load would otherwise emit.
    s.raiseSignalBlockDepth();
    s.load(QStringLiteral("0"), QStringLiteral("default"));
    QVERIFY(recorder.names.isEmpty());
}

// A table-driven check of every setter. Each case starts from fresh settings and must produce
// exactly its expected signal names, in order and with nothing extra.
void VectorizationSettingsTest::settersEmitTheirSignals()
{
    const QString basic = QStringLiteral("basicSettingsChanged");
    const QString advanced = QStringLiteral("advancedSettingsChanged");
    const QString flatten = QStringLiteral("flattenSettingsChanged");
    using Setter = std::function<void(VectorizationSettings&)>;
    // name labels a failure, setter applies one change, and expected holds the signal names in the
    // order they must arrive.
    struct Case
    {
        const char* name;
        Setter setter;
        QStringList expected;
    };
    // Fresh settings: category -1, quality 1, palette mode 1, flatten mode -1, engine advanced defaults.
    const AdvVectorizationSettings d;
    // Most setters stay silent when given the value already held. The palette mode and flatten
    // mode setters still signal on their "unchanged" cases. Palette mode emits advanced before
    // basic. Recommended flatten mode, flatten colour, batch colours and the whole advanced struct
    // emit nothing.
    const std::vector<Case> cases = {
        {"category changed", [](VectorizationSettings& s) { s.setImageCategory(2); }, {basic}},
        {"category unchanged", [](VectorizationSettings& s) { s.setImageCategory(-1); }, {}},
        {"category by type", [](VectorizationSettings& s) { s.setImageCategory(LuImageCategoryPhoto); }, {basic}},
        {"quality changed", [](VectorizationSettings& s) { s.setImageQuality(LuQualityHigh); }, {basic}},
        {"quality unchanged", [](VectorizationSettings& s) { s.setImageQuality(1); }, {}},
        {"palette mode changed", [](VectorizationSettings& s) { s.setPaletteMode(2); }, {advanced, basic}},
        {"palette mode unchanged",
         [](VectorizationSettings& s) { s.setPaletteMode(LuPaletteModeFixed); },
         {advanced, basic}},
        {"recommended category",
         [](VectorizationSettings& s) { s.setRecommendedImageCategory(LuImageCategoryLogoFlat); },
         {basic}},
        {"recommended category unchanged",
         [](VectorizationSettings& s) { s.setRecommendedImageCategory(LuImageCategoryNone); },
         {}},
        {"recommended quality", [](VectorizationSettings& s) { s.setRecommendedImageQuality(LuQualityLow); }, {basic}},
        {"recommended quality unchanged",
         [](VectorizationSettings& s) { s.setRecommendedImageQuality(LuQualityNone); },
         {}},
        {"recommended palette mode",
         [](VectorizationSettings& s) { s.setRecommendedPaletteMode(LuPaletteModeFlexible); },
         {basic}},
        {"recommended palette mode unchanged",
         [](VectorizationSettings& s) { s.setRecommendedPaletteMode(LuPaletteModeNone); },
         {}},
        {"recommended flatten mode",
         [](VectorizationSettings& s) { s.setRecommendedFlattenImageMode(FlattenImageModeCustom); },
         {}},
        {"flatten mode changed", [](VectorizationSettings& s) { s.setFlattenImageMode(1); }, {flatten}},
        {"flatten mode unchanged",
         [](VectorizationSettings& s) { s.setFlattenImageMode(FlattenImageModeNone); },
         {flatten}},
        {"flatten colour", [](VectorizationSettings& s) { s.setFlattenImageColor(Qt::red); }, {}},
        {"batch colours", [](VectorizationSettings& s) { s.setBatchNumColors(9); }, {}},
        {"all advanced values",
         [](VectorizationSettings& s) { s.setAdvancedModeSettings(AdvVectorizationSettings{}); },
         {}},
        {"use advanced changed", [](VectorizationSettings& s) { s.setUseAdvancedMode(true); }, {advanced}},
        {"use advanced unchanged", [](VectorizationSettings& s) { s.setUseAdvancedMode(false); }, {}},
        {"num colours", [](VectorizationSettings& s) { s.setAdvNumColors(9); }, {advanced}},
        {"num colours unchanged", [d](VectorizationSettings& s) { s.setAdvNumColors(d.numColors); }, {}},
        {"sensitivity", [](VectorizationSettings& s) { s.setAdvColorSensitivity(4); }, {advanced}},
        {"sensitivity unchanged", [d](VectorizationSettings& s) { s.setAdvColorSensitivity(d.colorSensitivity); }, {}},
        {"complexity", [](VectorizationSettings& s) { s.setAdvSegmentationComplexity(1); }, {advanced}},
        {"complexity unchanged",
         [d](VectorizationSettings& s) { s.setAdvSegmentationComplexity(d.segmentationComplexity); },
         {}},
        {"min pixels", [](VectorizationSettings& s) { s.setAdvMinNumPixels(30); }, {advanced}},
        {"min pixels unchanged", [d](VectorizationSettings& s) { s.setAdvMinNumPixels(d.minNumPixels); }, {}},
        {"rejection", [](VectorizationSettings& s) { s.setAdvAntiAliasingRejection(2); }, {advanced}},
        {"rejection unchanged",
         [d](VectorizationSettings& s) { s.setAdvAntiAliasingRejection(d.antiAliasingRejection); },
         {}},
        {"smoothness", [](VectorizationSettings& s) { s.setAdvContourSmoothness(1); }, {advanced}},
        {"smoothness unchanged", [d](VectorizationSettings& s) { s.setAdvContourSmoothness(d.contourSmoothness); }, {}},
        {"curve complexity", [](VectorizationSettings& s) { s.setAdvCurveComplexity(2); }, {advanced}},
        {"curve complexity unchanged",
         [d](VectorizationSettings& s) { s.setAdvCurveComplexity(d.curveComplexity); },
         {}},
        {"sharp corners",
         [d](VectorizationSettings& s) { s.setAdvDetectSharpCorners(d.detectSharpCorners == 0); },
         {advanced}},
        {"sharp corners unchanged",
         [d](VectorizationSettings& s) { s.setAdvDetectSharpCorners(d.detectSharpCorners != 0); },
         {}},
        {"palette aa", [d](VectorizationSettings& s) { s.setAdvUsePaletteAa(!d.usePaletteAa); }, {advanced}},
        {"palette aa unchanged", [d](VectorizationSettings& s) { s.setAdvUsePaletteAa(d.usePaletteAa); }, {}},
        {"clustering", [d](VectorizationSettings& s) { s.setAdvClusterColors(!d.clusterColors); }, {advanced}},
        {"clustering unchanged", [d](VectorizationSettings& s) { s.setAdvClusterColors(d.clusterColors); }, {}},
        {"contour aa", [d](VectorizationSettings& s) { s.setAdvUseContourAa(!d.useContourAa); }, {advanced}},
        {"contour aa unchanged", [d](VectorizationSettings& s) { s.setAdvUseContourAa(d.useContourAa); }, {}},
    };
    // A new object and recorder per case keeps one setter's state or signals from leaking into the
    // next case.
    for (const Case& c : cases) {
        VectorizationSettings s;
        SignalRecorder recorder(&s);
        c.setter(s);
        // The failure message carries the case name and the received signal list joined by commas.
        QVERIFY2(recorder.names == c.expected,
                 qPrintable(QStringLiteral("%1: got [%2]").arg(QLatin1String(c.name), recorder.names.join(u','))));
    }

    // Stored values, including the bool held as an int.
    VectorizationSettings s;
    // detectSharpCorners is a bool at the setter but is stored as the int 0 or 1.
    s.setAdvDetectSharpCorners(false);
    QCOMPARE(s.engineSettings().advancedSettings.detectSharpCorners, 0);
    s.setAdvDetectSharpCorners(true);
    QCOMPARE(s.engineSettings().advancedSettings.detectSharpCorners, 1);
    // The engine holds the colour as A, R, G, B floats in 0..1. Alpha 128 becomes 128/255, about
    // 0.502, red 255 becomes 1.0, and green 0 becomes 0.0.
    s.setFlattenImageColor(QColor(255, 0, 0, 128));
    const ArgbColor argb = s.engineSettings().flattenImageColor;
    QCOMPARE(argb[0], float(128 / 255.0));
    QCOMPARE(argb[1], 1.0f);
    QCOMPARE(argb[2], 0.0f);
}

void VectorizationSettingsTest::blockedSettersStaySilentButPaletteSlotsDoNot()
{
    VectorizationSettings s;
    SignalRecorder recorder(&s);
    // With the depth raised, every setter below, including copyAdvancedFrom, must stay silent
    // while still storing its value.
    s.raiseSignalBlockDepth();
    s.setImageCategory(1);
    s.setPaletteMode(2);
    s.setFlattenImageMode(1);
    s.setUseAdvancedMode(true);
    s.setAdvNumColors(12);
    s.setRecommendedImageCategory(LuImageCategoryPhoto);
    VectorizationSettings other;
    s.copyAdvancedFrom(other);
    QVERIFY(recorder.names.isEmpty());
    QCOMPARE(s.imageCategory(), 1);
    // The recommendation is stored even though no signal went out.
    QCOMPARE(s.recommendedImageCategory(), 0);

    // Palette edits ignore the block depth. addColor emits paletteChanged and then
    // paletteCustomized while the depth is still raised.
    s.addColor();
    QCOMPARE(recorder.names, (QStringList{QStringLiteral("paletteChanged"), QStringLiteral("paletteCustomized")}));
    // Back at depth zero, copyAdvancedFrom emits advanced then basic, the same order as
    // setPaletteMode.
    s.lowerSignalBlockDepth();
    recorder.clear();
    s.copyAdvancedFrom(other);
    QCOMPARE(recorder.names,
             (QStringList{QStringLiteral("advancedSettingsChanged"), QStringLiteral("basicSettingsChanged")}));
}

void VectorizationSettingsTest::clearingEmitsFourSignalsInOrder()
{
    VectorizationSettings s;
    s.setRecommendedImageCategory(LuImageCategoryPhoto);
    s.setRecommendedImageQuality(LuQualityHigh);
    s.setRecommendedPaletteMode(LuPaletteModeFixed);
    // A count of 3 makes a three-entry list and fills position 0 of the last entry, index 2.
    // setPaletteFromList(2) then takes that entry, and addColor marks the palette as edited, so
    // every field cleared below starts out non-empty.
    s.setPaletteListColor(3, 0, Qt::red, 1.0f);
    s.setPaletteFromList(2);
    s.addColor();
    QVERIFY(s.paletteEdited());
    SignalRecorder recorder(&s);
    s.raiseSignalBlockDepth();
    // Clearing emits its four signals even with the depth raised, and it leaves the depth itself
    // at 1.
    s.clearPalettesAndRecommendations();
    QCOMPARE(recorder.names,
             (QStringList{QStringLiteral("advancedSettingsChanged"), QStringLiteral("basicSettingsChanged"),
                          QStringLiteral("paletteChanged"), QStringLiteral("paletteSetFromList")}));
    QCOMPARE(s.signalBlockDepth(), 1);
    QCOMPARE(s.recommendedImageCategory(), -1);
    QCOMPARE(s.recommendedImageQuality(), -1);
    QCOMPARE(s.recommendedPaletteMode(), -1);
    QCOMPARE(s.paletteSize(), 0);
    QVERIFY(s.paletteList().isEmpty());
    QVERIFY(s.paletteScores().isEmpty());
    QVERIFY(s.paletteFilled().isEmpty());
    QVERIFY(!s.paletteEdited());
}

// An index outside the palette changes no colour, yet it still emits paletteChanged and
// paletteCustomized(true) and sets the edited flag.
void VectorizationSettingsTest::setPaletteColorOutsideThePaletteStillCountsAsEdit()
{
    VectorizationSettings s;
    s.addColor();
    QSignalSpy customized(&s, qOverload<bool>(&VectorizationSettings::paletteCustomized));
    QSignalSpy changed(&s, &VectorizationSettings::paletteChanged);
    s.setPaletteColor(5, Qt::blue);
    QCOMPARE(s.paletteSize(), 1);
    QCOMPARE(s.paletteColor(0), QColor(Qt::white));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(customized.count(), 1);
    QCOMPARE(customized.at(0).at(0).toBool(), true);
    QVERIFY(s.paletteEdited());

    s.setPaletteColor(0, QColor(1, 2, 3));
    QCOMPARE(s.paletteColor(0), QColor(1, 2, 3));
    s.setPaletteColor(-1, Qt::blue);
    // Each of the three setPaletteColor calls emitted paletteChanged: index 5, the valid index 0,
    // and index -1.
    QCOMPARE(changed.count(), 3);
}

void VectorizationSettingsTest::addColorStopsAtTwentyFive()
{
    VectorizationSettings s;
    // Twenty-four calls build a palette one short of the cap.
    for (int i = 0; i < 24; ++i)
        s.addColor();
    QCOMPARE(s.paletteSize(), 24);
    SignalRecorder recorder(&s);
    // The twenty-fifth colour is added as opaque white, numPaletteColors follows the size, and the
    // call emits two signals.
    s.addColor();
    QCOMPARE(s.paletteSize(), 25);
    QCOMPARE(s.numPaletteColors(), 25);
    QCOMPARE(s.paletteColor(24), QColor(255, 255, 255, 255));
    QCOMPARE(recorder.names.size(), 2);
    recorder.clear();
    // At the cap of 25, addColor neither grows the palette nor signals.
    s.addColor();
    QCOMPARE(s.paletteSize(), 25);
    QVERIFY(recorder.names.isEmpty());

    s.deleteColor(3);
    QCOMPARE(s.paletteSize(), 24);
    QCOMPARE(s.numPaletteColors(), 24);
    QCOMPARE(recorder.names, (QStringList{QStringLiteral("paletteChanged"), QStringLiteral("paletteCustomized")}));
    recorder.clear();
    // After the delete the palette has 24 colours, indices 0..23. Index 24 and index -1 are
    // ignored without signals, unlike setPaletteColor, which signals even out of range.
    s.deleteColor(24);
    s.deleteColor(-1);
    QCOMPARE(s.paletteSize(), 24);
    QVERIFY(recorder.names.isEmpty());
}

void VectorizationSettingsTest::setPaletteFromListIgnoresInvalidIndices()
{
    VectorizationSettings s;
    // This builds three list entries and fills only position 1 of entry 2, whose size is 3.
    s.setPaletteListColor(3, 1, Qt::green, 0.5f);
    s.addColor();
    // The palette is snapshotted so each refused call can be shown to leave it untouched.
    const auto palette = s.engineSettings().paletteColors;
    SignalRecorder recorder(&s);
    // Index 0 lies inside the three-entry list yet is refused, just like the out-of-range -1, 3, 4
    // and 100.
    for (int index : {0, -1, 3, 4, 100}) {
        s.setPaletteFromList(index);
        QVERIFY2(recorder.names.isEmpty(), qPrintable(QString::number(index)));
        QVERIFY(s.engineSettings().paletteColors == palette);
    }
}

void VectorizationSettingsTest::setPaletteFromListTakesTheEntry()
{
    VectorizationSettings s;
    s.setPaletteListColor(2, 0, QColor(255, 0, 0), 0.3f);
    s.setPaletteListColor(2, 1, QColor(0, 0, 255), 0.3f);
    s.addColor();
    SignalRecorder recorder(&s);
    // Taking entry 1, the two-colour entry, replaces the one-colour palette from addColor. It
    // emits paletteChanged then paletteSetFromList.
    s.setPaletteFromList(1);
    QCOMPARE(recorder.names, (QStringList{QStringLiteral("paletteChanged"), QStringLiteral("paletteSetFromList")}));
    QCOMPARE(s.paletteSize(), 2);
    QCOMPARE(s.paletteColor(0), QColor(255, 0, 0));
    QCOMPARE(s.paletteColor(1), QColor(0, 0, 255));
    // Both numPaletteColors and the advanced colour count follow the taken entry's size, 2.
    QCOMPARE(s.numPaletteColors(), 2);
    QCOMPARE(s.advNumColors(), 2);
    // The edited flag is cleared, and the entry is remembered so it can be restored later.
    QVERIFY(!s.paletteEdited());
    QVERIFY(s.paletteFromList() == s.engineSettings().paletteColors);
    // Colours are A, R, G, B floats.
    const ArgbColor first = s.engineSettings().paletteColors[0];
    // Opaque red in A, R, G, B order is {1, 1, 0, 0}.
    QCOMPARE(first, (ArgbColor{1.0f, 1.0f, 0.0f, 0.0f}));
}

void VectorizationSettingsTest::setPaletteListColorGrowsTheListSilently()
{
    VectorizationSettings s;
    SignalRecorder recorder(&s);
    const QColor c(12, 34, 56);
    // A count of 5 grows the list to five entries, entry i holding i+1 colours. Only position 2 of
    // entry 4 is written, with score 0.7, and no signal is emitted.
    s.setPaletteListColor(5, 2, c, 0.7f);
    QVERIFY(recorder.names.isEmpty());
    QCOMPARE(s.paletteList().size(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(s.paletteList()[i].size(), i + 1);
    QCOMPARE(s.paletteList()[4][2], c);
    // Positions never written hold an invalid QColor.
    QVERIFY(!s.paletteList()[4][0].isValid());
    QCOMPARE(s.paletteScores()[4], 0.7f);
    for (int i = 0; i < 4; ++i) {
        // Entries never written keep the score 1e10 and are marked not filled.
        QCOMPARE(s.paletteScores()[i], 1e10f);
        QVERIFY(!s.paletteFilled()[i]);
    }
    QVERIFY(s.paletteFilled()[4]);

    // Counts above 24 and positions outside the entry are ignored.
    s.setPaletteListColor(25, 0, c, 0.1f);
    s.setPaletteListColor(3, 3, c, 0.1f);
    // A count of 0 is also ignored.
    s.setPaletteListColor(0, 0, c, 0.1f);
    QCOMPARE(s.paletteList().size(), 5);
    // Entry 2 still scores 1e10, which proves the refused write at position 3 of that three-colour
    // entry changed nothing.
    QCOMPARE(s.paletteScores()[2], 1e10f);
    // A count of 24 is accepted and grows the list to 24 entries, the last holding 24 colours.
    s.setPaletteListColor(24, 23, c, 0.2f);
    QCOMPARE(s.paletteList().size(), 24);
    QCOMPARE(s.paletteList()[23][23], c);
}

void VectorizationSettingsTest::addPaletteSignalsFromTheSecondEntryAndStopsAtTwentyFive()
{
    VectorizationSettings s;
    QSignalSpy listChanged(&s, &VectorizationSettings::paletteListChanged);
    // The first entry added emits nothing; paletteListChanged starts from the second.
    s.addPalette();
    QCOMPARE(listChanged.count(), 0);
    s.addPalette();
    QCOMPARE(listChanged.count(), 1);
    // Passing false adds an entry without signalling.
    s.addPalette(false);
    QCOMPARE(listChanged.count(), 1);
    while (s.paletteList().size() < 25)
        s.addPalette();
    const int signalsAtFull = int(listChanged.count());
    // At 25 entries the list stops growing and no signal is emitted. The last entry holds 25
    // colours, keeping the rule that entry i has i+1.
    s.addPalette();
    QCOMPARE(s.paletteList().size(), 25);
    QCOMPARE(s.paletteList()[24].size(), 25);
    QCOMPARE(listChanged.count(), signalsAtFull);
}

void VectorizationSettingsTest::revertRestoresThePaletteTakenFromTheList()
{
    VectorizationSettings s;
    for (int i = 0; i < 3; ++i)
        s.setPaletteListColor(3, i, QColor(i * 50, 0, 0), 0.2f);
    s.setPaletteFromList(2);
    const auto taken = s.engineSettings().paletteColors;
    s.addColor();
    s.addColor();
    QCOMPARE(s.numPaletteColors(), 5);
    QVERIFY(s.paletteEdited());
    SignalRecorder recorder(&s);
    // Reverting restores the three colours taken from the list, dropping the two added ones. It
    // clears the edited flag and emits the same two signals as setPaletteFromList.
    s.revertPaletteEdits();
    QVERIFY(s.engineSettings().paletteColors == taken);
    QCOMPARE(s.numPaletteColors(), 3);
    QVERIFY(!s.paletteEdited());
    QCOMPARE(recorder.names, (QStringList{QStringLiteral("paletteChanged"), QStringLiteral("paletteSetFromList")}));
}

void VectorizationSettingsTest::summaryTextNamesTheBasicSettings()
{
    VectorizationSettings s;
    s.setImageCategory(1);
    s.setImageQuality(0);
    s.setPaletteMode(1);
    // Written directly into the engine settings. A positive count makes the summary show "N
    // colors" in place of the palette mode text.
    s.engineSettings().numPaletteColors = 6;
    QCOMPARE(s.summaryText(), QStringLiteral("Anti-aliased logo, High, 6 colors"));
    s.engineSettings().numPaletteColors = 0;
    // A count of 0 falls back to the palette mode text, "Fixed colors" for mode 1.
    QCOMPARE(s.summaryText(), QStringLiteral("Anti-aliased logo, High, Fixed colors"));
    s.setImageCategory(3);
    s.setImageQuality(-1);
    s.setPaletteMode(2);
    // Category 3 and quality -1 add no text, so only the palette mode part is left.
    QCOMPARE(s.summaryText(), QStringLiteral("Flexible colors"));
    s.setImageCategory(0);
    s.setImageQuality(2);
    s.setPaletteMode(0);
    QCOMPARE(s.summaryText(), QStringLiteral("Photograph, Low, Two colors"));

    QCOMPARE(VectorizationSettings::imageCategoryText(2), QStringLiteral("Logo without blending"));
    // The static texts are worded apart from the summary: mode 1 is "Fixed Palette" here but
    // "Fixed colors" in the summary.
    QCOMPARE(VectorizationSettings::paletteModeText(1), QStringLiteral("Fixed Palette"));
    QCOMPARE(VectorizationSettings::flattenModeText(-1), QStringLiteral("No transparency mode"));
    // A quality outside the known ones gives an empty string.
    QCOMPARE(VectorizationSettings::imageQualityText(3), QString());
    // The instance overload uses the current quality, 2, so it returns "Low".
    QCOMPARE(s.imageQualityText(), QStringLiteral("Low"));
}

// The batch log names the settings it used in the program's language.
void VectorizationSettingsTest::settingNamesFollowTheLanguage()
{
    QTranslator translator;
    // The German translation is loaded from the program's resources.
    QVERIFY(translator.load(QStringLiteral("luqt_de"), QStringLiteral(":/Resources/")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QStringList names = {VectorizationSettings::imageCategoryText(0), VectorizationSettings::imageCategoryText(1),
                               VectorizationSettings::imageQualityText(1),  VectorizationSettings::paletteModeText(1),
                               VectorizationSettings::flattenModeText(0),   VectorizationSettings::flattenModeText(2)};
    // The translator is removed before comparing. A failing QCOMPARE returns early, and a
    // translator left installed would change texts in later cases.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(names, QStringList({"Foto", "Logo mit weichen Kanten", "Mittel", "Feste Palette", "Transparenz erhalten",
                                 "Mit eigener Farbe hinterlegen"}));
}

void VectorizationSettingsTest::copyKeepsPaletteListOnlyWhenAsked()
{
    VectorizationSettings source;
    source.setPaletteListColor(2, 1, Qt::red, 0.4f);
    source.setRecommendedImageCategory(LuImageCategoryLogoBlended);
    source.setImageCategory(2);
    source.addColor();

    VectorizationSettings without;
    // Passing false leaves out the palette list but copies the recommendation, the category and
    // the current palette.
    without.copyFrom(source, false);
    QVERIFY(without.paletteList().isEmpty());
    QCOMPARE(without.recommendedImageCategory(), 1);
    QCOMPARE(without.imageCategory(), 2);
    QCOMPARE(without.paletteSize(), 1);

    // The copy constructor has no parent and keeps the list and its scores. The edited flag and
    // the remembered list entry are not carried over, even though the source was edited.
    const VectorizationSettings copy(source);
    QCOMPARE(copy.parent(), nullptr);
    QCOMPARE(copy.paletteList().size(), 2);
    QCOMPARE(copy.paletteScores()[1], 0.4f);
    QVERIFY(!copy.paletteEdited());
    QVERIFY(copy.paletteFromList().empty());
}

void VectorizationSettingsTest::keepingToBatchChoices()
{
    // The fields in order are category, quality, palette mode, batch colour count and flatten
    // mode.
    struct Values
    {
        int category, quality, mode, colors, flatten;
    };
    const QString basic = QStringLiteral("basicSettingsChanged");
    const QString flatten = QStringLiteral("flattenSettingsChanged");
    struct Case
    {
        const char* name;
        Values given;
        Values kept;
        QStringList signalNames;
    };
    // Values outside what batch mode offers are replaced, judging from the table: category outside
    // 0..3 becomes 0, quality outside 0..2 becomes 2, and palette mode 0 or beyond 2 becomes 1. A
    // colour count of 1 or above 12 becomes 2, and flatten mode 2 or outside 0..1 becomes 0. For
    // example, {4,3,3,13,3} becomes {0,2,1,2,0}.
    const std::vector<Case> cases = {
        {.name = "fresh settings",
         .given = {-1, 1, 1, 0, -1},
         .kept = {0, 1, 1, 0, 0},
         .signalNames = {basic, flatten}},
        {.name = "every value offered", .given = {3, 0, 2, 12, 1}, .kept = {3, 0, 2, 12, 1}, .signalNames = {}},
        {.name = "lowest offered values", .given = {0, 2, 1, 2, 0}, .kept = {0, 2, 1, 2, 0}, .signalNames = {}},
        {.name = "two colours", .given = {1, 0, 0, 5, 0}, .kept = {1, 0, 1, 5, 0}, .signalNames = {basic}},
        {.name = "custom colour", .given = {2, 1, 2, 0, 2}, .kept = {2, 1, 2, 0, 0}, .signalNames = {flatten}},
        {.name = "beyond the lists",
         .given = {4, 3, 3, 13, 3},
         .kept = {0, 2, 1, 2, 0},
         .signalNames = {basic, flatten}},
        {.name = "one colour", .given = {0, 1, 1, 1, 1}, .kept = {0, 1, 1, 2, 1}, .signalNames = {basic}},
        {.name = "no quality", .given = {0, -1, 1, 0, 1}, .kept = {0, 2, 1, 0, 1}, .signalNames = {basic}},
    };
    for (const Case& c : cases) {
        // Each case runs twice. With the depth raised, the same values must be kept but no signals
        // may arrive.
        for (const bool blocked : {false, true}) {
            VectorizationSettings s;
            // Setup writes through the engine reference, so out-of-range values go in without any
            // setter, and the recorder only sees what keepToBatchChoices emits.
            LuVectorizationSettings& v = s.engineSettings();
            v.imageCategory = c.given.category;
            v.imageQuality = c.given.quality;
            v.paletteMode = c.given.mode;
            v.batchNumColors = c.given.colors;
            v.flattenImageMode = c.given.flatten;
            if (blocked)
                s.raiseSignalBlockDepth();
            SignalRecorder recorder(&s);
            s.keepToBatchChoices();
            const QByteArray name = QByteArray(c.name) + (blocked ? " (signals held back)" : "");
            QVERIFY2(s.imageCategory() == c.kept.category, name);
            QVERIFY2(s.imageQuality() == c.kept.quality, name);
            QVERIFY2(s.paletteMode() == c.kept.mode, name);
            QVERIFY2(s.batchNumColors() == c.kept.colors, name);
            QVERIFY2(s.flattenImageMode() == c.kept.flatten, name);
            // A change among the first four fields emits basicSettingsChanged, and a flatten
            // change emits flattenSettingsChanged after it.
            QVERIFY2(recorder.names == (blocked ? QStringList() : c.signalNames), name);
        }
    }
}

// QTEST_MAIN supplies main() and creates the application object that installTranslator uses in
// settingNamesFollowTheLanguage.
QTEST_MAIN(VectorizationSettingsTest)
#include "VectorizationSettingsTest.moc"

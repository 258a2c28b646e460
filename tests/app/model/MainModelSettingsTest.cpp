// The model's settings between runs: everything saved comes back, in order, into a
// fresh model; a damaged or foreign store loads without harm into sane lists; a
// recent basic setting replays into the current settings and starts its run; a saved
// advanced setting applies to the current or the batch settings; saved entries are
// renamed and deleted after asking.
#include <QtTest>

#include "AppSettings.h"
#include "BatchModel.h"
#include "ControllerState.h"
#include "FakeMainWindow.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "MostRecentItemList.h"
#include "OneTextTranslator.h"
#include "TemporarySettingsStore.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <functional>
#include <memory>

namespace {

// The sample logo, loaded by the replay and fast-forward tests so that a run has a real picture to
// work on.
const QString kLogo = samplePicture(QStringLiteral("sample-logo.png"));

// Builds a pixmap of one colour, so that iconText can later read back its size and its top-left
// pixel and show whether an icon was kept, shrunk or lost.
QPixmap filledPixmap(int w, int h, QColor color)
{
    QPixmap pixmap(w, h);
    pixmap.fill(color);
    return pixmap;
}

// Encodes an image as PNG into memory, so that the store can hold an icon as a byte array rather
// than as a stored pixmap value; the icon tests load both forms.
QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Joins the eleven advanced values into one space-separated line, so that two settings objects
// compare in a single QCOMPARE and a failure prints every value side by side.
QString advancedText(const VectorizationSettings& s)
{
    const AdvVectorizationSettings& a = s.advancedModeSettings();
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11")
        .arg(a.numColors)
        .arg(a.colorSensitivity)
        .arg(a.usePaletteAa)
        .arg(a.segmentationComplexity)
        .arg(a.minNumPixels)
        .arg(a.antiAliasingRejection)
        .arg(a.clusterColors)
        .arg(a.contourSmoothness)
        .arg(a.detectSharpCorners)
        .arg(a.curveComplexity)
        .arg(a.useContourAa);
}

// What a settings object keeps between runs, as one line.
QString storedText(const VectorizationSettings* s)
{
    // A null settings pointer gives "(none)", so a probe can read slots past the end of a list,
    // such as recentSettings(5) when three entries exist, and still compare strings.
    if (!s)
        return QStringLiteral("(none)");
    // The store keeps the flatten colour without its alpha.
    return QStringLiteral("cat %1 q %2 pm %3 n %4 batch %5 flat %6 %7 adv %8 [%9]")
        .arg(s->imageCategory())
        .arg(s->imageQuality())
        .arg(s->paletteMode())
        .arg(s->numPaletteColors())
        .arg(s->batchNumColors())
        .arg(s->flattenImageMode())
        .arg(s->flattenImageColor().name())
        .arg(s->useAdvancedMode())
        .arg(advancedText(*s));
}

// Describes each icon as "width x height colour", taking the colour from pixel (0, 0) or "-" for a
// null image; a green 320x160 icon shrunk on loading reads "32x16 #00ff00".
QString iconText(const QList<QPixmap>& icons)
{
    QStringList parts;
    for (const QPixmap& icon : icons) {
        const QImage image = icon.toImage();
        parts << QStringLiteral("%1x%2 %3")
                     .arg(icon.width())
                     .arg(icon.height())
                     .arg(image.isNull() ? QStringLiteral("-") : QColor(image.pixel(0, 0)).name());
    }
    // The parts keep the list's order, so a reordered icon list compares as different.
    return parts.join(',');
}

using Probe = std::function<QString(MainModel&)>;
// Raw values written into the store, by key.
using StoreValues = QList<QPair<QString, QVariant>>;

// Every value the model keeps between runs, by name.
QList<QPair<QString, Probe>> keptValues()
{
    // Each probe reads one kept value as a string; the data-driven save-and-load test makes one
    // row per probe, named by the store key or by a short description.
    QList<QPair<QString, Probe>> probes;
    // The name is converted from Latin-1 because it also becomes the test row's name.
    auto add = [&](const char* name, Probe probe) { probes.append({QString::fromLatin1(name), std::move(probe)}); };
    add("cake_stack_mode", [](MainModel& m) { return QString::number(m.cakeStackMode()); });
    add("eps_compatibility_mode", [](MainModel& m) { return QString::number(m.epsCompatibilityMode()); });
    add("shape_stroking_mode", [](MainModel& m) { return QString::number(m.shapeStrokingMode()); });
    add("dxf_mode", [](MainModel& m) { return QString::number(m.dxfMode()); });
    add("mru_directories", [](MainModel& m) { return m.recentImageDirectories().items.join('|'); });
    add("mrs_directories", [](MainModel& m) { return m.recentSaveDirectories().items.join('|'); });
    add("mru_files", [](MainModel& m) { return m.recentFileNames().join('|'); });
    add("mru_file_details", [](MainModel& m) { return m.recentFileDetails().join('|'); });
    // The row is named after the key prefix, since the icons are stored one key per index.
    add("mru_file_icon_", [](MainModel& m) { return iconText(m.recentFileIcons()); });
    add("recent settings texts", [](MainModel& m) { return m.recentSettingsTexts().items.join('|'); });
    // Reads six slots, three more than fillEverything adds, so an entry gained or lost in loading
    // also changes the string.
    add("recent settings", [](MainModel& m) {
        QStringList all;
        for (int i = 0; i < 6; ++i)
            all << storedText(m.recentSettings(i));
        return all.join('|');
    });
    add("saved names", [](MainModel& m) { return m.savedAdvancedSettingsNames().items.join('|'); });
    // Four slots for the two entries fillEverything saves, so that extra or missing entries show
    // as well.
    add("saved settings", [](MainModel& m) {
        QStringList all;
        for (int i = 0; i < 4; ++i)
            all << storedText(m.savedAdvancedSettings(i));
        return all.join('|');
    });
    add("current_directory", [](MainModel& m) { return m.currentDirectory(); });
    add("batch settings", [](MainModel& m) { return storedText(m.batchSettings()); });
    return probes;
}

} // namespace

// Each test gets a new temporary settings store and a new model in init; cleanup destroys the
// model before it resets the store.
class MainModelSettingsTest : public QObject, private ModelUnderTest
{
    Q_OBJECT

    std::unique_ptr<TemporarySettingsStore> store;

    // A model with something in every list, the current and the batch settings changed.
    void fillEverything()
    {
        // Each mode differs from its default in anEmptyStoreGivesTheDefaults (2, 1, 1, 2), so a
        // fresh model reads differently before loading and the comparison after loading has
        // something to prove.
        model->setCakeStackMode(0);
        model->setEpsCompatibilityMode(3);
        model->setShapeStrokingMode(0);
        model->setDxfMode(1);
        // Two image folders in a known order, so the loaded list must keep which one is newer.
        model->recentImageDirectories().addMruItem(QStringLiteral("/images/older"));
        model->recentImageDirectories().addMruItem(QStringLiteral("/images/newer"));
        model->recentSaveDirectories().addMruItem(QStringLiteral("/results"));
        // A non-square icon and a small square one, so that any resizing on the way through the
        // store shows in the sizes iconText reports.
        QPixmap red = filledPixmap(64, 32, Qt::red);
        QPixmap blue = filledPixmap(10, 10, Qt::blue);
        model->addMruFile(QStringLiteral("/images/a.png"), red);
        model->addMruFile(QStringLiteral("/images/b.png"), blue);

        VectorizationSettings* s = model->currentSettings();
        // One recent-settings entry per category, each with a colour count of 4 plus its category,
        // so that the three entries differ from one another as well as in category.
        const int categories[] = {LuImageCategoryPhoto, LuImageCategoryLogoBlended, LuImageCategoryLogoFlat};
        for (int category : categories) {
            s->setImageCategory(category);
            s->setImageQuality(LuQualityLow);
            s->setPaletteMode(LuPaletteModeFixed);
            s->engineSettings().numPaletteColors = 4 + category;
            model->addMruSettings();
        }

        // "Sharp" is saved with nine colours and sharp corners; "Smooth" adds a smoothness and
        // turns colour clustering off, so the two saved entries hold different advanced values.
        s->setAdvNumColors(9);
        s->setAdvCurveComplexity(3);
        s->setAdvDetectSharpCorners(true);
        s->setUseAdvancedMode(true);
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Sharp"));
        s->setAdvContourSmoothness(1);
        s->setAdvClusterColors(false);
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Smooth"));

        // The current settings change after the last recent entry is added, so they match none of
        // the entries; the custom flatten colour checks that the colour itself is stored.
        s->setImageCategory(LuImageCategoryLogoFlat);
        s->setFlattenImageMode(FlattenImageModeCustom);
        s->setFlattenImageColor(QColor(10, 200, 30));
        // A colour count of 7 that loading does not bring back; the loading test expects 0 in its
        // place.
        s->engineSettings().numPaletteColors = 7;
        // The batch settings get their own category, colour count and flatten mode, so they cannot
        // be mistaken for the current settings after loading.
        model->batchSettings()->setImageCategory(LuImageCategoryPhoto);
        model->batchSettings()->setBatchNumColors(12);
        model->batchSettings()->setFlattenImageMode(FlattenImageModeWhite);
        model->setCurrentDirectory(QStringLiteral("/work/here"));
    }

    // Destroys and rebuilds the model while the store stays, as a restart of the program would.
    void freshModel()
    {
        destroyModel();
        makeModel();
    }

    // Writes raw values under their full keys without going through the model, so a test can build
    // a store the model itself would never write: wrong types, huge counts, broken pictures.
    void writeStore(const StoreValues& values)
    {
        const auto settings = AppSettings::open();
        for (const auto& [key, value] : values)
            settings->setValue(key, value);
    }

    // The lists are parallel and within their maxima.
    void verifySaneLists()
    {
        QVERIFY(model->recentFileNames().size() <= 3);
        QCOMPARE(model->recentFileDetails().size(), model->recentFileNames().size());
        QCOMPARE(model->recentFileIcons().size(), model->recentFileNames().size());
        for (const QPixmap& icon : model->recentFileIcons())
            QVERIFY(icon.width() <= 32 && icon.height() <= 32);
        QVERIFY(model->recentImageDirectories().items.size() <= 4);
        QVERIFY(model->recentSaveDirectories().items.size() <= 10);
        // Every index below the count must give a settings object and the index equal to the count
        // must give none, so each text or name has exactly one settings object.
        const int texts = int(model->recentSettingsTexts().items.size());
        QVERIFY(texts <= 5);
        for (int i = 0; i < texts; ++i)
            QVERIFY(model->recentSettings(i));
        QVERIFY(!model->recentSettings(texts));
        const int names = int(model->savedAdvancedSettingsNames().items.size());
        QVERIFY(names <= 200);
        for (int i = 0; i < names; ++i)
            QVERIFY(model->savedAdvancedSettings(i));
        QVERIFY(!model->savedAdvancedSettings(names));
    }

private slots:
    void initTestCase() { prepareProcess(); }

    // The store is made before the model and reset after it in cleanup, so its lifetime covers the
    // model's.
    void init()
    {
        store = std::make_unique<TemporarySettingsStore>();
        makeModel();
    }

    void cleanup()
    {
        destroyModel();
        store.reset();
    }

    // ---- save and load ----

    void savingThenLoadingRestoresEveryValue_data()
    {
        // Rows carry the probe's index and the test looks the probe up again by that index.
        QTest::addColumn<int>("probe");
        const auto probes = keptValues();
        for (int i = 0; i < probes.size(); ++i)
            QTest::newRow(probes.at(i).first.toLatin1().constData()) << i;
    }

    void savingThenLoadingRestoresEveryValue()
    {
        QFETCH(int, probe);
        const Probe read = keptValues().at(probe).second;
        fillEverything();
        // The value is read after fillEverything and before saving, as the one the fresh model
        // must reach.
        const QString before = read(*model);
        model->saveSettings();

        freshModel();
        // A fresh model must not already show the value, or the comparison after loading would
        // prove nothing.
        QVERIFY(read(*model) != before);
        model->loadSettings();
        QCOMPARE(read(*model), before);
    }

    void loadingKeepsTheCurrentSettingsButNotTheirColourCount()
    {
        fillEverything();
        // A copy taken before saving, to compare with what the fresh model loads.
        const VectorizationSettings saved(*model->currentSettings());
        model->saveSettings();

        freshModel();
        // Both spies are made before loading, so they count only the signals the load itself
        // emits: four exporter changes and one change of the save-folder list.
        QSignalSpy exporter(model.get(), &MainModel::exporterSettingsChanged);
        QSignalSpy saveFolders(&model->recentSaveDirectories(), &MostRecentItemList::listChanged);
        QVERIFY(!model->areSettingsLoaded());
        model->loadSettings();
        QVERIFY(model->areSettingsLoaded());
        QCOMPARE(exporter.count(), 4);
        QCOMPARE(saveFolders.count(), 1);

        // The expected values are the saved ones with the palette colour count set to 0, as
        // loading leaves it.
        VectorizationSettings expected(saved);
        expected.engineSettings().numPaletteColors = 0;
        QCOMPARE(storedText(model->currentSettings()), storedText(&expected));
        // The loaded values count as the last run's, so nothing reads as changed.
        QVERIFY(model->controllerState().lastRunSettings().advancedSettings
                == model->currentSettings()->advancedModeSettings());
        // The loaded settings also become the last run's settings, so settingsChangedSinceRun
        // reports no change and nothing offers a Revert.
        QVERIFY(!model->settingsChangedSinceRun(false, false));
    }

    // Without any stored keys the export modes read 2, 1, 1 and 2, the lists are empty and the
    // current folder is the samples folder.
    void anEmptyStoreGivesTheDefaults()
    {
        model->loadSettings();
        QCOMPARE(model->cakeStackMode(), 2);
        QCOMPARE(model->epsCompatibilityMode(), 1);
        QCOMPARE(model->shapeStrokingMode(), 1);
        QCOMPARE(model->dxfMode(), 2);
        QVERIFY(model->recentFileNames().isEmpty());
        QVERIFY(model->recentFileIcons().isEmpty());
        QVERIFY(model->recentSettingsTexts().items.isEmpty());
        QVERIFY(model->savedAdvancedSettingsNames().items.isEmpty());
        QCOMPARE(model->currentDirectory(), services->samplesDirectory());
        verifySaneLists();
    }

    // Saved full, then cleared and saved again: the second save must remove the old entries, or
    // they would come back on the next load.
    void emptiedListsStayEmptyAfterARestart()
    {
        fillEverything();
        model->saveSettings();
        model->clearMruFiles();
        model->clearMruSettings();
        model->recentImageDirectories().clearAll();
        model->saveSettings();

        freshModel();
        model->loadSettings();
        QVERIFY(model->recentFileNames().isEmpty());
        QVERIFY(model->recentFileIcons().isEmpty());
        QVERIFY(model->recentSettingsTexts().items.isEmpty());
        QVERIFY(model->recentImageDirectories().items.isEmpty());
        // Only the save-folder list was left uncleared, so it alone keeps its entry.
        QCOMPARE(model->recentSaveDirectories().items, QStringList{QStringLiteral("/results")});
    }

    // The default entry is one entry in every language: saved in one, it comes back
    // under the other's name, and storing it again at start-up finds it.
    void theDefaultEntryComesBackOnceInAnotherLanguage()
    {
        // As the window starts: the stored lists, then the default entry stored again.
        const auto start = [this] {
            // Mirrors start-up: a fresh model loads the store, then stores the default entry under
            // its name in the current language.
            freshModel();
            model->loadSettings();
            model->addOrOverwriteMruAdvSettings(MainModel::defaultAdvancedSettingsName());
            return model->savedAdvancedSettingsNames().items;
        };
        // "Mine" is added first and the default second, so the default entry leads the list.
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Mine"));
        model->addOrOverwriteMruAdvSettings(MainModel::defaultAdvancedSettingsName());
        model->saveSettings();

        // A translator with this single text makes the default entry's name French while it is
        // installed.
        OneTextTranslator french("MainModel", "Default Advanced Settings", "Paramètres avancés par défaut");
        QVERIFY(QCoreApplication::installTranslator(&french));
        const QStringList inFrench = start();
        model->saveSettings();
        QVERIFY(QCoreApplication::removeTranslator(&french));
        // Two names, not three: the French name took the stored default entry's place at the front
        // instead of adding a second one beside "Mine".
        QCOMPARE(inFrench, (QStringList{QStringLiteral("Paramètres avancés par défaut"), QStringLiteral("Mine")}));

        // After saving in French and removing the translator, the same entry comes back under its
        // English name, still once and still first.
        QCOMPARE(start(), (QStringList{QStringLiteral("Default Advanced Settings"), QStringLiteral("Mine")}));
    }

    // ---- a damaged or foreign store ----

    void aDamagedStoreLoadsIntoSaneLists_data()
    {
        // Each row gives the raw store and what the model must end with: the file names, the
        // number of recent and saved settings, and the cake stack mode.
        QTest::addColumn<StoreValues>("values");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("recentSettings");
        QTest::addColumn<int>("savedSettings");
        QTest::addColumn<int>("cakeStackMode");

        // Group prefix of the model's own keys in the store.
        const QString g = QStringLiteral("LuQt::MainModel/");
        // Values of unexpected types: the lists come out empty, and the text "deep" reads as cake
        // stack mode 0, not the default 2.
        QTest::newRow("wrong types") << StoreValues{{g + "cake_stack_mode", QStringLiteral("deep")},
                                                    {g + "mru_files", QPoint(3, 4)},
                                                    {g + "mru_directories", QSize(1, 2)},
                                                    {g + "num_mcu_settings", QStringLiteral("lots")},
                                                    {g + "num_adv_settings", QColor(Qt::red)},
                                                    {g + "mru_file_icon_0", QStringLiteral("not a picture")},
                                                    {g + "current_directory", QStringList{"/a", "/b"}}}
                                     << QStringList() << 0 << 0 << 0;
        // Counts far beyond any list; one basic entry and one saved entry at index 3 are present,
        // and exactly those two load, with the cake stack mode at its default.
        QTest::newRow("huge counts")
            << StoreValues{{g + "num_mcu_settings", QStringLiteral("99999999999")},
                           {g + "num_adv_settings", 2147483647},
                           {QStringLiteral("LuQt::VectorizationSettings::basic::0/image_category"), 0},
                           {QStringLiteral("LuQt::VectorizationSettings::adv::3/name"), QStringLiteral("Kept")}}
            << QStringList() << 1 << 1 << 2;
        // Two saved entries, one with an empty name and one whose name is not text; one entry
        // results, and the test checks that no name in the list is empty.
        QTest::newRow("saved entries without a usable name")
            << StoreValues{{g + "num_adv_settings", 2},
                           {QStringLiteral("LuQt::VectorizationSettings::adv::0/name"), QString()},
                           {QStringLiteral("LuQt::VectorizationSettings::adv::1/name"), QPoint(1, 2)}}
            << QStringList() << 0 << 1 << 2;
        // A count of -4 and the smallest int: no recent entry loads even though one is stored at
        // index 0.
        QTest::newRow("negative counts")
            << StoreValues{{g + "num_mcu_settings", -4},
                           {g + "num_adv_settings", -2147483647 - 1},
                           {QStringLiteral("LuQt::VectorizationSettings::basic::0/image_category"), 0}}
            << QStringList() << 0 << 0 << 2;
        // Five file names and six folders: the files are cut to the first three, the folders to at
        // most four, and the missing details and icons still leave the lists the same length.
        QTest::newRow("more names than the list holds, no details or icons")
            << StoreValues{{g + "mru_files", QStringList{"/1.png", "/2.png", "/3.png", "/4.png", "/5.png"}},
                           {g + "mru_directories", QStringList{"/1", "/2", "/3", "/4", "/5", "/6"}}}
            << QStringList{"/1.png", "/2.png", "/3.png"} << 0 << 0 << 2;
        // An icon 4000 pixels wide, bytes that start like PNG but are broken, and a large stored
        // pixmap: the three file names all survive.
        QTest::newRow("icons from another writer")
            << StoreValues{{g + "mru_files", QStringList{"/1.png", "/2.png", "/3.png"}},
                           {g + "mru_file_icon_0", pngBytes(QImage(4000, 2, QImage::Format_RGB32))},
                           {g + "mru_file_icon_1", QByteArray("\x89PNG broken")},
                           {g + "mru_file_icon_2", QVariant::fromValue(filledPixmap(320, 160, Qt::green))}}
            << QStringList{"/1.png", "/2.png", "/3.png"} << 0 << 0 << 2;
    }

    void aDamagedStoreLoadsIntoSaneLists()
    {
        QFETCH(StoreValues, values);
        QFETCH(QStringList, files);
        QFETCH(int, recentSettings);
        QFETCH(int, savedSettings);
        QFETCH(int, cakeStackMode);
        // The raw values are written before loading, so the model reads nothing else from the
        // store.
        writeStore(values);

        model->loadSettings();
        QCOMPARE(model->recentFileNames(), files);
        QCOMPARE(int(model->recentSettingsTexts().items.size()), recentSettings);
        QCOMPARE(int(model->savedAdvancedSettingsNames().items.size()), savedSettings);
        QCOMPARE(model->cakeStackMode(), cakeStackMode);
        QVERIFY(!model->savedAdvancedSettingsNames().items.contains(QString()));
        verifySaneLists();
    }

    // A 320x160 pixmap shrinks to 32x16, keeping its shape, and 64x64 PNG bytes shrink to 32x32;
    // the colours show that the pictures themselves came through.
    void aStoredPictureIsShrunkToAnIcon()
    {
        const QString g = QStringLiteral("LuQt::MainModel/");
        writeStore({{g + "mru_files", QStringList{"/1.png", "/2.png"}},
                    {g + "mru_file_icon_0", QVariant::fromValue(filledPixmap(320, 160, Qt::green))},
                    {g + "mru_file_icon_1", pngBytes(filledPixmap(64, 64, Qt::blue).toImage())}});
        model->loadSettings();
        QCOMPARE(iconText(model->recentFileIcons()), QStringLiteral("32x16 #00ff00,32x32 #0000ff"));
    }

    void aPictureCutShortInTheStoreGivesAnEmptyIcon()
    {
        writeStore(
            {{QStringLiteral("LuQt::MainModel/mru_files"), QStringList{"/1.png"}},
             {QStringLiteral("LuQt::MainModel/mru_file_icon_0"), QVariant::fromValue(filledPixmap(8, 8, Qt::red))}});
        // Cut the picture's data short, as a crash during writing leaves it.
        QFile file(store->iniFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        bool cut = false;
        for (QByteArray& line : lines) {
            // Only lines holding a "@Variant(" value are shortened.
            const qsizetype start = line.indexOf("@Variant(");
            if (start < 0)
                continue;
            // A quoted value must stay quoted after shortening, or the line would no longer read
            // as one value.
            const bool quoted = line.endsWith('"');
            // Keeps sixty characters from the start of the marker: enough for the marker and the
            // start of the picture's data, not for the whole picture.
            line = line.left(start + 60);
            // Trailing backslashes are removed so that the closing parenthesis added next is not
            // taken as an escaped character.
            while (line.endsWith('\\'))
                line.chop(1);
            line += quoted ? ")\"" : ")";
            cut = true;
        }
        // At least one line must have been shortened, or the test would load an intact picture.
        QVERIFY(cut);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join('\n'));
        file.close();

        // The file name survives and the icon list keeps one entry to stay parallel with it, but
        // that icon is null.
        model->loadSettings();
        QCOMPARE(model->recentFileNames(), QStringList{"/1.png"});
        QCOMPARE(int(model->recentFileIcons().size()), 1);
        QVERIFY(model->recentFileIcons().first().isNull());
    }

    // ---- recent basic settings ----

    void aRecentSettingReplaysIntoTheCurrentSettings_data()
    {
        // Each row gives a palette mode and colour count, the task that must start and the colour
        // range of the pending task at its start.
        QTest::addColumn<int>("paletteMode");
        QTest::addColumn<int>("colorCount");
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");

        // Two colours search from 2 to 2, a fixed palette of 5 from 5 to 5; a flexible palette
        // starts segmentation with -1 for both counts, and no palette mode starts no task, so the
        // counts keep their starting -1.
        QTest::newRow("two colours") << int(LuPaletteModeTwoColors) << 0 << int(ThreadTaskType::FindPalettes) << 2 << 2;
        QTest::newRow("fixed palette") << int(LuPaletteModeFixed) << 5 << int(ThreadTaskType::FindPalettes) << 5 << 5;
        QTest::newRow("flexible palette")
            << int(LuPaletteModeFlexible) << 0 << int(ThreadTaskType::Segmentation) << -1 << -1;
        QTest::newRow("no palette mode") << int(LuPaletteModeNone) << 0 << int(ThreadTaskType::None) << -1 << -1;
    }

    void aRecentSettingReplaysIntoTheCurrentSettings()
    {
        QFETCH(int, paletteMode);
        QFETCH(int, colorCount);
        QFETCH(int, task);
        QFETCH(int, first);
        QFETCH(int, last);

        // The logo must be loaded and every task finished first, so the replay starts its own task
        // from an idle model.
        QSignalSpy changed(model.get(), &MainModel::imageChanged);
        model->setImageFilename(kLogo);
        QVERIFY(QTest::qWaitFor([&] { return !changed.isEmpty() && changed.last().at(0).toBool(); }, 30000));
        QVERIFY(waitUntilIdle(*model));

        const float colour[4] = {1, 0.5f, 0.5f, 0.5f};
        // The entry uses advanced mode and carries an edit of its own, to show which of its parts
        // the replay takes.
        VectorizationSettings entry;
        entry.setImageCategory(LuImageCategoryLogoFlat);
        entry.setImageQuality(LuQualityHigh);
        entry.setPaletteMode(paletteMode);
        entry.engineSettings().numPaletteColors = colorCount;
        entry.setUseAdvancedMode(true);
        // Edits of the image the entry was made from.
        entry.engineSettings().toolActions.push_back(ToolActionRecord(5, 900, 900, colour));
        model->addMruSettings(&entry);
        // A second entry added after it puts the first entry at index 1, the index replayed below.
        VectorizationSettings other;
        model->addMruSettings(&other);

        // The current settings have advanced mode on and an edit of their own, both of which the
        // replay must treat differently from the category and quality.
        VectorizationSettings* s = model->currentSettings();
        s->setUseAdvancedMode(true);
        const ToolActionRecord ownEdit(6, 3, 4, colour);
        s->engineSettings().toolActions = {ownEdit};

        int started = int(ThreadTaskType::None);
        int firstCount = -1;
        int lastCount = -1;
        // Records the task type and the pending task's colour counts the moment before the thread
        // manager starts it, while the counts are still the ones the replay set.
        const QMetaObject::Connection watch =
            connect(model->threadManager(), &ThreadManager::aboutToStartTask, this, [&](ThreadTaskType type) {
                started = int(type);
                firstCount = model->threadManager()->pendingTask().firstColorCount;
                lastCount = model->threadManager()->pendingTask().lastColorCount;
            });
        QSignalSpy pages(model.get(), &MainModel::wizardPageChanged);
        model->vectorizeImageWithMruSettings(1);
        disconnect(watch);
        QVERIFY(pages.count() >= 1);

        // The replay copies category, quality and palette mode, but switches advanced mode off.
        QCOMPARE(s->imageCategory(), int(LuImageCategoryLogoFlat));
        QCOMPARE(s->imageQuality(), int(LuQualityHigh));
        QCOMPARE(s->paletteMode(), paletteMode);
        QVERIFY(!s->useAdvancedMode());
        // The loaded image keeps its own edits.
        QCOMPARE(s->engineSettings().toolActions.size(), size_t(1));
        QVERIFY(s->engineSettings().toolActions.front() == ownEdit);
        QCOMPARE(started, task);
        QCOMPARE(firstCount, first);
        QCOMPARE(lastCount, last);
        // A replay that starts a task aims the wizard at the result page.
        if (task != int(ThreadTaskType::None))
            QCOMPARE(model->targetWizardPage(), WizardPageIdType::ShowResult);
        // The started task is cancelled and awaited, so that cleanup does not meet a running task.
        model->cancelTask();
        QVERIFY(waitUntilIdle(*model));
    }

    // With a single entry, indices 1 and -1 both lie outside the list; neither changes the current
    // settings or moves the wizard.
    void aReplayOutsideTheListDoesNothing()
    {
        VectorizationSettings entry;
        entry.setImageCategory(LuImageCategoryPhoto);
        model->addMruSettings(&entry);
        const QString before = storedText(model->currentSettings());
        QSignalSpy pages(model.get(), &MainModel::wizardPageChanged);
        model->vectorizeImageWithMruSettings(1);
        model->vectorizeImageWithMruSettings(-1);
        QCOMPARE(pages.count(), 0);
        QCOMPARE(storedText(model->currentSettings()), before);
    }

    // ---- saved advanced settings ----

    void applyingASavedEntryOutsideBatchMode()
    {
        VectorizationSettings entry;
        entry.setAdvNumColors(11);
        entry.setAdvContourSmoothness(2);
        entry.setImageCategory(LuImageCategoryLogoBlended);
        entry.setFlattenImageMode(FlattenImageModeCustom);
        entry.setFlattenImageColor(QColor(200, 10, 10));
        // "Later" is added after "Mine", so "Mine" sits at index 1 when it is applied.
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Mine"), &entry);
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Later"));

        QSignalSpy flatten(model->currentSettings(), &VectorizationSettings::flattenSettingsChanged);
        QSignalSpy pages(model.get(), &MainModel::wizardPageChanged);
        // The return value is the entry's index before it moves to the front; an unknown name
        // returns -1.
        QCOMPARE(model->applyMruAdvSettings(QStringLiteral("Mine")), 1);

        VectorizationSettings* s = model->currentSettings();
        QCOMPARE(advancedText(*s), advancedText(entry));
        QCOMPARE(s->imageCategory(), int(LuImageCategoryLogoBlended));
        QVERIFY(s->useAdvancedMode());
        QCOMPARE(model->savedAdvancedSettingsNames().items.first(), QStringLiteral("Mine"));
        // The flatten colour reaches the model and the preview item's brush, with one flatten
        // signal and one page change.
        QCOMPARE(model->flattenColor().rgba(), qRgb(200, 10, 10));
        QCOMPARE(model->flattenPreviewItem()->brush().color().rgba(), qRgb(200, 10, 10));
        QCOMPARE(flatten.count(), 1);
        QCOMPARE(pages.count(), 1);
        // The applied values are those of the last run: no Revert for them.
        QVERIFY(!model->settingsChangedSinceRun(false, false));
        QVERIFY(model->controllerState().lastRunSettings().advancedSettings == entry.advancedModeSettings());
        // The batch settings are not touched.
        QCOMPARE(advancedText(*model->batchSettings()), advancedText(VectorizationSettings()));
    }

    // In batch mode the entry applies to the batch settings instead of the current ones.
    void applyingASavedEntryInBatchMode()
    {
        VectorizationSettings entry;
        entry.setAdvNumColors(11);
        entry.setAdvCurveComplexity(1);
        entry.setImageCategory(LuImageCategoryLogoBlended);
        entry.setPaletteMode(LuPaletteModeFixed);
        entry.engineSettings().numPaletteColors = 6;
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Mine"), &entry);
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Later"));
        model->setIsBatchMode(true);

        const QString currentBefore = advancedText(*model->currentSettings());
        const int categoryBefore = model->batchSettings()->imageCategory();
        QSignalSpy saved(model.get(), &MainModel::mruAdvSettingsChanged);
        QSignalSpy pages(model.get(), &MainModel::wizardPageChanged);
        QCOMPARE(model->applyMruAdvSettings(QStringLiteral("Mine")), 1);

        VectorizationSettings* b = model->batchSettings();
        // The advanced values, advanced mode, palette mode and colour count come from the entry;
        // the batch category stays as it was.
        QCOMPARE(advancedText(*b), advancedText(entry));
        QVERIFY(b->useAdvancedMode());
        QCOMPARE(b->paletteMode(), int(LuPaletteModeFixed));
        QCOMPARE(b->numPaletteColors(), 6);
        QCOMPARE(b->imageCategory(), categoryBefore);
        // The current settings keep their advanced values, with advanced mode switched on.
        QCOMPARE(advancedText(*model->currentSettings()), currentBefore);
        QVERIFY(model->currentSettings()->useAdvancedMode());
        QCOMPARE(model->savedAdvancedSettingsNames().items.first(), QStringLiteral("Mine"));
        // One change of the saved list, for "Mine" moving to the front, and one page change.
        QCOMPARE(saved.count(), 1);
        QCOMPARE(pages.count(), 1);
    }

    // Applying, playing and fast-forwarding an unknown name change neither the page nor the
    // current settings.
    void applyingAnUnknownNameChangesNothing()
    {
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Mine"));
        const QString before = storedText(model->currentSettings());
        QSignalSpy pages(model.get(), &MainModel::wizardPageChanged);
        QCOMPARE(model->applyMruAdvSettings(QStringLiteral("Nobody")), -1);
        model->playMruAdvSettings(QStringLiteral("Nobody"));
        model->fastForwardMruAdvSettings(QStringLiteral("Nobody"));
        QCOMPARE(pages.count(), 0);
        QCOMPARE(storedText(model->currentSettings()), before);
    }

    void playingASavedEntryMovesOnAndKeepsItsTransparencyChoice()
    {
        // A picture with transparency, so that the advanced pages pass the Transparency page.
        QTemporaryDir dir;
        // A picture with transparent pixels, so the advanced pages go through the Transparency
        // page.
        const QString path = dir.filePath(QStringLiteral("clear.png"));
        QVERIFY(twoColourPicture(120, 90, Qt::transparent, Qt::blue).save(path));
        QSignalSpy changed(model.get(), &MainModel::imageChanged);
        model->setImageFilename(path);
        QVERIFY(QTest::qWaitFor([&] { return !changed.isEmpty() && changed.last().at(0).toBool(); }, 30000));
        QVERIFY(waitUntilIdle(*model));
        // After loading, the wizard waits on the mode page, where playing a saved entry begins.
        QCOMPARE(model->wizardPage(), WizardPageIdType::WizardMode);

        VectorizationSettings entry;
        entry.setPaletteMode(LuPaletteModeFlexible);
        entry.setFlattenImageMode(FlattenImageModeWhite);
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Mine"), &entry);
        model->playMruAdvSettings(QStringLiteral("Mine"));

        QCOMPARE(model->wizardPage(), WizardPageIdType::Transparency);
        QVERIFY(model->currentSettings()->useAdvancedMode());
        // Entering the advanced pages does not detect the transparency anew.
        QCOMPARE(model->currentSettings()->flattenImageMode(), int(FlattenImageModeWhite));
        model->cancelTask();
        QVERIFY(waitUntilIdle(*model));
    }

    // A fixed palette with a colour count of 0 makes the fast-forward search from 2 to 12 colours
    // and aim at the advanced export page.
    void fastForwardWithAFixedPaletteOfNoSizeSearchesTwoToTwelveColours()
    {
        QSignalSpy changed(model.get(), &MainModel::imageChanged);
        model->setImageFilename(kLogo);
        QVERIFY(QTest::qWaitFor([&] { return !changed.isEmpty() && changed.last().at(0).toBool(); }, 30000));
        QVERIFY(waitUntilIdle(*model));

        VectorizationSettings entry;
        entry.setPaletteMode(LuPaletteModeFixed);
        entry.engineSettings().numPaletteColors = 0;
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Mine"), &entry);
        int firstCount = -1;
        int lastCount = -1;
        const QMetaObject::Connection watch =
            connect(model->threadManager(), &ThreadManager::aboutToStartTask, this, [&] {
                firstCount = model->threadManager()->pendingTask().firstColorCount;
                lastCount = model->threadManager()->pendingTask().lastColorCount;
            });
        model->fastForwardMruAdvSettings(QStringLiteral("Mine"));
        disconnect(watch);
        QCOMPARE(firstCount, 2);
        QCOMPARE(lastCount, 12);
        QCOMPARE(model->targetWizardPage(), WizardPageIdType::ExportResultAdvanced);
        model->cancelTask();
        QVERIFY(waitUntilIdle(*model));
    }

    void renamingAndDeletingAsk_data()
    {
        // Each row gives the name typed and whether the name dialog was confirmed, the message-box
        // answer (NoButton means none is queued), the names expected afterwards and how many
        // questions were asked.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("questions");

        // Entries added as A, B, C read newest first, so the list starts as C, B, A.
        const QStringList start{"C", "B", "A"};
        // A new name keeps the entry in its place in the list.
        QTest::newRow("rename to a new name")
            << "rename"
            << "D" << true << int(QMessageBox::NoButton) << QStringList{"C", "D", "A"} << 0;
        QTest::newRow("rename cancelled") << "rename"
                                          << "D" << false << int(QMessageBox::NoButton) << start << 0;
        // An empty name changes nothing and asks no question.
        QTest::newRow("rename to nothing") << "rename"
                                           << "" << true << int(QMessageBox::NoButton) << start << 0;
        // Renaming B to A's name asks once; Yes removes the old A and B's entry, now named A,
        // keeps B's position.
        QTest::newRow("rename to another's name, Yes")
            << "rename"
            << "A" << true << int(QMessageBox::Yes) << QStringList{"C", "A"} << 1;
        QTest::newRow("rename to another's name, No") << "rename"
                                                      << "A" << true << int(QMessageBox::No) << start << 1;
        // Deleting asks once; only Yes removes the entry.
        QTest::newRow("delete, Yes") << "delete"
                                     << "" << true << int(QMessageBox::Yes) << QStringList{"C", "A"} << 1;
        QTest::newRow("delete, No") << "delete"
                                    << "" << true << int(QMessageBox::No) << start << 1;
    }

    void renamingAndDeletingAsk()
    {
        QFETCH(QString, action);
        QFETCH(QString, typed);
        QFETCH(bool, confirmed);
        QFETCH(int, answer);
        QFETCH(QStringList, names);
        QFETCH(int, questions);

        // Entry B is told apart by its 11 colours, to follow its settings.
        const QStringList start{"A", "B", "C"};
        // Entries get 10, 11 and 12 colours, so B is the one with 11.
        for (int i = 0; i < start.size(); ++i) {
            VectorizationSettings entry;
            entry.setAdvNumColors(10 + i);
            model->addOrOverwriteMruAdvSettings(start.at(i), &entry);
        }
        // The fake window's queued answers: the name dialog's text and confirmation, and a
        // message-box answer only when the row asks for one.
        window.textAnswers << qMakePair(typed, confirmed);
        if (answer != int(QMessageBox::NoButton))
            window.messageBoxAnswers << QMessageBox::StandardButton(answer);

        QSignalSpy changed(model.get(), &MainModel::mruAdvSettingsChanged);
        if (action == QStringLiteral("rename"))
            model->renameMruAdvSettings(QStringLiteral("B"));
        else
            model->deleteMruAdvSettings(QStringLiteral("B"));

        QCOMPARE(model->savedAdvancedSettingsNames().items, names);
        // Counts the message boxes the model asked the window to show.
        QCOMPARE(int(window.calls.filter(QStringLiteral("askMessageBox")).size()), questions);
        const bool different = names != QStringList{"C", "B", "A"};
        // The list-changed signal fires once when the names change and not at all otherwise.
        QCOMPARE(changed.count(), different ? 1 : 0);
        // Names and settings stay together: B's values (11 colours) move with B's entry.
        const int renamed = int(names.indexOf(typed));
        // After a rename that changed the list, the entry under the new name must have B's 11
        // colours, so names and settings moved together.
        if (action == QStringLiteral("rename") && renamed >= 0 && different)
            QCOMPARE(model->savedAdvancedSettings(renamed)->advNumColors(), 11);
        for (int i = 0; i < names.size(); ++i)
            QVERIFY(model->savedAdvancedSettings(i));
        QVERIFY(!model->savedAdvancedSettings(int(names.size())));
    }

    void aRenameAsksWithTheOldNameProposedAndADeleteNamesTheEntry()
    {
        model->addOrOverwriteMruAdvSettings(QStringLiteral("A"));
        model->addOrOverwriteMruAdvSettings(QStringLiteral("B"));
        // Typing "A" for B gives a name already in use, which brings up the overwrite question.
        window.textAnswers << qMakePair(QStringLiteral("A"), true);
        model->renameMruAdvSettings(QStringLiteral("B"));
        model->deleteMruAdvSettings(QStringLiteral("A"));
        // The window records each dialog call with its texts, so the titles, prompts and questions
        // can be searched in the joined log.
        const QString calls = window.calls.join('\n');
        QVERIFY2(calls.contains(QStringLiteral("Change Settings Label")), qPrintable(calls));
        QVERIFY2(calls.contains(QStringLiteral("Setting name:")), qPrintable(calls));
        QVERIFY2(calls.contains(QStringLiteral("Do you want to overwrite the previous 'A' settings?")),
                 qPrintable(calls));
        QVERIFY2(calls.contains(QStringLiteral("Are you sure you wish to delete 'A'?")), qPrintable(calls));
    }

    // ---- keys of earlier versions ----

    // A store written by an earlier version, under the keys it used (spelled out here,
    // not taken from the program), loads into the same values, and saving writes each
    // of them back under the same key.
    void aStoreUnderTheEarlierKeysReadsAndWritesTheSame()
    {
        // Every path is built under the store's own folder.
        const QString dir = QDir(store->folder()).absolutePath();
        // The earlier keys are written out here by hand, so that a change of key in the program
        // makes this test fail instead of moving with it.
        const StoreValues earlier{{QStringLiteral("LuQt::MainModel/cake_stack_mode"), 0},
                                  {QStringLiteral("LuQt::MainModel/eps_compatibility_mode"), 0},
                                  {QStringLiteral("LuQt::MainModel/shape_stroking_mode"), 0},
                                  {QStringLiteral("LuQt::MainModel/dxf_mode"), 1},
                                  {QStringLiteral("LuQt::MainModel/mru_directories"), QStringList{dir + "/a"}},
                                  {QStringLiteral("LuQt::MainModel/mrs_directories"), QStringList{dir + "/s"}},
                                  {QStringLiteral("LuQt::MainModel/current_directory"), dir + "/c"},
                                  {QStringLiteral("LuQt::MainModel/num_adv_settings"), 1},
                                  {QStringLiteral("LuQt::VectorizationSettings::adv::0/name"), QStringLiteral("Kept")},
                                  {QStringLiteral("LuQt::VectorizationSettings::adv::0/adv_num_colors"), 7},
                                  {QStringLiteral("LuQt::VectorizationSettings::default::0/image_quality"), 2},
                                  {QStringLiteral("LuQt::VectorizationSettings::default::0/flatten_image_mode"), 1},
                                  {QStringLiteral("LuQt::VectorizationSettings::batch::0/batch_num_colors"), 5},
                                  {QStringLiteral("LuQt::BatchModel/export_directory"), dir + "/out"},
                                  {QStringLiteral("LuQt::BatchModel/export_format"), QStringLiteral("svg")}};
        writeStore(earlier);

        model->loadSettings();
        // The four export modes are checked in one comparison, in their stored order.
        QCOMPARE(QList<int>({model->cakeStackMode(), model->epsCompatibilityMode(), model->shapeStrokingMode(),
                             model->dxfMode()}),
                 QList<int>({0, 0, 0, 1}));
        QCOMPARE(model->recentImageDirectories().items, QStringList{dir + "/a"});
        QCOMPARE(model->recentSaveDirectories().items, QStringList{dir + "/s"});
        QCOMPARE(model->currentDirectory(), dir + "/c");
        QCOMPARE(model->savedAdvancedSettingsNames().items, QStringList{"Kept"});
        QCOMPARE(model->currentSettings()->imageQuality(), 2);
        QCOMPARE(model->currentSettings()->flattenImageMode(), 1);
        QCOMPARE(model->batchSettings()->batchNumColors(), 5);
        QCOMPARE(model->batchModel()->exportDirectory(), dir + "/out");
        QCOMPARE(model->batchModel()->exportFormat(), QStringLiteral("svg"));

        // Saved into an empty store, every one of those keys comes back with its value.
        QVERIFY(QFile::remove(store->iniFilePath()));
        model->saveSettings();
        const auto saved = AppSettings::open();
        // Values are compared as text, because the store reads numbers and lists back as strings.
        for (const auto& [key, value] : earlier)
            QCOMPARE(saved->value(key).toString(), value.toString());
    }
};

QTEST_MAIN(MainModelSettingsTest)
#include "MainModelSettingsTest.moc"

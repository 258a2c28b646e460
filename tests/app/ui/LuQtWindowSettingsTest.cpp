// The window's own settings group: the defaults of a first start, every key read at
// construction and written back by the destructor unchanged (a table of keys), the
// check boxes following the stored values, a maximized window that keeps its normal
// geometry, and the check boxes and side-bar boxes the user changed, found so again
// after a restart of the window.
#include <QCheckBox>
#include <QPoint>
#include <QSize>
#include <QtTest>

#include "AdvancedPalettePanel.h"
#include "AppSettings.h"
#include "CustomTimerCheckBox.h"
#include "FileNameAndFormatWidget.h"
#include "LuQtDialogs.h"
#include "PathSmoothingPanel.h"
#include "QuickSaveWidget.h"
#include "SegmentationSettingsPanel.h"
#include "TemporarySettingsStore.h"
#include "ToggleGroupBox.h"
#include "VectorRenderThread.h"
#include "WindowFixture.h"

namespace {

using Window = WindowFixture<LuQtDialogs>;

// Opens AppSettings on each call and reads the key under the window's group. For example,
// storedValue("size") reads "LuQt/size". The tests call it only after a window's scope has ended,
// so it sees what the window left behind.
QVariant storedValue(const QString& key)
{
    return AppSettings::open()->value(QStringLiteral("LuQt/") + key);
}

// The window's collapsible boxes: the prefix of their keys and their object names.
struct BoxCase
{
    const char* prefix;
    const char* box;
};

// The test rows follow this order: the data function uses each entry's index as its row, and the
// checking loop compares index i with that row. A new entry therefore becomes a new test row and a
// new closed box in the loop of every other row.
const BoxCase kBoxes[] = {
    {"classic_quick_save_widget", "basicQuickSave"},
    {"adv_quick_save_widget", "advancedQuickSave"},
    {"batch_export_options_widget", "batchExportOptions"},
    {"classic_export_options_widget", "basicExportOptions"},
    {"adv_export_options_widget", "advancedExportOptions"},
    {"most_recent_dirs_widget", "recentDirectoriesWidget"},
    {"most_recent_files_widget", "recentImagesWidget"},
    {"batch_most_recent_dirs_widget", "batchRecentDirectoriesWidget"},
    {"mru_settings_widget", "recentBasicSettingsWidget"},
    {"adv_settings_toggle_widget", "savedSettingsBox"},
    {"batch_adv_settings_toggle_widget", "batchSavedSettingsBox"},
};

} // namespace

class LuQtWindowSettingsTest : public QObject
{
    Q_OBJECT
private slots:
    // Every test function gets a new TemporarySettingsStore before it runs, and that store is
    // destroyed afterwards, so no test function reads values left by an earlier one.
    void init() { store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { store.reset(); }

    // No value is written before the window starts, so every row checks a default that the window
    // itself stored.
    void firstStartSavesTheDefaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        QTest::addRow("size") << QStringLiteral("size") << QVariant(QSize(890, 685));
        QTest::addRow("pos") << QStringLiteral("pos") << QVariant(QPoint(100, 10));
        QTest::addRow("is_maximized") << QStringLiteral("is_maximized") << QVariant(false);
        QTest::addRow("auto_palette") << QStringLiteral("auto_palette") << QVariant(true);
        QTest::addRow("auto_segment") << QStringLiteral("auto_segment") << QVariant(true);
        QTest::addRow("auto_contour") << QStringLiteral("auto_contour") << QVariant(true);
        QTest::addRow("skip_trouble_shooting") << QStringLiteral("skip_trouble_shooting") << QVariant(false);
    }
    void firstStartSavesTheDefaults()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        {
            Window w;
            // The check box is tested in one row only, so the check runs once rather than once per
            // row.
            if (key == QLatin1String("skip_trouble_shooting"))
                QVERIFY(!w.find<QCheckBox>("skipReviewBox")->isChecked());
        }
        const QVariant saved = storedValue(key);
        // A missing key fails with its own name in the message, for example "pos not saved",
        // instead of failing a comparison against an invalid variant.
        QVERIFY2(saved.isValid(), qPrintable(key + QStringLiteral(" not saved")));
        QCOMPARE(saved.toString(), expected.toString());
        // Size and point rows get a typed comparison. Every other row, including any new row of
        // another type, falls through to the bool comparison.
        if (expected.typeId() == QMetaType::QSize)
            QCOMPARE(saved.toSize(), expected.toSize());
        else if (expected.typeId() == QMetaType::QPoint)
            QCOMPARE(saved.toPoint(), expected.toPoint());
        else
            QCOMPARE(saved.toBool(), expected.toBool());
    }

    // Values other than the defaults survive a start and an end of the window.
    void storedValuesRoundTrip_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addRow("size") << QStringLiteral("size") << QVariant(QSize(910, 700));
        QTest::addRow("pos") << QStringLiteral("pos") << QVariant(QPoint(30, 40));
        QTest::addRow("auto_palette") << QStringLiteral("auto_palette") << QVariant(false);
        QTest::addRow("auto_segment") << QStringLiteral("auto_segment") << QVariant(false);
        QTest::addRow("auto_contour") << QStringLiteral("auto_contour") << QVariant(false);
        QTest::addRow("skip_trouble_shooting") << QStringLiteral("skip_trouble_shooting") << QVariant(true);
    }
    void storedValuesRoundTrip()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        // The value is written before the window is built, so the constructor must read it. The
        // destructor then has to write the same value back.
        AppSettings::open()->setValue(QStringLiteral("LuQt/") + key, value);
        {
            Window w;
            if (key == QLatin1String("skip_trouble_shooting"))
                QVERIFY(w.find<QCheckBox>("skipReviewBox")->isChecked());
        }
        // Every row is compared as a string. Only the bool rows also get a typed comparison,
        // because a bool and its string form can differ.
        QCOMPARE(storedValue(key).toString(), value.toString());
        if (value.typeId() == QMetaType::Bool)
            QCOMPARE(storedValue(key).toBool(), value.toBool());
    }

    // One flag changed leaves the others as they were stored.
    void flagsAreKeptApart()
    {
        {
            // The settings handle lives in its own scope, so it is gone before the window is
            // constructed and later reads its values.
            auto settings = AppSettings::open();
            settings->setValue(QStringLiteral("LuQt/auto_palette"), true);
            settings->setValue(QStringLiteral("LuQt/auto_segment"), false);
            settings->setValue(QStringLiteral("LuQt/auto_contour"), true);
        }
        {
            Window w;
            // Only the review box changes. The three auto flags must come back exactly as written,
            // so a mixed pattern of true, false, true would show any flag written to another
            // flag's key.
            w.find<QCheckBox>("skipReviewBox")->setChecked(true);
        }
        QCOMPARE(storedValue(QStringLiteral("auto_palette")).toBool(), true);
        QCOMPARE(storedValue(QStringLiteral("auto_segment")).toBool(), false);
        QCOMPARE(storedValue(QStringLiteral("auto_contour")).toBool(), true);
        QCOMPARE(storedValue(QStringLiteral("skip_trouble_shooting")).toBool(), true);
    }

    // A maximized window keeps the size it had before; the next start restores that
    // size and maximizes again.
    void maximizedWindowKeepsItsNormalGeometry()
    {
        {
            auto settings = AppSettings::open();
            settings->setValue(QStringLiteral("LuQt/size"), QSize(920, 710));
            settings->setValue(QStringLiteral("LuQt/pos"), QPoint(50, 60));
            settings->setValue(QStringLiteral("LuQt/is_maximized"), true);
        }
        {
            Window w;
            // The stored flag must make the constructor maximize the window before it is ever
            // shown.
            QVERIFY(w.window.isMaximized());
            // Showing the window and waiting for it to be exposed makes it really take maximized
            // geometry before the destructor runs. The stored size and position must still be
            // 920x710 at 50,60, not the maximized frame.
            w.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        }
        QCOMPARE(storedValue(QStringLiteral("is_maximized")).toBool(), true);
        QCOMPARE(storedValue(QStringLiteral("size")).toSize(), QSize(920, 710));
        QCOMPARE(storedValue(QStringLiteral("pos")).toPoint(), QPoint(50, 60));
    }

    // Each box opened by the user is open again in the next window, under its own
    // prefix; the others stay closed.
    void sideBarBoxesSurviveARestart_data()
    {
        // The rows carry indices into kBoxes rather than names, so the check below can tell the
        // opened box apart from all the others.
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kBoxes)); ++i)
            QTest::newRow(kBoxes[i].prefix) << i;
    }
    void sideBarBoxesSurviveARestart()
    {
        QFETCH(int, row);
        {
            Window w;
            ToggleGroupBox* box = w.find<ToggleGroupBox>(kBoxes[row].box);
            // A wrong object name gives a null pointer. This check fails the row cleanly instead
            // of crashing on the next line.
            QVERIFY(box);
            // On the first start every box must be closed, so toggleState opens the one box for
            // this row.
            QVERIFY(!box->isExpanded());
            box->toggleState();
        }
        // This second window is built after the first one's destructor has written its state. The
        // loop expects only the box of this row to be open.
        Window w;
        for (int i = 0; i < int(std::size(kBoxes)); ++i)
            QCOMPARE(w.find<ToggleGroupBox>(kBoxes[i].box)->isExpanded(), i == row);
    }

    // The Quick Save boxes keep their format apart.
    void quickSaveFormatsSurviveARestart()
    {
        {
            Window w;
            // Two different formats are used, so if both boxes shared one key, the second write
            // would overwrite the first and one comparison would fail.
            w.find<QuickSaveWidget>("basicQuickSave")->fileNameWidget()->trySetExtension(QStringLiteral("pdf"));
            w.find<QuickSaveWidget>("advancedQuickSave")->fileNameWidget()->trySetExtension(QStringLiteral("eps"));
        }
        Window w;
        QCOMPARE(w.find<QuickSaveWidget>("basicQuickSave")->fileNameWidget()->extension(), QStringLiteral("pdf"));
        QCOMPARE(w.find<QuickSaveWidget>("advancedQuickSave")->fileNameWidget()->extension(), QStringLiteral("eps"));
    }

    // The auto-update boxes as the user left them, each under its own key.
    void autoUpdateBoxesSurviveARestart()
    {
        {
            Window w;
            // The segmentation box is left alone. Its key must keep the default true while the two
            // changed neighbours store false.
            w.find<AdvancedPalettePanel>("palettePanel")->autoUpdateBox()->setChecked(false);
            w.find<PathSmoothingPanel>("pathSmoothingPanel")->autoUpdateBox()->setChecked(false);
        }
        QCOMPARE(storedValue(QStringLiteral("auto_palette")).toBool(), false);
        QCOMPARE(storedValue(QStringLiteral("auto_segment")).toBool(), true);
        QCOMPARE(storedValue(QStringLiteral("auto_contour")).toBool(), false);
        // A new window then has to read those three stored values back into its boxes.
        Window w;
        QVERIFY(!w.find<AdvancedPalettePanel>("palettePanel")->autoUpdateBox()->isChecked());
        QVERIFY(w.find<SegmentationSettingsPanel>("segmentationPanel")->autoUpdateBox()->isChecked());
        QVERIFY(!w.find<PathSmoothingPanel>("pathSmoothingPanel")->autoUpdateBox()->isChecked());
    }

private:
    // The store is owned here and replaced by init for each test function.
    std::unique_ptr<TemporarySettingsStore> store;
};

// QTEST_MAIN supplies the application object and main(). The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(LuQtWindowSettingsTest)
#include "LuQtWindowSettingsTest.moc"

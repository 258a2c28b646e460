// The main window's Batch Settings page: its five menus write the batch settings
// (and only those), the page follows the batch settings back without echoing them,
// and the export folder and format travel between the page, the folder dialog and
// the batch list without loops.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "BatchModel.h"
#include "CustomMenuButton.h"
#include "DirBrowseAndOpenWidget.h"
#include "FormatButton.h"
#include "MainModel.h"
#include "MostRecentItemList.h"
#include "ScriptedDialogs.h"
#include "TemporarySettingsStore.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"
#include "WindowFixture.h"
#include "WizardTypes.h"

#include <functional>

namespace {

// ScriptedDialogs lets the export folder test queue folder answers in dialogs->folders and read
// each request back from dialogs->askedFolders; both accessors reach their objects through the
// window's model.
struct Window : WindowFixture<ScriptedDialogs>
{
    VectorizationSettings* batchSettings() const { return window.model()->batchSettings(); }
    BatchModel* batch() const { return window.model()->batchModel(); }
};

// Texts come back in the menu's own action order, so the comparisons below also check the order of
// the items.
QStringList itemTexts(const CustomMenuButton* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

// The order here is the row numbering the tests use: 0 category, 1 quality, 2 colour mode, 3
// colour count, 4 transparency; kGetters and the fromEngine array follow the same order.
QList<CustomMenuButton*> menusOf(const WindowWidgets& w)
{
    return {w.batchMenu(BatchMenu::Category), w.batchMenu(BatchMenu::Quality), w.batchMenu(BatchMenu::ColorMode),
            w.batchMenu(BatchMenu::ColorCount), w.batchMenu(BatchMenu::Transparency)};
}

using Getter = std::function<int(const VectorizationSettings&)>;
// kGetters.at(row) reads the setting that menusOf(w).at(row) writes, as an int so it can be
// compared with the menu's currentValue().
const QList<Getter> kGetters{
    [](const VectorizationSettings& s) { return s.imageCategory(); },
    [](const VectorizationSettings& s) { return s.imageQuality(); },
    [](const VectorizationSettings& s) { return s.paletteMode(); },
    [](const VectorizationSettings& s) { return s.batchNumColors(); },
    [](const VectorizationSettings& s) { return s.flattenImageMode(); },
};

} // namespace

class LuQtBatchSettingsTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TemporarySettingsStore> store;

private slots:
    // Each test starts on an empty temporary settings store, so menu choices and export folders
    // saved by one test never reach the next; cleanup drops it.
    void init() { store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { store.reset(); }

    void menusOfferTheBatchChoicesInTheirOrder()
    {
        Window w;
        QCOMPARE(itemTexts(w.batchMenu(BatchMenu::Category)),
                 QStringList({"Photograph", "Logo with blending", "Logo without blending", "Auto-detect"}));
        QCOMPARE(itemTexts(w.batchMenu(BatchMenu::Quality)),
                 QStringList({"Low quality", "Medium quality", "High quality"}));
        QCOMPARE(itemTexts(w.batchMenu(BatchMenu::ColorMode)), QStringList({"Fixed palette", "Flexible palette"}));
        QStringList counts;
        for (int n = 2; n <= 12; ++n)
            counts << QStringLiteral("%1 colors").arg(n);
        counts << "Auto-detect";
        QCOMPARE(itemTexts(w.batchMenu(BatchMenu::ColorCount)), counts);
        // The trailing Auto-detect entry carries data 0, the same value batchNumColors holds for
        // an automatic colour count.
        QCOMPARE(w.batchMenu(BatchMenu::ColorCount)->actions().last()->data().toInt(), 0);
        QCOMPARE(itemTexts(w.batchMenu(BatchMenu::Transparency)),
                 QStringList({"Preserve transparency", "Flatten to white"}));
    }

    // row picks the menu in menusOf order, item the action index within it, and expected the
    // setting value; index and value often differ: Low quality is listed first yet is 2 and High
    // at index 2 is 0, and colour counts start at 2, so item 5 is "7 colors", item 10 is 12, and
    // Auto-detect at item 11 is 0.
    void choosingAnItemSetsTheBatchSettingsOnly_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("expected");
        QTest::newRow("category auto-detect") << 0 << 3 << 3;
        QTest::newRow("category logo without blending") << 0 << 2 << 2;
        QTest::newRow("low quality listed first is value 2") << 1 << 0 << 2;
        QTest::newRow("high quality") << 1 << 2 << 0;
        QTest::newRow("flexible palette") << 2 << 1 << 2;
        QTest::newRow("seven colours") << 3 << 5 << 7;
        QTest::newRow("twelve colours") << 3 << 10 << 12;
        QTest::newRow("colour count auto-detect") << 3 << 11 << 0;
        QTest::newRow("flatten to white") << 4 << 1 << 1;
    }
    void choosingAnItemSetsTheBatchSettingsOnly()
    {
        QFETCH(int, row);
        QFETCH(int, item);
        QFETCH(int, expected);
        Window w;
        // Start the category on a logo so that every menu is enabled.
        w.batchSettings()->setImageCategory(1);
        // The single-image settings are copied before the trigger, so the comparisons at the end
        // can show that the batch menu leaves them untouched.
        const LuVectorizationSettings currentBefore = w.window.model()->currentSettings()->engineSettings();
        CustomMenuButton* menu = menusOf(w).at(row);
        QVERIFY(menu->isEnabled());
        // trigger() runs the action as a user's click would, through the menu's own handling,
        // rather than writing the setting directly.
        menu->actions().at(item)->trigger();
        QCOMPARE(kGetters.at(row)(*w.batchSettings()), expected);
        QCOMPARE(menu->currentValue(), expected);
        // The task record the batch run hands to the engine carries the choice too.
        const LuVectorizationSettings engine = w.window.model()->batchEngineSettings();
        // The array follows the menusOf order, so fromEngine[row] is the engine field of the menu
        // that was just used.
        const int fromEngine[] = {engine.imageCategory, engine.imageQuality, engine.paletteMode, engine.batchNumColors,
                                  engine.flattenImageMode};
        QCOMPARE(fromEngine[row], expected);
        const LuVectorizationSettings& current = w.window.model()->currentSettings()->engineSettings();
        QCOMPARE(current.imageCategory, currentBefore.imageCategory);
        QCOMPARE(current.imageQuality, currentBefore.imageQuality);
        QCOMPARE(current.paletteMode, currentBefore.paletteMode);
        QCOMPARE(current.flattenImageMode, currentBefore.flattenImageMode);
    }

    void freshSettingsAreShownAsTheRunWillUseThem()
    {
        Window w;
        // Fresh batch settings hold no category and no transparency mode; the menus show
        // their first items, and the settings are brought to those.
        const QList<CustomMenuButton*> menus = menusOf(w);
        // After construction every menu's shown value equals the stored batch setting, so what the
        // page shows is what the run uses.
        for (int row = 0; row < menus.size(); ++row)
            QCOMPARE(kGetters.at(row)(*w.batchSettings()), menus.at(row)->currentValue());
        QCOMPARE(w.batchSettings()->imageCategory(), 0);
        QCOMPARE(w.batchSettings()->flattenImageMode(), 0);
        // Quality 1 lies between High (0) and Low (2), palette 1 is Fixed (Flexible is 2), and
        // colour count 0 is Auto-detect.
        QCOMPARE(w.batchSettings()->imageQuality(), 1);
        QCOMPARE(w.batchSettings()->paletteMode(), 1);
        QCOMPARE(w.batchSettings()->batchNumColors(), 0);

        // The same when settings come back without a value the menus know.
        w.batchSettings()->setFlattenImageMode(2);
        // No transparency item carries 2, so the setting falls back to 0, the first item's value,
        // and the menu shows that same value.
        QCOMPARE(w.batchSettings()->flattenImageMode(), 0);
        QCOMPARE(w.batchMenu(BatchMenu::Transparency)->currentValue(), 0);
    }

    void pageFollowsTheBatchSettingsWithoutEchoing()
    {
        Window w;
        // indexChanged is what the menus emit for a user's choice, so each spy must stay at zero
        // while the settings are changed from the model side; the spies are made with new and
        // deleted in the final loop.
        QList<QSignalSpy*> spies;
        for (CustomMenuButton* menu : menusOf(w))
            spies << new QSignalSpy(menu, &CustomMenuButton::indexChanged);
        VectorizationSettings* b = w.batchSettings();
        b->setImageCategory(2);
        b->setImageQuality(0);
        b->setBatchNumColors(9); // silent: shown at the next change
        b->setFlattenImageMode(1);
        QCOMPARE(w.batchMenu(BatchMenu::Category)->text(), QStringLiteral("Logo without blending"));
        QCOMPARE(w.batchMenu(BatchMenu::Quality)->currentValue(), 0);
        // The count of 9 set silently at 337 is shown here because the flatten mode change at 338
        // made the page read the settings again.
        QCOMPARE(w.batchMenu(BatchMenu::ColorCount)->currentValue(), 9);
        QCOMPARE(w.batchMenu(BatchMenu::Transparency)->currentValue(), 1);
        b->setPaletteMode(2);
        QCOMPARE(w.batchMenu(BatchMenu::ColorMode)->currentValue(), 2);
        // Settings changed while their signals are held back show at the next page change.
        b->raiseSignalBlockDepth();
        b->setImageCategory(3);
        b->lowerSignalBlockDepth();
        // While signals were held back the menu kept 2, and lowering the block depth alone does
        // not replay the missed change.
        QCOMPARE(w.batchMenu(BatchMenu::Category)->currentValue(), 2);
        // Emitting the model's wizardPageChanged makes the page read every batch setting again, so
        // the held-back category 3 now shows.
        emit w.window.model()->wizardPageChanged();
        QCOMPARE(w.batchMenu(BatchMenu::Category)->currentValue(), 3);
        for (QSignalSpy* spy : spies) {
            QCOMPARE(spy->size(), 0);
            delete spy;
        }
    }

    // Photograph (0) disables both colour menus whatever the palette; a logo or Auto-detect
    // category enables the colour mode menu, and the colour count menu only with the fixed palette
    // (1).
    void colourMenusAreEnabledByCategoryAndMode_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("paletteMode");
        QTest::addColumn<bool>("modeEnabled");
        QTest::addColumn<bool>("countEnabled");
        QTest::newRow("photograph, fixed") << 0 << 1 << false << false;
        QTest::newRow("photograph, flexible") << 0 << 2 << false << false;
        QTest::newRow("logo, fixed") << 1 << 1 << true << true;
        QTest::newRow("logo, flexible") << 2 << 2 << true << false;
        QTest::newRow("auto-detect, fixed") << 3 << 1 << true << true;
    }
    void colourMenusAreEnabledByCategoryAndMode()
    {
        QFETCH(int, category);
        QFETCH(int, paletteMode);
        QFETCH(bool, modeEnabled);
        QFETCH(bool, countEnabled);
        Window w;
        // A different category is set first, so the final setImageCategory is a real change made
        // after the palette mode is in place: for category 0 the detour goes through 3, for any
        // other through 0.
        w.batchSettings()->setImageCategory(category == 0 ? 3 : 0);
        w.batchSettings()->setPaletteMode(paletteMode);
        w.batchSettings()->setImageCategory(category);
        QCOMPARE(w.batchMenu(BatchMenu::ColorMode)->isEnabled(), modeEnabled);
        QCOMPARE(w.batchMenu(BatchMenu::ColorCount)->isEnabled(), countEnabled);
        // Category, quality and transparency stay enabled in every row of the table.
        QVERIFY(w.batchMenu(BatchMenu::Category)->isEnabled());
        QVERIFY(w.batchMenu(BatchMenu::Quality)->isEnabled());
        QVERIFY(w.batchMenu(BatchMenu::Transparency)->isEnabled());
    }

    void exportFolderRoundTripsWithTheBatchList()
    {
        QTemporaryDir temp;
        // The canonical path is used so that the folder strings compared below match the form the
        // widget and the batch list hold.
        const QString root = QFileInfo(temp.path()).canonicalFilePath();
        QVERIFY(QDir(root).mkpath("chosen"));
        QVERIFY(QDir(root).mkpath("images"));
        Window w;
        DirBrowseAndOpenWidget* folder = w.find<DirBrowseAndOpenWidget>("batchExportFolderWidget");
        // The widget starts on the list's folder in native separators, canonical when that folder
        // exists and as given otherwise.
        const QFileInfo start(w.batch()->exportDirectory());
        QCOMPARE(folder->directory(),
                 QDir::toNativeSeparators(start.isDir() ? start.canonicalFilePath() : start.filePath()));

        // changed counts the list's folder changes; set counts the widget's own directorySet
        // announcements, which must stay at zero when the change comes from the list.
        QSignalSpy changed(w.batch(), &BatchModel::batchExportDirectoryChanged);
        QSignalSpy set(folder, &DirBrowseAndOpenWidget::directorySet);
        w.batch()->setBatchExportDirectory(root);
        QCOMPARE(folder->directory(), root);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(set.size(), 0);
        // Setting the list's folder also puts it first in the recent save directories.
        QCOMPARE(w.window.model()->recentSaveDirectories().items.first(), root);

        // Shown and laid out: the folder's own announcement at each resize leaves the list's folder.
        w.window.show();
        // The stack index is the page id's int value, so this shows the Batch Settings page
        // directly.
        w.find<QStackedWidget>("stack")->setCurrentIndex(int(WizardPageIdType::BatchSettings));
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTRY_VERIFY(folder->isVisible());
        // Shrinking the widget by 10 pixels makes it lay out again and announce its folder; the
        // list must keep root.
        folder->resize(folder->width() - 10, folder->height());
        QCoreApplication::processEvents();
        QCOMPARE(w.batch()->exportDirectory(), root);
        QCOMPARE(folder->directory(), root);

        // Picking a recent folder in the widget sets the list once.
        changed.clear();
        // Setting the widget's folder reaches the list with exactly one change signal.
        folder->setDirectory(root + "/images");
        QCOMPARE(w.batch()->exportDirectory(), root + "/images");
        QCOMPARE(changed.size(), 1);

        // Browse folders...: the dialog starts at the list's folder; its answer reaches both.
        w.dialogs->folders << root + "/chosen";
        emit folder->browseClicked();
        // Each request is logged as "title|start folder"; the start is the list's current folder,
        // root/images.
        QCOMPARE(w.dialogs->askedFolders, QStringList({"Find Target Directory|" + root + "/images"}));
        QCOMPARE(w.batch()->exportDirectory(), root + "/chosen");
        QCOMPARE(folder->directory(), root + "/chosen");
        // A cancelled dialog changes nothing.
        emit folder->browseClicked();
        QCOMPARE(w.batch()->exportDirectory(), root + "/chosen");

        // Adding images moves the list's folder to theirs, and the page follows.
        QFile image(root + "/images/a.png");
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.close();
        w.batch()->addImageFilenames({root + "/images/a.png"});
        QCOMPARE(folder->directory(), root + "/images");
        QCOMPARE(w.batch()->exportDirectory(), root + "/images");

        // A folder that does not exist is shown as the list holds it; the run reports it.
        w.batch()->setBatchExportDirectory(root + "/missing");
        // The missing folder is shown as given, neither replaced by another folder nor made
        // canonical.
        QCOMPARE(folder->directory(), root + "/missing");
    }

    void exportFormatRoundTripsWithTheBatchList()
    {
        Window w;
        FormatButton* button = w.batchFormatButton();
        QCOMPARE(button->currentExtension(), w.batch()->exportFormat());

        QSignalSpy changed(w.batch(), &BatchModel::batchExportFormatChanged);
        // chosen counts formatChanged from the button; after the SVG trigger and the list's change
        // to pdf it must read 1.
        QSignalSpy chosen(button, &FormatButton::formatChanged);
        button->formatActions().at(5)->trigger(); // SVG
        QCOMPARE(w.batch()->exportFormat(), QStringLiteral("svg"));
        QCOMPARE(changed.size(), 1);

        w.batch()->setBatchExportFormat(QStringLiteral("pdf"));
        QCOMPARE(button->currentExtension(), QStringLiteral("pdf"));
        QCOMPARE(button->text(), QStringLiteral(".pdf"));
        QCOMPARE(chosen.size(), 1);

        // A format the button cannot offer gives way to the one it shows.
        w.batch()->setBatchExportFormat(QStringLiteral("gif"));
        // The list refuses gif and keeps pdf, and the button emits no further formatChanged for
        // it.
        QCOMPARE(w.batch()->exportFormat(), QStringLiteral("pdf"));
        QCOMPARE(button->currentExtension(), QStringLiteral("pdf"));
        QCOMPARE(chosen.size(), 1);
    }
};

QTEST_MAIN(LuQtBatchSettingsTest)
#include "LuQtBatchSettingsTest.moc"

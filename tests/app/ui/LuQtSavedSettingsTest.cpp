// The recent basic settings and the saved advanced settings in the main window: where
// the boxes sit on the Wizard Mode and Batch Settings pages and which buttons their
// rows carry, a recent basic settings link that replays its entry on the loaded
// image, a saved-settings row that applies its entry, and the open state of each
// box kept between runs.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include "CustomToolButton.h"
#include "LabelLink.h"
#include "LinkListWidget.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "MostRecentItemList.h"
#include "SettingsLineItemListWidget.h"
#include "SettingsLineItemWidget.h"
#include "TestFolders.h"
#include "ToggleGroupBox.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"
#include "WindowFixture.h"
#include "WizardTypes.h"

namespace {

// Initialised during static initialisation, before any test runs. Each test copies the file rather
// than using it in place.
const QString kLogo = samplePicture(QStringLiteral("sample-logo.png"));

using Window = WindowFixture<>;

// Returns the first visible row with the given name, or nullptr. Hidden rows are skipped, so a
// stale hidden row never matches.
SettingsLineItemWidget* rowNamed(const SettingsLineItemListWidget* list, const QString& name)
{
    for (SettingsLineItemWidget* row : list->rows())
        if (!row->isHidden() && row->name() == name)
            return row;
    return nullptr;
}

} // namespace

// QtTest calls init and cleanup around each test function, so every test gets fresh TestFolders.
class LuQtSavedSettingsTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestFolders> folders;

private slots:
    void init() { folders = std::make_unique<TestFolders>(); }
    void cleanup() { folders.reset(); }

    void boxesSitOnTheirPagesWithTheirRowKinds()
    {
        Window w;
        // find looks widgets up by object name and yields null when none is found, which the
        // QVERIFY below catches.
        LinkListWidget* recent = w.find<LinkListWidget>("recentBasicSettingsWidget");
        ToggleGroupBox* saved = w.find<ToggleGroupBox>("savedSettingsBox");
        ToggleGroupBox* batchSaved = w.find<ToggleGroupBox>("batchSavedSettingsBox");
        QVERIFY(recent && saved && batchSaved);
        // The ampersands mark keyboard mnemonics. trimmed() drops any padding around the title
        // text.
        QCOMPARE(recent->titleButton()->text().trimmed(), QStringLiteral("Recent B&asic Settings"));
        QCOMPARE(saved->titleButton()->text().trimmed(), QStringLiteral("&Saved Advanced Settings"));
        QCOMPARE(batchSaved->titleButton()->text().trimmed(), QStringLiteral("&Saved Advanced Settings"));

        QVBoxLayout* area = w.pageWidgetArea(WizardPageIdType::WizardMode);
        QVERIFY(area->indexOf(recent) >= 0);
        // The saved box must sit below the recent list in the same Wizard Mode layout.
        QVERIFY(area->indexOf(saved) > area->indexOf(recent));
        QVERIFY(w.pageWidgetArea(WizardPageIdType::BatchSettings)->indexOf(batchSaved) >= 0);
        QVERIFY(saved->isAncestorOf(w.find<SettingsLineItemListWidget>("savedSettingsList")));
        QVERIFY(batchSaved->isAncestorOf(w.find<SettingsLineItemListWidget>("batchSavedSettingsList")));
        // The wizard list's rows carry a play button, which aSavedSettingsRowAppliesItsEntry
        // clicks. The batch list's rows only fast-forward.
        QCOMPARE(w.find<SettingsLineItemListWidget>("savedSettingsList")->rowKind(),
                 SettingsRowKind::PlayAndFastForward);
        QCOMPARE(w.find<SettingsLineItemListWidget>("batchSavedSettingsList")->rowKind(),
                 SettingsRowKind::FastForwardOnly);

        // Both lists show the model's saved names, the window's default entry among them.
        const QString defaults = MainModel::defaultAdvancedSettingsName();
        // One call to the model must update both lists.
        w.model().addOrOverwriteMruAdvSettings(QStringLiteral("Mine"));
        for (SettingsLineItemListWidget* list : {w.find<SettingsLineItemListWidget>("savedSettingsList"),
                                                 w.find<SettingsLineItemListWidget>("batchSavedSettingsList")}) {
            QVERIFY(rowNamed(list, QStringLiteral("Mine")));
            QVERIFY(rowNamed(list, defaults));
        }
    }

    void aRecentBasicSettingsLinkReplaysItsEntry()
    {
        Window w;
        MainModel* model = &w.model();
        QString image = folders->path(QStringLiteral("logo.png"));
        // The sample is copied into the test folder, so loading never touches the shared sample
        // file.
        QVERIFY(QFile::copy(kLogo, image));
        // The spy is created before loading, so an imageChanged emitted early is not missed.
        QSignalSpy changed(model, &MainModel::imageChanged);
        w.window.loadImage(image);
        // Waits up to 20 s until the most recent imageChanged carries true as its first argument.
        QVERIFY(QTest::qWaitFor([&] { return !changed.isEmpty() && changed.last().at(0).toBool(); }, 20000));
        QVERIFY(QTest::qWaitFor([&] { return model->isTaskIdle(); }, 20000));

        VectorizationSettings* current = model->currentSettings();
        current->setPaletteMode(int(LuPaletteModeFlexible));
        current->setImageQuality(int(LuQualityLow));
        // Records the flexible palette with low quality as the newest recent entry.
        model->addMruSettings();
        LinkListWidget* recent = w.find<LinkListWidget>("recentBasicSettingsWidget");
        QCOMPARE(recent->links().size(), model->recentSettingsTexts().items.size());
        // The newest entry comes first, and its link text is the settings' summary.
        QCOMPARE(recent->links().first()->fullText, current->summaryText());

        // Quality and advanced mode are changed so that the replay's effect on both can be
        // observed.
        current->setImageQuality(int(LuQualityHigh));
        current->setUseAdvancedMode(true);
        // The spy is created before the click, so a task started synchronously by the replay is
        // still caught.
        QSignalSpy started(model, &MainModel::taskStartedNotification);
        // The click lands at (4,4), inside the link's area near its top-left corner.
        QTest::mouseClick(recent->links().first(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        QCOMPARE(current->imageQuality(), int(LuQualityLow));
        QVERIFY(!current->useAdvancedMode());
        // The replay runs the steps of its colour mode on the image.
        QVERIFY(QTest::qWaitFor([&] { return !started.isEmpty(); }, 20000));
        // The replay's task is cancelled rather than run to the end. The test then waits up to 60
        // s for the model to go idle.
        model->cancelTask();
        QVERIFY(QTest::qWaitFor([&] { return model->isTaskIdle(); }, 60000));
    }

    void clearingTheRecentBasicSettingsEmptiesTheLinks()
    {
        Window w;
        // Ensures at least one recent entry exists, so clearing has something to remove.
        w.model().addMruSettings();
        LinkListWidget* recent = w.find<LinkListWidget>("recentBasicSettingsWidget");
        QVERIFY(!recent->links().isEmpty());
        recent->clearButton()->click();
        QVERIFY(w.model().recentSettingsTexts().items.isEmpty());
        QVERIFY(recent->links().isEmpty());
        // When the list is empty, its "no items" label takes the place of the links.
        QVERIFY(!recent->noItemsLabel()->isHidden());
    }

    void aSavedSettingsRowAppliesItsEntry()
    {
        Window w;
        MainModel* model = &w.model();
        VectorizationSettings* current = model->currentSettings();
        current->setImageQuality(int(LuQualityMedium));
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Medium kept"));
        // The current settings are moved away from the saved entry, to high quality in basic mode,
        // so applying it visibly restores both.
        current->setImageQuality(int(LuQualityHigh));
        current->setUseAdvancedMode(false);

        SettingsLineItemWidget* row =
            rowNamed(w.find<SettingsLineItemListWidget>("savedSettingsList"), QStringLiteral("Medium kept"));
        QVERIFY(row && row->playButton());
        row->playButton()->click();
        QCOMPARE(current->imageQuality(), int(LuQualityMedium));
        QVERIFY(current->useAdvancedMode());
        // The applied entry moves to the front of the list.
        QCOMPARE(model->savedAdvancedSettingsNames().items.first(), QStringLiteral("Medium kept"));
        // Lets any task started by applying the entry finish before the window is destroyed.
        QVERIFY(QTest::qWaitFor([&] { return model->isTaskIdle(); }, 60000));
    }

    void theOpenStateOfEachBoxIsKept()
    {
        bool recentOpen = false;
        bool savedOpen = false;
        bool batchOpen = false;
        {
            Window w;
            // Only the recent list and the batch box are toggled. The wizard's saved box keeps its
            // starting state, so both a changed box and an unchanged box are checked.
            w.find<LinkListWidget>("recentBasicSettingsWidget")->toggleState();
            w.find<ToggleGroupBox>("batchSavedSettingsBox")->toggleState();
            recentOpen = w.find<LinkListWidget>("recentBasicSettingsWidget")->isExpanded();
            savedOpen = w.find<ToggleGroupBox>("savedSettingsBox")->isExpanded();
            batchOpen = w.find<ToggleGroupBox>("batchSavedSettingsBox")->isExpanded();
        }
        // The first window has already been destroyed at the closing brace, so this window reads
        // the states it stored.
        Window w;
        QCOMPARE(w.find<LinkListWidget>("recentBasicSettingsWidget")->isExpanded(), recentOpen);
        QCOMPARE(w.find<ToggleGroupBox>("savedSettingsBox")->isExpanded(), savedOpen);
        QCOMPARE(w.find<ToggleGroupBox>("batchSavedSettingsBox")->isExpanded(), batchOpen);
    }
};

// Generates main() for the test class. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(LuQtSavedSettingsTest)
#include "LuQtSavedSettingsTest.moc"

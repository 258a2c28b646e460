// The wizard's tasks end to end: whole basic-mode runs on real pictures driven only
// by the model's slots, a stage that fails outside the batch run, a palette update
// declined over edits, palettes shorter than asked for, and a chain whose stages are
// all current.
#include <QtTest>

#include "FakeMainWindow.h"
#include "ImageLibrary.h"
#include "LuController.h"
#include "MainModel.h"
#include "MarkingTranslator.h"
#include "ModelTestSupport.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <memory>

namespace {

using Page = WizardPageIdType;

} // namespace

class MainModelTasksTest : public QObject, private ModelUnderTest
{
    Q_OBJECT

    QString lastButtons;
    // Stays -1 until a taskShowProgressNotification arrives, so a test can tell "never sent" from
    // an id of 0; init() sets it back for each test function.
    int lastShowProgress = -1;

    // A small picture converted at medium quality with a flexible palette from the
    // basic page given; answers whether the review page then shows the result.
    bool reviewAtMedium(int category, Page lastBasicPage)
    {
        // Each caller starts from a fresh model, so this loads the only picture the run will use.
        model->setImageFromClipboardImage(twoColourPicture(64, 64));
        VectorizationSettings* s = model->currentSettings();
        s->setImageCategory(category);
        s->setImageQuality(LuQualityMedium);
        s->setPaletteMode(LuPaletteModeFlexible);
        // Jumping straight to the last basic page skips the earlier questions; the next press then
        // starts the chain with the settings set just above.
        model->setWizardPage(lastBasicPage);
        model->processNextPress();
        // Both parts must hold: false if the wait fails or the wizard lands anywhere but
        // ReviewResult.
        return waitUntilIdle(*model) && model->wizardPage() == Page::ReviewResult;
    }

private slots:
    // Runs once before all test functions, unlike init(), which runs before each one.
    void initTestCase() { prepareProcess(); }

    void init()
    {
        // A new model per test function, so no page, settings or task state carries over from the
        // previous test.
        makeModel();
        lastShowProgress = -1;
        connect(model.get(), &MainModel::buttonStatusChanged, this,
                [this](StartOverButtonType s, BackButtonType b, NextButtonType n) {
                    // Packs the start-over, back and next states as integers separated by spaces,
                    // so later checks compare against strings such as "2 1 0".
                    lastButtons = QStringLiteral("%1 %2 %3").arg(int(s)).arg(int(b)).arg(int(n));
                });
        // Keeps only the last id, so a check reads whatever notification came most recently.
        connect(model.get(), &MainModel::taskShowProgressNotification, this, [this](int id) { lastShowProgress = id; });
    }

    void cleanup() { destroyModel(); }

    // Qt Test runs the test function once per row below, with the file name in the "picture"
    // column.
    void aBasicRunEndsWithFittedCurves_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::newRow("photo") << "sample-photo.png";
        QTest::newRow("anti-aliased logo") << "sample-logo.png";
        QTest::newRow("flat logo") << "sample-logo-flat.png";
    }

    void aBasicRunEndsWithFittedCurves()
    {
        QFETCH(QString, picture);
        // Loading happens in the background; the wizard should settle on WizardMode once the load
        // finishes.
        model->setImageFilename(samplePicture(picture));
        QVERIFY(waitUntilIdle(*model));
        QCOMPARE(model->wizardPage(), Page::WizardMode);

        // The user answers each page as the wizard proposes; only the model's slots are used.
        QList<Page> visited;
        // The cap of 20 steps makes a wizard that loops end the run instead of hanging; the check
        // after the loop then fails if the cap was hit first.
        for (int step = 0; step < 20 && model->wizardPage() != Page::ExportResultBasic; ++step) {
            const Page page = model->wizardPage();
            visited << page;
            switch (page) {
            case Page::WizardMode: model->processButtonPress(int(WizardModeChoice::Basic)); break;
            case Page::ImageType:
                // Answers with the category the settings recommend, so the final check can compare
                // the chosen category with the detected one.
                model->processButtonPress(model->currentSettings()->recommendedImageCategory());
                break;
            case Page::Transparency: model->processButtonPress(); break; // the recommended transparency
            case Page::OutputDetail:
            case Page::InputQualityBlended:
            case Page::InputQualityFlat: model->processButtonPress(LuQualityMedium); break;
            // A fixed palette, as proposed by the search.
            case Page::ColorMode: model->processButtonPress(LuPaletteModeFixed); break;
            case Page::PaletteSelection: model->processButtonPress(); break; // accept the proposed palette
            case Page::ReviewResult: model->processNextPress(); break;       // on to the export page
            // The Working page has no answer; waiting until idle lets the model move to the page
            // that follows the finished run.
            case Page::Working: QVERIFY(waitUntilIdle(*model)); break;
            // QFAIL ends the test function at once, so an unknown page cannot loop until the step
            // cap.
            default: QFAIL(qPrintable(QStringLiteral("unexpected page %1").arg(int(page))));
            }
        }
        QCOMPARE(model->wizardPage(), Page::ExportResultBasic);
        QVERIFY(visited.contains(Page::ImageType));
        QVERIFY(visited.contains(Page::ReviewResult));
        // Holds only because ImageType was answered with the recommendation.
        QCOMPARE(model->currentSettings()->imageCategory(), model->controllerState().detectedCategory());
        QVERIFY(model->controllerState().curveCount() > 0);
        // Checks both the state snapshot and the controller itself, so a count present in only one
        // of them fails.
        QVERIFY(model->controller()->curveCount() > 0);
        QVERIFY(model->contoursUpToDate());
        QVERIFY(window.calls.filter("showMessageBox").isEmpty());
        // The button states the model last reported on the export page.
        QCOMPARE(lastButtons, QString("2 1 0"));
        // One complete run is expected to add exactly one entry to the recent settings.
        QCOMPARE(model->recentSettingsTexts().items.size(), 1);
        // Photos are not required to visit the palette page, so the palette checks apply only to
        // the other categories.
        if (model->currentSettings()->imageCategory() != LuImageCategoryPhoto) {
            QVERIFY(visited.contains(Page::PaletteSelection));
            QVERIFY(model->currentSettings()->paletteSize() >= 2);
        }
    }

    void aFailedStageReturnsRestoresAndReports()
    {
        model->setImageFromClipboardImage(twoColourPicture(32, 32));
        VectorizationSettings* s = model->currentSettings();
        // Raw integers rather than named constants; the chain only needs some valid category,
        // quality and palette mode.
        s->setImageCategory(0);
        s->setImageQuality(1);
        s->setPaletteMode(2);
        model->setWizardPage(WizardPageIdType::OutputDetail);
        ThreadManager* tm = model->threadManager();

        // The chain runs unseen by the model; it then hears that segmentation failed.
        model->processNextPress();
        QCOMPARE(model->wizardPage(), Page::Working);
        // With the thread manager's signals blocked, the model never hears that the chain
        // finished, so it stays on Working although the threads are idle.
        tm->blockSignals(true);
        QVERIFY(waitUntilIdle(*model));
        tm->blockSignals(false);
        QCOMPARE(model->wizardPage(), Page::Working);
        // Cleared so the next checks count only what the failure report produces.
        window.calls.clear();
        // Emitted by hand, as if the segmentation stage had failed while the model was still
        // waiting on Working.
        emit tm->failedTask(ThreadTaskType::Segmentation, LuResultFailure);

        // The model goes back to the page the chain was started from.
        QCOMPARE(model->wizardPage(), Page::OutputDetail);
        QCOMPARE(lastButtons, QString("2 1 1"));
        // A progress notification with id 0 is expected to be the last one sent.
        QCOMPARE(lastShowProgress, 0);
        QCOMPARE(window.calls.size(), 1);
        // QVERIFY2 prints the actual call when the prefix does not match, with the warning icon
        // given as its integer value.
        QVERIFY2(window.calls.first().startsWith(
                     QStringLiteral("showMessageBox %1 [Task Failed] [The image could not be segmented.\n")
                         .arg(int(QMessageBox::Warning))),
                 qPrintable(window.calls.first()));
    }

    void aRemedyThatEndsWithoutAResultLeavesTheSettingsOfTheResultShown_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("failed") << "failure";
    }

    void aRemedyThatEndsWithoutAResultLeavesTheSettingsOfTheResultShown()
    {
        QFETCH(QString, end);
        VectorizationSettings* s = model->currentSettings();
        // Reaches a photo result at medium quality, which the remedy below changes.
        QVERIFY(reviewAtMedium(LuImageCategoryPhoto, Page::OutputDetail));
        // A copy of the settings behind the result on screen; later checks compare its signatures
        // with the settings after the run ends without a result.
        const LuVectorizationSettings shown = s->engineSettings();
        const QString summary = s->summaryText();
        // Counts the changes: the remedy raises the quality and the run's end puts it back, so at
        // least two are expected.
        QSignalSpy basic(s, &VectorizationSettings::basicSettingsChanged);

        // "Most Detail (High)" on the review page, then the run ends without a result.
        model->troubleShoot(TroubleShootingItemId::DetailsLost, TroubleShootingRemedy::HighQuality);
        QCOMPARE(model->wizardPage(), Page::Working);
        // The remedy has already raised the quality by the time the Working page shows.
        QCOMPARE(s->imageQuality(), int(LuQualityHigh));
        if (end == "cancel") {
            model->cancelTask();
            QVERIFY(waitUntilIdle(*model));
        } else {
            ThreadManager* tm = model->threadManager();
            tm->blockSignals(true);
            // Same blocking as in the failed-stage test: the run finishes unseen, then only the
            // failure signal below reaches the model.
            QVERIFY(waitUntilIdle(*model));
            tm->blockSignals(false);
            emit tm->failedTask(ThreadTaskType::Segmentation, LuResultFailure);
        }

        // Unlike a failure from OutputDetail, the model returns to the review page and to the
        // settings of the result still shown.
        QCOMPARE(model->wizardPage(), Page::ReviewResult);
        QCOMPARE(s->imageQuality(), int(LuQualityMedium));
        QCOMPARE(s->summaryText(), summary);
        QCOMPARE(s->engineSettings().segmentationSignature(), shown.segmentationSignature());
        QCOMPARE(s->engineSettings().fittingSignature(), shown.fittingSignature());
        // The status bar and the review items hear of it.
        QVERIFY(basic.count() >= 2);
    }

    void aCancelledRemedyKeepsTheSegmentationEdits()
    {
        VectorizationSettings* s = model->currentSettings();
        // A flat logo, so the run includes the segmentation that the edit list belongs to.
        QVERIFY(reviewAtMedium(LuImageCategoryLogoFlat, Page::ColorMode));

        // The edit list is the editing page's own; the cancelled run does not take it back.
        model->troubleShoot(TroubleShootingItemId::JaggedBoundaries, TroubleShootingRemedy::HighQuality);
        // An edit record with arbitrary values, added while the remedy's run is in progress.
        ToolActionRecord edit;
        edit.tool = 3;
        edit.x = 5;
        edit.y = 6;
        // Pushed straight into the engine settings, after the remedy started and before it is
        // cancelled.
        s->engineSettings().toolActions.push_back(edit);
        model->cancelTask();
        QVERIFY(waitUntilIdle(*model));
        // The quality goes back to Medium on cancel, while the edit list below must stay as it was
        // edited.
        QCOMPARE(s->imageQuality(), int(LuQualityMedium));
        QCOMPARE(s->engineSettings().toolActions.size(), size_t(1));
        QVERIFY(s->engineSettings().toolActions.front() == edit);
    }

    void aFailedUpdateOnItsOwnPageStaysAndReports()
    {
        model->setImageFromClipboardImage(twoColourPicture(32, 32));
        model->currentSettings()->setUseAdvancedMode(true);
        // Advanced mode on the segmentation page, with no run started; the failure is reported as
        // if an update from this page had failed.
        model->setWizardPage(WizardPageIdType::ImageSegmentation);
        emit model->threadManager()->failedTask(ThreadTaskType::BezierFitting, LuResultFailure);
        // The model stays on its own page rather than moving back to an earlier one.
        QCOMPARE(model->wizardPage(), Page::ImageSegmentation);
        QCOMPARE(window.calls.filter("[Task Failed] [The curves could not be fitted.").size(), 1);
    }

    void paletteEditsAreKeptUnlessTheUserAgrees()
    {
        model->setImageFromClipboardImage(twoColourPicture(32, 32));
        model->currentSettings()->setUseAdvancedMode(true);
        model->setWizardPage(WizardPageIdType::PaletteSelectionAdvanced);
        // Adding a colour marks the palette as edited, which makes the update below ask first.
        model->currentSettings()->addColor();
        QVERIFY(model->currentSettings()->paletteEdited());
        QSignalSpy started(model->threadManager(), &ThreadManager::startedTask);
        // Queues the answer the fake window gives to its next message box.
        window.messageBoxAnswers << QMessageBox::Cancel;
        model->advUpdatePalette();
        // Declined: no task starts and the model is idle at once, so no wait is needed.
        QVERIFY(model->isTaskIdle());
        QCOMPARE(started.count(), 0);
        QCOMPARE(window.calls.filter("Overwrite Palette Edits?").size(), 1);

        // The same request, this time accepted.
        window.messageBoxAnswers << QMessageBox::Ok;
        model->advUpdatePalette();
        QVERIFY(waitUntilIdle(*model));
        QCOMPARE(started.count(), 1);
        // The palette update keeps the user on the advanced palette page.
        QCOMPARE(model->wizardPage(), Page::PaletteSelectionAdvanced);
    }

    // A picture of three colours searched for 2 to 6 colours: every entry of four to six
    // holds the three colours the search found and nothing else, and taking one makes a
    // palette of three.
    void anEntryHoldsOnlyTheColoursFound()
    {
        const QList<QColor> colours{QColor(255, 255, 255), QColor(200, 16, 46), QColor(20, 40, 200)};
        // Stripes of the three colours, 60 by 40 pixels.
        model->setImageFromClipboardImage(stripesPicture(60, 40, colours));
        VectorizationSettings* s = model->currentSettings();
        s->setImageCategory(LuImageCategoryLogoFlat);
        s->setPaletteMode(LuPaletteModeFixed);
        model->runPaletteTask(false, 2, 6, false, Page::PaletteSelection);
        QVERIFY(waitUntilIdle(*model));
        // The list is expected to have six entries, indices 0 to 5; the loop checks indices 2 to
        // 5.
        QCOMPARE(s->paletteList().size(), 6);
        for (int entry = 2; entry <= 5; ++entry) {
            // The entry must be marked filled, so an empty entry cannot pass the colour checks.
            QVERIFY(s->paletteFilled()[entry]);
            QCOMPARE(s->paletteList()[entry].size(), 3);
            for (const QColor& colour : s->paletteList()[entry])
                QVERIFY2(colours.contains(colour), qPrintable(colour.name()));
        }
        // Takes the entry at index 5; it holds only the three colours found, so the palette has
        // three colours, not more.
        s->setPaletteFromList(5);
        QCOMPARE(s->paletteSize(), 3);
        QCOMPARE(s->numPaletteColors(), 3);
        for (int j = 0; j < 3; ++j)
            QVERIFY(colours.contains(s->paletteColor(j)));
    }

    // A remedy cancelled at the start of each stage of its run: the result still shown
    // is saved, byte for byte as it was saved before the run.
    void aCancelledRemedyLeavesTheShownResultToSave_data()
    {
        QTest::addColumn<ThreadTaskType>("stage");
        QTest::newRow("segmentation") << ThreadTaskType::Segmentation;
        QTest::newRow("smoothing") << ThreadTaskType::ContourSmoothing;
        QTest::newRow("fitting") << ThreadTaskType::BezierFitting;
    }

    void aCancelledRemedyLeavesTheShownResultToSave()
    {
        QFETCH(ThreadTaskType, stage);
        // The directory and both files are removed when dir goes out of scope.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        model->setImageFromClipboardImage(twoColourPicture(96, 80));
        VectorizationSettings* s = model->currentSettings();
        s->setImageCategory(LuImageCategoryLogoBlended);
        s->setImageQuality(LuQualityMedium);
        s->setPaletteMode(LuPaletteModeFlexible);
        model->setWizardPage(Page::ColorMode);
        // The first run, so there is a result to save before the remedy.
        model->processNextPress();
        QVERIFY(waitUntilIdle(*model));
        QCOMPARE(model->wizardPage(), Page::ReviewResult);
        QList<bool> saved;
        // Records each save's outcome in order; the test expects exactly two entries, both true.
        connect(model.get(), &MainModel::saveCompleted, this, [&saved](bool ok) { saved << ok; });
        const QString before = dir.filePath("before.svg");
        model->saveFile(before);
        QVERIFY(waitUntilIdle(*model));

        // "Most Detail (High)", cancelled as the stage starts.
        QList<ThreadTaskType> started;
        // Cancels the moment the chosen stage starts, so each row stops the remedy at a different
        // point of the chain.
        connect(model->threadManager(), &ThreadManager::startedTask, this, [&](ThreadTaskType task) {
            started << task;
            if (task == stage)
                model->cancelTask();
        });
        model->troubleShoot(TroubleShootingItemId::DetailsLost, TroubleShootingRemedy::HighQuality);
        QVERIFY(waitUntilIdle(*model));
        // Confirms the chain reached the chosen stage, so the cancel really happened there.
        QVERIFY(started.contains(stage));
        QCOMPARE(model->wizardPage(), Page::ReviewResult);
        // The earlier result is still there to be saved after the cancel.
        QVERIFY(model->haveVectorResult());

        const QString after = dir.filePath("after.svg");
        model->saveFile(after);
        QVERIFY(waitUntilIdle(*model));
        QCOMPARE(saved, (QList<bool>{true, true}));
        // No message box at all, so the cancel is not reported as a failure.
        QCOMPARE(window.calls.filter("showMessageBox"), QStringList());
        QFile a(before);
        QFile b(after);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray bytes = a.readAll();
        // Guards against two empty or result-free files counting as equal.
        QVERIFY(bytes.contains("<path"));
        QVERIFY(bytes == b.readAll());
    }

    // The engine's failure texts reach the user translated, values and all; the image
    // library's known words too. An internal error's own text stays as it is.
    void engineFailureTextsAreShownTranslated_data()
    {
        // "kind" picks the load, save or stage text function; "engine" is the raw text and "shown"
        // the expected result.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("shown");
        // In the expected texts, each part that went through translation appears inside angle
        // brackets, so the rows show which pieces were translated.
        QTest::newRow("palette count") << "stage"
                                       << "Palette search: colour count 30 is outside 1 .. 24"
                                       << "<Palette search: colour count 30 is outside 1 .. 24>";
        QTest::newRow("no palette") << "stage"
                                    << "Palette search: no palette of 5 colours was found"
                                    << "<Palette search: no palette of 5 colours was found>";
        QTest::newRow("library") << "stage"
                                 << "Image library: No image was loaded.; unusual words"
                                 << "<Image library: <No image was loaded.>; unusual words>";
        // No brackets expected: an internal error's text is passed through as it is.
        QTest::newRow("internal") << "stage"
                                  << "segmenter.cpp @ 12: Label out of range"
                                  << "segmenter.cpp @ 12: Label out of range";
        QTest::newRow("shrink") << "stage"
                                << "The picture could not be reduced: out of memory"
                                << "<The picture could not be reduced: <out of memory>>";
        QTest::newRow("nothing to write") << "save"
                                          << "No current vector result to write: Bezier fitting has not "
                                             "completed since the last change."
                                          << "<No current vector result to write: Bezier fitting has not "
                                             "completed since the last change.>";
        QTest::newRow("empty data") << "load"
                                    << "truncated (empty image data)"
                                    << "<truncated> (<empty image data>)";
        QTest::newRow("size") << "load"
                              << "wider or taller than 16000 pixels (38435 x 44737 pixels)"
                              << "<wider or taller than 16000 pixels> (<38435 x 44737 pixels>)";
        // The outer word is bracketed, but the library's unknown wording inside the parentheses
        // stays untranslated.
        QTest::newRow("unknown library words") << "load"
                                               << "damaged (Can not read TIFF directory count.)"
                                               << "<damaged> (Can not read TIFF directory count.)";
    }

    void engineFailureTextsAreShownTranslated()
    {
        QFETCH(QString, kind);
        QFETCH(QString, engine);
        QFETCH(QString, shown);
        // A translator for the "MainModel" context.
        MarkingTranslator translator("MainModel");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString text = kind == "load"   ? MainModel::loadFailureReasonText(engine)
                             : kind == "save" ? MainModel::saveFailureReasonText(engine)
                                              : MainModel::engineErrorText(engine);
        // Removed before the comparison, since a failing QCOMPARE returns at once and would leave
        // it installed for later tests.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(text, shown);
    }

    void aCurrentChainGoesStraightToItsPage()
    {
        model->setImageFromClipboardImage(twoColourPicture(32, 32));
        VectorizationSettings* s = model->currentSettings();
        // Raw integer settings again; the first press below makes every stage current.
        s->setImageCategory(1);
        s->setImageQuality(1);
        s->setPaletteMode(2);
        model->setWizardPage(WizardPageIdType::ColorMode);
        // The first run, which brings every stage up to date.
        model->processNextPress();
        QVERIFY(waitUntilIdle(*model));
        QCOMPARE(model->wizardPage(), Page::ReviewResult);

        // Everything is current: the same request never shows the Working page.
        model->setWizardPage(WizardPageIdType::ColorMode);
        QList<Page> pages;
        // Records every page the model switches to during the second press.
        connect(model.get(), &MainModel::wizardPageChanged, this, [&] { pages << model->wizardPage(); });
        model->processNextPress();
        QCOMPARE(model->wizardPage(), Page::ReviewResult);
        QVERIFY(!pages.contains(Page::Working));
        // Idle at once, without waiting: no task was started.
        QVERIFY(model->isTaskIdle());
    }
};

// Generates main(), which creates the application object and runs each private slot in turn; the
// moc include below is required because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(MainModelTasksTest)
#include "MainModelTasksTest.moc"

// The main window: title, pages at their stack indexes, the control buttons' looks for
// every state, the status text, the keyboard shortcuts, the pages' Help buttons
// following the help panel, the questions answered through replaceable dialogs, the
// batch log shown as plain text, and the window geometry kept on a visible screen.
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "AppSettings.h"
#include "BatchModel.h"
#include "ContentManager.h"
#include "CustomHelpWidget.h"
#include "CustomTextBrowser.h"
#include "CustomToolButton.h"
#include "LuController.h"
#include "LuMainView.h"
#include "LuQt.h"
#include "LuQtDialogs.h"
#include "MainModel.h"
#include "MarkingTranslator.h"
#include "ModelTestSupport.h"
#include "ProgramLanguage.h"
#include "ScriptedDialogs.h"
#include "TemporarySettingsStore.h"
#include "ThreadManager.h"
#include "ToggleGroupBox.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"
#include "WindowFixture.h"
#include "WizardButton.h"
#include "WizardPage.h"

#include <vector>

namespace {

using Window = WindowFixture<ScriptedDialogs>;

} // namespace

// Each test function builds its own Window, a WindowFixture over ScriptedDialogs, so the questions
// the window asks are recorded in dialogs->asked and answered from dialogs->buttonsToClick instead
// of waiting for a person. init and cleanup give every test its own TemporarySettingsStore. The
// geometry tests depend on this: settings written by one Window in a test are read back by a
// second Window made later in the same test.
class LuQtTest : public QObject
{
    Q_OBJECT

    // Loads the sample logo, then starts loading a 40 x 30 picture from the folder: the
    // window is on the Working page while it loads.
    void startLoadingAfterTheSample(Window& w, const QTemporaryDir& folder)
    {
        // QVERIFY inside this helper returns only from the helper, not from the test. That is why
        // callers check QTest::currentTestFailed() right after calling it.
        MainModel* model = w.window.model();
        // The sample is loaded fully first. Waiting for idle makes the status text name its 480 ×
        // 360 size before the second load begins, so callers can tell the old size from the new 40
        // × 30 one.
        model->setImageFilename(samplePicture(QStringLiteral("sample-logo.png")));
        QVERIFY(waitUntilIdle(*model));
        QVERIFY(w.statusMessageLabel()->text().startsWith(QStringLiteral("480x360 ")));
        // The second picture is saved into the caller's temporary folder. It lives only as long as
        // that folder, so the folder must outlive the load.
        const QString other = folder.filePath(QStringLiteral("other.png"));
        QVERIFY(twoColourPicture(40, 30).save(other));
        // This time there is no wait. Callers expect the load to still be running, on the Working
        // page, when this helper returns.
        model->setImageFilename(other);
        QCOMPARE(model->wizardPage(), WizardPageIdType::Working);
    }

private slots:
    // A new store is made before every test function and released after it, so no test reads
    // settings another test wrote.
    void init() { store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { store.reset(); }

    void titleFollowsTheImageNameAndProgress()
    {
        Window w;
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Lumetra Ardwen"));
        // Emitting the model's signal, rather than calling the window, checks that the window
        // listens to it. The image name is placed before the program's name, joined by " - ".
        emit w.window.model()->updateWindowTitle(QStringLiteral("logo.png"));
        QCOMPARE(w.window.windowTitle(), QStringLiteral("logo.png - Lumetra Ardwen"));
        // A percentage that arrives after the task has ended leaves the title alone.
        w.window.updateWindowTitle(37);
        QCOMPARE(w.window.windowTitle(), QStringLiteral("logo.png - Lumetra Ardwen"));
        w.window.updateWindowTitle(0);
        QCOMPARE(w.window.windowTitle(), QStringLiteral("logo.png - Lumetra Ardwen"));
        // An empty name drops the prefix together with its separator, leaving the program's name
        // alone.
        w.window.updateWindowTitle(QString());
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Lumetra Ardwen"));
    }

    // While a real conversion runs the title leads with its percentage; once it has
    // ended the title names the image alone.
    void titleShowsThePercentageWhileATaskRuns()
    {
        Window w;
        MainModel* model = w.window.model();
        model->setImageFilename(samplePicture(QStringLiteral("sample-logo.png")));
        QVERIFY(waitUntilIdle(*model));
        QCOMPARE(w.window.windowTitle(), QStringLiteral("sample-logo.png - Lumetra Ardwen"));

        // Every title change is collected during the run. The percentage title only lasts while
        // the task runs, and by the time the model is idle the title has already gone back to the
        // image name.
        QStringList titles;
        connect(&w.window, &QWidget::windowTitleChanged, this, [&titles](const QString& title) { titles << title; });
        // The fully automatic choice starts a real conversion of the loaded sample. The page
        // change to ReviewResult can arrive after the model reports idle, hence QTRY_COMPARE.
        model->processButtonPress(int(WizardModeChoice::FullyAutomatic));
        QVERIFY(waitUntilIdle(*model));
        QTRY_COMPARE(model->wizardPage(), WizardPageIdType::ReviewResult);

        // Only 1 to 100 is accepted, so a title such as "37% - sample-logo.png - " followed by the
        // program's name passes, while "0% - ..." does not. On failure, every title seen is
        // printed.
        const QRegularExpression running(QStringLiteral("^([1-9][0-9]?|100)% - sample-logo\\.png - Lumetra Ardwen$"));
        QVERIFY2(
            std::any_of(titles.begin(), titles.end(), [&](const QString& t) { return running.match(t).hasMatch(); }),
            qPrintable(titles.join(QLatin1Char('\n'))));
        // After the run, the percentage is gone again.
        QCOMPARE(w.window.windowTitle(), QStringLiteral("sample-logo.png - Lumetra Ardwen"));
    }

    // The editing page explains the tools, with pictures that all load.
    void editPageExplainsTheTools()
    {
        Window w;
        // The segmentation editor's instructions are found by object name and must sit inside the
        // EditSegmentation page, not just anywhere in the window.
        QTextEdit* text = w.find<QTextEdit>("segedit_instructions");
        QCOMPARE(text->objectName(), QStringLiteral("segedit_instructions"));
        QVERIFY(w.page(WizardPageIdType::EditSegmentation)->isAncestorOf(text));
        QCOMPARE(text->maximumHeight(), 550);
        QVERIFY(text->toPlainText().contains(QStringLiteral("Zap")));
        // Each picture is checked twice. Its resource URL must appear in the HTML, and the
        // document must actually resolve it: a null resource means the path named in the text
        // could not be loaded.
        for (const char* name : {"pinched", "divide_and_conquer", "zap_demo", "undo_dark"}) {
            const QUrl picture(QStringLiteral(":/Resources/%1.png").arg(QLatin1String(name)));
            QVERIFY2(text->toHtml().contains(picture.toString()), name);
            QVERIFY2(!text->document()->resource(QTextDocument::ImageResource, picture).isNull(), name);
        }
    }

    void pageIdsAgreeWithStackIndexes()
    {
        // For each index n, four things must agree: page n has id n, the window's lookup by id
        // returns that page, the page sits in scroll area n, and the stack holds that scroll area
        // at index n. Together these make the stack index and the page id interchangeable.
        Window w;
        QCOMPARE(w.pages().size(), ContentManager::kPageCount);
        QCOMPARE(w.find<QStackedWidget>("stack")->count(), ContentManager::kPageCount);
        for (int n = 0; n < ContentManager::kPageCount; ++n) {
            QCOMPARE(w.pages().at(n)->pageId(), WizardPageIdType(n));
            QCOMPARE(w.window.page(WizardPageIdType(n)), w.pages().at(n));
            QCOMPARE(w.scrollAreas().at(n)->widget(), w.pages().at(n));
            QCOMPARE(w.find<QStackedWidget>("stack")->widget(n), w.scrollAreas().at(n));
            // Each page shows exactly one button per choice that the content manager lists for
            // that page.
            QCOMPARE(w.pages().at(n)->buttons().size(),
                     w.window.model()->contentManager()->page(WizardPageIdType(n))->choices.size());
        }
        // The window opens on page 0.
        QCOMPARE(w.find<QStackedWidget>("stack")->currentIndex(), 0);
    }

    void controlButtonsStartAsResetBackNextDisabled()
    {
        Window w;
        // The leading blanks and the ampersand mnemonics are part of the expected text. A change
        // in padding or in the shortcut letter fails here.
        QCOMPARE(w.startOverButton()->text(), QStringLiteral("  &Reset"));
        QCOMPARE(w.backButton()->text(), QStringLiteral("  &Back"));
        QCOMPARE(w.nextButton()->text(), QStringLiteral("  &Next"));
        // All three control buttons start disabled, before any image is loaded.
        QVERIFY(!w.startOverButton()->isEnabled());
        QVERIFY(!w.backButton()->isEnabled());
        QVERIFY(!w.nextButton()->isEnabled());
        // The object name is checked because style rules can select on it.
        QCOMPARE(w.startOverButton()->objectName(), QStringLiteral("control_flow_button"));
        QCOMPARE(w.nextButton()->height(), 43);
    }

    void buttonStateTable_data()
    {
        // The state column holds the integer value of the button's own enum type, cast back in
        // buttonStateTable. For example, the row "cancelling" is BackButtonType(4) and expects "
        // Cancelling", disabled. Reordering an enum therefore changes which row means what.
        QTest::addColumn<int>("button"); // 0 start over, 1 back, 2 next
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("reset disabled") << 0 << 0 << "  &Reset" << false;
        QTest::newRow("start page disabled") << 0 << 1 << "Sta&rt Page" << false;
        QTest::newRow("start page") << 0 << 2 << "Sta&rt Page" << true;
        QTest::newRow("reset") << 0 << 3 << "  &Reset" << true;
        QTest::newRow("back disabled") << 1 << 0 << "  &Back" << false;
        QTest::newRow("back") << 1 << 1 << "  &Back" << true;
        QTest::newRow("revert") << 1 << 2 << "  Re&vert" << true;
        QTest::newRow("cancel") << 1 << 3 << "  &Cancel" << true;
        QTest::newRow("cancelling") << 1 << 4 << " Cancelling" << false;
        QTest::newRow("next disabled") << 2 << 0 << "  &Next" << false;
        QTest::newRow("next") << 2 << 1 << "  &Next" << true;
        QTest::newRow("update") << 2 << 2 << " &Update" << true;
    }

    void buttonStateTable()
    {
        // One row sets one button to one state and checks that button's text, its enabled flag and
        // that it has an icon.
        QFETCH(int, button);
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        Window w;
        // Start from a different look so that the change is seen.
        emit w.window.model()->buttonStatusChanged(StartOverButtonType::StartPage, BackButtonType::Cancel,
                                                   NextButtonType::Update);
        // These match the starting look emitted just above. Only the button under test takes the
        // row's state; the other two are sent again unchanged.
        StartOverButtonType s = StartOverButtonType::StartPage;
        BackButtonType b = BackButtonType::Cancel;
        NextButtonType n = NextButtonType::Update;
        if (button == 0)
            s = StartOverButtonType(state);
        else if (button == 1)
            b = BackButtonType(state);
        else
            n = NextButtonType(state);
        // The change goes through the model's signal, the same path the program uses.
        emit w.window.model()->buttonStatusChanged(s, b, n);
        CustomToolButton* target = button == 0 ? w.startOverButton() : button == 1 ? w.backButton() : w.nextButton();
        QCOMPARE(target->text(), text);
        QCOMPARE(target->isEnabled(), enabled);
        // Every state has an icon, including the disabled ones.
        QVERIFY(!target->icon().isNull());
    }

    void cancelAndCancellingShareTheCancelIcon()
    {
        Window w;
        // The icon's cache key identifies its image data. An equal key after switching to
        // CancellingDisabled means both states show the same icon; Back must show a different one.
        w.window.qtUpdateButtonStatus(StartOverButtonType::Reset, BackButtonType::Cancel, NextButtonType::Next);
        const qint64 cancelKey = w.backButton()->icon().cacheKey();
        w.window.qtUpdateButtonStatus(StartOverButtonType::Reset, BackButtonType::CancellingDisabled,
                                      NextButtonType::Next);
        QCOMPARE(w.backButton()->icon().cacheKey(), cancelKey);
        w.window.qtUpdateButtonStatus(StartOverButtonType::Reset, BackButtonType::Back, NextButtonType::Next);
        QVERIFY(w.backButton()->icon().cacheKey() != cancelKey);
    }

    void statusTextNamesTheImageSizeAndMode()
    {
        Window w;
        MainModel* model = w.window.model();
        w.window.updateWizardView();
        // With no image loaded, the status text is empty, not a size of zero.
        QCOMPARE(w.statusMessageLabel()->text(), QString());

        // 800 × 600 is 480,000 pixels, written as 0.5 megapixel. The size part ends in two blanks.
        model->setImageFromClipboardImage(twoColourPicture(800, 600));
        model->setWizardPage(WizardPageIdType::LoadImage);
        QCOMPARE(w.statusMessageLabel()->text(), QStringLiteral("800x600 (0.5 megapixel)  "));
    }

    // The size and mode as the user's language writes them: one message each, the
    // megapixels with the language's decimal mark.
    void statusTextFollowsTheLanguage()
    {
        Window w;
        MainModel* model = w.window.model();
        model->setImageFromClipboardImage(twoColourPicture(800, 600));
        model->setWizardPage(WizardPageIdType::LoadImage);
        {
            // The French language is loaded only inside this block. The megapixels use a decimal
            // comma, and a no-break space comes before the unit.
            const ProgramLanguage french(QStringLiteral("fr"));
            QVERIFY(french.loaded());
            w.window.updateWizardView();
            QCOMPARE(w.statusMessageLabel()->text(), QStringLiteral("800x600 (0,5\u00a0mégapixels)  "));
        }

        // The expected text at the end of statusTextNamesTheBasicSettingsWithTwoBlanks shows how
        // these three values read in the status text.
        VectorizationSettings* s = model->currentSettings();
        s->setImageCategory(1);
        s->setImageQuality(0);
        s->setPaletteMode(2);
        model->setWizardPage(WizardPageIdType::WizardMode);
        // The marking translator wraps each translated message in angle brackets. The expected
        // text therefore shows the size and the settings as two separate messages, with their
        // blanks inside each message.
        MarkingTranslator translator("LuQt");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        w.window.updateWizardView();
        // The translator is removed right after the update, so the rest of the test runs
        // untranslated.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(w.statusMessageLabel()->text(),
                 QStringLiteral("<800x600 (0.5 megapixel)  ><Basic: Anti-aliased logo  High  Flexible colors  >"));
    }

    // Reset on the first page empties the view; the image's size goes with it.
    void resetTakesTheImageSizeOutOfTheStatusText()
    {
        Window w;
        MainModel* model = w.window.model();
        model->setImageFilename(samplePicture(QStringLiteral("sample-logo.png")));
        QVERIFY(waitUntilIdle(*model));
        // The first reset goes back to the start page but keeps the image, so its size is still
        // shown.
        model->startOver();
        QCOMPARE(model->wizardPage(), WizardPageIdType::LoadImage);
        QVERIFY2(w.statusMessageLabel()->text().contains(QStringLiteral("megapixel")),
                 qPrintable(w.statusMessageLabel()->text()));

        // The second reset, already on the start page, removes the image, and the status text
        // empties with it.
        model->startOver();
        QVERIFY(!model->haveImage());
        QCOMPARE(w.statusMessageLabel()->text(), QString());
    }

    // The batch pages show no picture: the one loaded before names nothing there, and
    // is named again once the single-picture pages show it.
    void theBatchPagesNameNoPicture()
    {
        Window w;
        MainModel* model = w.window.model();
        model->setImageFilename(samplePicture(QStringLiteral("sample-logo.png")));
        QVERIFY(waitUntilIdle(*model));
        model->setWizardPage(WizardPageIdType::LoadImage);
        QVERIFY(w.statusMessageLabel()->text().contains(QStringLiteral("megapixel")));
        // Choosing Batch switches to batch mode. On each batch page the status text stays empty,
        // even though a picture was loaded before.
        model->processButtonPress(int(LoadImageChoice::Batch));
        for (WizardPageIdType page :
             {WizardPageIdType::BatchProcessing, WizardPageIdType::BatchSettings, WizardPageIdType::BatchSummary}) {
            model->setWizardPage(page);
            QCOMPARE(model->wizardPage(), page);
            QCOMPARE(w.statusMessageLabel()->text(), QString());
        }
        // Returning to the start page leaves batch mode, and the earlier picture is named again.
        model->setWizardPage(WizardPageIdType::LoadImage);
        QVERIFY(!model->isBatchMode());
        QVERIFY(w.statusMessageLabel()->text().contains(QStringLiteral("megapixel")));
    }

    // While another picture loads, the one it replaces is no longer named; the new one
    // is, once it shows.
    void aLoadingPictureTakesTheOldSizeOutOfTheStatusText()
    {
        Window w;
        MainModel* model = w.window.model();
        QTemporaryDir folder;
        startLoadingAfterTheSample(w, folder);
        // The helper's QVERIFY cannot end this test itself, so a failure inside it is checked for
        // here.
        if (QTest::currentTestFailed())
            return;
        // While the 40 × 30 picture is still loading, the status text names no size at all, not
        // the old 480 × 360.
        QVERIFY2(!w.statusMessageLabel()->text().contains(QStringLiteral("megapixel")),
                 qPrintable(w.statusMessageLabel()->text()));
        QVERIFY(waitUntilIdle(*model));
        QVERIFY2(w.statusMessageLabel()->text().startsWith(QStringLiteral("40x30 ")),
                 qPrintable(w.statusMessageLabel()->text()));
    }

    // Cancel pressed while another picture loads, also when the decode had finished
    // before the press reached it: the window shows the picture it showed, names it,
    // and is back on the page the load was asked on with that page's buttons.
    void aCancelledLoadKeepsThePictureOnShow()
    {
        Window w;
        MainModel* model = w.window.model();
        // The window is shown so that the isVisible check on the WizardMode page below means
        // something.
        w.window.show();
        QTemporaryDir folder;
        startLoadingAfterTheSample(w, folder);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(w.backButton()->isEnabled());
        // Waiting for the worker lets the decode finish before the press. This covers the case
        // where Cancel arrives after the new picture is already decoded.
        model->threadManager()->waitForWorker();
        // On the Working page, the back button is the Cancel button.
        w.backButton()->click();
        QVERIFY(waitUntilIdle(*model));

        // After the cancel, the page, the picture, the title, the status text and both buttons
        // must all be those of the sample again.
        QCOMPARE(model->wizardPage(), WizardPageIdType::WizardMode);
        QVERIFY(w.page(WizardPageIdType::WizardMode)->isVisible());
        QVERIFY(model->haveImage());
        QCOMPARE(model->bitmap().size(), QSize(480, 360));
        QCOMPARE(w.window.windowTitle(), QStringLiteral("sample-logo.png - Lumetra Ardwen"));
        QVERIFY2(w.statusMessageLabel()->text().startsWith(QStringLiteral("480x360 ")),
                 qPrintable(w.statusMessageLabel()->text()));
        QVERIFY(w.backButton()->isEnabled());
        QVERIFY(w.nextButton()->isEnabled());
    }

    // The batch pages name no picture in the title and show the thumbnails' own zoom;
    // after a run the single-picture pages name neither the run's last picture nor the
    // one the run replaced.
    void theBatchPagesAndTheRunLeaveNoPictureNamed()
    {
        Window w;
        MainModel* model = w.window.model();
        // The window is shown at its minimum size for this test.
        w.window.resize(LuQt::kMinimumWidth, LuQt::kMinimumHeight);
        w.window.show();
        QTemporaryDir folder;
        const QString single = folder.filePath(QStringLiteral("single.png"));
        QVERIFY(twoColourPicture(40, 30).save(single));
        model->setImageFilename(single);
        QVERIFY(waitUntilIdle(*model));
        QCOMPARE(w.window.windowTitle(), QStringLiteral("single.png - Lumetra Ardwen"));
        // The single picture is not shown at 100%. Entering batch mode below switches the label to
        // the thumbnails' 100% and drops the name from the title.
        QVERIFY(w.zoomLabel()->text() != QStringLiteral("100%"));

        model->setWizardPage(WizardPageIdType::LoadImage);
        model->processButtonPress(int(LoadImageChoice::Batch));
        QVERIFY(model->isBatchMode());
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Lumetra Ardwen"));
        QCOMPARE(w.zoomLabel()->text(), QStringLiteral("100%"));
        // Leaving batch mode brings back both the single picture's name and its own zoom.
        model->setWizardPage(WizardPageIdType::LoadImage);
        QVERIFY(!model->isBatchMode());
        QCOMPARE(w.window.windowTitle(), QStringLiteral("single.png - Lumetra Ardwen"));
        QVERIFY(w.zoomLabel()->text() != QStringLiteral("100%"));

        // With thumbnails already listed, the batch pages show them at 100% too.
        const QString batchPicture = folder.filePath(QStringLiteral("batch.png"));
        QVERIFY(twoColourPicture(24, 20).save(batchPicture));
        // With a thumbnail already in the list, entering batch mode shows 100% straight away.
        model->batchModel()->addImageFilenames({batchPicture});
        model->processButtonPress(int(LoadImageChoice::Batch));
        QCOMPARE(w.zoomLabel()->text(), QStringLiteral("100%"));
        // An export folder is set so that Next on BatchSettings can start the run. The run is
        // given up to 60 seconds to reach the summary page.
        model->batchModel()->setBatchExportDirectory(folder.path());
        model->setWizardPage(WizardPageIdType::BatchSettings);
        model->processNextPress();
        QTRY_COMPARE_WITH_TIMEOUT(model->wizardPage(), WizardPageIdType::BatchSummary, 60000);
        QVERIFY(waitUntilIdle(*model));
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Lumetra Ardwen"));
        QCOMPARE(w.zoomLabel()->text(), QStringLiteral("100%"));

        // After the run, the start page has no image: neither the batch's last picture nor
        // single.png is named anywhere.
        model->setWizardPage(WizardPageIdType::LoadImage);
        QVERIFY(!model->isBatchMode());
        QVERIFY(!model->haveImage());
        QCOMPARE(w.statusMessageLabel()->text(), QString());
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Lumetra Ardwen"));
    }

    void statusTextNamesTheBasicSettingsWithTwoBlanks()
    {
        Window w;
        MainModel* model = w.window.model();
        VectorizationSettings* s = model->currentSettings();
        s->setImageCategory(1);
        s->setImageQuality(0);
        s->setPaletteMode(2);
        // The settings are shown on the WizardMode page. Each part is followed by two blanks,
        // including the last one.
        model->setWizardPage(WizardPageIdType::WizardMode);
        w.window.updateWizardView();
        QCOMPARE(w.statusMessageLabel()->text(), QStringLiteral("Basic: Anti-aliased logo  High  Flexible colors  "));
    }

    void linkLabelOpensTheHomePageThroughTheShell()
    {
        // The services object is made before the Window, and it records each URL opened into
        // opened. The test reads back exactly one URL, the one the label emitted.
        ScriptedPlatformServices services;
        Window w;
        // The label's text must hold an https anchor, so clicking it leads to a web address.
        QVERIFY(w.linkLabel()->text().contains("<a href=\"https://"));
        emit w.linkLabel()->linkActivated(QStringLiteral("https://lumetra.example/"));
        QCOMPARE(services.opened, QStringList{QStringLiteral("https://lumetra.example/")});
    }

    void smallChoiceFollowsTheShrinkFlagOnTheWizardModePage()
    {
        Window w;
        MainModel* model = w.window.model();
        // The ids are passed as ints, and shrinkImageAsNeeded reads back true only for id 0. The
        // loop runs 1 then 0, so each pass changes the radio button from its previous state.
        QRadioButton* small = w.window.findChild<LuMainView*>()->smallButton();
        // The resize offer's ids: 0 Small (shrink), 1 Large.
        for (const int choice : {1, 0}) {
            model->setShrinkImageAsNeeded(choice);
            model->setWizardPage(WizardPageIdType::WizardMode);
            w.window.updateWizardView();
            QCOMPARE(model->shrinkImageAsNeeded(), choice == 0);
            QCOMPARE(small->isChecked(), choice == 0);
        }
    }

    void zoomLabelShowsWholePercent()
    {
        Window w;
        // The factor is shown as a whole percent: 0.25 gives 25%, and 1.1734 (117.34%) gives 117%.
        w.window.updateZoomMessage(0.25);
        QCOMPARE(w.zoomLabel()->text(), QStringLiteral("25%"));
        w.window.updateZoomMessage(1.1734);
        QCOMPARE(w.zoomLabel()->text(), QStringLiteral("117%"));
    }

    void shortcutsPressTheControlButtons_data()
    {
        QTest::addColumn<int>("key");
        // Page Down presses Next. Page Up and Backspace both press Back.
        QTest::addColumn<int>("button"); // 1 back, 2 next
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 2;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 1;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 1;
    }

    void shortcutsPressTheControlButtons()
    {
        QFETCH(int, key);
        QFETCH(int, button);
        Window w;
        // Back and Next are enabled first, since both start disabled. The window must also be
        // active for its shortcuts to reach it.
        w.window.qtUpdateButtonStatus(StartOverButtonType::Reset, BackButtonType::Back, NextButtonType::Next);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QSignalSpy back(w.backButton(), &QPushButton::clicked);
        QSignalSpy next(w.nextButton(), &QPushButton::clicked);
        QTest::keyClick(&w.window, Qt::Key(key));
        QSignalSpy& expected = button == 1 ? back : next;
        QSignalSpy& other = button == 1 ? next : back;
        // The click may arrive later, hence QTRY. The other button must see no click at all, so a
        // key cannot press both.
        QTRY_COMPARE(expected.count(), 1);
        QCOMPARE(other.count(), 0);
    }

    void f1TogglesTheHelpPanel()
    {
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // The help panel starts hidden. Each F1 press switches both the model's flag and the
        // panel's visibility.
        QVERIFY(!w.find<CustomHelpWidget>("sidebar")->isVisible());
        QTest::keyClick(&w.window, Qt::Key_F1);
        QVERIFY(w.window.model()->isHelpOpen());
        QVERIFY(w.find<CustomHelpWidget>("sidebar")->isVisible());
        QTest::keyClick(&w.window, Qt::Key_F1);
        QVERIFY(!w.find<CustomHelpWidget>("sidebar")->isVisible());
    }

    // Every page's Help button follows the panel, however it opened or closed, so that
    // one click on a button always reopens or closes it.
    void helpButtonsFollowThePanel()
    {
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // The check covers every page, not just the current one, so a hidden page's Help button
        // cannot fall out of step.
        const auto allChecked = [&](bool checked) {
            for (WizardPage* page : w.pages()) {
                if (page->helpButton()->isChecked() != checked)
                    return false;
            }
            return true;
        };
        WizardPage* start = w.page(WizardPageIdType::LoadImage);

        // Opening and closing are mixed on purpose: F1, the panel's own close button, and a page's
        // Help button. After each step, every button must match the panel's state.
        QTest::keyClick(&w.window, Qt::Key_F1);
        QVERIFY(w.find<CustomHelpWidget>("sidebar")->isVisible());
        QVERIFY(allChecked(true));
        QTest::mouseClick(w.find<CustomHelpWidget>("sidebar")->closeButton(), Qt::LeftButton);
        QVERIFY(!w.find<CustomHelpWidget>("sidebar")->isVisible());
        QVERIFY(allChecked(false));
        QTest::mouseClick(start->helpButton(), Qt::LeftButton);
        QVERIFY(w.find<CustomHelpWidget>("sidebar")->isVisible());
        QVERIFY(allChecked(true));
        QTest::keyClick(&w.window, Qt::Key_F1);
        QVERIFY(allChecked(false));
        // Two clicks on the same Help button open and then close the panel. Each click acts on the
        // state left by the previous one.
        QTest::mouseClick(start->helpButton(), Qt::LeftButton);
        QVERIFY(w.find<CustomHelpWidget>("sidebar")->isVisible());
        QTest::mouseClick(start->helpButton(), Qt::LeftButton);
        QVERIFY(!w.find<CustomHelpWidget>("sidebar")->isVisible());
        QVERIFY(allChecked(false));
    }

    // Whichever page asks, the panel shows its help or a line saying there is none yet.
    void helpNeverOpensBlank()
    {
        Window w;
        w.window.show();
        for (WizardPage* page : w.pages()) {
            // Pages without a help file are skipped.
            if (page->helpFile().isEmpty())
                continue;
            // The panel goes home before each page, so help left over from the previous page
            // cannot pass the check.
            w.find<CustomHelpWidget>("sidebar")->goHome();
            // The open panel follows the model's page, so the page seeks its help itself.
            page->seekHelp();
            const QString text = w.find<CustomHelpWidget>("sidebar")->browser()->toPlainText().trimmed();
            // The text passes if it is the page's own file, compared by file name only, or the
            // fixed line used when there is none. In both cases the text must not be empty.
            const bool ownPage =
                w.find<CustomHelpWidget>("sidebar")->browser()->source().fileName() == page->helpFile();
            QVERIFY2(!text.isEmpty() && (ownPage || text == QLatin1String("No help for this page yet")),
                     qPrintable(page->helpFile()));
        }
    }

    void ctrlOAsksForAnImage()
    {
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QTest::keyClick(&w.window, Qt::Key_O, Qt::ControlModifier);
        // The scripted dialogs record a file dialog as "open:" followed by its title.
        QCOMPARE(w.dialogs->asked, QStringList{QStringLiteral("open:Open Image")});
    }

    void ctrlSAsksTheModelToSave()
    {
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QTest::keyClick(&w.window, Qt::Key_S, Qt::ControlModifier);
        // Nothing vectorized yet: the model says so through the window's shared box.
        QCOMPARE(w.dialogs->asked.size(), 1);
        // Message boxes are recorded as "box:" then the title, then "|" and the text. Only the
        // title is fixed here.
        QVERIFY(w.dialogs->asked.first().startsWith(QStringLiteral("box:Cannot Save Vector Image|")));
    }

    void returnPressesTheFocusedChoiceInTheSideBarOnly()
    {
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // In the view, Return does nothing.
        w.find<LuMainView>("lu_main_view")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::qWait(200);
        QVERIFY(w.dialogs->asked.isEmpty());
        // On the start page's Browse choice it opens the file dialog.
        WizardButton* browse = w.page(WizardPageIdType::LoadImage)->buttons().at(int(LoadImageChoice::Browse));
        browse->setFocus();
        QTest::keyClick(browse, Qt::Key_Return);
        QTRY_COMPARE(w.dialogs->asked, QStringList{QStringLiteral("open:Open Image")});
    }

    void droppedImageOpensAndAnUnknownSuffixIsRefused()
    {
        Window w;
        QTemporaryDir dir;
        const QString text = dir.filePath(QStringLiteral("notes.txt"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        // Each drop sends a drag-enter and then the drop itself, as a real drag would. The mime
        // data is local to each call and lives until both events are sent.
        auto drop = [&w](const QString& name) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(name)});
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&w.window, &enter);
            QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&w.window, &event);
        };
        drop(text);
        // A .txt file is refused with one box, and no load starts.
        QCOMPARE(w.dialogs->asked.size(), 1);
        QVERIFY(w.dialogs->asked.first().startsWith(QStringLiteral("box:Failed To Open File|File extension not")));
        // A capitalised suffix is recognised.
        const QString image = dir.filePath(QStringLiteral("logo.PNG"));
        QVERIFY(QFile::copy(samplePicture(QStringLiteral("sample-logo.png")), image));
        QSignalSpy loaded(w.window.model(), &MainModel::imageChanged);
        drop(image);
        // The load is awaited through imageChanged with true as its first argument, for up to 20
        // seconds. The model must then name the dropped file with its capital suffix unchanged.
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() && loaded.last().at(0).toBool(), 20000);
        QCOMPARE(w.window.model()->imageFilename(), image);
    }

    // Files of unknown types dropped in batch mode: one message asked with their count,
    // the names in the details.
    void unknownFilesDroppedInBatchModeAreCounted()
    {
        Window w;
        QTemporaryDir dir;
        QList<QUrl> urls;
        for (const char* name : {"a.txt", "b.doc"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            // Empty files are enough, because the refusal depends only on the suffix.
            QVERIFY(file.open(QIODevice::WriteOnly));
            urls << QUrl::fromLocalFile(file.fileName());
        }
        w.window.model()->setIsBatchMode(true);
        MarkingTranslator translator("LuQt");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // One file is dropped, then two. The marking translator shows the count passed to each
        // message after a "|", so one message per drop is expected, carrying 1 and then 2.
        for (const qsizetype count : {1, 2}) {
            QMimeData data;
            data.setUrls(urls.mid(0, count));
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&w.window, &enter);
            QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&w.window, &event);
        }
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(
            w.dialogs->asked,
            (QStringList{"box:<Failed To Open File(s)|1>|<File extension(s) not recognized.  Failed to open (some) "
                         "file(s).|1>",
                         "box:<Failed To Open File(s)|2>|<File extension(s) not recognized.  Failed to open (some) "
                         "file(s).|2>"}));
        // Refused files never join the batch list.
        QCOMPARE(w.window.model()->batchModel()->recordCount(), 0);
    }

    void imagesDroppedInBatchModeJoinTheListAndTheirFolderBecomesCurrent()
    {
        Window w;
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("logo.png"));
        QVERIFY(QFile::copy(samplePicture(QStringLiteral("sample-logo.png")), image));
        MainModel* model = w.window.model();
        // Batch mode puts the view in the list's editing mode: a drop joins the list at once.
        model->setIsBatchMode(true);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(image)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w.window, &enter);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w.window, &event);
        // A dropped image in batch mode asks nothing. The list gains one record, and the file's
        // folder becomes both the current folder and the first recent folder.
        QCOMPARE(w.dialogs->asked, QStringList());
        QCOMPARE(model->batchModel()->recordCount(), 1);
        QCOMPARE(model->currentDirectory(), QFileInfo(image).absolutePath());
        QCOMPARE(model->recentImageDirectories().items.value(0), QFileInfo(image).absolutePath());
    }

    void overwriteQuestionAnswersZeroOneTwo()
    {
        Window w;
        // The answers are used one per question, in order. The empty string clicks no button,
        // standing for a box closed from its title bar, and is read as Cancel.
        w.dialogs->buttonsToClick = {QStringLiteral("Overwrite"), QStringLiteral("Skip"), QStringLiteral("Cancel"),
                                     QString()};
        QCOMPARE(w.window.askOverwrite(QStringLiteral("a.svg")), OverwriteAnswer::Overwrite);
        QCOMPARE(w.window.askOverwrite(QStringLiteral("a.svg")), OverwriteAnswer::Skip);
        QCOMPARE(w.window.askOverwrite(QStringLiteral("a.svg")), OverwriteAnswer::Cancel);
        // Closed with the window's own button.
        QCOMPARE(w.window.askOverwrite(QStringLiteral("a.svg")), OverwriteAnswer::Cancel);
        QVERIFY(w.dialogs->asked.first().startsWith(QStringLiteral("box:Overwrite Existing File(s)?|Some file(s)")));
    }

    // One existing file or several: a language words the question for the count, in
    // both the title and the text (French: "le fichier existant", "les fichiers").
    void overwriteQuestionSpeaksOfOneFileOrSeveral_data()
    {
        // The list is the file names joined by newlines, so "two" asks about two files. The French
        // text puts a no-break space before each question mark.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("asked");
        QTest::newRow("one") << "a.svg"
                             << "box:Écraser le fichier existant\u00a0?|Un fichier existe déjà. Que voulez-vous "
                                "faire\u00a0?";
        QTest::newRow("two") << "a.svg\nb.svg"
                             << "box:Écraser les fichiers existants\u00a0?|Certains fichiers existent déjà. Que "
                                "voulez-vous faire\u00a0?";
    }
    void overwriteQuestionSpeaksOfOneFileOrSeveral()
    {
        QFETCH(QString, list);
        QFETCH(QString, asked);
        // The language is loaded before the Window is made, and it stays loaded for the whole
        // test.
        const ProgramLanguage french(QStringLiteral("fr"));
        QVERIFY(french.loaded());
        Window w;
        // The box is closed without an answer, because only the recorded title and text are
        // compared.
        w.dialogs->buttonsToClick = {QString()};
        (void)w.window.askOverwrite(list);
        QCOMPARE(w.dialogs->asked, QStringList{asked});
    }

    // The user's last answer must not become the next question's default: Return on the
    // reused box always means Skip, never Overwrite.
    void overwriteQuestionOffersSkipEveryTime()
    {
        // Shows the box and clicks the way a user does: the clicked button takes the focus.
        class FocusingDialogs : public LuQtDialogs
        {
        public:
            // Each entry is the text of the button that held the focus when the box appeared, or
            // empty when none did.
            QStringList focusedAtStart;
            QString toClick;
            void runMessageBox(QMessageBox* box) override
            {
                box->show();
                // The box is made active and given a moment, so it has a focus widget before that
                // widget is read.
                QApplication::setActiveWindow(box);
                QTest::qWait(10);
                focusedAtStart << (box->focusWidget() ? qobject_cast<QAbstractButton*>(box->focusWidget())->text()
                                                      : QString());
                // The wanted button is focused before it is clicked. This way the last answer
                // holds the focus, just as a mouse click leaves it.
                for (QAbstractButton* button : box->buttons()) {
                    if (button->text() == toClick) {
                        button->setFocus();
                        button->click();
                    }
                }
                box->hide();
            }
        };
        // The window takes ownership through the unique_ptr. The raw pointer stays valid only
        // while the window exists.
        auto* dialogs = new FocusingDialogs;
        LuQt window(nullptr, {}, false, std::unique_ptr<LuQtDialogs>(dialogs));
        dialogs->toClick = QStringLiteral("Overwrite");
        QCOMPARE(window.askOverwrite(QStringLiteral("a.svg")), OverwriteAnswer::Overwrite);
        QCOMPARE(window.askOverwrite(QStringLiteral("a.svg")), OverwriteAnswer::Overwrite);
        // Both questions start with Skip focused, even though the first answer focused Overwrite.
        QCOMPARE(dialogs->focusedAtStart, (QStringList{"Skip", "Skip"}));
    }

    void modelQuestionsReturnTheClickedButton()
    {
        Window w;
        // The button is matched by its text, mnemonic included. The clicked button comes back as
        // the matching standard button.
        w.dialogs->buttonsToClick = {QStringLiteral("&Yes")};
        const QMessageBox::StandardButton answer =
            w.window.askMessageBox(QMessageBox::Question, QStringLiteral("T"), QStringLiteral("Q"),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        QCOMPARE(answer, QMessageBox::Yes);
        // This warning goes through the same dialogs, recorded as a box with its own title.
        w.window.warnOnBitmapSaveWithFlatten();
        QVERIFY(w.dialogs->asked.last().startsWith(QStringLiteral("box:Will Flatten Image|")));
    }

    void workingPageProgressFollowsTheModel()
    {
        Window w;
        // A range of 0 to 0 leaves the bar with no maximum, which Qt draws as a busy bar.
        w.window.setTaskProgressRange(0, 0);
        QCOMPARE(w.find<QProgressBar>("taskProgressBar")->maximum(), 0);
        w.window.setTaskProgressRange(0, 100);
        emit w.window.model()->taskProgressNotification(42);
        QCOMPARE(w.find<QProgressBar>("taskProgressBar")->value(), 42);

        // The label counts from 1 while the index counts from 0: index 0 of 3 reads "image 1 of 3"
        // with the bar at 0.
        w.window.updateBatchProgress(0, 3);
        QCOMPARE(w.find<QLabel>("batchLabel")->text(), QStringLiteral("Processing image 1 of 3..."));
        QCOMPARE(w.find<QProgressBar>("batchProgressBar")->value(), 0);
        // Index 1 of 8 is 12.5%, shown as 13.
        w.window.updateBatchProgress(1, 8); // 12.5 rounds up
        QCOMPARE(w.find<QProgressBar>("batchProgressBar")->value(), 13);
        // The batch label is shown only in batch mode.
        w.window.setIsBatchMode(true);
        QVERIFY(!w.find<QLabel>("batchLabel")->isHidden());
        w.window.setIsBatchMode(false);
        QVERIFY(w.find<QLabel>("batchLabel")->isHidden());
    }

    void batchSummaryShowsTheLogAsPlainText()
    {
        Window w;
        ToggleGroupBox* box = w.find<ToggleGroupBox>("batchLogBox");
        QTextEdit* log = w.find<QTextEdit>("batchLogView");
        QVERIFY(box && log);
        WizardPage* summary = w.page(WizardPageIdType::BatchSummary);
        QVERIFY(summary && summary->isAncestorOf(log));
        // The log sits directly in the collapsible box's content frame, so it folds away with the
        // box.
        QCOMPARE(log->parentWidget(), box->contentFrame());
        QVERIFY(log->isReadOnly());
        QCOMPARE(log->lineWrapMode(), QTextEdit::NoWrap);
        // The log is read-only, and typing cannot change it either.
        QVERIFY(!(log->textInteractionFlags() & Qt::TextEditable));

        // A file name that looks like markup is shown as written.
        const QString text = QStringLiteral("Starting batch processing of 1 images...\n\n"
                                            "Bitmap Filename: '<b>bold</b> & <img src=x>.png'");
        // The file name holds tags and an ampersand. Reading back the same plain text shows the
        // log is not taken as HTML.
        emit w.window.model()->batchLogChanged(text);
        QCOMPARE(log->toPlainText(), text);
    }

    void sideBarHeightIsLimited()
    {
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.window.resizeSideBar();
        // The side frame takes the central widget's height, capped at 2000.
        QCOMPARE(w.sideFrame()->height(), std::min(w.window.centralWidget()->height(), 2000));
    }

    void geometryDefaultsAndLimits()
    {
        {
            Window w;
            // With nothing stored, the window opens at 890 × 685.
            QCOMPARE(w.window.geometry().size(), QSize(890, 685));
        }
        {
            // The settings are written in their own block, so they are in place before the Window
            // below reads them.
            auto settings = AppSettings::open();
            settings->setValue(QStringLiteral("LuQt/size"), QSize(500, 300));
            settings->setValue(QStringLiteral("LuQt/pos"), QPoint(-20, 5));
        }
        Window w;
        // The stored 500 × 300 is not kept, and comes back as 864 × 366. The stored x of -20 is
        // moved to 0 while y stays 5.
        QCOMPARE(w.window.geometry().size(), QSize(864, 366));
        QCOMPARE(w.window.geometry().topLeft(), QPoint(0, 5));
    }

    void storedOffScreenWindowOpensOnAScreen()
    {
        {
            auto settings = AppSettings::open();
            // A stored position far outside every screen.
            settings->setValue(QStringLiteral("LuQt/pos"), QPoint(9000, 7000));
        }
        Window w;
        const QRect placed = w.window.geometry();
        bool visible = false;
        // It passes if the window's top-left corner lies in the available area of any screen.
        for (QScreen* screen : QGuiApplication::screens())
            visible = visible || screen->availableGeometry().contains(placed.topLeft());
        QVERIFY2(visible, qPrintable(QStringLiteral("window at %1,%2").arg(placed.x()).arg(placed.y())));
    }

    void placeOnScreenTable()
    {
        // Two screens side by side: the first covers x 0 to 1920, the second x 1920 to 3200, and
        // together they reach down to y 1080 or 1024.
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        // On a screen: unchanged; on the second screen: unchanged.
        QCOMPARE(LuQt::placeOnScreen(QRect(100, 10, 890, 685), screens), QRect(100, 10, 890, 685));
        QCOMPARE(LuQt::placeOnScreen(QRect(2000, 100, 890, 685), screens), QRect(2000, 100, 890, 685));
        // Beyond the right of everything: onto the nearest screen, keeping its size.
        QCOMPARE(LuQt::placeOnScreen(QRect(5000, 100, 890, 685), screens), QRect(2310, 100, 890, 685));
        // Below everything (a screen that was unplugged).
        QCOMPARE(LuQt::placeOnScreen(QRect(100, 3000, 890, 685), screens), QRect(100, 395, 890, 685));
        // No screens known: left as stored.
        QCOMPARE(LuQt::placeOnScreen(QRect(5000, 100, 890, 685), {}), QRect(5000, 100, 890, 685));
    }

    void geometryIsSavedAndRestored()
    {
        {
            Window w;
            // The first Window stores this geometry, and the second Window made after it must
            // restore it exactly.
            w.window.setGeometry(QRect(30, 40, 900, 700));
        }
        Window w;
        QCOMPARE(w.window.geometry(), QRect(30, 40, 900, 700));
    }

    // The components appear in red, green, blue, alpha order, as integers with no blanks.
    void colorToRgbaText() { QCOMPARE(LuQt::colorToRgbaText(QColor(1, 2, 3, 4)), QStringLiteral("rgba(1,2,3,4)")); }

private:
    // Held between init and cleanup; empty outside a test function.
    std::unique_ptr<TemporarySettingsStore> store;
};

// QTEST_MAIN makes the application object and runs every private slot in turn. Each one is wrapped
// by init and cleanup, and the _data slots supply the rows.
QTEST_MAIN(LuQtTest)
#include "LuQtTest.moc"

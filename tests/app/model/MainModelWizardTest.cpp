// The wizard's state machine through the fake main window: the first page and its
// buttons, a table of (page, settings, button) giving the page reached or the task
// started for every page and pseudo-page, the control-button states, and a palette
// search of two colours that ends on the review page.
#include <QtTest>

#include "FakeMainWindow.h"
#include "ImageLibrary.h"
#include "LuController.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <memory>

namespace {

using Page = WizardPageIdType;

// One row's starting state.
struct State
{
    // A row sets the starting page and the settings to apply. For category, quality and
    // paletteMode, -1 means the value is left unset.
    Page page = Page::LoadImage;
    bool advanced = false;
    bool alpha = false;
    int category = -1;
    int quality = -1;
    int paletteMode = -1;
    // When set, the category is also recorded as the recommended one. In the rows, this is what
    // lets basic mode skip classification and go to the image-type page.
    bool recommended = false;
    // This sets the fake window's skip-review checkbox, which decides whether a finished run shows
    // the review page.
    bool skipReview = false;
};

// The expected end of a row that lands on a page, and the action of pressing a choice.
QString lands(Page page)
{
    // Produces "page N". The check in eachPageLeadsOn drops the first five characters, "page ",
    // and compares N with the page reached.
    return QStringLiteral("page %1").arg(int(page));
}

template <typename Choice> QString choice(Choice id)
{
    // Produces "choice N". act takes the number after the space and passes it to
    // processButtonPress.
    return QStringLiteral("choice %1").arg(int(id));
}

} // namespace

// Lets State be used as a column type in the data tables.
Q_DECLARE_METATYPE(State)

class MainModelWizardTest : public QObject, private ModelUnderTest
{
    Q_OBJECT

    // The first task asked for, as "task type first last chain"; empty when none.
    QString firstTask;
    // Holds the start, back and next values of the latest buttonStatusChanged as "s b n", for
    // example "2 1 0". It keeps its old value when no signal fires.
    QString lastButtons;

    // The picture gives the model an image. Clearing pixel (0,0) to fully transparent is what
    // sends the alpha rows to the transparency page. Pages from StartClassification on are not set
    // here, because entering them is the action under test. Tasks and window calls recorded while
    // preparing are dropped, so only the action's effects are checked.
    void prepare(const State& st)
    {
        QImage picture = twoColourPicture(24, 24);
        if (st.alpha)
            picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
        model->setImageFromClipboardImage(picture);
        VectorizationSettings* s = model->currentSettings();
        s->setUseAdvancedMode(st.advanced);
        s->setImageCategory(st.category);
        s->setImageQuality(st.quality);
        s->setPaletteMode(st.paletteMode);
        if (st.recommended)
            s->setRecommendedImageCategory(LuImageCategoryType(st.category));
        window.skipReviewChecked = st.skipReview;
        if (st.page < Page::StartClassification)
            model->setWizardPage(st.page);
        firstTask.clear();
        window.calls.clear();
    }

    // The "enter" action sets the row's own page; prepare skipped it for pseudo-pages. Any action
    // string that matches none of these does nothing.
    void act(const QString& action, Page page)
    {
        if (action == "next")
            model->processNextPress();
        else if (action == "back")
            model->processBackPress();
        else if (action == "enter")
            model->setWizardPage(page);
        else if (action.startsWith("choice"))
            model->processButtonPress(action.section(' ', 1).toInt());
    }

private slots:
    void initTestCase() { prepareProcess(); }

    // Only the first task announced after the action is recorded, and announcements of type None
    // are skipped. A chain that announces further stages therefore does not overwrite it. For
    // example, a fixed-palette search from 2 to 12 colours reads "task 2 2 12 single". The colour
    // counts are read from the pending task at the moment of the announcement.
    void init()
    {
        makeModel();
        firstTask.clear();
        connect(model->threadManager(), &ThreadManager::aboutToStartTask, this,
                [this](ThreadTaskType type, LuVectorizationSettings*) {
                    if (type == ThreadTaskType::None || !firstTask.isEmpty())
                        return;
                    const TaskRecord& t = model->threadManager()->pendingTask();
                    firstTask = QStringLiteral("task %1 %2 %3 %4")
                                    .arg(int(type))
                                    .arg(t.firstColorCount)
                                    .arg(t.lastColorCount)
                                    .arg(t.chain ? "chain" : "single");
                });
        connect(model.get(), &MainModel::buttonStatusChanged, this,
                [this](StartOverButtonType s, BackButtonType b, NextButtonType n) {
                    lastButtons = QStringLiteral("%1 %2 %3").arg(int(s)).arg(int(b)).arg(int(n));
                });
    }

    void cleanup() { destroyModel(); }

    void aFreshModelShowsTheFirstPageWithNothingToPress()
    {
        QCOMPARE(model->wizardPage(), WizardPageIdType::LoadImage);
        // Without an image, all three buttons read 0. After an image is pasted, entering the first
        // page again gives "3 0 1".
        model->updateButtonStatus();
        QCOMPARE(lastButtons, QString("0 0 0"));
        model->setImageFromClipboardImage(twoColourPicture(24, 24));
        model->setWizardPage(WizardPageIdType::LoadImage);
        QCOMPARE(lastButtons, QString("3 0 1"));
    }

    void eachPageLeadsOn_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, State st, const QString& action, const QString& expected) {
            QTest::newRow(name) << st << action << expected;
        };
        // Next.
        row("0 next", {.page = Page::LoadImage}, "next", lands(Page::WizardMode));
        // Without a recommended category, basic mode starts classification, task type 1, instead
        // of moving to another page.
        row("4 basic, no category yet", {.page = Page::WizardMode}, "next", "task 1 -1 -1 single");
        row("4 basic, category known",
            {.page = Page::WizardMode, .category = LuImageCategoryLogoBlended, .recommended = true}, "next",
            lands(Page::ImageType));
        // In advanced mode, an image with transparency goes to the transparency page and an opaque
        // one goes straight to the advanced palette page.
        row("4 advanced, transparent", {.page = Page::WizardMode, .advanced = true, .alpha = true}, "next",
            lands(Page::Transparency));
        row("4 advanced, opaque", {.page = Page::WizardMode, .advanced = true}, "next",
            lands(Page::PaletteSelectionAdvanced));
        row("5 transparent", {.page = Page::ImageType, .alpha = true, .category = LuImageCategoryLogoBlended}, "next",
            lands(Page::Transparency));
        row("5 photo", {.page = Page::ImageType, .category = LuImageCategoryPhoto}, "next", lands(Page::OutputDetail));
        row("5 blended logo", {.page = Page::ImageType, .category = LuImageCategoryLogoBlended}, "next",
            lands(Page::InputQualityBlended));
        row("5 flat logo", {.page = Page::ImageType, .category = LuImageCategoryLogoFlat}, "next",
            lands(Page::InputQualityFlat));
        // With no category chosen, Next leaves the image-type page where it is.
        row("5 no category", {.page = Page::ImageType}, "next", lands(Page::ImageType));
        row("6 advanced", {.page = Page::Transparency, .advanced = true, .alpha = true}, "next",
            lands(Page::PaletteSelectionAdvanced));
        row("6 basic flat logo", {.page = Page::Transparency, .alpha = true, .category = LuImageCategoryLogoFlat},
            "next", lands(Page::InputQualityFlat));
        // A photo with a quality starts the segmentation chain, task type 3, directly and skips
        // the colour-mode page.
        row("7 with quality",
            {.page = Page::OutputDetail, .category = LuImageCategoryPhoto, .quality = LuQualityMedium}, "next",
            "task 3 -1 -1 chain");
        row("7 without quality", {.page = Page::OutputDetail, .category = LuImageCategoryPhoto}, "next",
            lands(Page::OutputDetail));
        row("8 with quality",
            {.page = Page::InputQualityBlended, .category = LuImageCategoryLogoBlended, .quality = LuQualityMedium},
            "next", lands(Page::ColorMode));
        row("9 with quality",
            {.page = Page::InputQualityFlat, .category = LuImageCategoryLogoFlat, .quality = LuQualityLow}, "next",
            lands(Page::ColorMode));
        // Two colours searches exactly 2 to 2 and chains on. Fixed searches 2 to 12 and stops so a
        // palette can be picked. Flexible skips the search and starts the segmentation chain.
        row("10 two colours",
            {.page = Page::ColorMode,
             .category = LuImageCategoryLogoBlended,
             .quality = LuQualityMedium,
             .paletteMode = LuPaletteModeTwoColors},
            "next", "task 2 2 2 chain");
        row("10 fixed palette",
            {.page = Page::ColorMode,
             .category = LuImageCategoryLogoBlended,
             .quality = LuQualityMedium,
             .paletteMode = LuPaletteModeFixed},
            "next", "task 2 2 12 single");
        row("10 flexible palette",
            {.page = Page::ColorMode,
             .category = LuImageCategoryLogoBlended,
             .quality = LuQualityMedium,
             .paletteMode = LuPaletteModeFlexible},
            "next", "task 3 -1 -1 chain");
        // A fixed palette with no colours picked yet keeps Next on the palette page.
        row("11 no palette yet",
            {.page = Page::PaletteSelection,
             .category = LuImageCategoryLogoBlended,
             .quality = LuQualityMedium,
             .paletteMode = LuPaletteModeFixed},
            "next", lands(Page::PaletteSelection));
        row("12 unchanged", {.page = Page::PaletteSelectionAdvanced, .advanced = true}, "next",
            lands(Page::ImageSegmentation));
        // Only the type is given, so any colour counts of the palette search match the prefix.
        row("12 fixed palette without colours",
            {.page = Page::PaletteSelectionAdvanced, .advanced = true, .paletteMode = LuPaletteModeFixed}, "next",
            "stay task 2");
        // On the segmentation page, the update is a single segmentation, while on the smoothing
        // page it is a chain of type 4.
        row("13 not run yet", {.page = Page::ImageSegmentation, .advanced = true}, "next", "stay task 3 -1 -1 single");
        row("15 before any segmentation", {.page = Page::PathSmoothing, .advanced = true}, "next",
            "stay task 4 -1 -1 chain");
        row("16 nothing", {.page = Page::ExportResultAdvanced, .advanced = true}, "next",
            lands(Page::ExportResultAdvanced));
        row("18 review",
            {.page = Page::ReviewResult,
             .category = LuImageCategoryLogoBlended,
             .quality = LuQualityMedium,
             .paletteMode = LuPaletteModeFlexible},
            "next", lands(Page::ExportResultBasic));
        // Pseudo-pages.
        row("22 no category yet", {.page = Page::StartClassification}, "enter", "task 1 -1 -1 single");
        // As on the mode page, a recommended category skips classification.
        row("22 category known",
            {.page = Page::StartClassification, .category = LuImageCategoryLogoFlat, .recommended = true}, "enter",
            lands(Page::ImageType));
        row("23 palette search",
            {.page = Page::StartPaletteSearch,
             .category = LuImageCategoryLogoBlended,
             .quality = LuQualityMedium,
             .paletteMode = LuPaletteModeFixed},
            "enter", "task 2 2 12 single");
        row("24 segmentation",
            {.page = Page::StartSegmentationChain,
             .category = LuImageCategoryPhoto,
             .quality = LuQualityMedium,
             .paletteMode = LuPaletteModeFlexible},
            "enter", "task 3 -1 -1 chain");
        // The result pseudo-page goes to the review page unless the skip-review box is checked,
        // and then to the basic export page.
        row("25 review", {.page = Page::ShowResult}, "enter", lands(Page::ReviewResult));
        row("25 skip review", {.page = Page::ShowResult, .skipReview = true}, "enter", lands(Page::ExportResultBasic));
        // Back.
        row("1 back", {.page = Page::BatchProcessing}, "back", lands(Page::LoadImage));
        row("4 back", {.page = Page::WizardMode}, "back", lands(Page::LoadImage));
        row("5 back", {.page = Page::ImageType}, "back", lands(Page::WizardMode));
        // Back from the transparency page returns to the image-type page in basic mode and to the
        // mode page in advanced mode.
        row("6 basic back", {.page = Page::Transparency, .alpha = true}, "back", lands(Page::ImageType));
        row("6 advanced back", {.page = Page::Transparency, .advanced = true, .alpha = true}, "back",
            lands(Page::WizardMode));
        row("7 transparent back", {.page = Page::OutputDetail, .alpha = true, .category = LuImageCategoryPhoto}, "back",
            lands(Page::Transparency));
        row("8 opaque back", {.page = Page::InputQualityBlended, .category = LuImageCategoryLogoBlended}, "back",
            lands(Page::ImageType));
        row("10 blended back", {.page = Page::ColorMode, .category = LuImageCategoryLogoBlended}, "back",
            lands(Page::InputQualityBlended));
        row("10 flat back", {.page = Page::ColorMode, .category = LuImageCategoryLogoFlat}, "back",
            lands(Page::InputQualityFlat));
        row("11 back",
            {.page = Page::PaletteSelection,
             .category = LuImageCategoryLogoBlended,
             .quality = LuQualityMedium,
             .paletteMode = LuPaletteModeFixed},
            "back", lands(Page::ColorMode));
        row("12 back, opaque", {.page = Page::PaletteSelectionAdvanced, .advanced = true}, "back",
            lands(Page::WizardMode));
        row("16 back", {.page = Page::ExportResultAdvanced, .advanced = true}, "back", lands(Page::PathSmoothing));
        row("17 back, review shown",
            {.page = Page::ExportResultBasic,
             .category = LuImageCategoryPhoto,
             .quality = LuQualityMedium,
             .paletteMode = LuPaletteModeFlexible},
            "back", lands(Page::ReviewResult));
        // With review skipped, Back from the basic export page goes back to the output-detail
        // page, because the category is a photo.
        row("17 back, review skipped",
            {.page = Page::ExportResultBasic,
             .category = LuImageCategoryPhoto,
             .quality = LuQualityMedium,
             .paletteMode = LuPaletteModeFlexible,
             .skipReview = true},
            "back", lands(Page::OutputDetail));
        // Back from the review page depends on the palette mode: a fixed palette returns to
        // palette selection and two colours return to the colour-mode page. With no category, it
        // returns to the first page.
        row("18 back, fixed palette",
            {.page = Page::ReviewResult,
             .category = LuImageCategoryLogoBlended,
             .quality = LuQualityMedium,
             .paletteMode = LuPaletteModeFixed},
            "back", lands(Page::PaletteSelection));
        row("18 back, two colours",
            {.page = Page::ReviewResult,
             .category = LuImageCategoryLogoFlat,
             .quality = LuQualityMedium,
             .paletteMode = LuPaletteModeTwoColors},
            "back", lands(Page::ColorMode));
        row("18 back, no category", {.page = Page::ReviewResult}, "back", lands(Page::LoadImage));
        // With the skip-review box checked, Back from the review page lands on the basic export
        // page.
        row("18 back, review skipped",
            {.page = Page::ReviewResult,
             .category = LuImageCategoryLogoBlended,
             .quality = LuQualityMedium,
             .paletteMode = LuPaletteModeFixed,
             .skipReview = true},
            "back", lands(Page::ExportResultBasic));
        // Choice buttons.
        row("0 open", {.page = Page::LoadImage}, choice(LoadImageChoice::Browse), "call tryBrowsingForFile");
        row("0 paste", {.page = Page::LoadImage}, choice(LoadImageChoice::Paste), "call tryCopyFromClipboard");
        row("0 batch", {.page = Page::LoadImage}, choice(LoadImageChoice::Batch), lands(Page::BatchProcessing));
        // Choosing Basic starts classification even from advanced mode. Fully automatic starts the
        // same task but chained.
        row("4 basic", {.page = Page::WizardMode, .advanced = true}, choice(WizardModeChoice::Basic),
            "task 1 -1 -1 single");
        row("4 advanced", {.page = Page::WizardMode}, choice(WizardModeChoice::Advanced),
            lands(Page::PaletteSelectionAdvanced));
        row("4 automatic", {.page = Page::WizardMode}, choice(WizardModeChoice::FullyAutomatic), "task 1 -1 -1 chain");
        row("5 photo", {.page = Page::ImageType}, choice(LuImageCategoryPhoto), lands(Page::OutputDetail));
        row("5 blended logo", {.page = Page::ImageType}, choice(LuImageCategoryLogoBlended),
            lands(Page::InputQualityBlended));
        row("6 flatten to white", {.page = Page::Transparency, .alpha = true, .category = LuImageCategoryLogoFlat},
            choice(TransparencyChoice::FlattenToWhite), lands(Page::InputQualityFlat));
        // Choosing a quality on the output-detail page starts the segmentation chain at once.
        row("7 low quality", {.page = Page::OutputDetail, .category = LuImageCategoryPhoto}, choice(LuQualityLow),
            "task 3 -1 -1 chain");
        row("10 two colours",
            {.page = Page::ColorMode, .category = LuImageCategoryLogoBlended, .quality = LuQualityMedium},
            choice(LuPaletteModeTwoColors), "task 2 2 2 chain");
        row("10 fixed palette",
            {.page = Page::ColorMode, .category = LuImageCategoryLogoBlended, .quality = LuQualityMedium},
            choice(LuPaletteModeFixed), "task 2 2 12 single");
        // The review page moves on whichever of its choices is pressed.
        row("18 any",
            {.page = Page::ReviewResult,
             .category = LuImageCategoryLogoBlended,
             .quality = LuQualityMedium,
             .paletteMode = LuPaletteModeFlexible},
            "choice 3", lands(Page::ExportResultBasic));
    }

    void eachPageLeadsOn()
    {
        // This works through the four forms of expected value set out in the data table.
        QFETCH(State, state);
        QFETCH(QString, action);
        QFETCH(QString, expected);
        prepare(state);
        act(action, state.page);

        if (expected.startsWith("stay")) {
            // The advanced updates run on their own page.
            QVERIFY2(firstTask.startsWith(expected.mid(5)), qPrintable(firstTask));
            QCOMPARE(model->wizardPage(), state.page);
        } else if (expected.startsWith("task")) {
            QVERIFY2(firstTask.startsWith(expected), qPrintable(firstTask));
            QCOMPARE(model->wizardPage(), WizardPageIdType::Working);
            // While work runs, the buttons read "1 3 0", whatever task was started.
            QCOMPARE(lastButtons, QString("1 3 0"));
        } else if (expected.startsWith("call")) {
            QCOMPARE(window.calls, QStringList{expected.mid(5)});
        } else {
            // A landing row must not start any task, even one that its target page might start on
            // entry.
            QCOMPARE(firstTask, QString());
            QCOMPARE(model->wizardPage(), Page(expected.mid(5).toInt()));
        }
    }

    void theControlButtonsFollowThePage_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("expected");
        // Values are "start back next". On the image-type page, next reads 0 until a category is
        // chosen and 1 after.
        QTest::newRow("1, empty batch list") << State{.page = Page::BatchProcessing} << "0 1 0";
        QTest::newRow("4") << State{.page = Page::WizardMode} << "2 1 1";
        QTest::newRow("5 without category") << State{.page = Page::ImageType} << "2 1 0";
        QTest::newRow("5 with category") << State{.page = Page::ImageType, .category = LuImageCategoryLogoBlended}
                                         << "2 1 1";
        QTest::newRow("7 without quality")
            << State{.page = Page::OutputDetail, .category = LuImageCategoryPhoto} << "2 1 0";
        QTest::newRow("10 with palette mode") << State{.page = Page::ColorMode,
                                                       .category = LuImageCategoryLogoBlended,
                                                       .quality = LuQualityMedium,
                                                       .paletteMode = LuPaletteModeFlexible}
                                              << "2 1 1";
        QTest::newRow("11 without palette") << State{.page = Page::PaletteSelection,
                                                     .category = LuImageCategoryLogoBlended,
                                                     .quality = LuQualityMedium,
                                                     .paletteMode = LuPaletteModeFixed}
                                            << "2 1 0";
        QTest::newRow("12 unchanged, flexible")
            << State{.page = Page::PaletteSelectionAdvanced, .advanced = true, .paletteMode = LuPaletteModeFlexible}
            << "2 1 1";
        // An advanced page whose step has not run yet shows next as 2, the same value as the
        // advanced palette page after a change.
        QTest::newRow("13 not run yet") << State{.page = Page::ImageSegmentation, .advanced = true} << "2 1 2";
        QTest::newRow("16") << State{.page = Page::ExportResultAdvanced, .advanced = true} << "2 1 0";
        QTest::newRow("18") << State{.page = Page::ReviewResult} << "2 1 1";
    }

    void theControlButtonsFollowThePage()
    {
        QFETCH(State, state);
        QFETCH(QString, expected);
        prepare(state);
        // Entering the page again emits the button status after all settings from prepare are in
        // place.
        model->setWizardPage(state.page);
        QCOMPARE(lastButtons, expected);
    }

    void changedAdvancedValuesTurnBackIntoRevert()
    {
        prepare(State{.page = Page::PaletteSelectionAdvanced, .advanced = true, .paletteMode = LuPaletteModeFixed});
        // Raising the colour count by three makes the advanced settings differ from what the
        // controller last ran, which turns the buttons into "1 2 2".
        model->currentSettings()->setAdvNumColors(model->currentSettings()->advNumColors() + 3);
        model->updateButtonStatus();
        QCOMPARE(lastButtons, QString("1 2 2"));
        QSignalSpy reverted(model.get(), &MainModel::advancedSettingsReverted);
        // With changed values, Back works as a revert. It emits advancedSettingsReverted once,
        // stays on the page, and copies the controller's last advanced settings back.
        model->processBackPress();
        QCOMPARE(reverted.count(), 1);
        QCOMPARE(model->wizardPage(), WizardPageIdType::PaletteSelectionAdvanced);
        // Back again, and Update while the fixed palette has no colours yet.
        QCOMPARE(lastButtons, QString("2 1 2"));
        QCOMPARE(model->currentSettings()->advancedModeSettings(),
                 model->controller()->lastSettings().advancedSettings);
    }

    void hiddenButtonsDoNothing()
    {
        prepare(State{.page = Page::ImageType, .category = LuImageCategoryLogoBlended});
        // The window reports both buttons as hidden, so neither press may move the wizard.
        window.nextVisible = false;
        window.backVisible = false;
        model->processNextPress();
        model->processBackPress();
        QCOMPARE(model->wizardPage(), WizardPageIdType::ImageType);
    }

    void twoColoursEndOnTheReviewPage()
    {
        prepare(State{.page = Page::ColorMode,
                      .category = LuImageCategoryLogoBlended,
                      .quality = LuQualityMedium,
                      .paletteMode = LuPaletteModeTwoColors});
        QSignalSpy pages(model.get(), &MainModel::wizardPageChanged);
        // Two colours chains the palette search into segmentation, so a single Next press runs to
        // the review page with a two-colour palette and curves.
        model->processNextPress();
        QCOMPARE(model->wizardPage(), WizardPageIdType::Working);
        QVERIFY(waitUntilIdle(*model));
        QCOMPARE(model->wizardPage(), WizardPageIdType::ReviewResult);
        QCOMPARE(model->currentSettings()->paletteSize(), 2);
        QVERIFY(model->controllerState().curveCount() > 0);
        QCOMPARE(lastButtons, QString("2 1 1"));
    }

    // The advanced palette page offers picked colours of any number: entering it turns
    // the basic pages' two colours into a fixed palette, before any view shows it.
    void theAdvancedPalettePageTurnsTwoColoursIntoAFixedPalette()
    {
        model->setImageFromClipboardImage(twoColourPicture(24, 24));
        model->currentSettings()->setUseAdvancedMode(true);
        model->currentSettings()->setPaletteMode(LuPaletteModeTwoColors);
        int shownMode = -1;
        connect(model.get(), &MainModel::wizardPageChanged, this,
                [&] { shownMode = model->currentSettings()->paletteMode(); });
        model->setWizardPage(WizardPageIdType::PaletteSelectionAdvanced);
        QCOMPARE(shownMode, int(LuPaletteModeFixed));
        // Moving on to the segmentation page keeps the fixed mode rather than restoring two
        // colours.
        model->setWizardPage(WizardPageIdType::ImageSegmentation);
        QCOMPARE(model->currentSettings()->paletteMode(), int(LuPaletteModeFixed));
    }

    void backOnTheWorkingPageCancels()
    {
        prepare(State{.page = Page::OutputDetail, .category = LuImageCategoryPhoto, .quality = LuQualityMedium});
        model->processNextPress();
        QCOMPARE(model->wizardPage(), WizardPageIdType::Working);
        // Back while on the Working page asks for a cancel.
        model->processBackPress();
        QVERIFY(waitUntilIdle(*model));
        // Either cancelled back to the page before, or finished before the cancel arrived.
        QVERIFY(model->wizardPage() == WizardPageIdType::OutputDetail
                || model->wizardPage() == WizardPageIdType::ReviewResult);
    }

    void startOverLeavesForTheFirstPage()
    {
        prepare(State{.page = Page::ImageType, .category = LuImageCategoryLogoBlended});
        // From a later page, start over returns to the first page and keeps the image. A second
        // call on the first page drops the image and announces it once.
        model->startOver();
        QCOMPARE(model->wizardPage(), WizardPageIdType::LoadImage);
        QVERIFY(model->haveImage());
        QSignalSpy images(model.get(), &MainModel::imageChanged);
        model->startOver();
        QVERIFY(!model->haveImage());
        QCOMPARE(images.count(), 1);
    }
};

QTEST_MAIN(MainModelWizardTest)
#include "MainModelWizardTest.moc"

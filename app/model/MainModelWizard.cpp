// MainModel: the wizard's state machine. The page shown, where Next, Back and each
// page's choice buttons lead, the enter and leave actions of the pages, the
// pseudo-pages 22 to 25 (each runs an action and ends on a real page) and the states
// of the three control buttons sent to the main window.

#include "MainModel.h"

#include "BatchModel.h"
#include "LuController.h"
#include "MainWindowInterface.h"
#include "PlatformServices.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

namespace {

using Page = WizardPageIdType;

// Two edit lists match only when they have the same length and equal records at each index, so the
// same records in another order count as different, and two empty lists match.
bool sameEdits(const std::vector<ToolActionRecord>& a, const std::vector<ToolActionRecord>& b)
{
    // The length check comes first so the loop can index b with a's indices.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------
// Queries

WizardPageIdType MainModel::previousResultPage() const
{
    // Picks the basic-flow page that leads to the result pages: Photo gives OutputDetail; a logo
    // gives ColorMode with two-colour or flexible palettes and PaletteSelection with a fixed
    // palette. Any other mix, such as no category or a logo with no palette mode, falls back to
    // LoadImage.
    const int category = currentSettings_->imageCategory();
    const int paletteMode = currentSettings_->paletteMode();
    if (category == LuImageCategoryPhoto)
        return Page::OutputDetail;
    if (category == LuImageCategoryLogoBlended || category == LuImageCategoryLogoFlat) {
        if (paletteMode == LuPaletteModeTwoColors || paletteMode == LuPaletteModeFlexible)
            return Page::ColorMode;
        if (paletteMode == LuPaletteModeFixed)
            return Page::PaletteSelection;
    }
    return Page::LoadImage;
}

// Compares the advanced settings of the last run with the current ones. In the palette stage a
// difference counts only while the palette mode is Fixed: changed settings with a Flexible palette
// give false. With edits, unchanged settings still count as changed when the tool action lists
// differ.
bool MainModel::settingsChangedSinceRun(bool paletteStage, bool withEdits) const
{
    const LuVectorizationSettings& last = engineState.lastRunSettings();
    const LuVectorizationSettings& now = currentSettings_->engineSettings();
    bool changed = !(last.advancedSettings == now.advancedSettings);
    if (paletteStage && changed)
        changed = now.paletteMode == LuPaletteModeFixed;
    if (withEdits && !changed)
        return !sameEdits(now.toolActions, last.toolActions);
    return changed;
}

// True only when the tool actions equal the last run's and engineState reports no segmentation
// edit change for the current settings.
bool MainModel::segEditsUpToDate() const
{
    const LuVectorizationSettings& now = currentSettings_->engineSettings();
    return sameEdits(now.toolActions, engineState.lastRunSettings().toolActions)
           && !engineState.segmentationEditsChanged(now);
}

// Treats an alpha kind of 0 as no transparency; any other value sends the wizard through the
// Transparency page.
bool MainModel::hasTransparency() const
{
    return engineState.alphaKind() != 0;
}

// Copies the last run's settings by value, then restores the advanced settings, the tool actions
// and the redo actions, so settingsChangedSinceRun is false again afterwards.
void MainModel::revertAdvancedSettings()
{
    const LuVectorizationSettings last = engineState.lastRunSettings();
    currentSettings_->setAdvancedModeSettings(last.advancedSettings);
    currentSettings_->engineSettings().toolActions = last.toolActions;
    currentSettings_->engineSettings().redoActions = last.redoActions;
    emit advancedSettingsReverted();
    // The page's buttons no longer offer Revert and Update.
    updateButtonStatus();
}

// ---------------------------------------------------------------------------------
// Pages

void MainModel::setWizardPage(WizardPageIdType page)
{
    // Leave actions run only for a real page change. Setting the page already shown reruns its
    // enter actions and the button update, but it runs no leave action and emits no
    // wizardPageChanged.
    const Page shownBefore = wizardPage_;
    const Page next = page;

    if (next != shownBefore) {
        switch (shownBefore) {
        // Leaving the mode page hides the resize frame and checks the image size before any task
        // can run.
        case Page::WizardMode:
            // Fixed placeholders of a hidden frame, not shown to the user.
            emit showResizeFrame(false, QStringLiteral("Resize frame not shown"), QStringLiteral("Small"),
                                 QStringLiteral("Large"));
            checkImageSize();
            break;
        case Page::PaletteSelection:
        case Page::PaletteSelectionAdvanced:
            // A task started from the page owns the controller; its own run record
            // replaces the last run's when it succeeds.
            if (threadManager_->isIdle()) {
                controller_->setLastRunSettings(currentSettings_->engineSettings());
                refreshControllerState();
            }
            // This is emitted whether or not the run record was replaced.
            emit leavingPaletteWizardPage();
            break;
        // Pairs with the enter action of EditSegmentation, which turns the edit mode on.
        case Page::EditSegmentation: emit enterSegEditMode(false); break;
        default: break;
        }
    }

    // The page is stored before enterPage runs. A pseudo-page either puts back pageBefore and
    // starts a task, or calls setWizardPage again. In the nested call, shownBefore is the
    // pseudo-page, or the real page before it when it was put back first.
    wizardPage_ = next;
    enterPage(next, shownBefore);

    // A pseudo-page has moved on to a real page itself, which announced it.
    if (next >= Page::StartClassification)
        return;
    updateButtonStatus();
    // Entering the same page again refreshes the buttons but announces nothing.
    if (wizardPage_ != shownBefore)
        emit wizardPageChanged();
}

// Sets each real page's primary layer and its batch flags. It turns each pseudo-page into a task
// or into a move to a real page, so the pseudo-page is never left as the page shown.
void MainModel::enterPage(Page page, Page pageBefore)
{
    switch (page) {
    case Page::LoadImage:
        // The image page always ends batch mode, whichever way it was reached.
        setIsBatchMode(false);
        setPrimaryLayer(LayerType::Bitmap);
        break;
    case Page::BatchProcessing:
        // The batch file list can be edited only while this page is shown; the settings and
        // summary pages lock it.
        setAcceptingBatchFileListEdits(true);
        setPrimaryLayer(LayerType::None);
        break;
    case Page::BatchSettings:
    case Page::BatchSummary:
        setAcceptingBatchFileListEdits(false);
        setPrimaryLayer(LayerType::None);
        break;
    case Page::Transparency:
        // The flatten mode is detected on entry, so the page opens with a choice for this image.
        detectFlattenImageMode();
        setPrimaryLayer(LayerType::Bitmap);
        break;
    case Page::WizardMode:
    case Page::ImageType:
    case Page::OutputDetail:
    case Page::InputQualityBlended:
    case Page::InputQualityFlat:
    case Page::ColorMode:
    case Page::PaletteSelection: setPrimaryLayer(LayerType::Bitmap); break;
    case Page::PaletteSelectionAdvanced:
        // The advanced page offers picked colours of any number: the basic pages' two
        // colours become a fixed palette of those colours.
        if (currentSettings_->paletteMode() == LuPaletteModeTwoColors)
            currentSettings_->setPaletteMode(LuPaletteModeFixed);
        setPrimaryLayer(LayerType::Bitmap);
        break;
    case Page::ImageSegmentation: setPrimaryLayer(LayerType::Segmentation); break;
    case Page::EditSegmentation:
        setPrimaryLayer(LayerType::Segmentation);
        // Pairs with the leave action in setWizardPage, which sends false.
        emit enterSegEditMode(true);
        break;
    case Page::PathSmoothing:
    case Page::ExportResultAdvanced:
    case Page::ExportResultBasic:
    case Page::ReviewResult:
    case Page::ExportBitmap: setPrimaryLayer(LayerType::Fills); break;
    // The Working page keeps whatever layer the page before it showed.
    case Page::Working: break;
    case Page::StartClassification:
        // Without a recommended category, the page before stays shown while the classify task
        // runs. With one, the wizard goes straight to the ImageType page.
        if (currentSettings_->recommendedImageCategory() == LuImageCategoryNone) {
            wizardPage_ = pageBefore;
            runClassifyTask(false);
        } else {
            setWizardPage(Page::ImageType);
        }
        break;
    case Page::StartPaletteSearch:
        // The page before stays shown while the palette task runs, with PaletteSelection passed as
        // its page.
        wizardPage_ = pageBefore;
        runPaletteTask(false, 2, 12, false, Page::PaletteSelection);
        break;
    case Page::StartSegmentationChain:
        wizardPage_ = pageBefore;
        runSegmentationTask();
        break;
    case Page::ShowResult:
        // Putting back pageBefore first makes the nested call run the leave actions of the real
        // page before. The skip-review check box then picks the export page or the review page.
        wizardPage_ = pageBefore;
        setWizardPage(window->isSkipReviewChecked() ? Page::ExportResultBasic : Page::ReviewResult);
        break;
    }
}

void MainModel::setWizardMode(MmWizardModeType mode)
{
    // Only Basic and Advanced change the stored mode; any other mode just re-announces the page.
    if (mode == MmWizardModeType::Basic || mode == MmWizardModeType::Advanced)
        currentSettings_->setUseAdvancedMode(mode == MmWizardModeType::Advanced);
    emit wizardPageChanged();
}

void MainModel::startOver()
{
    // On a first page, Start over resets. Elsewhere it returns to the first page of the current
    // mode, batch or single image.
    if (wizardPage_ == Page::LoadImage || wizardPage_ == Page::BatchProcessing)
        reset(false, true, true);
    else
        setWizardPage(batchMode ? Page::BatchProcessing : Page::LoadImage);
}

void MainModel::goToTroubleShootingPage()
{
    setWizardPage(Page::ReviewResult);
}

// ---------------------------------------------------------------------------------
// Next, Back and the choice buttons

void MainModel::nextByCategory()
{
    // A category with no quality page, including none, leaves the page unchanged.
    switch (currentSettings_->imageCategory()) {
    case LuImageCategoryPhoto: setWizardPage(Page::OutputDetail); break;
    case LuImageCategoryLogoBlended: setWizardPage(Page::InputQualityBlended); break;
    case LuImageCategoryLogoFlat: setWizardPage(Page::InputQualityFlat); break;
    default: break;
    }
}

void MainModel::processNextPress()
{
    // Next is ignored while its button is hidden. The choice buttons also call this method, so all
    // forward moves go through it.
    if (!window->isNextButtonVisible())
        return;
    VectorizationSettings* s = currentSettings_;
    const bool advanced = s->useAdvancedMode();
    switch (wizardPage_) {
    case Page::LoadImage: setWizardPage(batchMode ? Page::BatchProcessing : Page::WizardMode); break;
    case Page::BatchProcessing: setWizardPage(Page::BatchSettings); break;
    case Page::BatchSettings:
        // A batch always runs in basic mode: both the current and the batch settings drop advanced
        // mode before the batch starts.
        s->setUseAdvancedMode(false);
        emit wizardPageChanged();
        batchSettings_->setUseAdvancedMode(false);
        startBatchProcessing();
        break;
    case Page::WizardMode:
        // Basic mode goes through classification. Advanced mode skips the image type and goes to
        // Transparency when there is any, else to the advanced palette page.
        if (!advanced)
            setWizardPage(Page::StartClassification);
        else
            setWizardPage(hasTransparency() ? Page::Transparency : Page::PaletteSelectionAdvanced);
        break;
    case Page::ImageType:
        // The Transparency page is inserted before the category pages only when the image has
        // transparency.
        if (hasTransparency())
            setWizardPage(Page::Transparency);
        else
            nextByCategory();
        break;
    case Page::Transparency:
        if (advanced)
            setWizardPage(Page::PaletteSelectionAdvanced);
        else
            nextByCategory();
        break;
    case Page::OutputDetail:
        // Photos skip the colour pages and segment at once, but only after a quality was chosen;
        // otherwise the page stays.
        if (s->imageQuality() != LuQualityNone)
            runSegmentationTask();
        break;
    case Page::InputQualityBlended:
    case Page::InputQualityFlat:
        if (s->imageQuality() != LuQualityNone)
            setWizardPage(Page::ColorMode);
        break;
    case Page::ColorMode:
        // Two colours run the palette task straight to ShowResult, a fixed palette searches first,
        // and a flexible palette segments directly.
        switch (s->paletteMode()) {
        case LuPaletteModeTwoColors: runPaletteTask(false, 2, 2, true, Page::ShowResult); break;
        case LuPaletteModeFixed: setWizardPage(Page::StartPaletteSearch); break;
        case LuPaletteModeFlexible: runSegmentationTask(); break;
        default: break;
        }
        break;
    case Page::PaletteSelection:
        if (s->isPaletteValid())
            runSegmentationTask();
        break;
    case Page::PaletteSelectionAdvanced:
        // On the advanced stages Next moves on only when nothing changed since the run and the
        // stage is ready. Otherwise it acts as the Update button that setButtonStatusForStage
        // shows, recomputing the stage and staying on the page.
        if (!settingsChangedSinceRun(true, false) && s->isPaletteValid())
            setWizardPage(Page::ImageSegmentation);
        else
            advUpdatePalette();
        break;
    case Page::ImageSegmentation:
        if (!settingsChangedSinceRun(false, false) && segmentationUpToDate())
            setWizardPage(Page::EditSegmentation);
        else
            advUpdateSegmentation();
        break;
    case Page::EditSegmentation:
        // Edits are applied before any move. In basic mode the segmentation then runs again
        // instead of going to path smoothing.
        applySegEdits();
        if (advanced)
            setWizardPage(Page::PathSmoothing);
        else
            runSegmentationTask();
        break;
    case Page::PathSmoothing:
        if (!settingsChangedSinceRun(false, false) && contoursUpToDate())
            setWizardPage(Page::ExportResultAdvanced);
        else
            advUpdateContours();
        break;
    case Page::ReviewResult: setWizardPage(Page::ExportResultBasic); break;
    default: break;
    }
}

void MainModel::processBackPress()
{
    // Back is ignored while its button is hidden.
    if (!window->isBackButtonVisible())
        return;
    const bool advanced = currentSettings_->useAdvancedMode();
    const bool skipReview = window->isSkipReviewChecked();
    switch (wizardPage_) {
    case Page::BatchProcessing:
        setIsBatchMode(false);
        setWizardPage(Page::LoadImage);
        break;
    case Page::BatchSettings: setWizardPage(Page::BatchProcessing); break;
    case Page::BatchSummary: setWizardPage(Page::BatchSettings); break;
    case Page::WizardMode: setWizardPage(Page::LoadImage); break;
    case Page::ImageType: setWizardPage(Page::WizardMode); break;
    // In advanced mode the Transparency page was reached from the mode page, and in basic mode
    // from ImageType.
    case Page::Transparency: setWizardPage(advanced ? Page::WizardMode : Page::ImageType); break;
    case Page::OutputDetail:
    case Page::InputQualityBlended:
    case Page::InputQualityFlat: setWizardPage(hasTransparency() ? Page::Transparency : Page::ImageType); break;
    case Page::ColorMode:
        if (currentSettings_->imageCategory() == LuImageCategoryLogoBlended)
            setWizardPage(Page::InputQualityBlended);
        else if (currentSettings_->imageCategory() == LuImageCategoryLogoFlat)
            setWizardPage(Page::InputQualityFlat);
        break;
    case Page::PaletteSelection: setWizardPage(Page::ColorMode); break;
    case Page::PaletteSelectionAdvanced:
        // When settings changed, Back acts as the Revert button: it restores the last run and
        // stays on the page.
        if (!settingsChangedSinceRun(true, false))
            setWizardPage(hasTransparency() ? Page::Transparency : Page::WizardMode);
        else
            revertAdvancedSettings();
        break;
    case Page::ImageSegmentation:
        if (!settingsChangedSinceRun(false, false))
            setWizardPage(Page::PaletteSelectionAdvanced);
        else
            revertAdvancedSettings();
        break;
    case Page::EditSegmentation:
        // Here the edit lists count as well. A revert restores the last run's tool actions first,
        // then the segmentation, replays those edits, redraws, and updates the buttons again for
        // the replayed state.
        if (!settingsChangedSinceRun(false, true)) {
            // In basic mode Back goes through the ShowResult pseudo-page, which picks review or
            // export.
            setWizardPage(advanced ? Page::ImageSegmentation : Page::ShowResult);
        } else {
            revertAdvancedSettings();
            revertSegmentationShallow();
            replaySegEdits();
            refreshSegmentationPixmap();
            emit undoStackChanged();
            updateButtonStatus();
        }
        break;
    case Page::PathSmoothing:
        if (!settingsChangedSinceRun(false, false))
            setWizardPage(Page::EditSegmentation);
        else
            revertAdvancedSettings();
        break;
    case Page::ExportResultAdvanced: setWizardPage(Page::PathSmoothing); break;
    // With skip review checked, Export goes back to the previous result page and Review goes
    // forward to Export. Unchecked, Export goes back to Review, then to previousResultPage.
    case Page::ExportResultBasic: setWizardPage(skipReview ? previousResultPage() : Page::ReviewResult); break;
    case Page::ReviewResult: setWizardPage(skipReview ? Page::ExportResultBasic : previousResultPage()); break;
    case Page::Working:
        // On the Working page Back is Cancel; the buttons are refreshed so the cancelling state
        // shows.
        cancelTask();
        updateButtonStatus();
        break;
    default: break;
    }
}

void MainModel::processButtonPress()
{
    // Passes -1 as the choice id. Pages that call Next for any id, such as PaletteSelection and
    // ReviewResult, then act as on Next.
    processButtonPress(-1);
}

void MainModel::processButtonPress(int id)
{
    // What the id means depends on the page shown: a choice enum on most pages, a category,
    // quality or palette mode on others.
    VectorizationSettings* s = currentSettings_;
    switch (wizardPage_) {
    case Page::LoadImage:
        if (id == int(LoadImageChoice::Browse))
            window->tryBrowsingForFile();
        else if (id == int(LoadImageChoice::Paste))
            window->tryCopyFromClipboard();
        else if (id == int(LoadImageChoice::Batch)) {
            // Batch mode is set before Next, so Next from LoadImage leads to BatchProcessing.
            setIsBatchMode(true);
            processNextPress();
        }
        break;
    case Page::BatchProcessing:
        if (id == int(BatchProcessingChoice::AddImages))
            window->tryAddBatchFiles();
        break;
    case Page::BatchSummary:
        if (id == int(BatchSummaryChoice::OpenExportFolder))
            openWithShell(batchModel_->exportDirectory());
        break;
    case Page::WizardMode:
        if (id == int(WizardModeChoice::FullyAutomatic)) {
            runFullyAutomatic();
        } else if (id == int(WizardModeChoice::Basic) || id == int(WizardModeChoice::Advanced)) {
            // The chosen mode is stored and announced before Next, which branches on it.
            s->setUseAdvancedMode(id == int(WizardModeChoice::Advanced));
            emit wizardPageChanged();
            processNextPress();
        }
        break;
    case Page::ImageType:
        // The choices are the categories, in their order.
        if (id == LuImageCategoryPhoto) {
            s->setImageCategory(LuImageCategoryPhoto);
            // A photo always uses a flexible palette; the logo categories keep their palette mode.
            s->setPaletteMode(LuPaletteModeFlexible);
        } else if (id == LuImageCategoryLogoBlended || id == LuImageCategoryLogoFlat) {
            s->setImageCategory(id);
        }
        // Next is called for any id, and then decides the page from the stored category and the
        // transparency.
        processNextPress();
        break;
    case Page::Transparency:
        if (id == int(TransparencyChoice::Preserve))
            setFlattenImage(FlattenImageCommandType::Preserve);
        else if (id == int(TransparencyChoice::FlattenToWhite))
            setFlattenImage(FlattenImageCommandType::FlattenToWhite);
        else if (id == int(TransparencyChoice::FlattenToCustom))
            setFlattenImage(FlattenImageCommandType::FlattenToCustom, customFlattenColor);
        // Next is called whatever was chosen.
        processNextPress();
        break;
    case Page::OutputDetail:
    case Page::InputQualityBlended:
    case Page::InputQualityFlat:
        // The choices are the qualities, high to low.
        if (id >= LuQualityHigh && id <= LuQualityLow)
            s->setImageQuality(id);
        // An id outside the range keeps the stored quality, and Next then moves only if a quality
        // was set before.
        processNextPress();
        break;
    case Page::ColorMode:
        // The choices are the palette modes, in their order.
        if (id >= LuPaletteModeTwoColors && id <= LuPaletteModeFlexible)
            s->setPaletteMode(id);
        processNextPress();
        break;
    case Page::PaletteSelection:
    case Page::ReviewResult: processNextPress(); break;
    case Page::ExportResultAdvanced:
    case Page::ExportResultBasic:
        if (id == int(ExportResultChoice::SaveAs))
            trySaveAsSingleFile();
        break;
    default: break;
    }
}

void MainModel::troubleShoot(TroubleShootingItemId item, TroubleShootingRemedy remedy)
{
    using Item = TroubleShootingItemId;
    using Remedy = TroubleShootingRemedy;
    // The remedy decides the action, while the item matters only for ItemCategory. The lambda
    // sends fixed palettes through the palette search and segments all other palettes directly.
    VectorizationSettings* s = currentSettings_;
    const auto searchOrSegment = [this, s] {
        if (s->paletteMode() == LuPaletteModeFixed)
            setWizardPage(Page::StartPaletteSearch);
        else
            runSegmentationTask();
    };
    switch (remedy) {
    case Remedy::ItemCategory:
        // The three items set categories as shown, the scan one also with a fixed palette. Any
        // other item keeps the category and still searches or segments.
        if (item == Item::SpotsBetweenBoundaries) {
            s->setImageCategory(LuImageCategoryLogoBlended);
        } else if (item == Item::ExtremelyJaggedBoundaries) {
            s->setImageCategory(LuImageCategoryLogoFlat);
        } else if (item == Item::ScanOrDrawing) {
            s->setImageCategory(LuImageCategoryLogoBlended);
            s->setPaletteMode(LuPaletteModeFixed);
        }
        searchOrSegment();
        break;
    case Remedy::HighQuality:
    case Remedy::MediumQuality:
    case Remedy::LowQuality:
        // Maps the remedy to the quality: High to High, Medium to Medium, and Low to Low.
        s->setImageQuality(remedy == Remedy::HighQuality     ? LuQualityHigh
                           : remedy == Remedy::MediumQuality ? LuQualityMedium
                                                             : LuQualityLow);
        runSegmentationTask();
        break;
    case Remedy::PickColors:
        s->setPaletteMode(LuPaletteModeFixed);
        setWizardPage(Page::StartPaletteSearch);
        break;
    case Remedy::FlexibleColors:
        s->setPaletteMode(LuPaletteModeFlexible);
        runSegmentationTask();
        break;
    // Goes to the edit page even in basic mode, whose Next there reruns the segmentation.
    case Remedy::EditResult: setWizardPage(Page::EditSegmentation); break;
    }
}

void MainModel::runFullyAutomatic()
{
    // Fixes the basic choices, a flexible palette and medium quality, before classifying, so no
    // choice page is needed.
    currentSettings_->setUseAdvancedMode(false);
    emit wizardPageChanged();
    currentSettings_->setPaletteMode(LuPaletteModeFlexible);
    currentSettings_->setImageQuality(LuQualityMedium);
    checkImageSize();
    showProgressOnStart = false;
    // When the task starts, the page shown and ShowResult are kept as the return and target pages,
    // and Working opens at progress 0. When it does not start, the wizard goes straight to
    // ShowResult.
    if (threadManager_->startTask(ThreadTaskType::Classify, currentSettings_->engineSettings(), true, -1, -1)) {
        returnPage = wizardPage_;
        targetPage = Page::ShowResult;
        emit taskProgressNotification(0);
        setWizardPage(Page::Working);
    } else {
        setWizardPage(Page::ShowResult);
    }
}

// ---------------------------------------------------------------------------------
// Control buttons

void MainModel::setButtonStatusForStage(bool ready, bool paletteStage, bool withEdits)
{
    // Changed settings disable Start over and turn Back into Revert and Next into Update.
    // Unchanged settings give Back, and Next when ready, else Update: for example, an unchanged
    // segmentation that is out of date shows Update.
    if (settingsChangedSinceRun(paletteStage, withEdits))
        emit buttonStatusChanged(StartOverButtonType::StartPageDisabled, BackButtonType::Revert,
                                 NextButtonType::Update);
    else
        emit buttonStatusChanged(StartOverButtonType::StartPage, BackButtonType::Back,
                                 ready ? NextButtonType::Next : NextButtonType::Update);
}

void MainModel::updateButtonStatus()
{
    using S = StartOverButtonType;
    using B = BackButtonType;
    using N = NextButtonType;
    const VectorizationSettings* s = currentSettings_;
    // nextIf turns a readiness check into Next or a disabled Next; page emits the three states at
    // once.
    const auto nextIf = [](bool ready) { return ready ? N::Next : N::NextDisabled; };
    const auto page = [this](S startOver, B back, N next) { emit buttonStatusChanged(startOver, back, next); };
    // The batch count is read once and serves both the Reset state and the Next state.
    const bool haveBatchImages = batchModel_->recordCount() > 0;

    switch (wizardPage_) {
    // On the image page, Reset and Next need an image, and Back is never enabled.
    case Page::LoadImage: page(haveImage() ? S::Reset : S::ResetDisabled, B::BackDisabled, nextIf(haveImage())); break;
    case Page::BatchProcessing:
        page(haveBatchImages ? S::Reset : S::ResetDisabled, B::Back, nextIf(haveBatchImages));
        break;
    case Page::BatchSettings: page(S::StartPage, B::Back, nextIf(haveBatchImages)); break;
    case Page::BatchSummary:
    case Page::ExportResultAdvanced:
    case Page::ExportResultBasic:
    // These are end pages, so Next stays disabled.
    case Page::ExportBitmap: page(S::StartPage, B::Back, N::NextDisabled); break;
    case Page::WizardMode:
    case Page::ReviewResult: page(S::StartPage, B::Back, N::Next); break;
    case Page::ImageType: page(S::StartPage, B::Back, nextIf(s->imageCategory() != LuImageCategoryNone)); break;
    case Page::Transparency: page(S::StartPage, B::Back, nextIf(s->flattenImageMode() != FlattenImageModeNone)); break;
    case Page::OutputDetail:
    case Page::InputQualityBlended:
    case Page::InputQualityFlat: page(S::StartPage, B::Back, nextIf(s->imageQuality() != LuQualityNone)); break;
    case Page::ColorMode: page(S::StartPage, B::Back, nextIf(s->paletteMode() != LuPaletteModeNone)); break;
    case Page::PaletteSelection: page(S::StartPage, B::Back, nextIf(s->isPaletteValid())); break;
    // The advanced stages use the changed-since-run rule: the palette stage rule only on the
    // palette page, and the edit lists only on the edit page.
    case Page::PaletteSelectionAdvanced: setButtonStatusForStage(s->isPaletteValid(), true, false); break;
    case Page::ImageSegmentation: setButtonStatusForStage(segmentationUpToDate(), false, false); break;
    case Page::EditSegmentation: setButtonStatusForStage(segEditsUpToDate(), false, true); break;
    case Page::PathSmoothing: setButtonStatusForStage(contoursUpToDate(), false, false); break;
    case Page::Working:
        // A batch always offers Cancel. A single task shows a disabled cancelling state once
        // cancelling has begun.
        if (batchMode)
            page(S::StartPageDisabled, B::Cancel, N::NextDisabled);
        else
            page(S::StartPageDisabled, threadManager_->isCancelling() ? B::CancellingDisabled : B::Cancel,
                 N::NextDisabled);
        break;
    // Pseudo-pages and any other page send no button state.
    default: break;
    }
}

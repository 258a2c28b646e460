// MainModel: the engine tasks the wizard starts and what it does with their ends.
// Every stage runs on a worker of the scheduler; the launchers here ask for the
// palette search, the segmentation chain and the classification, fill each task's
// settings just before it starts, name it for the progress display, and in the GUI
// thread take the results into the interface and move the wizard on. A stage that
// fails outside the batch run brings the wizard back from the Working page and says
// what failed, so the user is never left on a page with nothing running.

#include "MainModel.h"

#include "BatchImageRecord.h"
#include "BatchModel.h"
#include "FatalErrorHandler.h"
#include "LuController.h"
#include "MainWindowInterface.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

using Page = WizardPageIdType;

} // namespace

// ---------------------------------------------------------------------------------
// Launchers

// Every conversion starts on the image the size limits allow, whichever way it is
// asked for: leaving the wizard-mode page applies them, and so does any launcher that
// starts the work from that page (the recent and saved settings' links). A task that
// starts first would run on the full-size image, and the limits would wait for it.
bool MainModel::runPaletteTask(bool showProgress, int firstCount, int lastCount, bool chaining, WizardPageIdType target)
{
    checkImageSize();
    lastCount = std::max(firstCount, lastCount);
    showProgressOnStart = showProgress;
    const bool started = threadManager_->startTask(ThreadTaskType::FindPalettes, currentSettings_->engineSettings(),
                                                   chaining, firstCount, lastCount);
    // A single palette without a chain is asked for from its own page, which stays.
    showWorkingPageOr(started && (chaining || firstCount < lastCount), target);
    return started;
}

// A started task shows the Working page and remembers where to go back to and where
// its completion leads; otherwise the wizard goes to the target page at once.
void MainModel::showWorkingPageOr(bool working, WizardPageIdType target)
{
    if (working) {
        returnPage = wizardPage_;
        targetPage = target;
        emit taskProgressNotification(0);
        setWizardPage(Page::Working);
    } else {
        setWizardPage(target);
    }
}

bool MainModel::runSegmentationTask()
{
    checkImageSize();
    showProgressOnStart = false;
    Page target = Page::ShowResult;
    if (currentSettings_->useAdvancedMode())
        target = Page::ExportResultAdvanced;
    else if (wizardPage_ == Page::ReviewResult)
        target = Page::ReviewResult;
    const bool started =
        threadManager_->startTask(ThreadTaskType::Segmentation, currentSettings_->engineSettings(), true, -1, -1);
    showWorkingPageOr(started, target);
    return started;
}

bool MainModel::runClassifyTask(bool chaining)
{
    checkImageSize();
    showProgressOnStart = false;
    const Page target = chaining ? Page::ShowResult : Page::ImageType;
    const bool started =
        threadManager_->startTask(ThreadTaskType::Classify, currentSettings_->engineSettings(), chaining, -1, -1);
    showWorkingPageOr(started, target);
    return started;
}

void MainModel::advUpdatePalette()
{
    if (currentSettings_->paletteEdited()
        && window->askMessageBox(QMessageBox::Warning, tr("Overwrite Palette Edits?"),
                                 tr("You have made changes to the palette. Are you sure you want to overwrite them?"),
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
               != QMessageBox::Ok)
        return;
    showProgressOnStart = true;
    const int n = currentSettings_->advNumColors();
    threadManager_->startTask(ThreadTaskType::FindPalettes, currentSettings_->engineSettings(), false, n, n);
}

void MainModel::advUpdateSegmentation()
{
    if (!currentSettings_->engineSettings().toolActions.empty()
        && window->askMessageBox(
               QMessageBox::Warning, tr("Overwrite Segmentation Edits?"),
               tr("You have made changes to the segmentation. Are you sure you want to overwrite them?"),
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
               != QMessageBox::Ok)
        return;
    showProgressOnStart = true;
    threadManager_->startTask(ThreadTaskType::Segmentation, currentSettings_->engineSettings(), false, -1, -1);
}

void MainModel::advUpdateContours()
{
    showProgressOnStart = true;
    threadManager_->startTask(ThreadTaskType::ContourSmoothing, currentSettings_->engineSettings(), true, -1, -1);
}

void MainModel::cancelTask()
{
    // A stage may finish before it sees the cancel; the batch run then ends at its next step.
    if (batchRunActive)
        batchCancelRequested = true;
    threadManager_->cancelTask();
}

// ---------------------------------------------------------------------------------
// Before and at the start of a task

void MainModel::prepareForTask(ThreadTaskType task, LuVectorizationSettings* settings)
{
    window->setTaskProgressRange(0, 100);
    switch (task) {
    case ThreadTaskType::FindPalettes:
        if (batchMode) {
            if (batchSettings_->useAdvancedMode()) {
                const int n = batchSettings_->advNumColors();
                threadManager_->setPaletteRange(n, n);
            } else {
                threadManager_->setPaletteRange(VectorizationSettings::kBatchMinColors,
                                                VectorizationSettings::kBatchMaxColors);
            }
        }
        break;
    case ThreadTaskType::Segmentation: {
        if (!settings)
            break;
        if (settings->useAdvancedMode) {
            if (settings->paletteMode == LuPaletteModeFixed)
                appendBatchLog(tr("Number of Colors: %1").arg(settings->numPaletteColors));
        } else {
            appendBatchLog(
                tr("Image Category: %1").arg(VectorizationSettings::imageCategoryText(settings->imageCategory)));
            if (settings->imageCategory != LuImageCategoryPhoto) {
                appendBatchLog(
                    tr("Palette Mode: %1").arg(VectorizationSettings::paletteModeText(settings->paletteMode)));
                if (settings->paletteMode == LuPaletteModeFixed)
                    appendBatchLog(tr("Number of Colors: %1").arg(settings->numPaletteColors));
            }
        }
        break;
    }
    case ThreadTaskType::SaveVectorFile:
        if (batchMode) {
            const BatchImageRecord* record = batchModel_->record(batchModel_->processingIndex());
            if (record && record->willProcess() && !record->outputFileName().isEmpty())
                threadManager_->setPendingFileName(record->outputFileName());
        }
        break;
    case ThreadTaskType::LoadImage:
        if (batchMode)
            syncBatchSettings();
        window->setTaskProgressRange(0, 0);
        break;
    default: break;
    }
}

void MainModel::startedTask(ThreadTaskType task)
{
    QString name;
    switch (task) {
    case ThreadTaskType::Classify: name = tr("Classifying Image"); break;
    case ThreadTaskType::FindPalettes: name = tr("Analyzing Image Colors"); break;
    case ThreadTaskType::Segmentation: name = tr("Segmenting Image"); break;
    case ThreadTaskType::ContourSmoothing: name = tr("Smoothing Result"); break;
    case ThreadTaskType::BezierFitting: name = tr("Reducing Nodes"); break;
    case ThreadTaskType::LoadImage: name = tr("Loading Image"); break;
    case ThreadTaskType::SaveVectorFile:
    case ThreadTaskType::ExportBitmap: {
        // One message with the format in it, so that a language places the format itself.
        const QString format = QFileInfo(threadManager_->runningTask().fileName).suffix().toUpper();
        name = task == ThreadTaskType::SaveVectorFile ? tr("Saving %1").arg(format) : tr("Exporting %1").arg(format);
        break;
    }
    default: name = tr("UNKNOWN"); break;
    }
    name += QStringLiteral("...");
    emit taskProgressNotification(0);
    emit taskStartedNotification(name);
    if (showProgressOnStart)
        emit taskShowProgressNotification(1);
}

// ---------------------------------------------------------------------------------
// Ends of tasks

void MainModel::takeFoundPalettes(bool nothingDone, bool chaining)
{
    const TaskRecord& task = threadManager_->runningTask();
    const int first = task.firstColorCount;
    const int last = task.lastColorCount;
    VectorizationSettings* s = currentSettings_;
    // A palette found for n colours holds fewer when the picture has fewer: the entry
    // takes the colours found, no more.
    for (int n = std::max(first, 1); n <= last && n < ControllerState::kPaletteSlots; ++n) {
        VectorizationSettings::ColorList found;
        float score = 0;
        ArgbColor color;
        for (int j = 0; j < n && engineState.foundPaletteColor(n, j, color, score) == 0; ++j)
            found.append(VectorizationSettings::colorFromArgbF(color));
        if (!found.isEmpty())
            s->setPaletteListEntry(n, found, score);
    }

    const bool paletteNeeded =
        (s->paletteMode() == LuPaletteModeTwoColors || s->paletteMode() == LuPaletteModeFixed) && s->paletteSize() == 0;
    if ((paletteNeeded || first < last) && (!nothingDone || s->useAdvancedMode())) {
        int best = -1;
        float bestScore = 1e10f;
        const QList<bool>& filled = s->paletteFilled();
        const QList<float>& scores = s->paletteScores();
        for (int i = 0; i < filled.size() && i < scores.size(); ++i) {
            if (filled[i] && scores[i] < bestScore) {
                bestScore = scores[i];
                best = i;
            }
        }
        if (best >= 0)
            s->setPaletteFromList(best);
    }
    if (first == last && first >= 1)
        s->setPaletteFromList(first - 1);
    emit s->paletteListChanged();

    if (batchMode) {
        int n = 0;
        if (batchSettings_->useAdvancedMode())
            n = batchSettings_->advNumColors();
        else if (batchSettings_->paletteMode() == LuPaletteModeFixed)
            n = batchSettings_->batchNumColors();
        if (n != 0) {
            batchSettings_->setPaletteFromList(n - 1);
            s->setPaletteFromList(n - 1);
        }
    }
    if (chaining)
        threadManager_->runningTask().settings = s->engineSettings();
}

void MainModel::completedTask(ThreadTaskType task, LuResultCode result, bool nothing_done, bool is_chaining)
{
    // The worker has returned: the controller is free until the next one starts.
    if (task == ThreadTaskType::LoadImage)
        adoptLoadedImage();
    refreshControllerState();
    VectorizationSettings* s = currentSettings_;

    if (task == ThreadTaskType::SaveVectorFile || task == ThreadTaskType::ExportBitmap) {
        // A target that was the loaded image itself completes without a file.
        emit fileSaveCompleted(threadManager_->runningTask().fileName, !nothing_done);
    }
    if (task == ThreadTaskType::SaveVectorFile) {
        emit saveCompleted(true);
        if (batchRunActive)
            ++batchConvertedCount;
        if (batchMode)
            runNextBatchImage();
    }

    switch (task) {
    case ThreadTaskType::Classify: {
        const int category = engineState.detectedCategory();
        s->setRecommendedImageCategory(LuImageCategoryType(category));
        s->setImageCategory(category);
        if (is_chaining) {
            basicFlattenDetectionDone = false;
            s->setImageCategory(s->recommendedImageCategory());
            detectFlattenImageMode();
            if (!batchMode) {
                s->setImageQuality(LuQualityMedium);
                s->setPaletteMode(LuPaletteModeFlexible);
            }
            threadManager_->runningTask().settings = s->engineSettings();
        }
        break;
    }
    case ThreadTaskType::FindPalettes: takeFoundPalettes(nothing_done, is_chaining); break;
    case ThreadTaskType::Segmentation:
        if (!nothing_done && !batchMode)
            fetchSegmentation();
        break;
    case ThreadTaskType::BezierFitting:
        if (!batchMode)
            shownResultSettings = threadManager_->runningTask().settings;
        if (!nothing_done && !batchMode) {
            fetchVectorResult();
            addMruSettings();
            emit layerStateChanged();
        }
        break;
    case ThreadTaskType::LoadImage:
        if (batchMode)
            syncBatchSettings();
        else
            completeLoad();
        break;
    default: break;
    }

    // In a batch run every stage up to the save is chained; a chain that ends before
    // its save was stopped by a cancel the stage finished before seeing.
    if (batchRunActive && !is_chaining && task != ThreadTaskType::SaveVectorFile) {
        if (!batchCancelRequested)
            countBatchFailure(tr("Unspecified error."));
        runNextBatchImage();
    }

    // A chain ends before its fit only when it was cancelled after its last stage had
    // finished: the result shown is still the one before it.
    if (!is_chaining && result == LuResultOk && wizardPage_ == Page::Working && !batchMode) {
        if (task == ThreadTaskType::BezierFitting)
            setWizardPage(targetPage);
        else
            leaveWorkingPageWithoutResult(targetPage);
    }

    updateButtonStatus();
    emit taskShowProgressNotification(0);
    emit taskProgressNotification(0);
}

void MainModel::cancelledTask(ThreadTaskType task)
{
    refreshControllerState();
    emit taskShowProgressNotification(0);
    emit taskProgressNotification(0);
    if (task == ThreadTaskType::SaveVectorFile)
        emit saveCompleted(false);
    if (task == ThreadTaskType::SaveVectorFile || task == ThreadTaskType::ExportBitmap)
        emit fileSaveCompleted(threadManager_->runningTask().fileName, false);
    if (task == ThreadTaskType::LoadImage) {
        // The picture being loaded is dropped (a load may finish before it sees the
        // cancel); the rest is as after a failed load.
        controller_->discardStagedImage();
        endLoadWithoutNewPicture();
    }
    // A cancel ends a batch run; its log is not shown.
    batchRunActive = false;
    batchCancelRequested = false;
    if (wizardPage_ == Page::Working)
        leaveWorkingPageWithoutResult(returnPage);
}

void MainModel::leaveWorkingPageWithoutResult(WizardPageIdType page)
{
    const bool resultPage = page == Page::ShowResult || page == Page::ReviewResult || page == Page::ExportResultBasic
                            || page == Page::ExportResultAdvanced;
    if (resultPage && shownResultSettings) {
        // The settings the run was asked with (a remedy's higher quality, say) go with
        // it; the segmentation edits are the editing page's own and stay.
        LuVectorizationSettings& own = currentSettings_->engineSettings();
        LuVectorizationSettings restored = *shownResultSettings;
        restored.toolActions = own.toolActions;
        restored.redoActions = own.redoActions;
        own = restored;
        setFlattenItemColor(currentSettings_->flattenImageColor(), true);
        if (currentSettings_->signalBlockDepth() <= 0) {
            emit currentSettings_->basicSettingsChanged();
            emit currentSettings_->advancedSettingsChanged();
            emit currentSettings_->flattenSettingsChanged();
        }
        emit currentSettings_->paletteChanged();
    }
    setWizardPage(page);
}

QString MainModel::engineErrorText(const QString& message)
{
    // LuController's failure texts; the values they carry are matched and passed on.
    struct Known
    {
        const char* pattern;
        const char* text;
    };
    static const Known known[] = {
        {"^Out of memory$", QT_TRANSLATE_NOOP("MainModel", "Out of memory")},
        {"^Palette search: colour count (-?\\d+) is outside 1 \\.\\. (\\d+)$",
         QT_TRANSLATE_NOOP("MainModel", "Palette search: colour count %1 is outside 1 .. %2")},
        {"^Palette search: no palette of (\\d+) colours was found$",
         QT_TRANSLATE_NOOP("MainModel", "Palette search: no palette of %1 colours was found")},
        {"^No current vector result to write: Bezier fitting has not completed since the last change\\.$",
         QT_TRANSLATE_NOOP(
             "MainModel",
             "No current vector result to write: Bezier fitting has not completed since the last change.")},
        {"^Segmentation edits: the edited picture does not match the label map; edits not applied$",
         QT_TRANSLATE_NOOP("MainModel",
                           "Segmentation edits: the edited picture does not match the label map; edits not applied")},
    };
    for (const Known& k : known) {
        const QRegularExpressionMatch m = QRegularExpression(QLatin1String(k.pattern)).match(message);
        if (!m.hasMatch())
            continue;
        QString text = tr(k.text);
        for (int i = 1; i <= m.lastCapturedIndex(); ++i)
            text = text.arg(m.captured(i));
        return text;
    }
    // The image library's words, and the size limit's reason, follow a known head.
    static const QLatin1String library("Image library: ");
    static const QLatin1String reduced("The picture could not be reduced: ");
    if (message.startsWith(library))
        return tr("Image library: %1").arg(engineDetailText(message.mid(library.size())));
    if (message.startsWith(reduced))
        return tr("The picture could not be reduced: %1").arg(engineDetailText(message.mid(reduced.size())));
    return message;
}

QString MainModel::failureText(ThreadTaskType task, LuResultCode result) const
{
    QString what;
    switch (task) {
    case ThreadTaskType::Classify: what = tr("The image could not be classified."); break;
    case ThreadTaskType::FindPalettes: what = tr("The image colors could not be analyzed."); break;
    case ThreadTaskType::Segmentation: what = tr("The image could not be segmented."); break;
    case ThreadTaskType::ContourSmoothing: what = tr("The result could not be smoothed."); break;
    case ThreadTaskType::BezierFitting: what = tr("The curves could not be fitted."); break;
    default: what = tr("The task could not be completed."); break;
    }
    QString reason = engineErrorText(QString::fromStdString(controller_->lastErrorMessage()));
    if (reason.isEmpty()) {
        reason = result == LuResultFileNotOpened ? tr("The output file could not be opened for writing.")
                                                 : tr("The engine stopped with an error.");
    }
    return what + QLatin1Char('\n') + reason;
}

void MainModel::failedTask(ThreadTaskType task, LuResultCode result)
{
    if (result == LuResultOutOfMemory) {
        FatalErrorHandler::outOfMemory();
        return;
    }
    refreshControllerState();
    const QString fileName = threadManager_->runningTask().fileName;

    if (batchMode) {
        logBatchFailure(task, threadManager_->failureReason());
        return;
    }

    emit taskShowProgressNotification(0);
    emit taskProgressNotification(0);

    if (task == ThreadTaskType::SaveVectorFile || task == ThreadTaskType::ExportBitmap) {
        reportFailedSave(task, result);
        return;
    }
    if (task == ThreadTaskType::LoadImage) {
        reportOpenFailure(fileName.isEmpty() ? imageFilename_ : fileName);
        return;
    }

    // Any other stage: back to where the task was asked for, with the buttons of
    // that page, and say what failed.
    if (wizardPage_ == Page::Working)
        leaveWorkingPageWithoutResult(returnPage);
    else
        updateButtonStatus();
    window->showMessageBox(QMessageBox::Warning, tr("Task Failed"), failureText(task, result), QString(),
                           QMessageBox::Ok);
}

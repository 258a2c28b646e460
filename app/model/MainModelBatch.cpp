// MainModel: the batch run. Next on the Batch Settings page names an output file in
// the export folder for every image of the batch list, asks once about files that
// would be overwritten, then converts the marked images one after the other: each
// image is a load task that the scheduler chains through the stages to a save into
// the export folder, and the task reactions (MainModelTasks.cpp) call
// runNextBatchImage() when an image is saved or has failed. Every step goes into the
// batch log, which the Batch Summary page shows when the last image is done.
//
// Rules the run keeps: a failing image is logged and the next one follows; a cancel
// ends the run on the Batch Settings page; an existing output file is written only
// when the user answered Overwrite. Everything here runs on the GUI thread and never
// waits for a worker.
//
// The batch list's mutex: the GUI thread is the only writer of the list and of each
// record's output name and mark, and the thumbnail thread reads neither, so the start
// takes no lock. The overwrite question and the message boxes run a nested event
// loop; holding the mutex through them would stall the thumbnail thread and risk a
// deadlock with anything in that loop that takes the lock.

#include "MainModel.h"

#include "BatchImageRecord.h"
#include "BatchModel.h"
#include "MainWindowInterface.h"
#include "ThreadManager.h"
#include "ThumbsThread.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

namespace {

using Page = WizardPageIdType;

const QString kTimeFormat = QStringLiteral("hh:mm:ss");

} // namespace

// ---------------------------------------------------------------------------------
// Batch mode

void MainModel::setIsBatchMode(bool on)
{
    if (on == batchMode)
        return;
    batchMode = on;
    // The thumbnail thread loads the batch list's thumbnails only in batch mode.
    if (thumbsThread_)
        thumbsThread_->setBatchMode(on);
    bitmapItem.setVisible(!batchMode);
    if (batchMode) {
        showProgressOnStart = false;
        emit taskShowProgressNotification(0);
    }
    emit isBatchModeChanged(batchMode);
    // The batch pages show no single picture, so the title names none; back on the
    // single-picture pages it names the picture still held, if any.
    emit updateWindowTitle(batchMode ? QString() : imageTitle());
}

void MainModel::setAcceptingBatchFileListEdits(bool accepting)
{
    batchModel_->setAcceptingEdits(accepting);
    emit acceptingBatchFileListEdits(accepting);
}

// Before each image: the current settings become the batch settings, as if the user
// had chosen them for this image, and both task records of the scheduler take them.
void MainModel::syncBatchSettings()
{
    VectorizationSettings* s = currentSettings_;
    s->resetToDefaults();
    s->copyFrom(*batchSettings_, false);
    s->setImageCategory(batchSettings_->imageCategory());
    s->setImageQuality(batchSettings_->imageQuality());
    s->setPaletteMode(batchSettings_->paletteMode());
    s->setBatchNumColors(batchSettings_->batchNumColors());
    s->setFlattenImageMode(batchSettings_->flattenImageMode());
    s->setFlattenImageColor(QColor(255, 255, 255, 255));
    threadManager_->setSettings(s->engineSettings());
}

// ---------------------------------------------------------------------------------
// The log

void MainModel::setBatchLog(const QString& text)
{
    batchLog = text;
}

void MainModel::appendBatchLog(const QString& line)
{
    batchLog += QLatin1Char('\n') + line;
}

QString MainModel::batchElapsedText(qint64 ms)
{
    const QChar zero(u'0');
    // The seconds' fraction with the language's decimal mark ("1:05,123" in French).
    return QStringLiteral("%1:%2%3%4")
        .arg(ms / 60000)
        .arg((ms / 1000) % 60, 2, 10, zero)
        .arg(QLocale().decimalPoint())
        .arg(ms % 1000, 3, 10, zero);
}

// ---------------------------------------------------------------------------------
// The run

QStringList MainModel::batchOutputFileNames(const QStringList& sources, const QString& directory, const QString& format)
{
    const QString folder = QDir::toNativeSeparators(directory);
    QSet<QString> given;
    QStringList outputs;
    outputs.reserve(sources.size());
    for (const QString& source : sources) {
        const QString base = QFileInfo(source).completeBaseName();
        QString name = base;
        for (int k = 1; given.contains(name); ++k)
            name = base + QLatin1Char('_') + QString::number(k);
        given.insert(name);
        outputs << folder + QLatin1Char('/') + name + QLatin1Char('.') + format;
    }
    return outputs;
}

void MainModel::startBatchProcessing()
{
    const QList<BatchImageRecord*>& records = batchModel_->records();
    const int count = int(records.size());
    if (count == 0) {
        window->showMessageBox(QMessageBox::Information, tr("No Files To Process"),
                               tr("There are no items in the list of files to process.  Please add files and "
                                  "try again."),
                               QString(), QMessageBox::Ok);
        setWizardPage(Page::BatchProcessing);
        return;
    }

    setBatchLog(tr("Starting batch processing of %n images...", nullptr, count));
    batchStartTime = QTime::currentTime();
    batchClock.start();
    appendBatchLog(QLatin1Char('\n') + tr("Start time: %1").arg(batchStartTime.toString(kTimeFormat)));
    appendBatchLog(QLatin1Char('\n')
                   + tr("Export directory: '%1'").arg(QDir::toNativeSeparators(batchModel_->exportDirectory())));

    // An output name for every image; an existing file is left alone unless the user says otherwise.
    QStringList sources;
    for (const BatchImageRecord* record : records)
        sources << record->fileName();
    const QStringList outputs =
        batchOutputFileNames(sources, batchModel_->exportDirectory(), batchModel_->exportFormat());
    QStringList existing;
    int toProcess = 0;
    for (int i = 0; i < count; ++i) {
        BatchImageRecord* record = records[i];
        record->setOutputFileName(outputs[i]);
        const QFileInfo source(record->fileName());
        const QFileInfo output(outputs[i]);
        const bool exists = output.exists();
        record->setWillProcess(!exists);
        if (exists)
            existing << output.fileName();
        else
            ++toProcess;
        const QString entry = exists ? tr("Bitmap Filename: '%1'\nBitmap Directory: '%2'\nVector Filename: '%3'\n"
                                          "Would Overwrite: true")
                                     : tr("Bitmap Filename: '%1'\nBitmap Directory: '%2'\nVector Filename: '%3'\n"
                                          "Would Overwrite: false");
        appendBatchLog(
            QLatin1Char('\n')
            + entry.arg(source.fileName(), QDir::toNativeSeparators(source.absolutePath()), output.fileName()));
    }

    if (!existing.isEmpty()) {
        appendBatchLog(QLatin1Char('\n') + tr("Some files would be overwritten.") + QLatin1Char('\n')
                       + tr("Asking the user what to do..."));
        switch (window->askOverwrite(existing.join(QLatin1Char('\n')))) {
        case OverwriteAnswer::Overwrite:
            for (BatchImageRecord* record : records)
                record->setWillProcess(true);
            toProcess = count;
            appendBatchLog(tr("The user has decided to overwrite any existing files."));
            break;
        case OverwriteAnswer::Skip:
            appendBatchLog(tr("The user has decided to skip any files that would overwrite existing files."));
            break;
        case OverwriteAnswer::Cancel: return;
        }
    }

    if (toProcess == 0) {
        window->showMessageBox(QMessageBox::Warning, tr("No Files To Process."),
                               tr("None of the selected files can be processed.\n\nPlease allow overwriting, "
                                  "change the export directory, or add additional files."),
                               QString(), QMessageBox::Close);
        return;
    }

    batchRunActive = true;
    batchCancelRequested = false;
    batchConvertedCount = 0;
    batchFailedCount = 0;
    batchFailures.clear();
    returnPage = Page::BatchSettings;
    targetPage = Page::BatchSummary;
    emit taskProgressNotification(0);
    setWizardPage(Page::Working);
    emit batchProgressNotification(0, count);

    const VectorizationSettings* b = batchSettings_;
    appendBatchLog(QLatin1Char('\n') + tr("Using the following settings:"));
    if (b->useAdvancedMode()) {
        appendBatchLog(QLatin1Char('\n') + tr("Saved Advanced Settings"));
    } else {
        appendBatchLog(QLatin1Char('\n') + tr("Image Category: %1").arg(b->imageCategoryText()));
        appendBatchLog(tr("Image Quality: %1").arg(b->imageQualityText()));
        appendBatchLog(tr("Palette Mode: %1").arg(b->paletteModeText()));
        appendBatchLog(tr("Number of Colors: %1")
                           .arg(b->batchNumColors() == 0 ? tr("Auto-detect") : QString::number(b->batchNumColors())));
    }
    appendBatchLog(tr("Transparency Mode: %1").arg(b->flattenModeText()));

    appendBatchLog(QLatin1Char('\n') + tr("Starting to process images..."));
    batchModel_->setProcessingIndex(-1);
    runNextBatchImage();
}

// A failing image (an unreadable file fails inside setImageFilename) asks for the next
// one from inside this call; such a nested call only sets a flag, and the loop here
// goes on, so a long run of failing images does not deepen the stack.
void MainModel::runNextBatchImage()
{
    if (!batchRunActive)
        return;
    if (batchStepping) {
        batchStepAgain = true;
        return;
    }
    batchStepping = true;
    do {
        batchStepAgain = false;
        startNextBatchImage();
    } while (batchStepAgain && batchRunActive);
    batchStepping = false;
}

void MainModel::startNextBatchImage()
{
    if (batchCancelRequested) {
        abandonBatchRun();
        return;
    }
    while (batchModel_->nextProcessingIndex()) {
        const BatchImageRecord* record = batchModel_->record(batchModel_->processingIndex());
        if (!record || !record->willProcess())
            continue;
        emit batchProgressNotification(batchModel_->processingIndex(), batchModel_->recordCount());
        syncBatchSettings();
        appendBatchLog(
            QLatin1Char('\n')
            + tr("Converting '%1' to '%2'...")
                  .arg(QFileInfo(record->fileName()).fileName(), QFileInfo(record->outputFileName()).fileName()));
        setImageFilename(record->fileName());
        return;
    }
    finishBatchProcessing();
}

void MainModel::finishBatchProcessing()
{
    batchRunActive = false;
    batchCancelRequested = false;
    batchEndTime = QTime::currentTime();
    appendBatchLog(QLatin1Char('\n') + tr("End time: %1").arg(batchEndTime.toString(kTimeFormat)));
    appendBatchLog(tr("Elapsed time: %1").arg(batchElapsedText(batchClock.elapsed())));
    appendBatchLog(QLatin1Char('\n') + tr("Done processing images."));
    // The outcome first, so that a run where every image failed never reads like one
    // where all went well.
    const int skipped = batchModel_->recordCount() - batchConvertedCount - batchFailedCount;
    if (skipped > 0)
        batchOutcome =
            tr("%1 converted, %2 failed, %3 skipped.").arg(batchConvertedCount).arg(batchFailedCount).arg(skipped);
    else
        batchOutcome = tr("%1 converted, %2 failed.").arg(batchConvertedCount).arg(batchFailedCount);
    setBatchLog(batchOutcome + QLatin1Char('\n') + batchLog);
    // The run may end on a failure, which reports no end of progress of its own.
    emit taskShowProgressNotification(0);
    emit taskProgressNotification(0);
    emit batchSummaryChanged();
    emit batchLogChanged(batchLog);
    setWizardPage(Page::BatchSummary);
}

// A failed task of the batch run: logged with the worker's reason, counted, and the
// run goes on with the next image.
void MainModel::logBatchFailure(ThreadTaskType task, const QString& reason)
{
    if (task == ThreadTaskType::SaveVectorFile) {
        emit saveCompleted(false);
        emit fileSaveCompleted(threadManager_->runningTask().fileName, false);
    }
    // Each line one whole message, so that a language places its own full stop.
    QString line;
    if (task == ThreadTaskType::SaveVectorFile)
        line = reason.isEmpty() ? tr("Failed To Save File.")
                                : tr("Failed To Save File. Reason: %1").arg(saveFailureReasonText(reason));
    else if (task == ThreadTaskType::LoadImage)
        line = reason.isEmpty() ? tr("Failed To Open File.")
                                : tr("Failed To Open File. Reason: %1").arg(loadFailureReasonText(reason));
    else
        line = tr("Unspecified error.");
    if (batchRunActive)
        countBatchFailure(line);
    else
        appendBatchLog(line);
    runNextBatchImage();
}

void MainModel::countBatchFailure(const QString& what)
{
    appendBatchLog(what);
    ++batchFailedCount;
    const BatchImageRecord* record = batchModel_->record(batchModel_->processingIndex());
    const QString name = record ? QFileInfo(record->fileName()).fileName() : QString();
    batchFailures << tr("%1: %2", "an image's file name: what failed").arg(name, what);
}

// The user cancelled: the run ends where it started, and the log is not shown.
void MainModel::abandonBatchRun()
{
    batchRunActive = false;
    batchCancelRequested = false;
    emit taskShowProgressNotification(0);
    emit taskProgressNotification(0);
    if (wizardPage_ == Page::Working)
        setWizardPage(returnPage);
}

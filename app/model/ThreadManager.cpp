/*
 * Runs the conversion one stage at a time in a worker thread and chains the stages. A request is
 * written into pending, and startPendingTask promotes it to running only when nothing runs.
 * Otherwise it waits while the running task is cancelled, and taskFinished, connected to the
 * worker's finished signal, starts it afterwards. When a task succeeds with chain set,
 * nextChainedTask picks the following stage, which reuses the running record. runningType and
 * workerSerial are atomic because reportPercent may run off the GUI thread.
 */
#include "ThreadManager.h"

#include "BezierFittingThread.h"
#include "ClassifyImageThread.h"
#include "ContourSmoothingThread.h"
#include "FileUtilities.h"
#include "FindPalettesThread.h"
#include "LoadImageThread.h"
#include "LuController.h"
#include "SaveFileThread.h"
#include "SegmentationThread.h"
#include "TaskContext.h"

#include <QMetaObject>

#include <algorithm>

void ThreadManager::registerMetaTypes()
{
    // A function-local static makes the registration run once, however many managers are made.
    static const bool registered = [] {
        qRegisterMetaType<ThreadTaskType>("ThreadTaskType");
        qRegisterMetaType<LuResultCode>("LuResultCode");
        qRegisterMetaType<LuVectorizationSettings*>("LuVectorizationSettings*");
        return true;
    }();
    Q_UNUSED(registered);
}

ThreadManager::ThreadManager(LuController* controller, TaskContext* context)
    : QObject(nullptr)
    , controller(controller)
    , context(context)
{
    registerMetaTypes();
    setObjectName(QStringLiteral("ThreadManager"));
    controller->setPercentCallback(&percentRelay);
}

ThreadManager::~ThreadManager()
{
    if (worker) {
        // Disconnected first, so the worker's finished signal cannot reach taskFinished on a
        // manager being destroyed.
        disconnect(worker, nullptr, this, nullptr);
        if (worker->isRunning()) {
            // A running worker is asked to stop before the wait, so the destructor need not wait
            // for the stage to complete.
            controller->cancel();
            worker->wait();
        }
    }
    deleteWorker();
    controller->setPercentCallback(nullptr);
}

void ThreadManager::setSettings(const LuVectorizationSettings& settings)
{
    // Both records take the settings, so a chained stage copied from running and a waiting request
    // see the same values.
    running.settings = settings;
    pending.settings = settings;
}

void ThreadManager::setPaletteRange(int first, int last)
{
    pending.firstColorCount = first;
    pending.lastColorCount = last;
}

void ThreadManager::setPendingFileName(const QString& name)
{
    pending.fileNames = QStringList{name};
}

bool ThreadManager::startTask(ThreadTaskType type, const LuVectorizationSettings& settings, bool chain, int first,
                              int last)
{
    // The files of a request that never started are reported through requestDropped before the new
    // request takes its place.
    dropPendingRequest();
    pending.type = type;
    pending.settings = settings;
    pending.firstColorCount = first;
    // A last count below the first is raised to it: first 5 and last 3 give a search from 5 to 5.
    pending.lastColorCount = std::max(first, last);
    pending.chain = chain;
    return startPendingTask();
}

bool ThreadManager::startSaveTask(const QStringList& fileNames)
{
    dropPendingRequest();
    pending.clearRequest();
    pending.fileNames = fileNames;
    pending.type = ThreadTaskType::SaveVectorFile;
    // With chain set, each finished save starts the next from the remaining names until the list
    // is empty.
    pending.chain = true;
    return startPendingTask();
}

bool ThreadManager::startExportTask(const QStringList& fileNames)
{
    dropPendingRequest();
    pending.clearRequest();
    pending.fileNames = fileNames;
    pending.type = ThreadTaskType::ExportBitmap;
    pending.chain = true;
    return startPendingTask();
}

bool ThreadManager::startLoadTask(const QString& fileName, bool chain)
{
    dropPendingRequest();
    pending.clearRequest();
    pending.fileName = fileName;
    pending.chain = chain;
    pending.type = ThreadTaskType::LoadImage;
    return startPendingTask();
}

void ThreadManager::dropRemainingFiles(const TaskRecord& task)
{
    if ((task.type == ThreadTaskType::SaveVectorFile || task.type == ThreadTaskType::ExportBitmap)
        && !task.fileNames.isEmpty())
        emit requestDropped(task.type, task.fileNames);
}

void ThreadManager::dropPendingRequest()
{
    // A copy is reported, so pending's type is already None if a requestDropped handler looks at
    // or replaces pending.
    const TaskRecord dropped = pending;
    pending.type = ThreadTaskType::None;
    dropRemainingFiles(dropped);
}

bool ThreadManager::startPendingTask()
{
    // The model fills the settings (and a batch save's file name) in its handler,
    // which runs at once.
    emit aboutToStartTask(pending.type, &pending.settings);
    // A request of type None, or one emptied during aboutToStartTask, starts nothing, and the call
    // returns false.
    if (pending.type == ThreadTaskType::None)
        return false;
    if (runningType.load() != ThreadTaskType::None) {
        // The request waits for the running task, which is asked to stop, or which
        // has finished and is reporting its end.
        if (!finishing)
            cancelTask();
        return true;
    }

    // The first file name is taken from the running copy; the rest stay in running.fileNames for
    // the chain.
    running = pending;
    pending.type = ThreadTaskType::None;
    deleteWorker();
    if (running.type == ThreadTaskType::SaveVectorFile || running.type == ThreadTaskType::ExportBitmap) {
        if (!running.fileNames.isEmpty())
            running.fileName = running.fileNames.takeFirst();
    }
    setRunningType(running.type);
    // A write onto the loaded image, or a stage the controller finds unneeded, runs no worker and
    // completes at once through taskFinished(true).
    worker = writesLoadedImage(running) ? nullptr : createWorker(running);
    if (!worker)
        return taskFinished(true);

    // Bumped for each started worker, so queued progress from an earlier worker is recognised and
    // dropped.
    ++workerSerial;
    // Clears the controller's cancel flag before anyone can cancel this task.
    controller->startTask();
    emit startedTask(running.type);
    connect(worker, &QThread::finished, this, qOverload<>(&ThreadManager::taskFinished));
    // Low priority keeps the GUI responsive on systems that honour it; Linux's normal
    // scheduler ignores every priority but idle, so there it only states intent.
    worker->start(QThread::LowPriority);
    return true;
}

// The loaded image itself is never overwritten, whatever the spelling of its path.
bool ThreadManager::writesLoadedImage(const TaskRecord& task) const
{
    if (task.type != ThreadTaskType::SaveVectorFile && task.type != ThreadTaskType::ExportBitmap)
        return false;
    const QString image = context ? context->imageFilename() : QString();
    return !image.isEmpty() && !task.fileName.isEmpty() && sameFile(task.fileName, image);
}

LuBaseThread* ThreadManager::createWorker(TaskRecord& task)
{
    const LuVectorizationSettings& s = task.settings;
    switch (task.type) {
    case ThreadTaskType::Classify: return new ClassifyImageThread(this, controller, s);
    case ThreadTaskType::FindPalettes:
        // When no search is needed, the settings are still recorded as the last run, and the stage
        // is skipped.
        if (controller->needsPaletteSearch(s, task.firstColorCount, task.lastColorCount, nullptr, false))
            return new FindPalettesThread(this, controller, s, task.firstColorCount, task.lastColorCount);
        controller->setLastRunSettings(s);
        return nullptr;
    case ThreadTaskType::Segmentation:
        return controller->needsSegmentation(s, nullptr) ? new SegmentationThread(this, controller, s) : nullptr;
    case ThreadTaskType::ContourSmoothing:
        return controller->needsContourSmoothing(s, nullptr) ? new ContourSmoothingThread(this, controller, s)
                                                             : nullptr;
    case ThreadTaskType::BezierFitting:
        return controller->needsBezierFitting(s, nullptr) ? new BezierFittingThread(this, controller, s) : nullptr;
    case ThreadTaskType::SaveVectorFile:
    case ThreadTaskType::ExportBitmap: {
        // Without a context, an export gets no worker and is treated as done with nothing to do.
        if (task.type == ThreadTaskType::ExportBitmap)
            return context ? context->createExportWorker(this, controller, task.fileName) : nullptr;
        auto* save = new SaveFileThread(this, controller, task.fileName);
        save->setExporterSettings(context ? context->exporterSettings() : ExporterSettings());
        return save;
    }
    case ThreadTaskType::LoadImage: return new LoadImageThread(this, controller, task.fileName);
    default: return nullptr;
    }
}

bool ThreadManager::taskFinished()
{
    return taskFinished(false);
}

bool ThreadManager::taskFinished(bool nothing_done)
{
    const LuResultCode result = (nothing_done || !worker) ? LuResultOk : worker->result();
    // The worker has finished: what it wrote is read here, on the GUI thread.
    failureReason_ = result != LuResultOk && worker ? worker->failureReason() : QString();
    bool startNext = true;
    // While set, finishing blocks cancelTask and queued progress; a request made from a handler of
    // the signals below only waits in pending.
    finishing = true;
    if (cancellingFlag) {
        cancellingFlag = false;
        // For example, a segmentation that finished before seeing the cancel is reported
        // completed, and a failure other than out of memory is reported as cancelled.
        if (result == LuResultOk && cancelledType != ThreadTaskType::LoadImage) {
            // The stage completed before it saw the cancel: the engine holds its result,
            // so the model takes it; the chain ends here. A load that completed all the
            // same is cancelled: its picture is dropped with the model's reset.
            emit completedTask(cancelledType, LuResultOk, false, pending.type != ThreadTaskType::None);
        } else if (result == LuResultOutOfMemory) {
            startNext = false;
            emit failedTask(cancelledType, result);
        } else {
            emit cancelledTask(cancelledType);
        }
        // The cancel ends the chain: the files it had still to write are not written.
        TaskRecord rest = running;
        // The record's type is Cancelling by now, so the cancelled type is put back for
        // requestDropped.
        rest.type = cancelledType;
        dropRemainingFiles(rest);
    } else {
        const ThreadTaskType type = running.type;
        // Read before any signal, while running still describes the stage that ended.
        const ThreadTaskType next = nextChainedTask();
        if (result != LuResultOk) {
            // A failure clears finishing and the running type and drops the waiting request before
            // failedTask, so its handlers find the manager idle and can start anew.
            finishing = false;
            setRunningType(ThreadTaskType::None);
            dropPendingRequest();
            emit failedTask(type, result);
            emit becameIdle();
            return false;
        }
        emit completedTask(type, LuResultOk, nothing_done,
                           next != ThreadTaskType::None || pending.type != ThreadTaskType::None);
        if (next != ThreadTaskType::None) {
            // The next stage copies the whole record, so the settings, chain and the names still
            // to write carry over.
            pending = running;
            pending.type = next;
        }
    }
    finishing = false;
    setRunningType(ThreadTaskType::None);
    if (!startNext) {
        dropPendingRequest();
        emit becameIdle();
        return false;
    }
    // Starts a chained stage or a request queued meanwhile; becameIdle follows here only if
    // nothing was started.
    const bool started = startPendingTask();
    if (isIdle())
        emit becameIdle();
    return started;
}

ThreadTaskType ThreadManager::nextChainedTask() const
{
    if (!running.chain)
        return ThreadTaskType::None;
    const bool batch = context && context->isBatchMode();
    // A fixed palette needs a palette search before segmentation; any other mode goes straight to
    // segmentation.
    const auto afterClassify = [](const LuVectorizationSettings& s) {
        return s.paletteMode == LuPaletteModeFixed ? ThreadTaskType::FindPalettes : ThreadTaskType::Segmentation;
    };
    switch (running.type) {
    case ThreadTaskType::Classify: return afterClassify(running.settings);
    case ThreadTaskType::FindPalettes: return ThreadTaskType::Segmentation;
    case ThreadTaskType::Segmentation: return ThreadTaskType::ContourSmoothing;
    case ThreadTaskType::ContourSmoothing: return ThreadTaskType::BezierFitting;
    // In batch mode a finished fitting is saved; otherwise the chain ends with the curves.
    case ThreadTaskType::BezierFitting: return batch ? ThreadTaskType::SaveVectorFile : ThreadTaskType::None;
    case ThreadTaskType::SaveVectorFile:
    case ThreadTaskType::ExportBitmap: return running.fileNames.isEmpty() ? ThreadTaskType::None : running.type;
    case ThreadTaskType::LoadImage: {
        if (!batch)
            return ThreadTaskType::None;
        const LuVectorizationSettings batchSettings = context->batchEngineSettings();
        // A batch whose basic settings ask for automatic category detection classifies the image
        // first.
        if (!batchSettings.useAdvancedMode && batchSettings.imageCategory == LuImageCategoryAutoDetect)
            return ThreadTaskType::Classify;
        return afterClassify(running.settings);
    }
    default: return ThreadTaskType::None;
    }
}

void ThreadManager::cancelTask()
{
    const ThreadTaskType type = runningType.load();
    // Nothing is cancelled when idle, when already cancelling, or while a finished task reports
    // its end.
    if (type == ThreadTaskType::None || type == ThreadTaskType::Cancelling || finishing)
        return;
    cancelledType = type;
    // Cancelling makes reportPercent drop progress and makes a second cancel return at once.
    setRunningType(ThreadTaskType::Cancelling);
    cancellingFlag = true;
    controller->cancel();
    if (!(context && context->isBatchMode()))
        emit cancellingTask();
}

void ThreadManager::waitForWorker()
{
    if (worker)
        worker->wait();
}

void ThreadManager::reportPercent(int percentComplete)
{
    const auto reportable = [](ThreadTaskType type) {
        return type != ThreadTaskType::None && type != ThreadTaskType::ExportBitmap
               && type != ThreadTaskType::Cancelling;
    };
    if (!reportable(runningType.load()))
        return;
    // The percentage reaches the GUI thread as an event; it is dropped there when the
    // task has been cancelled or has ended in the meantime, so no progress follows a
    // cancel.
    const uint64_t serial = workerSerial.load();
    QMetaObject::invokeMethod(
        this,
        [this, percentComplete, serial, reportable] {
            // The serial was read where the percentage arose, so a later start changes it and the
            // stale event is dropped.
            if (serial != workerSerial.load() || cancellingFlag || finishing || !reportable(runningType.load()))
                return;
            emit progressNotification(percentComplete);
        },
        Qt::QueuedConnection);
}

void ThreadManager::setRunningType(ThreadTaskType type)
{
    running.type = type;
    // Both copies are kept in step: the atomic one for reportPercent, the record for the chain
    // logic.
    runningType.store(type);
}

void ThreadManager::deleteWorker()
{
    if (!worker)
        return;
    // finished() is emitted before the thread has quite ended: let it end first.
    worker->wait();
    delete worker;
    worker = nullptr;
}

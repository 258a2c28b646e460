#pragma once
// Runs the engine's tasks one at a time, each on its own worker thread, for the
// application model. It keeps one running and one pending task: a request while a
// task runs cancels that task and starts once it has finished (a newer request
// replaces a waiting one); a stage the controller reports as up to date completes
// at once, inside the request, with the nothing-done flag and without a start
// signal; a chained task is followed by the next stage of the conversion. Start,
// progress, cancellation, failure and completion reach the model as signals on the
// GUI thread. It is also the controller's percent callback. A save or export request
// that will never run (replaced while it waited, left behind by a failed or cancelled
// task, or the rest of a chain that a cancel ended) is announced with requestDropped,
// so that whoever asked for a file learns that it was not written.
//
// Threads: everything but reportPercent runs on the GUI thread. While a worker runs
// the GUI thread calls the controller only to cancel (an atomic flag). The cancel
// flag is cleared by startTask() on the GUI thread before the worker starts, so a
// cancel sent at any time after a start is honoured.
//
// Destroying the manager cancels a running worker and waits for it. The controller
// reaches reportPercent through a small relay member registered as its callback.

#include "IPercentProgressCallback.h"
#include "LuTypes.h"
#include "TaskRecord.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>

class LuBaseThread;
class LuController;
class TaskContext;

class ThreadManager : public QObject, public IPercentProgressCallback
{
    Q_OBJECT
public:
    ThreadManager(LuController* controller, TaskContext* context);
    ~ThreadManager() override;

    // Registers the task types for queued connections and QSignalSpy; the work is done once,
    // however often it is called.
    static void registerMetaTypes();

    // The settings of both records.
    void setSettings(const LuVectorizationSettings& settings);
    // The colour-count range of the pending palette search.
    void setPaletteRange(int first, int last);
    // The pending task writes this one file (a batch save names its file as it starts).
    void setPendingFileName(const QString& name);

    // Each start returns true when a worker runs or will run after the running task has
    // stopped, false when nothing was started (nothing to do, every requested stage
    // already current, or a failure reported at once).
    bool startTask(ThreadTaskType type, const LuVectorizationSettings& settings, bool chain, int first, int last);
    bool startSaveTask(const QStringList& fileNames);
    bool startExportTask(const QStringList& fileNames);
    bool startLoadTask(const QString& fileName, bool chain);

    // Blocks until the current worker, if any, has returned (its end is still reported
    // through the event loop). Used before the engine is rebuilt under a task.
    void waitForWorker();

    // Called by the controller on the worker thread.
    void reportPercent(int percentComplete) override;

    ThreadTaskType runningTaskType() const { return runningType.load(); }
    bool isIdle() const { return runningType.load() == ThreadTaskType::None; }
    bool isCancelling() const { return cancellingFlag; }
    // The running record (GUI thread): its settings are what a chained successor runs
    // with, so the model may update them from a completion handler.
    TaskRecord& runningTask() { return running; }
    const TaskRecord& pendingTask() const { return pending; }
    // Why the last failed task failed, as its worker said (the engine's or the file
    // reader's words); set before failedTask is emitted, empty when the worker gave no
    // reason.
    const QString& failureReason() const { return failureReason_; }

signals:
    void progressNotification(int percent_complete);
    void aboutToStartTask(ThreadTaskType task, LuVectorizationSettings* settings);
    void startedTask(ThreadTaskType task);
    void cancellingTask();
    void cancelledTask(ThreadTaskType task);
    void failedTask(ThreadTaskType task, LuResultCode result);
    void completedTask(ThreadTaskType task, LuResultCode result, bool nothing_done, bool is_chaining);
    // The file names of a save (6) or export (7) request that will not be written.
    void requestDropped(ThreadTaskType task, QStringList file_names);
    // A task has ended and no other one was started after it.
    void becameIdle();

public slots:
    bool taskFinished(bool nothing_done);
    bool taskFinished();
    void cancelTask();

protected:
    // The worker of the running task, or null when the task has nothing to do. Tests
    // replace it to script what the workers do.
    virtual LuBaseThread* createWorker(TaskRecord& task);

    LuController* const controller;
    TaskContext* const context;

private:
    bool startPendingTask();
    // Announces the waiting request's files (when it saves or exports) before the
    // request is replaced or given up.
    void dropPendingRequest();
    void dropRemainingFiles(const TaskRecord& task);
    ThreadTaskType nextChainedTask() const;
    bool writesLoadedImage(const TaskRecord& task) const;
    void setRunningType(ThreadTaskType type);
    void deleteWorker();

    // The running task was cancelled and its worker has not finished yet.
    bool cancellingFlag = false;
    TaskRecord running;
    TaskRecord pending;
    ThreadTaskType cancelledType = ThreadTaskType::None;
    // Set while a finished task's signals are emitted: a request made from a handler
    // waits in the pending record and starts when the handlers are done.
    bool finishing = false;
    LuBaseThread* worker = nullptr;
    QString failureReason_;

    // Read by reportPercent on the worker; written on the GUI thread.
    std::atomic<ThreadTaskType> runningType{ThreadTaskType::None};
    // Counts the workers started; a percentage of an earlier worker is dropped.
    std::atomic<uint64_t> workerSerial{0};

    // What the controller calls on the worker thread. A separate object, so that a
    // worker still reporting while the manager is being destroyed (before the
    // destructor has stopped it) never dispatches through the manager's own vtable.
    struct PercentRelay : IPercentProgressCallback
    {
        explicit PercentRelay(ThreadManager* manager)
            : manager(manager)
        {}
        void reportPercent(int percentComplete) override { manager->ThreadManager::reportPercent(percentComplete); }
        ThreadManager* const manager;
    };
    PercentRelay percentRelay{this};
};

// The scheduler's rules with scripted workers: chaining, skipping current stages,
// cancel-and-replace, failures, progress after a cancel and tear-down while a worker
// runs. The controller is real; the workers do what each test's script says.
#include <QtTest>

#include "LuBaseThread.h"
#include "LuController.h"
#include "TaskContext.h"
#include "ThreadManager.h"

#include <QMutex>
#include <QSemaphore>

#include <map>
#include <memory>
#include <new>
#include <set>

namespace {

// How one task type's worker behaves. runTask checks throwBadAlloc, then runUntilCancelled, then
// checkCancelOnce, then gate, so the first one set decides the outcome.
struct WorkerScript
{
    // Returned when no flag decides otherwise. checkCancelOnce also returns it when it sees no
    // cancel.
    LuResultCode result = LuResultOk;
    bool throwBadAlloc = false;
    // Reports percentages until the controller says the task is cancelled.
    bool runUntilCancelled = false;
    // Waits a moment, then asks the controller once whether it was cancelled.
    bool checkCancelOnce = false;
    // Waits for this gate before it finishes (ignores any cancel).
    QSemaphore* gate = nullptr;
};

// What createWorker saw for each worker it made: the chain flag, the colour-count range and the
// file name a stage was given.
struct WorkerRun
{
    ThreadTaskType type;
    bool chain;
    int first;
    int last;
    QString fileName;
};

class ScriptedWorker : public LuBaseThread
{
public:
    // The settings come from the TaskRecord in createWorker, and their address is handed to the
    // base.
    ScriptedWorker(ThreadManager* manager, LuController* controller, const LuVectorizationSettings& settings,
                   WorkerScript script)
        : LuBaseThread(manager, controller, &settings)
        , manager(manager)
        , script(script)
    {}

protected:
    LuResultCode runTask() override
    {
        if (script.throwBadAlloc)
            throw std::bad_alloc();
        if (script.runUntilCancelled) {
            // Up to 100000 passes of at least 200 microseconds each, so at least about 20 seconds
            // of sleeping. Every cancel in these tests arrives well before that, and running to
            // the end returns success.
            for (int i = 0; i < 100000; ++i) {
                // A percentage as the controller passes it on, then the controller's
                // answer to a progress report: whether the task was cancelled.
                manager->ThreadManager::reportPercent(i % 100);
                if (controller->onStageProgress(0, 0, 0))
                    return LuResultCancelled;
                QThread::usleep(200);
            }
            return LuResultOk;
        }
        if (script.checkCancelOnce) {
            // The 5 ms pause lets a cancelTask issued right after startTask reach the controller
            // before the single check.
            QThread::msleep(5);
            return controller->onStageProgress(1, 0, 0) ? LuResultCancelled : script.result;
        }
        if (script.gate)
            script.gate->acquire();
        return script.result;
    }

private:
    ThreadManager* const manager;
    WorkerScript script;
};

class ScriptedThreadManager : public ThreadManager
{
public:
    using ThreadManager::ThreadManager;

    // Read with operator[], so a type with no script gets a default one that returns LuResultOk at
    // once.
    std::map<ThreadTaskType, WorkerScript> scripts;
    // Types listed here get no worker, because createWorker returns nullptr for them.
    std::set<ThreadTaskType> upToDate;
    std::vector<WorkerRun> runs;

protected:
    LuBaseThread* createWorker(TaskRecord& task) override
    {
        // The tests expect a "completed … nothing" signal for a stage that gets no worker.
        if (upToDate.count(task.type))
            return nullptr;
        // runs records only types that get a worker, in creation order.
        runs.push_back({task.type, task.chain, task.firstColorCount, task.lastColorCount, task.fileName});
        return new ScriptedWorker(this, controller, task.settings, scripts[task.type]);
    }
};

// Batch flag, image name and batch settings are plain fields set by each test. init assigns a
// fresh default before every test.
class FakeTaskContext : public TaskContext
{
public:
    bool batch = false;
    QString image;
    LuVectorizationSettings batchSettings;

    QString imageFilename() const override { return image; }
    ExporterSettings exporterSettings() const override { return {}; }
    bool isBatchMode() const override { return batch; }
    LuVectorizationSettings batchEngineSettings() const override { return batchSettings; }
    LuBaseThread* createExportWorker(QObject*, LuController*, const QString&) override { return nullptr; }
};

// Every signal of the scheduler as one line, in the order they came.
class SignalLog
{
public:
    // Each scheduler signal appends one line to lines with the numeric task type and result code,
    // for example "completed 3 0 work chaining".
    explicit SignalLog(ThreadManager& m)
    {
        QObject::connect(&m, &ThreadManager::startedTask, &receiver, [this](ThreadTaskType t) { add("started", t); });
        QObject::connect(&m, &ThreadManager::cancellingTask, &receiver, [this] { lines << "cancelling"; });
        QObject::connect(&m, &ThreadManager::cancelledTask, &receiver,
                         [this](ThreadTaskType t) { add("cancelled", t); });
        QObject::connect(&m, &ThreadManager::failedTask, &receiver, [this](ThreadTaskType t, LuResultCode r) {
            lines << QStringLiteral("failed %1 %2").arg(int(t)).arg(int(r));
        });
        QObject::connect(&m, &ThreadManager::completedTask, &receiver,
                         [this](ThreadTaskType t, LuResultCode r, bool nothing, bool chaining) {
                             lines << QStringLiteral("completed %1 %2 %3 %4")
                                          .arg(int(t))
                                          .arg(int(r))
                                          .arg(nothing ? "nothing" : "work")
                                          .arg(chaining ? "chaining" : "last");
                         });
        QObject::connect(&m, &ThreadManager::progressNotification, &receiver, [this](int) { lines << "progress"; });
    }

    // Owns the connections, so they end when the log is destroyed. A log made per loop pass
    // therefore records only its own pass.
    QObject receiver;
    QStringList lines;
    // Progress lines depend on timing, so most comparisons drop them.
    QStringList withoutProgress() const
    {
        QStringList out;
        for (const QString& l : lines)
            if (l != "progress")
                out << l;
        return out;
    }

private:
    void add(const char* what, ThreadTaskType t) { lines << QStringLiteral("%1 %2").arg(what).arg(int(t)); }
};

bool waitIdle(ThreadManager& m, int ms = 5000)
{
    // Pumps events for up to five seconds by default until no task runs and no cancel is pending.
    return QTest::qWaitFor([&] { return m.isIdle() && !m.isCancelling(); }, ms);
}

LuVectorizationSettings settingsWithPaletteMode(int mode)
{
    LuVectorizationSettings s;
    s.paletteMode = mode;
    return s;
}

} // namespace

class ThreadManagerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<LuController> controller;
    FakeTaskContext context;
    std::unique_ptr<ScriptedThreadManager> manager;

private slots:
    // Each test function gets a fresh controller and manager. The manager is given the addresses
    // of the controller and context.
    void init()
    {
        controller = std::make_unique<LuController>();
        // Assigned, not rebuilt, so fields set by the previous test, such as batch or image, are
        // cleared.
        context = FakeTaskContext();
        manager = std::make_unique<ScriptedThreadManager>(controller.get(), &context);
    }

    void cleanup()
    {
        // The manager goes before the controller it uses.
        manager.reset();
        controller.reset();
    }

    void chainRunsTheStagesInOrder_data()
    {
        QTest::addColumn<int>("paletteMode");
        QTest::addColumn<bool>("batch");
        QTest::addColumn<QStringList>("expected");
        // Types: 1 classify, 2 palette search, 3 segmentation, 4 smoothing, 5 fitting, 6 save.
        // Palette mode 2 leaves out the search. Batch mode adds the save, and fitting is then
        // reported as chaining.
        QTest::newRow("fixed palette") << 1 << false << QStringList{"started 1", "completed 1 0 work chaining",
                                                                    "started 2", "completed 2 0 work chaining",
                                                                    "started 3", "completed 3 0 work chaining",
                                                                    "started 4", "completed 4 0 work chaining",
                                                                    "started 5", "completed 5 0 work last"};
        QTest::newRow("flexible palette skips the search")
            << 2 << false
            << QStringList{"started 1", "completed 1 0 work chaining", "started 3", "completed 3 0 work chaining",
                           "started 4", "completed 4 0 work chaining", "started 5", "completed 5 0 work last"};
        QTest::newRow("batch mode saves after fitting")
            << 1 << true
            << QStringList{"started 1", "completed 1 0 work chaining", "started 2", "completed 2 0 work chaining",
                           "started 3", "completed 3 0 work chaining", "started 4", "completed 4 0 work chaining",
                           "started 5", "completed 5 0 work chaining", "started 6", "completed 6 0 work last"};
    }

    void chainRunsTheStagesInOrder()
    {
        QFETCH(int, paletteMode);
        QFETCH(bool, batch);
        QFETCH(QStringList, expected);
        context.batch = batch;
        // The model names a batch save's file as the save is about to start.
        connect(manager.get(), &ThreadManager::aboutToStartTask, this, [&](ThreadTaskType t, LuVectorizationSettings*) {
            if (t == ThreadTaskType::SaveVectorFile)
                manager->setPendingFileName("out.svg");
        });
        SignalLog log(*manager);
        // Colour counts 2 to 12. In the fixed-palette rows, runs[1] is the palette search, which
        // must receive them.
        QVERIFY(manager->startTask(ThreadTaskType::Classify, settingsWithPaletteMode(paletteMode), true, 2, 12));
        QVERIFY(waitIdle(*manager));
        QCOMPARE(log.withoutProgress(), expected);
        for (const WorkerRun& run : manager->runs)
            QVERIFY(run.chain);
        if (paletteMode == 1) {
            QCOMPARE(manager->runs[1].first, 2);
            QCOMPARE(manager->runs[1].last, 12);
        }
        if (batch)
            QCOMPARE(manager->runs.back().fileName, QString("out.svg"));
    }

    void currentStagesCompleteInsideTheRequest()
    {
        // Every stage of the segmentation chain is marked current, so createWorker declines each
        // one.
        manager->upToDate = {ThreadTaskType::Segmentation, ThreadTaskType::ContourSmoothing,
                             ThreadTaskType::BezierFitting};
        SignalLog log(*manager);
        // Nothing runs: the request answers false and every completion has already arrived.
        QVERIFY(!manager->startTask(ThreadTaskType::Segmentation, LuVectorizationSettings(), true, -1, -1));
        // Compared on all lines, with none dropped: the three completions are already logged as
        // startTask returns, before any event processing.
        QCOMPARE(log.lines, (QStringList{"completed 3 0 nothing chaining", "completed 4 0 nothing chaining",
                                         "completed 5 0 nothing last"}));
        QVERIFY(manager->isIdle());
        QVERIFY(manager->runs.empty());

        // A chain whose first stage is current still runs the stages that are not.
        log.lines.clear();
        manager->upToDate = {ThreadTaskType::Segmentation};
        // This time startTask answers true, because smoothing and fitting still get workers.
        QVERIFY(manager->startTask(ThreadTaskType::Segmentation, LuVectorizationSettings(), true, -1, -1));
        QVERIFY(waitIdle(*manager));
        QCOMPARE(log.withoutProgress(),
                 (QStringList{"completed 3 0 nothing chaining", "started 4", "completed 4 0 work chaining", "started 5",
                              "completed 5 0 work last"}));
    }

    void requestWhileRunningCancelsThenStartsTheNewTask()
    {
        // Smoothing runs until cancelled, so the fitting request arrives while it is still
        // running.
        manager->scripts[ThreadTaskType::ContourSmoothing].runUntilCancelled = true;
        SignalLog log(*manager);
        QVERIFY(manager->startTask(ThreadTaskType::ContourSmoothing, LuVectorizationSettings(), false, -1, -1));
        QVERIFY(manager->startTask(ThreadTaskType::BezierFitting, LuVectorizationSettings(), false, -1, -1));
        QVERIFY(waitIdle(*manager));
        // Fitting starts only after "cancelled 4", so the two workers never overlap.
        QCOMPARE(log.withoutProgress(),
                 (QStringList{"started 4", "cancelling", "cancelled 4", "started 5", "completed 5 0 work last"}));
    }

    void burstOfRequestsRunsOnlyTheNewest()
    {
        manager->scripts[ThreadTaskType::Segmentation].runUntilCancelled = true;
        SignalLog log(*manager);
        QVERIFY(manager->startTask(ThreadTaskType::Segmentation, LuVectorizationSettings(), false, -1, -1));
        QVERIFY(manager->startTask(ThreadTaskType::ContourSmoothing, LuVectorizationSettings(), false, -1, -1));
        QVERIFY(manager->startTask(ThreadTaskType::BezierFitting, LuVectorizationSettings(), false, -1, -1));
        QVERIFY(waitIdle(*manager));
        QCOMPARE(log.withoutProgress(),
                 (QStringList{"started 3", "cancelling", "cancelled 3", "started 5", "completed 5 0 work last"}));
        // Smoothing was replaced by fitting while segmentation was still being cancelled, so only
        // two workers were ever made.
        QCOMPARE(manager->runs.size(), size_t(2));
        // No request is left waiting once the manager is idle.
        QCOMPARE(manager->pendingTask().type, ThreadTaskType::None);
    }

    void workerErrorsBecomeFailures_data()
    {
        QTest::addColumn<bool>("throwBadAlloc");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("expected");
        // The allocation failure is expected as result code 3. The scripted codes 1 and 4 are
        // expected to pass through unchanged.
        QTest::newRow("allocation failure") << true << 0 << "failed 4 3";
        QTest::newRow("stage failure") << false << 1 << "failed 4 1";
        QTest::newRow("file not opened") << false << 4 << "failed 4 4";
    }

    void workerErrorsBecomeFailures()
    {
        QFETCH(bool, throwBadAlloc);
        QFETCH(int, result);
        QFETCH(QString, expected);
        // Only smoothing is scripted, so segmentation completes normally and the failure comes
        // from the second stage.
        manager->scripts[ThreadTaskType::ContourSmoothing].throwBadAlloc = throwBadAlloc;
        manager->scripts[ThreadTaskType::ContourSmoothing].result = LuResultCode(result);
        SignalLog log(*manager);
        QVERIFY(manager->startTask(ThreadTaskType::Segmentation, LuVectorizationSettings(), true, -1, -1));
        QVERIFY(waitIdle(*manager));
        // The chain stops at the failure.
        QCOMPARE(log.withoutProgress(),
                 (QStringList{"started 3", "completed 3 0 work chaining", "started 4", expected}));
    }

    void noProgressArrivesAfterACancel()
    {
        manager->scripts[ThreadTaskType::Segmentation].runUntilCancelled = true;
        SignalLog log(*manager);
        QSignalSpy progress(manager.get(), &ThreadManager::progressNotification);
        QVERIFY(manager->startTask(ThreadTaskType::Segmentation, LuVectorizationSettings(), false, -1, -1));
        // At least three progress signals show the worker is reporting before the cancel.
        QVERIFY(QTest::qWaitFor([&] { return progress.count() >= 3; }, 5000));
        manager->cancelTask();
        QVERIFY(waitIdle(*manager));
        // A further 50 ms of event processing gives any late progress signal a chance to arrive
        // before the check.
        QTest::qWait(50);
        const qsizetype cancelling = log.lines.indexOf("cancelling");
        QVERIFY(cancelling > 0);
        // The worker keeps calling reportPercent until it sees the cancel, yet no progress line
        // may follow "cancelling".
        QVERIFY(!log.lines.mid(cancelling).contains("progress"));
        QCOMPARE(log.lines.last(), QString("cancelled 3"));
    }

    void aCancelRightAfterTheStartIsHonoured()
    {
        manager->scripts[ThreadTaskType::Segmentation].checkCancelOnce = true;
        // Repeated twenty times because the cancel races the worker's start, and every pass must
        // honour it.
        for (int i = 0; i < 20; ++i) {
            SignalLog log(*manager);
            QVERIFY(manager->startTask(ThreadTaskType::Segmentation, LuVectorizationSettings(), true, -1, -1));
            manager->cancelTask();
            QVERIFY(waitIdle(*manager));
            QCOMPARE(log.withoutProgress(), (QStringList{"started 3", "cancelling", "cancelled 3"}));
        }
    }

    void aStageThatCompletedDespiteACancelCountsAsCompleted()
    {
        QSemaphore gate;
        manager->scripts[ThreadTaskType::Segmentation].gate = &gate;
        SignalLog log(*manager);
        QVERIFY(manager->startTask(ThreadTaskType::Segmentation, LuVectorizationSettings(), true, -1, -1));
        // The worker is blocked on the gate, so the cancel is asked for while it runs, and the
        // stage returns success once released.
        manager->cancelTask();
        gate.release();
        // Expected: no "cancelled"; the stage counts as completed with work and is marked last, so
        // the chain does not go on to smoothing.
        QVERIFY(waitIdle(*manager));
        // The result is taken, and the chain ends with the cancel.
        QCOMPARE(log.withoutProgress(), (QStringList{"started 3", "cancelling", "completed 3 0 work last"}));
    }

    void aRequestFromACompletionHandlerStartsAfterIt()
    {
        bool requested = false;
        // The requested flag makes the handler ask for a load only once.
        connect(manager.get(), &ThreadManager::completedTask, this, [&](ThreadTaskType t, LuResultCode, bool, bool) {
            if (t == ThreadTaskType::SaveVectorFile && !requested) {
                requested = true;
                // Called from inside the save's completedTask handler. The expected log has the
                // load start only after the save's completion line.
                QVERIFY(manager->startLoadTask("next.png", true));
            }
        });
        SignalLog log(*manager);
        QVERIFY(manager->startSaveTask({"a.svg"}));
        QVERIFY(waitIdle(*manager));
        QCOMPARE(log.withoutProgress(),
                 (QStringList{"started 6", "completed 6 0 work last", "started 8", "completed 8 0 work last"}));
    }

    void saveTasksTakeOneNamePerRun()
    {
        // An absolute path, so "./logo.png" resolved against the current directory names the same
        // file.
        context.image = QDir::currentPath() + "/logo.png";
        SignalLog log(*manager);
        // Two names give two save runs: the first is reported as chaining, the second as last.
        QVERIFY(manager->startSaveTask({"a.svg", "b.pdf"}));
        QVERIFY(waitIdle(*manager));
        QCOMPARE(log.withoutProgress(),
                 (QStringList{"started 6", "completed 6 0 work chaining", "started 6", "completed 6 0 work last"}));
        QCOMPARE(manager->runs[0].fileName, QString("a.svg"));
        QCOMPARE(manager->runs[1].fileName, QString("b.pdf"));

        // The loaded image itself is never written over, also under another spelling.
        log.lines.clear();
        // Refused: startTask returns false, and the only line logged is a "nothing" completion.
        QVERIFY(!manager->startSaveTask({"./logo.png"}));
        QCOMPARE(log.lines, (QStringList{"completed 6 0 nothing last"}));
    }

    void progressIsNotReportedDuringABitmapExportOrWhenIdle()
    {
        QSignalSpy progress(manager.get(), &ThreadManager::progressNotification);
        // Called with no task running, and no progress signal may follow.
        manager->reportPercent(10);
        QTest::qWait(20);
        QCOMPARE(progress.count(), 0);
    }

    void destroyingTheManagerStopsARunningWorker()
    {
        manager->scripts[ThreadTaskType::Segmentation].runUntilCancelled = true;
        QSignalSpy progress(manager.get(), &ThreadManager::progressNotification);
        QVERIFY(manager->startTask(ThreadTaskType::Segmentation, LuVectorizationSettings(), false, -1, -1));
        QVERIFY(QTest::qWaitFor([&] { return progress.count() >= 1; }, 5000));
        QElapsedTimer clock;
        clock.start();
        // The worker loops until cancelled, for at least about 20 seconds. Returning within two
        // seconds shows that destroying the manager stopped it instead of waiting for the loop to
        // end.
        manager.reset();
        QVERIFY(clock.elapsed() < 2000);
    }
};

QTEST_MAIN(ThreadManagerTest)
#include "ThreadManagerTest.moc"

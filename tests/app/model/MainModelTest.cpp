// The model as a whole: what it owns and how it is built, its reset, the help and
// transparency slots, and the real engine driven through its scheduler with a fake
// main window: a logo through every stage, a burst of requests, an allocation failure
// reaching the fatal handler, and tear-down while work runs.
#include <QtTest>

#include "BatchModel.h"
#include "ContentManager.h"
#include "FakeMainWindow.h"
#include "FatalErrorHandler.h"
#include "ImageLibrary.h"
#include "LuBaseThread.h"
#include "LuController.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "ThreadManager.h"
#include "ThumbsThread.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <QGraphicsScene>

#include <memory>
#include <new>

namespace {

// Path of the sample logo used by every test that drives the real engine; the load test expects it
// to be 480 pixels wide.
const QString kLogo = samplePicture(QStringLiteral("sample-logo.png"));

// The model's signals as lines, in the order they came.
class ModelLog : public QObject
{
public:
    // Each connection uses the log as its context, so a log made inside one test stops recording
    // once that test returns, even though the model lives on until cleanup. The line formats here
    // must match the expected strings exactly, for example "buttons 0 0 0".
    explicit ModelLog(MainModel& m)
    {
        connect(&m, &MainModel::buttonStatusChanged, this,
                [this](StartOverButtonType s, BackButtonType b, NextButtonType n) {
                    lines << QStringLiteral("buttons %1 %2 %3").arg(int(s)).arg(int(b)).arg(int(n));
                });
        connect(&m, &MainModel::imageChanged, this,
                [this](bool have) { lines << QStringLiteral("image %1").arg(have); });
        connect(&m, &MainModel::layerStateChanged, this, [this] { lines << "layers"; });
        // The flag prints as 0 or 1 and each string is bracketed, so an empty string still shows
        // as "[]". For example, an empty model gives "resize 0 [Resize frame not shown] [Small]
        // [Large]".
        connect(&m, &MainModel::showResizeFrame, this, [this](bool large, QString message, QString small, QString big) {
            lines << QStringLiteral("resize %1 [%2] [%3] [%4]").arg(large).arg(message, small, big);
        });
        connect(&m, &MainModel::mainModelReset, this, [this] { lines << "reset"; });
        connect(&m, &MainModel::updateWindowTitle, this,
                [this](QString t) { lines << QStringLiteral("title [%1]").arg(t); });
        connect(&m, &MainModel::taskStartedNotification, this, [this](QString t) { lines << "started " + t; });
        connect(&m, &MainModel::taskCancellingNotification, this, [this] { lines << "cancelling"; });
        // Tests read the last id after a run has ended, so only the final value matters here.
        connect(&m, &MainModel::taskShowProgressNotification, this, [this](int id) {
            lines << QStringLiteral("show progress %1").arg(id);
            lastShowProgress = id;
        });
        // Percentages go to their own list rather than to the lines, so line comparisons do not
        // depend on how many progress steps the engine reports.
        connect(&m, &MainModel::taskProgressNotification, this, [this](int p) {
            percents << p;
            lastPercent = p;
        });
        connect(&m, &MainModel::saveCompleted, this, [this](bool ok) { lines << QStringLiteral("saved %1").arg(ok); });
    }

    QStringList lines;
    QList<int> percents;
    // Both stay -1 until the matching signal arrives at least once.
    int lastShowProgress = -1;
    int lastPercent = -1;
};

// The wait ends only when no task runs and no cancel is still pending. Returning false on timeout
// lets the caller's QVERIFY fail. The 60-second default leaves room for a full engine chain.
bool waitIdle(MainModel& m, int ms = 60000)
{
    return QTest::qWaitFor([&] { return m.isTaskIdle() && !m.threadManager()->isCancelling(); }, ms);
}

// The quality parameter tells requests apart in the burst test, which checks that quality 2, the
// newest, is the one that ran last.
LuVectorizationSettings logoSettings(int quality = 1)
{
    LuVectorizationSettings s;
    s.imageCategory = LuImageCategoryLogoBlended;
    s.imageQuality = quality;
    s.paletteMode = LuPaletteModeFlexible;
    return s;
}

// This worker throws std::bad_alloc from its task body, so a run takes the worker's out-of-memory
// path instead of doing any engine work.
class ThrowingWorker : public LuBaseThread
{
public:
    using LuBaseThread::LuBaseThread;

protected:
    LuResultCode runTask() override { throw std::bad_alloc(); }
};

class ThrowingThreadManager : public ThreadManager
{
public:
    using ThreadManager::ThreadManager;

protected:
    // Every task started by this manager gets a ThrowingWorker. The worker is built with the
    // manager's own controller and the settings stored in the task record.
    LuBaseThread* createWorker(TaskRecord& task) override
    {
        return new ThrowingWorker(this, controller, &task.settings);
    }
};

} // namespace

class MainModelTest : public QObject
{
    Q_OBJECT

    FakeMainWindow window;
    // A unique_ptr lets cleanup and the tear-down test destroy the model at a chosen moment,
    // including while its workers are running.
    std::unique_ptr<MainModel> model;

private slots:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test locations, so anything the model stores does not
        // touch the user's real settings directories.
        QStandardPaths::setTestModeEnabled(true);
        ImageLibrary::initialise();
    }

    void init()
    {
        // The window is replaced before the model is built, so its recorded calls and flags start
        // empty for each test.
        window = FakeMainWindow();
        model = std::make_unique<MainModel>(nullptr, &window);
    }

    // The model and its threads are destroyed here before the next test's init builds a new one.
    void cleanup() { model.reset(); }

    void aFreshModelOwnsItsPartsAndShowsTheFirstPage()
    {
        QCOMPARE(model->objectName(), QString("MainModel"));
        QCOMPARE(model->wizardPage(), WizardPageIdType::LoadImage);
        QVERIFY(!model->isHelpOpen());
        QCOMPARE(model->bitmapExportScale(), 1.0);
        QVERIFY(model->isTaskIdle());
        QVERIFY(!model->haveImage());
        QVERIFY(!model->haveSegmentation());
        QVERIFY(!model->isBatchMode());

        // Qt children of the model, except the controller and the scheduler.
        for (QObject* child :
             std::initializer_list<QObject*>{model->currentSettings(), model->batchSettings(),
                                             model->advancedCopySettings(), model->contentManager(), model->scene(),
                                             model->batchModel(), model->thumbsThread(), model->renderThread()})
            QCOMPARE(child->parent(), model.get());
        // The scheduler is the exception among the parts: it has no Qt parent.
        QCOMPARE(model->threadManager()->parent(), nullptr);
        // The thumbnail thread is already running when construction returns.
        QVERIFY(model->thumbsThread()->isRunning());

        QVERIFY(model->advancedCopySettings()->useAdvancedMode());
        QVERIFY(!model->currentSettings()->useAdvancedMode());
        // Right after construction, the controller's last settings and the current settings share
        // a segmentation signature.
        QCOMPARE(model->controller()->lastSettings().segmentationSignature(),
                 model->currentSettings()->engineSettings().segmentationSignature());
        QCOMPARE(model->recentSaveDirectories().maximum, 10);
        QCOMPARE(model->recentImageDirectories().maximum, 4);
        QCOMPARE(model->recentSettingsTexts().maximum, 4);
        QCOMPARE(model->savedAdvancedSettingsNames().maximum, 200);
        QCOMPARE(model->exporterSettings().cake_stack_mode, 2);
        QCOMPARE(model->exporterSettings().dxf_mode, 2);
        // -1 means no flatten mode has been chosen, the same value as the "no mode" row of the
        // flatten table.
        QCOMPARE(model->flattenImageMode(), -1);
    }

    void resetAnnouncesTheEmptyModel_data()
    {
        QTest::addColumn<bool>("announce");
        QTest::addColumn<QStringList>("expected");
        // The announced and silent resets differ only in the "image 0" line, which comes right
        // after the button line. The rest follow in the same order in both cases.
        const QStringList tail{"layers", "resize 0 [Resize frame not shown] [Small] [Large]", "reset", "title []"};
        QTest::newRow("announced") << true << (QStringList{"buttons 0 0 0", "image 0"} + tail);
        QTest::newRow("silent") << false << (QStringList{"buttons 0 0 0"} + tail);
    }

    void resetAnnouncesTheEmptyModel()
    {
        QFETCH(bool, announce);
        QFETCH(QStringList, expected);
        // The category is changed first, so the check after the reset shows that the reset
        // restored the engine default.
        model->currentSettings()->setImageCategory(2);
        ModelLog log(*model);
        model->reset(false, announce, false);
        QCOMPARE(log.lines, expected);
        // Settings never loaded: back to the engine defaults.
        QCOMPARE(model->currentSettings()->imageCategory(), LuVectorizationSettings().imageCategory);
    }

    void helpSlotsSetTheFlagAndAnnounceIt()
    {
        QSignalSpy spy(model.get(), &MainModel::helpVisibilityChanged);
        model->ToggleHelpView();
        QVERIFY(model->isHelpOpen());
        model->setHelpOpen(true);
        model->ToggleHelpView();
        QVERIFY(!model->isHelpOpen());
        model->setHelpOpen(true);
        model->setHelpClosed();
        QVERIFY(!model->isHelpOpen());
        QList<bool> values;
        for (const QList<QVariant>& args : spy)
            values << args.at(0).toBool();
        // The signal fires on every call, even when the state does not change. Toggling from
        // closed gives true, setHelpOpen(true) while already open gives true, the second toggle
        // gives false, then true and false. That makes five values.
        QCOMPARE(values, (QList<bool>{true, true, false, true, false}));
    }

    void flattenCommandsSetTheModeAndTheColour_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("colour");
        // Command -1 gives mode -1, and command 0 gives mode 0, both with transparent white.
        // Command 3 gives mode 1 with opaque white. Only command 4, mode 2, takes the colour
        // passed in, here (10, 20, 30).
        QTest::newRow("no mode") << -1 << -1 << QColor(255, 255, 255, 0);
        QTest::newRow("preserve") << 0 << 0 << QColor(255, 255, 255, 0);
        QTest::newRow("white") << 3 << 1 << QColor(255, 255, 255, 255);
        QTest::newRow("custom") << 4 << 2 << QColor(10, 20, 30, 255);
    }

    void flattenCommandsSetTheModeAndTheColour()
    {
        QFETCH(int, command);
        QFETCH(int, mode);
        QFETCH(QColor, colour);
        model->setFlattenImage(FlattenImageCommandType(command), QColor(10, 20, 30, 255));
        QCOMPARE(model->flattenImageMode(), mode);
        QCOMPARE(model->flattenImageColor().rgba(), colour.rgba());
    }

    void aPreviewFadesWithoutChangingTheSettings()
    {
        model->setFlattenImage(FlattenImageCommandType::FlattenToWhite);
        // The preview is given after a real flatten to white. The check below shows that the mode
        // stays 1 and the stored colour stays white, while only the scene's rectangle turns blue.
        model->setFlattenImage(FlattenImageCommandType::PreviewColor, QColor(0, 0, 255, 255));
        QCOMPARE(model->flattenImageMode(), 1);
        // The first rectangle item found in the scene is taken as the flatten rectangle.
        auto* rect = [&]() -> QGraphicsRectItem* {
            for (QGraphicsItem* item : model->scene()->items())
                if (auto* r = dynamic_cast<QGraphicsRectItem*>(item))
                    return r;
            return nullptr;
        }();
        QVERIFY(rect);
        // The brush reaches blue some time after the call rather than at once, so this polls for
        // up to 10 seconds.
        QVERIFY(QTest::qWaitFor([&] { return rect->brush().color() == QColor(0, 0, 255, 255); }, 10000));
        QCOMPARE(model->flattenImageColor(), QColor(255, 255, 255, 255));
    }

    void aLogoRunsThroughEveryStageByTheModelsScheduler()
    {
        ModelLog log(*model);
        ThreadManager* tm = model->threadManager();
        // The pages ask while tasks run; the answers come from the model's copy.
        int askedWhileRunning = 0;
        // The queries are made only while a task is running, and their results are ignored. The
        // counter proves that at least one progress signal arrived mid-run, so the queries really
        // happened during work.
        connect(model.get(), &MainModel::taskProgressNotification, &log, [&](int) {
            if (!model->isTaskIdle()) {
                model->segmentationUpToDate();
                model->contoursUpToDate();
                ++askedWhileRunning;
            }
        });

        QVERIFY(tm->startLoadTask(kLogo, false));
        QVERIFY(waitIdle(*model));
        QCOMPARE(model->controllerState().imageWidth(), 480);
        QVERIFY(window.calls.contains("setTaskProgressRange 0 0"));

        LuVectorizationSettings s = logoSettings();
        // Fixed palette mode is used for both classification and the palette search.
        s.paletteMode = LuPaletteModeFixed;
        QVERIFY(tm->startTask(ThreadTaskType::Classify, s, false, -1, -1));
        QVERIFY(waitIdle(*model));
        QVERIFY(model->controllerState().detectedCategory() >= 0);

        // The last two arguments are the first and last colour counts of the search, here 2 to 6,
        // so a palette of four colours is among the results read below.
        QVERIFY(tm->startTask(ThreadTaskType::FindPalettes, s, false, 2, 6));
        QVERIFY(waitIdle(*model));
        // The palette of four colours, from the model's copy of the search.
        s.paletteColors.clear();
        for (int i = 0; i < 4; ++i) {
            ArgbColor c;
            float cost = 0;
            // Zero means the colour at index i of the four-colour palette was found; c and cost
            // are filled in by the call.
            QCOMPARE(model->controllerState().foundPaletteColor(4, i, c, cost), 0);
            s.paletteColors.push_back(c);
        }
        s.numPaletteColors = 4;
        // Writing the found palette into the current settings makes them differ from what the
        // controller last ran, so segmentation reads as out of date until the next run.
        model->currentSettings()->engineSettings() = s;
        QVERIFY(!model->segmentationUpToDate());

        // With the chain flag set, the run goes through segmentation, smoothing and node
        // reduction. Those are the last three of the six "started" lines checked below.
        QVERIFY(tm->startTask(ThreadTaskType::Segmentation, s, true, -1, -1));
        QVERIFY(waitIdle(*model));
        QVERIFY(model->segmentationUpToDate());
        QVERIFY(model->contoursUpToDate());
        QVERIFY(model->controllerState().curveCount() > 0);

        QCOMPARE(log.lines.filter("started"),
                 (QStringList{"started Loading Image...", "started Classifying Image...",
                              "started Analyzing Image Colors...", "started Segmenting Image...",
                              "started Smoothing Result...", "started Reducing Nodes..."}));
        QVERIFY(askedWhileRunning > 0);
        // After the run, the last show-progress id and the last percentage are both 0, even though
        // some percentages above 0 arrived during the run.
        QCOMPARE(log.lastShowProgress, 0);
        QCOMPARE(log.lastPercent, 0);
        QVERIFY(std::any_of(log.percents.begin(), log.percents.end(), [](int p) { return p > 0; }));
    }

    void aBurstOfRequestsRunsOnlyTheNewestAndLeavesNothingShown()
    {
        ThreadManager* tm = model->threadManager();
        QVERIFY(tm->startLoadTask(kLogo, false));
        QVERIFY(waitIdle(*model));
        ModelLog log(*model);
        QSignalSpy failures(tm, &ThreadManager::failedTask);
        // The three requests are made back to back while the first may still be running. Only one
        // cancel is announced, and no task is reported as failed.
        QVERIFY(tm->startTask(ThreadTaskType::Segmentation, logoSettings(0), true, -1, -1));
        QVERIFY(tm->startTask(ThreadTaskType::Segmentation, logoSettings(1), true, -1, -1));
        QVERIFY(tm->startTask(ThreadTaskType::Segmentation, logoSettings(2), true, -1, -1));
        QVERIFY(waitIdle(*model));
        QCOMPARE(failures.count(), 0);
        QCOMPARE(log.lines.filter("started").size(), 4); // the first, then the newest chain of three
        QCOMPARE(log.lines.count("cancelling"), 1);
        // The quality of the settings that last ran is 2, so the newest request is the one that
        // ran; the quality-1 request never started.
        QCOMPARE(model->controllerState().lastRunSettings().imageQuality, 2);
        QCOMPARE(log.lastShowProgress, 0);
        QCOMPARE(log.lastPercent, 0);
    }

    void aMissingFileFailsTheLoadAndResetsTheModel()
    {
        ModelLog log(*model);
        // Starting the load still succeeds. The missing file shows up afterwards as an "image 0"
        // announcement and an empty model.
        QVERIFY(model->threadManager()->startLoadTask(QDir::temp().filePath("no-such-image-here.png"), false));
        QVERIFY(waitIdle(*model));
        QVERIFY(log.lines.contains("image 0"));
        QVERIFY(!model->haveImage());
    }

    void anAllocationFailureInAWorkerReachesTheFatalHandler()
    {
        QStringList fatal;
        // The handler captures the local list by reference. It is swapped back before the QCOMPARE
        // below, so a failing comparison cannot leave it installed with a dangling reference.
        const FatalErrorHandler::Handler previous =
            FatalErrorHandler::setOutOfMemoryHandler([&](const QString& message) { fatal << message; });
        // The manager runs on its own controller, so the model's engine state stays untouched by
        // the failing task.
        LuController controller;
        ThrowingThreadManager manager(&controller, model.get());
        // The failure reaches the fatal handler through the model's failedTask slot, so this
        // connection is what the test exercises. Exactly one "Out of memory" message is expected.
        connect(&manager, &ThreadManager::failedTask, model.get(), &MainModel::failedTask);
        QVERIFY(manager.startTask(ThreadTaskType::Segmentation, logoSettings(), false, -1, -1));
        QVERIFY(QTest::qWaitFor([&] { return manager.isIdle(); }, 5000));
        FatalErrorHandler::setOutOfMemoryHandler(previous);
        QCOMPARE(fatal, QStringList{"Out of memory"});
    }

    void destroyingTheModelWhileWorkRunsNeitherHangsNorAborts()
    {
        ThreadManager* tm = model->threadManager();
        QVERIFY(tm->startLoadTask(kLogo, false));
        QVERIFY(waitIdle(*model));
        QVERIFY(tm->startTask(ThreadTaskType::Segmentation, logoSettings(), true, -1, -1));
        // Waiting for the smoothing stage puts the teardown in the middle of a chain rather than
        // before or after it.
        QVERIFY(QTest::qWaitFor([&] { return tm->runningTaskType() == ThreadTaskType::ContourSmoothing; }, 30000));
        QElapsedTimer clock;
        clock.start();
        model.reset();
        // Destroying the model mid-chain must return within 5 seconds.
        QVERIFY(clock.elapsed() < 5000);

        // Also with a cancel already under way.
        model = std::make_unique<MainModel>(nullptr, &window);
        QVERIFY(model->threadManager()->startLoadTask(kLogo, false));
        QVERIFY(waitIdle(*model));
        QVERIFY(model->threadManager()->startTask(ThreadTaskType::Segmentation, logoSettings(), true, -1, -1));
        // The model is destroyed right after asking for the cancel. Apart from not hanging or
        // aborting, nothing is checked.
        model->cancelTask();
        model.reset();
    }
};

QTEST_MAIN(MainModelTest)
#include "MainModelTest.moc"

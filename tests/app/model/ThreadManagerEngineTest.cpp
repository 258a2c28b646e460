// The scheduler driving the real engine on a real anti-aliased logo: loading, the
// chained stages, a save, a cancel in the middle of smoothing, and a load of a file
// that is not there.
#include <QtTest>

#include "ImageLibrary.h"
#include "LuBaseThread.h"
#include "LuController.h"
#include "ModelTestSupport.h"
#include "TaskContext.h"
#include "ThreadManager.h"

#include <QTemporaryDir>

#include <memory>

namespace {

// Answers every query with an empty or default value and never makes an export worker, so these
// tests use only the scheduler's own stages, including startSaveTask.
class BareTaskContext : public TaskContext
{
public:
    QString imageFilename() const override { return {}; }
    ExporterSettings exporterSettings() const override { return {}; }
    bool isBatchMode() const override { return false; }
    LuVectorizationSettings batchEngineSettings() const override { return {}; }
    LuBaseThread* createExportWorker(QObject*, LuController*, const QString&) override { return nullptr; }
};

// The sample logo's path. The missing-file test expects it to load as 480 by 360.
const QString kLogo = samplePicture(QStringLiteral("sample-logo.png"));

// One controller and scheduler, with the parts of the model's reactions that the chain
// needs: a loaded picture is taken, the classified category and the found palette go
// into the running record.
struct Pipeline
{
    BareTaskContext context;
    std::unique_ptr<LuController> controller = std::make_unique<LuController>();
    // Declared after context and controller, so it is built after them; it is given both
    // addresses.
    std::unique_ptr<ThreadManager> manager = std::make_unique<ThreadManager>(controller.get(), &context);
    QStringList log;
    // Owns every connection below, so the lambdas that capture this are disconnected when the
    // Pipeline goes.
    QObject receiver;
    bool cancelDuringSmoothing = false;
    bool cancelSent = false;

    Pipeline()
    {
        QObject::connect(manager.get(), &ThreadManager::startedTask, &receiver,
                         [this](ThreadTaskType t) { log << QStringLiteral("started %1").arg(int(t)); });
        QObject::connect(manager.get(), &ThreadManager::cancelledTask, &receiver,
                         [this](ThreadTaskType t) { log << QStringLiteral("cancelled %1").arg(int(t)); });
        QObject::connect(manager.get(), &ThreadManager::failedTask, &receiver,
                         [this](ThreadTaskType t, LuResultCode r) {
                             log << QStringLiteral("failed %1 %2").arg(int(t)).arg(int(r));
                         });
        QObject::connect(manager.get(), &ThreadManager::completedTask, &receiver,
                         [this](ThreadTaskType t, LuResultCode, bool nothing, bool chaining) {
                             log << QStringLiteral("completed %1 %2 %3")
                                        .arg(int(t))
                                        .arg(nothing ? "nothing" : "work")
                                        .arg(chaining ? "chaining" : "last");
                             takeResult(t);
                         });
        // Cancels from inside a progress notification, and only once because of cancelSent. It
        // does so only while smoothing is the running stage, so the cancel lands in the middle of
        // that stage.
        QObject::connect(manager.get(), &ThreadManager::progressNotification, &receiver, [this](int) {
            if (cancelDuringSmoothing && !cancelSent
                && manager->runningTaskType() == ThreadTaskType::ContourSmoothing) {
                cancelSent = true;
                manager->cancelTask();
            }
        });
    }

    ~Pipeline()
    {
        // Tears the scheduler down first, while the controller it was given is still alive.
        manager.reset();
        controller.reset();
    }

    // Edits the running task's settings in place, so later readers of runningTask() see what it
    // writes. A load takes the staged image, a classification stores the detected category, and a
    // palette search stores the chosen palette.
    void takeResult(ThreadTaskType t)
    {
        LuVectorizationSettings& s = manager->runningTask().settings;
        if (t == ThreadTaskType::LoadImage) {
            controller->takeStagedImage();
        } else if (t == ThreadTaskType::Classify) {
            s.imageCategory = controller->detectedImageCategory();
        } else if (t == ThreadTaskType::FindPalettes) {
            // The palette with the lowest cost among the counts searched.
            const TaskRecord& task = manager->runningTask();
            // If no count answers 0, best stays -1. The copy loop then runs zero times and
            // numPaletteColors becomes -1.
            int best = -1;
            float bestCost = 1e10f;
            // Runs over the counts firstColorCount to lastColorCount inclusive, 2 to 6 in convert,
            // reading only colour 0's cost for each. A count wins only when strictly cheaper, so
            // on a tie the smaller count stays.
            for (int k = task.firstColorCount; k <= task.lastColorCount; ++k) {
                ArgbColor c;
                float cost = 0;
                if (controller->foundPaletteColor(k, 0, c, cost) == 0 && cost < bestCost) {
                    best = k;
                    bestCost = cost;
                }
            }
            s.paletteColors.clear();
            for (int i = 0; i < best; ++i) {
                ArgbColor c;
                float cost = 0;
                controller->foundPaletteColor(best, i, c, cost);
                s.paletteColors.push_back(c);
            }
            s.numPaletteColors = best;
            // Copied out so convert can pass the gathered category and palette on after the chain
            // has finished.
            finalSettings = s;
        }
    }

    bool waitIdle()
    {
        // Pumps events for up to a minute, so queued signals are delivered, until no task runs and
        // no cancel is pending.
        return QTest::qWaitFor([&] { return manager->isIdle() && !manager->isCancelling(); }, 60000);
    }

    LuVectorizationSettings finalSettings;
};

LuVectorizationSettings fixedPaletteSettings()
{
    LuVectorizationSettings s;
    // Auto-detected category with a fixed palette, so the chain includes the palette search stage.
    s.imageCategory = LuImageCategoryAutoDetect;
    s.paletteMode = LuPaletteModeFixed;
    return s;
}

QByteArray readFile(const QString& name)
{
    QFile f(name);
    // A missing or unreadable file gives an empty array, which cannot equal a real output.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class ThreadManagerEngineTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Load, classification chained through palettes, segmentation, smoothing and
    // fitting, then a save; with the cancel, smoothing is cancelled once and the
    // segmentation chain asked for again.
    QByteArray convert(bool cancelDuringSmoothing, const QString& out, QStringList* log)
    {
        Pipeline p;
        p.cancelDuringSmoothing = cancelDuringSmoothing;
        // Each request waits for idle before the next, so requests never overlap. An empty return
        // makes the caller's comparison fail.
        if (!p.manager->startLoadTask(kLogo, false) || !p.waitIdle())
            return {};
        if (!p.manager->startTask(ThreadTaskType::Classify, fixedPaletteSettings(), true, 2, 6) || !p.waitIdle())
            return {};
        if (cancelDuringSmoothing) {
            // Asks for segmentation again with the settings gathered in the first chain. The
            // expected log shows it found current, with only smoothing and fitting running again.
            p.manager->startTask(ThreadTaskType::Segmentation, p.finalSettings, true, -1, -1);
            if (!p.waitIdle())
                return {};
        }
        // Hands the gathered category and palette to the scheduler before the save is requested.
        p.manager->setSettings(p.finalSettings);
        if (!p.manager->startSaveTask({out}) || !p.waitIdle())
            return {};
        *log = p.log;
        // The log is copied only when every step succeeded; after an early return the caller's
        // list stays empty.
        return readFile(out);
    }

private slots:
    void initTestCase()
    {
        ImageLibrary::initialise();
        QVERIFY(dir.isValid());
    }

    void aLogoGoesThroughEveryStageAndACancelledSmoothingResumesToTheSameResult()
    {
        QStringList plain;
        const QByteArray reference = convert(false, dir.filePath("plain.svg"), &plain);
        // Plain run: load (8) on its own, then classification (1) chaining through palette search
        // (2), segmentation (3), smoothing (4) and fitting (5), and finally the save (6) on its
        // own.
        QCOMPARE(plain, (QStringList{"started 8", "completed 8 work last", "started 1", "completed 1 work chaining",
                                     "started 2", "completed 2 work chaining", "started 3", "completed 3 work chaining",
                                     "started 4", "completed 4 work chaining", "started 5", "completed 5 work last",
                                     "started 6", "completed 6 work last"}));
        QVERIFY(reference.contains("<path"));

        QStringList resumed;
        // The first eight lines match the plain run from the load through segmentation's
        // completion, so only the rest is compared.
        const QByteArray again = convert(true, dir.filePath("resumed.svg"), &resumed);
        // Smoothing is cancelled; asking again finds the segmentation current.
        QCOMPARE(resumed.mid(8), (QStringList{"started 4", "cancelled 4", "completed 3 nothing chaining", "started 4",
                                              "completed 4 work chaining", "started 5", "completed 5 work last",
                                              "started 6", "completed 6 work last"}));
        // Byte-identical output shows that the cancelled smoothing left nothing that changes the
        // result.
        QCOMPARE(again, reference);
    }

    void aMissingFileFailsTheLoadWithoutTouchingTheEngine()
    {
        Pipeline p;
        QVERIFY(p.manager->startLoadTask(kLogo, false));
        QVERIFY(p.waitIdle());
        // Names a file in the temporary directory that was never created.
        QVERIFY(p.manager->startLoadTask(dir.filePath("no-such-image.png"), false));
        QVERIFY(p.waitIdle());
        // The load stage (8) fails with result code 1.
        QCOMPARE(p.log.last(), QString("failed 8 1"));
        // The image loaded before is still the engine's.
        QCOMPARE(p.controller->imageWidth(), 480);
        QCOMPARE(p.controller->imageHeight(), 360);
    }

    void aCancelRightAfterTheStartLeavesTheStageToRunAgain()
    {
        Pipeline p;
        QVERIFY(p.manager->startLoadTask(kLogo, false));
        QVERIFY(p.waitIdle());
        LuVectorizationSettings s;
        s.imageCategory = LuImageCategoryLogoBlended;
        s.paletteMode = LuPaletteModeFlexible;
        QVERIFY(p.manager->startTask(ThreadTaskType::Segmentation, s, true, -1, -1));
        // The cancel is issued straight after the start returns, with no event processing in
        // between.
        p.manager->cancelTask();
        QVERIFY(p.waitIdle());
        // mid(2) skips the load's started and completed lines.
        QCOMPARE(p.log.mid(2), (QStringList{"started 3", "cancelled 3"}));
        // The cancelled stage leaves segmentation still needed for these settings.
        QVERIFY(p.controller->needsSegmentation(s, nullptr));
    }
};

QTEST_MAIN(ThreadManagerEngineTest)
#include "ThreadManagerEngineTest.moc"

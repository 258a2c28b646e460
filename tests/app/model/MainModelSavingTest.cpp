// Saving and bitmap export: one chained save per name with a saveCompleted for each,
// the export modes held when a save is queued shaping the written file,
// the loaded image never written over (also through a symbolic link to its folder),
// every unwritten name reported, bitmap exports that keep transparency only in PNG,
// come out on white otherwise, read back in every format, run their progress steps
// and report a writer that fails; Save As and its refusals, the recent save folders;
// the task's name with the format in one message.
#include <QtTest>

#include "FakeMainWindow.h"
#include "FileBytes.h"
#include "ImageLibrary.h"
#include "LuController.h"
#include "MainModel.h"
#include "MarkingTranslator.h"
#include "ModelTestSupport.h"
#include "PlatformServices.h"
#include "ProgressHook.h"
#include "StageProgressListener.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorResultFixture.h"
#include "VectorizationSettings.h"

#include <QPainter>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>

#include <memory>

using namespace VectorResultFixture;

namespace {

// A model whose loaded image is a given file (the loading itself is not under test).
class ModelWithImage : public MainModel
{
public:
    using MainModel::MainModel;
    // Path reported as the loaded image. While it is empty, the base class's own answer is used,
    // so tests that never set it see the model's real loaded file.
    QString image;
    // The save-refusal and Save As tests set `image` so that the model's protection of its loaded
    // image, and its proposed base name, use a path the test chooses.
    QString imageFilename() const override { return image.isEmpty() ? MainModel::imageFilename() : image; }
};

// saveCompleted values, and progress values as they reach the GUI thread.
class SaveLog : public QObject
{
public:
    // saveCompleted is recorded as it is emitted. Progress goes through a queued connection, so
    // its values arrive in the order the GUI thread receives them, and only while the event loop
    // runs; the tests therefore wait for 100 rather than reading the list right after waitIdle.
    explicit SaveLog(MainModel& m)
    {
        connect(&m, &MainModel::saveCompleted, this, [this](bool ok) { saved << ok; });
        connect(
            &m, &MainModel::taskProgressNotification, this, [this](int p) { progress << p; }, Qt::QueuedConnection);
    }
    // One entry per saveCompleted emission, in order; tests compare the whole list, so one extra
    // or one missing report fails them.
    QList<bool> saved;
    // Percentages as delivered to the GUI thread, including the zeros a task start and end send
    // around an export's own steps.
    QList<int> progress;
};

// Every per-file report, as "name|true" or "name|false".
class FileLog : public QObject
{
public:
    // One entry per fileSaveCompleted. Tests check that each requested name appears exactly once,
    // whether it was written, refused, failed or replaced.
    explicit FileLog(MainModel& m)
    {
        connect(&m, &MainModel::fileSaveCompleted, this,
                [this](const QString& name, bool ok) { reports << name + (ok ? "|true" : "|false"); });
    }
    QStringList reports;
};

// The mean difference per channel between two pictures of one size, the second laid
// on white first (a renderer that leaves the page transparent).
double meanDifference(const QImage& a, const QImage& onWhite)
{
    // Converting to non-premultiplied ARGB32 lets pixel() return plain channel values for `a`. `y`
    // is a white page with `onWhite` painted over it, so pixels the renderer left transparent
    // count as white. Both images must share one size: the loops follow `a`'s dimensions and read
    // `y` at the same coordinates.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    QImage y(onWhite.size(), QImage::Format_ARGB32);
    y.fill(Qt::white);
    {
        QPainter painter(&y);
        painter.drawImage(0, 0, onWhite);
    }
    double sum = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j);
            const QRgb q = y.pixel(i, j);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // The sum covers three channels of every pixel. For a 180x120 picture that is 64,800 values,
    // so a mean below 1.0 allows at most 64,800 levels of difference in total.
    return sum / (3.0 * x.width() * x.height());
}

// Sits between the progress hook and the model's controller on the task's worker: counts
// the looks at the cancel a save or export makes without a progress report, and at a
// chosen one presses Cancel as the window does (the model's cancelTask, run on the GUI
// thread while the worker waits), just before the controller answers or just after.
class CancelAtALook : public StageProgressListener
{
public:
    // The controller reference is taken before this object installs itself as the progress
    // reporter in the controller's place. Every call is then forwarded to the real controller, so
    // the task behaves as usual apart from the counted looks and the chosen cancel.
    explicit CancelAtALook(MainModel& m)
        : model(m)
        , controller(*m.controller())
    {
        setProgressReporter(this);
    }
    // Puts the controller back as the reporter. The tap must therefore stay alive until the saves
    // that use it have finished, as its scope in the test ensures.
    ~CancelAtALook() override { setProgressReporter(&controller); }

    // Progress is forwarded untouched; only cancel checks are counted.
    bool onStageProgress(int module, int step, int value) override
    {
        return controller.onStageProgress(module, step, value);
    }
    // With cancelAt at its default of 0 no look ever matches, because counting starts at 1. If
    // afterAnswer is false, the cancel is pressed before the controller answers, so that very look
    // already returns true. If it is true, that look still returns the controller's false, and the
    // cancel only reaches a later look. If it was the last look, the cancel reaches none and the
    // write completes.
    bool onCancelCheck() override
    {
        const int n = ++looks;
        if (n == cancelAt && !afterAnswer)
            pressCancel();
        const bool cancel = controller.onCancelCheck();
        if (n == cancelAt && afterAnswer)
            pressCancel();
        return cancel;
    }

    // Atomic because the worker increments it while the test thread reads and resets it between
    // runs.
    std::atomic<int> looks{0};
    int cancelAt = 0;
    bool afterAnswer = false;

private:
    void pressCancel()
    {
        // BlockingQueuedConnection makes the worker wait until the GUI thread has run cancelTask,
        // so the cancel is in place before the next step of onCancelCheck. Calling it from the
        // thread that owns the model would deadlock; it is only reached from the task's worker.
        QMetaObject::invokeMethod(
            &model, [this] { model.cancelTask(); }, Qt::BlockingQueuedConnection);
    }

    // Held by reference: the model, and its controller, must outlive the tap.
    MainModel& model;
    LuController& controller;
};

} // namespace

// init gives every test a fresh window, which clears its recorded calls, and a fresh model. The
// temporary folder and the transparent disc made in initTestCase persist across all tests, so
// names written by one test may already exist in the next.
class MainModelSavingTest : public QObject
{
    Q_OBJECT

    FakeMainWindow window;
    // The subclass, so tests can set the loaded image's name through `image`.
    std::unique_ptr<ModelWithImage> model;
    // Root for every file the tests write. The pics subfolder holds the source pictures that saves
    // must never overwrite.
    QTemporaryDir dir;
    // The shared 90x60 red disc on a fully transparent background, saved once in initTestCase.
    QString transparentPicture;

    // Absolute path below the test folder, with forward slashes, as the expected message texts
    // use.
    QString path(const QString& name) const { return dir.filePath(name); }

    // The loaded picture: an opaque red disc on a fully transparent background.
    bool loadTransparentResult()
    {
        // Preserve is set both as the model's flatten command and in the engine settings, so the
        // result keeps the transparent background that the export tests look for in the corners.
        model->setFlattenImage(FlattenImageCommandType::Preserve);
        return runToVectorResult(*model, transparentPicture, logoSettings(FlattenImageModePreserve));
    }

private slots:
    // Test mode for QStandardPaths keeps the settings, including the recent save folders, apart
    // from the user's own.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        ImageLibrary::initialise();
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath("pics"));
        transparentPicture = path("pics/disc.png");
        // Fully transparent background (alpha 0) with an opaque red disc; the PNG keeps the alpha.
        QVERIFY(discPicture(90, 60, QColor(0, 0, 0, 0), QColor(200, 30, 30)).save(transparentPicture));
    }

    // Replacing the window empties its recorded calls, so tests that count message boxes see only
    // their own.
    void init()
    {
        window = FakeMainWindow();
        model = std::make_unique<ModelWithImage>(nullptr, &window);
    }

    // Destroying the model after each test lets the next one start with no task, result or recent
    // folders carried over.
    void cleanup() { model.reset(); }

    // The folder, including its trailing slash, is the same in every row. Only the last dot splits
    // the name from the extension, and a name without a suffix gives "." as its extension rather
    // than an empty string.
    void splitPathKeepsEveryDotButTheLastInTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plain") << "/pics/logo.png"
                               << "logo"
                               << ".png";
        QTest::newRow("dotted") << "/pics/my.logo.v2.png"
                                << "my.logo.v2"
                                << ".png";
        QTest::newRow("no suffix") << "/pics/logo"
                                   << "logo"
                                   << ".";
    }

    void splitPathKeepsEveryDotButTheLastInTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QFETCH(QString, extension);
        QString folder, b, e;
        // The three outputs are passed by reference and filled in; fileBaseName must agree with
        // the base part.
        MainModel::splitPath(name, folder, b, e);
        QCOMPARE(folder, QString("/pics/"));
        QCOMPARE(b, base);
        QCOMPARE(e, extension);
        QCOMPARE(MainModel::fileBaseName(name), base);
    }

    // Each of the four exporter setters emits exporterSettingsChanged once, which gives a count of
    // 4. The scale has its own signal, whose single argument is the new value.
    void exportModesAndScaleAreStoredAndAnnounced()
    {
        QSignalSpy modes(model.get(), &MainModel::exporterSettingsChanged);
        QSignalSpy scale(model.get(), &MainModel::bitmapExportScaleChanged);
        model->setCakeStackMode(1);
        model->setEpsCompatibilityMode(0);
        model->setShapeStrokingMode(0);
        model->setDxfMode(1);
        model->setBitmapExportScale(2.5);
        QCOMPARE(modes.count(), 4);
        QCOMPARE(scale.count(), 1);
        QCOMPARE(scale.at(0).at(0).toDouble(), 2.5);
        const ExporterSettings s = model->exporterSettings();
        QCOMPARE(s.cake_stack_mode, 1);
        QCOMPARE(s.eps_compatibility_mode, 0);
        QCOMPARE(s.shape_stroking_mode, 0);
        QCOMPARE(s.dxf_mode, 1);
        QCOMPARE(model->bitmapExportScale(), 2.5);
    }

    // The same result saved in two modes: the mode the model holds when the save is
    // queued decides what the writer puts into the file.
    void theExportModesReachTheWrittenFile_data()
    {
        // Each row names a mode value that must produce the marker in the file, and one that must
        // not.
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("setting"); // 0 shape stacking, 1 stroking, 2 DXF curves
        QTest::addColumn<int>("modeWith");
        QTest::addColumn<int>("modeWithout");
        QTest::addColumn<QByteArray>("marker");
        // Markers: a colour group id in SVG with stack mode 2, a stroke attribute with stroking
        // mode 0, and a SPLINE entity in DXF with DXF mode 0.
        QTest::newRow("colour groups only when grouping") << ".svg" << 0 << 2 << 0 << QByteArray("<g id=\"c");
        QTest::newRow("outlines only when stroking") << ".svg" << 1 << 0 << 1 << QByteArray("stroke=\"#");
        QTest::newRow("spline entities only when kept") << ".dxf" << 2 << 0 << 1 << QByteArray("\nSPLINE");
    }

    void theExportModesReachTheWrittenFile()
    {
        QFETCH(QString, extension);
        QFETCH(int, setting);
        QFETCH(int, modeWith);
        QFETCH(int, modeWithout);
        QFETCH(QByteArray, marker);
        // An opaque picture, so the results depend only on the export mode and not on transparency
        // handling.
        const QString picture = path("pics/opaque.png");
        QVERIFY(discPicture(90, 60, QColor(250, 250, 250), QColor(200, 30, 30)).save(picture));
        QVERIFY(runToVectorResult(*model, picture, logoSettings()));
        // Sends the row's mode to the one setter that the setting column selects.
        const auto setMode = [&](int mode) {
            if (setting == 0)
                model->setCakeStackMode(mode);
            else if (setting == 1)
                model->setShapeStrokingMode(mode);
            else
                model->setDxfMode(mode);
        };
        SaveLog log(*model);
        const QString with = path(QStringLiteral("with-%1%2").arg(setting).arg(extension));
        const QString without = path(QStringLiteral("without-%1%2").arg(setting).arg(extension));
        // Each mode is set before its save is queued, and the test waits for idle before changing
        // it again. Each file is therefore written under exactly one mode.
        setMode(modeWith);
        model->saveVectorFiles({with});
        QVERIFY(waitIdle(*model));
        setMode(modeWithout);
        model->saveVectorFiles({without});
        QVERIFY(waitIdle(*model));
        QCOMPARE(log.saved, (QList<bool>{true, true}));

        const QByteArray a = readAll(with);
        const QByteArray b = readAll(without);
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        // On failure, the first 400 bytes of the file are printed.
        QVERIFY2(a.contains(marker), a.left(400).constData());
        QVERIFY2(!b.contains(marker), b.left(400).constData());
    }

    void threeFormatsGiveThreeFilesAndThreeCompletions()
    {
        QVERIFY(loadTransparentResult());
        SaveLog log(*model);
        // The three files go through one chained save. That gives one saveCompleted per name, in
        // the order given.
        const QStringList names{path("three.svg"), path("three.pdf"), path("three.eps")};
        model->saveVectorFiles(names);
        QVERIFY(waitIdle(*model));
        QCOMPARE(log.saved, (QList<bool>{true, true, true}));
        for (const QString& name : names)
            QVERIFY2(QFileInfo(name).size() > 0, qPrintable(name));
        // Each file is checked by its format's opening bytes, not by its extension.
        QVERIFY(readAll(names[0]).contains("<svg"));
        QVERIFY(readAll(names[1]).startsWith("%PDF"));
        QVERIFY(readAll(names[2]).startsWith("%!PS"));
        // The newest recent save folder is the one written to, given with native separators.
        QCOMPARE(model->recentSaveDirectories().items.value(0), QDir::toNativeSeparators(dir.path()));
    }

    // The Working page's title names the format inside one message ("Saving SVG"), so
    // that a language places it where its grammar wants.
    void theTaskNameIsOneMessageWithTheFormat()
    {
        QVERIFY(loadTransparentResult());
        // Four tasks are started here, so the spy holds four names in order: two without a
        // translator and two with it.
        QSignalSpy started(model.get(), &MainModel::taskStartedNotification);
        model->saveVectorFiles({path("named.svg")});
        QVERIFY(waitIdle(*model));
        model->exportBitmapFiles({path("named.png")});
        QVERIFY(waitIdle(*model));
        {
            // With this translator installed, translated texts come back wrapped in angle
            // brackets. The expected names show that the verb and the format form one message,
            // while the trailing "..." stays outside it.
            MarkingTranslator translator("MainModel");
            QVERIFY(QCoreApplication::installTranslator(&translator));
            model->saveVectorFiles({path("marked.pdf")});
            QVERIFY(waitIdle(*model));
            model->exportBitmapFiles({path("marked.jpg")});
            QVERIFY(waitIdle(*model));
            // Removed before the translator leaves its scope, so no later lookup reaches a
            // destroyed object.
            QCoreApplication::removeTranslator(&translator);
        }
        QStringList names;
        for (const QList<QVariant>& signal : started)
            names << signal.first().toString();
        QCOMPARE(names, (QStringList{"Saving SVG...", "Exporting PNG...", "<Saving PDF>...", "<Exporting JPG>..."}));
    }

    void everyNameAfterAFailedSaveIsReportedUnwritten()
    {
        QVERIFY(loadTransparentResult());
        SaveLog log(*model);
        // The second name fails because its folder does not exist. The third is never attempted,
        // but it is still reported as unwritten.
        const QStringList names{path("first.svg"), path("missing-folder/second.pdf"), path("third.eps")};
        model->saveVectorFiles(names);
        QVERIFY(waitIdle(*model));
        QVERIFY(QFileInfo::exists(names[0]));
        QVERIFY(!QFileInfo::exists(names[2]));
        // Exactly one report per name: the first written, the failure, and the name after it,
        // which is also false.
        QCOMPARE(log.saved, (QList<bool>{true, false, false}));
        const QStringList boxes = window.calls.filter("showMessageBox");
        // One warning box covers both the failure and the name left unwritten after it.
        QCOMPARE(boxes.size(), 1);
        // A failure warns; it is not a notice.
        QVERIFY(boxes[0].startsWith(
            QStringLiteral("showMessageBox %1 [Failed To Save File]").arg(int(QMessageBox::Warning))));
        QVERIFY(boxes[0].contains("Could not open file for writing:\n" + names[1]));
        QVERIFY(boxes[0].contains(names[2]));
    }

    void aSaveOntoTheLoadedImageIsRefused_data()
    {
        QTest::addColumn<QString>("spelling");
        QTest::addColumn<bool>("bitmap");
        // Each row spells the loaded image's path differently: plainly, through a symbolic link to
        // its folder, or with "." and "..". The last row refuses a bitmap export through the link.
        QTest::newRow("vector, same path") << "pics/disc.png" << false;
        QTest::newRow("vector, through a linked folder") << "linked/disc.png" << false;
        QTest::newRow("vector, with dots") << "pics/../pics/./disc.png" << false;
        QTest::newRow("bitmap, through a linked folder") << "linked/disc.png" << true;
    }

    void aSaveOntoTheLoadedImageIsRefused()
    {
        QFETCH(QString, spelling);
        QFETCH(bool, bitmap);
        QVERIFY(loadTransparentResult());
        model->image = transparentPicture;
        // The link is created in every row, but it already exists after the first one. QFile::link
        // then fails, yet the isSymLink check still holds because the earlier link remains.
        QFile::link(path("pics"), path("linked"));
        QVERIFY(QFileInfo(path("linked")).isSymLink());
        // The source picture's bytes before the save; after the save they must be unchanged.
        const QByteArray before = readAll(transparentPicture);
        SaveLog log(*model);
        QSignalSpy started(model.get(), &MainModel::taskStartedNotification);

        const QString target = path(spelling);
        const QString other = path(bitmap ? "other.png" : "other.svg");
        // Removed first, so its existence afterwards proves that this run wrote it.
        QFile::remove(other);
        if (bitmap)
            model->exportBitmapFiles({target, other});
        else
            model->saveVectorFiles({target, other});
        QVERIFY(waitIdle(*model));

        QCOMPARE(readAll(transparentPicture), before);
        QVERIFY(QFileInfo::exists(other));
        // The refused target starts no task; only the other file's save does.
        QCOMPARE(started.count(), 1); // only the other file
        const QStringList boxes = window.calls.filter("showMessageBox");
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].contains(target));
        // saveCompleted is checked only for vector saves: false for the refused target, then true
        // for the other file.
        if (!bitmap)
            QCOMPARE(log.saved, (QList<bool>{false, true}));
    }

    void bitmapExportsKeepTransparencyOnlyInPng_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("warned");
        // Only PNG keeps transparency. Every other format comes out on white and triggers the
        // flatten warning.
        QTest::newRow("png") << "out.png" << 1.0 << true << false;
        QTest::newRow("bmp") << "out.bmp" << 1.0 << false << true;
        QTest::newRow("tif at twice the size") << "out.tif" << 2.0 << false << true;
        QTest::newRow("jpg at half the size") << "out.jpg" << 0.5 << false << true;
    }

    void bitmapExportsKeepTransparencyOnlyInPng()
    {
        QFETCH(QString, name);
        QFETCH(double, scale);
        QFETCH(bool, transparent);
        QFETCH(bool, warned);
        QVERIFY(loadTransparentResult());
        // Rows with scale 2.0 give 180x120 and rows with 0.5 give 45x30, following the rounding
        // checked below.
        model->setBitmapExportScale(scale);
        SaveLog log(*model);
        QSignalSpy failed(model->threadManager(), &ThreadManager::failedTask);
        model->exportBitmapFiles({path(name)});
        QVERIFY(waitIdle(*model));
        QCOMPARE(failed.count(), 0);
        // The window records warnOnBitmapSaveWithFlatten for formats that lose transparency.
        QCOMPARE(window.calls.contains("warnOnBitmapSaveWithFlatten"), warned);

        const QImage back(path(name));
        QVERIFY2(!back.isNull(), qPrintable(name));
        // Rounding to the nearest pixel: int(90 * 0.5 + 0.5) = 45 and int(60 * 0.5 + 0.5) = 30.
        QCOMPARE(back.size(), QSize(int(90 * scale + 0.5), int(60 * scale + 0.5)));
        // A corner lies outside the disc, where the picture is transparent.
        const QRgb corner = back.pixel(back.width() - 2, 1);
        const QRgb inside = back.pixel(int(30 * scale), int(30 * scale));
        if (transparent) {
            QVERIFY(back.hasAlphaChannel());
            QCOMPARE(qAlpha(corner), 0);
        } else {
            // Without an alpha channel, the transparent corner must come out opaque and near
            // white.
            QCOMPARE(qAlpha(corner), 255);
            QVERIFY(qRed(corner) > 245 && qGreen(corner) > 245 && qBlue(corner) > 245);
        }
        QCOMPARE(qAlpha(inside), 255);
        QVERIFY(qRed(inside) > 170 && qGreen(inside) < 70);

        // The export's own steps, between the start's and the end's zero.
        QVERIFY(QTest::qWaitFor([&] { return log.progress.contains(100); }, 2000));
        // The index of 10 must be above 0, so the start's zero comes before it. The five values
        // from there are the export's own steps, ending at the 100 that was awaited above.
        const int first = log.progress.indexOf(10);
        QVERIFY(first > 0);
        QCOMPARE(log.progress.mid(first - 1, 5), (QList<int>{0, 10, 45, 55, 100}));
        QCOMPARE(model->recentSaveDirectories().items.value(0), QDir::toNativeSeparators(dir.path()));
    }

    void aBitmapWriterThatFailsIsReported_data()
    {
        // The three ways an export can fail: the folder is missing, no writer exists for the
        // extension, or scale 0 leaves no picture to write.
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("scale");
        QTest::newRow("unwritable target") << "no-such-folder/out.png" << 1.0;
        QTest::newRow("no writer for the format") << "out.xyz" << 1.0;
        QTest::newRow("no picture at scale 0") << "empty.png" << 0.0;
    }

    void aBitmapWriterThatFailsIsReported()
    {
        QFETCH(QString, name);
        QFETCH(double, scale);
        QVERIFY(loadTransparentResult());
        model->setBitmapExportScale(scale);
        QSignalSpy failed(model->threadManager(), &ThreadManager::failedTask);
        // A failure must produce failedTask and never completedTask.
        QSignalSpy completed(model->threadManager(), &ThreadManager::completedTask);
        model->exportBitmapFiles({path(name)});
        QVERIFY(waitIdle(*model));
        QCOMPARE(completed.count(), 0);
        QCOMPARE(failed.count(), 1);
        // The failure signal's first argument carries the type of the task that failed.
        QCOMPARE(failed.at(0).at(0).value<ThreadTaskType>(), ThreadTaskType::ExportBitmap);
        // A failed export leaves no file behind, even a partial one.
        QVERIFY(!QFileInfo::exists(path(name)));
        const QStringList boxes = window.calls.filter("showMessageBox");
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].contains("Could not write the image file:\n" + path(name)));
    }

    void anExportOfSeveralFormatsNamesEveryFileNotWritten()
    {
        QVERIFY(loadTransparentResult());
        // The second name fails. The third is never written, but it must be named in the same
        // message box.
        const QStringList names{path("several.png"), path("no-folder/several.bmp"), path("several.tif")};
        model->exportBitmapFiles(names);
        QVERIFY(waitIdle(*model));
        QVERIFY(!QImage(names[0]).isNull());
        QVERIFY(!QFileInfo::exists(names[2]));
        const QStringList boxes = window.calls.filter("showMessageBox");
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].contains("Could not write the image file:\n" + names[1]));
        QVERIFY(boxes[0].contains("These files were not saved either:\n" + names[2]));
    }

    // The files after the failed one are asked for with their count, so that a language
    // speaks of one file or of several.
    void theFilesNotSavedEitherAreCounted()
    {
        QVERIFY(loadTransparentResult());
        const QStringList names{path("no-folder/counted.svg"), path("counted.pdf"), path("counted.eps")};
        // This translator shows plural lookups as "<text|n>". The expected "|2" proves that the
        // count of files left unsaved, here two, is passed along with the message.
        MarkingTranslator translator("MainModel");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        model->saveVectorFiles(names);
        QVERIFY(waitIdle(*model));
        QCoreApplication::removeTranslator(&translator);
        const QStringList boxes = window.calls.filter("showMessageBox");
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].contains("<These files were not saved either:|2>\n" + names[1] + "\n" + names[2]),
                 qPrintable(boxes[0]));
    }

    void saveAsProposesTheWholeBaseNameAndSavesTheAnswer()
    {
        QVERIFY(loadTransparentResult());
        // A dotted base name, so that the proposal must keep every dot except the last.
        model->image = path("pics/my.logo.v2.png");
        // The window's scripted answer to the save dialog.
        window.saveFileNames << path("chosen.svg");
        SaveLog log(*model);
        model->trySaveAsSingleFile();
        QVERIFY(waitIdle(*model));
        const QStringList asked = window.calls.filter("askSaveFileName");
        QCOMPARE(asked.size(), 1);
        // The dialog proposes the loaded image's folder and its whole base name without the
        // extension. Its filter list starts with the Illustrator and DXF entries, and the SVG
        // entry appears further on.
        QVERIFY2(asked[0].startsWith("askSaveFileName [Save Result As] [" + path("pics")
                                     + "/my.logo.v2] "
                                       "[Adobe Illustrator (*.ai);;Drawing Exchange Format (*.dxf);;"),
                 qPrintable(asked[0]));
        QVERIFY(asked[0].contains("Scalable Vector Graphics (*.svg)]"));
        QVERIFY(QFileInfo::exists(path("chosen.svg")));
        QCOMPARE(log.saved, QList<bool>{true});
    }

    void saveAsIsRefusedWithoutAResultOrWhileWorking()
    {
        // With no vector result, a single message box refuses the save.
        model->trySaveAsSingleFile();
        QCOMPARE(window.calls.filter("showMessageBox").size(), 1);
        QVERIFY(window.calls.last().contains("[Cannot Save Vector Image]"));

        QVERIFY(model->threadManager()->startLoadTask(transparentPicture, false));
        model->trySaveAsSingleFile();
        // While the load task runs, Save As is refused with a different title. In neither case is
        // a file name asked for.
        QVERIFY(window.calls.last().contains("[Cannot Save Vector Image While Processing]"));
        // The test waits for the load to finish so that cleanup destroys an idle model.
        QVERIFY(waitIdle(*model));
        QVERIFY(window.calls.filter("askSaveFileName").isEmpty());
    }

    void aTemporaryFileForDraggingLeavesTheRecentFoldersAlone_data()
    {
        QTest::addColumn<bool>("runFolder");
        QTest::newRow("the system's temporary folder") << false;
        QTest::newRow("the run's own folder below it") << true;
    }
    void aTemporaryFileForDraggingLeavesTheRecentFoldersAlone()
    {
        QFETCH(bool, runFolder);
        QVERIFY(loadTransparentResult());
        // Both the system's temporary folder and the run's private folder below it must be left
        // out of the recent folders.
        const QDir folder(runFolder ? privateTemporaryFolder() : QDir::tempPath());
        const QString temporary = folder.filePath("luar-drag-test.svg");
        model->saveFile(temporary);
        QVERIFY(waitIdle(*model));
        QVERIFY(QFileInfo::exists(temporary));
        // The file is removed so that it does not stay behind in the shared temporary folder.
        QFile::remove(temporary);
        QVERIFY(model->recentSaveDirectories().items.isEmpty());
    }

    void everyRequestedFileGetsExactlyOneReport()
    {
        QVERIFY(loadTransparentResult());
        model->image = transparentPicture;
        FileLog log(*model);
        // Written; the loaded image itself refused; a failure and the chain after it.
        model->saveVectorFiles({path("one.svg"), transparentPicture});
        QVERIFY(waitIdle(*model));
        model->saveVectorFiles({path("two.svg"), path("no-folder/three.pdf"), path("four.eps")});
        QVERIFY(waitIdle(*model));
        // A request replaced while it waits behind a running one is never written.
        model->saveVectorFiles({path("five.svg")});
        model->saveVectorFiles({path("six.svg")});
        model->saveVectorFiles({path("seven.svg")});
        QVERIFY(waitIdle(*model));
        // The regular expression matches only six.svg's reports, whatever their outcome.
        QCOMPARE(log.reports.filter(QRegularExpression("/six\\.svg\\|")), QStringList{path("six.svg") + "|false"});
        QVERIFY(!QFileInfo::exists(path("six.svg")));
        QVERIFY(log.reports.contains(path("seven.svg") + "|true"));
        // Five was cancelled by six's request, or finished first: reported once either way.
        QCOMPARE(log.reports.filter(QRegularExpression("/five\\.svg\\|")).size(), 1);
        // Whether five was cancelled or had finished, its single report is dropped, so the
        // remaining list has one fixed order.
        log.reports.removeAll(path("five.svg") + "|true");
        log.reports.removeAll(path("five.svg") + "|false");
        QCOMPARE(log.reports,
                 (QStringList{transparentPicture + "|false", path("one.svg") + "|true", path("two.svg") + "|true",
                              path("no-folder/three.pdf") + "|false", path("four.eps") + "|false",
                              path("six.svg") + "|false", path("seven.svg") + "|true"}));
    }

    void aFailedSaveSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // "@" in the expected text stands for the test folder and is replaced by it before the
        // comparison.
        QTest::newRow("a folder in the way") << "a-folder.svg"
                                             << "Could not open file for writing:\n@/a-folder.svg\nReason: is a folder";
        QTest::newRow("no such folder") << "none/x.svg"
                                        << "Could not open file for writing:\n@/none/x.svg\nReason: no such folder";
        QTest::newRow("a format that is not written") << "picture.xyz"
                                                      << "Could not save the file:\n@/picture.xyz\nReason: unknown "
                                                         "extension '.xyz'";
    }
    void aFailedSaveSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QVERIFY(loadTransparentResult());
        // The folder named like an SVG file is created in every row, but only the first row saves
        // onto it.
        QVERIFY(QDir(dir.path()).mkpath("a-folder.svg"));
        model->saveFile(path(name));
        QVERIFY(waitIdle(*model));
        const QStringList boxes = window.calls.filter("showMessageBox");
        QCOMPARE(boxes.size(), 1);
        // QString::replace changes `text` itself, so the expected message holds the real folder
        // path.
        QVERIFY2(boxes[0].contains(text.replace("@", dir.path())), qPrintable(boxes[0]));
    }

    // Cancel pressed while a file is being written: up to the rename the old file stays,
    // no temporary file remains and the file is reported as not saved; a cancel that
    // comes once the file is renamed is too late, and the save is reported as done.
    void aCancelledSaveKeepsTheOldFileAndOneThatCompletedSaysSo_data()
    {
        QTest::addColumn<QString>("name");
        // With lastLook false, the cancel comes at the first look; with lastLook true, at the last
        // one. afterAnswer decides whether that look already sees it.
        QTest::addColumn<bool>("lastLook");
        QTest::addColumn<bool>("afterAnswer");
        QTest::addColumn<bool>("written");
        QTest::newRow("vector, before the rename") << "drawing.svg" << true << false << false;
        QTest::newRow("vector, after the rename") << "drawing.svg" << true << true << true;
        QTest::newRow("bitmap, while it is painted") << "picture.png" << false << false << false;
        QTest::newRow("bitmap, before the rename") << "picture.png" << true << false << false;
        QTest::newRow("bitmap, after the rename") << "picture.png" << true << true << true;
    }
    void aCancelledSaveKeepsTheOldFileAndOneThatCompletedSaysSo()
    {
        QFETCH(QString, name);
        QFETCH(bool, lastLook);
        QFETCH(bool, afterAnswer);
        QFETCH(bool, written);
        QVERIFY(loadTransparentResult());
        // A separate folder per row, named from its tag (e.g. "vector-before-the-rename"), so that
        // the entry check below sees only this row's files.
        const QString folder = path(QString(QTest::currentDataTag()).replace(' ', '-').remove(','));
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + "/" + name;
        const bool vector = name.endsWith(".svg");
        const auto save = [&] {
            if (vector)
                model->saveFile(target);
            else
                model->exportBitmapFiles({target});
            return waitIdle(*model);
        };
        // The first save runs through the tap with cancelAt at 0, so it is never cancelled and
        // only counts its looks.
        CancelAtALook tap(*model);
        // The uninterrupted write: what it writes and how often it looks at the cancel.
        QVERIFY(save());
        const QByteArray complete = readAll(target);
        QVERIFY(!complete.isEmpty());
        // The number of looks in a full write. For lastLook rows this becomes cancelAt, so the
        // cancel lands on the final look.
        const int looks = tap.looks;
        QVERIFY(looks > 0);

        {
            // The full output is replaced with known bytes, so a cancelled save must leave exactly
            // these.
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("the old file") > 0);
        }
        tap.looks = 0;
        tap.cancelAt = lastLook ? looks : 1;
        tap.afterAnswer = afterAnswer;
        SaveLog log(*model);
        FileLog files(*model);
        // A cancel is no error of the worker's.
        QTest::failOnWarning(QRegularExpression("unexpected error"));
        QVERIFY(save());
        // A cancelled save keeps the old bytes. A cancel that arrives after the final look's
        // answer leaves the complete new file.
        QCOMPARE(readAll(target), written ? complete : QByteArray("the old file"));
        // Only the target remains. Hidden files are counted too, so a leftover temporary file
        // would fail the check.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{name});
        // Exactly one per-file report, matching whether the file was written.
        QCOMPARE(files.reports, QStringList{target + (written ? "|true" : "|false")});
        if (vector)
            QCOMPARE(log.saved, QList<bool>{written});
        // A cancel, whether in time or too late, shows no message box.
        QVERIFY(window.calls.filter("showMessageBox").isEmpty());
        // A bitmap cancelled while it is painted stops there: nothing is painted further.
        if (!vector && !lastLook) {
            // The wait lets queued progress arrive. 45 is the step that follows painting in a full
            // export's 0, 10, 45, 55, 100, so its absence shows that painting stopped.
            QTest::qWait(50);
            QVERIFY2(!log.progress.contains(45), qPrintable(QString::number(log.progress.size())));
        }
    }

    void anExtensionInCapitalsStillChoosesTheFormat()
    {
        QVERIFY(loadTransparentResult());
        // Both save paths are covered: saveFile with "SVG" and saveVectorFiles with "Pdf".
        model->saveFile(path("Logo.SVG"));
        QVERIFY(waitIdle(*model));
        model->saveVectorFiles({path("Logo.Pdf")});
        QVERIFY(waitIdle(*model));
        QVERIFY(window.calls.filter("showMessageBox").isEmpty());
        QVERIFY(readAll(path("Logo.SVG")).contains("<svg"));
        QVERIFY(readAll(path("Logo.Pdf")).startsWith("%PDF"));
    }

    void anExportLargerThanTheMemoryAllowsIsRefused()
    {
        // 20,000 KiB available: room for the export of 1.7 million pixels, at 12 bytes a
        // pixel (the picture, an encoder's copy and the encoded file).
        ScriptedPlatformServices services(PhysicalMemory{200000, 20000});
        QVERIFY(loadTransparentResult());
        FileLog log(*model);
        QSignalSpy started(model.get(), &MainModel::taskStartedNotification);
        model->setBitmapExportScale(20.0); // 1800 x 1200
        model->exportBitmapFiles({path("huge.png")});
        QVERIFY(waitIdle(*model));
        // The refusal comes before any task starts, yet the name still gets its single false
        // report.
        QCOMPARE(started.count(), 0);
        QVERIFY(!QFileInfo::exists(path("huge.png")));
        QCOMPARE(log.reports, QStringList{path("huge.png") + "|false"});
        const QStringList boxes = window.calls.filter("showMessageBox");
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].contains("[Bitmap Too Large]") && boxes[0].contains("1800x1200"), qPrintable(boxes[0]));

        model->setBitmapExportScale(10.0); // 900 x 600
        model->exportBitmapFiles({path("large.png")});
        QVERIFY(waitIdle(*model));
        QCOMPARE(QImage(path("large.png")).size(), QSize(900, 600));
    }

    void anExportBeyondTheEngineProcessingLimitIsWritten()
    {
        // 75 million pixels, far beyond the 20 million the engine processes, with the
        // memory for it available (the model's services report plenty).
        const QString picture = path("pics/small.png");
        QVERIFY(discPicture(500, 375, QColor(240, 240, 240), QColor(200, 30, 30)).save(picture));
        QVERIFY(runToVectorResult(*model, picture, logoSettings()));
        model->setBitmapExportScale(20.0);
        model->exportBitmapFiles({path("poster.png")});
        QVERIFY(waitIdle(*model));
        QVERIFY2(window.calls.filter("showMessageBox").isEmpty(), qPrintable(window.calls.join('\n')));
        QProcess identify;
        // Reads the size with ImageMagick's identify rather than Qt, so the dimensions are checked
        // by a reader outside this program.
        identify.start("identify", {"-format", "%w %h", path("poster.png")});
        QVERIFY(identify.waitForFinished(30000) && identify.exitCode() == 0);
        QCOMPARE(identify.readAllStandardOutput().trimmed(), QByteArray("10000 7500"));
    }

    // The engine keeps the half-transparent blue box premultiplied; the bitmap export
    // paints it in its own colour at alpha 128: so a PNG holds it, and a BMP shows it on
    // white as the picture does. Two levels are what premultiplying the colour loses.
    void aHalfTransparentShapeIsExportedInItsOwnColour_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("expected");
        // The BMP value is the blue (30, 60, 200) at alpha 128 over white. For example, red is 30
        // * 128 / 255 + 255 * 127 / 255, which is about 15 + 127 = 142; green gives 157 and blue
        // 227.
        QTest::newRow("png keeps the alpha") << "boxes.png" << QColor(30, 60, 200, 128);
        QTest::newRow("bmp on white") << "boxes.bmp" << QColor(142, 157, 227);
    }

    void aHalfTransparentShapeIsExportedInItsOwnColour()
    {
        QFETCH(QString, name);
        QFETCH(QColor, expected);
        const QString picture = path("pics/boxes.png");
        QVERIFY(halfTransparentBoxes().save(picture));
        model->setFlattenImage(FlattenImageCommandType::Preserve);
        QVERIFY(runToVectorResult(*model, picture, logoSettings(FlattenImageModePreserve)));
        model->exportBitmapFiles({path(name)});
        QVERIFY(waitIdle(*model));

        // Converted to non-premultiplied ARGB32, so the PNG's pixel shows the shape's own colour
        // with its alpha of 128.
        const QImage back = QImage(path(name)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(back.size(), QSize(160, 120));
        // Unlike the preview, the export has no one-unit margin, so image coordinates are read
        // directly: the blue box at x 115 and the red one at x 40.
        const QColor blue = back.pixelColor(115, 60);
        const bool near = std::abs(blue.red() - expected.red()) <= 2 && std::abs(blue.green() - expected.green()) <= 2
                          && std::abs(blue.blue() - expected.blue()) <= 2
                          && std::abs(blue.alpha() - expected.alpha()) <= 2;
        QVERIFY2(near, qPrintable(QStringLiteral("%1 alpha %2").arg(blue.name()).arg(blue.alpha())));
        QCOMPARE(back.pixelColor(40, 60), QColor(200, 30, 30));
    }

    void aBitmapAtTwiceTheSizeIsTheResultRenderedTwiceAsLarge()
    {
        // An opaque picture, so that every format shows the same pixels.
        const QString picture = path("pics/opaque.png");
        QVERIFY(discPicture(90, 60, QColor(240, 240, 240), QColor(200, 30, 30)).save(picture));
        QVERIFY(runToVectorResult(*model, picture, logoSettings()));
        // The SVG is saved before the scale changes, so the reference shows the same result.
        model->saveFile(path("same.svg"));
        QVERIFY(waitIdle(*model));
        model->setBitmapExportScale(2.0);
        const QStringList formats{"png", "jpg", "bmp", "tif"};
        for (const QString& format : formats) {
            model->exportBitmapFiles({path("twice." + format)});
            QVERIFY(waitIdle(*model));
        }

        // The SVG of the same result through an independent renderer, one point a pixel.
        QProcess render;
        render.start("rsvg-convert",
                     {"-z", "2", "-d", "72", "-p", "72", "-o", path("reference.png"), path("same.svg")});
        QVERIFY(render.waitForFinished(30000) && render.exitCode() == 0);
        const QImage reference(path("reference.png"));
        QCOMPARE(reference.size(), QSize(180, 120));
        for (const QString& format : formats) {
            const QImage exported(path("twice." + format));
            QCOMPARE(exported.size(), QSize(180, 120));
            // The reference is laid on white first, because rsvg-convert leaves the page
            // transparent.
            const double difference = meanDifference(exported, reference);
            QVERIFY2(difference < 1.0, qPrintable(format + ": " + QString::number(difference)));
            // An independent reader sees the same picture.
            QProcess identify;
            identify.start("identify", {"-format", "%w %h", path("twice." + format)});
            QVERIFY(identify.waitForFinished(30000) && identify.exitCode() == 0);
            QCOMPARE(identify.readAllStandardOutput().trimmed(), QByteArray("180 120"));
        }
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT test class is
// declared in this .cpp file.
QTEST_MAIN(MainModelSavingTest)
#include "MainModelSavingTest.moc"

// Taking a new image into the model: a real file through the load task, files that
// must not be read, a load that fails or is cancelled, the clipboard, the size limits with the resize offer and the
// shrink when leaving the wizard-mode page, and the colour the engine sees for a
// flattened pixel.
#include <QtTest>

#include "FakeMainWindow.h"
#include "FileUtilities.h"
#include "ImageLibrary.h"
#include "LuController.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "MostRecentItemList.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorResultFixture.h"
#include "VectorizationSettings.h"

#include <Magick++.h>

#include <sys/stat.h>

#include <memory>

namespace {

// Tests that load a picture copy this sample into their own temporary folder first, so the path
// the model opens and remembers belongs to the test; the sample itself is only read for its bytes.
const QString kLogo = samplePicture(QStringLiteral("sample-logo.png"));

// CRC of a PNG chunk (its type and data).
quint32 pngCrc(const QByteArray& bytes)
{
    // This is the CRC-32 that PNG uses: start with all bits set, shift one bit at a time with the
    // reflected polynomial, and invert at the end; for the nine bytes "123456789" it gives the
    // well-known check value 0xcbf43926.
    quint32 c = 0xffffffffu;
    for (const char byte : bytes) {
        // The quint8 cast stops a negative char from being sign-extended. Without it, the byte
        // 0xff would become 0xffffffff and flip all 32 bits instead of the low eight.
        c ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    // The final inversion completes the standard value, which is written big-endian into the
    // chunk.
    return c ^ 0xffffffffu;
}

// Holds the arguments of the last showResizeFrame signal. init connects a lambda that replaces the
// whole struct on each emission, carrying the running count forward.
struct ResizeFrame
{
    bool shown = false;
    // message is the explanation shown; small and large are the labels of the two choices, such as
    // "650x650 (Recommended)" and "Leave unchanged" or a size that memory allows.
    QString message, small, large;
    // The number of showResizeFrame emissions since init; each emission adds one to the previous
    // value.
    int count = 0;
};

} // namespace

// Each slot runs on a fresh model: init builds it and cleanup destroys it. The model, the fake
// window and the services come from the privately inherited ModelUnderTest.
class MainModelImageTest : public QObject, private ModelUnderTest
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Records the page read at the moment each wizardPageChanged fires. The same page can appear
    // twice in a row, so a test that checks the sequence removes repeats first.
    QList<WizardPageIdType> pages;
    // Reset in init, so a test only sees resize offers made during its own run.
    ResizeFrame frame;

    // Each test has its own QTemporaryDir, so the default name never meets a file left by an
    // earlier test.
    QString copyOfLogo(const QString& name = QStringLiteral("logo.png"))
    {
        // The copy lands in the temporary folder; folder and recent-directory checks depend on
        // this being the test's own folder.
        const QString path = dir->filePath(name);
        QFile::copy(kLogo, path);
        return path;
    }

    // The fake window logs each call as one string, so this matches "showMessageBox" first and
    // then the title written in square brackets.
    bool messageShown(const QString& title) const
    {
        return !window.calls.filter(QStringLiteral("showMessageBox")).filter("[" + title + "]").isEmpty();
    }

    // The text of the last message box with this title (its detailed text is empty).
    QString messageText(const QString& title) const
    {
        // The head includes the opening bracket of the text, so a title that merely appears inside
        // another box's text does not match.
        const QString head = "[" + title + "] [";
        // Walking backwards returns the newest matching box when several have been shown.
        for (auto call = window.calls.crbegin(); call != window.calls.crend(); ++call) {
            if (!call->startsWith(QStringLiteral("showMessageBox")) || !call->contains(head))
                continue;
            // The text runs from the end of the head to the last "] [", which opens the empty
            // detailed text. For "showMessageBox 2 [T] [a\nb] [] 1024" this yields "a\nb". The
            // extraction holds only while the detailed text itself contains no "] [".
            const qsizetype from = call->indexOf(head) + head.size();
            return call->mid(from, call->lastIndexOf(QStringLiteral("] [")) - from);
        }
        // With no matching box the result is empty. A caller that splits it gets one empty line,
        // so its line-count check fails.
        return QString();
    }

    // Cancel is asked on the Working page at once, or after the decode had finished,
    // so that the load completes just before the cancel arrives.
    void cancelLoadOf(const QString& path, bool decodeFinishedFirst)
    {
        // The spy is made before the load starts, so a cancel signal sent at any later point is
        // counted.
        QSignalSpy cancelled(model->threadManager(), &ThreadManager::cancelledTask);
        model->setImageFilename(path);
        // Reaching the Working page shows that the file was handed to the load task rather than
        // refused at once; otherwise there would be nothing to cancel.
        QCOMPARE(model->wizardPage(), WizardPageIdType::Working);
        if (decodeFinishedFirst)
            model->threadManager()->waitForWorker();
        // When the decode has already finished, the result and the cancel are both pending. The
        // model must still treat the load as cancelled.
        model->cancelTask();
        QVERIFY(waitUntilIdle(*model));
        // Exactly one cancellation is expected, neither none nor a repeat when the decode had
        // already ended.
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(!model->controller()->hasStagedImage());
        // A cancelled load must not add the file to the recent list, just as a failed load does
        // not.
        QVERIFY(!model->recentFileNames().contains(path));
    }

private slots:
    // Runs once for the whole process, before any init.
    void initTestCase() { prepareProcess(); }

    void init()
    {
        // The model is made before the connections below, because they are made on model.get() and
        // read the model inside their lambdas.
        makeModel();
        dir = std::make_unique<QTemporaryDir>();
        pages.clear();
        frame = ResizeFrame();
        // The page is read from the model when the signal arrives, not passed as an argument.
        connect(model.get(), &MainModel::wizardPageChanged, this, [this] { pages << model->wizardPage(); });
        connect(model.get(), &MainModel::showResizeFrame, this, [this](bool shown, QString m, QString s, QString l) {
            // The count is taken from the struct being replaced, so it keeps climbing across
            // emissions.
            frame = ResizeFrame{shown, m, s, l, frame.count + 1};
        });
    }

    // Destroying the model here ends the connections made in init and in the tests, because they
    // all hang on it.
    void cleanup() { destroyModel(); }

    void aRealPictureGoesThroughTheWorkingPageToTheWizardModePage()
    {
        const QString path = copyOfLogo();
        QSignalSpy images(model.get(), &MainModel::imageChanged);
        QSignalSpy titles(model.get(), &MainModel::updateWindowTitle);
        model->setImageFilename(path);
        QCOMPARE(model->wizardPage(), WizardPageIdType::Working);
        QCOMPARE(window.progressMaximum, 0); // a busy display while loading
        QVERIFY(waitUntilIdle(*model));

        // std::unique only drops adjacent repeats, so the check still sees a return to an earlier
        // page if one happened.
        pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
        QCOMPARE(pages, (QList<WizardPageIdType>{WizardPageIdType::Working, WizardPageIdType::WizardMode}));
        QCOMPARE(images.last().at(0).toBool(), true);
        QCOMPARE(titles.last().at(0).toString(), QString("logo.png"));
        // The sample is 480 pixels wide. The height is taken from the controller, so the check
        // holds whatever the sample's height is.
        QCOMPARE(model->bitmap().size(), QSize(480, model->controller()->imageHeight()));
        QCOMPARE(model->recentFileNames(), QStringList{path});
        // Details read "width x height, " followed by the formatted file size, for example "480x"
        // plus the height, then the size of the copied file.
        QCOMPARE(model->recentFileDetails(), QStringList{QStringLiteral("480x%1, ").arg(model->bitmap().height())
                                                         + formatFileSize(QFileInfo(path).size())});
        // The recent-file icon is scaled to 32 pixels wide.
        QCOMPARE(model->recentFileIcons().first().width(), 32);
        // canonicalFilePath resolves symbolic links, so the comparison holds where the temporary
        // folder is reached through one.
        const QString folder = QFileInfo(dir->path()).canonicalFilePath();
        QCOMPARE(model->currentDirectory(), folder);
        QCOMPARE(model->recentImageDirectories().items, QStringList{folder});
        // The sample is far below the size limit, so no resize offer is made.
        QCOMPARE(frame.shown, false);
        QCOMPARE(model->imageFilename(), path);
        QVERIFY(model->isLoadedImageFile(path));
    }

    void aMissingFileLeavesTheRecentFilesWithAMessage()
    {
        const QString path = copyOfLogo();
        model->setImageFilename(path);
        QVERIFY(waitUntilIdle(*model));
        // The picture has been read once; removing the file makes the second open of the same path
        // fail.
        QVERIFY(QFile::remove(path));
        QSignalSpy images(model.get(), &MainModel::imageChanged);

        model->setImageFilename(path);
        QVERIFY(waitUntilIdle(*model));
        QVERIFY(!model->recentFileNames().contains(path));
        QVERIFY(model->recentFileDetails().isEmpty());
        // The whole logged call is compared, including the warning icon and the single OK button
        // passed as integers.
        QVERIFY(window.calls.contains(
            QStringLiteral("showMessageBox %1 [Failed To Open File] [Failed to open the file:\n%2\nno such file] [] %3")
                .arg(int(QMessageBox::Warning))
                .arg(path)
                .arg(int(QMessageBox::Ok))));
        // The picture read from it before is still in memory, and stays.
        QCOMPARE(model->wizardPage(), WizardPageIdType::WizardMode);
        QVERIFY(model->haveImage());
        // The image already shown stays in memory, so no imageChanged is sent.
        QVERIFY(images.isEmpty());
    }

    void onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        // These kinds are not regular files; a reader could wait forever on a pipe with no writer,
        // or never reach the end of /dev/zero.
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("character device") << "device";
        QTest::newRow("folder") << "folder";
    }

    void onlyRegularFilesAreRead()
    {
        QFETCH(QString, kind);
        QString path;
        if (kind == "fifo") {
            path = dir->filePath("pipe.png");
            // mkfifo returns 0 on success; 0600 lets only the owner read and write.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "device") {
            // /dev/zero is a character device present on POSIX systems, so no setup is needed.
            path = "/dev/zero";
        } else {
            path = dir->filePath("folder.png");
            // The folder is named like a picture, so the extension alone cannot be what refuses
            // it.
            QVERIFY(QDir().mkdir(path));
        }
        model->setImageFilename(path);
        // Refused at once: no task was started that could block on the file.
        QVERIFY(model->isTaskIdle());
        QVERIFY(messageShown("Failed To Open File"));
        // Nothing was loaded before, so the model stays on the LoadImage page.
        QCOMPARE(model->wizardPage(), WizardPageIdType::LoadImage);
        QVERIFY(!model->haveImage());
    }

    void aFailedLoadSaysWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        // Each reason is a prefix of the third line. Those ending in "(" or "x " go on with
        // numbers the test does not fix.
        QTest::newRow("empty file") << "empty"
                                    << "empty file";
        QTest::newRow("text file") << "text"
                                   << "not a supported picture format";
        QTest::newRow("truncated PNG") << "truncated"
                                       << "truncated (";
        QTest::newRow("folder") << "folder"
                                << "is a folder";
        QTest::newRow("missing file") << "missing"
                                      << "no such file";
        QTest::newRow("unreadable file") << "unreadable"
                                         << "permission denied";
        QTest::newRow("too large for memory") << "huge"
                                              << "too large for memory (";
        QTest::newRow("wider than the side limit") << "wide"
                                                   << "wider or taller than 16000 pixels (16001 x ";
    }

    void aFailedLoadSaysWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // Every kind uses a ".png" name, so the message depends on the contents, not the
        // extension. The "missing" kind writes nothing at all.
        const QString path = dir->filePath(kind + QStringLiteral(".png"));
        // Returns true only if the file opened and every byte was written.
        const auto write = [&path](const QByteArray& bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QFile logo(kLogo);
        QVERIFY(logo.open(QIODevice::ReadOnly));
        QByteArray png = logo.readAll();
        if (kind == "empty") {
            QVERIFY(write(QByteArray()));
        } else if (kind == "text") {
            QVERIFY(write("This is a text file, not a picture.\n"));
        } else if (kind == "truncated") {
            // Cutting the file in half keeps the signature and header whole, but removes part of
            // the image data.
            QVERIFY(write(png.left(png.size() / 2)));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == "unreadable") {
            QVERIFY(write(png));
            // With only the owner's write bit left, an ordinary user cannot read the file.
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
            QFile probe(path);
            // Some users, such as root, read the file anyway, so the row is skipped rather than
            // failed.
            if (probe.open(QIODevice::ReadOnly))
                QSKIP("this user reads files without read permission");
        } else if (kind == "huge" || kind == "wide") {
            // The header claims 12000 x 12000 pixels, beyond the decoding bound, or a
            // width of 16001 pixels, beyond the side limit.
            const QByteArray side("\x00\x00\x2e\xe0", 4);
            // In a PNG, an 8-byte signature comes first, then the IHDR chunk: its length at offset
            // 8, its type at 12, then width at 16 and height at 20, each 4 bytes big-endian.
            png.replace(16, 4, kind == "huge" ? side : QByteArray("\x00\x00\x3e\x81", 4));
            // Both kinds use the same height; only the width differs between them.
            png.replace(20, 4, side);
            // The chunk CRC covers the type and the 13 data bytes, which is 17 bytes from offset
            // 12. It is recomputed so the changed size, not a stale checksum, is what the loader
            // meets.
            const quint32 crc = pngCrc(png.mid(12, 17));
            for (int i = 0; i < 4; ++i)
                png[29 + i] = char(crc >> (24 - 8 * i));
            QVERIFY(write(png));
        }

        model->setImageFilename(path);
        QVERIFY(waitUntilIdle(*model));
        // The message has three lines: a fixed heading, the path, and the reason.
        const QStringList lines = messageText(QStringLiteral("Failed To Open File")).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("Failed to open the file:"));
        QCOMPARE(lines[1], path);
        // On a mismatch the actual reason is printed, which shows what the loader said.
        QVERIFY2(lines[2].startsWith(reason), qPrintable(lines[2]));
        QCOMPARE(model->wizardPage(), WizardPageIdType::LoadImage);
        QVERIFY(!model->haveImage());
    }

    void aPictureThatCannotBeOpenedLeavesTheConvertedOneAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("truncated PNG, through the load task") << "truncated";
        QTest::newRow("missing file, refused at once") << "missing";
    }

    void aPictureThatCannotBeOpenedLeavesTheConvertedOneAsItWas()
    {
        QFETCH(QString, kind);
        const QString logo = copyOfLogo();
        // This leaves a finished conversion in the model, which the failed open must not disturb.
        QVERIFY(VectorResultFixture::runToVectorResult(*model, logo, VectorResultFixture::logoSettings()));
        model->setWizardPage(WizardPageIdType::ReviewResult);
        QVERIFY(waitUntilIdle(*model));
        // copy() makes a deep copy, so the later comparison is against the pixels as they were,
        // not a shared image.
        const QImage bitmap = model->bitmap().copy();
        const int shapes = model->controller()->shapeCount();
        QVERIFY(shapes > 0);

        // For the "missing" row, broken.png is never created; the refusal comes before any task is
        // started.
        const QString broken = dir->filePath(QStringLiteral("broken.png"));
        if (kind == "truncated") {
            QFile source(kLogo);
            QVERIFY(source.open(QIODevice::ReadOnly));
            QFile file(broken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Half the bytes keep a valid header, so the file passes the first checks and fails
            // inside the load task.
            file.write(source.readAll().left(int(source.size() / 2)));
        }
        QSignalSpy resets(model.get(), &MainModel::mainModelReset);
        model->setImageFilename(broken);
        QVERIFY(waitUntilIdle(*model));

        QVERIFY(messageShown(QStringLiteral("Failed To Open File")));
        // No reset means the result, edits and page of the earlier picture were never cleared.
        QCOMPARE(resets.count(), 0);
        QCOMPARE(model->wizardPage(), WizardPageIdType::ReviewResult);
        QCOMPARE(model->imageFilename(), logo);
        QVERIFY(model->haveVectorResult());
        QCOMPARE(model->controller()->shapeCount(), shapes);
        QCOMPARE(model->bitmap(), bitmap);
        QCOMPARE(model->controller()->imageWidth(), bitmap.width());
        QVERIFY(!model->recentFileNames().contains(broken));
    }

    void aSecondPictureReplacesTheFirstAndItsResult()
    {
        QVERIFY(VectorResultFixture::runToVectorResult(*model, copyOfLogo(), VectorResultFixture::logoSettings()));
        const QString second = dir->filePath(QStringLiteral("second.png"));
        // A small two-colour picture, so its size and corner colour show plainly that the bitmap
        // was replaced.
        QVERIFY(twoColourPicture(40, 30).save(second));
        QSignalSpy resets(model.get(), &MainModel::mainModelReset);

        model->setImageFilename(second);
        QVERIFY(waitUntilIdle(*model));
        // Exactly one reset: the new picture throws away the first one's result once.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model->wizardPage(), WizardPageIdType::WizardMode);
        QCOMPARE(model->imageFilename(), second);
        QVERIFY(!model->haveVectorResult());
        QCOMPARE(model->controller()->shapeCount(), 0);
        QCOMPARE(model->bitmap().size(), QSize(40, 30));
        QCOMPARE(model->bitmap().pixel(0, 0), QColor(250, 250, 250).rgb());
        QCOMPARE(model->recentFileNames().first(), second);
    }

    void aCancelledLoadWithoutAPictureShowsTheLoadImagePage_data()
    {
        QTest::addColumn<bool>("decodeFinishedFirst");
        QTest::newRow("cancel at once") << false;
        QTest::newRow("cancel after the decode") << true;
    }

    void aCancelledLoadWithoutAPictureShowsTheLoadImagePage()
    {
        QFETCH(bool, decodeFinishedFirst);
        cancelLoadOf(copyOfLogo(), decodeFinishedFirst);
        // A failed QCOMPARE inside the helper returns only from the helper, so this check stops
        // the test before it makes further, misleading comparisons.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(model->wizardPage(), WizardPageIdType::LoadImage);
        QVERIFY(!model->haveImage());
        QVERIFY(model->imageFilename().isEmpty());
        // Zero width shows that the controller holds no image, not just that the page changed.
        QCOMPARE(model->controller()->imageWidth(), 0);
    }

    // Cancel means "do not open this": the picture on show keeps its result, its
    // segmentation edits with their undo history, its title and its page, as after a
    // load that fails.
    void aCancelledLoadKeepsThePictureResultAndEditsOnShow_data()
    {
        // Uses the same two rows: cancel at once, and cancel after the decode.
        aCancelledLoadWithoutAPictureShowsTheLoadImagePage_data();
    }

    void aCancelledLoadKeepsThePictureResultAndEditsOnShow()
    {
        QFETCH(bool, decodeFinishedFirst);
        const QString logo = copyOfLogo(QStringLiteral("before.png"));
        // The picture must be segmented before strokes can be drawn on the editing page.
        QVERIFY(segmentFile(*model, logo));
        // Two strokes on the editing page, then Update.
        model->setWizardPage(WizardPageIdType::EditSegmentation);
        const ArgbColor red = VectorizationSettings::colorToArgbF(QColor(200, 30, 30));
        for (const double y : {40.5, 80.5})
            model->takeAction(ToolActionRecord(int(InputModeType::Pencil), 300, int(y), 300.5, y, 20.5, y, red.data()),
                              true);
        // Update sends the strokes to the engine; waiting lets the result finish before it is
        // recorded.
        model->processNextPress();
        QVERIFY(waitUntilIdle(*model));
        model->setWizardPage(WizardPageIdType::ExportResultAdvanced);
        QCOMPARE(model->wizardPage(), WizardPageIdType::ExportResultAdvanced);
        // A copy of the recorded strokes, compared whole after the cancel.
        const std::vector<ToolActionRecord> edits = model->currentSettings()->engineSettings().toolActions;
        QCOMPARE(edits.size(), size_t(2));
        const QImage bitmap = model->bitmap().copy();
        // The segmentation layer is copied as well, so edits drawn on it are checked pixel for
        // pixel.
        const QImage layer = model->segmentationLayerImage().copy();
        const int shapes = model->controller()->shapeCount();
        QVERIFY(model->haveVectorResult());
        QSignalSpy resets(model.get(), &MainModel::mainModelReset);
        QSignalSpy titles(model.get(), &MainModel::updateWindowTitle);

        cancelLoadOf(copyOfLogo(), decodeFinishedFirst);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(resets.count(), 0);
        // No title update means the window still names the earlier file.
        QCOMPARE(titles.count(), 0);
        QCOMPARE(model->wizardPage(), WizardPageIdType::ExportResultAdvanced);
        QCOMPARE(model->imageFilename(), logo);
        QCOMPARE(model->bitmap(), bitmap);
        QCOMPARE(model->controller()->imageWidth(), bitmap.width());
        QVERIFY(model->haveVectorResult());
        QCOMPARE(model->controller()->shapeCount(), shapes);
        QCOMPARE(model->segmentationLayerImage(), layer);
        QVERIFY(model->currentSettings()->engineSettings().toolActions == edits);
        // The history still works: undo takes the last stroke back.
        model->setWizardPage(WizardPageIdType::EditSegmentation);
        // Undo must still see both strokes: after it, one stroke remains and one can be redone.
        model->undoSegEdit();
        QCOMPARE(model->currentSettings()->engineSettings().toolActions.size(), size_t(1));
        QCOMPARE(model->currentSettings()->engineSettings().redoActions.size(), size_t(1));
    }

    void theSizeLimitsOfferASmallerImage_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("memoryKnown");
        QTest::addColumn<uint>("totalKiB");
        QTest::addColumn<uint>("availableKiB");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("large");
        // 64 << 20 KiB is 64 GiB, far more than any test picture needs, so only the pixel limit
        // decides.
        const uint plenty = 64u << 20;
        // 1600 x 1000 is exactly 1,600,000 pixels, so the limit is inclusive and no offer is made.
        QTest::newRow("exactly the recommended size") << 1600 << 1000 << true << plenty << plenty << false << "";
        // 1,600,001 is only 13 x 123077, wider than the image library takes; 1,600,002
        // is the nearest size above the limit that it loads.
        QTest::newRow("just above") << 103 << 15534 << true << plenty << plenty << true << "Leave unchanged";
        // With memory unknown, only the pixel limit applies; 1000 x 1000 lies under it.
        QTest::newRow("unknown memory: only the recommended size") << 1000 << 1000 << false << 0u << 0u << false << "";
        // 2000 x 1000 is 2,000,000 pixels, over the limit, so the offer appears even without
        // memory figures.
        QTest::newRow("unknown memory, large") << 2000 << 1000 << false << 0u << 0u << true << "Leave unchanged";
        // 1000 x max(100000 / 200, 50000 / 100) = 500,000 pixels.
        QTest::newRow("beyond the memory") << 1000 << 1000 << true << 100000u << 50000u << true << "500x500";
    }

    void theSizeLimitsOfferASmallerImage()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, memoryKnown);
        QFETCH(uint, totalKiB);
        QFETCH(uint, availableKiB);
        QFETCH(bool, shown);
        QFETCH(QString, large);
        // nullopt stands for a system whose memory cannot be read; this row must still decide on
        // pixels alone.
        services->memory =
            memoryKnown ? std::optional<PhysicalMemory>(PhysicalMemory{totalKiB, availableKiB}) : std::nullopt;
        // A clipboard image is taken without a load task, so the page and the offer are already
        // set when this returns.
        model->setImageFromClipboardImage(twoColourPicture(w, h));
        QCOMPARE(model->wizardPage(), WizardPageIdType::WizardMode);
        QCOMPARE(frame.shown, shown);
        if (!shown)
            return;
        QCOMPARE(frame.large, large);
        int factor = 0, sw = 0, sh = 0;
        // The expected small label is computed with the controller's own routine and the same
        // 1,600,000 limit, so the test follows its rounding.
        LuController::computeShrinkSize(w, h, 1600000, factor, sw, sh);
        QCOMPARE(frame.small, QStringLiteral("%1x%2 (Recommended)").arg(sw).arg(sh));
        QVERIFY(frame.message.startsWith(QStringLiteral("Your image is %1x%2 pixels.").arg(w).arg(h)));
        // The memory explanation appears exactly when the large choice is a size bound by memory
        // rather than "Leave unchanged".
        QCOMPARE(frame.message.contains("available memory"), large != "Leave unchanged");
    }

    void leavingTheWizardModePageShrinksOnce_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("memoryKnown");
        QTest::addColumn<bool>("shrinks");
        // Choice 0 shrinks to the recommended size; choice 1 leaves the image unchanged, as
        // shrinkImageAsNeeded reports.
        QTest::newRow("recommended size") << 0 << true << true;
        QTest::newRow("left unchanged") << 1 << true << false;
        QTest::newRow("left unchanged, unknown memory") << 1 << false << false;
    }

    void leavingTheWizardModePageShrinksOnce()
    {
        QFETCH(int, choice);
        QFETCH(bool, memoryKnown);
        QFETCH(bool, shrinks);
        if (!memoryKnown)
            services->memory.reset();
        model->setImageFromClipboardImage(twoColourPicture(2000, 1000));
        model->setShrinkImageAsNeeded(choice);
        QCOMPARE(model->shrinkImageAsNeeded(), choice == 0);
        QSignalSpy images(model.get(), &MainModel::imageChanged);

        // Leaving the WizardMode page applies the choice and hides the offer.
        model->setWizardPage(WizardPageIdType::ImageType);
        QCOMPARE(frame.shown, false);
        // Width times height is taken in 64 bits, so the product cannot overflow an int for very
        // large pictures.
        const int64_t pixels = int64_t(model->bitmap().width()) * model->bitmap().height();
        QCOMPARE(images.count(), shrinks ? 1 : 0);
        if (shrinks)
            QVERIFY(pixels <= 1600000);
        else
            QCOMPARE(pixels, int64_t(2000000));

        // Going back and choosing to shrink must not shrink again: the limits are applied once per
        // image. In the unchanged rows even this later choice leaves 2,000,000 pixels.
        model->setWizardPage(WizardPageIdType::WizardMode);
        model->setShrinkImageAsNeeded(0);
        model->setWizardPage(WizardPageIdType::ImageType);
        QCOMPARE(images.count(), shrinks ? 1 : 0);
        QCOMPARE(int64_t(model->bitmap().width()) * model->bitmap().height(), pixels);
    }

    void aShrinkTheLibraryRefusesKeepsTheImageWithAWarning()
    {
        model->setImageFromClipboardImage(twoColourPicture(2000, 1000));
        model->setShrinkImageAsNeeded(0);
        QSignalSpy images(model.get(), &MainModel::imageChanged);
        // The image library takes no picture wider than 10 pixels for the moment.
        const MagickCore::MagickSizeType widthLimit = Magick::ResourceLimits::width();
        // With a 10-pixel width limit the shrink is refused, which drives the warning path.
        Magick::ResourceLimits::width(10);
        model->setWizardPage(WizardPageIdType::ImageType);
        // The saved limit is restored at once, before any check, so a failing check cannot leave
        // later tests under the 10-pixel limit.
        Magick::ResourceLimits::width(widthLimit);

        const QStringList lines = messageText(QStringLiteral("Failed To Shrink Image")).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        // The first line states the size that is kept, taken from the 2000 x 1000 picture.
        QCOMPARE(lines[0], QStringLiteral("The image could not be shrunk; it keeps its size of 2000x1000 pixels."));
        QVERIFY2(lines[1].startsWith(QStringLiteral("The picture could not be reduced: ")), qPrintable(lines[1]));
        QCOMPARE(images.count(), 0);
        QCOMPARE(model->wizardPage(), WizardPageIdType::ImageType);
        QCOMPARE(model->bitmap().size(), QSize(2000, 1000));
        QCOMPARE(model->controller()->imageWidth(), 2000);
        // The controller's pixels are row-major: (1000, 500) is index 500 x 2000 + 1000 =
        // 1,001,000, so bitmap and controller must still hold the same unshrunk picture.
        QCOMPARE(model->bitmap().pixel(1000, 500), model->controller()->imagePixels()[500 * 2000 + 1000]);
    }

    void everyWayIntoAConversionStartsOnTheLimitedImage_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("a recent basic setting") << "recent";
        QTest::newRow("running all steps of saved advanced settings") << "saved";
        QTest::newRow("the basic pages") << "pages";
        QTest::newRow("fully automatic") << "automatic";
    }

    void everyWayIntoAConversionStartsOnTheLimitedImage()
    {
        QFETCH(QString, way);
        // 1300 x 1300 is 1,690,000 pixels, over the 1,600,000 limit, so the offer is shown and no
        // choice has been made yet.
        model->setImageFromClipboardImage(twoColourPicture(1300, 1300));
        QVERIFY(frame.shown);
        VectorizationSettings* s = model->currentSettings();
        s->setImageCategory(LuImageCategoryLogoBlended);
        s->setImageQuality(LuQualityMedium);
        s->setPaletteMode(LuPaletteModeFlexible);
        // The size of the image the first task is given.
        QSize sizeAtStart;
        // The lambda captures sizeAtStart by reference and keeps only the first task's size, so a
        // later task cannot overwrite it.
        connect(model->threadManager(), &ThreadManager::aboutToStartTask, this, [&] {
            if (!sizeAtStart.isValid())
                sizeAtStart = model->bitmap().size();
        });

        if (way == "recent") {
            model->addMruSettings();
            model->vectorizeImageWithMruSettings(0);
        } else if (way == "saved") {
            model->addOrOverwriteMruAdvSettings(QStringLiteral("Large pictures"));
            model->fastForwardMruAdvSettings(QStringLiteral("Large pictures"));
        } else if (way == "pages") {
            model->setWizardPage(WizardPageIdType::ColorMode);
            model->processNextPress();
        } else {
            model->runFullyAutomatic();
        }
        QCOMPARE(model->wizardPage(), WizardPageIdType::Working);
        QCOMPARE(frame.shown, false);
        // Each way into a conversion applies the limits before its first task starts. That is why
        // the offer is hidden and the first size is already limited.
        QVERIFY(model->sizeLimitsAreApplied());
        QVERIFY(waitUntilIdle(*model));

        QVERIFY(sizeAtStart.isValid());
        QCOMPARE(sizeAtStart, QSize(650, 650));
        QCOMPARE(model->bitmap().size(), QSize(650, 650));
        QCOMPARE(model->controllerState().imageWidth(), 650);
        // On a failure, the whole call log is printed, showing which message box appeared.
        QVERIFY2(window.calls.filter("showMessageBox").isEmpty(), qPrintable(window.calls.join('\n')));
        QVERIFY(model->controllerState().curveCount() > 0);
    }

    void aLargePictureLeftUnchangedConvertsWithinTheLibraryMemory_data()
    {
        QTest::addColumn<int>("category");
        QTest::newRow("photograph") << int(LuImageCategoryPhoto);
        QTest::newRow("logo with blended edges") << int(LuImageCategoryLogoBlended);
        QTest::newRow("logo without blended edges") << int(LuImageCategoryLogoFlat);
    }

    void aLargePictureLeftUnchangedConvertsWithinTheLibraryMemory()
    {
        QFETCH(int, category);
        const QSize size(1300, 1300);
        model->setImageFromClipboardImage(twoColourPicture(size.width(), size.height()));
        QVERIFY(frame.shown);
        // Choice 1 keeps all 1,690,000 pixels for the conversion.
        model->setShrinkImageAsNeeded(1);

        // The image library's memory holds the picture and half of it again, as a
        // 256 MiB bound does for a scanned page of 4000 x 4000 pixels: a second picture
        // of the whole size does not fit beside it.
        struct MemoryBound
        {
            // The member initialiser runs before the constructor body, so the old limit is saved
            // before the new one is set. The destructor restores it even when QVERIFY or QFAIL
            // returns early.
            const MagickCore::MagickSizeType saved = Magick::ResourceLimits::memory();
            explicit MemoryBound(MagickCore::MagickSizeType bytes) { Magick::ResourceLimits::memory(bytes); }
            ~MemoryBound() { Magick::ResourceLimits::memory(saved); }
        } bound(MagickCore::MagickSizeType(size.width()) * size.height() * sizeof(MagickCore::PixelPacket) * 3 / 2);

        // The basic pages, answered as a user would.
        model->processButtonPress(int(WizardModeChoice::Basic));
        // The cap of 20 steps stops the loop if the pages never reach ReviewResult.
        for (int step = 0; step < 20 && model->wizardPage() != WizardPageIdType::ReviewResult; ++step) {
            switch (model->wizardPage()) {
            // On the Working page a task is running, so the loop waits for it before reading the
            // next page.
            case WizardPageIdType::Working: QVERIFY(waitUntilIdle(*model)); break;
            case WizardPageIdType::ImageType: model->processButtonPress(category); break;
            case WizardPageIdType::OutputDetail:
            case WizardPageIdType::InputQualityBlended:
            case WizardPageIdType::InputQualityFlat: model->processButtonPress(LuQualityMedium); break;
            case WizardPageIdType::ColorMode: model->processButtonPress(LuPaletteModeFlexible); break;
            default:
                // Any page not answered here stops the test, naming the page number and the window
                // calls so far.
                QFAIL(qPrintable(QStringLiteral("stopped on page %1: %2")
                                     .arg(int(model->wizardPage()))
                                     .arg(window.calls.join(QLatin1Char('\n')))));
            }
        }
        QCOMPARE(model->wizardPage(), WizardPageIdType::ReviewResult);
        QVERIFY2(window.calls.filter("showMessageBox").isEmpty(), qPrintable(window.calls.join('\n')));
        QCOMPARE(model->bitmap().size(), size);
        QCOMPARE(model->controllerState().imageWidth(), size.width());
        QVERIFY(model->controllerState().curveCount() > 0);
    }

    void aPastedImageIsNamedInTheCurrentFolderAndNotRemembered()
    {
        const QString path = copyOfLogo();
        model->setImageFilename(path);
        QVERIFY(waitUntilIdle(*model));
        const QString folder = model->currentDirectory();
        QSignalSpy titles(model.get(), &MainModel::updateWindowTitle);
        QSignalSpy images(model.get(), &MainModel::imageChanged);

        model->setImageFromClipboardImage(twoColourPicture(40, 30));
        // A pasted image gets the name clipboard.png in the folder of the last loaded file.
        QCOMPARE(model->imageName(), QDir(folder).absoluteFilePath("clipboard.png"));
        QVERIFY(model->isImageFromClipboard());
        // The stand-in name is no file of the image's own: it never stops a save.
        QCOMPARE(model->imageFilename(), QString());
        QVERIFY(!model->isLoadedImageFile(model->imageName()));
        QCOMPARE(model->currentDirectory(), folder);
        // Pasting leaves the recent files and folders as the loaded logo left them.
        QCOMPARE(model->recentFileNames(), QStringList{path});
        QCOMPARE(model->recentImageDirectories().items, QStringList{folder});
        QCOMPARE(titles.last().at(0).toString(), QString("[From clipboard]"));
        QCOMPARE(images.last().at(0).toBool(), true);
        QCOMPARE(model->bitmap().size(), QSize(40, 30));
        QCOMPARE(model->wizardPage(), WizardPageIdType::WizardMode);
    }

    void aRefusedPasteKeepsTheImageShown()
    {
        model->setImageFromClipboardImage(twoColourPicture(40, 30));
        const QString name = model->imageName();
        QSignalSpy resets(model.get(), &MainModel::mainModelReset);
        QSignalSpy pagesSpy(model.get(), &MainModel::wizardPageChanged);

        // An empty clipboard does nothing.
        model->setImageFromClipboardImage(QImage());
        // A picture the image library refuses (wider than it is allowed to take).
        const MagickCore::MagickSizeType widthLimit = Magick::ResourceLimits::width();
        // A 100-pixel width limit makes the library refuse the 400-pixel picture that follows. The
        // old limit is restored straight after.
        Magick::ResourceLimits::width(100);
        model->setImageFromClipboardImage(twoColourPicture(400, 30));
        Magick::ResourceLimits::width(widthLimit);

        QCOMPARE(resets.count(), 0);
        // No page change confirms that neither refusal started a load or left the WizardMode page.
        QCOMPARE(pagesSpy.count(), 0);
        QCOMPARE(model->imageName(), name);
        QCOMPARE(model->bitmap().size(), QSize(40, 30));
        QCOMPARE(model->controller()->imageWidth(), 40);
    }

    void aFlattenedPixelIsCompositedAsTheEngineDoes()
    {
        QImage picture(2, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, qRgba(255, 0, 0, 128));
        picture.setPixel(1, 0, qRgba(0, 0, 255, 255));
        model->setImageFromClipboardImage(picture);
        const QRgb stored = model->flattenedPixel(0, 0);
        // Before flattening, the stored pixel keeps its alpha of 128.
        QCOMPARE(qAlpha(stored), 128);

        model->setFlattenImage(FlattenImageCommandType::FlattenToWhite);
        // Premultiplied: red 128 + (1 - a) x 255, green and blue (1 - a) x 255.
        const QRgb flat = model->flattenedPixel(0, 0);
        QCOMPARE(qAlpha(flat), 255);
        QCOMPARE(qRed(flat), 255);
        QCOMPARE(qGreen(flat), 127);
        QCOMPARE(qBlue(flat), 127);
        // An opaque pixel is unchanged by flattening to white.
        QCOMPARE(model->flattenedPixel(1, 0), qRgba(0, 0, 255, 255));

        model->setFlattenImage(FlattenImageCommandType::FlattenToCustom, QColor(0, 0, 0, 255));
        // Flattening onto black adds nothing, so the premultiplied red of 128 remains.
        QCOMPARE(model->flattenedPixel(0, 0), qRgba(128, 0, 0, 255));
    }

    void transparencyIsRecommendedByTheAlphaChannel_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("recommended");
        // Columns are the category, the alpha of one pixel, the expected flatten mode, and the
        // expected recommendation. Category 1 is a blended logo and 0 is a photo.
        QTest::newRow("blended logo, alpha 0 and 255") << 1 << 0 << 1 << 1;
        QTest::newRow("blended logo, partial alpha") << 1 << 128 << 0 << 0;
        QTest::newRow("photo, alpha 0 and 255") << 0 << 0 << 0 << 0;
    }

    void transparencyIsRecommendedByTheAlphaChannel()
    {
        QFETCH(int, category);
        QFETCH(int, alpha);
        QFETCH(int, mode);
        QFETCH(int, recommended);
        QImage picture = twoColourPicture(20, 20);
        // Only pixel (0, 0) gets the row's alpha; the rest of the picture comes from
        // twoColourPicture.
        picture.setPixel(0, 0, qRgba(0, 0, 0, alpha));
        model->setImageFromClipboardImage(picture);
        model->currentSettings()->setImageCategory(category);
        // Entering the Transparency page sets the flatten mode from the alpha found and the
        // category.
        model->setWizardPage(WizardPageIdType::Transparency);
        QCOMPARE(model->flattenImageMode(), mode);
        QCOMPARE(model->currentSettings()->recommendedFlattenImageMode(), recommended);
    }

    // The custom flatten colour is opaque black until one is picked, and any colour
    // given is taken opaque; an invalid one changes nothing.
    void theCustomFlattenColourIsAlwaysOpaque()
    {
        // Before any colour is picked, the custom flatten colour is opaque black.
        QCOMPARE(model->flattenColor(), QColor(0, 0, 0, 255));
        model->setFlattenImage(FlattenImageCommandType::FlattenToCustom);
        QCOMPARE(model->flattenImageMode(), int(FlattenImageModeCustom));
        QCOMPARE(model->flattenImageColor(), QColor(0, 0, 0, 255));

        model->setCustomFlattenImageColor(QColor(40, 50, 60, 70));
        QCOMPARE(model->flattenColor(), QColor(40, 50, 60, 255));
        // An invalid QColor is ignored, so the colour set before remains.
        model->setCustomFlattenImageColor(QColor());
        QCOMPARE(model->flattenColor(), QColor(40, 50, 60, 255));
        model->setFlattenImage(FlattenImageCommandType::FlattenToCustom, QColor(1, 2, 3, 4));
        // A colour passed with the flatten command is stored with its alpha forced to 255.
        QCOMPARE(model->flattenImageColor(), QColor(1, 2, 3, 255));
    }
};

QTEST_MAIN(MainModelImageTest)
#include "MainModelImageTest.moc"

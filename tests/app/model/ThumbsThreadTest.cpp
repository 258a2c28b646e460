// ThumbsThread: idle outside batch mode, loading within a few wake-ups once it is on,
// the GUI thread never waiting for a decode, and a prompt stop.
#include <QtTest>

#include "BatchModel.h"
#include "ThumbsThread.h"

#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QSemaphore>
#include <QTemporaryDir>

#include <atomic>

class ThumbsThreadTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void idleUntilBatchModeThenLoads();
    void fiftyFilesReturnToTheEventLoopBeforeAnyDecodeFinishes();
    void stopsAndJoinsMoreThanOnce();

private:
    QStringList writeImages(int count);
    QTemporaryDir dir;
    int imagesWritten = 0;
};

void ThumbsThreadTest::initTestCase()
{
    QVERIFY(dir.isValid());
}

QStringList ThumbsThreadTest::writeImages(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = dir.path() + QStringLiteral("/img%1.png").arg(imagesWritten++);
        QImage image(12, 8, QImage::Format_ARGB32);
        image.fill(QColor(i * 5 % 256, 100, 200));
        if (!image.save(path))
            qFatal("cannot write %s", qPrintable(path));
        paths << path;
    }
    return paths;
}

void ThumbsThreadTest::idleUntilBatchModeThenLoads()
{
    QGraphicsScene scene;
    BatchModel model(nullptr, nullptr, &scene);
    ThumbsThread thread(&model);
    QCOMPARE(thread.objectName(), QStringLiteral("ThumbsThread"));
    model.addImageFilenames(writeImages(3));
    thread.startAtLowestPriority();
    QCOMPARE(thread.priority(), QThread::LowestPriority);
    QTest::qWait(200);
    QCOMPARE(model.loadedThumbnailCount(), 0);
    QVERIFY(!model.record(0)->thumbnailAttempted());

    thread.setBatchMode(true);
    // One thumbnail per wake-up of 50 ms.
    QTRY_COMPARE_WITH_TIMEOUT(model.loadedThumbnailCount(), 3, 5000);
    // The tiles get their thumbnails in the GUI thread.
    QTRY_COMPARE(model.record(2)->thumbnailItem()->pixmap().size(), QSize(12, 8));
    thread.stop();
    QVERIFY(thread.isFinished());
}

void ThumbsThreadTest::fiftyFilesReturnToTheEventLoopBeforeAnyDecodeFinishes()
{
    QGraphicsScene scene;
    BatchModel model(nullptr, nullptr, &scene);
    QSemaphore decodeStarted;
    QSemaphore releaseDecodes;
    std::atomic<int> decodesFinished{0};
    model.setThumbnailDecoder([&](const QString& path) {
        decodeStarted.release();
        // Bounded, so that a fault shows as a failed check rather than a hung test.
        releaseDecodes.tryAcquire(1, 5000);
        BatchThumbnail result = BatchImageRecord::decodeThumbnail(path);
        ++decodesFinished;
        return result;
    });
    ThumbsThread thread(&model);
    thread.setBatchMode(true);
    thread.startAtLowestPriority();

    // One decode in flight on the thumbnail thread...
    model.addImageFilenames(writeImages(1));
    QVERIFY(decodeStarted.tryAcquire(1, 2000));

    // ...while the GUI thread adds fifty more files and gets back to its event loop.
    const QStringList fifty = writeImages(50);
    QElapsedTimer clock;
    clock.start();
    model.addImageFilenames(fifty);
    QCOMPARE(model.recordCount(), 51);
    bool eventLoopReached = false;
    int finishedWhenReached = -1;
    QTimer::singleShot(0, this, [&] {
        eventLoopReached = true;
        finishedWhenReached = decodesFinished.load();
    });
    QTRY_VERIFY_WITH_TIMEOUT(eventLoopReached, 2000);
    QVERIFY2(clock.elapsed() < 2000, "adding files waited for the decode in flight");
    QCOMPARE(finishedWhenReached, 0);

    releaseDecodes.release(1000);
    QTRY_COMPARE_WITH_TIMEOUT(model.loadedThumbnailCount(), 51, 15000);
    thread.stop();
}

void ThumbsThreadTest::stopsAndJoinsMoreThanOnce()
{
    BatchModel model(nullptr, nullptr, nullptr);
    auto* thread = new ThumbsThread(&model);
    thread->setBatchMode(true);
    thread->startAtLowestPriority();
    QTest::qWait(20);
    thread->stop();
    QVERIFY(thread->isFinished());
    thread->stop();
    delete thread; // stops again in the destructor

    // Never started: stop and destruction return at once.
    ThumbsThread idle(&model);
    idle.stop();
}

QTEST_MAIN(ThumbsThreadTest)
#include "ThumbsThreadTest.moc"

// The layers and the vector preview: which layer a page's request shows, the palette
// preview built only for a new palette, the geometry of a preview render at the
// view's zoom, the overlay rendered only while shown, the render queue keeping the
// newest request across a running render, and the preview of a real logo compared
// with an independent SVG renderer's picture of the saved file.
#include <QtTest>

#include "FakeMainWindow.h"
#include "FatalErrorHandler.h"
#include "ImageLibrary.h"
#include "LuController.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorResultFixture.h"
#include "VectorizationSettings.h"

#include <QGraphicsScene>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>
#include <memory>

using namespace VectorResultFixture;

namespace {

const QString kLogo = samplePicture(QStringLiteral("sample-logo.png"));

// A premultiplied pixel composited over white, as three channels.
std::array<int, 3> overWhite(QRgb p)
{
    const int a = qAlpha(p);
    return {qRed(p) + 255 - a, qGreen(p) + 255 - a, qBlue(p) + 255 - a};
}

// Each of R, G, B within `levels` of the expected colour.
bool near(const std::array<int, 3>& rgb, const QColor& expected, int levels)
{
    return std::abs(rgb[0] - expected.red()) <= levels && std::abs(rgb[1] - expected.green()) <= levels
           && std::abs(rgb[2] - expected.blue()) <= levels;
}

} // namespace

class MainModelPreviewTest : public QObject
{
    Q_OBJECT

    FakeMainWindow window;
    std::unique_ptr<MainModel> model;
    QTemporaryDir dir;

    QString writePicture(const QString& name, const QImage& image)
    {
        const QString path = dir.filePath(name);
        if (!image.save(path))
            return {};
        return path;
    }

    // A red disc on white converted as a logo, with a palette of white and a red.
    bool convertRedDisc(const QString& name)
    {
        const QString path = writePicture(name, discPicture(60, 40, Qt::white, QColor(200, 30, 30)));
        if (!runToVectorResult(*model, path, logoSettings()))
            return false;
        LuVectorizationSettings& s = model->currentSettings()->engineSettings();
        s.paletteColors = {ArgbColor{1, 1, 1, 1}, ArgbColor{1, 0.8f, 0.1f, 0.1f}};
        s.numPaletteColors = 2;
        return true;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        ImageLibrary::initialise();
        QVERIFY(dir.isValid());
    }

    void init()
    {
        window = FakeMainWindow();
        model = std::make_unique<MainModel>(nullptr, &window);
    }

    void cleanup() { model.reset(); }

    void theBaseLayerFallsBackToTheBitmapWithoutItsContent_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("current");
        QTest::newRow("bitmap") << 0 << 0 << 0;
        QTest::newRow("segmentation without one") << 1 << 0 << 0;
        QTest::newRow("fills without a result") << 2 << 0 << 0;
        QTest::newRow("palette: current back to the base") << 3 << 4 << 4;
        QTest::newRow("none") << 4 << 4 << 4;
    }

    void theBaseLayerFallsBackToTheBitmapWithoutItsContent()
    {
        QFETCH(int, requested);
        QFETCH(int, base);
        QFETCH(int, current);
        model->setBaseLayer(LayerType::None);
        model->setCurrentLayerToFills();
        QSignalSpy changed(model.get(), &MainModel::layerStateChanged);
        model->setBaseLayer(LayerType(requested));
        QCOMPARE(int(model->baseLayerType()), base);
        QCOMPARE(int(model->currentLayerType()), current);
        QCOMPARE(changed.count(), 1);
    }

    void layersAreAvailableWhenTheirContentExists()
    {
        QVERIFY(!model->isLayerAvailable(LayerType::Bitmap));
        QVERIFY(!model->isLayerAvailable(LayerType::Segmentation));
        QVERIFY(!model->isLayerAvailable(LayerType::Fills));
        QVERIFY(!model->isLayerAvailable(LayerType::PaletteImage));
        QVERIFY(model->isLayerAvailable(LayerType::None));

        const QString path = writePicture("avail.png", discPicture(60, 40, Qt::white, QColor(20, 40, 200)));
        QVERIFY(runToVectorResult(*model, path, logoSettings()));
        QVERIFY(model->isLayerAvailable(LayerType::Fills));
        model->setPrimaryLayer(LayerType::Fills);
        QCOMPARE(model->primaryLayerType(), LayerType::Fills);
        QCOMPARE(model->currentLayerType(), LayerType::Fills);
        model->setCurrentLayerToBitmap();
        model->setCurrentLayerToBase();
        QCOMPARE(model->currentLayerType(), LayerType::Fills);

        // A new image empties the preview.
        model->reset(false, true, false);
        QVERIFY(!model->haveVectorResult());
        QVERIFY(model->renderState().outlinePaths.isEmpty());
    }

    void aPalettePreviewIsBuiltOnlyForANewPalette()
    {
        // Without a palette nothing is built, yet the palette layer is shown.
        QSignalSpy changed(model.get(), &MainModel::layerStateChanged);
        model->showPaletteImage();
        QCOMPARE(model->currentLayerType(), LayerType::PaletteImage);
        QCOMPARE(changed.count(), 1);
        QVERIFY(model->paletteImageItem()->pixmap().isNull());
        model->hidePaletteImage();
        QCOMPARE(model->currentLayerType(), model->baseLayerType());

        QVERIFY(convertRedDisc("palette.png"));
        LuVectorizationSettings& s = model->currentSettings()->engineSettings();
        model->showPaletteImage();
        QGraphicsPixmapItem* item = model->paletteImageItem();
        QCOMPARE(item->pixmap().size(), QSize(60, 40));
        QCOMPARE(item->zValue(), 100.0);
        QCOMPARE(item->scene(), model->scene());
        const QImage shown = item->pixmap().toImage();
        QCOMPARE(QColor(shown.pixel(5, 5)).rgb(), QColor(255, 255, 255).rgb());

        // The same palette again: the preview stays as it is.
        item->setPixmap(QPixmap());
        model->showPaletteImage();
        QVERIFY(item->pixmap().isNull());
        // Another palette: built anew.
        s.paletteColors[1] = ArgbColor{1, 0.1f, 0.8f, 0.1f};
        model->showPaletteImage();
        QCOMPARE(item->pixmap().size(), QSize(60, 40));
    }

    // Compare held while a palette search runs shows no preview of an earlier palette:
    // the view keeps (or goes back to) its layer until the search ends, then shows the
    // preview of the palette chosen then. Released before the end, it shows nothing.
    void aPalettePreviewWaitsForARunningSearch_data()
    {
        QTest::addColumn<bool>("pressedBefore");
        QTest::addColumn<bool>("releasedBefore");
        QTest::newRow("pressed during the search") << false << false;
        QTest::newRow("pressed before the search starts") << true << false;
        QTest::newRow("released before the search ends") << false << true;
    }
    void aPalettePreviewWaitsForARunningSearch()
    {
        QFETCH(bool, pressedBefore);
        QFETCH(bool, releasedBefore);
        QVERIFY(convertRedDisc("search.png"));
        LuVectorizationSettings& s = model->currentSettings()->engineSettings();
        model->showPaletteImage();
        QGraphicsPixmapItem* item = model->paletteImageItem();
        const auto discShown = [item] { return QColor(item->pixmap().toImage().pixel(30, 20)).rgb(); };
        QCOMPARE(discShown(), QColor(204, 26, 26).rgb());
        if (!pressedBefore)
            model->hidePaletteImage();

        // The search's end reaches the model only through the event loop, so the
        // search is still running at the press; at its end the model chooses the best
        // palette found, whose red the preview then shows.
        QVERIFY(model->runPaletteTask(false, 2, 6, false, model->wizardPage()));
        QVERIFY(!model->isTaskIdle());
        if (!pressedBefore)
            model->showPaletteImage();
        QCOMPARE(model->currentLayerType(), model->baseLayerType());
        if (releasedBefore)
            model->hidePaletteImage();
        QVERIFY(waitIdle(*model));
        if (releasedBefore) {
            QCOMPARE(model->currentLayerType(), model->baseLayerType());
            return;
        }
        QCOMPARE(model->currentLayerType(), LayerType::PaletteImage);
        QVERIFY(s.paletteColors.size() >= 2);
        QColor red;
        for (const ArgbColor& c : s.paletteColors) {
            const QColor colour = VectorizationSettings::colorFromArgbF(c);
            if (colour.red() > 150 && colour.green() < 80)
                red = colour;
        }
        QVERIFY(red.isValid());
        QVERIFY(red.rgb() != QColor(204, 26, 26).rgb());
        QCOMPARE(discShown(), red.rgb());
    }

    void theSegmentationLayerIsTheControllersBufferItself()
    {
        const QString path = writePicture("segments.png", discPicture(60, 40, Qt::white, QColor(200, 30, 30)));
        QVERIFY(runToVectorResult(*model, path, logoSettings()));
        QSignalSpy fetched(model.get(), &MainModel::segmentationFetched);
        QSignalSpy layers(model.get(), &MainModel::layerStateChanged);
        model->fetchSegmentation();
        QVERIFY(model->haveSegmentation());
        QCOMPARE(fetched.count(), 1);
        QCOMPARE(layers.count(), 1);

        const QImage& layer = model->segmentationLayerImage();
        QCOMPARE(layer.size(), QSize(60, 40));
        // The controller's label colours, word for word, in the same memory.
        const uint32_t* words = model->controller()->labelColorImage();
        QCOMPARE(static_cast<const void*>(layer.constBits()), static_cast<const void*>(words));
        const uint32_t* shown = reinterpret_cast<const uint32_t*>(layer.constBits());
        QVERIFY(std::equal(shown, shown + 60 * 40, words));
        QVERIFY(shown[0] != shown[20 + 60 * 20]); // background and disc differ

        model->setBaseLayerToSegmentation();
        QCOMPARE(model->baseLayerType(), LayerType::Segmentation);
    }

    void aRenderThatRanOutOfMemoryEndsAtTheFatalHandler()
    {
        QStringList fatal;
        const FatalErrorHandler::Handler previous =
            FatalErrorHandler::setOutOfMemoryHandler([&](const QString& message) { fatal << message; });
        model->renderState().renderResult.store(LuResultOutOfMemory);
        model->transcribeVectorImage();
        FatalErrorHandler::setOutOfMemoryHandler(previous);
        QCOMPARE(fatal, QStringList{"Out of memory"});
        QVERIFY(!model->isRenderInFlight());
    }

    void aRenderCoversTheVisibleAreaWithItsMarginsAtTheViewsScale_data()
    {
        QTest::addColumn<QRectF>("visible");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("y0");
        QTest::addColumn<QSize>("pixels");
        // Width min(100 + 1 + 200, 1000 + 1 + 1) = 301 units at zoom 2; height up to the
        // image's 200 rows and one unit beyond.
        QTest::newRow("zoom 2 at the corner") << QRectF(0, 0, 100, 100) << 2.0 << -1.0 << -1.0 << QSize(602, 404);
        QTest::newRow("zoom 2 inside") << QRectF(500, 50, 100, 100) << 2.0 << 400.0 << -1.0 << QSize(800, 404);
        QTest::newRow("zoom 1 at the right edge")
            << QRectF(900, 0, 100, 200) << 1.0 << 700.0 << -1.0 << QSize(301, 202);
        QTest::newRow("zoom 0.5 whole image") << QRectF(0, 0, 1000, 200) << 0.5 << -1.0 << -1.0 << QSize(501, 101);
    }

    void aRenderCoversTheVisibleAreaWithItsMarginsAtTheViewsScale()
    {
        QFETCH(QRectF, visible);
        QFETCH(double, scale);
        QFETCH(double, x0);
        QFETCH(double, y0);
        QFETCH(QSize, pixels);
        const QString path = writePicture("wide.png", discPicture(1000, 200, Qt::white, QColor(20, 120, 20)));
        QVERIFY(model->threadManager()->startLoadTask(path, false));
        QVERIFY(waitIdle(*model));
        QCOMPARE(model->controllerState().imageWidth(), 1000);

        model->updateVectorImage(visible, scale);
        QVERIFY(model->isRenderInFlight());
        QVERIFY(waitRendered(*model));
        const ImageTriple& main = model->renderState().mainImage;
        QCOMPARE(main.image.size(), pixels);
        QCOMPARE(main.image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(main.x, x0);
        QCOMPARE(main.y, y0);
        QCOMPARE(main.scale, scale);
        // The picture covers its area of the scene at the image's own scale.
        QCOMPARE(main.item.pos(), QPointF(x0, y0));
        QCOMPARE(main.item.transform().m11(), 1.0 / scale);
        QCOMPARE(main.item.pixmap().size(), pixels);
    }

    void aHiddenOverlayIsNeitherRenderedNorTranscribed()
    {
        const QString path = writePicture("overlay.png", discPicture(60, 40, Qt::white, QColor(20, 40, 200)));
        QVERIFY(runToVectorResult(*model, path, logoSettings()));
        QVERIFY(!model->renderState().outlinePaths.isEmpty());

        model->setPathsVisible(false);
        model->updateVectorImage(QRectF(0, 0, 60, 40), 1.0);
        QVERIFY(waitRendered(*model));
        QVERIFY(!model->renderState().mainImage.image.isNull());
        QVERIFY(model->renderState().overlayImage.image.isNull());
        QVERIFY(model->pathsItem()->pixmap().isNull());

        model->setPathsVisible(true);
        model->updateVectorImage(QRectF(0, 0, 60, 40), 1.0);
        QVERIFY(waitRendered(*model));
        const QImage overlay = model->renderState().overlayImage.image;
        QVERIFY(!overlay.isNull());
        QVERIFY(!model->pathsItem()->pixmap().isNull());
        QCOMPARE(model->pathsItem()->zValue(), 3.0);
        QCOMPARE(model->fillsItem()->zValue(), 2.0);
        // The paths are drawn in the overlay's cyan.
        bool cyan = false;
        for (int y = 0; y < overlay.height() && !cyan; ++y)
            for (int x = 0; x < overlay.width() && !cyan; ++x) {
                const QRgb p = overlay.pixel(x, y);
                cyan = qAlpha(p) == 255 && qRed(p) == 0 && qBlue(p) >= 200;
            }
        QVERIFY(cyan);
    }

    void requestsDuringARenderStartOneMoreWithTheNewestValues()
    {
        const QString path = writePicture("queue.png", discPicture(400, 300, Qt::white, QColor(20, 40, 200)));
        QVERIFY(model->threadManager()->startLoadTask(path, false));
        QVERIFY(waitIdle(*model));

        VectorRenderThread* thread = model->renderThread();
        QMutex jobsLock;
        QList<QPair<double, QRectF>> jobs;
        connect(
            thread, &QThread::started, thread,
            [&] {
                QMutexLocker lock(&jobsLock);
                jobs << qMakePair(thread->currentJob().scale, thread->currentJob().rect);
            },
            Qt::DirectConnection);

        // finished() reaches the model while the thread still counts as running; a
        // slow end of the thread makes that window wide.
        connect(
            thread, &QThread::finished, thread, [] { QThread::msleep(100); }, Qt::DirectConnection);

        // The first render cannot finish while the test holds the render mutex.
        model->renderState().mutex.lock();
        model->updateVectorImage(QRectF(0, 0, 100, 100), 1.0);
        model->updateVectorImage(QRectF(10, 10, 50, 50), 2.0);
        model->updateVectorImage(QRectF(20, 30, 40, 40), 3.0);
        QVERIFY(QTest::qWaitFor([&] { return thread->isRunning(); }, 5000));
        model->renderState().mutex.unlock();

        QVERIFY(waitRendered(*model));
        QTest::qWait(50);
        QVERIFY(waitRendered(*model));
        QMutexLocker lock(&jobsLock);
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(jobs[0].first, 1.0);
        QCOMPARE(jobs[1].first, 3.0);
        QCOMPARE(jobs[1].second, QRectF(20, 30, 40, 40));
        QCOMPARE(model->renderState().mainImage.scale, 3.0);
        QCOMPARE(model->renderState().mainImage.x, 20.0 - 200.0 / 3.0 > -1.0 ? 20.0 - 200.0 / 3.0 : -1.0);
    }

    // The engine keeps the half-transparent blue box premultiplied (15, 30, 100 at
    // alpha 128); the preview fills it with its own colour at that alpha, so that over
    // white it shows as the picture does, not darkened a second time. Two levels are
    // what premultiplying the colour loses.
    void aHalfTransparentShapeIsPreviewedInItsOwnColour()
    {
        const QString path = writePicture("boxes.png", halfTransparentBoxes());
        model->setFlattenImage(FlattenImageCommandType::Preserve);
        QVERIFY(runToVectorResult(*model, path, logoSettings(FlattenImageModePreserve)));
        const QList<QColor>& fills = model->renderState().fillColors;
        QVERIFY(fills.contains(QColor(200, 30, 30)));
        const auto blue = std::find_if(fills.begin(), fills.end(), [](const QColor& c) { return c.alpha() == 128; });
        QVERIFY(blue != fills.end());
        QVERIFY2(near({blue->red(), blue->green(), blue->blue()}, QColor(30, 60, 200), 2), qPrintable(blue->name()));

        model->updateVectorImage(QRectF(0, 0, 160, 120), 1.0);
        QVERIFY(waitRendered(*model));
        // The preview starts one unit left of and above the image.
        const QImage preview = model->renderState().mainImage.image;
        const auto shown = overWhite(preview.pixel(115 + 1, 60 + 1));
        QVERIFY2(near(shown, QColor(142, 157, 227), 2),
                 qPrintable(QStringLiteral("%1 %2 %3").arg(shown[0]).arg(shown[1]).arg(shown[2])));
        QCOMPARE(overWhite(preview.pixel(40 + 1, 60 + 1)), (std::array<int, 3>{200, 30, 30}));
    }

    void aLogosPreviewMatchesAnIndependentRenderingOfItsSvg()
    {
        const QString rsvg = QStandardPaths::findExecutable("rsvg-convert");
        if (rsvg.isEmpty())
            QSKIP("rsvg-convert is not installed");
        QVERIFY(runToVectorResult(*model, kLogo, logoSettings()));
        const int w = model->controllerState().imageWidth();
        const int h = model->controllerState().imageHeight();
        QCOMPARE(w, 480);

        model->updateVectorImage(QRectF(0, 0, w, h), 1.0);
        QVERIFY(waitRendered(*model));
        const QImage preview = model->renderState().mainImage.image;
        QCOMPARE(model->renderState().mainImage.x, -1.0);

        const QString svg = dir.filePath("logo.svg");
        model->saveVectorFiles({svg});
        QVERIFY(waitIdle(*model));
        QVERIFY(QFileInfo::exists(svg));
        const QString png = dir.filePath("logo-rsvg.png");
        QCOMPARE(
            QProcess::execute(rsvg, {"-w", QString::number(w), "-h", QString::number(h), "-f", "png", "-o", png, svg}),
            0);
        const QImage reference = QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(reference.size(), QSize(w, h));
        // Both pictures show the logo, not an empty page.
        int coloured = 0;
        for (int y = 0; y < h; y += 4)
            for (int x = 0; x < w; x += 4)
                coloured += overWhite(preview.pixel(x + 1, y + 1))[0] < 200 ? 1 : 0;
        QVERIFY(coloured > (w / 4) * (h / 4) / 20);

        // The preview starts one unit left of and above the image.
        double total = 0;
        int far = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto a = overWhite(preview.pixel(x + 1, y + 1));
                const auto b = overWhite(reference.pixel(x, y));
                int worst = 0;
                for (int c = 0; c < 3; ++c) {
                    const int d = std::abs(a[size_t(c)] - b[size_t(c)]);
                    total += d;
                    worst = std::max(worst, d);
                }
                if (worst > 48)
                    ++far;
            }
        const double mean = total / (3.0 * w * h);
        const double farShare = double(far) / (double(w) * h);
        qInfo("mean difference %.3f, share of pixels off by more than 48: %.4f", mean, farShare);
        QVERIFY2(mean < 1.5, qPrintable(QString::number(mean)));
        QVERIFY2(farShare < 0.01, qPrintable(QString::number(farShare)));
    }
};

QTEST_MAIN(MainModelPreviewTest)
#include "MainModelPreviewTest.moc"

// The image view: the logarithmic zoom and its limits, wheel zoom about the cursor with
// touchpad deltas carried over, fit to the room beside the floating panels, the
// remembered centre, the batch grid and the paths overlay kept off the batch pages.
#include <QCheckBox>
#include <QFrame>
#include <QGraphicsItemGroup>
#include <QGraphicsTextItem>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include "BatchImageRecord.h"
#include "BatchModel.h"
#include "FakeMainWindow.h"
#include "LuController.h"
#include "LuMainView.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "SliderWithKeyCapture.h"
#include "TemporarySettingsStore.h"
#include "VectorRenderThread.h"

#include <QGraphicsItem>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Fixture
{
    TemporarySettingsStore store;
    FakeMainWindow fake;
    MainModel model{nullptr, &fake};
    LuMainView view{nullptr, &model};

    Fixture(int viewportWidth, int viewportHeight)
    {
        view.show();
        view.resize(viewportWidth, viewportHeight);
        // The view's own size includes the scroll bars; make the viewport exactly as asked.
        view.resize(2 * viewportWidth - view.viewport()->width(), 2 * viewportHeight - view.viewport()->height());
    }

    void loadImage(int width, int height)
    {
        std::vector<uint32_t> pixels(size_t(width) * height, 0xff808080u);
        QCOMPARE(model.controller()->loadImagePixels(pixels.data(), width, height), 0);
        model.completedTask(ThreadTaskType::None, LuResultOk, true, false);
        view.setHaveImage(true);
    }

    void wheel(QPointF at, int delta)
    {
        QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &event);
    }
};

// Empty when the picture lies between the left column of panels and the right edge
// (the editing tool bar's left edge when it shows), centred there, filling the room's
// width or the view's height; otherwise what is wrong.
QString fitFault(Fixture& f, QSize picture, bool editing)
{
    int left = 0;
    for (QWidget* panel : {static_cast<QWidget*>(f.view.navigationPanel()), f.view.zoomSlider()->parentWidget(),
                           static_cast<QWidget*>(f.view.layerToolbar())})
        left = std::max(left, panel->geometry().right() + 1);
    const int right = editing ? f.view.editToolbar()->geometry().left() : f.view.viewport()->width();
    // The picture's left and right edges on screen.
    const int from = f.view.mapFromScene(QPointF(0, 0)).x();
    const int to = f.view.mapFromScene(QPointF(picture.width(), 0)).x();
    const QString where =
        QStringLiteral("the picture at %1..%2 between %3 and %4").arg(from).arg(to).arg(left).arg(right);
    if (from < left || to > right)
        return where + QStringLiteral(" lies under a panel");
    if (std::abs((from + to) / 2.0 - (left + right) / 2.0) > 4)
        return where + QStringLiteral(" is not centred");
    // The smaller ratio: the picture fills the room's width or the view's height.
    const double s = f.view.transform().m11();
    if (picture.width() * s < right - left - 12 && std::abs(picture.height() * s - f.view.viewport()->height()) >= 1)
        return where + QStringLiteral(" does not fill the room");
    return QString();
}

} // namespace

class LuMainViewTest : public QObject
{
    Q_OBJECT
private slots:
    void scaleAndSliderAreTiedLogarithmically_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("shown");
        QTest::newRow("one") << 1.0 << 100 << 1.0;
        QTest::newRow("too large") << 30.0 << 300 << 24.0;
        QTest::newRow("too small") << 0.1 << 0 << 0.2;
        QTest::newRow("largest") << 24.0 << 300 << 24.0;
    }

    void scaleAndSliderAreTiedLogarithmically()
    {
        QFETCH(double, scale);
        QFETCH(int, position);
        QFETCH(double, shown);
        Fixture f(400, 300);
        QSignalSpy zoom(&f.view, &LuMainView::zoomChanged);
        f.view.setScale(scale, true);
        QCOMPARE(f.view.zoomSlider()->value(), position);
        QCOMPARE(f.view.transform().m11(), shown);
        QCOMPARE(zoom.last().at(0).toDouble(), shown);
        QCOMPARE(LuMainView::sliderPositionForScale(1.0), int(std::trunc(300 * std::log(5.0) / std::log(120.0))));
    }

    // Fit takes the smaller ratio of the room between the floating panels, and centres
    // the picture there: no panel covers an end of it, a narrow picture included, and a
    // wide one in the narrowest view (below the slider's smallest scale if need be).
    void fitKeepsThePictureBetweenThePanels_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("narrowest");
        QTest::newRow("wide") << QSize(1000, 500) << false << false;
        QTest::newRow("wide, editing") << QSize(1000, 500) << true << false;
        QTest::newRow("narrow, editing") << QSize(60, 1000) << true << false;
        QTest::newRow("small") << QSize(50, 40) << false << false;
        QTest::newRow("wide, editing, narrowest view") << QSize(1000, 200) << true << true;
        QTest::newRow("very wide, narrowest view") << QSize(4000, 100) << false << true;
    }

    void fitKeepsThePictureBetweenThePanels()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, editing);
        QFETCH(bool, narrowest);
        Fixture f(500, 500);
        f.loadImage(picture.width(), picture.height());
        f.view.setSegEditMode(editing);
        if (narrowest)
            f.view.resize(f.view.minimumWidth(), f.view.height());
        QCoreApplication::processEvents();
        f.view.setScaleToFitAndRecenter();
        QCoreApplication::processEvents();
        QCOMPARE(fitFault(f, picture, editing), QString());
    }

    // While the user has not zoomed by hand, the picture stays fitted when the room
    // beside the panels changes: the view narrows or widens (the help opens or closes,
    // the window is resized) or the editing tool bar comes. A zoom by hand is kept.
    void theFittedPictureFollowsTheRoom_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("zoomedByHand");
        QTest::addColumn<bool>("batchPages");
        QTest::newRow("narrower") << 330 << false << false << false;
        QTest::newRow("wider") << 800 << false << false << false;
        QTest::newRow("tool bar") << 500 << true << false << false;
        QTest::newRow("narrower while the batch pages show") << 330 << false << false << true;
        QTest::newRow("narrower after a zoom by hand") << 330 << false << true << false;
    }

    void theFittedPictureFollowsTheRoom()
    {
        QFETCH(int, width);
        QFETCH(bool, editing);
        QFETCH(bool, zoomedByHand);
        QFETCH(bool, batchPages);
        const QSize picture(1000, 400);
        Fixture f(500, 500);
        // Loaded as the model loads it: the batch pages give back the model's picture.
        f.model.setImageFromClipboardImage(twoColourPicture(picture.width(), picture.height()));
        QCoreApplication::processEvents();
        QCOMPARE(fitFault(f, picture, false), QString());
        if (zoomedByHand)
            f.wheel(QPointF(250, 250), 120);
        const double before = f.view.transform().m11();

        f.view.setIsBatchMode(batchPages);
        f.view.setSegEditMode(editing);
        f.view.resize(f.view.width() + width - f.view.viewport()->width(), f.view.height());
        QCoreApplication::processEvents();
        f.view.setIsBatchMode(false);
        if (zoomedByHand)
            QCOMPARE(f.view.transform().m11(), before);
        else
            QCOMPARE(fitFault(f, picture, editing), QString());
    }

    void wheelNotchMovesTenPositionsAndKeepsThePixelUnderTheCursor()
    {
        Fixture f(400, 300);
        f.loadImage(800, 600);
        f.view.setScaleToOne();
        const QPointF cursor(300, 80);
        const QPointF before = f.view.mapToScene(cursor.toPoint());
        const int position = f.view.zoomSlider()->value();
        f.wheel(cursor, 120);
        QCOMPARE(f.view.zoomSlider()->value(), position + 10);
        QCOMPARE(f.view.transform().m11(), LuMainView::scaleForSliderPosition(position + 10));
        QVERIFY(
            std::abs(LuMainView::scaleForSliderPosition(position + 10) / LuMainView::scaleForSliderPosition(position)
                     - 1.173)
            < 1e-3);
        const QPointF after = f.view.mapToScene(cursor.toPoint());
        // Within one view pixel of where it was.
        QVERIFY2(
            QLineF(before, after).length() * f.view.transform().m11() <= 1.5,
            qPrintable(QStringLiteral("%1,%2 -> %3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y())));
    }

    void smallTouchpadDeltasAddUp()
    {
        Fixture f(400, 300);
        f.loadImage(800, 600);
        f.view.setScaleToOne();
        const int position = f.view.zoomSlider()->value();
        for (int i = 0; i < 5; ++i)
            f.wheel(QPointF(200, 150), 5); // 25 in all: two steps, 1 left over
        QCOMPARE(f.view.zoomSlider()->value(), position + 2);
        f.wheel(QPointF(200, 150), 11);
        QCOMPARE(f.view.zoomSlider()->value(), position + 3);
    }

    void wheelDoesNothingWithoutAnImage()
    {
        Fixture f(400, 300);
        const int position = f.view.zoomSlider()->value();
        f.wheel(QPointF(200, 150), 120);
        QCOMPARE(f.view.zoomSlider()->value(), position);
        QCOMPARE(f.view.inputMode(), InputModeType::NoImage);
    }

    void scrollingMovesTheRememberedCentreButZoomingDoesNot()
    {
        Fixture f(400, 300);
        f.loadImage(800, 600);
        f.view.setScaleToOne();
        const QPointF centre = f.view.rememberedCenter();
        f.view.setScale(2.0, true);
        QCOMPARE(f.view.rememberedCenter(), centre);
        f.view.horizontalScrollBar()->setValue(f.view.horizontalScrollBar()->value() + 40);
        QVERIFY(f.view.rememberedCenter().x() > centre.x());
    }

    void batchGridLaysOutCellsRowByRow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("images");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("sceneHeight");
        QTest::newRow("500 wide, 9 images") << 500 << 300 << 9 << 4 << 480;
        QTest::newRow("taller viewport") << 500 << 700 << 9 << 4 << 700;
        QTest::newRow("narrow") << LuMainView::kMinimumSide << 300 << 3 << 1 << 480;
    }

    void batchGridLaysOutCellsRowByRow()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, images);
        QFETCH(int, columns);
        QFETCH(int, sceneHeight);
        Fixture f(width, height);
        QTemporaryDir dir;
        QStringList names;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (int i = 0; i < images; ++i) {
            names << dir.filePath(QStringLiteral("image%1.png").arg(i));
            QVERIFY(picture.save(names.last()));
        }
        f.view.setIsBatchMode(true);
        f.model.batchModel()->addImageFilenames(names);
        QCOMPARE(f.model.batchModel()->recordCount(), images);
        f.view.reLayoutBatchImages();
        QCOMPARE(f.view.sceneRect(), QRectF(0, 0, width, sceneHeight));
        for (int i = 0; i < images; ++i) {
            QCOMPARE(f.model.batchModel()->record(i)->tileGroup()->pos(),
                     QPointF(120 * (i % columns), 160 * (i / columns)));
        }
        QVERIFY(!f.view.dropTarget()->isVisible());
    }

    void batchModeWithoutImagesShowsTheDropTarget()
    {
        Fixture f(400, 300);
        f.view.setIsBatchMode(true);
        QVERIFY(f.view.dropTarget()->isVisible());
        QVERIFY(f.view.dropTargetText()->toHtml().contains(QStringLiteral("your images here")));
        f.view.setIsBatchMode(false);
        QVERIFY(f.view.dropTargetText()->toHtml().contains(QStringLiteral("your image here")));
    }

    // The Paths box, once checked, shows the outlines over the image layers; the batch
    // pages, which show no layer, leave them out.
    void pathsStayOffTheBatchPages()
    {
        Fixture f(400, 300);
        f.loadImage(40, 30);
        f.view.pathsBox()->setChecked(true);
        f.model.setPrimaryLayer(LayerType::Bitmap);
        QVERIFY(f.model.pathsItem()->isVisible());
        f.view.setIsBatchMode(true);
        f.model.setPrimaryLayer(LayerType::None);
        QVERIFY(!f.model.pathsItem()->isVisible());
        f.view.setIsBatchMode(false);
        f.model.setPrimaryLayer(LayerType::Bitmap);
        QVERIFY(f.model.pathsItem()->isVisible());
    }

    void layerButtonsFollowWhatTheModelHas()
    {
        Fixture f(400, 300);
        QSignalSpy loaded(&f.model, &MainModel::imageChanged);
        f.model.setImageFilename(samplePicture(QStringLiteral("sample-logo.png")));
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() && loaded.last().at(0).toBool(), 20000);
        QCOMPARE(f.view.inputMode(), InputModeType::Pan);
        QVERIFY(f.view.bitmapButton()->isEnabled());
        QVERIFY(!f.view.vectorButton()->isEnabled());
        QVERIFY(!f.view.pathsBox()->isEnabled());
        QVERIFY(f.view.segmentsButton()->isHidden());
        QVERIFY(f.view.bitmapButton()->isChecked());
        QVERIFY(f.model.bitmapLayerItem()->isVisible());
        // Holding the Bitmap button shows the bitmap; releasing it goes back to the base layer.
        f.view.bitmapButton()->pressed();
        QCOMPARE(f.model.currentLayerType(), LayerType::Bitmap);
        f.view.bitmapButton()->released();
        QCOMPARE(f.model.currentLayerType(), f.model.baseLayerType());
    }

    void resizeFrameShowsTheModelsOffer()
    {
        Fixture f(400, 300);
        QVERIFY(f.view.resizeFrame()->isHidden());
        emit f.model.showResizeFrame(true, QStringLiteral("Shrink?"), QStringLiteral("Small 1"),
                                     QStringLiteral("Large 2"));
        QVERIFY(!f.view.resizeFrame()->isHidden());
        QCOMPARE(f.view.smallButton()->text(), QStringLiteral("Small 1"));
        QCOMPARE(f.view.largeButton()->text(), QStringLiteral("Large 2"));
    }
};

QTEST_MAIN(LuMainViewTest)
#include "LuMainViewTest.moc"

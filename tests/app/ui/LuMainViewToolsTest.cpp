// The image view's tools, driven by real mouse and key events on a small segmented
// picture: switching tools, Shift to pan, picking a colour, holding B, the eye-droppers,
// pencil strokes and the Undo and Redo buttons, the floating panels that keep to the
// view's edges and the preview that follows a larger view. A colour picked from the
// segmentation shows straight and, painted back with the pencil or the fill, is the
// picked region's own value, which the saved file writes as the picture's colour.
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include "ColorPickerView.h"
#include "CustomToolButton.h"
#include "FakeMainWindow.h"
#include "ImageLibrary.h"
#include "LuMainView.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "TemporarySettingsStore.h"
#include "VectorRenderThread.h"
#include "VectorResultFixture.h"
#include "VectorizationSettings.h"

#include <QPainter>
#include <QSet>
#include <QTemporaryDir>

namespace {

const QColor kBlue(20, 40, 200);

// A white picture with a blue square from (10, 10) to (30, 30) and one half-transparent
// red pixel at (2, 2).
QImage picture()
{
    QImage image = twoColourPicture(40, 40, Qt::white, kBlue);
    image.setPixelColor(2, 2, QColor(255, 0, 0, 128));
    return image;
}

struct Fixture
{
    TemporarySettingsStore store;
    FakeMainWindow fake;
    ScriptedPlatformServices services;
    MainModel model{nullptr, &fake};
    LuMainView view{nullptr, &model};

    Fixture()
    {
        view.resize(400, 400);
        view.show();
        view.activateWindow();
    }

    // The picture segmented, shown at the scale around the centre (by default the small
    // picture at scale 8 from its top-left corner), the editing tool bar out.
    bool segmentAndEdit(const QImage& image = picture(), double scale = 8, QPointF centre = QPointF(20, 20))
    {
        if (!segmentPicture(model, image))
            return false;
        view.setHaveImage(true);
        model.setPrimaryLayer(LayerType::Segmentation);
        view.setScale(scale, true);
        view.setCenter(centre);
        view.setSegEditMode(true);
        view.setFocus();
        return QTest::qWaitForWindowActive(&view);
    }

    // The viewport position of an image point.
    QPoint at(double x, double y) const { return view.mapFromScene(QPointF(x, y)); }

    CustomToolButton* button(const char* name) const
    {
        return view.editToolbar()->findChild<CustomToolButton*>(QString::fromLatin1(name));
    }

    const std::vector<ToolActionRecord>& edits() const { return model.currentSettings()->engineSettings().toolActions; }

    // The distinct values of the segmentation layer.
    QSet<QRgb> layerValues() const
    {
        QSet<QRgb> values;
        const QImage& layer = model.segmentationLayerImage();
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                values.insert(layer.pixel(x, y));
        return values;
    }

    // The edits carried into the engine and the result saved as SVG: each fill written
    // with its opacity, "#rrggbb 0.50".
    QSet<QString> savedFills(const QString& path)
    {
        model.processNextPress();
        if (!waitUntilIdle(model))
            return {};
        model.saveVectorFiles({path});
        if (!waitUntilIdle(model))
            return {};
        return VectorResultFixture::svgFills(path, true);
    }
};

QString describe(const QSet<QString>& set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(QStringLiteral(", "));
}

} // namespace

class LuMainViewToolsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ImageLibrary::initialise(); }

    void theActiveToolClickedAgainReturnsToPan()
    {
        Fixture f;
        QVERIFY(f.segmentAndEdit());
        QVERIFY(f.view.editToolbar()->isVisible());
        QTest::mouseClick(f.button("pencil_button"), Qt::LeftButton);
        QCOMPARE(f.view.inputMode(), InputModeType::Pencil);
        // The pencil cursor draws with its tip.
        const QCursor cursor = f.view.viewport()->cursor();
        QVERIFY(!cursor.pixmap().isNull());
        QCOMPARE(cursor.hotSpot(), QPoint(2, 20));
        QVERIFY(f.view.editToolbar()->width() < 150);
        QTest::mouseClick(f.button("pencil_button"), Qt::LeftButton);
        QCOMPARE(f.view.inputMode(), InputModeType::Pan);
        QVERIFY(f.button("pan_button")->isChecked());
        QTest::mouseClick(f.button("pan_button"), Qt::LeftButton);
        QCOMPARE(f.view.inputMode(), InputModeType::Pan);
        // Leaving the page hides the tool bar and pans.
        QTest::mouseClick(f.button("zap_button"), Qt::LeftButton);
        f.view.setSegEditMode(false);
        QVERIFY(!f.view.editToolbar()->isVisible());
        QCOMPARE(f.view.inputMode(), InputModeType::Pan);
    }

    void shiftPansWhileHeldAndTheToolComesBack()
    {
        Fixture f;
        QVERIFY(f.segmentAndEdit());
        QTest::mouseClick(f.button("zap_button"), Qt::LeftButton);
        QTest::keyPress(&f.view, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(f.view.inputMode(), InputModeType::Pan);
        QCOMPARE(f.view.dragMode(), QGraphicsView::ScrollHandDrag);
        QTest::keyRelease(&f.view, Qt::Key_Shift, Qt::NoModifier);
        QCOMPARE(f.view.inputMode(), InputModeType::Zap);
    }

    // A colour picked with the Color tool becomes the pencil and fill colour, and the
    // tool active before the pick comes back.
    void aPickedColourReturnsToThePreviousTool()
    {
        Fixture f;
        QVERIFY(f.segmentAndEdit());
        QTest::mouseClick(f.button("fill_button"), Qt::LeftButton);
        QTest::mouseClick(f.button("color_button"), Qt::LeftButton);
        QCOMPARE(f.view.inputMode(), InputModeType::SegmentColorEyeDropper);
        const QRgb square = f.model.segmentationLayerImage().pixel(20, 20);
        QTest::mousePress(f.view.viewport(), Qt::LeftButton, {}, f.at(20.5, 20.5));
        QCOMPARE(f.view.colorPicker()->sampleColor().rgba(), square);
        QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, {}, f.at(20.5, 20.5));
        QCOMPARE(f.view.inputMode(), InputModeType::Fill);
        QCOMPARE(f.view.colorPicker()->referenceColor().rgba(), square);
    }

    // On the half-transparent boxes, the Color tool picks a box: the picker shows its
    // straight colour (the blue box (30, 60, 200) at alpha 128 is (15, 30, 100) in the
    // layer). A pencil band in the transparent margin, or a fill of the other box, in
    // that colour writes the picked box's own layer value: the layer keeps its values
    // (the band joins the box's region), and the SVG writes the box's colour, never a
    // colour premultiplied twice (#101e64).
    void aPickedColourIsPaintedAsTheRegionHasIt_data()
    {
        QTest::addColumn<QPointF>("pick");
        QTest::addColumn<bool>("fill");
        QTest::addColumn<QColor>("shown");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("gone");
        const QColor blue(30, 60, 199, 128);
        const QStringList blueFill{"#1e3cc7 0.50", "#1e3cc8 0.50"};
        const QString redFill("#c81e1e 1.00");
        QTest::newRow("half-transparent, pencil") << QPointF(115.5, 60.5) << false << blue << blueFill << QStringList{};
        QTest::newRow("half-transparent, fill")
            << QPointF(115.5, 60.5) << true << blue << blueFill << QStringList{redFill};
        QTest::newRow("opaque, pencil") << QPointF(40.5, 60.5) << false << QColor(200, 30, 30) << QStringList{redFill}
                                        << QStringList{};
        QTest::newRow("opaque, fill") << QPointF(40.5, 60.5) << true << QColor(200, 30, 30) << QStringList{redFill}
                                      << blueFill;
    }
    void aPickedColourIsPaintedAsTheRegionHasIt()
    {
        QFETCH(QPointF, pick);
        QFETCH(bool, fill);
        QFETCH(QColor, shown);
        QFETCH(QStringList, written);
        QFETCH(QStringList, gone);
        QTemporaryDir dir;
        Fixture f;
        QVERIFY(f.segmentAndEdit(VectorResultFixture::halfTransparentBoxes(), 2, QPointF(80, 60)));
        f.model.setWizardPage(WizardPageIdType::EditSegmentation);
        const QRgb picked = f.model.segmentationLayerImage().pixel(pick.toPoint());
        QCOMPARE(qAlpha(picked), shown.alpha());
        const QSet<QRgb> before = f.layerValues();

        QTest::mouseClick(f.button("color_button"), Qt::LeftButton);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.at(pick.x(), pick.y()));
        QCOMPARE(f.view.colorPicker()->referenceColor().name(QColor::HexArgb), shown.name(QColor::HexArgb));
        QCOMPARE(f.view.colorPicker()->sampleColor().name(QColor::HexArgb), shown.name(QColor::HexArgb));

        if (fill) {
            // The other box.
            const QPointF other = pick.x() > 75 ? QPointF(40.5, 60.5) : QPointF(115.5, 60.5);
            const QRgb replaced = f.model.segmentationLayerImage().pixel(other.toPoint());
            QTest::mouseClick(f.button("fill_button"), Qt::LeftButton);
            QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.at(other.x(), other.y()));
            QCOMPARE(f.model.segmentationLayerImage().pixel(other.toPoint()), picked);
            QCOMPARE(f.layerValues(), QSet<QRgb>(before) - QSet<QRgb>{replaced});
        } else {
            // A band five pixels high across the transparent margin above the boxes.
            QTest::mouseClick(f.button("pencil_button"), Qt::LeftButton);
            for (double y = 2.5; y < 7; y += 1.0) {
                QTest::mousePress(f.view.viewport(), Qt::LeftButton, {}, f.at(20.5, y));
                QMouseEvent move(QEvent::MouseMove, f.at(140.5, y), f.view.viewport()->mapToGlobal(f.at(140.5, y)),
                                 Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(f.view.viewport(), &move);
                QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, {}, f.at(140.5, y));
            }
            QCOMPARE(f.model.segmentationLayerImage().pixel(80, 4), picked);
            QCOMPARE(f.layerValues(), before);
        }

        const QSet<QString> fills = f.savedFills(dir.filePath(QStringLiteral("edited.svg")));
        bool anyWritten = false;
        for (const QString& expected : written)
            anyWritten = anyWritten || fills.contains(expected);
        QVERIFY2(anyWritten, qPrintable(describe(fills)));
        for (const QString& absent : gone)
            QVERIFY2(!fills.contains(absent), qPrintable(describe(fills)));
        // Nothing but the picture's own colours.
        const QSet<QString> own{"#1e3cc7 0.50", "#1e3cc8 0.50", "#c81e1e 1.00"};
        QVERIFY2(own.contains(fills), qPrintable(describe(fills)));
    }

    void holdingBShowsTheBitmapUntilReleased()
    {
        Fixture f;
        QVERIFY(f.segmentAndEdit());
        QCOMPARE(f.model.currentLayerType(), LayerType::Segmentation);
        QTest::keyPress(&f.view, Qt::Key_B);
        QCOMPARE(f.model.currentLayerType(), LayerType::Bitmap);
        QTest::keyRelease(&f.view, Qt::Key_B);
        QCOMPARE(f.model.currentLayerType(), LayerType::Segmentation);
    }

    void keysDoNothingWithoutAnImageOrInBatchMode()
    {
        Fixture f;
        f.view.setFocus();
        QTest::keyPress(&f.view, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(f.view.inputMode(), InputModeType::NoImage);
        QVERIFY(f.segmentAndEdit());
        QTest::mouseClick(f.button("zap_button"), Qt::LeftButton);
        f.view.setIsBatchMode(true);
        const InputModeType batch = f.view.inputMode();
        QTest::keyPress(&f.view, Qt::Key_Shift, Qt::ShiftModifier);
        QTest::keyPress(&f.view, Qt::Key_B);
        QCOMPARE(f.view.inputMode(), batch);
    }

    // The palette eye-dropper reports the pixel with its own alpha, the flatten one opaque;
    // outside the image nothing is reported.
    void eyeDroppersReportThePixel()
    {
        Fixture f;
        QVERIFY(f.segmentAndEdit());
        QSignalSpy palette(&f.view, &LuMainView::palEyeDropperPress);
        QSignalSpy flatten(&f.view, &LuMainView::flattenEyeDropperRelease);
        f.view.enterPalEyeDropperMode();
        QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::ControlModifier, f.at(2.5, 2.5));
        QCOMPARE(palette.count(), 1);
        const QColor seen = palette.at(0).at(0).value<QColor>();
        QVERIFY(qAbs(seen.alpha() - 128) <= 1);
        QVERIFY(qAbs(seen.red() - 255) <= 2);
        QCOMPARE(palette.at(0).at(1).toBool(), true);
        QTest::mousePress(f.view.viewport(), Qt::LeftButton, {}, f.at(-3, -3));
        QCOMPARE(palette.count(), 1);
        f.view.leavePalEyeDropperMode();

        f.view.setFlattenEyeDropperMode(true);
        QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, {}, f.at(2.5, 2.5));
        QCOMPARE(flatten.count(), 1);
        QCOMPARE(flatten.at(0).at(0).value<QColor>().alpha(), 255);
        // A flatten pick ends the eye-dropper by itself.
        QCOMPARE(f.view.inputMode(), InputModeType::Pan);
    }

    // A click sends one segment of length 0; a drag one segment per move, each starting
    // where the previous one ended; the next press starts a new stroke.
    void pencilStrokesBecomeChainedSegments()
    {
        Fixture f;
        QVERIFY(f.segmentAndEdit());
        f.view.colorPicker()->setReferenceAndSampleColor(QColor(250, 10, 10));
        QTest::mouseClick(f.button("pencil_button"), Qt::LeftButton);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.at(3.5, 5.5));
        QCOMPARE(f.edits().size(), size_t(1));
        const ToolActionRecord dot = f.edits().front();
        QCOMPARE(dot.x0, dot.x1);
        QCOMPARE(dot.y0, dot.y1);
        QCOMPARE(f.model.segmentationLayerImage().pixel(3, 5), QColor(250, 10, 10).rgba());

        QTest::mousePress(f.view.viewport(), Qt::LeftButton, {}, f.at(3.5, 8.5));
        for (double x : {5.5, 7.5, 9.5}) {
            QMouseEvent move(QEvent::MouseMove, f.at(x, 8.5), f.view.viewport()->mapToGlobal(f.at(x, 8.5)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(f.view.viewport(), &move);
        }
        QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, {}, f.at(9.5, 8.5));
        QCOMPARE(f.edits().size(), size_t(5));
        for (size_t i = 2; i < f.edits().size(); ++i) {
            QCOMPARE(f.edits()[i].x1, f.edits()[i - 1].x0);
            QCOMPARE(f.edits()[i].y1, f.edits()[i - 1].y0);
        }
        for (int x = 3; x <= 9; ++x)
            QCOMPARE(f.model.segmentationLayerImage().pixel(x, 8), QColor(250, 10, 10).rgba());
    }

    // Undo and Revert follow the edit list, Redo the undone edits.
    void undoAndRedoButtonsFollowTheLists()
    {
        Fixture f;
        QVERIFY(f.segmentAndEdit());
        CustomToolButton* undo = f.button("undo_button");
        CustomToolButton* redo = f.button("redo_button");
        CustomToolButton* revert = f.button("revert_button");
        QVERIFY(!undo->isEnabled() && !redo->isEnabled() && !revert->isEnabled());
        f.view.colorPicker()->setReferenceAndSampleColor(QColor(250, 10, 10));
        QTest::mouseClick(f.button("fill_button"), Qt::LeftButton);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.at(20.5, 20.5));
        QVERIFY(undo->isEnabled() && revert->isEnabled() && !redo->isEnabled());
        QTest::mouseClick(undo, Qt::LeftButton);
        QVERIFY(!undo->isEnabled() && !revert->isEnabled() && redo->isEnabled());
        QCOMPARE(f.model.segmentationLayerImage().pixel(20, 20), kBlue.rgba());
        QTest::mouseClick(redo, Qt::LeftButton);
        QCOMPARE(f.model.segmentationLayerImage().pixel(20, 20), QColor(250, 10, 10).rgba());
        QVERIFY(undo->isEnabled() && !redo->isEnabled());
    }

    // Zooming and panning move the picture, never the floating panels.
    void floatingPanelsKeepToTheEdges()
    {
        Fixture f;
        QVERIFY(f.segmentAndEdit());
        QCoreApplication::processEvents();
        const QRect navigation = f.view.navigationPanel()->geometry();
        const QRect tools = f.view.editToolbar()->geometry();
        const QPointF at(200, 200);
        QWheelEvent wheel(at, f.view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -360), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f.view.viewport(), &wheel);
        f.view.horizontalScrollBar()->setValue(f.view.horizontalScrollBar()->value() + 37);
        f.view.verticalScrollBar()->setValue(f.view.verticalScrollBar()->value() - 23);
        QCoreApplication::processEvents();
        QCOMPARE(f.view.navigationPanel()->geometry(), navigation);
        QCOMPARE(f.view.editToolbar()->geometry(), tools);
        QVERIFY(f.view.viewport()->rect().contains(navigation));
    }

    // Leaving the wizard-mode page shrinks a large image (the offer's default): the view
    // fits the new size at once.
    void aShrunkImageRefitsTheView()
    {
        Fixture f;
        f.model.setImageFromClipboardImage(twoColourPicture(2400, 1000));
        QCOMPARE(f.view.contentSize(), QSizeF(2400, 1000));
        f.model.setWizardPage(WizardPageIdType::ImageType);
        const QSizeF shrunk = f.view.contentSize();
        QCOMPARE(shrunk, QSizeF(1200, 500));
        // Fitted into the room beside the floating panels.
        const QMargins strips = f.view.panelStrips();
        const QSizeF room = f.view.viewportSize() - QSizeF(strips.left() + strips.right(), 0);
        const double fit = std::min(room.width() / shrunk.width(), room.height() / shrunk.height());
        QCOMPARE(f.view.currentScale(), LuMainView::scaleForSliderPosition(LuMainView::sliderPositionForScale(fit)));
        // Centred in that room, up to the scroll bars' whole steps (a view pixel).
        const double pixel = 1 / f.view.transform().m11();
        const double shift = (strips.left() - strips.right()) * pixel / 2;
        QVERIFY(std::abs(f.view.rememberedCenter().x() - (600 - shift)) <= pixel);
        QVERIFY(std::abs(f.view.rememberedCenter().y() - 250) <= pixel);
    }

    // A larger view shows more of the vector result: the preview is rendered anew.
    void aLargerViewGetsANewPreview()
    {
        Fixture f;
        QVERIFY(f.segmentAndEdit());
        f.view.setSegEditMode(false);
        f.model.setPrimaryLayer(LayerType::Fills);
        f.model.setCurrentLayerToFills();
        // At scale 20 the 40-pixel picture is larger than either view.
        f.view.setScale(20, true);
        f.view.setCenter(QPointF(20, 20));
        f.view.issueRenderJob();
        QTRY_VERIFY(!f.model.fillsItem()->pixmap().isNull());
        const int before = f.model.fillsItem()->pixmap().width();
        f.view.resize(700, 700);
        QTRY_VERIFY(f.model.fillsItem()->pixmap().width() > before);
    }
};

QTEST_MAIN(LuMainViewToolsTest)
#include "LuMainViewToolsTest.moc"

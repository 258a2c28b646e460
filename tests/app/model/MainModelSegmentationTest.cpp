// Segmentation editing in the model: the pencil's samples, the fill's four-neighbourhood,
// the zap's choice of colour, edits outside the layer, undo, redo and revert, edits
// refused while a task runs, and edits that reach the engine's result.
#include <QtTest>

#include "FakeMainWindow.h"
#include "ImageLibrary.h"
#include "LuController.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include <memory>

Q_DECLARE_METATYPE(ToolActionRecord)

namespace {

const QColor kRed(200, 30, 30);
const QColor kGreen(30, 180, 40);
const QColor kBlue(20, 40, 200);

ToolActionRecord pencil(double fromX, double fromY, double toX, double toY, const QColor& color)
{
    const ArgbColor c = VectorizationSettings::colorToArgbF(color);
    return ToolActionRecord(int(InputModeType::Pencil), int(toX), int(toY), toX, toY, fromX, fromY, c.data());
}

ToolActionRecord region(InputModeType tool, int x, int y, const QColor& color)
{
    const ArgbColor c = VectorizationSettings::colorToArgbF(color);
    return ToolActionRecord(int(tool), x, y, c.data());
}

QRgb opaque(const QColor& color)
{
    return color.rgba();
}

} // namespace

class MainModelSegmentationTest : public QObject, private ModelUnderTest
{
    Q_OBJECT

    // A white picture with a blue square: after segmentation, a layer of two regions.
    void segment()
    {
        QVERIFY(segmentPicture(*model, twoColourPicture(40, 40, Qt::white, kBlue)));
        QCOMPARE(model->segmentationLayerImage().size(), QSize(40, 40));
    }

    // Paints the whole layer in one colour, then the listed pixels in others.
    void paintLayer(const QColor& background, const QList<std::pair<QPoint, QColor>>& pixels = {})
    {
        const QImage& layer = model->segmentationLayerImage();
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                model->setSegPixel(x, y, background);
        for (const auto& [at, color] : pixels)
            model->setSegPixel(at.x(), at.y(), color);
    }

    int pixelsOf(const QColor& color) const
    {
        const QImage& layer = model->segmentationLayerImage();
        int n = 0;
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                n += layer.pixel(x, y) == opaque(color);
        return n;
    }

    const std::vector<ToolActionRecord>& edits() const
    {
        return model->currentSettings()->engineSettings().toolActions;
    }
    const std::vector<ToolActionRecord>& undone() const
    {
        return model->currentSettings()->engineSettings().redoActions;
    }

private slots:
    void initTestCase() { prepareProcess(); }
    void init() { makeModel(); }
    void cleanup() { destroyModel(); }

    // Four samples per pixel of length: 0.6 pixel between two pixels paints both, 0.3
    // pixel paints the start only; a longer stroke paints a connected line.
    void pencilSamplesTheStroke_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<int>("painted");
        QTest::newRow("0.6 pixel across a border") << QPointF(2.7, 5.5) << QPointF(3.3, 5.5) << 2;
        QTest::newRow("0.3 pixel across a border") << QPointF(2.85, 5.5) << QPointF(3.15, 5.5) << 1;
        QTest::newRow("within one pixel") << QPointF(2.2, 5.5) << QPointF(2.8, 5.5) << 1;
        QTest::newRow("ten pixels") << QPointF(1.5, 5.5) << QPointF(11.5, 5.5) << 11;
        QTest::newRow("diagonal") << QPointF(1.5, 1.5) << QPointF(6.5, 6.5) << 6;
    }
    void pencilSamplesTheStroke()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(int, painted);
        segment();
        paintLayer(Qt::white);
        model->takeAction(pencil(from.x(), from.y(), to.x(), to.y(), kRed), true);
        QCOMPARE(pixelsOf(kRed), painted);
        QCOMPARE(edits().size(), size_t(1));
    }

    // An end outside the layer, or a fill or zap outside it, changes no pixel; nothing
    // is recorded, and nothing is written past the layer's bounds.
    void editsOutsideTheLayerChangeNothing_data()
    {
        QTest::addColumn<ToolActionRecord>("record");
        QTest::newRow("pencil leaving the layer") << pencil(38.5, 5.5, 41.5, 5.5, kRed);
        QTest::newRow("pencil from outside") << pencil(-3.5, 5.5, 2.5, 5.5, kRed);
        QTest::newRow("fill left of the layer") << region(InputModeType::Fill, -3, 5, kRed);
        QTest::newRow("fill below the layer") << region(InputModeType::Fill, 5, 40, kRed);
        QTest::newRow("zap above the layer") << region(InputModeType::Zap, 5, -1, kRed);
    }
    void editsOutsideTheLayerChangeNothing()
    {
        QFETCH(ToolActionRecord, record);
        segment();
        const QImage before = model->segmentationLayerImage().copy();
        model->takeAction(record, true);
        QCOMPARE(model->segmentationLayerImage(), before);
        QVERIFY(edits().empty());
    }

    // The fill recolours its four-connected region only: a pixel touching it at a corner
    // keeps its colour. Filling a region with its own colour records nothing.
    void fillStopsAtDiagonalContacts()
    {
        segment();
        // Two red pixels touching at a corner; the fill starts on the first.
        paintLayer(Qt::white, {{QPoint(5, 5), kRed}, {QPoint(6, 6), kRed}});
        model->takeAction(region(InputModeType::Fill, 5, 5, kGreen), true);
        QCOMPARE(model->segmentationLayerImage().pixel(5, 5), opaque(kGreen));
        QCOMPARE(model->segmentationLayerImage().pixel(6, 6), opaque(kRed));
        QCOMPARE(edits().size(), size_t(1));

        model->takeAction(region(InputModeType::Fill, 5, 5, kGreen), true);
        QCOMPARE(edits().size(), size_t(1));
    }

    // Each zapped pixel takes the bordering colour nearest to the picture's own pixel;
    // at equal distance the smaller ARGB value wins.
    void zapTakesTheNearestBorderingColour()
    {
        segment();
        // A one-pixel region at (5, 5) between red (left) and green (right); the picture
        // there is white, exactly as far from red (200,30,30) as from a green mirrored to
        // the same distance.
        const QColor left(255, 255, 0);
        const QColor right(0, 255, 255);
        paintLayer(Qt::white, {{QPoint(4, 5), left}, {QPoint(5, 5), kBlue}, {QPoint(6, 5), right}});
        // Surround the pixel by the two colours only.
        for (const QPoint p : {QPoint(5, 4), QPoint(5, 6)})
            model->setSegPixel(p.x(), p.y(), left);
        // The picture is white at (5, 5): both are at distance 1, and right has the smaller value.
        QVERIFY(QColor(right).rgba() < QColor(left).rgba());
        model->takeAction(region(InputModeType::Zap, 5, 5, kRed), true);
        QCOMPARE(model->segmentationLayerImage().pixel(5, 5), opaque(right));
        QCOMPARE(edits().size(), size_t(1));
        QCOMPARE(MainModel::colorDistance(qRgb(0, 0, 0), qRgb(255, 255, 255)), 3.0);
    }

    // A region that borders no other colour has nothing to merge into: it stays.
    void zapWithoutNeighboursChangesNothing()
    {
        segment();
        paintLayer(kRed);
        const QImage before = model->segmentationLayerImage().copy();
        model->takeAction(region(InputModeType::Zap, 10, 10, kGreen), true);
        QCOMPARE(model->segmentationLayerImage(), before);
        QVERIFY(edits().empty());
    }

    // Transparency is a colour like any other for the zap: a transparent region can be
    // zapped, a speck in transparency merges into it, and a transparent neighbour is a
    // candidate. The picture is transparent around a blue square (10..29), as is the
    // layer, except for the listed pixels.
    void zapTreatsTransparencyAsARegion_data()
    {
        QTest::addColumn<QList<QPoint>>("red");
        QTest::addColumn<QList<QPoint>>("green");
        QTest::addColumn<QPoint>("zap");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("transparent region into its only neighbour")
            << QList<QPoint>{{5, 5}} << QList<QPoint>{} << QPoint(1, 1) << kRed;
        QTest::newRow("speck surrounded by transparency")
            << QList<QPoint>{{5, 5}} << QList<QPoint>{} << QPoint(5, 5) << QColor(Qt::transparent);
        // Green above, below and right, transparent left, where the picture is transparent.
        QTest::newRow("transparent neighbour beside green")
            << QList<QPoint>{{5, 5}} << QList<QPoint>{{5, 4}, {5, 6}, {6, 5}} << QPoint(5, 5)
            << QColor(Qt::transparent);
        // A transparent hole in a green ring inside the square, where the picture is blue.
        QTest::newRow("transparent hole in an opaque region")
            << QList<QPoint>{} << QList<QPoint>{{14, 15}, {16, 15}, {15, 14}, {15, 16}} << QPoint(15, 15) << kGreen;
    }
    void zapTreatsTransparencyAsARegion()
    {
        QFETCH(QList<QPoint>, red);
        QFETCH(QList<QPoint>, green);
        QFETCH(QPoint, zap);
        QFETCH(QColor, expected);
        QVERIFY(segmentPicture(*model, twoColourPicture(40, 40, Qt::transparent, kBlue)));
        const int flatten = model->currentSettings()->flattenImageMode();
        QVERIFY(flatten != FlattenImageModeWhite && flatten != FlattenImageModeCustom);
        QList<std::pair<QPoint, QColor>> pixels;
        for (const QPoint p : red)
            pixels.append({p, kRed});
        for (const QPoint p : green)
            pixels.append({p, kGreen});
        paintLayer(Qt::transparent, pixels);
        model->takeAction(region(InputModeType::Zap, zap.x(), zap.y(), kRed), true);
        QCOMPARE(model->segmentationLayerImage().pixel(zap), expected.rgba());
        QCOMPARE(edits().size(), size_t(1));
    }

    // Two undos, then a new edit, empty the redo list; revert lets redo restore every
    // edit in its first order, to the same bytes.
    void undoRedoAndRevertKeepTheHistory()
    {
        segment();
        const QImage original = model->segmentationLayerImage().copy();
        QSignalSpy stack(model.get(), &MainModel::undoStackChanged);
        model->takeAction(pencil(2.5, 2.5, 12.5, 2.5, kRed), true);
        model->takeAction(region(InputModeType::Fill, 20, 20, kGreen), true);
        model->takeAction(pencil(2.5, 30.5, 30.5, 30.5, kRed), true);
        const QImage edited = model->segmentationLayerImage().copy();
        QCOMPARE(edits().size(), size_t(3));
        QVERIFY(stack.count() >= 3);

        model->undoSegEdit();
        model->undoSegEdit();
        QCOMPARE(edits().size(), size_t(1));
        QCOMPARE(undone().size(), size_t(2));
        model->redoSegEdit();
        model->redoSegEdit();
        QCOMPARE(model->segmentationLayerImage(), edited);

        model->revertSegmentation();
        QCOMPARE(model->segmentationLayerImage(), original);
        QVERIFY(edits().empty());
        QCOMPARE(undone().size(), size_t(3));
        for (int i = 0; i < 3; ++i)
            model->redoSegEdit();
        QCOMPARE(model->segmentationLayerImage(), edited);
        QVERIFY(undone().empty());

        model->undoSegEdit();
        model->undoSegEdit();
        model->takeAction(region(InputModeType::Fill, 1, 1, kBlue), true);
        QVERIFY(undone().empty());
        QCOMPARE(edits().size(), size_t(2));
    }

    // Leaving the editing page carries the edits into the engine: the next smoothing and
    // fitting work on the edited segmentation.
    void editsReachTheResult()
    {
        segment();
        const int before = model->controllerState().shapeCount();
        // A red bar across the white background adds a region.
        model->takeAction(pencil(2.5, 3.5, 36.5, 3.5, kRed), true);
        model->setWizardPage(WizardPageIdType::EditSegmentation);
        model->processNextPress();
        QVERIFY(waitUntilIdle(*model));
        QVERIFY(model->controllerState().shapeCount() > before);
        bool redShape = false;
        for (int i = 0; i < model->controller()->shapeCount(); ++i) {
            int r, g, b, a;
            if (model->controller()->shapeColor(i, r, g, b, a))
                redShape = redShape || QColor(r, g, b) == kRed;
        }
        QVERIFY(redShape);
    }

    // On a real logo, a pencil stroke across a boundary changes the saved SVG where the
    // stroke was and nowhere else (the two SVGs rendered and compared pixel by pixel).
    // Elsewhere the rebuilt segments may move an anti-aliased edge pixel by a shade (the
    // smoothing runs again on renumbered segments), never by a quarter of the range.
    void aStrokeChangesTheSavedResultThereOnly()
    {
        const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
        if (rsvg.isEmpty())
            QSKIP("rsvg-convert is not installed");
        QTemporaryDir dir;
        QVERIFY(segmentFile(*model, samplePicture(QStringLiteral("sample-logo.png"))));
        model->saveVectorFiles({dir.filePath(QStringLiteral("before.svg"))});
        QVERIFY(waitUntilIdle(*model));

        // Down the middle column from the top, to the first change of segment colour.
        const QImage& layer = model->segmentationLayerImage();
        const int x = layer.width() / 2;
        int y = 0;
        while (y + 1 < layer.height() && layer.pixel(x, y + 1) == layer.pixel(x, 0))
            ++y;
        QVERIFY2(y + 1 < layer.height(), "no boundary in the middle column");
        const QColor background = QColor::fromRgba(layer.pixel(x, 0));
        // A notch three pixels wide and ten deep: the background pushed into the shape
        // below the boundary.
        const QLineF stroke(x + 0.5, y - 2.5, x + 0.5, y + 10.5);
        model->setWizardPage(WizardPageIdType::EditSegmentation);
        for (int dx : {-1, 0, 1})
            model->takeAction(pencil(stroke.x1() + dx, stroke.y1(), stroke.x2() + dx, stroke.y2(), background), true);
        QCOMPARE(edits().size(), size_t(3));
        model->processNextPress();
        QVERIFY(waitUntilIdle(*model));
        model->saveVectorFiles({dir.filePath(QStringLiteral("after.svg"))});
        QVERIFY(waitUntilIdle(*model));

        const auto render = [&](const QString& name) {
            const QString png = dir.filePath(name + QStringLiteral(".png"));
            QProcess::execute(rsvg, {QStringLiteral("-w"), QString::number(layer.width()), QStringLiteral("-h"),
                                     QString::number(layer.height()), dir.filePath(name + QStringLiteral(".svg")),
                                     QStringLiteral("-o"), png});
            return QImage(png).convertToFormat(QImage::Format_ARGB32);
        };
        const QImage before = render(QStringLiteral("before"));
        const QImage after = render(QStringLiteral("after"));
        QCOMPARE(before.size(), layer.size());
        QCOMPARE(after.size(), layer.size());
        int changed = 0;
        for (int py = 0; py < before.height(); ++py) {
            for (int px = 0; px < before.width(); ++px) {
                const QRgb a = before.pixel(px, py);
                const QRgb b = after.pixel(px, py);
                const int d = std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b)),
                                        qAbs(qAlpha(a) - qAlpha(b))});
                if (d <= 64)
                    continue;
                ++changed;
                // Within a few pixels of the stroke: the smoothed contour bends around it.
                const double dx = std::max(0.0, std::abs(px + 0.5 - stroke.x1()) - 1.0);
                const double dy = std::clamp(py + 0.5, stroke.y1(), stroke.y2()) - (py + 0.5);
                QVERIFY2(std::hypot(dx, dy) <= 8.0,
                         qPrintable(QStringLiteral("pixel %1,%2 changed, far from the stroke").arg(px).arg(py)));
            }
        }
        // The smoothing fits the contour to the picture, which still shows the shape there:
        // the notch narrows but stays.
        QVERIFY2(changed >= 5, qPrintable(QString::number(changed)));
    }

    // In the advanced mode: an edit carried on through smoothing stays when the user comes
    // back; an edit made since is taken back by Revert, and the earlier one replayed.
    void editsSurviveBackAndRevert()
    {
        segment();
        model->currentSettings()->setUseAdvancedMode(true);
        model->setWizardPage(WizardPageIdType::EditSegmentation);
        model->takeAction(region(InputModeType::Fill, 20, 20, kRed), true);
        model->processNextPress();
        QCOMPARE(model->wizardPage(), WizardPageIdType::PathSmoothing);
        // The smoothing runs on its own page.
        model->processNextPress();
        QVERIFY(waitUntilIdle(*model));
        QCOMPARE(model->wizardPage(), WizardPageIdType::PathSmoothing);
        model->processBackPress();
        QCOMPARE(model->wizardPage(), WizardPageIdType::EditSegmentation);
        QCOMPARE(model->segmentationLayerImage().pixel(20, 20), opaque(kRed));

        model->takeAction(region(InputModeType::Fill, 1, 1, kGreen), true);
        QCOMPARE(model->segmentationLayerImage().pixel(1, 1), opaque(kGreen));
        model->processBackPress();
        QCOMPARE(model->wizardPage(), WizardPageIdType::EditSegmentation);
        QCOMPARE(model->segmentationLayerImage().pixel(1, 1), opaque(Qt::white));
        QCOMPARE(model->segmentationLayerImage().pixel(20, 20), opaque(kRed));
        QCOMPARE(edits().size(), size_t(1));
    }

    // While a task runs the layer belongs to it: an edit is refused and not recorded.
    void editsWaitForNoTask()
    {
        segment();
        // Another quality makes the segmentation run again; its end reaches the model
        // only through the event loop, so the task is still running at the edit.
        model->currentSettings()->setImageQuality(LuQualityHigh);
        model->setWizardPage(WizardPageIdType::StartSegmentationChain);
        QVERIFY(!model->isTaskIdle());
        model->takeAction(region(InputModeType::Fill, 1, 1, kRed), true);
        QVERIFY(edits().empty());
        QVERIFY(waitUntilIdle(*model));
    }
};

QTEST_MAIN(MainModelSegmentationTest)
#include "MainModelSegmentationTest.moc"

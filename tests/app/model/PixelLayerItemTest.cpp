// PixelLayerItem: below 1:1 every source pixel leaves a trace on screen; at 1:1 and
// above the pixels stay sharp.
#include <QtTest>

#include "PixelLayerItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

constexpr int kSide = 90;

// A white square picture with a one-pixel black line: a row when horizontal, else a column.
QPixmap lineImage(int at, bool horizontal)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int i = 0; i < kSide; ++i)
        image.setPixel(horizontal ? i : at, horizontal ? at : i, qRgb(0, 0, 0));
    return QPixmap::fromImage(image);
}

// The item drawn at the given scale on a white canvas of the scaled size.
QImage render(PixelLayerItem& item, double scale)
{
    const int side = int(std::lround(kSide * scale));
    QImage canvas(side, side, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.scale(scale, scale);
    QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
    return canvas;
}

// Whether every column (for a horizontal line) or every row shows something darker than white.
bool tracedAcross(const QImage& canvas, bool horizontal)
{
    for (int i = 0; i < canvas.width(); ++i) {
        bool traced = false;
        for (int j = 0; j < canvas.height() && !traced; ++j)
            traced = qRed(horizontal ? canvas.pixel(i, j) : canvas.pixel(j, i)) < 245;
        if (!traced)
            return false;
    }
    return true;
}

} // namespace

class PixelLayerItemTest : public QObject
{
    Q_OBJECT
private slots:
    void reducedLineLeavesATraceEverywhere_data();
    void reducedLineLeavesATraceEverywhere();
    void anEditedPixmapIsReducedAgain();
    void pixelsStaySharpFromOneToOneUp_data();
    void pixelsStaySharpFromOneToOneUp();
};

void PixelLayerItemTest::reducedLineLeavesATraceEverywhere_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("horizontal");
    // Every phase of the line against a reduction by three, and scales that are no
    // whole fraction (a fit zoom), in both directions.
    for (int at : {30, 31, 32})
        for (bool horizontal : {true, false})
            QTest::addRow("third, %s %d", horizontal ? "row" : "column", at) << 1.0 / 3 << at << horizontal;
    for (double scale : {0.21, 0.45, 0.7, 0.99})
        for (int at : {0, 44, 89})
            QTest::addRow("%.2f, row %d", scale, at) << scale << at << true;
}

void PixelLayerItemTest::reducedLineLeavesATraceEverywhere()
{
    QFETCH(double, scale);
    QFETCH(int, at);
    QFETCH(bool, horizontal);
    PixelLayerItem item(lineImage(at, horizontal));
    QVERIFY(tracedAcross(render(item, scale), horizontal));
}

void PixelLayerItemTest::anEditedPixmapIsReducedAgain()
{
    PixelLayerItem item(lineImage(30, true));
    QVERIFY(tracedAcross(render(item, 1.0 / 3), true));
    // A pencil stroke replaces the pixmap: the copy drawn follows, at the same size.
    item.setPixmap(lineImage(61, false));
    const QImage after = render(item, 1.0 / 3);
    QVERIFY(tracedAcross(after, false));
    QVERIFY(!tracedAcross(after, true));
}

void PixelLayerItemTest::pixelsStaySharpFromOneToOneUp_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1:1") << 1.0;
    QTest::newRow("2:1") << 2.0;
    QTest::newRow("3.5:1") << 3.5;
}

void PixelLayerItemTest::pixelsStaySharpFromOneToOneUp()
{
    QFETCH(double, scale);
    PixelLayerItem item(lineImage(40, false));
    const QImage canvas = render(item, scale);
    // Only black and white, and the line exactly as wide as one scaled pixel.
    int black = 0;
    for (int x = 0; x < canvas.width(); ++x) {
        const int red = qRed(canvas.pixel(x, canvas.height() / 2));
        QVERIFY2(red == 0 || red == 255, qPrintable(QString::number(red)));
        black += red == 0;
    }
    QVERIFY(black >= int(scale) && black <= int(std::ceil(scale)));
}

QTEST_MAIN(PixelLayerItemTest)
#include "PixelLayerItemTest.moc"

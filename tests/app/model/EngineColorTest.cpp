// The border between the colours the window shows (straight) and those the engine
// keeps (premultiplied): named colours on both sides, opaque colours unchanged in every
// form and at every precision, and for every alpha a premultiplied colour shown
// straight and taken back as the same bytes, through the palette's floats and through
// the segmentation layer's pixels.
#include <QtTest>

#include "Color4f.h"
#include "EngineColor.h"
#include "VectorizationSettings.h"

#include <cmath>

namespace {

ArgbColor engineBytes(int a, int r, int g, int b)
{
    return {float(a / 255.0), float(r / 255.0), float(g / 255.0), float(b / 255.0)};
}

// The bytes the engine makes of the floats, A, R, G, B.
QList<int> bytesOf(const ArgbColor& c)
{
    return {floatToByte(c[0]), floatToByte(c[1]), floatToByte(c[2]), floatToByte(c[3])};
}

QString argb(const QColor& c)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

} // namespace

class EngineColorTest : public QObject
{
    Q_OBJECT
private slots:
    // The engine's colour and the colour the window shows for it, both ways.
    void namedColoursCrossBothWays_data()
    {
        QTest::addColumn<QColor>("straight");
        QTest::addColumn<QList<int>>("engine");
        // The half-transparent blue box (30, 60, 200) at alpha 128, as the engine keeps it.
        QTest::newRow("blue box at alpha 128") << QColor(30, 60, 199, 128) << QList<int>{128, 15, 30, 100};
        QTest::newRow("white at alpha 1") << QColor(255, 255, 255, 1) << QList<int>{1, 1, 1, 1};
        QTest::newRow("grey at alpha 254") << QColor(128, 128, 128, 254) << QList<int>{254, 127, 127, 127};
        QTest::newRow("opaque red") << QColor(200, 30, 30) << QList<int>{255, 200, 30, 30};
        QTest::newRow("transparent") << QColor(0, 0, 0, 0) << QList<int>{0, 0, 0, 0};
    }
    void namedColoursCrossBothWays()
    {
        QFETCH(QColor, straight);
        QFETCH(QList<int>, engine);
        const ArgbColor floats = engineBytes(engine[0], engine[1], engine[2], engine[3]);
        QCOMPARE(bytesOf(VectorizationSettings::colorToArgbF(straight)), engine);
        QCOMPARE(argb(VectorizationSettings::colorFromArgbF(floats)), argb(straight));
        const QRgb pixel = qRgba(engine[1], engine[2], engine[3], engine[0]);
        QCOMPARE(EngineColor::toPixel(straight), pixel);
        QCOMPARE(EngineColor::toPixel(floats), pixel);
        QCOMPARE(argb(EngineColor::fromPixel(pixel)), argb(straight));
    }

    // A fully transparent colour has no colour: whatever it was, the engine gets nothing.
    void aTransparentColourHasNoColour()
    {
        const ArgbColor none{0.0f, 0.0f, 0.0f, 0.0f};
        QCOMPARE(VectorizationSettings::colorToArgbF(QColor(255, 255, 255, 0)), none);
        QCOMPARE(EngineColor::toPixel(QColor(40, 50, 60, 0)), QRgb(0));
        QCOMPARE(argb(EngineColor::fromPixel(0)), argb(QColor(0, 0, 0, 0)));
    }

    // Every opaque byte value passes unchanged, and so does every opaque colour finer than
    // bytes (a blend of the palette editor): the palette keeps its floats as they were,
    // and the layer gets the byte that the colour's own channel rounds to.
    void opaqueColoursPassUnchanged()
    {
        for (int v = 0; v < 256; ++v) {
            const QColor c(v, 255 - v, (7 * v) % 256);
            const ArgbColor f = VectorizationSettings::colorToArgbF(c);
            QCOMPARE(f, (ArgbColor{1.0f, float(v / 255.0), float((255 - v) / 255.0), float((7 * v) % 256 / 255.0)}));
            QCOMPARE(VectorizationSettings::colorFromArgbF(f), c);
            QCOMPARE(EngineColor::toPixel(c), c.rgba());
            QCOMPARE(EngineColor::toPixel(f), c.rgba());
            QCOMPARE(EngineColor::fromPixel(c.rgba()), c);
        }
        for (int v = 0; v < 65536; ++v) {
            const QColor c = QColor::fromRgba64(quint16(v), quint16(65535 - v), quint16(v / 3), 65535);
            const ArgbColor f = VectorizationSettings::colorToArgbF(c);
            QCOMPARE(f, (ArgbColor{1.0f, float(c.redF()), float(c.greenF()), float(c.blueF())}));
            QCOMPARE(VectorizationSettings::colorFromArgbF(f).rgba64(), c.rgba64());
            QCOMPARE(EngineColor::toPixel(f), c.rgba());
        }
    }

    // For every alpha below 255 and every channel value up to it, the straight colour
    // shown for a premultiplied one is taken back as the same bytes: through the
    // palette's floats (a list entry taken into the palette, a dialog closed unchanged)
    // and through the layer (a colour picked and painted back).
    void aPremultipliedColourShownStraightComesBackTheSame()
    {
        for (int a = 1; a <= 254; ++a) {
            for (int p = 0; p <= a; ++p) {
                const ArgbColor floats = engineBytes(a, p, a - p, p / 2);
                const QColor shown = VectorizationSettings::colorFromArgbF(floats);
                const ArgbColor back = VectorizationSettings::colorToArgbF(shown);
                if (back != floats)
                    QFAIL(qPrintable(QStringLiteral("p %1 at alpha %2 shown as %3").arg(p).arg(a).arg(argb(shown))));
                const QRgb pixel = qRgba(p, a - p, p / 2, a);
                const QColor picked = EngineColor::fromPixel(pixel);
                if (EngineColor::toPixel(picked) != pixel
                    || EngineColor::toPixel(VectorizationSettings::colorToArgbF(picked)) != pixel)
                    QFAIL(qPrintable(QStringLiteral("p %1 at alpha %2 picked as %3").arg(p).arg(a).arg(argb(picked))));
                // The colour shown is within half a level of the engine's, straightened.
                if (std::abs(shown.red() - p * 255.0 / a) > 0.5)
                    QFAIL(qPrintable(QStringLiteral("p %1 at alpha %2 shown as %3").arg(p).arg(a).arg(argb(shown))));
            }
        }
    }
};

QTEST_MAIN(EngineColorTest)
#include "EngineColorTest.moc"

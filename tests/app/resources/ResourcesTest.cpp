// The resource collection: every picture the application's sources name resolves
// under ":/Resources/" and draws something; the batch tiles' pictures fit their
// tiles; the choice pictures fit the choice button's icon frame without being cut
// by its rounded corners or repeated across it, and their switched-off looks are
// grey versions of the same drawing.
#include <QtTest>

#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

#include "ContentManager.h"

namespace {

// The choice button's icon label is 104 x 92 with a one-pixel border; its
// background picture is laid over the 102 x 90 inside, from the top-left corner,
// and repeats across whatever it leaves uncovered. The corners are rounded.
constexpr int kFrameWidth = 104;
constexpr int kFrameHeight = 92;
constexpr int kInsideWidth = 102;
constexpr int kInsideHeight = 90;
constexpr int kCornerRadius = 10;

// Every ":/Resources/NAME.png" written in the application's sources.
QStringList picturesNamedInSources()
{
    static const QRegularExpression name(QStringLiteral(R"(:/Resources/([A-Za-z0-9_.\-]+\.png))"));
    QSet<QString> names;
    QDirIterator it(QStringLiteral(LUAR_APP_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : name.globalMatch(text))
            names.insert(m.captured(1));
    }
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

// Share of the picture's pixels that are more than half opaque.
double opaqueShare(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qint64 opaque = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            opaque += qAlpha(argb.pixel(x, y)) > 127;
    return double(opaque) / (argb.width() * argb.height());
}

// The first pixel of `rect` (clipped to the picture) that is not fully transparent.
std::optional<QPoint> firstVisiblePixel(const QImage& argb, const QRect& rect)
{
    const QRect r = rect & argb.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 0)
                return QPoint(x, y);
    return std::nullopt;
}

// Whether (x, y) of the frame's inside falls outside its rounded corners.
bool cutByCorner(int x, int y)
{
    const int r = kCornerRadius - 1; // the border takes one pixel of the radius
    const int cx = x < r ? r : (x >= kInsideWidth - r ? kInsideWidth - 1 - r : x);
    const int cy = y < r ? r : (y >= kInsideHeight - r ? kInsideHeight - 1 - r : y);
    const double dx = x + 0.5 - (cx + 0.5), dy = y + 0.5 - (cy + 0.5);
    return dx * dx + dy * dy > double(r) * r;
}

// Channel spread of a pixel: 0 for a grey, large for a vivid colour.
int chroma(QRgb p)
{
    return std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
}

} // namespace

class ResourcesTest : public QObject {
    Q_OBJECT
private slots:
    void picturesResolve_data();
    void picturesResolve();
    void everyPictureTheSourcesNameDrawsSomething();
    void choicePicturesFitTheIconFrame_data();
    void choicePicturesFitTheIconFrame();
    void differentChoicesShowDifferentPictures();
    void switchedOffLooksAreGreyCopies_data();
    void switchedOffLooksAreGreyCopies();
};

void ResourcesTest::picturesResolve_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("maxSide");
    // The batch tiles: placeholder and broken thumbnail fit the 100 x 100 box,
    // the delete button sits in the tile's corner.
    QTest::newRow("placeholder") << ":/Resources/image_icon.png" << 100;
    QTest::newRow("broken") << ":/Resources/image_icon_broken.png" << 100;
    QTest::newRow("delete normal") << ":/Resources/destroy_base.png" << 32;
    QTest::newRow("delete hover") << ":/Resources/destroy_hover.png" << 32;
    QTest::newRow("delete pressed") << ":/Resources/destroy_click.png" << 32;
}

void ResourcesTest::picturesResolve()
{
    QFETCH(QString, path);
    QFETCH(int, maxSide);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QVERIFY(image.width() > 0 && image.width() <= maxSide);
    QVERIFY(image.height() > 0 && image.height() <= maxSide);
    QVERIFY(image.hasAlphaChannel());
}

void ResourcesTest::everyPictureTheSourcesNameDrawsSomething()
{
    const QStringList names = picturesNamedInSources();
    // The scan itself must have found the sources: the window icon is always named.
    QVERIFY2(names.contains(QStringLiteral("luar.png")), qPrintable(names.join(' ')));

    QStringList missing, blank;
    for (const QString& name : names) {
        const QImage image(QStringLiteral(":/Resources/") + name);
        if (image.isNull())
            missing << name;
        else if (opaqueShare(image) < 0.01)
            blank << name;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the resources: ") + missing.join(' ')));
    QVERIFY2(blank.isEmpty(), qPrintable(QStringLiteral("nothing drawn: ") + blank.join(' ')));
}

void ResourcesTest::choicePicturesFitTheIconFrame_data()
{
    QTest::addColumn<QString>("path");
    ContentManager content;
    QSet<QString> seen;
    for (int id = 0; id < content.pageCount(); ++id)
        for (const WizardChoice& choice : content.page(WizardPageIdType(id))->choices)
            if (!seen.contains(choice.icon)) {
                seen.insert(choice.icon);
                QTest::newRow(qPrintable(choice.icon)) << choice.icon;
            }
    for (const char* path : {":/Resources/editpaste_disabled.png", ":/Resources/filesave-2.0_disabled.png"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void ResourcesTest::choicePicturesFitTheIconFrame()
{
    QFETCH(QString, path);
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QVERIFY(image.hasAlphaChannel());
    QVERIFY2(image.width() <= kFrameWidth && image.height() <= kFrameHeight,
             qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
    // A real picture, not a few stray marks.
    QVERIFY2(opaqueShare(image) > 0.15, qPrintable(QString::number(opaqueShare(image))));

    // A picture narrower or lower than the inside repeats its left columns or top
    // rows in the strip it leaves; that strip must be see-through.
    if (const int strip = kInsideWidth - image.width(); strip > 0) {
        if (const auto p = firstVisiblePixel(image, QRect(0, 0, strip, image.height())))
            QFAIL(qPrintable(QStringLiteral("repeats at the right: pixel %1,%2").arg(p->x()).arg(p->y())));
    }
    if (const int strip = kInsideHeight - image.height(); strip > 0) {
        if (const auto p = firstVisiblePixel(image, QRect(0, 0, image.width(), strip)))
            QFAIL(qPrintable(QStringLiteral("repeats at the bottom: pixel %1,%2").arg(p->x()).arg(p->y())));
    }

    // Nothing but the faint edge of a soft shadow where the rounded corners cut
    // the picture off.
    for (int y = 0; y < std::min(image.height(), kInsideHeight); ++y)
        for (int x = 0; x < std::min(image.width(), kInsideWidth); ++x)
            if (cutByCorner(x, y) && qAlpha(image.pixel(x, y)) > 40)
                QFAIL(qPrintable(QStringLiteral("cut by a corner: pixel %1,%2 (alpha %3)")
                                     .arg(x)
                                     .arg(y)
                                     .arg(qAlpha(image.pixel(x, y)))));
}

void ResourcesTest::differentChoicesShowDifferentPictures()
{
    // Two choices may share a picture only by naming the same file; two names
    // that draw the same image are a copy left in place of a drawing.
    ContentManager content;
    QMap<QString, QImage> images;
    for (int id = 0; id < content.pageCount(); ++id)
        for (const WizardChoice& choice : content.page(WizardPageIdType(id))->choices)
            images.insert(choice.icon, QImage(choice.icon).convertToFormat(QImage::Format_ARGB32));
    QVERIFY(images.size() >= 20);
    const QStringList names = images.keys();
    for (int i = 0; i < names.size(); ++i)
        for (int j = i + 1; j < names.size(); ++j)
            QVERIFY2(images[names[i]] != images[names[j]], qPrintable(names[i] + " == " + names[j]));
}

void ResourcesTest::switchedOffLooksAreGreyCopies_data()
{
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("switchedOff");
    QTest::newRow("paste") << ":/Resources/editpaste.png" << ":/Resources/editpaste_disabled.png";
    QTest::newRow("save") << ":/Resources/filesave-2.0.png" << ":/Resources/filesave-2.0_disabled.png";
}

void ResourcesTest::switchedOffLooksAreGreyCopies()
{
    QFETCH(QString, normal);
    QFETCH(QString, switchedOff);
    const QImage on = QImage(normal).convertToFormat(QImage::Format_ARGB32);
    const QImage off = QImage(switchedOff).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!on.isNull() && !off.isNull());
    // The same drawing: same size, and nearly every pixel covered in one is covered in the other.
    QCOMPARE(off.size(), on.size());
    qint64 differentCover = 0, vivid = 0, covered = 0;
    for (int y = 0; y < on.height(); ++y) {
        for (int x = 0; x < on.width(); ++x) {
            const QRgb a = on.pixel(x, y), b = off.pixel(x, y);
            differentCover += std::abs(qAlpha(a) - qAlpha(b)) > 64;
            if (qAlpha(a) > 127) {
                ++covered;
                vivid += chroma(a) > 60;
            }
            // The switched-off look has no colour left in it.
            if (qAlpha(b) > 0)
                QVERIFY2(chroma(b) <= 12, qPrintable(QStringLiteral("colour at %1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY2(differentCover < on.width() * on.height() / 100, qPrintable(QString::number(differentCover)));
    // ... while the normal look is in colour, so the two can be told apart.
    QVERIFY2(vivid > covered / 10, qPrintable(QStringLiteral("%1 of %2").arg(vivid).arg(covered)));
}

QTEST_MAIN(ResourcesTest)
#include "ResourcesTest.moc"

/*
 * Builds test pictures with QPainter, waits on the model's scheduler and preview render through
 * QTest::qWaitFor, reads fill colours from an SVG with a regular expression, and drives a file
 * through loading and segmentation. runToVectorResult keeps the order load, wait, segmentation,
 * wait, fetch: each task starts only once the scheduler is idle.
 */
#include "VectorResultFixture.h"

#include "MainModel.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace VectorResultFixture {

LuVectorizationSettings logoSettings(int flattenMode)
{
    LuVectorizationSettings s;
    s.imageCategory = LuImageCategoryLogoBlended;
    s.imageQuality = 1;
    s.paletteMode = LuPaletteModeFlexible;
    s.flattenImageMode = flattenMode;
    return s;
}

QImage discPicture(int width, int height, const QColor& background, const QColor& disc)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Source composition writes the disc's colour and alpha as given, so a transparent disc cuts a
    // hole in the background.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    // For 300 x 200 the radius is 66 and the centre (100, 100); the radius never exceeds the
    // centre's x.
    const int r = std::min(width, height) / 3;
    painter.drawEllipse(QPoint(width / 3, height / 2), r, r);
    return image;
}

QImage halfTransparentBoxes()
{
    QImage image(160, 120, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 0, 0));
    QPainter painter(&image);
    // The pixels take the colours as they are, alpha included.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(QPoint(10, 10), QPoint(70, 110)), QColor(200, 30, 30));
    // A QRect made from two points includes both corners, so the boxes are 61 x 101 and 71 x 81
    // pixels.
    painter.fillRect(QRect(QPoint(80, 20), QPoint(150, 100)), QColor(30, 60, 200, 128));
    return image;
}

bool waitIdle(MainModel& model, int ms)
{
    // A task being cancelled may still be winding down, so both conditions must hold.
    return QTest::qWaitFor([&] { return model.isTaskIdle() && !model.threadManager()->isCancelling(); }, ms);
}

bool waitRendered(MainModel& model, int ms)
{
    return QTest::qWaitFor([&] { return !model.isRenderInFlight() && !model.renderThread()->isRunning(); }, ms);
}

QSet<QString> svgFills(const QString& path, bool withOpacity)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> fills;
    const QRegularExpression fill(withOpacity ? QStringLiteral("fill=\"(#[0-9a-f]{6})\"[^>]*? opacity=\"([0-9.]+)\"")
                                              : QStringLiteral("fill=\"(#[0-9a-f]{6})\""));
    // Only lowercase six-digit colours match, and the set keeps each colour once.
    for (auto it = fill.globalMatch(QString::fromLatin1(file.readAll())); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        fills << (withOpacity ? m.captured(1) + ' ' + m.captured(2) : m.captured(1));
    }
    return fills;
}

bool runToVectorResult(MainModel& model, const QString& fileName, const LuVectorizationSettings& settings)
{
    ThreadManager* tm = model.threadManager();
    if (!tm->startLoadTask(fileName, false) || !waitIdle(model))
        return false;
    if (!tm->startTask(ThreadTaskType::Segmentation, settings, true, -1, -1) || !waitIdle(model))
        return false;
    // The result is taken into the model explicitly before haveVectorResult is asked.
    model.fetchVectorResult();
    return model.haveVectorResult();
}

} // namespace VectorResultFixture

#include "EngineColor.h"

#include <algorithm>

int EngineColor::premultiply(int straight, int alpha)
{
    return (2 * straight * alpha + 255) / 510;
}

int EngineColor::unpremultiply(int premultiplied, int alpha)
{
    if (alpha <= 0)
        return 0;
    // Above 255 only for a channel above its alpha, which no premultiplied colour has.
    return std::min((2 * 255 * premultiplied + alpha) / (2 * alpha), 255);
}

int EngineColor::byteOf(float value)
{
    const float t = value * 255.0f + 0.5f;
    return t <= 0.0f ? 0 : (t >= 255.0f ? 255 : int(t));
}

ArgbColor EngineColor::toFloatsAsIs(const QColor& color)
{
    return {float(color.alphaF()), float(color.redF()), float(color.greenF()), float(color.blueF())};
}

QColor EngineColor::fromFloatsAsIs(const ArgbColor& argb)
{
    QColor color;
    color.setAlphaF(argb[0]);
    color.setRedF(argb[1]);
    color.setGreenF(argb[2]);
    color.setBlueF(argb[3]);
    return color;
}

ArgbColor EngineColor::toEngine(const QColor& straight)
{
    // Opaque colours keep the precision they have (a blend of the palette editor holds
    // more than bytes), exactly as before premultiplying existed here.
    const int a = straight.alpha();
    if (a == 255)
        return toFloatsAsIs(straight);
    if (a == 0)
        return {0.0f, 0.0f, 0.0f, 0.0f};
    const auto unit = [a](int channel) { return float(premultiply(channel, a) / 255.0); };
    return {float(a / 255.0), unit(straight.red()), unit(straight.green()), unit(straight.blue())};
}

QColor EngineColor::fromEngine(const ArgbColor& premultiplied)
{
    const int a = byteOf(premultiplied[0]);
    if (a == 255)
        return fromFloatsAsIs(premultiplied);
    if (a == 0)
        return QColor(0, 0, 0, 0);
    return QColor(unpremultiply(byteOf(premultiplied[1]), a), unpremultiply(byteOf(premultiplied[2]), a),
                  unpremultiply(byteOf(premultiplied[3]), a), a);
}

QRgb EngineColor::toPixel(const QColor& straight)
{
    return toPixel(toEngine(straight));
}

QRgb EngineColor::toPixel(const ArgbColor& premultiplied)
{
    return qRgba(byteOf(premultiplied[1]), byteOf(premultiplied[2]), byteOf(premultiplied[3]),
                 byteOf(premultiplied[0]));
}

QColor EngineColor::fromPixel(QRgb premultiplied)
{
    const int a = qAlpha(premultiplied);
    if (a == 255)
        return QColor::fromRgba(premultiplied);
    if (a == 0)
        return QColor(0, 0, 0, 0);
    return QColor(unpremultiply(qRed(premultiplied), a), unpremultiply(qGreen(premultiplied), a),
                  unpremultiply(qBlue(premultiplied), a), a);
}

#include "EngineColor.h"

#include "BgraImage.h"
#include "Color4f.h"

int EngineColor::premultiply(int straight, int alpha)
{
    return (2 * straight * alpha + 255) / 510;
}

int EngineColor::unpremultiply(int premultiplied, int alpha)
{
    // The vector files' own rounding (straightColor), so that a swatch and the file agree.
    return alpha <= 0 ? 0 : straightChannel(uint32_t(premultiplied), uint32_t(alpha));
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
    // Opaque colours keep their floats; the others are the bytes the engine makes of them.
    if (floatToByte(premultiplied[0]) == 255)
        return fromFloatsAsIs(premultiplied);
    return fromPixel(toPixel(premultiplied));
}

QRgb EngineColor::toPixel(const QColor& straight)
{
    return toPixel(toEngine(straight));
}

QRgb EngineColor::toPixel(const ArgbColor& premultiplied)
{
    return qRgba(floatToByte(premultiplied[1]), floatToByte(premultiplied[2]), floatToByte(premultiplied[3]),
                 floatToByte(premultiplied[0]));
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

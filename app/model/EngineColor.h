#pragma once
// EngineColor: the one border between the colours of the window and the colours of
// the engine. The window shows colours and takes them from the user straight (the
// swatches and lists, the colour dialog, the eye-droppers, the segmentation picker and
// the pencil or fill colour); the engine keeps them premultiplied by alpha: palettes
// and edit records as four floats A, R, G, B in [0, 1], the segmentation layer as
// 32-bit premultiplied pixels. Every colour crosses here, once in each direction.
//
// Both directions round: premultiplied = round(s x a / 255), straight = round(p x 255 / a).
// For every alpha a premultiplied colour shown straight and taken back is therefore the
// same bytes: a stroke in a colour picked from the layer joins the picked region, a
// palette taken from the list matches its entry, a colour dialog closed unchanged
// changes nothing. Opaque colours pass unchanged, their floats included. A fully
// transparent colour has no colour: it is (0, 0, 0, 0) in the engine. Floats become
// bytes as the engine makes them, trunc(v x 255 + 0.5).

#include "LuVectorizationSettings.h"

#include <QColor>
#include <QRgb>

class EngineColor
{
public:
    // One channel: round(s x a / 255), and round(p x 255 / a) at most 255 (0 when a is 0).
    // Float channels become bytes by the engine's floatToByte.
    static int premultiply(int straight, int alpha);
    static int unpremultiply(int premultiplied, int alpha);

    // A colour's four floats as they are, without premultiplying: the form of opaque
    // colours on both sides, and of the flatten colour, which the engine composites
    // the picture over only when it is opaque.
    static ArgbColor toFloatsAsIs(const QColor& color);
    static QColor fromFloatsAsIs(const ArgbColor& argb);

    // A straight colour as the engine's four premultiplied floats, and back.
    static ArgbColor toEngine(const QColor& straight);
    static QColor fromEngine(const ArgbColor& premultiplied);

    // Pixels of the segmentation layer: from a straight colour, from the engine's floats
    // (each channel's byte, no second rounding), and a pixel as the straight colour shown.
    static QRgb toPixel(const QColor& straight);
    static QRgb toPixel(const ArgbColor& premultiplied);
    static QColor fromPixel(QRgb premultiplied);
};

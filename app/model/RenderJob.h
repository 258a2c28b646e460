#pragma once
// Everything one render of the vector result needs besides the paths, captured in
// the GUI thread before the render thread starts, so that the thread never reads
// the model's GUI state or the controller: the zoom scale, the visible rectangle in
// image units, whether the overlay item is shown, the image size, the image's alpha
// kind and flatten mode (for an export's background), and an export's target file.

#include <QRectF>
#include <QString>

struct RenderJob
{
    double scale = 1.0;
    QRectF rect;
    bool overlayVisible = false;
    int imageWidth = 0;
    int imageHeight = 0;
    // 0 opaque, 1 with fully transparent pixels, 2 with partly transparent ones.
    int alphaKind = 0;
    // The flatten mode of the current settings (-1 none, 0 preserve, 1 white, 2 custom).
    int flattenMode = -1;
    // Export only: the file the picture is written to, its format by the suffix.
    QString fileName;
};

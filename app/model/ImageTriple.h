#pragma once
// One rendered picture of the vector preview and its place in the scene: the image
// the render thread painted, the pixmap made from it for display, the scene item that
// shows the pixmap, and the scale and top left corner (in image units) the picture
// was painted for. The item covers its area of the scene at the image's own scale
// once the pixmap is set and the item transformed by 1/scale.
//
// Threads: the render thread writes image, scale, x and y under the render state's
// mutex; the pixmap and the item belong to the GUI thread, which reads the rest only
// after the render has finished.

#include <QGraphicsPixmapItem>
#include <QImage>
#include <QPixmap>

class ImageTriple
{
public:
    QImage image;
    QPixmap pixmap;
    QGraphicsPixmapItem item;
    double scale = 1.0;
    double x = 0.0;
    double y = 0.0;

    // GUI thread: no picture; the item shows the empty pixmap.
    void clear()
    {
        image = QImage();
        pixmap = QPixmap();
        item.setPixmap(pixmap);
    }

    // GUI thread: the pixmap (and the item) take the image, when there is one.
    void refreshPixmap()
    {
        if (image.isNull() || image.width() < 1)
            return;
        pixmap = QPixmap::fromImage(image);
        item.setPixmap(pixmap);
    }
};

#pragma once
// PixelLayerItem: a pixmap item for the image layers that show the picture pixel for
// pixel (the bitmap and the segmentation). At a scale of 1:1 and above it draws sharp
// pixels, as the base item does with fast transformation. Below 1:1 it draws a copy of
// the pixmap averaged down to the size on screen: sampling would skip whole rows and
// columns, so a one-pixel line would look dashed or vanish. The averaged copy is kept
// for the last pixmap and size drawn and made again when either changes. GUI thread only.

#include <QGraphicsPixmapItem>
#include <QPixmap>

class PixelLayerItem : public QGraphicsPixmapItem
{
public:
    using QGraphicsPixmapItem::QGraphicsPixmapItem;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPixmap reduced_;
    qint64 reducedFrom_ = 0;
};

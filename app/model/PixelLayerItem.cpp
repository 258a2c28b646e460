#include "PixelLayerItem.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

void PixelLayerItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QTransform world = painter->worldTransform();
    const QPixmap& source = pixmap();
    const bool reduced = world.type() <= QTransform::TxScale && world.m11() > 0 && world.m22() > 0
                         && (world.m11() < 1.0 || world.m22() < 1.0);
    if (source.isNull() || !reduced) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    const QRectF onScreen = world.mapRect(QRectF(offset(), QSizeF(source.size())));
    const QSize size(std::max(1, int(std::lround(onScreen.width()))), std::max(1, int(std::lround(onScreen.height()))));
    if (reducedFrom_ != source.cacheKey() || reduced_.size() != size) {
        // Smooth scaling of a premultiplied image averages every source pixel into the
        // screen pixel it falls on; other formats would be sampled.
        const QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        reduced_ = QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        reducedFrom_ = source.cacheKey();
    }
    // Drawn one to one on whole device pixels, so the averaged copy is not sampled again.
    painter->save();
    painter->setWorldTransform(QTransform::fromTranslate(std::round(onScreen.left()), std::round(onScreen.top())));
    painter->drawPixmap(0, 0, reduced_);
    painter->restore();
}

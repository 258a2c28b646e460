/*
 * A graphics object with no content of its own, which exists only to parent child items.
 */
#include "GraphicsContainerItem.h"

GraphicsContainerItem::GraphicsContainerItem(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    setFlag(QGraphicsItem::ItemHasNoContents, true);
}

QRectF GraphicsContainerItem::boundingRect() const
{
    return QRectF();
}

void GraphicsContainerItem::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*)
{}

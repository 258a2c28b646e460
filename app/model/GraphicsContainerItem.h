#pragma once
// GraphicsContainerItem: a graphics item that draws nothing and only holds child
// items, so that they move, show and hide together. Unlike QGraphicsItemGroup it
// leaves every mouse and hover event to the child under the pointer. It is a
// QGraphicsObject so that its holder can watch it with a QPointer: a scene deletes
// the items it holds, and whoever else keeps one learns that it is gone.

#include <QGraphicsObject>

class GraphicsContainerItem : public QGraphicsObject
{
public:
    explicit GraphicsContainerItem(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

#pragma once
// GraphicsContainerItem: a graphics item that draws nothing and only holds child
// items, so that they move, show and hide together. Unlike QGraphicsItemGroup it
// leaves every mouse and hover event to the child under the pointer.

#include <QGraphicsItem>

class GraphicsContainerItem : public QGraphicsItem {
public:
    explicit GraphicsContainerItem(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

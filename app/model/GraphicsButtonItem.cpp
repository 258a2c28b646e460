/*
 * A pixmap button for a graphics scene. Hover, press and move events choose the pixmap for state
 * 0, 1 or 2 through setButtonState, which also signals each change. A release inside the pixmap
 * signals the click with the button's id.
 */
#include "GraphicsButtonItem.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>

GraphicsButtonItem::GraphicsButtonItem(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                                       QGraphicsItem* parent)
    : QGraphicsPixmapItem(normal, parent)
    , pixmaps_{normal, hover, pressed}
{
    setAcceptHoverEvents(true);
}

void GraphicsButtonItem::setButtonId(int id)
{
    buttonId_ = id;
}

void GraphicsButtonItem::setButtonState(int code, bool emit_signal)
{
    // Out-of-range codes are ignored, so pixmaps_ is never indexed outside its three entries.
    if (code < 0 || code > 2)
        return;
    state_ = code;
    setPixmap(pixmaps_[code]);
    if (emit_signal)
        emit buttonStateChanged(code);
}

bool GraphicsButtonItem::isInside(const QPointF& position) const
{
    // The cast truncates toward zero, so x = -0.5 becomes 0 and counts as inside.
    const int x = int(position.x());
    const int y = int(position.y());
    return x >= 0 && x < pixmap().width() && y >= 0 && y < pixmap().height();
}

void GraphicsButtonItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    setButtonState(1, true);
}

void GraphicsButtonItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    setButtonState(0, true);
}

void GraphicsButtonItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    setButtonState(2, true);
    // Accepting the press makes this item the mouse grabber, so it receives the move and release
    // events that follow.
    event->accept();
}

void GraphicsButtonItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    setButtonState(isInside(event->pos()) ? 2 : 1, true);
}

void GraphicsButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (isInside(event->pos())) {
        setButtonState(1, true);
        emit buttonClickedWithId(buttonId_);
    } else {
        setButtonState(0, true);
    }
}

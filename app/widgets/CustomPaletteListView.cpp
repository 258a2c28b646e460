/*
 * Maps each press, move and double click from viewport to scene coordinates, turns the scene y
 * into a row with rowAt, and emits that row; leaving the view emits -1.
 */
#include "CustomPaletteListView.h"

#include <QMouseEvent>

CustomPaletteListView::CustomPaletteListView(QWidget* parent)
    : QGraphicsView(parent)
{
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

int CustomPaletteListView::rowAt(double sceneY)
{
    const int c = int(sceneY);
    // Scene y 335 gives row 11; y 400 gives (400 - 336) / 48 + 12 = 13.
    return c > 335 ? (c - 336) / 48 + 12 : c / 28;
}

int CustomPaletteListView::rowUnder(const QMouseEvent* event) const
{
    return rowAt(mapToScene(event->position().toPoint()).y());
}

void CustomPaletteListView::mousePressEvent(QMouseEvent* event)
{
    emit cellClicked(rowUnder(event));
}

void CustomPaletteListView::mouseMoveEvent(QMouseEvent* event)
{
    emit cellHovered(rowUnder(event));
}

void CustomPaletteListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit cellDoubleClicked(rowUnder(event));
}

void CustomPaletteListView::leaveEvent(QEvent* event)
{
    emit cellHovered(-1);
    QGraphicsView::leaveEvent(event);
}

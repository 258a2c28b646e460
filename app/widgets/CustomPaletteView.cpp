/*
 * Reports the grid cell under the pointer on press and move, found by cellAt from the viewport
 * position; leaving the view emits -1.
 */
#include "CustomPaletteView.h"

#include <QMouseEvent>

CustomPaletteView::CustomPaletteView(QWidget* parent)
    : QGraphicsView(parent)
{
    setFocusPolicy(Qt::NoFocus);
    viewport()->setMouseTracking(true);
}

int CustomPaletteView::cellAt(const QPoint& position)
{
    int column = position.x() / kCellPitch;
    const int row = position.y() / kCellPitch;
    // x 210 on the second row gives column 8, which becomes 7, so cell 15; on the third row it
    // stays 8, giving cell 24.
    if (column == kColumns && row != kRows - 1)
        column = kColumns - 1;
    return column + kColumns * row;
}

void CustomPaletteView::mousePressEvent(QMouseEvent* event)
{
    emit cellClicked(cellAt(event->position().toPoint()));
}

void CustomPaletteView::mouseMoveEvent(QMouseEvent* event)
{
    emit cellHovered(cellAt(event->position().toPoint()));
}

void CustomPaletteView::leaveEvent(QEvent* event)
{
    emit cellHovered(-1);
    QGraphicsView::leaveEvent(event);
}

// The palette editor's grid of colour cells: 8 cells per row, 3 rows (24 cells), each
// 26 units apart, cell c = column + 8 x row at (26 x column, 26 x row). The view only
// reports where the mouse is: a press emits cellClicked and a move cellHovered with
// the cell under the pointer, leaving the view cellHovered(-1). Positions past the
// grid give cells outside 0 .. 23, which the editor reads as "no cell". The view
// never takes the keyboard focus. GUI thread only.
#pragma once

#include <QGraphicsView>

class CustomPaletteView : public QGraphicsView
{
    Q_OBJECT
public:
    static constexpr int kCellPitch = 26;
    static constexpr int kColumns = 8;
    static constexpr int kRows = 3;
    static constexpr int kCells = kColumns * kRows;

    explicit CustomPaletteView(QWidget* parent);

    // The cell under a viewport position: column x / 26 and row y / 26 (integer
    // division); the sliver right of the last column counts as the last column, except
    // on the third row, where it gives cell 24.
    static int cellAt(const QPoint& position);

signals:
    void cellClicked(int cell);
    void cellHovered(int cell);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

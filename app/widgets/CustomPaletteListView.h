#pragma once
// The graphics area of the palette list: it turns mouse positions into row numbers and
// reports them. A press emits cellClicked, a move cellHovered and a double click
// cellDoubleClicked with the row under the pointer; leaving the view emits
// cellHovered(-1). What a row number means is the list widget's business. GUI thread
// only.

#include <QGraphicsView>

class CustomPaletteListView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit CustomPaletteListView(QWidget* parent);

    // The row at scene height y: rows 0 to 11 are 28 units apart, rows from 12 on 48
    // units apart starting at 336. The scene y is truncated to an int first.
    static int rowAt(double sceneY);

signals:
    void cellClicked(int row);
    void cellDoubleClicked(int row);
    void cellHovered(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int rowUnder(const QMouseEvent* event) const;
};

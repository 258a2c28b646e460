// A label that turns its mouse events into signals (press, release, double click,
// move) and does nothing else with them. The drag-out box listens to it.
#pragma once

#include <QLabel>

class QMouseEvent;

class MouseEventLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void mouseDoubleClicked(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mousePressed(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override { emit mouseDoubleClicked(event); }
    void mouseMoveEvent(QMouseEvent* event) override { emit mouseMoved(event); }
    void mousePressEvent(QMouseEvent* event) override { emit mousePressed(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { emit mouseReleased(event); }
};

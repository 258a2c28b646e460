#pragma once
// GraphicsButtonItem: a three-state pixmap button in a graphics scene (the delete
// button of a batch tile). It shows the normal, hover or pressed pixmap, reports
// every state change with buttonStateChanged (0 normal, 1 hover, 2 pressed) and a
// release inside the pixmap with buttonClickedWithId. A position is inside when its
// coordinates, cut toward zero, lie in [0, width) x [0, height) of the pixmap.

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QPixmap>

class GraphicsButtonItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    GraphicsButtonItem(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                       QGraphicsItem* parent = nullptr);

    int buttonId() const { return buttonId_; }
    int buttonState() const { return state_; }

signals:
    void buttonClickedWithId(int id);
    void buttonStateChanged(int state);

public slots:
    void setButtonId(int id);
    // Shows the pixmap of state code (0, 1 or 2; other values change nothing).
    void setButtonState(int code, bool emit_signal);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool isInside(const QPointF& position) const;

    QPixmap pixmaps_[3];
    int buttonId_ = 0;
    int state_ = 0;
};

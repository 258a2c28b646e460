// GraphicsButtonItem: the pixmap and signal of every mouse and hover event, and
// what counts as inside.
#include <QtTest>

#include "GraphicsButtonItem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>

// init gives each slot a fresh scene and button, with id 7. The scene owns the button once it has
// been added, so cleanup deletes only the scene.
class GraphicsButtonItemTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void hoverShowsHoverAndLeaveShowsNormal();
    void pressThenMoveFollowsThePointer();
    void releaseInsideClicksWithTheId();
    void releaseAtTheRightEdgeIsOutside();
    void setButtonStateIgnoresUnknownStates();

private:
    void send(QEvent::Type type, QPointF pos);
    QPixmap pixmap(QColor color);

    QGraphicsScene* scene = nullptr;
    GraphicsButtonItem* button = nullptr;
    QPixmap normal, hover, pressed;
};

QPixmap GraphicsButtonItemTest::pixmap(QColor color)
{
    // The 20 by 16 size becomes the button's area, which the edge tests probe at x = 20 and y =
    // 16.
    QPixmap p(20, 16);
    p.fill(color);
    return p;
}

void GraphicsButtonItemTest::init()
{
    scene = new QGraphicsScene;
    normal = pixmap(Qt::gray);
    hover = pixmap(Qt::red);
    pressed = pixmap(Qt::darkRed);
    // Three distinct pixmaps, compared later by cacheKey, so each check shows which of the three
    // objects the button displays, not just a matching look.
    button = new GraphicsButtonItem(normal, hover, pressed);
    scene->addItem(button);
    // The id that buttonClickedWithId is expected to carry on a click.
    button->setButtonId(7);
}

void GraphicsButtonItemTest::cleanup()
{
    delete scene;
}

void GraphicsButtonItemTest::send(QEvent::Type type, QPointF pos)
{
    // Hover enter and leave need a QGraphicsSceneHoverEvent. Every other type is sent as a
    // left-button mouse event.
    if (type == QEvent::GraphicsSceneHoverEnter || type == QEvent::GraphicsSceneHoverLeave) {
        QGraphicsSceneHoverEvent event(type);
        event.setPos(pos);
        scene->sendEvent(button, &event);
        return;
    }
    QGraphicsSceneMouseEvent event(type);
    event.setPos(pos);
    event.setButton(Qt::LeftButton);
    // A release reports no buttons still held. A press or move reports the left button held, as a
    // real drag would.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    // The event is ignored before sending, so isAccepted afterwards shows whether the button
    // itself accepted it. Presses and releases must be accepted, while moves are not checked.
    event.ignore();
    scene->sendEvent(button, &event);
    if (type != QEvent::GraphicsSceneMouseMove)
        QVERIFY(event.isAccepted());
}

void GraphicsButtonItemTest::hoverShowsHoverAndLeaveShowsNormal()
{
    QVERIFY(button->acceptHoverEvents());
    QCOMPARE(button->pixmap().cacheKey(), normal.cacheKey());
    QSignalSpy states(button, &GraphicsButtonItem::buttonStateChanged);
    send(QEvent::GraphicsSceneHoverEnter, QPointF(3, 3));
    QCOMPARE(button->pixmap().cacheKey(), hover.cacheKey());
    send(QEvent::GraphicsSceneHoverLeave, QPointF(30, 3));
    QCOMPARE(button->pixmap().cacheKey(), normal.cacheKey());
    // Hover enter emits state 1 and leave emits state 0, one signal each.
    QCOMPARE(states.count(), 2);
    QCOMPARE(states.at(0).at(0).toInt(), 1);
    QCOMPARE(states.at(1).at(0).toInt(), 0);
}

void GraphicsButtonItemTest::pressThenMoveFollowsThePointer()
{
    QSignalSpy states(button, &GraphicsButtonItem::buttonStateChanged);
    send(QEvent::GraphicsSceneMousePress, QPointF(5, 5));
    // State 2 is the pressed state. The pixmap checks below rely on it.
    QCOMPARE(button->buttonState(), 2);
    // While pressed, moving outside (x = 25 is past the width of 20) shows the hover pixmap and
    // state 1. Moving back inside, to just under 20 by 16, shows the pressed pixmap and state 2
    // again.
    send(QEvent::GraphicsSceneMouseMove, QPointF(25, 5));
    QCOMPARE(button->pixmap().cacheKey(), hover.cacheKey());
    send(QEvent::GraphicsSceneMouseMove, QPointF(19.9, 15.9));
    QCOMPARE(button->pixmap().cacheKey(), pressed.cacheKey());
    QList<int> sequence;
    for (const auto& args : states)
        sequence.append(args.at(0).toInt());
    // Each state change emits exactly once: the press, then the move out, then the move back in.
    QCOMPARE(sequence, (QList<int>{2, 1, 2}));
}

void GraphicsButtonItemTest::releaseInsideClicksWithTheId()
{
    QSignalSpy clicks(button, &GraphicsButtonItem::buttonClickedWithId);
    QSignalSpy states(button, &GraphicsButtonItem::buttonStateChanged);
    send(QEvent::GraphicsSceneMousePress, QPointF(5, 5));
    send(QEvent::GraphicsSceneMouseRelease, QPointF(10, 8));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), 7);
    // After a click the pointer is still over the button, so the last state is hover (1), not
    // normal.
    QCOMPARE(states.last().at(0).toInt(), 1);
    QCOMPARE(button->pixmap().cacheKey(), hover.cacheKey());
}

void GraphicsButtonItemTest::releaseAtTheRightEdgeIsOutside()
{
    QSignalSpy clicks(button, &GraphicsButtonItem::buttonClickedWithId);
    send(QEvent::GraphicsSceneMousePress, QPointF(5, 5));
    // x = 20 equals the width, so the release counts as outside. No click is emitted and the
    // button returns to the normal pixmap.
    send(QEvent::GraphicsSceneMouseRelease, QPointF(20, 5));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(button->pixmap().cacheKey(), normal.cacheKey());
    send(QEvent::GraphicsSceneMousePress, QPointF(5, 5));
    // y = 16 equals the height, so this release is outside too.
    send(QEvent::GraphicsSceneMouseRelease, QPointF(5, 16));
    QCOMPARE(clicks.count(), 0);
    // Cut toward zero: just left of the edge is inside.
    send(QEvent::GraphicsSceneMousePress, QPointF(5, 5));
    // y = 0, the top edge, counts as inside along with x = 19.99.
    send(QEvent::GraphicsSceneMouseRelease, QPointF(19.99, 0));
    QCOMPARE(clicks.count(), 1);
}

void GraphicsButtonItemTest::setButtonStateIgnoresUnknownStates()
{
    QSignalSpy states(button, &GraphicsButtonItem::buttonStateChanged);
    // With false as the second argument, the pixmap changes but no buttonStateChanged is emitted.
    button->setButtonState(2, false);
    QCOMPARE(button->pixmap().cacheKey(), pressed.cacheKey());
    QCOMPARE(states.count(), 0);
    // States 3 and -1 are ignored even when a signal is requested: the pixmap stays pressed and
    // nothing is emitted.
    button->setButtonState(3, true);
    button->setButtonState(-1, true);
    QCOMPARE(button->pixmap().cacheKey(), pressed.cacheKey());
    QCOMPARE(states.count(), 0);
    // A valid state with true emits exactly once.
    button->setButtonState(0, true);
    QCOMPARE(states.count(), 1);
}

QTEST_MAIN(GraphicsButtonItemTest)
#include "GraphicsButtonItemTest.moc"

/*
 * Delivers enter and leave events through sendEvent, so the widget has handled the hover before
 * hover() returns.
 */
#include "HoverEvents.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QWidget>

void hover(QWidget* widget, bool enter)
{
    if (enter) {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(widget, &event);
    } else {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &event);
    }
}

/*
 * Accepts the key event, when there is one, and does nothing else.
 */
#include "AcceptOnlyKeyHandler.h"

#include <QKeyEvent>

void AcceptOnlyKeyHandler::handle(QKeyEvent* event)
{
    if (event)
        event->accept();
}

/*
 * Sends both key press and key release to AcceptOnlyKeyHandler::handle in place of QSlider's own
 * handlers.
 */
#include "SliderWithKeyCapture.h"

#include "AcceptOnlyKeyHandler.h"

void SliderWithKeyCapture::keyPressEvent(QKeyEvent* event)
{
    AcceptOnlyKeyHandler::handle(event);
}
void SliderWithKeyCapture::keyReleaseEvent(QKeyEvent* event)
{
    AcceptOnlyKeyHandler::handle(event);
}

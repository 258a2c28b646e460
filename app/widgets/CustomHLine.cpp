/*
 * Draws a horizontal line; a width of zero leaves its width to the layout.
 */
#include "CustomHLine.h"

CustomHLine::CustomHLine(QWidget* parent, int fixedWidth)
    : QFrame(parent)
{
    setFrameStyle(QFrame::NoFrame | QFrame::Raised);
    setFrameShape(QFrame::HLine);
    if (fixedWidth != 0)
        setFixedWidth(fixedWidth);
}

/*
 * Sends the mouse's back and forward buttons to the browser's history and accepts those events so
 * they stop here. Every other button gets the normal QTextBrowser handling.
 */
#include "CustomTextBrowser.h"

#include <QMouseEvent>

CustomTextBrowser::CustomTextBrowser(QWidget* parent)
    : QTextBrowser(parent)
{}

void CustomTextBrowser::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::BackButton) {
        event->accept();
        backward();
    } else if (event->button() == Qt::ForwardButton) {
        event->accept();
        forward();
    } else {
        QTextBrowser::mousePressEvent(event);
    }
}

void CustomTextBrowser::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::BackButton || event->button() == Qt::ForwardButton)
        event->accept();
    else
        QTextBrowser::mouseReleaseEvent(event);
}

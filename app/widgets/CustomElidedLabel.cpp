/*
 * Stores the full text and shows an elided copy of it, with setText and resizeEvent both going
 * through showElided.
 */
#include "CustomElidedLabel.h"

#include <QFontMetrics>
#include <QResizeEvent>

CustomElidedLabel::CustomElidedLabel(QWidget* parent)
    : QLabel(parent)
{
    setProperty("is_even", true);
}

void CustomElidedLabel::setText(const QString& text)
{
    fullText_ = text;
    setToolTip(text);
    showElided(width());
}

void CustomElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // Takes the event's new width, so each resize elides again from fullText_ and never from the
    // already shortened copy.
    showElided(event->size().width());
}

void CustomElidedLabel::showElided(int width)
{
    QLabel::setText(fontMetrics().elidedText(fullText_, Qt::ElideMiddle, width - 20));
}

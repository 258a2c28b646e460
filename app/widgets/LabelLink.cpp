#include "LabelLink.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QResizeEvent>

namespace {

// Room kept free to the right of an elided text.
constexpr int kTextMargin = 20;

} // namespace

bool LabelLink::isInside(const QPointF& position, const QSize& size)
{
    return position.x() > 0 && position.x() < size.width() && position.y() > 0 && position.y() < size.height();
}

LabelLink::LabelLink(QWidget* parent, int id, LabelLinkMode mode)
    : QLabel(parent)
    , id(id)
    , mode_(mode)
{
    setCursor(Qt::PointingHandCursor);
    // The underline is markup; updateText escapes the text itself, so that a file name
    // is always shown as written.
    if (mode == LabelLinkMode::Text)
        setTextFormat(Qt::RichText);
    setProperty("is_icon", mode == LabelLinkMode::Icon);
    unsetHighlighted();
}

QString LabelLink::linkStyleSheet()
{
    return QStringLiteral(
        "LabelLink[is_icon=\"true\"][is_highlighted=\"true\"] { border: 1px solid brown; background: white; }"
        "LabelLink[is_icon=\"true\"][is_highlighted=\"false\"] { border: 1px solid blue; background: white; }"
        "LabelLink[is_icon=\"false\"][is_highlighted=\"true\"] { color: brown; background: rgb(226,226,226); }"
        "LabelLink[is_icon=\"false\"][is_highlighted=\"false\"] { color: blue; }");
}

void LabelLink::updateText()
{
    if (fullText.isEmpty())
        return;
    if (shortestHeight_ > 0) {
        showWrapped();
        return;
    }
    const QString elided = fontMetrics().elidedText(fullText, Qt::ElideMiddle, width() - kTextMargin);
    setToolTip(elided == fullText ? QString() : fullText);
    setText(QStringLiteral("<u>") + elided.toHtmlEscaped() + QStringLiteral("</u>"));
}

// The lines are broken here rather than by the label's word wrap, whose size hint
// guesses a narrower width than the link has and would leave the box around it too tall.
void LabelLink::showWrapped()
{
    const QFontMetrics metrics = fontMetrics();
    const int room = width() - kTextMargin;
    QStringList lines;
    QString line;
    for (const QString& word : fullText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    for (QString& l : lines)
        l = l.toHtmlEscaped();
    setToolTip(QString());
    setText(QStringLiteral("<u>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</u>"));
    setFixedHeight(shortestHeight_ + (int(lines.size()) - 1) * metrics.lineSpacing());
}

void LabelLink::setWrapping(int shortestHeight)
{
    shortestHeight_ = shortestHeight;
    setFixedHeight(shortestHeight);
    updateText();
}

void LabelLink::repeatClickWithId()
{
    emit clickedWithId(id);
}

void LabelLink::setHighlighted()
{
    setHighlightProperty(true);
}

void LabelLink::unsetHighlighted()
{
    setHighlightProperty(false);
}

void LabelLink::setHighlightProperty(bool on)
{
    setProperty("is_highlighted", on);
    setStyleSheet(linkStyleSheet());
}

void LabelLink::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    if (!highlightOnHover)
        return;
    setHighlighted();
    emit highlighted();
}

void LabelLink::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    if (!highlightOnHover)
        return;
    unsetHighlighted();
    emit unhighlighted();
}

void LabelLink::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Accepted in every case, so that a row holding the link does not see the same
    // release and report the click a second time.
    event->accept();
    if (isInside(event->position(), size()))
        emit clickedWithId(id);
}

void LabelLink::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    updateText();
}

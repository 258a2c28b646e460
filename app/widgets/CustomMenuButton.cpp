#include "CustomMenuButton.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>

CustomMenuButton::CustomMenuButton(QWidget* parent, const QList<Item>& items, int textWidth)
    : QToolButton(parent)
    , textWidth_(textWidth)
{
    menu_ = new QMenu(this);
    group_ = new QActionGroup(menu_);
    group_->setExclusive(true);
    for (int i = 0; i < items.size(); ++i) {
        texts_.append(items[i].first);
        values_.append(items[i].second);
        valueToIndex_[items[i].second] = i;
        auto* action = new QAction(items[i].first, menu_);
        action->setCheckable(true);
        action->setData(items[i].second);
        menu_->addAction(action);
        group_->addAction(action);
        actions_.append(action);
    }
    connect(menu_, &QMenu::triggered, this, &CustomMenuButton::processAction);
    if (!items.isEmpty())
        setSelectedIndex(0, true);

    setFocusPolicy(Qt::NoFocus);
    setMenu(menu_);
    setPopupMode(QToolButton::InstantPopup);
    setObjectName(QStringLiteral("menu_tool_button"));
    showCurrentText();
}

QString CustomMenuButton::wrappedText(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            lines << line;
            line = word;
        }
    }
    lines << line;
    // Only a single word wider than the whole width is shortened.
    for (QString& l : lines)
        l = metrics.elidedText(l, Qt::ElideMiddle, width);
    return lines.join(QLatin1Char('\n'));
}

int CustomMenuButton::currentValue() const
{
    return currentIndex_ >= 0 ? values_[currentIndex_] : 0;
}

void CustomMenuButton::setSelectedIndex(int index, bool emitSignal)
{
    if (index < 0 || index >= count())
        return;
    currentIndex_ = index;
    setToolTip(texts_[index]);
    showCurrentText();
    actions_[index]->setChecked(true);
    if (emitSignal)
        emit indexChanged(values_[index]);
}

void CustomMenuButton::showCurrentText()
{
    if (currentIndex_ < 0) {
        setFixedHeight(kLineHeight);
        return;
    }
    const QString shown = wrappedText(texts_[currentIndex_], fontMetrics(), textWidth_);
    setText(shown);
    // One line keeps the button's usual height; each further line adds a line's height.
    setFixedHeight(kLineHeight + int(shown.count(QLatin1Char('\n'))) * fontMetrics().lineSpacing());
}

void CustomMenuButton::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    // The style sheet may set the font after construction: the lines follow it.
    if (event->type() == QEvent::FontChange)
        showCurrentText();
}

void CustomMenuButton::setValueNoSignal(int value)
{
    // A value that no item carries selects the first item.
    setSelectedIndex(valueToIndex_.value(value, 0), false);
}

void CustomMenuButton::setSelectedIndexNoSignal(int index)
{
    setSelectedIndex(index, false);
}

void CustomMenuButton::processAction(QAction* action)
{
    // The action itself identifies the item, so items with equal texts or
    // equal values stay distinct.
    setSelectedIndex(static_cast<int>(actions_.indexOf(action)), true);
}

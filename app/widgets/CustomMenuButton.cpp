#include "CustomMenuButton.h"

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QMenu>

CustomMenuButton::CustomMenuButton(QWidget* parent, const QList<Item>& items, int textWidth)
    : QToolButton(parent), textWidth_(textWidth) {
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
  if (!items.isEmpty()) setSelectedIndex(0, true);

  setFocusPolicy(Qt::NoFocus);
  setMenu(menu_);
  setPopupMode(QToolButton::InstantPopup);
  setObjectName(QStringLiteral("menu_tool_button"));
  setFixedHeight(20);
}

int CustomMenuButton::currentValue() const {
  return currentIndex_ >= 0 ? values_[currentIndex_] : 0;
}

void CustomMenuButton::setSelectedIndex(int index, bool emitSignal) {
  if (index < 0 || index >= count()) return;
  currentIndex_ = index;
  setToolTip(texts_[index]);
  setText(fontMetrics().elidedText(texts_[index], Qt::ElideMiddle, textWidth_));
  actions_[index]->setChecked(true);
  if (emitSignal) emit indexChanged(values_[index]);
}

void CustomMenuButton::setValueNoSignal(int value) {
  // A value that no item carries selects the first item.
  setSelectedIndex(valueToIndex_.value(value, 0), false);
}

void CustomMenuButton::setSelectedIndexNoSignal(int index) { setSelectedIndex(index, false); }

void CustomMenuButton::processAction(QAction* action) {
  // The action itself identifies the item, so items with equal texts or
  // equal values stay distinct.
  setSelectedIndex(static_cast<int>(actions_.indexOf(action)), true);
}

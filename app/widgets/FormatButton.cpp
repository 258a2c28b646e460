/*
 * Builds the format menu from (extension, description) pairs and keeps the chosen format in step
 * across the checked action, the button text and currentExtension_. Menu clicks, trySetExtension
 * and resetToDefaults all turn into an index handled by setCurrentIndex, which ignores an index
 * out of range. extensions_ and actions_ are appended together, so one index names the same format
 * in both.
 */
#include "FormatButton.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

FormatButton::FormatButton(QWidget* parent, const QList<Format>& formats)
    : QToolButton(parent)
{
    setObjectName(QStringLiteral("menu_tool_button"));
    menu_ = new QMenu(tr("Formats"), this);
    group_ = new QActionGroup(menu_);
    // Exclusive: checking one action unchecks the one checked before.
    group_->setExclusive(true);
    for (const Format& format : formats) {
        extensions_.append(format.first.toLower());
        descriptions_.append(format.second);
        auto* action = new QAction(
            QLatin1Char('.') + format.first.toUpper() + QStringLiteral(" (") + format.second + QLatin1Char(')'), menu_);
        action->setCheckable(true);
        menu_->addAction(action);
        group_->addAction(action);
        actions_.append(action);
    }
    setFocusPolicy(Qt::NoFocus);
    setMenu(menu_);
    setPopupMode(QToolButton::InstantPopup);
    setFixedHeight(20);
    setFixedWidth(60);
    connect(menu_, &QMenu::triggered, this, &FormatButton::setFormatFromMenu);
    // With an empty format list index 0 is out of range, so nothing is chosen and currentIndex_
    // stays -1.
    setCurrentIndex(0, true);
}

void FormatButton::resetToDefaults()
{
    setCurrentIndex(0, true);
}

void FormatButton::trySetExtension(const QString& extension, bool emitSignals)
{
    // Lowered before the lookup, so "PNG" finds "png"; a missing extension gives -1, which
    // setCurrentIndex drops.
    setCurrentIndex(static_cast<int>(extensions_.indexOf(extension.toLower())), emitSignals);
}

void FormatButton::trySetExtension(const QString& extension)
{
    trySetExtension(extension, true);
}

void FormatButton::trySetExtensionNoSignal(const QString& extension)
{
    trySetExtension(extension, false);
}

void FormatButton::setFormatFromMenu(QAction* action)
{
    // The action itself names the format, so its (translated) text is never parsed.
    setCurrentIndex(static_cast<int>(actions_.indexOf(action)), true);
}

void FormatButton::setCurrentFormat(const QString& format, bool emitSignals)
{
    currentExtension_ = format.toLower();
    // Shown as passed in; from setCurrentIndex that is the lower-case extension, e.g. ".png".
    setText(QLatin1Char('.') + format);
    if (emitSignals)
        emit formatChanged(currentExtension_);
}

void FormatButton::setCurrentIndex(int index, bool emitSignals)
{
    if (index < 0 || index >= extensions_.size())
        return;
    currentIndex_ = index;
    // Checked before the signal goes out, so a receiver sees a consistent button.
    actions_[index]->setChecked(true);
    setCurrentFormat(extensions_[index], emitSignals);
}

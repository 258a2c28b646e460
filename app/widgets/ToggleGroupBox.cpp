/*
 * Builds the collapsible box in a bottom-to-top vertical layout: a spacing, the content frame, a
 * negative spacing, then the title button, so the button shows on top. setToggleState is the one
 * place that changes the open state. It stores the state, sets the button's "expanded" property,
 * reapplies titleStyleSheet, shows or hides the content frame and swaps the arrow icon. The
 * constructor, toggleState, resetToDefaults and loadSettings all go through it. saveSettings
 * writes expanded_ under settingsGroup(name) plus the expanded key.
 */
#include "ToggleGroupBox.h"

#include <QSettings>
#include <QVBoxLayout>

#include "CustomToolButton.h"
#include "SettingsKeysBoxes.h"

ToggleGroupBox::ToggleGroupBox(const QString& title, QWidget* parent)
    : QFrame(parent)
    , collapsedIcon_(QStringLiteral(":/Resources/1rightarrow_small.png"))
    , expandedIcon_(QStringLiteral(":/Resources/1downarrow_small.png"))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // Built bottom to top, so the title button added last sits on top.
    outerLayout_ = new QVBoxLayout(this);
    outerLayout_->setDirection(QBoxLayout::BottomToTop);
    outerLayout_->setContentsMargins(0, 0, 0, 0);
    outerLayout_->setSpacing(0);
    // Added first in a BottomToTop layout, this 2-pixel spacing ends up below the content frame.
    outerLayout_->addSpacing(2);

    contentFrame_ = new QFrame(this);
    contentFrame_->setObjectName(QStringLiteral("toggle_groupbox"));
    contentFrame_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    contentLayout_ = new QVBoxLayout(contentFrame_);
    contentLayout_->setContentsMargins(7, 7, 7, 7);
    contentLayout_->setSpacing(0);
    outerLayout_->addWidget(contentFrame_);
    // The title button overlaps the content frame's top border by one pixel.
    outerLayout_->addSpacing(-1);

    titleButton_ = new CustomToolButton(QStringLiteral(":/Resources/1rightarrow_small.png"),
                                        title + QStringLiteral("  "), outerLayout_, false, this);
    titleButton_->setFocusPolicy(Qt::NoFocus);
    outerLayout_->setAlignment(titleButton_, Qt::AlignTop);
    titleButton_->setObjectName(QStringLiteral("toggle_groupbox_title"));
    titleButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    connect(titleButton_, &QPushButton::clicked, this, &ToggleGroupBox::toggleState);

    // Every box starts closed; loadSettings may open it afterwards.
    setToggleState(false);
}

void ToggleGroupBox::setTitleButtonWidth(int width)
{
    titleButton_->setFixedWidth(width);
}

void ToggleGroupBox::setToggleTitle(const QString& title)
{
    titleButton_->setText(title + QStringLiteral("  "));
}

void ToggleGroupBox::toggleState()
{
    // Flips the stored state, so successive title clicks alternate between open and closed.
    setToggleState(!expanded_);
}

void ToggleGroupBox::setToggleState(bool expanded)
{
    expanded_ = expanded;
    titleButton_->setProperty("expanded", expanded);
    // Setting the style sheet again makes Qt evaluate the property selectors anew.
    titleButton_->setStyleSheet(titleStyleSheet());
    contentFrame_->setVisible(expanded);
    titleButton_->setIcon(expanded ? expandedIcon_ : collapsedIcon_);
}

QString ToggleGroupBox::titleStyleSheet()
{
    return QStringLiteral(
        "CustomToolButton#toggle_groupbox_title[expanded=\"true\"] {border-top-left-radius: 5px;"
        "border-top-right-radius: 5px;border-bottom-left-radius: 0px;border-bottom-right-radius: 0px;}"
        "CustomToolButton#toggle_groupbox_title[expanded=\"false\"] {border-top-left-radius: 5px;"
        "border-top-right-radius: 5px;border-bottom-left-radius: 5px;border-bottom-right-radius: 5px;}");
}

void ToggleGroupBox::resetToDefaults()
{
    setToggleState(false);
}

QString ToggleGroupBox::settingsGroup(const QString& name)
{
    // Worked: the name is appended directly to the prefix, and saveSettings then appends the
    // expanded key to the result.
    return SettingsKeys::Boxes::toggleGroupPrefix + name;
}

void ToggleGroupBox::saveSettings(QSettings& store, const QString& name) const
{
    store.setValue(settingsGroup(name) + SettingsKeys::Boxes::expanded, expanded_);
}

void ToggleGroupBox::loadSettings(QSettings& store, const QString& name)
{
    // A missing key falls back to expandedDefault; the value passes through setToggleState so the
    // visibility, corners and icon follow it.
    setToggleState(
        store.value(settingsGroup(name) + SettingsKeys::Boxes::expanded, SettingsKeys::Boxes::expandedDefault)
            .toBool());
}

/*
 * Builds one list row: a plain-text name label, elided to fit, followed by the buttons its row
 * kind selects, all in a zero-margin horizontal layout. Each button joins a non-exclusive
 * QButtonGroup under its ButtonId. The group's idClicked reaches buttonClicked, which emits
 * buttonClickedWithIds with the stored full name. setLabelText keeps the full name in name_ and
 * shows a middle-elided copy sized to the label's current width; resizeEvent reruns it so the
 * elision follows the row's width.
 */
#include "SettingsLineItemWidget.h"

#include "CustomToolButton.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextDocument>

namespace {

constexpr int kLabelHeight = 21;
constexpr int kButtonHeight = 20;

} // namespace

SettingsLineItemWidget::SettingsLineItemWidget(QWidget* parent, int rowIndex, const QString& name,
                                               SettingsRowKind rowKind)
    : QFrame(parent)
    , rowIndex_(rowIndex)
    , rowKind_(rowKind)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    nameLabel_ = new QLabel(this);
    nameLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Names come from the user: never read them as rich text.
    nameLabel_->setTextFormat(Qt::PlainText);
    nameLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                        | Qt::LinksAccessibleByKeyboard);
    nameLabel_->setCursor(Qt::IBeamCursor);
    nameLabel_->setFixedHeight(kLabelHeight);
    // The elided text follows the width; the label must never hold the row wide.
    nameLabel_->setMinimumWidth(1);
    // The first elision uses the label's width at construction; resizeEvent elides again once the
    // row has been resized.
    setLabelText(name);

    // Worked: rows 0, 2 and 4 get true, rows 1 and 3 get false.
    setProperty("is_even", rowIndex % 2 == 0);

    buttonGroup_ = new QButtonGroup(this);
    // Non-exclusive: the group only maps clicks to ids and does not make the buttons exclude one
    // another.
    buttonGroup_->setExclusive(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(nameLabel_);

    switch (rowKind) {
    case SettingsRowKind::FastForwardOnly:
        fastForwardButton_ = addButton(QStringLiteral(":/Resources/player_end_green.png"),
                                       tr("Apply these settings and run all steps"), FastForwardButton);
        layout->addWidget(fastForwardButton_, 1);
        break;
    case SettingsRowKind::PlayAndFastForward:
        playButton_ = addButton(QStringLiteral(":/Resources/play_green.png"),
                                tr("Apply these settings and continue step by step"), PlayButton);
        layout->addWidget(playButton_, 1);
        // A one-pixel gap separates the label from the first button and the two buttons from each
        // other.
        layout->addSpacing(1);
        fastForwardButton_ = addButton(QStringLiteral(":/Resources/player_end_green.png"),
                                       tr("Apply these settings and run all steps"), FastForwardButton);
        layout->addWidget(fastForwardButton_, 1);
        break;
    case SettingsRowKind::RenameAndDelete:
        layout->addSpacing(1);
        renameButton_ =
            addButton(QStringLiteral(":/Resources/editclear.png"), tr("Rename these settings"), RenameButton);
        layout->addWidget(renameButton_, 1);
        layout->addSpacing(1);
        deleteButton_ = addButton(QStringLiteral(":/Resources/kill.png"), tr("Delete these settings"), DeleteButton);
        layout->addWidget(deleteButton_, 1);
        break;
    }

    // Only buttons added through addButton are in the group, so only the ids of this row kind's
    // buttons reach buttonClicked.
    connect(buttonGroup_, &QButtonGroup::idClicked, this, &SettingsLineItemWidget::buttonClicked);
}

CustomToolButton* SettingsLineItemWidget::addButton(const QString& iconPath, const QString& toolTip, int id)
{
    auto* button = new CustomToolButton(QIcon(iconPath), this);
    // NoFocus: clicking a row button does not take keyboard focus.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(kButtonHeight);
    button->setToolTip(toolTip);
    buttonGroup_->addButton(button, id);
    return button;
}

void SettingsLineItemWidget::buttonClicked(int code)
{
    emit buttonClickedWithIds(name_, code);
}

void SettingsLineItemWidget::setLabelText(const QString& name)
{
    name_ = name;
    const QFontMetrics metrics(nameLabel_->font());
    // ElideMiddle keeps the name's start and end and puts an ellipsis in place of the middle when
    // the text is wider than the label.
    nameLabel_->setText(metrics.elidedText(name, Qt::ElideMiddle, nameLabel_->width()));
    // The tool tip always carries the full name, even when the label shows an elided copy.
    setLabelToolTip(name);
}

void SettingsLineItemWidget::setLabelToolTip(const QString& tool_tip)
{
    // A tool tip that looks like markup would be rendered as such: show it escaped.
    if (Qt::mightBeRichText(tool_tip))
        nameLabel_->setToolTip(QStringLiteral("<qt>%1</qt>").arg(tool_tip.toHtmlEscaped()));
    else
        nameLabel_->setToolTip(tool_tip);
}

void SettingsLineItemWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Re-elides from the stored full name rather than the label's text, so a row that grows wider
    // again shows more of the name.
    setLabelText(name_);
}

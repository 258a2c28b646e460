/*
 * Lays out one troubleshooting entry from top to bottom: the title label, then a button column
 * that ends in a stretch, then, for non-alert items, a separator between two 5-pixel spacings.
 * Buttons join a non-exclusive QButtonGroup under the caller's ids. idClicked goes to
 * relayButtonClicked, which emits buttonClicked with this item. toolTipText_ is kept so that the
 * title and every button, including buttons added later, share one tool tip.
 */
#include "TroubleShootingItem.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QVBoxLayout>

#include "CustomHLine.h"
#include "CustomToolButton.h"

TroubleShootingItem::TroubleShootingItem(int tag, const QString& title, const QString& toolTipText, bool alert,
                                         QWidget* parent)
    : QFrame(parent)
    , title_(title)
    , tag_(tag)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(3);

    titleLabel_ = new QLabel(this);
    titleLabel_->setWordWrap(true);
    titleLabel_->setText(QStringLiteral("<b><font color=\"#000066\">") + title + QStringLiteral("</font></b>"));
    group_ = new QButtonGroup(this);
    group_->setExclusive(false);
    // Called after the group exists, because setToolTipText walks the group's buttons; at this
    // point the group is still empty.
    setToolTipText(toolTipText);

    buttonColumn_ = new QVBoxLayout;
    buttonColumn_->setContentsMargins(0, 0, 0, 0);
    buttonColumn_->addStretch(1);

    layout_->addWidget(titleLabel_);
    layout_->addLayout(buttonColumn_);
    // Alert items get no separator, so separator_ stays null for them.
    if (!alert) {
        layout_->addSpacing(5);
        separator_ = new CustomHLine(this, 0);
        layout_->addWidget(separator_);
        layout_->addSpacing(5);
    }
    connect(group_, &QButtonGroup::idClicked, this, &TroubleShootingItem::relayButtonClicked);
    setAlert(alert ? 1 : 0);
}

void TroubleShootingItem::addButton(int id, const QString& text, const QIcon& icon)
{
    auto* button = new CustomToolButton(text, icon, this);
    button->setMinimumWidth(70);
    button->setToolTip(toolTipText_);
    button->setFocusPolicy(Qt::StrongFocus);
    group_->addButton(button, id);
    // Before the stretch that closes the column.
    buttonColumn_->insertWidget(static_cast<int>(group_->buttons().size()) - 1, button, 0, Qt::AlignLeft);
}

void TroubleShootingItem::setButtonVisible(int id, bool visible)
{
    // An id with no button gives null and is ignored.
    if (QAbstractButton* b = group_->button(id))
        b->setVisible(visible);
}

void TroubleShootingItem::setAlert(int alert)
{
    alert_ = alert;
    setProperty("is_alert", alert != 0);
    // Re-evaluates the style sheet's property selectors for this item.
    setStyleSheet(QString());
}

void TroubleShootingItem::setToolTipText(const QString& text)
{
    toolTipText_ = text;
    titleLabel_->setToolTip(text);
    for (QAbstractButton* b : group_->buttons())
        b->setToolTip(text);
}

void TroubleShootingItem::relayButtonClicked(int id)
{
    emit buttonClicked(this, id);
}

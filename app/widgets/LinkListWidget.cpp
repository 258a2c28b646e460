/*
 * Keeps one text link per entry of the recent-items list, growing or shrinking the column on each
 * listChanged() or resize. Every pass renumbers the links and hands them their texts again. Clicks
 * come back through quickLinkClickedRepeater, which checks the index against the list as it is
 * now.
 */
#include "LinkListWidget.h"

#include "CustomToolButton.h"
#include "LabelLink.h"
#include "MostRecentItemList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

LinkListWidget::LinkListWidget(const QString& title, QWidget* parent, MostRecentItemList* list, int shown)
    : ToggleGroupBox(title, parent)
    , list_(list)
    , shown_(shown == -1 ? list->maximum : shown)
{
    connect(list_, &MostRecentItemList::listChanged, this, &LinkListWidget::updateView);
    noItemsLabel_ = new QLabel(tr("<i>No items in list</i>"), contentFrame_);
    contentLayout_->addWidget(noItemsLabel_);
    linksLayout_ = new QVBoxLayout;
    linksLayout_->setContentsMargins(0, 0, 0, 0);
    linksLayout_->setSpacing(0);
    contentLayout_->addLayout(linksLayout_);

    auto* clearRow = new QHBoxLayout;
    clearRow->setContentsMargins(0, 4, 0, 0);
    clearRow->addStretch(1);
    clearButton_ = new CustomToolButton(tr("Clear List"), contentFrame_);
    clearButton_->setToolTip(tr("Forget the entries of this list"));
    clearRow->addWidget(clearButton_);
    contentLayout_->addLayout(clearRow);
    connect(clearButton_, &QPushButton::clicked, this, &LinkListWidget::clearAllClicked);
}

void LinkListWidget::updateView()
{
    const QStringList& items = list_->items;
    noItemsLabel_->setVisible(items.isEmpty());
    clearButton_->setVisible(!items.isEmpty());
    while (links_.size() > items.size()) {
        // The click on this link may be what shortened the list: it leaves the column at
        // once and is deleted after the click.
        LabelLink* link = links_.takeLast();
        link->hide();
        linksLayout_->removeWidget(link);
        link->deleteLater();
    }
    // New links are added at the bottom, so existing ones keep their place.
    while (links_.size() < items.size()) {
        auto* link = new LabelLink(contentFrame_, int(links_.size()), LabelLinkMode::Text);
        link->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // A summary of settings reads as a whole: a long one goes on to a second line
        // rather than losing its middle.
        link->setWrapping(18);
        link->setMinimumWidth(1);
        // Stands in only until fullText is assigned below; updateText returns early while fullText
        // is empty.
        link->setText(QStringLiteral("Placeholder"));
        linksLayout_->addWidget(link);
        connect(link, &LabelLink::clickedWithId, this, &LinkListWidget::quickLinkClickedRepeater);
        links_.append(link);
    }
    for (int i = 0; i < links_.size(); ++i) {
        LabelLink* link = links_.at(i);
        // Renumbered on every pass, so link i always stands for items[i] even after rows were
        // removed.
        link->id = i;
        // Rows past shown_ are kept but hidden, e.g. with shown_ 3 and five items, links 3 and 4
        // stay invisible.
        link->setVisible(i < shown_);
        link->fullText = items.at(i);
        link->updateText();
    }
}

void LinkListWidget::quickLinkClickedRepeater(int index)
{
    // The list may have changed since the link was numbered; an index it no longer has emits
    // nothing.
    if (index < 0 || index >= list_->items.size())
        return;
    // The index goes out first, then the entry's text.
    emit quickLinkClicked(index);
    emit quickLinkClicked(list_->items.at(index));
}

void LinkListWidget::resizeEvent(QResizeEvent* event)
{
    ToggleGroupBox::resizeEvent(event);
    // Hands the texts to the links again so they are laid out for the new width.
    updateView();
}

#include "MostRecentDirectoriesWidget.h"

#include "CustomElidedLabel.h"
#include "MostRecentItemList.h"
#include "PlatformServices.h"
#include "ToolButtonWithId.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

MostRecentDirectoriesWidget::MostRecentDirectoriesWidget(const QString& title, QWidget* parent,
                                                         MostRecentItemList* list)
    : ToggleGroupBox(title, parent)
    , list_(list)
{
    connect(list_, &MostRecentItemList::listChanged, this, &MostRecentDirectoriesWidget::updateView);
    noItemsLabel_ = new QLabel(tr("<i>No items in list</i>"), contentFrame_);
    contentLayout_->addWidget(noItemsLabel_);
    grid_ = new QGridLayout;
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(0);
    contentLayout_->addLayout(grid_);
}

void MostRecentDirectoriesWidget::updateView()
{
    const QStringList& items = list_->items;
    noItemsLabel_->setVisible(items.isEmpty());
    while (pathLabels_.size() > items.size())
        removeLastRow();
    while (pathLabels_.size() < items.size())
        addRow(int(pathLabels_.size()));
    for (int i = 0; i < pathLabels_.size(); ++i) {
        CustomElidedLabel* label = pathLabels_.at(i);
        const bool even = i % 2 == 0;
        if (label->property("is_even").toBool() != even) {
            label->setProperty("is_even", even);
            // Setting a style sheet again makes the property selectors apply anew.
            label->setStyleSheet(QString());
        }
        label->setText(items.at(i));
    }
    update();
}

void MostRecentDirectoriesWidget::addRow(int index)
{
    auto* label = new CustomElidedLabel(contentFrame_);
    label->setFixedHeight(23);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The path is elided to the room there is; it must never hold the box wide.
    label->setMinimumWidth(1);
    grid_->addWidget(label, index, 0);

    auto* browse = new ToolButtonWithId(contentFrame_, index);
    browse->setText(tr("Browse"));
    browse->setFixedHeight(22);
    browse->setFocusPolicy(Qt::StrongFocus);
    grid_->addWidget(browse, index, 1);
    connect(browse, &ToolButtonWithId::clickedWithId, this, &MostRecentDirectoriesWidget::browseButtonClicked);

    auto* spacer = new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding);
    grid_->addItem(spacer, index, 2);

    auto* open = new ToolButtonWithId(contentFrame_, index);
    open->setIcon(QIcon(QStringLiteral(":/Resources/open-folder.png")));
    open->setFixedSize(22, 22);
    open->setFocusPolicy(Qt::NoFocus);
    grid_->addWidget(open, index, 3);
    connect(open, &ToolButtonWithId::clickedWithId, this, &MostRecentDirectoriesWidget::openButtonClicked);
    connect(open, &ToolButtonWithId::clickedWithId, this, &MostRecentDirectoriesWidget::openFolder);

    pathLabels_.append(label);
    browseButtons_.append(browse);
    spacers_.append(spacer);
    openButtons_.append(open);
}

void MostRecentDirectoriesWidget::removeLastRow()
{
    // A click on a row's button may be what emptied the list: the row's widgets leave the
    // grid at once and are deleted once the click has been handled.
    const QList<QWidget*> widgets{pathLabels_.takeLast(), browseButtons_.takeLast(), openButtons_.takeLast()};
    for (QWidget* widget : widgets) {
        widget->hide();
        grid_->removeWidget(widget);
        widget->deleteLater();
    }
    // A spacer is a layout item, not a widget: take it out of the grid before deleting it,
    // so that a row made again later does not pile a second one into the same cell.
    QSpacerItem* spacer = spacers_.takeLast();
    grid_->removeItem(spacer);
    delete spacer;
}

void MostRecentDirectoriesWidget::openFolder(int index)
{
    if (index < 0 || index >= list_->items.size())
        return;
    openWithShell(QDir::toNativeSeparators(list_->items.at(index)));
}

void MostRecentDirectoriesWidget::resizeEvent(QResizeEvent* event)
{
    ToggleGroupBox::resizeEvent(event);
    updateView();
}

#include "MostRecentFilesWidget.h"

#include "CustomToolButton.h"
#include "MostRecentFileLineItem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

MostRecentFilesWidget::MostRecentFilesWidget(const QString& title, QWidget* parent, EntriesSource entries)
    : ToggleGroupBox(title, parent)
    , entries_(std::move(entries))
{
    contentLayout_->setSpacing(1);
    noItemsLabel_ = new QLabel(tr("<i>No items in list</i>"), contentFrame_);
    contentLayout_->addWidget(noItemsLabel_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    // The rows go into a column of their own, so that the clear button stays below them.
    rowsFrame_ = new QWidget(contentFrame_);
    auto* rowsLayout = new QVBoxLayout(rowsFrame_);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(1);
    contentLayout_->addWidget(rowsFrame_);

    auto* clearRow = new QHBoxLayout;
    clearRow->setContentsMargins(0, 4, 0, 0);
    clearRow->addStretch(1);
    clearButton_ = new CustomToolButton(tr("Clear List"), contentFrame_);
    clearButton_->setToolTip(tr("Forget the recently used images"));
    clearRow->addWidget(clearButton_);
    contentLayout_->addLayout(clearRow);
    connect(clearButton_, &QPushButton::clicked, this, &MostRecentFilesWidget::clearAllClicked);
}

void MostRecentFilesWidget::updateView()
{
    const Entries entries = entries_();
    const QStringList& names = entries.names;
    const QStringList& details = entries.details;
    const QList<QPixmap>& icons = entries.icons;
    noItemsLabel_->setVisible(names.isEmpty());
    clearButton_->setVisible(!names.isEmpty());
    while (rows_.size() > names.size()) {
        // The click on this very row may be what removed its file from the list (a file
        // that no longer opens): the row leaves at once and is deleted after the click.
        MostRecentFileLineItem* row = rows_.takeLast();
        row->hide();
        rowsFrame_->layout()->removeWidget(row);
        row->deleteLater();
    }
    while (rows_.size() < names.size()) {
        const int i = int(rows_.size());
        // A shorter details or icons list shows blanks, never fails.
        auto* row = new MostRecentFileLineItem(names.at(i), details.value(i), icons.value(i), i, rowsFrame_);
        rowsFrame_->layout()->addWidget(row);
        connect(row, &MostRecentFileLineItem::clickedWithId, this, &MostRecentFilesWidget::browseButtonClicked);
        rows_.append(row);
    }
    for (int i = 0; i < rows_.size(); ++i)
        rows_.at(i)->setEntry(names.at(i), details.value(i), icons.value(i));
}

void MostRecentFilesWidget::resizeEvent(QResizeEvent* event)
{
    ToggleGroupBox::resizeEvent(event);
    updateView();
}

#include "CustomFileList.h"

#include "BatchImageRecord.h"
#include "BatchModel.h"
#include "CustomToolButton.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QSet>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// A list view widens its rows to the longest text and scrolls sideways, so nothing
// would ever be elided. Rows that ask for no width take the viewport's width, and
// the view then elides each path to fit it.
class FitWidthDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(1);
        return size;
    }
};

} // namespace

CustomFileList::CustomFileList(QWidget* parent, const BatchModel* batch)
    : CustomGroupBox(tr("Files to process"), parent)
    , batch_(batch)
{
    buttonRow_ = new QHBoxLayout;
    clearAllButton_ = new CustomToolButton(this);
    clearAllButton_->setText(tr("Clear all"));
    removeSelectedButton_ = new CustomToolButton(this);
    removeSelectedButton_->setText(tr("Remove selected"));

    fileList_ = new QListWidget(this);
    fileList_->setTextElideMode(Qt::ElideMiddle);
    fileList_->setItemDelegate(new FitWidthDelegate(fileList_));
    fileList_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    layout_->addWidget(fileList_, 10);
    buttonRow_->addWidget(clearAllButton_);
    buttonRow_->addWidget(removeSelectedButton_);
    buttonRow_->addStretch();
    layout_->addLayout(buttonRow_);

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    fileList_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    setMinimumHeight(120);

    connect(clearAllButton_, &QPushButton::clicked, this, &CustomFileList::clearAllFilesPressed);
    connect(removeSelectedButton_, &QPushButton::clicked, this, &CustomFileList::deleteSelectedRepeater);

    setAcceptingEdits(batch_->isAcceptingEdits());
    updateView();
}

void CustomFileList::updateView()
{
    // Rows are matched to records by position, so a removal elsewhere (a tile's delete
    // button) shifts the texts under a selection made by row: remember the selected
    // files (paths are unique in the batch list) and select them again afterwards.
    QSet<QString> selectedPaths;
    for (const QListWidgetItem* item : fileList_->selectedItems())
        selectedPaths.insert(item->text());

    const int n = batch_->recordCount();
    while (fileList_->count() < n)
        fileList_->addItem(QStringLiteral("Placeholder"));
    while (fileList_->count() > n)
        delete fileList_->takeItem(fileList_->count() - 1);
    for (int i = 0; i < n; ++i) {
        QListWidgetItem* item = fileList_->item(i);
        item->setText(batch_->record(i)->fileName());
        item->setSelected(selectedPaths.contains(item->text()));
    }
}

void CustomFileList::deleteSelectedRepeater()
{
    if (!batch_->isAcceptingEdits())
        return;
    QList<int> rows;
    for (int i = 0; i < fileList_->count(); ++i) {
        if (fileList_->item(i)->isSelected())
            rows.append(i);
    }
    fileList_->clearSelection();
    emit deleteSelectedPressed(rows);
}

void CustomFileList::setAcceptingEdits(bool accepting)
{
    clearAllButton_->setEnabled(accepting);
    removeSelectedButton_->setEnabled(accepting);
}

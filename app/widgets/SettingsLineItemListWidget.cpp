/*
 * Shows the names of a MostRecentItemList as a column of SettingsLineItemWidget rows and turns
 * each row's button clicks into one of four signals, each carrying the row's name. The constructor
 * builds a zero-margin vertical layout holding the empty-list label, connects the list's
 * listChanged to updateView and runs it once. updateView reuses rows: it creates rows only when
 * more are needed, hides the surplus ones and relabels the visible ones in list order. Resize and
 * show events rerun updateView.
 */
#include "SettingsLineItemListWidget.h"

#include "MostRecentItemList.h"
#include "SettingsLineItemWidget.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

SettingsLineItemListWidget::SettingsLineItemListWidget(QWidget* parent, MostRecentItemList* names,
                                                       SettingsRowKind rowKind, std::optional<int> rowsShown)
    : QFrame(parent)
    , names_(names)
    , rowKind_(rowKind)
    , rowsShown_(rowsShown.value_or(names->maximum))
{
    mainLayout_ = new QVBoxLayout(this);
    mainLayout_->setContentsMargins(0, 0, 0, 0);
    mainLayout_->setSpacing(0);
    noItemsLabel_ = new QLabel(tr("<i>No items in list</i>"), this);
    mainLayout_->addWidget(noItemsLabel_);

    connect(names_, &MostRecentItemList::listChanged, this, &SettingsLineItemListWidget::updateView);
    updateView();
}

// Ids other than the four ButtonId values are ignored.
void SettingsLineItemListWidget::buttonClickedWithIds(const QString& name, int button_code)
{
    switch (button_code) {
    case SettingsLineItemWidget::RenameButton: emit renameMruAdvSettings(name); break;
    case SettingsLineItemWidget::DeleteButton: emit deleteMruAdvSettings(name); break;
    case SettingsLineItemWidget::FastForwardButton: emit fastForwardMruAdvSettings(name); break;
    case SettingsLineItemWidget::PlayButton: emit playMruAdvSettings(name); break;
    default: break;
    }
}

void SettingsLineItemListWidget::updateView()
{
    const QStringList& names = names_->items;
    noItemsLabel_->setVisible(names.isEmpty());
    // Worked: a limit of 5 with 3 names shows 3 rows; a negative limit clamps to 0 rows.
    const int shown = int(std::min<qsizetype>(std::max(rowsShown_, 0), names.size()));
    // Surplus rows are hidden, not deleted, so they keep their index, stripe and connection for
    // later reuse.
    for (int i = shown; i < rows_.size(); ++i)
        rows_.at(i)->hide();
    while (rows_.size() < shown) {
        // The "Placeholder" label is replaced in the loop below; the index passed is the row's
        // position in rows_, which fixes its stripe.
        auto* row = new SettingsLineItemWidget(this, int(rows_.size()), QStringLiteral("Placeholder"), rowKind_);
        rows_.append(row);
        connect(row, &SettingsLineItemWidget::buttonClickedWithIds, this,
                &SettingsLineItemListWidget::buttonClickedWithIds);
        mainLayout_->addWidget(row);
    }
    for (int i = 0; i < shown; ++i) {
        SettingsLineItemWidget* row = rows_.at(i);
        row->show();
        row->setLabelText(names.at(i));
    }
}

void SettingsLineItemListWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    updateView();
}

void SettingsLineItemListWidget::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    updateView();
}

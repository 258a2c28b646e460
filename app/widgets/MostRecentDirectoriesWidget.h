// The collapsible "Recent Directories" box: one striped row per entry of a recent
// folders list (not owned), each with the folder's path elided in the middle, a
// "Browse" button and an open-folder button. "Browse" emits browseButtonClicked with
// the row index (the window then opens its file dialog in that folder); the
// open-folder button emits openButtonClicked and shows the folder in the file
// manager. The rows follow the list: every listChanged() and every resize rebuilds
// them (surplus rows are deleted, missing ones created, all refreshed), and a
// "No items in list" note shows exactly when the list is empty.
#pragma once

#include "ToggleGroupBox.h"

#include <QList>

class CustomElidedLabel;
class MostRecentItemList;
class QGridLayout;
class QLabel;
class QSpacerItem;
class ToolButtonWithId;

class MostRecentDirectoriesWidget : public ToggleGroupBox
{
    Q_OBJECT
public:
    MostRecentDirectoriesWidget(const QString& title, QWidget* parent, MostRecentItemList* list);

    QLabel* noItemsLabel() const { return noItemsLabel_; }
    const QList<CustomElidedLabel*>& pathLabels() const { return pathLabels_; }
    const QList<ToolButtonWithId*>& browseButtons() const { return browseButtons_; }
    const QList<ToolButtonWithId*>& openButtons() const { return openButtons_; }

signals:
    void browseButtonClicked(int index);
    void openButtonClicked(int index);

public slots:
    void updateView();
    // Shows folder `index` of the list in the desktop's file manager.
    void openFolder(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addRow(int index);
    void removeLastRow();

    QLabel* noItemsLabel_;
    QGridLayout* grid_;
    MostRecentItemList* list_;
    QList<CustomElidedLabel*> pathLabels_;
    QList<ToolButtonWithId*> browseButtons_;
    QList<ToolButtonWithId*> openButtons_;
    QList<QSpacerItem*> spacers_;
};

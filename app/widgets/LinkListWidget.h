// A collapsible box of text links over a recent-items list (not owned), most recent
// first; the recent basic settings are shown this way. At most `shown` links are
// visible (the list's maximum when built with -1), though a longer list keeps its
// further rows hidden. A click on link i emits quickLinkClicked(i) and then
// quickLinkClicked with the entry's text; the "Clear List" button emits
// clearAllClicked. The links follow the list on every listChanged() and resize, and
// a "No items in list" note shows exactly when the list is empty.
#pragma once

#include "ToggleGroupBox.h"

#include <QList>

class CustomToolButton;
class LabelLink;
class MostRecentItemList;
class QLabel;

class LinkListWidget : public ToggleGroupBox
{
    Q_OBJECT
public:
    LinkListWidget(const QString& title, QWidget* parent, MostRecentItemList* list, int shown = -1);

    QLabel* noItemsLabel() const { return noItemsLabel_; }
    const QList<LabelLink*>& links() const { return links_; }
    CustomToolButton* clearButton() const { return clearButton_; }

signals:
    void quickLinkClicked(int index);
    void quickLinkClicked(QString text);
    void clearAllClicked();

public slots:
    void updateView();
    void quickLinkClickedRepeater(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* noItemsLabel_;
    QVBoxLayout* linksLayout_;
    MostRecentItemList* list_;
    QList<LabelLink*> links_;
    int shown_;
    CustomToolButton* clearButton_;
};

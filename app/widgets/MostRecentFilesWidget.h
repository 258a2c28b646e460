// The collapsible "Recent Images" box: one row per recent image file (thumbnail,
// path, "WxH, size"), most recent first, read through the source given at
// construction (the window's reads the model's three parallel lists). A click on a
// row emits browseButtonClicked with its index (the window then loads that file); the
// "Clear List" button under the rows emits clearAllClicked (the window connects it to
// the model's clearMruFiles). There is no list object to watch here: the window calls
// updateView() whenever it refreshes the start page, and every resize does too. A "No items in list" note
// shows exactly when there are no recent files.
#pragma once

#include "ToggleGroupBox.h"

#include <QList>
#include <QPixmap>
#include <QStringList>

#include <functional>

class CustomToolButton;
class MostRecentFileLineItem;
class QLabel;

class MostRecentFilesWidget : public ToggleGroupBox
{
    Q_OBJECT
public:
    // The recent files, in three lists kept in step by their owner; a shorter
    // details or icons list shows blanks.
    struct Entries
    {
        QStringList names;
        QStringList details;
        QList<QPixmap> icons;
    };
    using EntriesSource = std::function<Entries()>;

    MostRecentFilesWidget(const QString& title, QWidget* parent, EntriesSource entries);

    QLabel* noItemsLabel() const { return noItemsLabel_; }
    const QList<MostRecentFileLineItem*>& rows() const { return rows_; }
    CustomToolButton* clearButton() const { return clearButton_; }

signals:
    void browseButtonClicked(int index);
    void clearAllClicked();

public slots:
    void updateView();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* noItemsLabel_;
    EntriesSource entries_;
    QList<MostRecentFileLineItem*> rows_;
    QWidget* rowsFrame_;
    CustomToolButton* clearButton_;
};

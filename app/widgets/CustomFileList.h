// The "Files to process" box of the batch page: one row per image of the batch list,
// showing its source path (elided in the middle, always as plain text), with Clear
// all and Remove selected buttons below. The box only shows the list; it
// asks for changes through clearAllFilesPressed() and deleteSelectedPressed(rows),
// which the owner connects to the batch list. updateView() rebuilds the rows from
// the batch list and keeps the selection on the same files when rows move, so
// Remove selected always names the files the user sees selected.
//
// While the batch list refuses edits (a batch run holds it), both buttons are
// disabled and deleteSelectedRepeater() asks for nothing; the owner announces a
// change through setAcceptingEdits(). The batch list is not owned and must outlive
// the box. GUI thread only.
#pragma once

#include "CustomGroupBox.h"

#include <QList>

class CustomToolButton;
class BatchModel;
class QHBoxLayout;
class QListWidget;

class CustomFileList : public CustomGroupBox
{
    Q_OBJECT
public:
    CustomFileList(QWidget* parent, const BatchModel* batch);

    QListWidget* fileList() const { return fileList_; }
    CustomToolButton* clearAllButton() const { return clearAllButton_; }
    CustomToolButton* removeSelectedButton() const { return removeSelectedButton_; }

signals:
    void clearAllFilesPressed();
    // The selected row numbers in ascending order (empty when nothing is selected).
    void deleteSelectedPressed(QList<int> rows);

public slots:
    void updateView();
    void deleteSelectedRepeater();
    void setAcceptingEdits(bool accepting);

private:
    QHBoxLayout* buttonRow_ = nullptr;
    CustomToolButton* clearAllButton_ = nullptr;
    CustomToolButton* removeSelectedButton_ = nullptr;
    QListWidget* fileList_ = nullptr;
    const BatchModel* batch_ = nullptr;
};

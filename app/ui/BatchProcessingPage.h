#pragma once
// The Batch Processing page's contents, below the page's choice buttons: the recent
// image folders (a folder's Browse button asks to add images from it), then the list of
// the images to process, which follows the batch model and edits it while the model
// accepts edits. The widgets are made as children of the page and added to its column.
// GUI thread only; the widgets are owned by the page.

#include <QObject>

class MainModel;
class MostRecentDirectoriesWidget;
class QVBoxLayout;
class WizardPage;

class BatchProcessingPage : public QObject
{
    Q_OBJECT
public:
    BatchProcessingPage(WizardPage* page, QVBoxLayout* column, MainModel* model);

    MostRecentDirectoriesWidget* recentDirectories() const { return recentDirectories_; }

signals:
    // Browse was pressed on recent folder index.
    void addFromRecentFolder(int index);

private:
    MostRecentDirectoriesWidget* recentDirectories_ = nullptr;
};

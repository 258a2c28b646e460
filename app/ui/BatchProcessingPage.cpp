/*
 * Builds the batch page's recent-folder box and image list into the given column, then wires the
 * list to the batch model both ways. Model additions and removals refresh the list. The list's
 * clear and delete requests go to the model. The main model switches whether the list accepts
 * edits. A recent folder's Browse index is passed on as this page's addFromRecentFolder.
 */
#include "BatchProcessingPage.h"

#include "BatchModel.h"
#include "CustomFileList.h"
#include "MainModel.h"
#include "MostRecentDirectoriesWidget.h"
#include "RecentDirectoriesBox.h"
#include "WizardPage.h"

#include <QVBoxLayout>

BatchProcessingPage::BatchProcessingPage(WizardPage* page, QVBoxLayout* column, MainModel* model)
    : QObject(page)
{
    recentDirectories_ = RecentDirectoriesBox::add(page, column, model);
    recentDirectories_->setObjectName(QStringLiteral("batchRecentDirectoriesWidget"));
    // A signal-to-signal connection: the index goes out unchanged, so the window listens to this
    // page and never reaches into the box.
    connect(recentDirectories_, &MostRecentDirectoriesWidget::browseButtonClicked, this,
            &BatchProcessingPage::addFromRecentFolder);

    BatchModel* batch = model->batchModel();
    column->addSpacing(6);
    auto* files = new CustomFileList(page, batch);
    files->setObjectName(QStringLiteral("batchFileList"));
    // Stretch factor 10 weights the list's share of the column's spare height against the other
    // widgets' factors.
    column->addWidget(files, 10);
    column->addSpacing(6);

    connect(batch, &BatchModel::batchImageAdded, files, &CustomFileList::updateView);
    connect(batch, &BatchModel::batchImageRemoved, files, &CustomFileList::updateView);
    connect(files, &CustomFileList::clearAllFilesPressed, batch, &BatchModel::deleteAllImageRecords);
    connect(files, &CustomFileList::deleteSelectedPressed, batch, &BatchModel::deleteImageRecords);
    connect(model, &MainModel::acceptingBatchFileListEdits, files, &CustomFileList::setAcceptingEdits);
}

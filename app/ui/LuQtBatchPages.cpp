// The batch pages: Batch Processing (recent folders and the list of files to process),
// Batch Settings (the settings form, export folder and format, export options, which
// BatchSettingsForm holds, and the saved advanced settings) and Batch Summary (BatchSummaryPage).
#include "LuQt.h"

#include "BatchModel.h"
#include "BatchSummaryPage.h"
#include "BatchSettingsForm.h"
#include "CustomFileList.h"
#include "MainModel.h"
#include "MostRecentDirectoriesWidget.h"
#include "SettingsLineItemListWidget.h"
#include "ToggleGroupBox.h"
#include "WizardPage.h"

#include <QVBoxLayout>

void LuQt::buildBatchPages()
{
    buildBatchProcessingPage();
    buildBatchSettingsPage();
    new BatchSummaryPage(page(WizardPageIdType::BatchSummary), pageWidgetArea(WizardPageIdType::BatchSummary),
                         model_.get());
}

// The recent folders at the top of the page's own area, then the file list.
void LuQt::buildBatchProcessingPage()
{
    batchRecentDirectoriesWidget_ =
        addRecentDirectoriesWidget(WizardPageIdType::BatchProcessing, &LuQt::tryAddingBatchFileFromMruDirectory);
    batchRecentDirectoriesWidget_->setObjectName(QStringLiteral("batchRecentDirectoriesWidget"));
    QVBoxLayout* area = pageWidgetArea(WizardPageIdType::BatchProcessing);

    BatchModel* batch = model_->batchModel();
    area->addSpacing(6);
    batchFileList_ = new CustomFileList(centralWidget_, batch);
    batchFileList_->setObjectName(QStringLiteral("batchFileList"));
    area->addWidget(batchFileList_, 10);
    area->addSpacing(6);

    connect(batch, &BatchModel::batchImageAdded, batchFileList_, &CustomFileList::updateView);
    connect(batch, &BatchModel::batchImageRemoved, batchFileList_, &CustomFileList::updateView);
    connect(batchFileList_, &CustomFileList::clearAllFilesPressed, batch, &BatchModel::deleteAllImageRecords);
    connect(batchFileList_, &CustomFileList::deleteSelectedPressed, batch, &BatchModel::deleteImageRecords);
    connect(model_.get(), &MainModel::acceptingBatchFileListEdits, batchFileList_, &CustomFileList::setAcceptingEdits);
}

void LuQt::buildBatchSettingsPage()
{
    batchSettingsForm_ = new BatchSettingsForm(page(WizardPageIdType::BatchSettings),
                                               pageWidgetArea(WizardPageIdType::BatchSettings), model_.get());
    connect(model_->batchModel(), &BatchModel::browseForTargetDirectory, this, &LuQt::tryBrowseForBatchExportDirectory);

    // The saved advanced settings, each with a fast-forward button that applies it to the
    // batch and starts the batch.
    std::tie(batchSavedSettingsBox_, batchSavedSettingsList_) =
        addSavedSettingsBox(WizardPageIdType::BatchSettings, SettingsRowKind::FastForwardOnly);
    batchSavedSettingsBox_->setObjectName(QStringLiteral("batchSavedSettingsBox"));
    batchSavedSettingsList_->setObjectName(QStringLiteral("batchSavedSettingsList"));
}

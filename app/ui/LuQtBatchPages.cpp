// The batch pages: Batch Processing (BatchProcessingPage: recent folders and the list of files to process),
// Batch Settings (the settings form, export folder and format, export options, which
// BatchSettingsForm holds, and the saved advanced settings) and Batch Summary (BatchSummaryPage).
#include "LuQt.h"
#include "LuQt_p.h"

#include "BatchModel.h"
#include "BatchProcessingPage.h"
#include "BatchSettingsForm.h"
#include "BatchSummaryPage.h"
#include "MainModel.h"
#include "SettingsLineItemListWidget.h"
#include "ToggleGroupBox.h"
#include "WizardPage.h"

#include <QVBoxLayout>

void LuQt::buildBatchPages()
{
    d->batchProcessingPage_ = new BatchProcessingPage(
        page(WizardPageIdType::BatchProcessing), pageWidgetArea(WizardPageIdType::BatchProcessing), d->model_.get());
    connect(d->batchProcessingPage_, &BatchProcessingPage::addFromRecentFolder, this,
            &LuQt::tryAddingBatchFileFromMruDirectory);
    buildBatchSettingsPage();
    new BatchSummaryPage(page(WizardPageIdType::BatchSummary), pageWidgetArea(WizardPageIdType::BatchSummary),
                         d->model_.get());
}

void LuQt::buildBatchSettingsPage()
{
    d->batchSettingsForm_ = new BatchSettingsForm(page(WizardPageIdType::BatchSettings),
                                                  pageWidgetArea(WizardPageIdType::BatchSettings), d->model_.get());
    connect(d->model_->batchModel(), &BatchModel::browseForTargetDirectory, this,
            &LuQt::tryBrowseForBatchExportDirectory);

    // The saved advanced settings, each with a fast-forward button that applies it to the
    // batch and starts the batch.
    SettingsLineItemListWidget* savedSettingsList = nullptr;
    std::tie(d->batchSavedSettingsBox_, savedSettingsList) =
        addSavedSettingsBox(WizardPageIdType::BatchSettings, SettingsRowKind::FastForwardOnly);
    d->batchSavedSettingsBox_->setObjectName(QStringLiteral("batchSavedSettingsBox"));
    savedSettingsList->setObjectName(QStringLiteral("batchSavedSettingsList"));
}

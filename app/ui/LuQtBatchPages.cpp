// The batch pages: Batch Processing (recent folders and the list of files to process),
// Batch Settings (the settings form, export folder and format, export options, which
// BatchSettingsForm holds, and the saved advanced settings) and Batch Summary (the log of the last run).
#include "LuQt.h"

#include "BatchModel.h"
#include "BatchSettingsForm.h"
#include "CustomFileList.h"
#include "MainModel.h"
#include "MostRecentDirectoriesWidget.h"
#include "SettingsLineItemListWidget.h"
#include "ToggleGroupBox.h"
#include "WizardPage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

void LuQt::buildBatchPages()
{
    buildBatchProcessingPage();
    buildBatchSettingsPage();
    buildBatchSummaryPage();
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

// The outcome of the last run and the images that failed, with their reasons, shown
// on the page itself; below them the whole batch log, filled when the run ends.
void LuQt::buildBatchSummaryPage()
{
    QVBoxLayout* area = pageWidgetArea(WizardPageIdType::BatchSummary);
    area->addSpacing(6);
    batchOutcomeLabel_ = new QLabel(page(WizardPageIdType::BatchSummary));
    batchOutcomeLabel_->setObjectName(QStringLiteral("batch_outcome_label"));
    batchOutcomeLabel_->setTextFormat(Qt::PlainText);
    batchOutcomeLabel_->setWordWrap(true);
    batchOutcomeLabel_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QFont bold = batchOutcomeLabel_->font();
    bold.setBold(true);
    batchOutcomeLabel_->setFont(bold);
    area->addWidget(batchOutcomeLabel_);
    // Plain text, wrapped: file names are never read as markup, and long reasons read in full.
    batchFailuresView_ = new QPlainTextEdit(page(WizardPageIdType::BatchSummary));
    batchFailuresView_->setObjectName(QStringLiteral("batch_failures_view"));
    batchFailuresView_->setReadOnly(true);
    batchFailuresView_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tall enough for a few failures; more scroll, and the log box stays in sight below.
    batchFailuresView_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    batchFailuresView_->setFixedHeight(120);
    batchFailuresView_->hide();
    area->addWidget(batchFailuresView_);
    area->addSpacing(6);
    batchLogBox_ = new ToggleGroupBox(tr("Batch Processing Log"), page(WizardPageIdType::BatchSummary));
    batchLogBox_->setObjectName(QStringLiteral("batchLogBox"));
    batchLogBox_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    batchLogBox_->contentFrame()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    batchLogBox_->setMinimumHeight(100);
    area->addWidget(batchLogBox_);

    batchLog_ = new QTextEdit(batchLogBox_->contentFrame());
    batchLog_->setObjectName(QStringLiteral("batchLogView"));
    batchLog_->setReadOnly(true);
    batchLog_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                       Qt::LinksAccessibleByKeyboard);
    batchLog_->setLineWrapMode(QTextEdit::NoWrap);
    batchLog_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    batchLogBox_->contentLayout()->addWidget(batchLog_, 10);

    // Plain text: the log holds file names, which must never be read as markup.
    connect(model_.get(), &MainModel::batchLogChanged, batchLog_, &QTextEdit::setPlainText);
    connect(model_.get(), &MainModel::batchSummaryChanged, this, &LuQt::updateBatchSummary);
}

void LuQt::updateBatchSummary()
{
    batchOutcomeLabel_->setText(model_->batchOutcomeText());
    const QStringList& failures = model_->batchFailureTexts();
    batchFailuresView_->setPlainText(failures.join(QLatin1Char('\n')));
    batchFailuresView_->setVisible(!failures.isEmpty());
}

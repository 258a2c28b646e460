// The batch pages: Batch Processing (recent folders and the list of files to process),
// Batch Settings (the settings form, export folder and format, export options and the
// saved advanced settings) and Batch Summary (the log of the last run).
#include "LuQt.h"

#include "BatchModel.h"
#include "CustomFileList.h"
#include "CustomGroupBox.h"
#include "CustomMenuButton.h"
#include "DirBrowseAndOpenWidget.h"
#include "ExportFormats.h"
#include "ExportOptionsWidget.h"
#include "FormatButton.h"
#include "MainModel.h"
#include "MostRecentDirectoriesWidget.h"
#include "SettingsLineItemListWidget.h"
#include "ToggleGroupBox.h"
#include "VectorizationSettings.h"
#include "WidgetModelLinks.h"
#include "WizardPage.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The batch form's label column and menu texts share this width.
constexpr int kBatchFormWidth = 250;

bool menuCarriesValue(const CustomMenuButton* menu, int value)
{
    for (const QAction* action : menu->actions()) {
        if (action->data().toInt() == value)
            return true;
    }
    return false;
}

} // namespace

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
    WizardPage* settingsPage = page(WizardPageIdType::BatchSettings);
    QVBoxLayout* area = pageWidgetArea(WizardPageIdType::BatchSettings);
    VectorizationSettings* settings = model_->batchSettings();
    BatchModel* batch = model_->batchModel();

    auto* settingsBox = new CustomGroupBox(tr("Vectorization Settings"), settingsPage);
    // The menus keep the style sheet's menu-button name; they are known by their row here.
    auto* form = new QFormLayout;
    form->setObjectName(QStringLiteral("batchSettingsForm"));
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(3);
    settingsBox->contentLayout()->addLayout(form);

    using Items = QList<CustomMenuButton::Item>;
    Items colorCounts;
    for (int n = 2; n <= 12; ++n)
        colorCounts.append({tr("%1 colors").arg(n), n});
    colorCounts.append({tr("Auto-detect"), 0});
    struct Row {
        QString label;
        Items items;
        CustomMenuButton** menu;
    };
    const QList<Row> rows{
        {tr("Image Type"),
         {{tr("Photograph"), 0}, {tr("Logo with blending"), 1}, {tr("Logo without blending"), 2}, {tr("Auto-detect"), 3}},
         &batchCategoryMenu_},
        {tr("Image Quality"), {{tr("Low quality"), 2}, {tr("Medium quality"), 1}, {tr("High quality"), 0}},
         &batchQualityMenu_},
        {tr("Color Mode"), {{tr("Fixed palette"), 1}, {tr("Flexible palette"), 2}}, &batchColorModeMenu_},
        {tr("Number of Colors"), colorCounts, &batchColorCountMenu_},
        {tr("Transparency"), {{tr("Preserve transparency"), 0}, {tr("Flatten to white"), 1}}, &batchTransparencyMenu_},
    };
    // The menus' text width is what the widest label leaves of the form width, measured
    // in the labels' own font (the window's style sheet sets it).
    QList<QLabel*> labels;
    int widestLabel = 0;
    for (const Row& row : rows) {
        // The colon through the catalogue: some languages set it apart from the name.
        auto* label = new QLabel(tr("%1:", "form label").arg(row.label), settingsBox);
        label->ensurePolished();
        widestLabel = std::max(widestLabel, label->fontMetrics().horizontalAdvance(label->text()));
        labels.append(label);
    }
    for (int i = 0; i < rows.size(); ++i) {
        auto* menu = new CustomMenuButton(settingsPage, rows[i].items, kBatchFormWidth - widestLabel);
        *rows[i].menu = menu;
        form->addRow(labels[i], menu);
    }
    area->addWidget(settingsBox);

    connect(batchCategoryMenu_, &CustomMenuButton::indexChanged, settings,
            qOverload<int>(&VectorizationSettings::setImageCategory));
    connect(batchQualityMenu_, &CustomMenuButton::indexChanged, settings,
            qOverload<int>(&VectorizationSettings::setImageQuality));
    connect(batchColorModeMenu_, &CustomMenuButton::indexChanged, settings,
            qOverload<int>(&VectorizationSettings::setPaletteMode));
    connect(batchColorCountMenu_, &CustomMenuButton::indexChanged, settings,
            &VectorizationSettings::setBatchNumColors);
    connect(batchTransparencyMenu_, &CustomMenuButton::indexChanged, settings,
            qOverload<int>(&VectorizationSettings::setFlattenImageMode));
    connect(settings, &VectorizationSettings::basicSettingsChanged, this, &LuQt::updateBatchSettingsPage);
    connect(settings, &VectorizationSettings::flattenSettingsChanged, this, &LuQt::updateBatchSettingsPage);
    // Settings replaced without their signals (a load or a reset) are shown again, and
    // brought to what is shown, whenever the wizard moves.
    connect(model_.get(), &MainModel::wizardPageChanged, this, &LuQt::updateBatchSettingsPage);

    area->addSpacing(6);
    auto* exportBox = new CustomGroupBox(tr("Export Folder and File Format"), settingsPage);
    QVBoxLayout* exportLayout = exportBox->contentLayout();
    exportLayout->setSpacing(0);
    exportLayout->addWidget(new QLabel(tr("Export Folder:"), exportBox));
    batchExportFolderWidget_ = new DirBrowseAndOpenWidget(settingsPage, QString(), tr("Browse"),
                                                          &model_->recentSaveDirectories());
    batchExportFolderWidget_->setObjectName(QStringLiteral("batchExportFolderWidget"));
    exportLayout->addWidget(batchExportFolderWidget_);
    exportLayout->addSpacing(6);
    auto* formatRow = new QHBoxLayout;
    formatRow->setContentsMargins(0, 0, 0, 0);
    formatRow->setSpacing(0);
    formatRow->addWidget(new QLabel(tr("Export Format:"), exportBox));
    formatRow->addSpacing(5);
    batchFormatButton_ = new FormatButton(settingsPage, vectorExportFormats());
    formatRow->addWidget(batchFormatButton_);
    formatRow->addStretch(0);
    exportLayout->addLayout(formatRow);
    area->addWidget(exportBox);

    connect(batchExportFolderWidget_, &DirBrowseAndOpenWidget::directorySet, batch,
            &BatchModel::setBatchExportDirectory);
    connect(batch, &BatchModel::batchExportDirectoryChanged, batchExportFolderWidget_,
            &DirBrowseAndOpenWidget::setDirectoryNoSignal);
    connect(batchExportFolderWidget_, &DirBrowseAndOpenWidget::browseClicked, batch,
            &BatchModel::browseForExportDirectoryRepeater);
    connect(batch, &BatchModel::browseForTargetDirectory, this, &LuQt::tryBrowseForBatchExportDirectory);
    connect(batchFormatButton_, &FormatButton::formatChanged, batch, &BatchModel::setBatchExportFormat);
    connect(batch, &BatchModel::batchExportFormatChanged, batchFormatButton_, &FormatButton::trySetExtensionNoSignal);
    connect(batch, &BatchModel::batchExportFormatChanged, this, &LuQt::keepBatchExportFormatKnown);

    // The widgets start from what the batch list already holds; the folder widget would
    // otherwise send its own starting folder (the working directory) at its first resize.
    batchExportFolderWidget_->setDirectoryNoSignal(batch->exportDirectory());
    batchFormatButton_->trySetExtensionNoSignal(batch->exportFormat());
    keepBatchExportFormatKnown(batch->exportFormat());
    updateBatchSettingsPage();

    area->addSpacing(6);
    batchExportOptions_ = linkToModel(new ExportOptionsWidget(settingsPage), model_.get());
    batchExportOptions_->setObjectName(QStringLiteral("batchExportOptions"));
    area->addWidget(batchExportOptions_);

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

void LuQt::updateBatchSettingsPage()
{
    if (!batchCategoryMenu_)
        return;
    VectorizationSettings* b = model_->batchSettings();
    batchCategoryMenu_->setValueNoSignal(b->imageCategory());
    batchQualityMenu_->setValueNoSignal(b->imageQuality());
    batchColorModeMenu_->setValueNoSignal(b->paletteMode());
    batchColorCountMenu_->setValueNoSignal(b->batchNumColors());
    batchTransparencyMenu_->setValueNoSignal(b->flattenImageMode());
    batchColorModeMenu_->setEnabled(b->imageCategory() != LuImageCategoryPhoto);
    batchColorCountMenu_->setEnabled(b->imageCategory() != LuImageCategoryPhoto
                                     && b->paletteMode() != LuPaletteModeFlexible);

    // A value that no menu item carries (the unset category and transparency of fresh
    // settings) is shown as the menu's first item; the batch run must use what is shown.
    // Each setter below re-enters this function, which then finds the value known.
    if (!menuCarriesValue(batchCategoryMenu_, b->imageCategory()))
        b->setImageCategory(batchCategoryMenu_->currentValue());
    if (!menuCarriesValue(batchQualityMenu_, b->imageQuality()))
        b->setImageQuality(batchQualityMenu_->currentValue());
    if (!menuCarriesValue(batchColorModeMenu_, b->paletteMode()))
        b->setPaletteMode(batchColorModeMenu_->currentValue());
    if (!menuCarriesValue(batchColorCountMenu_, b->batchNumColors()))
        b->setBatchNumColors(batchColorCountMenu_->currentValue());
    if (!menuCarriesValue(batchTransparencyMenu_, b->flattenImageMode()))
        b->setFlattenImageMode(batchTransparencyMenu_->currentValue());
}

void LuQt::keepBatchExportFormatKnown(const QString& format)
{
    // A format the button cannot show (an old or edited settings file) would leave the
    // button showing one format while the run writes another: the shown one wins.
    if (batchFormatButton_ && format.compare(batchFormatButton_->currentExtension(), Qt::CaseInsensitive) != 0)
        model_->batchModel()->setBatchExportFormat(batchFormatButton_->currentExtension());
}

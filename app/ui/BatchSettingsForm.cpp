/*
 * Builds the batch settings form in three steps, each appended to the page's column: the settings
 * box of five menus bound to the model's batch settings, the export box bound to the batch model,
 * and the export options widget joined through linkToModel. Each control writes through a signal
 * connection, and values come back through NoSignal setters, so showing a value never loops back
 * into the model. showSettings reads all five values afresh each time and also decides which
 * colour menus are enabled. It dereferences the menu pointers, so it may run only after
 * buildSettingsBox has filled them, which the constructor's order keeps.
 */
#include "BatchSettingsForm.h"

#include "BatchModel.h"
#include "CustomGroupBox.h"
#include "CustomMenuButton.h"
#include "DirBrowseAndOpenWidget.h"
#include "ExportFormats.h"
#include "ExportOptionsWidget.h"
#include "FormatButton.h"
#include "MainModel.h"
#include "VectorizationSettings.h"
#include "WidgetModelLinks.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The batch form's label column and menu texts share this width.
constexpr int kBatchFormWidth = 250;

} // namespace

BatchSettingsForm::BatchSettingsForm(QWidget* page, QVBoxLayout* column, MainModel* model)
    : QObject(page)
    , page_(page)
    , column_(column)
    , model_(model)
{
    buildSettingsBox();
    column_->addSpacing(6);
    buildExportBox();
    column_->addSpacing(6);
    exportOptions_ = linkToModel(new ExportOptionsWidget(page_), model_);
    exportOptions_->setObjectName(QStringLiteral("batchExportOptions"));
    column_->addWidget(exportOptions_);
}

void BatchSettingsForm::buildSettingsBox()
{
    VectorizationSettings* settings = model_->batchSettings();
    auto* settingsBox = new CustomGroupBox(tr("Vectorization Settings"), page_);
    // The menus keep the style sheet's menu-button name; they are known by their row here.
    auto* form = new QFormLayout;
    form->setObjectName(QStringLiteral("batchSettingsForm"));
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(3);
    settingsBox->contentLayout()->addLayout(form);

    using Items = QList<CustomMenuButton::Item>;
    // Every count from kBatchMinColors to kBatchMaxColors inclusive gets an item valued by that
    // count, then Auto-detect valued 0; with a range of 2 to 4 the items would be 2, 3 and 4
    // colors and Auto-detect, valued 2, 3, 4 and 0.
    Items colorCounts;
    for (int n = VectorizationSettings::kBatchMinColors; n <= VectorizationSettings::kBatchMaxColors; ++n)
        colorCounts.append({tr("%1 colors").arg(n), n});
    colorCounts.append({tr("Auto-detect"), 0});
    struct Row
    {
        QString label;
        Items items;
        // Points at the member that receives this row's button, so one loop can create all five
        // menus and still fill the named fields.
        CustomMenuButton** menu;
    };
    // The numbers paired with the texts need not follow the list order: quality runs 2, 1, 0 from
    // Low to High, so reordering items must keep each text with its number.
    const QList<Row> rows{
        {tr("Image Type"),
         {{tr("Photograph"), 0},
          {tr("Logo with blending"), 1},
          {tr("Logo without blending"), 2},
          {tr("Auto-detect"), 3}},
         &categoryMenu_},
        {tr("Image Quality"),
         {{tr("Low quality"), 2}, {tr("Medium quality"), 1}, {tr("High quality"), 0}},
         &qualityMenu_},
        {tr("Color Mode"), {{tr("Fixed palette"), 1}, {tr("Flexible palette"), 2}}, &colorModeMenu_},
        {tr("Number of Colors"), colorCounts, &colorCountMenu_},
        {tr("Transparency"), {{tr("Preserve transparency"), 0}, {tr("Flatten to white"), 1}}, &transparencyMenu_},
    };
    // The menus' text width is what the widest label leaves of the form width, measured
    // in the labels' own font (the window's style sheet sets it).
    QList<QLabel*> labels;
    int widestLabel = 0;
    for (const Row& row : rows) {
        // The colon through the catalogue: some languages set it apart from the name.
        auto* label = new QLabel(tr("%1:", "form label").arg(row.label), settingsBox);
        // Polishing applies the style sheet now, before the label is shown; without it fontMetrics
        // would measure the unstyled font and the menu widths would be computed from the wrong
        // label width.
        label->ensurePolished();
        widestLabel = std::max(widestLabel, label->fontMetrics().horizontalAdvance(label->text()));
        labels.append(label);
    }
    for (int i = 0; i < rows.size(); ++i) {
        // Every menu gets the same text width, so the menus line up: a widest label of 110 pixels
        // leaves each menu 250 - 110 = 140. labels[i] belongs to rows[i] because both loops walk
        // the rows in the same order.
        auto* menu = new CustomMenuButton(page_, rows[i].items, kBatchFormWidth - widestLabel);
        *rows[i].menu = menu;
        form->addRow(labels[i], menu);
    }
    column_->addWidget(settingsBox);

    // qOverload picks the int overload of each setter that has several; setBatchNumColors is
    // connected directly.
    connect(categoryMenu_, &CustomMenuButton::indexChanged, settings,
            qOverload<int>(&VectorizationSettings::setImageCategory));
    connect(qualityMenu_, &CustomMenuButton::indexChanged, settings,
            qOverload<int>(&VectorizationSettings::setImageQuality));
    connect(colorModeMenu_, &CustomMenuButton::indexChanged, settings,
            qOverload<int>(&VectorizationSettings::setPaletteMode));
    connect(colorCountMenu_, &CustomMenuButton::indexChanged, settings, &VectorizationSettings::setBatchNumColors);
    connect(transparencyMenu_, &CustomMenuButton::indexChanged, settings,
            qOverload<int>(&VectorizationSettings::setFlattenImageMode));
    // Either change signal redisplays all five menus, since a category or palette mode change also
    // decides which colour menus are enabled.
    connect(settings, &VectorizationSettings::basicSettingsChanged, this, &BatchSettingsForm::showSettings);
    connect(settings, &VectorizationSettings::flattenSettingsChanged, this, &BatchSettingsForm::showSettings);
    // Settings replaced without their signals (a load or a reset) are shown again
    // whenever the wizard moves; the model has brought them to values the menus offer.
    connect(model_, &MainModel::wizardPageChanged, this, &BatchSettingsForm::showSettings);
    // The first display, made once all five menus exist.
    showSettings();
}

void BatchSettingsForm::buildExportBox()
{
    BatchModel* batch = model_->batchModel();
    auto* exportBox = new CustomGroupBox(tr("Export Folder and File Format"), page_);
    QVBoxLayout* exportLayout = exportBox->contentLayout();
    exportLayout->setSpacing(0);
    exportLayout->addWidget(new QLabel(tr("Export Folder:"), exportBox));
    // The folder widget starts with an empty directory and is given the model's recent save
    // directories.
    exportFolderWidget_ = new DirBrowseAndOpenWidget(page_, QString(), tr("Browse"), &model_->recentSaveDirectories());
    exportFolderWidget_->setObjectName(QStringLiteral("batchExportFolderWidget"));
    exportLayout->addWidget(exportFolderWidget_);
    exportLayout->addSpacing(6);
    auto* formatRow = new QHBoxLayout;
    formatRow->setContentsMargins(0, 0, 0, 0);
    formatRow->setSpacing(0);
    formatRow->addWidget(new QLabel(tr("Export Format:"), exportBox));
    formatRow->addSpacing(5);
    formatButton_ = new FormatButton(page_, vectorExportFormats());
    formatRow->addWidget(formatButton_);
    formatRow->addStretch(0);
    exportLayout->addLayout(formatRow);
    column_->addWidget(exportBox);

    // A round trip: the widget's chosen folder goes to the batch model, and the model's change
    // comes back through setDirectoryNoSignal, so the echo does not emit directorySet again. The
    // format button follows the same pattern below.
    connect(exportFolderWidget_, &DirBrowseAndOpenWidget::directorySet, batch, &BatchModel::setBatchExportDirectory);
    connect(batch, &BatchModel::batchExportDirectoryChanged, exportFolderWidget_,
            &DirBrowseAndOpenWidget::setDirectoryNoSignal);
    // Browse clicks are handed to the batch model's browseForExportDirectoryRepeater; the form
    // opens no dialog itself.
    connect(exportFolderWidget_, &DirBrowseAndOpenWidget::browseClicked, batch,
            &BatchModel::browseForExportDirectoryRepeater);
    connect(formatButton_, &FormatButton::formatChanged, batch, &BatchModel::setBatchExportFormat);
    connect(batch, &BatchModel::batchExportFormatChanged, formatButton_, &FormatButton::trySetExtensionNoSignal);

    // The widgets start from what the batch list already holds; the folder widget would
    // otherwise send its own starting folder (the working directory) at its first resize.
    exportFolderWidget_->setDirectoryNoSignal(batch->exportDirectory());
    formatButton_->trySetExtensionNoSignal(batch->exportFormat());
}

void BatchSettingsForm::showSettings()
{
    const VectorizationSettings* b = model_->batchSettings();
    categoryMenu_->setValueNoSignal(b->imageCategory());
    qualityMenu_->setValueNoSignal(b->imageQuality());
    colorModeMenu_->setValueNoSignal(b->paletteMode());
    colorCountMenu_->setValueNoSignal(b->batchNumColors());
    transparencyMenu_->setValueNoSignal(b->flattenImageMode());
    // A photograph disables both colour menus; a logo with a fixed palette enables both; a logo
    // with a flexible palette enables the mode menu but not the count menu.
    colorModeMenu_->setEnabled(b->imageCategory() != LuImageCategoryPhoto);
    colorCountMenu_->setEnabled(b->imageCategory() != LuImageCategoryPhoto
                                && b->paletteMode() != LuPaletteModeFlexible);
}

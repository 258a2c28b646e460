// The result pages ("Export Result", advanced and basic): the Drag and Drop box, the
// Quick Save box, the Bitmap Export box and the Export Options box; the basic page ends
// with the way to the review page's remedies, the advanced one with the box that saves
// the advanced settings under a name and the stretch that keeps its controls at the top.
#include "LuQt.h"

#include "CustomBitmapExportWidget.h"
#include "CustomToolButton.h"
#include "DragResultWidget.h"
#include "ExportFormats.h"
#include "ExportOptionsWidget.h"
#include "FileNameAndFormatWidget.h"
#include "LuMainView.h"
#include "LuQtDialogs.h"
#include "MainModel.h"
#include "QuickSaveWidget.h"
#include "SaveSettingsGroupBoxWidget.h"
#include "SettingsLineItemListWidget.h"
#include "ToggleGroupBox.h"
#include "WidgetModelLinks.h"
#include "WizardPage.h"

#include <QFileInfo>
#include <QVBoxLayout>

void LuQt::buildResultPages()
{
    advancedQuickSave_ = addVectorSaveWidgets(WizardPageIdType::ExportResultAdvanced, advancedDragResult_);
    pageWidgetArea(WizardPageIdType::ExportResultAdvanced)->addSpacing(6);
    advancedBitmapExport_ = addBitmapExportWidgets(WizardPageIdType::ExportResultAdvanced);
    advancedExportOptions_ = addExportOptionsWidget(WizardPageIdType::ExportResultAdvanced);
    advancedQuickSave_->setObjectName(QStringLiteral("advancedQuickSave"));
    advancedDragResult_->setObjectName(QStringLiteral("advancedDragResult"));
    advancedBitmapExport_->setObjectName(QStringLiteral("advancedBitmapExport"));
    advancedExportOptions_->setObjectName(QStringLiteral("advancedExportOptions"));
    buildSaveSettingsBox();

    basicQuickSave_ = addVectorSaveWidgets(WizardPageIdType::ExportResultBasic, basicDragResult_);
    pageWidgetArea(WizardPageIdType::ExportResultBasic)->addSpacing(6);
    basicBitmapExport_ = addBitmapExportWidgets(WizardPageIdType::ExportResultBasic);
    basicExportOptions_ = addExportOptionsWidget(WizardPageIdType::ExportResultBasic);
    basicQuickSave_->setObjectName(QStringLiteral("basicQuickSave"));
    basicDragResult_->setObjectName(QStringLiteral("basicDragResult"));
    basicBitmapExport_->setObjectName(QStringLiteral("basicBitmapExport"));
    basicExportOptions_->setObjectName(QStringLiteral("basicExportOptions"));
    QVBoxLayout* area = pageWidgetArea(WizardPageIdType::ExportResultBasic);
    area->addSpacing(6);
    area->addStretch(10);
    improveResultButton_ =
        new CustomToolButton(tr("&Improve Result"), QIcon(QStringLiteral(":/Resources/hotsync.png")), centralWidget_);
    improveResultButton_->setObjectName(QStringLiteral("improveResultButton"));
    area->addWidget(improveResultButton_);
    connect(improveResultButton_, &QPushButton::clicked, model_.get(), &MainModel::goToTroubleShootingPage);

    connect(model_.get(), &MainModel::imageChanged, this, &LuQt::updateQuickSave);
}

QuickSaveWidget* LuQt::addVectorSaveWidgets(WizardPageIdType pageId, DragResultWidget*& dragResult)
{
    QVBoxLayout* area = pageWidgetArea(pageId);
    area->addSpacing(6);
    dragResult = new DragResultWidget(this, [model = model_.get()] { return model->imageName(); });
    area->addWidget(dragResult);
    connect(dragResult, &DragResultWidget::saveTemporaryFile, model_.get(), &MainModel::saveFile);
    connect(dragResult, &DragResultWidget::dragEvent, this, &LuQt::blockDrops);
    connect(dragResult, &DragResultWidget::hideApp, this, &LuQt::hideApp);
    // The box waits for the report on its own file, not for any save's.
    connect(model_.get(), &MainModel::fileSaveCompleted, dragResult, &DragResultWidget::saveCompleted);
    return addQuickSaveWidget(pageId);
}

CustomBitmapExportWidget* LuQt::addBitmapExportWidgets(WizardPageIdType pageId)
{
    auto* box = linkToModel(new CustomBitmapExportWidget(
        page(pageId), [view = view_] { return view->currentScale(); }, &model_->recentSaveDirectories(),
        bitmapExportFormats()), model_.get());
    box->setMessageBoxRunner([this](QMessageBox* message) { dialogs_->runMessageBox(message); });
    pageWidgetArea(pageId)->addWidget(box);

    connect(box, &QuickSaveWidget::browseForTargetDirectory, this, &LuQt::tryBrowseForExportDirectory);
    connect(this, &LuQt::exportDirectoryChanged, box, &QuickSaveWidget::setDirectory);
    connect(box, &QuickSaveWidget::saveAsFile, this, &LuQt::tryBitmapSave);
    connect(box, &CustomBitmapExportWidget::scaleChanged, model_.get(), &MainModel::setBitmapExportScale);
    connect(model_.get(), &MainModel::bitmapExportScaleChanged, box, &CustomBitmapExportWidget::setScale);
    return box;
}

// The advanced page's "Save Settings" box: the name field with its Save button, then
// the saved names with their rename and delete buttons.
void LuQt::buildSaveSettingsBox()
{
    const WizardPageIdType pageId = WizardPageIdType::ExportResultAdvanced;
    MostRecentItemList* names = &model_->savedAdvancedSettingsNames();
    saveSettingsBox_ = new ToggleGroupBox(tr("Save Se&ttings"), page(pageId));
    saveSettingsBox_->setObjectName(QStringLiteral("saveSettingsBox"));
    saveSettingsWidget_ = linkToModel(new SaveSettingsGroupBoxWidget(page(pageId), names), model_.get());
    saveSettingsWidget_->setObjectName(QStringLiteral("saveSettingsWidget"));
    saveSettingsWidget_->setMessageBoxRunner([this](QMessageBox* message) { dialogs_->runMessageBox(message); });
    saveSettingsBox_->contentLayout()->addWidget(saveSettingsWidget_);
    saveSettingsBox_->contentLayout()->addSpacing(6);
    advancedSavedSettingsList_ = linkToModel(
        new SettingsLineItemListWidget(page(pageId), names, SettingsRowKind::RenameAndDelete), model_.get());
    advancedSavedSettingsList_->setObjectName(QStringLiteral("advancedSavedSettingsList"));
    saveSettingsBox_->contentLayout()->addWidget(advancedSavedSettingsList_);

    QVBoxLayout* area = pageWidgetArea(pageId);
    area->addSpacing(6);
    area->addWidget(saveSettingsBox_);
    area->addStretch(10);
}

QuickSaveWidget* LuQt::addQuickSaveWidget(WizardPageIdType pageId)
{
    QVBoxLayout* area = pageWidgetArea(pageId);
    area->addSpacing(6);
    auto* quickSave = linkToModel(
        new QuickSaveWidget(page(pageId), &model_->recentSaveDirectories(), vectorExportFormats()), model_.get());
    quickSave->setMessageBoxRunner([this](QMessageBox* box) { dialogs_->runMessageBox(box); });
    area->addWidget(quickSave);

    connect(quickSave, &QuickSaveWidget::browseForTargetDirectory, this, &LuQt::tryBrowseForTargetDirectory);
    connect(this, &LuQt::targetDirectoryChanged, quickSave, &QuickSaveWidget::setDirectory);
    connect(quickSave, &QuickSaveWidget::saveAsFile, this, &LuQt::tryQuickSave);
    return quickSave;
}

ExportOptionsWidget* LuQt::addExportOptionsWidget(WizardPageIdType pageId)
{
    QVBoxLayout* area = pageWidgetArea(pageId);
    area->addSpacing(6);
    auto* box = linkToModel(new ExportOptionsWidget(page(pageId)), model_.get());
    area->addWidget(box);
    return box;
}

void LuQt::updateQuickSave()
{
    if (model_->imageFilename().isEmpty() && !model_->isImageFromClipboard())
        return;
    // A pasted image's stand-in name proposes "clipboard" in the current folder.
    const QFileInfo image(model_->imageName());
    const QString folder = QFileInfo(image.absolutePath()).canonicalFilePath();
    const QString base = image.completeBaseName();
    for (QuickSaveWidget* box : {advancedQuickSave_, basicQuickSave_}) {
        // The box takes a known extension off the end of a name; given with the box's own
        // format, a base name with dots of its own ("scan.2024") keeps them.
        box->setFilename(base + QLatin1Char('.') + box->fileNameWidget()->extension());
        box->setDirectory(folder.isEmpty() ? image.absolutePath() : folder);
    }
    // A bitmap of the result is proposed beside the image under a name of its own.
    for (CustomBitmapExportWidget* box : {advancedBitmapExport_, basicBitmapExport_}) {
        box->setFilename(base + QStringLiteral("_vectorized.") + box->fileNameWidget()->extension());
        box->setDirectory(folder.isEmpty() ? image.absolutePath() : folder);
    }
}

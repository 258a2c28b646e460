#include "ResultBoxes.h"

#include "CustomBitmapExportWidget.h"
#include "DragResultWidget.h"
#include "ExportFormats.h"
#include "ExportOptionsWidget.h"
#include "FileNameAndFormatWidget.h"
#include "MainModel.h"
#include "QuickSaveWidget.h"
#include "SaveSettingsGroupBoxWidget.h"
#include "SettingsLineItemListWidget.h"
#include "ToggleGroupBox.h"
#include "WidgetModelLinks.h"

#include <QFileInfo>
#include <QVBoxLayout>

ResultBoxes::ResultBoxes(Kind kind, QWidget* page, QVBoxLayout* column, MainModel* model, const Services& services)
    : QObject(page)
    , page_(page)
    , column_(column)
    , model_(model)
    , services_(services)
{
    // The widgets' names tell the two pages' boxes apart.
    const QString prefix = kind == Kind::Advanced ? QStringLiteral("advanced") : QStringLiteral("basic");
    addDragResult();
    addQuickSave();
    column_->addSpacing(6);
    addBitmapExport();
    column_->addSpacing(6);
    exportOptions_ = linkToModel(new ExportOptionsWidget(page_), model_);
    column_->addWidget(exportOptions_);
    quickSave_->setObjectName(prefix + QStringLiteral("QuickSave"));
    dragResult_->setObjectName(prefix + QStringLiteral("DragResult"));
    bitmapExport_->setObjectName(prefix + QStringLiteral("BitmapExport"));
    exportOptions_->setObjectName(prefix + QStringLiteral("ExportOptions"));
    if (kind == Kind::Advanced)
        addSaveSettingsBox();

    connect(model_, &MainModel::imageChanged, this, &ResultBoxes::proposeFileNames);
}

void ResultBoxes::addDragResult()
{
    column_->addSpacing(6);
    // Made on the window, then moved to the page by the column: the box measures its
    // picture's text when the style sheet polishes it, and this order gives the width
    // the box always had.
    dragResult_ = new DragResultWidget(page_->window(), [model = model_] { return model->imageName(); });
    column_->addWidget(dragResult_);
    connect(dragResult_, &DragResultWidget::saveTemporaryFile, model_, &MainModel::saveFile);
    connect(dragResult_, &DragResultWidget::dragEvent, this, &ResultBoxes::dragStarted);
    connect(dragResult_, &DragResultWidget::hideApp, this, &ResultBoxes::hideWindowRequested);
    // The box waits for the report on its own file, not for any save's.
    connect(model_, &MainModel::fileSaveCompleted, dragResult_, &DragResultWidget::saveCompleted);
}

void ResultBoxes::addQuickSave()
{
    column_->addSpacing(6);
    quickSave_ =
        linkToModel(new QuickSaveWidget(page_, &model_->recentSaveDirectories(), vectorExportFormats()), model_);
    quickSave_->setMessageBoxRunner(services_.runMessageBox);
    column_->addWidget(quickSave_);
    connect(quickSave_, &QuickSaveWidget::browseForTargetDirectory, this, &ResultBoxes::browseForVectorFolder);
    connect(quickSave_, &QuickSaveWidget::saveAsFile, this, &ResultBoxes::vectorSaveRequested);
}

void ResultBoxes::addBitmapExport()
{
    bitmapExport_ = linkToModel(new CustomBitmapExportWidget(page_, services_.viewScale,
                                                             &model_->recentSaveDirectories(), bitmapExportFormats()),
                                model_);
    bitmapExport_->setMessageBoxRunner(services_.runMessageBox);
    column_->addWidget(bitmapExport_);
    connect(bitmapExport_, &QuickSaveWidget::browseForTargetDirectory, this, &ResultBoxes::browseForBitmapFolder);
    connect(bitmapExport_, &QuickSaveWidget::saveAsFile, this, &ResultBoxes::bitmapSaveRequested);
    connect(bitmapExport_, &CustomBitmapExportWidget::scaleChanged, model_, &MainModel::setBitmapExportScale);
    connect(model_, &MainModel::bitmapExportScaleChanged, bitmapExport_, &CustomBitmapExportWidget::setScale);
}

// The name field with its Save button, then the saved names with their rename and
// delete buttons.
void ResultBoxes::addSaveSettingsBox()
{
    MostRecentItemList* names = &model_->savedAdvancedSettingsNames();
    saveSettingsBox_ = new ToggleGroupBox(tr("Save Se&ttings"), page_);
    saveSettingsBox_->setObjectName(QStringLiteral("saveSettingsBox"));
    saveSettingsWidget_ = linkToModel(new SaveSettingsGroupBoxWidget(page_, names), model_);
    saveSettingsWidget_->setObjectName(QStringLiteral("saveSettingsWidget"));
    saveSettingsWidget_->setMessageBoxRunner(services_.runMessageBox);
    saveSettingsBox_->contentLayout()->addWidget(saveSettingsWidget_);
    saveSettingsBox_->contentLayout()->addSpacing(6);
    savedSettingsList_ =
        linkToModel(new SettingsLineItemListWidget(page_, names, SettingsRowKind::RenameAndDelete), model_);
    savedSettingsList_->setObjectName(QStringLiteral("advancedSavedSettingsList"));
    saveSettingsBox_->contentLayout()->addWidget(savedSettingsList_);
    column_->addSpacing(6);
    column_->addWidget(saveSettingsBox_);
}

void ResultBoxes::setVectorFolder(const QString& folder)
{
    quickSave_->setDirectory(folder);
}

void ResultBoxes::setBitmapFolder(const QString& folder)
{
    bitmapExport_->setDirectory(folder);
}

void ResultBoxes::proposeFileNames()
{
    if (model_->imageFilename().isEmpty() && !model_->isImageFromClipboard())
        return;
    // A pasted image's stand-in name proposes "clipboard" in the current folder.
    const QFileInfo image(model_->imageName());
    const QString canonical = QFileInfo(image.absolutePath()).canonicalFilePath();
    const QString folder = canonical.isEmpty() ? image.absolutePath() : canonical;
    const QString base = image.completeBaseName();
    // The box takes a known extension off the end of a name; given with the box's own
    // format, a base name with dots of its own ("scan.2024") keeps them.
    quickSave_->setFilename(base + QLatin1Char('.') + quickSave_->fileNameWidget()->extension());
    quickSave_->setDirectory(folder);
    // A bitmap of the result is proposed beside the image under a name of its own.
    bitmapExport_->setFilename(base + QStringLiteral("_vectorized.") + bitmapExport_->fileNameWidget()->extension());
    bitmapExport_->setDirectory(folder);
}

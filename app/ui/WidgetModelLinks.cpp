/*
 * Connects side-bar widgets to the model and makes the read functions that widgets call to query
 * it. Each connection has the widget or the model as receiver or context, so Qt drops it when
 * either is destroyed. The returned lambdas hold a raw model pointer and read the model every time
 * they are called.
 */
#include "WidgetModelLinks.h"

#include "CustomBitmapExportWidget.h"
#include "CustomPaletteWidget.h"
#include "ExportOptionsWidget.h"
#include "MainModel.h"
#include "SaveSettingsGroupBoxWidget.h"
#include "SettingsLineItemListWidget.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

ExportOptionsWidget* linkToModel(ExportOptionsWidget* box, MainModel* model)
{
    QObject::connect(box, &ExportOptionsWidget::shapeModeChosen, model, &MainModel::setCakeStackMode);
    QObject::connect(box, &ExportOptionsWidget::strokingModeChosen, model, &MainModel::setShapeStrokingMode);
    QObject::connect(box, &ExportOptionsWidget::dxfModeChosen, model, &MainModel::setDxfMode);
    // Used both now and on each exporterSettingsChanged, so the box shows the three modes the
    // model holds.
    const auto showModes = [box, model] {
        box->setModes(model->cakeStackMode(), model->shapeStrokingMode(), model->dxfMode());
    };
    QObject::connect(model, &MainModel::exporterSettingsChanged, box, showModes);
    // The model's modes rather than the first items, which would show modes other
    // than those the next save uses until the model next announces one.
    showModes();
    return box;
}

MostRecentFilesWidget::EntriesSource recentFilesOf(const MainModel* model)
{
    // A fresh Entries is read from the model on every call, so a refreshed list shows the current
    // recent files.
    return [model] {
        return MostRecentFilesWidget::Entries{model->recentFileNames(), model->recentFileDetails(),
                                              model->recentFileIcons()};
    };
}

CustomPaletteWidget* linkToModel(CustomPaletteWidget* editor, MainModel* model)
{
    // Once for all the editors of the one palette: an edit updates the buttons once.
    QObject::connect(model->currentSettings(), &VectorizationSettings::paletteChanged, model,
                     &MainModel::updateButtonStatus, Qt::UniqueConnection);
    // Each editor clears its selection when the model leaves the palette page.
    QObject::connect(model, &MainModel::leavingPaletteWizardPage, editor, &CustomPaletteWidget::setNoSelection);
    return editor;
}

CustomPaletteListWidget* linkToModel(CustomPaletteListWidget* list, MainModel* model)
{
    QObject::connect(model, &MainModel::taskShowProgressNotification, list,
                     &CustomPaletteListWidget::updateButtonEnabled);
    QObject::connect(list, &CustomPaletteListWidget::nextRequested, model, &MainModel::processNextPress);
    // The requested count is passed as both count arguments, so 8 gives runPaletteTask(true, 8, 8,
    // false, PaletteSelection).
    QObject::connect(list, &CustomPaletteListWidget::searchRequested, model, [model](int colors) {
        model->runPaletteTask(true, colors, colors, false, WizardPageIdType::PaletteSelection);
    });
    return list;
}

CustomPaletteListWidget::IdleCheck taskIdleOf(const MainModel* model)
{
    return [model] { return model->isTaskIdle(); };
}

SaveSettingsGroupBoxWidget* linkToModel(SaveSettingsGroupBoxWidget* box, MainModel* model)
{
    QObject::connect(box, &SaveSettingsGroupBoxWidget::addOrOverwriteMruAdvSettings, model,
                     qOverload<QString>(&MainModel::addOrOverwriteMruAdvSettings));
    QObject::connect(model, &MainModel::mainModelReset, box, &SaveSettingsGroupBoxWidget::initializeName);
    return box;
}

SettingsLineItemListWidget* linkToModel(SettingsLineItemListWidget* list, MainModel* model)
{
    QObject::connect(list, &SettingsLineItemListWidget::renameMruAdvSettings, model, &MainModel::renameMruAdvSettings);
    QObject::connect(list, &SettingsLineItemListWidget::deleteMruAdvSettings, model, &MainModel::deleteMruAdvSettings);
    QObject::connect(list, &SettingsLineItemListWidget::fastForwardMruAdvSettings, model,
                     &MainModel::fastForwardMruAdvSettings);
    QObject::connect(list, &SettingsLineItemListWidget::playMruAdvSettings, model, &MainModel::playMruAdvSettings);
    QObject::connect(model, &MainModel::mruAdvSettingsChanged, list, &SettingsLineItemListWidget::updateView);
    return list;
}

QuickSaveWidget* linkToModel(QuickSaveWidget* box, MainModel* model)
{
    box->linkToWriter(
        [model](const QString& target) { return !model->isImageFromClipboard() && model->isLoadedImageFile(target); });
    QObject::connect(model, &MainModel::fileSaveCompleted, box, &QuickSaveWidget::saveCompleted);
    return box;
}

CustomBitmapExportWidget* linkToModel(CustomBitmapExportWidget* box, MainModel* model)
{
    // The cast selects the QuickSaveWidget overload; without it this call would pick this same
    // overload again and recurse.
    linkToModel(static_cast<QuickSaveWidget*>(box), model);
    QObject::connect(model, &MainModel::imageChanged, box, [box, model](bool haveImage) {
        // On false the last size is kept. The size comes from the controller state at the time of
        // the signal.
        if (haveImage)
            box->setImageSize(model->controllerState().imageWidth(), model->controllerState().imageHeight());
    });
    return box;
}

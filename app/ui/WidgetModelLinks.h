#pragma once
// The ties between the side-bar widgets and the model. The widgets know only the
// values they show and announce what the user asks for; each linkToModel() connects
// one such widget to the model both ways (requests to the model's setters and slots,
// the model's announcements to the widget's silent setters) and shows the model's
// current state at once. Each returns the widget it was given, so a page builds and
// links a widget in one expression. The model must outlive the widget. GUI thread only.

#include "MostRecentFilesWidget.h"

#include "CustomPaletteListWidget.h"

class CustomBitmapExportWidget;
class CustomPaletteWidget;
class ExportOptionsWidget;
class MainModel;
class QuickSaveWidget;
class SaveSettingsGroupBoxWidget;
class SettingsLineItemListWidget;

ExportOptionsWidget* linkToModel(ExportOptionsWidget* box, MainModel* model);
// The palette widgets edit the model's current settings.
CustomPaletteWidget* linkToModel(CustomPaletteWidget* editor, MainModel* model);
CustomPaletteListWidget* linkToModel(CustomPaletteListWidget* list, MainModel* model);
SaveSettingsGroupBoxWidget* linkToModel(SaveSettingsGroupBoxWidget* box, MainModel* model);
// The model writes the box's files and reports each; the loaded image is never a target.
QuickSaveWidget* linkToModel(QuickSaveWidget* box, MainModel* model);
// As a quick save box, and the panel follows the loaded image's size.
CustomBitmapExportWidget* linkToModel(CustomBitmapExportWidget* box, MainModel* model);
SettingsLineItemListWidget* linkToModel(SettingsLineItemListWidget* list, MainModel* model);

// Whether the model runs no task, for the palette list's add button.
CustomPaletteListWidget::IdleCheck taskIdleOf(const MainModel* model);

// The model's recent image files, for the recent images box.
MostRecentFilesWidget::EntriesSource recentFilesOf(const MainModel* model);

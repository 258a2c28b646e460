#pragma once
// The Batch Settings page's form: the "Vectorization Settings" box with its five menus
// (image type, quality, colour mode, number of colours, transparency), the "Export
// Folder and File Format" box and the "Export Options" box, each after a gap of 6. The
// form makes the boxes as children of the page and adds them to the end of the page's
// column, where they stand among the page's other widgets.
//
// The menus write the model's batch settings, which keep themselves to the values the
// menus offer; the form shows them back through showSettings(), which emits nothing,
// whenever they change or the wizard moves. The export folder and format travel between
// the form and the batch list, which refuses a format the button does not offer. The
// folder dialog is the window's (BatchModel::browseForTargetDirectory).
// GUI thread only; the form, its boxes and their controls are owned by the page.

#include <QObject>

class CustomMenuButton;
class DirBrowseAndOpenWidget;
class ExportOptionsWidget;
class FormatButton;
class MainModel;
class QVBoxLayout;
class QWidget;

class BatchSettingsForm : public QObject
{
    Q_OBJECT
public:
    BatchSettingsForm(QWidget* page, QVBoxLayout* column, MainModel* model);

    ExportOptionsWidget* exportOptions() const { return exportOptions_; }

public slots:
    // The batch settings in the menus, without a signal back; the colour menus are
    // offered where they apply (not for photographs, no count for flexible palettes).
    void showSettings();

private:
    void buildSettingsBox();
    void buildExportBox();

    QWidget* page_;
    QVBoxLayout* column_;
    MainModel* model_;
    CustomMenuButton* categoryMenu_ = nullptr;
    CustomMenuButton* qualityMenu_ = nullptr;
    CustomMenuButton* colorModeMenu_ = nullptr;
    CustomMenuButton* colorCountMenu_ = nullptr;
    CustomMenuButton* transparencyMenu_ = nullptr;
    DirBrowseAndOpenWidget* exportFolderWidget_ = nullptr;
    FormatButton* formatButton_ = nullptr;
    ExportOptionsWidget* exportOptions_ = nullptr;
};

#pragma once
// The boxes of one result page ("Export Result", basic or advanced), each after a gap of
// 6 in the page's column: "Drag and Drop", "Quick Save", "Bitmap Export" and "Export
// Options", and on the advanced page the "Save Settings" box (the name field with its
// Save button above the saved names). The boxes are made as children of the page and
// added to the end of its column, among the page's other widgets.
//
// The boxes talk to the model themselves (the export options, the bitmap scale, the
// drag's temporary file, the saved settings). What needs the window goes out as
// signals: a drag that starts or ends and the window's hiding while it runs, the
// folder dialogs and the saves; the folder the window's dialog chose comes back
// through setVectorFolder/setBitmapFolder. With a new image the boxes propose its
// name and folder. GUI thread only; the boxes and their controls are owned by the page.

#include <QObject>

#include <functional>

class CustomBitmapExportWidget;
class DragResultWidget;
class ExportOptionsWidget;
class MainModel;
class QMessageBox;
class QuickSaveWidget;
class QVBoxLayout;
class QWidget;
class SaveSettingsGroupBoxWidget;
class SettingsLineItemListWidget;
class ToggleGroupBox;

class ResultBoxes : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Basic, Advanced };
    // The scale of the image view (for the bitmap size) and the runner of the boxes' message boxes.
    struct Services
    {
        std::function<qreal()> viewScale;
        std::function<void(QMessageBox*)> runMessageBox;
    };

    ResultBoxes(Kind kind, QWidget* page, QVBoxLayout* column, MainModel* model, const Services& services);

    DragResultWidget* dragResult() const { return dragResult_; }
    QuickSaveWidget* quickSave() const { return quickSave_; }
    CustomBitmapExportWidget* bitmapExport() const { return bitmapExport_; }
    ExportOptionsWidget* exportOptions() const { return exportOptions_; }
    // The advanced page's "Save Settings" box, its name field and its list; null on the basic page.
    ToggleGroupBox* saveSettingsBox() const { return saveSettingsBox_; }
    SaveSettingsGroupBoxWidget* saveSettingsWidget() const { return saveSettingsWidget_; }
    SettingsLineItemListWidget* savedSettingsList() const { return savedSettingsList_; }

public slots:
    void setVectorFolder(const QString& folder);
    void setBitmapFolder(const QString& folder);
    // The Quick Save and Bitmap Export boxes propose the loaded image's name and folder.
    void proposeFileNames();

signals:
    void dragStarted(bool started);
    void hideWindowRequested(bool hide);
    void browseForVectorFolder(const QString& startFolder);
    void vectorSaveRequested(const QString& base, const QStringList& extensions);
    void browseForBitmapFolder(const QString& startFolder);
    void bitmapSaveRequested(const QString& base, const QStringList& extensions);

private:
    void addDragResult();
    void addQuickSave();
    void addBitmapExport();
    void addSaveSettingsBox();

    QWidget* page_;
    QVBoxLayout* column_;
    MainModel* model_;
    Services services_;
    DragResultWidget* dragResult_ = nullptr;
    QuickSaveWidget* quickSave_ = nullptr;
    CustomBitmapExportWidget* bitmapExport_ = nullptr;
    ExportOptionsWidget* exportOptions_ = nullptr;
    ToggleGroupBox* saveSettingsBox_ = nullptr;
    SaveSettingsGroupBoxWidget* saveSettingsWidget_ = nullptr;
    SettingsLineItemListWidget* savedSettingsList_ = nullptr;
};

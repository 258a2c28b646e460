#pragma once
// The main window: the image view on the left, the help panel beside it when open,
// and the side bar on the right with one wizard page per page record (stack index =
// page id) above the three control buttons (start over, back, next), which a progress
// display replaces while a task runs. The status bar shows the image size and the
// wizard mode, the zoom and the version. The window follows the model through its
// signals (page shown, button states, title, progress) and forwards clicks and keys
// to it; it answers the model's questions as its MainWindowInterface. The start page
// ends with the update button and the "More Options" menu (About box, reset of every
// setting and list, language choice); a language change ends the event loop with
// LuStartup::kRestartExitCode, and the start-up builds the window again.
//
// Ownership: the window creates the model and owns it. Its destructor saves the
// window settings, then deletes the model, which stops the model's threads and a
// running task before any widget it talks to goes away. All dialogs run through
// LuQtDialogs, which tests replace. GUI thread only.

#include "LuQtDialogs.h"
#include "MainWindowInterface.h"
#include "ResultBoxes.h"
#include "WizardTypes.h"

#include <QList>
#include <QMainWindow>

#include <memory>
#include <utility>

class CustomBitmapExportWidget;
class CustomPaletteWidget;
class DragResultWidget;
class LuQtDialogs;
class ToggleGroupBox;
class QuickSaveWidget;
class SettingsLineItemListWidget;
enum class SettingsRowKind;
class MainModel;
class QCheckBox;
class QMessageBox;
class QSettings;
class QVBoxLayout;
class WizardPage;

struct LuQtPrivate;

class LuQt : public QMainWindow, public MainWindowInterface
{
    Q_OBJECT
public:
    static constexpr int kSideBarWidth = 357;
    static constexpr int kMinimumWidth = 864;
    static constexpr int kMinimumHeight = 366;

    // openCommandLineImage: open the first program argument as an image (the first
    // start only; a restart after a language change does not open it again).
    explicit LuQt(QWidget* parent = nullptr, Qt::WindowFlags flags = {}, bool openCommandLineImage = true,
                  std::unique_ptr<LuQtDialogs> dialogs = {});
    ~LuQt() override;

    // The product name shown in the title bar.
    static QString productTitle();
    // The running version ("1.12"): the status bar, the About box and the update check show it.
    static QString versionText();
    // "rgba(r,g,b,a)" with integer components 0 .. 255.
    static QString colorToRgbaText(const QColor& color);
    // The file name patterns of the images the program opens ("*.png *.jpg ..."), and
    // the file filter of the open dialogs built from them (the same in every language).
    static QString imageFilePatterns();
    static QString imageFileFilter();
    // The stored window rectangle moved onto the nearest available screen area when no
    // part of its title strip would be visible on any of them.
    static QRect placeOnScreen(const QRect& wanted, const QList<QRect>& availableAreas);
    // The save dialog's answer with the extension of the chosen file type added when the
    // name carries none of the filters' extensions (in any letter case).
    static QString withChosenExtension(const QString& name, const QString& filters, const QString& chosenFilter);

    MainModel* model() const;
    // The page with this id (a real page, never a pseudo-page) and the layout below its
    // choice buttons where its own side-bar widgets go.
    WizardPage* page(WizardPageIdType id) const;
    QVBoxLayout* pageWidgetArea(WizardPageIdType id) const;
    // The maker's web host; the home page and the update page live there.
    static QString makerHost();
    static QString updatePageAddress();
    // Whether an address may be opened as one of the maker's web pages: http or https
    // on the maker's host (or below it), nothing else.
    static bool isMakerWebAddress(const QString& address);

    // MainWindowInterface.
    void showMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text, const QString& detailedText,
                        QMessageBox::StandardButtons buttons) override;
    void tryBrowsingForFile() override;
    void tryCopyFromClipboard() override;
    void tryAddBatchFiles() override;
    OverwriteAnswer askOverwrite(const QString& fileListText) override;
    void warnOnBitmapSaveWithFlatten() override;
    QMessageBox::StandardButton askMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton) override;
    QString askText(const QString& title, const QString& label, const QString& proposal, bool* accepted) override;
    QString askSaveFileName(const QString& title, const QString& proposedName, const QString& filter) override;
    bool isNextButtonVisible() const override;
    bool isBackButtonVisible() const override;
    bool isSkipReviewChecked() const override;
    void setTaskProgressRange(int minimum, int maximum) override;

    // Group "LuQt": the window's geometry and maximized state, the three auto-update
    // flags and the review page's skip box, then the side-bar boxes' open states.
    void loadSettings();
    void saveSettings() const;

public slots:
    void updateWizardView();
    // The status bar's image size and settings summary (with the palette's colour count).
    void updateStatusMessage();
    void qtUpdateButtonStatus(StartOverButtonType startOver, BackButtonType back, NextButtonType next);
    void qtWizardPageChanged();
    void updateZoomMessage(qreal scale);
    void updateWindowTitle(int percent);
    void updateWindowTitle(QString imageName);
    void updateBatchProgress(int current, int count);
    void setIsBatchMode(bool on);
    void setHelpVisible(bool visible);
    // The central widget is as wide as the view's minimum and the panels beside it need.
    void updateCentralMinimumWidth();
    void resizeSideBar();
    void enterPressed();
    void loadImage(QString& fileName);
    // The custom flatten colour tints the custom choice's icon and, when that choice is
    // taken, flattens the image to it (TransparencyPage).
    void setFlattenImageCustomColor(QColor color);
    void checkLoadFromArgs();
    void blockDrops(bool blocked);
    void lumetraUrlClicked(const QString& address);
    // The start page's "More Options": the About box, the reset of every setting and
    // list, and the language choice, which stores the new language and, when it
    // changed, ends the event loop with the restart code (when the restart would close
    // an image or the batch list, only once the user agrees; otherwise nothing changes).
    void showAboutBox();
    void resetEverything();
    void showLanguageDialog();
    void checkForUpdate();
    void tryBrowseForBatchExportDirectory(const QString& startDirectory);
    // The Quick Save boxes: the folder dialog (its answer goes to both boxes through
    // targetDirectoryChanged) and the save of base + each extension.
    void tryBrowseForTargetDirectory(const QString& startDirectory);
    void tryQuickSave(const QString& base, const QStringList& extensions);
    // The Bitmap Export boxes: the folder dialog (its answer goes to both boxes through
    // exportDirectoryChanged) and the export of base + each extension.
    void tryBrowseForExportDirectory(const QString& startDirectory);
    void tryBitmapSave(const QString& base, const QStringList& extensions);
    // While a result is dragged out: true shrinks the window to its title (remembering
    // its height), false brings it back.
    void hideApp(bool hide);
    // The recent-items boxes: open the file dialog in recent folder i, load recent
    // image i, or add batch images from recent folder i. An index outside the list
    // does nothing.
    void tryBrowsingMruDirectory(int index);
    void tryLoadingMruFile(int index);
    void tryAddingBatchFileFromMruDirectory(int index);

signals:
    void targetDirectoryChanged(const QString& directory);
    void exportDirectoryChanged(const QString& directory);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Construction (LuQt.cpp), then each group of pages' side-bar contents.
    void buildStatusBar();
    void buildPages();
    void buildControlButtons();
    void connectModel();
    void createShortcuts();
    void buildStartPage();
    std::pair<ToggleGroupBox*, SettingsLineItemListWidget*> addSavedSettingsBox(WizardPageIdType pageId,
                                                                                SettingsRowKind rowKind);
    void buildBatchPages();
    void buildBatchSettingsPage();
    void buildWizardModePage();
    void buildEditSegmentationPage();
    void buildResultPages();
    ResultBoxes* addResultBoxes(ResultBoxes::Kind kind, WizardPageIdType pageId);
    void buildAdvancedPages();
    void updateAdvancedPage(WizardPageIdType p);
    void updateAutoUpdateBoxes(WizardPageIdType p);
    // The Transparency page (TransparencyPage) and the fixed Palette Selection page
    // (LuQtPalettePages.cpp).
    void buildPalettePages();
    void connectPaletteEditor(CustomPaletteWidget* editor);
    // The Quick Save boxes with the prefixes of their keys.
    QList<std::pair<QuickSaveWidget*, QString>> quickSaveBoxes() const;
    // The Bitmap Export and Drag and Drop boxes with the prefixes of their keys.
    QList<std::pair<CustomBitmapExportWidget*, QString>> bitmapExportBoxes() const;
    QList<std::pair<DragResultWidget*, QString>> dragResultBoxes() const;
    // The collapsible boxes whose open state the window keeps, with their names.
    QList<std::pair<ToggleGroupBox*, QString>> collapsibleBoxes() const;
    void loadBoxStates(QSettings& store);
    void saveBoxStates(QSettings& store) const;
    void showProcessingRefusal();
    // Runs a message box through the dialog runner, each of its buttons at least as wide
    // as its text needs.
    void runMessageBox(QMessageBox* box);
    // A warning box with an OK button, parented on the window.
    void showWarningBox(const QString& title, const QString& text);
    // True when a restart (a new language) closes nothing, or the user agrees to close
    // the images and results it would close.
    bool agreeToCloseForRestart();
    QString buildStyleSheet() const;
    // A check box kept in group "LuQt" under key; box is null until its page has it.
    struct CheckBoxSetting
    {
        QString key;
        QCheckBox* box;
        bool byDefault;
    };
    QList<CheckBoxSetting> checkBoxSettings() const;
    bool acceptsDrag(QDropEvent* event);
    void addBatchImages(const QStringList& names);
    static bool isRecognisedImageFile(const QString& name);

    // The window's widgets, page contents and flags (LuQt_p.h).
    std::unique_ptr<LuQtPrivate> d;
};

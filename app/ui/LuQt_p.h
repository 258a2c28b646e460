#pragma once
// The main window's own state, apart from its interface in LuQt.h: the status bar's
// labels, the page stack and the side bar, the control buttons and their icons, the
// overwrite question's box, the page contents the window reaches, and its flags. Only
// the window's own source files include this header; they reach the state as d->member.

#include "LuQt.h"
#include "LuQtDialogs.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>

#include <memory>

class AdvancedPalettePanel;
class BatchProcessingPage;
class BatchSettingsForm;
class ControlButtonRow;
class CustomHelpWidget;
class CustomPaletteListWidget;
class CustomProgressWidget;
class CustomToolButton;
class LanguageDialog;
class LinkListWidget;
class LuMainView;
class PathSmoothingPanel;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedLayout;
class QStackedWidget;
class ReviewPage;
class SegmentationSettingsPanel;
class StartPage;
class TransparencyPage;
class WorkingPage;

struct LuQtPrivate
{
    // The dialogs the window runs (tests replace them), and the model, which the
    // destructor deletes before any widget goes away.
    std::unique_ptr<LuQtDialogs> dialogs_;
    std::unique_ptr<MainModel> model_;

    // The window's frame: the image view, the help panel and the side bar with the page
    // stack above the control row.
    QWidget* centralWidget_ = nullptr;
    QHBoxLayout* centralLayout_ = nullptr;
    LuMainView* view_ = nullptr;
    CustomHelpWidget* helpPanel_ = nullptr;
    QFrame* sideFrame_ = nullptr;
    QVBoxLayout* sideLayout_ = nullptr;
    QStackedWidget* pageStack_ = nullptr;
    QList<WizardPage*> pages_;
    // Where each page's own side-bar widgets (recent lists, save and export boxes,
    // palette editors, batch form ...) are added below its choice buttons.
    QList<QVBoxLayout*> pageWidgetAreas_;

    // The control row (start over, back, next), which the progress display replaces
    // while a task runs, and the buttons' icons for their changing roles.
    QStackedLayout* controlStack_ = nullptr;
    ControlButtonRow* controlRow_ = nullptr;
    CustomToolButton* startOverButton_ = nullptr;
    CustomToolButton* backButton_ = nullptr;
    CustomToolButton* nextButton_ = nullptr;
    CustomProgressWidget* progressWidget_ = nullptr;
    QIcon undoIcon_;
    QIcon redoIcon_;
    QIcon cancelIcon_;
    QIcon startIcon_;
    QIcon nextIcon_;
    QIcon backIcon_;

    // The status bar: the image size and settings summary, and the zoom.
    QStatusBar* statusBar_ = nullptr;
    QLabel* statusMessageLabel_ = nullptr;
    QLabel* zoomLabel_ = nullptr;

    // The window's own dialogs: the message box, the overwrite question with its
    // answers, and the language choice.
    QMessageBox* messageBox_ = nullptr;
    QMessageBox* overwriteBox_ = nullptr;
    QPushButton* overwriteButton_ = nullptr;
    QPushButton* skipButton_ = nullptr;
    LanguageDialog* languageDialog_ = nullptr;

    // The pages' contents the window reaches after building them.
    StartPage* startPage_ = nullptr;
    BatchProcessingPage* batchProcessingPage_ = nullptr;
    BatchSettingsForm* batchSettingsForm_ = nullptr;
    ToggleGroupBox* batchSavedSettingsBox_ = nullptr;
    WorkingPage* workingPage_ = nullptr;
    LinkListWidget* recentBasicSettingsWidget_ = nullptr;
    ToggleGroupBox* savedSettingsBox_ = nullptr;
    TransparencyPage* transparencyPage_ = nullptr;
    CustomPaletteWidget* fixedPaletteWidget_ = nullptr;
    CustomPaletteListWidget* paletteListWidget_ = nullptr;
    AdvancedPalettePanel* palettePanel_ = nullptr;
    SegmentationSettingsPanel* segmentationPanel_ = nullptr;
    PathSmoothingPanel* pathSmoothingPanel_ = nullptr;
    ResultBoxes* advancedResultBoxes_ = nullptr;
    ResultBoxes* basicResultBoxes_ = nullptr;
    ReviewPage* reviewPage_ = nullptr;
    // The auto-update boxes of the palette, segmentation and contours pages.
    QCheckBox* paletteAutoUpdateBox_ = nullptr;
    QCheckBox* segmentationAutoUpdateBox_ = nullptr;
    QCheckBox* contoursAutoUpdateBox_ = nullptr;
    // The check box settings as read, kept for boxes that do not exist, so that
    // saving writes back what was stored.
    QHash<QString, bool> storedCheckBoxValues_;

    // The window's height before hideApp(true) shrank it; 0 while it is not hidden.
    int heightBeforeHiding_ = 0;
    // The title for the image shown; a running task's percentage goes before it.
    QString storedTitle_;
    // Dropped files are refused while a result is dragged out of the window.
    bool dropsBlocked_ = false;
};

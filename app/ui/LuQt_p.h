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
    std::unique_ptr<LuQtDialogs> dialogs_;
    QWidget* centralWidget_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    QLabel* statusMessageLabel_ = nullptr;
    LuMainView* view_ = nullptr;
    QMessageBox* messageBox_ = nullptr;
    QMessageBox* overwriteBox_ = nullptr;
    QPushButton* overwriteButton_ = nullptr;
    QPushButton* skipButton_ = nullptr;
    QHBoxLayout* centralLayout_ = nullptr;
    QFrame* sideFrame_ = nullptr;
    QStackedWidget* pageStack_ = nullptr;
    QStackedLayout* controlStack_ = nullptr;
    CustomProgressWidget* progressWidget_ = nullptr;
    CustomHelpWidget* helpPanel_ = nullptr;
    QIcon undoIcon_;
    QIcon redoIcon_;
    QIcon cancelIcon_;
    QIcon startIcon_;
    QIcon nextIcon_;
    QIcon backIcon_;
    CustomToolButton* startOverButton_ = nullptr;
    CustomToolButton* nextButton_ = nullptr;
    CustomToolButton* backButton_ = nullptr;
    QList<WizardPage*> pages_;
    // Where each page's own side-bar widgets (recent lists, save and export boxes,
    // palette editors, batch form ...) are added below its choice buttons.
    QList<QVBoxLayout*> pageWidgetAreas_;
    WorkingPage* workingPage_ = nullptr;
    // The auto-update boxes of the palette, segmentation and contours pages.
    QCheckBox* paletteAutoUpdateBox_ = nullptr;
    QCheckBox* segmentationAutoUpdateBox_ = nullptr;
    QCheckBox* contoursAutoUpdateBox_ = nullptr;
    // The check box settings as read, kept for boxes that do not exist, so that
    // saving writes back what was stored.
    QHash<QString, bool> storedCheckBoxValues_;
    StartPage* startPage_ = nullptr;
    LanguageDialog* languageDialog_ = nullptr;
    BatchProcessingPage* batchProcessingPage_ = nullptr;
    BatchSettingsForm* batchSettingsForm_ = nullptr;
    LinkListWidget* recentBasicSettingsWidget_ = nullptr;
    ToggleGroupBox* savedSettingsBox_ = nullptr;
    ToggleGroupBox* batchSavedSettingsBox_ = nullptr;
    TransparencyPage* transparencyPage_ = nullptr;
    CustomPaletteWidget* fixedPaletteWidget_ = nullptr;
    CustomPaletteListWidget* paletteListWidget_ = nullptr;
    ResultBoxes* advancedResultBoxes_ = nullptr;
    ResultBoxes* basicResultBoxes_ = nullptr;
    // The window's height before hideApp(true) shrank it; 0 while it is not hidden.
    int heightBeforeHiding_ = 0;
    QString storedTitle_;
    QHBoxLayout* controlLayout_ = nullptr;
    QVBoxLayout* sideLayout_ = nullptr;
    std::unique_ptr<MainModel> model_;
    bool dropsBlocked_ = false;
    AdvancedPalettePanel* palettePanel_ = nullptr;
    SegmentationSettingsPanel* segmentationPanel_ = nullptr;
    PathSmoothingPanel* pathSmoothingPanel_ = nullptr;
    ReviewPage* reviewPage_ = nullptr;
};

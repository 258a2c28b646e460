#pragma once
// The start page's ("Load Image") contents: the clipboard's picture on the Paste choice
// (or a note when there is none or it is too large to show; the choice is disabled
// without one), the recent folders and images, and at the bottom the update button and
// the "More Options" menu (About box, restoring every default, the language choice).
// Clicks go to the window as signals. The widgets are made as children of the page and
// added to its column; the menu and its button belong to the window, as popups do.
// GUI thread only; the widgets are owned by the page.

#include <QObject>
#include <QPixmap>

class MainModel;
class MostRecentDirectoriesWidget;
class MostRecentFilesWidget;
class QVBoxLayout;
class WizardButton;
class WizardPage;

class StartPage : public QObject
{
    Q_OBJECT
public:
    StartPage(WizardPage* page, QVBoxLayout* column, MainModel* model);

    MostRecentDirectoriesWidget* recentDirectories() const { return recentDirectories_; }
    MostRecentFilesWidget* recentImages() const { return recentImages_; }

public slots:
    // The Paste choice shows the clipboard's picture as it is now.
    void showClipboardPicture();

signals:
    void browseRecentFolder(int index);
    void loadRecentImage(int index);
    void updateCheckRequested();
    void aboutRequested();
    void resetRequested();
    void languageChoiceRequested();

private:
    void buildClipboardPixmaps();
    void buildBottomRow(QVBoxLayout* column);
    WizardButton* pasteChoice() const;

    WizardPage* page_ = nullptr;
    MostRecentDirectoriesWidget* recentDirectories_ = nullptr;
    MostRecentFilesWidget* recentImages_ = nullptr;
    QPixmap noClipboardImagePixmap_;
    QPixmap clipboardTooLargePixmap_;
};

// A folder field: the current folder shown in a label elided in the middle (the
// whole path as tool tip), a button that opens the folder in the desktop's file
// manager, and a Browse drop-down that offers "Browse folders..." (which only
// emits browseClicked(); the owner opens the folder dialog) followed by the
// recently used folders of a MostRecentItemList.
//
// The folder is kept with native separators; a folder that exists is kept as
// its canonical path, any other text as given (an empty text means the working
// directory). Every setDirectory also puts the folder at the front of the recent
// list. directorySet() follows every setDirectory with a signal, including the
// one of each resize (which re-elides the label); setDirectoryNoSignal, used when
// a model feeds its folder back, emits nothing. The recent list is not owned and
// must outlive the widget. Keys that reach the frame stop here. GUI thread only.
#pragma once

#include <QFrame>
#include <QString>

class CustomToolButton;
class MostRecentItemList;
class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QToolButton;

class DirBrowseAndOpenWidget : public QFrame
{
    Q_OBJECT
public:
    DirBrowseAndOpenWidget(QWidget* parent, const QString& initialDirectory, const QString& buttonLabel,
                           MostRecentItemList* recentDirectories);

    QString directory() const { return directory_; }
    QLabel* directoryLabel() const { return directoryLabel_; }
    QToolButton* browseButton() const { return browseButton_; }
    CustomToolButton* openButton() const { return openButton_; }
    QMenu* browseMenu() const { return browseMenu_; }

signals:
    void browseClicked();
    void openClicked();
    void directorySet(const QString& directory);

public slots:
    void updateMrsMenu();
    void updateDirFromMrs(QAction* action);
    void resetToDefaults();
    void setDirectoryNoSignal(const QString& directory);
    void setDirectory(const QString& directory, bool emitSignal);
    void setDirectory(const QString& directory);
    void openFolder();
    void setButtonLabel(const QString& buttonLabel);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void updateLabel();

    QLabel* directoryLabel_;
    QToolButton* browseButton_;
    QString directory_;
    MostRecentItemList* recentDirectories_;
    QMenu* browseMenu_;
    QHBoxLayout* layout_;
    CustomToolButton* openButton_;
    QAction* browseAction_ = nullptr;
};

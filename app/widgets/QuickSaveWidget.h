// The collapsible Quick Save box: a folder field, a file-name field with its
// format button and a Save button, for saving a result without a file dialog.
// Save takes a name still as typed apart as leaving the field does (a known
// extension picks its format), resolves it against the folder and checks it before
// anything is asked of the program: an empty name, or one that holds a folder
// separator, is refused (the file written is always the folder shown, the name
// shown and the format shown; a refused name leaves the name field and the folder
// as they were); a missing folder is created only when the user
// agrees (and a folder that cannot be made is reported); the loaded image's own
// file is never a target; an existing file is replaced only when the user agrees.
// Then saveAsFile() carries the absolute target without extension and the
// extensions to write (each with its dot). The box never writes files itself. The
// "(Result saved)" notice shows for five seconds once the writer reports
// (saveCompleted) that a file this box asked for was written.
//
// Message boxes run through the runner the owner installs (the main window
// passes its dialogs; tests answer in place of the user); without one they run
// modally. The recent-folders list is not owned and must outlive the box. Until
// linkToWriter() is called no target counts as the source and nothing reports back.
// GUI thread only.
#pragma once

#include "ToggleGroupBox.h"

#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QStringList>

#include <functional>

class CustomToolButton;
class DirBrowseAndOpenWidget;
class FileNameAndFormatWidget;
class MostRecentItemList;
class QLabel;
class QSettings;
class QTimer;

class QuickSaveWidget : public ToggleGroupBox
{
    Q_OBJECT
public:
    using MessageBoxRunner = std::function<void(QMessageBox*)>;
    // Answers whether a target is the loaded image's own file.
    using SourceCheck = std::function<bool(const QString& target)>;
    static constexpr int kNoticeMilliseconds = 5000;

    QuickSaveWidget(QWidget* parent, MostRecentItemList* recentDirectories,
                    const QList<QPair<QString, QString>>& formats);

    // Ties the box to what writes its files: a target the check names as the source is
    // refused, and every save asked for is then reported back through saveCompleted()
    // (unlinked, the notice shows as soon as the request goes out).
    void linkToWriter(SourceCheck isSourceFile) { isSourceFile_ = std::move(isSourceFile); }

    void setMessageBoxRunner(MessageBoxRunner runner) { runner_ = std::move(runner); }

    // Top-level keys prefix + "extension" and prefix + "directory", and the box's open state.
    void saveSettings(QSettings& store, const QString& prefix) const;
    void loadSettings(QSettings& store, const QString& prefix);
    // Collapsed, the first format, the working directory.
    void resetToDefaults();

    FileNameAndFormatWidget* fileNameWidget() const { return fileNameWidget_; }
    DirBrowseAndOpenWidget* folderWidget() const { return folderWidget_; }
    QLabel* savedNotice() const { return savedNotice_; }
    QTimer* noticeTimer() const { return noticeTimer_; }
    CustomToolButton* saveButton() const { return saveButton_; }

signals:
    void browseForTargetDirectory(const QString& directory);
    void saveAsFile(const QString& basename, const QStringList& extensions);

public slots:
    void setFilename(const QString& fileName);
    void setDirectory(const QString& directory);
    void showSavedNotification();
    // Return in the name field (also when a window shortcut took the key before the
    // field saw it): a name that holds a folder is refused as Save refuses it; any other
    // is taken apart as on leaving the field, then Save is pressed.
    void returnInNameField();
    // The writer's report on one written (or failed) file.
    void saveCompleted(const QString& fileName, bool succeeded);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private slots:
    void savePressed();
    void browseForTargetDirectoryRepeater();

private:
    QMessageBox::StandardButton ask(const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton);

    FileNameAndFormatWidget* fileNameWidget_;
    DirBrowseAndOpenWidget* folderWidget_;
    QLabel* savedNotice_;
    QTimer* noticeTimer_;
    CustomToolButton* saveButton_;
    MostRecentItemList* recentDirectories_;
    SourceCheck isSourceFile_;
    MessageBoxRunner runner_;
    // Files asked for by this box whose outcome the writer has not reported yet.
    QStringList awaitedFiles_;
};

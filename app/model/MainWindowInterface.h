#pragma once
// The operations the application model calls on the main window, and nothing else:
// the file, clipboard and batch-file dialogs, the overwrite question of a batch run,
// the flatten warning, the shared message box (MessageBoxInterface) and the model's
// own message, question, input and save boxes (parented on the window), the
// visibility of the Next and Back buttons (they act only while visible), the review
// page's skip check box, and the range of the Working page's task progress bar.
// The main window implements it; tests give a scripted fake. GUI thread only.

#include "MessageBoxInterface.h"

#include <QMessageBox>
#include <QString>

// What to do with the files a batch run would overwrite.
enum class OverwriteAnswer { Overwrite, Skip, Cancel };

class MainWindowInterface : public MessageBoxInterface
{
public:
    ~MainWindowInterface() override = default;

    // The open dialog for one image (it calls the model back with the chosen name).
    virtual void tryBrowsingForFile() = 0;
    // Takes the clipboard's image into the model.
    virtual void tryCopyFromClipboard() = 0;
    // The open dialog for batch images (they join the batch list).
    virtual void tryAddBatchFiles() = 0;
    // Asks what to do with files a batch run would overwrite; closing the box cancels.
    virtual OverwriteAnswer askOverwrite(const QString& fileListText) = 0;
    // Warns that a bitmap export without transparency flattens the image.
    virtual void warnOnBitmapSaveWithFlatten() = 0;

    // A modal box with the window as parent; returns the button that closed it.
    virtual QMessageBox::StandardButton askMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                                      QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton defaultButton) = 0;
    // A modal text input; accepted is false when the user cancelled.
    virtual QString askText(const QString& title, const QString& label, const QString& proposal, bool* accepted) = 0;
    // The save-file dialog: the name that will be written (with the chosen type's
    // extension); empty when cancelled or when the user declined to replace that file.
    virtual QString askSaveFileName(const QString& title, const QString& proposedName, const QString& filter) = 0;

    virtual bool isNextButtonVisible() const = 0;
    virtual bool isBackButtonVisible() const = 0;
    virtual bool isSkipReviewChecked() const = 0;

    // The Working page's task progress bar: 0 to 100 for a task, 0 to 0 (busy) while loading.
    virtual void setTaskProgressRange(int minimum, int maximum) = 0;
};

// Files dropped on the window: outside batch mode the first one opens as the image,
// in batch mode the recognised ones join the batch list. Drops wait while a task runs
// or while the window blocks them.
#include "LuQt.h"
#include "LuQt_p.h"

#include "LuMainView.h"
#include "LuQtDialogs.h"
#include "MainModel.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

// Shared by enter, move and drop. Accepting with the copy action shows the drag as welcome;
// returning false leaves the event unaccepted here, and dropEvent then ignores the files.
bool LuQt::acceptsDrag(QDropEvent* event)
{
    // This runs again on every move and on the drop itself, so a task that starts mid-drag, or a
    // block set mid-drag, refuses the files.
    if (d->dropsBlocked_ || !d->model_->isTaskIdle())
        return false;
    if (!event->mimeData()->hasUrls() || !(event->possibleActions() & Qt::CopyAction))
        return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

bool LuQt::isRecognisedImageFile(const QString& name)
{
    const QFileInfo info(name);
    const QString suffix = info.suffix();
    // An empty suffix is ruled out first because an empty string is contained in any text.
    // Otherwise "scan.TIF" gives "TIF", which is found in the pattern list in any letter case; the
    // name must also be an existing regular file.
    return info.isFile() && !suffix.isEmpty() && imageFilePatterns().contains(suffix, Qt::CaseInsensitive);
}

void LuQt::dragEnterEvent(QDragEnterEvent* event)
{
    acceptsDrag(event);
}

void LuQt::dragMoveEvent(QDragMoveEvent* event)
{
    acceptsDrag(event);
}

void LuQt::dragLeaveEvent(QDragLeaveEvent* event)
{
    Q_UNUSED(event);
}

void LuQt::dropEvent(QDropEvent* event)
{
    if (!acceptsDrag(event))
        return;
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    if (!d->model_->isBatchMode()) {
        // Outside batch mode only the first dropped item counts; the others are ignored.
        QString name = urls.first().toLocalFile();
        if (isRecognisedImageFile(name)) {
            loadImage(name);
        } else {
            QMessageBox box(QMessageBox::Warning, tr("Failed To Open File"),
                            tr("File extension not recognized.  Failed to open the file:\n%1").arg(name),
                            QMessageBox::Close, this);
            runMessageBox(&box);
        }
        return;
    }
    if (d->view_->inputMode() != InputModeType::BatchEditable) {
        QMessageBox box(QMessageBox::Question, tr("Return to Start of Wizard?"),
                        tr("Images may only be added on the start page.\n\nWould you like to return to the start page "
                           "and add these images?"),
                        QMessageBox::Yes | QMessageBox::No, this);
        runMessageBox(&box);
        // Closing the box or answering No adds nothing and leaves the wizard page as it is.
        if (box.standardButton(box.clickedButton()) != QMessageBox::Yes)
            return;
        d->model_->setWizardPage(WizardPageIdType::BatchProcessing);
    }
    QStringList recognised;
    QStringList unrecognised;
    // Each item goes into one of the two lists, so a mixed drop adds the recognised files and
    // reports the rest.
    for (const QUrl& url : urls) {
        const QString name = url.toLocalFile();
        if (isRecognisedImageFile(name))
            recognised << name;
        else
            unrecognised << name;
    }
    if (!recognised.isEmpty())
        addBatchImages(recognised);
    if (!unrecognised.isEmpty()) {
        // The count picks the plural form of the translated title and text, for one unrecognised
        // file or for three.
        const int count = int(unrecognised.size());
        showMessageBox(QMessageBox::Warning, tr("Failed To Open File(s)", nullptr, count),
                       tr("File extension(s) not recognized.  Failed to open (some) file(s).", nullptr, count),
                       unrecognised.join(QLatin1Char('\n')) + QLatin1Char(' '), QMessageBox::Close);
    }
}

void LuQt::blockDrops(bool blocked)
{
    d->dropsBlocked_ = blocked;
}

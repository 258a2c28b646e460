// MainModel: the pieces of the recent lists and segmentation editing that the wizard
// calls, until those subjects are built in full. What is here behaves as the full
// versions do for the wizard's use of them; the replay of edits is a placeholder.

#include "MainModel.h"

#include "FileUtilities.h"
#include "LuController.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <QFileInfo>
#include <QGraphicsScene>

#include <cstring>

// ---------------------------------------------------------------------------------
// Recent files and settings

void MainModel::addMruFile(QString name, QPixmap& pixmap)
{
    // A name already in the list is taken out first, so it moves to the front rather than
    // appearing twice; the details and icon lists may be shorter than the names, so each index is
    // checked against its own list.
    const int existing = mruFileNames.indexOf(name);
    if (existing >= 0) {
        mruFileNames.removeAt(existing);
        if (existing < mruFileDetails.size())
            mruFileDetails.removeAt(existing);
        if (existing < mruFileIcons.size())
            mruFileIcons.removeAt(existing);
    }
    // For an 800x600 pixmap the details read "800x600, " followed by the file size as
    // formatFileSize gives it.
    const QString details = QStringLiteral("%1x%2, ").arg(pixmap.width()).arg(pixmap.height()) +
                            formatFileSize(QFileInfo(name).size());
    // The icon fits within 32x32 and keeps its proportions, so an 800x600 picture gives a 32x24
    // icon.
    const QPixmap icon = pixmap.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    mruFileNames.prepend(name);
    mruFileDetails.prepend(details);
    mruFileIcons.prepend(icon);
    // The names are trimmed from the end down to mruFilesMaximum; the other two lists lose their
    // last entry only while they are longer than that.
    while (mruFileNames.size() > mruFilesMaximum) {
        mruFileNames.removeLast();
        if (mruFileDetails.size() > mruFilesMaximum)
            mruFileDetails.removeLast();
        if (mruFileIcons.size() > mruFilesMaximum)
            mruFileIcons.removeLast();
    }
    emit wizardPageChanged();
}

void MainModel::removeMruFile(QString name)
{
    const int index = mruFileNames.indexOf(name);
    if (index >= 0) {
        mruFileNames.removeAt(index);
        if (index < mruFileIcons.size())
            mruFileIcons.removeAt(index);
        if (index < mruFileDetails.size())
            mruFileDetails.removeAt(index);
    }
    // Emitted even when the name was not in the list.
    emit wizardPageChanged();
}

void MainModel::addMruSettings()
{
    addMruSettings(currentSettings_);
}

void MainModel::addMruSettings(VectorizationSettings* settings)
{
    const QString text = settings->summaryText();
    // Settings are matched by their summary text; on a match, the stored copy already in the list
    // moves to the front and the passed settings are not copied.
    const int index = mruSettingsTexts.items.indexOf(text);
    if (index >= 0) {
        mruSettingsTexts.items.move(index, 0);
        std::unique_ptr<VectorizationSettings> kept = std::move(mruSettings[size_t(index)]);
        mruSettings.erase(mruSettings.begin() + index);
        mruSettings.insert(mruSettings.begin(), std::move(kept));
    } else {
        mruSettingsTexts.items.prepend(text);
        // Only one entry is added per call, so a single removal brings the list back within
        // mruSettingsMaximum.
        mruSettings.insert(mruSettings.begin(), std::make_unique<VectorizationSettings>(*settings));
        if (mruSettingsTexts.items.size() > mruSettingsMaximum) {
            mruSettingsTexts.items.removeLast();
            mruSettings.pop_back();
        }
    }
    emit wizardPageChanged();
}

// ---------------------------------------------------------------------------------
// Segmentation

void MainModel::applySegEdits()
{
    // While a task is running the call does nothing.
    if (threadManager_->isIdle()) {
        controller_->applySegmentationEdits(currentSettings_->engineSettings());
        refreshControllerState();
    }
}

void MainModel::revertSegmentationShallow()
{
    // The backup is restored only when its byte count equals width x height x 4 (for 10x5 pixels,
    // 200 bytes).
    if (segmentationPixels && segmentationBackup.sizeInBytes() == qsizetype(segmentationWidth) * segmentationHeight * 4)
        std::memcpy(segmentationPixels, segmentationBackup.constBits(), size_t(segmentationBackup.sizeInBytes()));
}

void MainModel::replaySegEdits()
{
    // Placeholder: the edits are replayed by the editing tools, built with their own subject.
}

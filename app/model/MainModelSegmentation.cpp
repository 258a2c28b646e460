// MainModel: segmentation editing. The edits live in the current settings' edit list;
// the segmentation image shown in the view keeps a backup for reverting, and the edits
// reach the engine's label map when the user moves on from the editing page.

#include "MainModel.h"

#include "LuController.h"
#include "ThreadManager.h"
#include "VectorizationSettings.h"

#include <cstring>

void MainModel::applySegEdits()
{
    if (threadManager_->isIdle()) {
        controller_->applySegmentationEdits(currentSettings_->engineSettings());
        refreshControllerState();
    }
}

void MainModel::revertSegmentationShallow()
{
    if (segmentationPixels && segmentationBackup.sizeInBytes() == qsizetype(segmentationWidth) * segmentationHeight * 4)
        std::memcpy(segmentationPixels, segmentationBackup.constBits(), size_t(segmentationBackup.sizeInBytes()));
}

void MainModel::replaySegEdits()
{
    // Placeholder: the edits are replayed by the editing tools, built with their own subject.
}

/*
 * Hands the constructor's settings to the base class, and in runTask to the controller's
 * segmentation, returning its result code.
 */
#include "SegmentationThread.h"

#include "LuController.h"

SegmentationThread::SegmentationThread(QObject* parent, LuController* controller,
                                       const LuVectorizationSettings& settings)
    : LuBaseThread(parent, controller, &settings)
{
    setObjectName(QStringLiteral("SegmentationThread"));
}

LuResultCode SegmentationThread::runTask()
{
    return LuResultCode(controller->segmentImage(settings));
}

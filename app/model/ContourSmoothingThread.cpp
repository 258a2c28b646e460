/*
 * Worker task for contour smoothing: runTask passes the settings to the controller's
 * smoothContours and wraps the returned value as the task's result code.
 */
#include "ContourSmoothingThread.h"

#include "LuController.h"

ContourSmoothingThread::ContourSmoothingThread(QObject* parent, LuController* controller,
                                               const LuVectorizationSettings& settings)
    : LuBaseThread(parent, controller, &settings)
{
    setObjectName(QStringLiteral("ContourSmoothingThread"));
}

LuResultCode ContourSmoothingThread::runTask()
{
    return LuResultCode(controller->smoothContours(settings));
}

/*
 * Runs the controller's Bezier fitting, with the settings given at construction, as this thread's
 * task and returns its result code.
 */
#include "BezierFittingThread.h"

#include "LuController.h"

BezierFittingThread::BezierFittingThread(QObject* parent, LuController* controller,
                                         const LuVectorizationSettings& settings)
    : LuBaseThread(parent, controller, &settings)
{
    setObjectName(QStringLiteral("BezierFittingThread"));
}

LuResultCode BezierFittingThread::runTask()
{
    return LuResultCode(controller->fitBeziers(settings));
}

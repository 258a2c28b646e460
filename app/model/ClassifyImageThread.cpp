/*
 * Worker task that classifies the image: runTask passes the settings to the controller's
 * classifyImage and wraps its answer as a result code.
 */
#include "ClassifyImageThread.h"

#include "LuController.h"

ClassifyImageThread::ClassifyImageThread(QObject* parent, LuController* controller,
                                         const LuVectorizationSettings& settings)
    : LuBaseThread(parent, controller, &settings)
{
    setObjectName(QStringLiteral("ClassifyImageThread"));
}

LuResultCode ClassifyImageThread::runTask()
{
    return LuResultCode(controller->classifyImage(settings));
}

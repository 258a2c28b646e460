#include "VectorRenderThread.h"

VectorRenderThread::VectorRenderThread(QObject* parent, LuController* controller, MainModel* model)
    : LuBaseThread(parent, controller, nullptr)
    , model(model)
    , exportFlag(0)
{
    setObjectName(QStringLiteral("VectorRenderThread"));
}

VectorRenderThread::VectorRenderThread(QObject* parent, LuController* controller, MainModel* model,
                                       const QString& fileName, double scale)
    : LuBaseThread(parent, controller, nullptr)
    , model(model)
    , jobScale(scale)
    , exportFlag(1)
    , targetFileName(fileName)
{
    setObjectName(QStringLiteral("VectorRenderThread"));
}

LuResultCode VectorRenderThread::runTask()
{
    // No renderer is attached to the job yet: nothing is drawn.
    if (isInterruptionRequested())
        return LuResultCancelled;
    return LuResultOk;
}

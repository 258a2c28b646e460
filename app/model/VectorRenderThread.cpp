/*
 * Runs one render job per start on the worker thread. Built with a file name and scale, it is a
 * bitmap export: it renders into a local picture and its task result says whether the file was
 * written. Built without one, it renders previews into the model's render state and leaves the
 * outcome in that state's result.
 */
#include "VectorRenderThread.h"

#include "MainModel.h"

#include <QImage>

#include <new>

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
    , exportFlag(1)
{
    setObjectName(QStringLiteral("VectorRenderThread"));
    job.fileName = fileName;
    job.scale = scale;
}

void VectorRenderThread::setJob(const RenderJob& next)
{
    // The export's file name is kept across the replacement, so an export instance writes the file
    // its constructor named; a preview instance takes the new job's name as it is.
    const QString exportName = job.fileName;
    job = next;
    if (exportFlag)
        job.fileName = exportName;
}

LuResultCode VectorRenderThread::runTask()
{
    // With no model there is nothing to render, and the task reports success.
    if (!model)
        return LuResultOk;
    double outScale = 1.0;
    double outX = 0.0;
    double outY = 0.0;
    if (exportFlag) {
        // An allocation failure leaves through the base class as result 3, a cancel of
        // the export (honoured up to the file's rename) as result 2.
        QImage target;
        QString failure;
        // The scale and offsets this call reports are not kept; only the written flag and the
        // failure text are used.
        const bool written = model->renderVectorImage(target, outScale, outX, outY, true, job, true, false, &failure);
        if (!written)
            setFailureReason(failure);
        return written ? LuResultOk : LuResultFailure;
    }

    RenderState& state = model->renderState();
    try {
        model->renderVectorImage(state.mainImage.image, state.mainImage.scale, state.mainImage.x, state.mainImage.y,
                                 false, job, true, false);
        if (job.overlayVisible)
            model->renderVectorImage(state.overlayImage.image, state.overlayImage.scale, state.overlayImage.x,
                                     state.overlayImage.y, false, job, false, true);
        state.renderResult.store(LuResultOk);
    } catch (const std::bad_alloc&) {
        state.renderResult.store(LuResultOutOfMemory);
    }
    // A preview's out-of-memory outcome shows only in renderResult; the task itself still
    // succeeds.
    return LuResultOk;
}

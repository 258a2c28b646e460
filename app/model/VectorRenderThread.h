#pragma once
// Renders the vector result beside a running task: the view's preview pictures (one
// job at a time, the thread reused for every job) or, as the bitmap export task, one
// picture written to a file at the export scale. The job is set in the GUI thread
// before each start: the scale and rectangle, and everything else the render reads of
// the model (overlay visibility, image size, alpha kind, flatten mode), so that the
// thread touches only the job and the model's render state, under its mutex.
//
// A preview job paints the fills into the render state's main picture and, when the
// overlay was visible as the job was set, the paths into the overlay picture; an
// allocation failure sets the render state's result to 3, success to 0. An export
// job's result is 0 when the file was written, 1 when it was not.

#include "LuBaseThread.h"
#include "RenderJob.h"

#include <QString>

class MainModel;

class VectorRenderThread : public LuBaseThread
{
    Q_OBJECT
public:
    // The view's preview renderer, made by the model.
    VectorRenderThread(QObject* parent, LuController* controller, MainModel* model);
    // A bitmap export (task 7) into fileName at the given scale.
    VectorRenderThread(QObject* parent, LuController* controller, MainModel* model, const QString& fileName,
                       double scale);

    // GUI thread, before start(): the whole job, then scale and rectangle may be changed.
    void setJob(const RenderJob& job);
    void setScale(double scale) { job.scale = scale; }
    void setRect(double x, double y, double width, double height) { job.rect = QRectF(x, y, width, height); }

    double scale() const { return job.scale; }
    QString fileName() const { return job.fileName; }
    const RenderJob& currentJob() const { return job; }

protected:
    LuResultCode runTask() override;

private:
    MainModel* const model;
    // Written by the GUI thread before start(), read by the thread after it.
    RenderJob job;
    const uint8_t exportFlag;
};

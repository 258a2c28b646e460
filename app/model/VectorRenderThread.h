#pragma once
// Renders the vector result beside a running task: the view's preview images (one
// job at a time, reused for every job) or, as the bitmap export task, one image
// written to a file at the export scale. The job (scale and rectangle in image
// coordinates) is set before each start. The drawing itself is the model's preview
// renderer; this class carries the job to it on its own thread, and a job with no
// renderer attached draws nothing and succeeds.

#include "LuBaseThread.h"

#include <QString>

class MainModel;

class VectorRenderThread : public LuBaseThread {
    Q_OBJECT
public:
    // The view's preview renderer, made by the model.
    VectorRenderThread(QObject* parent, LuController* controller, MainModel* model);
    // A bitmap export (task 7) into fileName at the given scale.
    VectorRenderThread(QObject* parent, LuController* controller, MainModel* model, const QString& fileName,
                       double scale);

    void setScale(double scale) { jobScale = scale; }
    void setRect(double x, double y, double width, double height)
    {
        rectX = x;
        rectY = y;
        rectWidth = width;
        rectHeight = height;
    }

    bool isExport() const { return exportFlag != 0; }
    double scale() const { return jobScale; }
    QString fileName() const { return targetFileName; }

protected:
    LuResultCode runTask() override;

private:
    MainModel* const model;
    // Written by the GUI thread before start(), read by the thread after it.
    double jobScale = 1.0;
    double rectX = 0.0;
    double rectY = 0.0;
    double rectWidth = 0.0;
    double rectHeight = 0.0;
    const uint8_t exportFlag;
    const QString targetFileName;
};

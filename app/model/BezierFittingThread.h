#pragma once
// Task worker: fits cubic Bezier curves to the smoothed contours.

#include "LuBaseThread.h"

class BezierFittingThread : public LuBaseThread
{
    Q_OBJECT
public:
    BezierFittingThread(QObject* parent, LuController* controller, const LuVectorizationSettings& settings);

protected:
    LuResultCode runTask() override;
};

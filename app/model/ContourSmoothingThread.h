#pragma once
// Task worker: traces the region boundaries and fits them to the image's edges.

#include "LuBaseThread.h"

class ContourSmoothingThread : public LuBaseThread
{
    Q_OBJECT
public:
    ContourSmoothingThread(QObject* parent, LuController* controller, const LuVectorizationSettings& settings);

protected:
    LuResultCode runTask() override;
};

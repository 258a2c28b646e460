#pragma once
// Task worker: divides the image into regions of one colour.

#include "LuBaseThread.h"

class SegmentationThread : public LuBaseThread
{
    Q_OBJECT
public:
    SegmentationThread(QObject* parent, LuController* controller, const LuVectorizationSettings& settings);

protected:
    LuResultCode runTask() override;
};

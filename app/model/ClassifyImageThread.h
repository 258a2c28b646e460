#pragma once
// Task worker: classifies the loaded image (the controller keeps the category it found).

#include "LuBaseThread.h"

class ClassifyImageThread : public LuBaseThread
{
    Q_OBJECT
public:
    ClassifyImageThread(QObject* parent, LuController* controller, const LuVectorizationSettings& settings);

protected:
    LuResultCode runTask() override;
};

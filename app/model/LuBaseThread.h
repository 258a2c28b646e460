#pragma once
// Base of the threads that run one engine call: the task workers of ThreadManager
// and the preview renderer. run() calls runTask() and keeps its result; nothing
// thrown inside escapes the thread (an allocation failure becomes result 3, any
// other exception result 1). The result is written by the worker before finished()
// and read on the GUI thread after it.

#include "LuTypes.h"
#include "LuVectorizationSettings.h"

#include <QThread>

#include <atomic>

class LuController;

class LuBaseThread : public QThread {
    Q_OBJECT
public:
    // settings: the task's settings, copied, so that the GUI thread may change its
    // own records while the worker runs; null where the task takes none.
    LuBaseThread(QObject* parent, LuController* controller, const LuVectorizationSettings* settings);

    LuResultCode result() const { return result_.load(); }

protected:
    void run() final;
    virtual LuResultCode runTask() = 0;

    LuController* const controller;
    const LuVectorizationSettings settings;

private:
    std::atomic<LuResultCode> result_{LuResultOk};
};

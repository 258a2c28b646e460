#pragma once
// Base of the threads that run one engine call: the task workers of ThreadManager
// and the preview renderer. run() calls runTask() and keeps its result; nothing
// thrown inside escapes the thread (a cancel becomes result 2, an allocation failure
// result 3, any other exception result 1). The result, and the reason a failed task may give, are
// written by the worker before finished() and read on the GUI thread after it.

#include "LuTypes.h"
#include "LuVectorizationSettings.h"

#include <QString>
#include <QThread>

#include <atomic>

class LuController;

class LuBaseThread : public QThread
{
    Q_OBJECT
public:
    // settings: the task's settings, copied, so that the GUI thread may change its
    // own records while the worker runs; null where the task takes none.
    LuBaseThread(QObject* parent, LuController* controller, const LuVectorizationSettings* settings);

    LuResultCode result() const { return result_.load(); }
    // Why the task failed, in the words of the engine or the file reader ("is a folder",
    // "truncated (...)"); empty when the task gave no reason.
    QString failureReason() const { return failureReason_; }

protected:
    void run() final;
    virtual LuResultCode runTask() = 0;
    // Called by runTask() on the worker before it returns a failure.
    void setFailureReason(const QString& reason) { failureReason_ = reason; }

    LuController* const controller;
    const LuVectorizationSettings settings;

private:
    // Written before result_ is stored, so a reader that has seen the result sees it too.
    QString failureReason_;
    std::atomic<LuResultCode> result_{LuResultOk};
};

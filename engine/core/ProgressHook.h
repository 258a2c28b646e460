#pragma once
// The engine-wide progress hook. Stages report (module, step, value) triples; a triple
// equal to the last forwarded one is dropped, the others go to the registered listener,
// which may cancel the task by answering true (the hook then throws CancelTaskException).
//
// The hook is one per process: one thread at a time runs engine stages, so one
// controller runs stages at a time in the whole program. The listener may be
// registered from another thread, but only between stages.
//
// A cancel is seen at the next forwarded report. Work that runs a long time without a
// new triple, and the last step before a result becomes final (a written file's
// rename), ask with checkCancel() instead, on the thread that runs the stage: a pool
// task never asks (see ThreadPool.h). A look changes nothing but may throw, so a stage
// asks only where an exception leaves nothing that a later run reads as valid.

#include <cstdint>

class StageProgressListener;

void setProgressReporter(StageProgressListener* listener);
StageProgressListener* progressReporter();
int reportProgress(int module, int step, int value);
// Throws CancelTaskException when the listener answers that the running task is to
// stop; forwards no triple and leaves the last one as it was.
void checkCancel();
// value = trunc(i * 50 / n + 0.5); 0 when n is 0.
int reportProgressScaled50(int module, int step, int i, int n);
// value = trunc(i * 500 / n + 0.5); 0 when n is 0.
int reportProgressScaled500(int module, int step, int i, int n);

// Asks checkCancel() once per `interval` units of work counted: for loops whose single
// steps are too cheap to ask at each, so that a cancel waits for at most about
// `interval` units. A unit is whatever the loop counts (regions, ring pixels, nodes).
class CancelPoll
{
public:
    explicit CancelPoll(int64_t interval)
        : interval_(interval)
        , left_(interval)
    {}
    void operator()(int64_t units = 1)
    {
        left_ -= units;
        if (left_ <= 0) {
            left_ = interval_;
            checkCancel();
        }
    }

private:
    int64_t interval_;
    int64_t left_;
};

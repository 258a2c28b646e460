#include "ProgressHook.h"

#include "CancelTaskException.h"
#include "StageProgressListener.h"

#include <atomic>
#include <cstdint>

namespace {

// Only one thread runs engine stages at a time, so the last triple needs no lock: it is
// read and written only by that thread. The listener is registered between stages,
// possibly from another thread, hence atomic.
struct HookState
{
    std::atomic<StageProgressListener*> listener{nullptr};
    int lastModule = 0;
    int lastStep = 0;
    int lastValue = 0;
};

HookState& hookState()
{
    static HookState state;
    return state;
}

int scaledValue(int i, int n, int64_t factor)
{
    if (n == 0)
        return 0;
    return int(double(int64_t(i) * factor) / double(n) + 0.5);
}

} // namespace

void setProgressReporter(StageProgressListener* listener)
{
    hookState().listener = listener;
}

StageProgressListener* progressReporter()
{
    return hookState().listener;
}

int reportProgress(int module, int step, int value)
{
    HookState& s = hookState();
    StageProgressListener* listener = s.listener;
    if (!listener)
        return 0;
    if (module == s.lastModule && step == s.lastStep && value == s.lastValue)
        return 0;
    const bool cancel = listener->onStageProgress(module, step, value);
    if (cancel)
        throw CancelTaskException();
    s.lastModule = module;
    s.lastStep = step;
    s.lastValue = value;
    return cancel ? 1 : 0;
}

void checkCancel()
{
    StageProgressListener* listener = hookState().listener;
    if (listener && listener->onCancelCheck())
        throw CancelTaskException();
}

int reportProgressScaled50(int module, int step, int i, int n)
{
    return reportProgress(module, step, scaledValue(i, n, 50));
}

int reportProgressScaled500(int module, int step, int i, int n)
{
    return reportProgress(module, step, scaledValue(i, n, 500));
}

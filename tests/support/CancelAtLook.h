#pragma once
// A progress listener for the tests of the engine's looks at the cancel: counts the
// looks taken without a triple and answers true from look cancelFrom on (never when
// it is 0). Registered for its lifetime.

#include "ProgressHook.h"
#include "StageProgressListener.h"

class CancelAtLook : public StageProgressListener
{
public:
    explicit CancelAtLook(int from)
        : cancelFrom(from)
    {
        setProgressReporter(this);
    }
    ~CancelAtLook() override { setProgressReporter(nullptr); }
    bool onStageProgress(int, int, int) override { return false; }
    bool onCancelCheck() override { return ++looks >= cancelFrom && cancelFrom > 0; }
    int cancelFrom;
    int looks = 0;
};

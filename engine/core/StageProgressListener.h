#pragma once

// Receives every forwarded progress triple of the engine stages; answers true when
// the running task is to be cancelled now.
class StageProgressListener
{
public:
    virtual ~StageProgressListener() = default;
    virtual bool onStageProgress(int module, int step, int value) = 0;
    // Asked by checkCancel(), without a progress triple: true when the running task is
    // to be cancelled now. A listener that cancels only through its progress answers
    // keeps the default.
    virtual bool onCancelCheck() { return false; }
};

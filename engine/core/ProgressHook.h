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
// rename), ask with checkCancel() instead.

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

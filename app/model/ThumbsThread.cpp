#include "ThumbsThread.h"

#include "BatchModel.h"

ThumbsThread::ThumbsThread(BatchModel* batchModel, QObject* parent)
    : QThread(parent)
    , batchModel_(batchModel)
{
    setObjectName(QStringLiteral("ThumbsThread"));
}

ThumbsThread::~ThumbsThread()
{
    stop();
}

void ThumbsThread::startAtLowestPriority()
{
    start(QThread::LowestPriority);
}

void ThumbsThread::stop()
{
    requestInterruption();
    wake_.release();
    wait();
}

void ThumbsThread::loadNextThumbnail()
{
    if (batchMode_.load())
        batchModel_->fetchNextThumbnail();
}

void ThumbsThread::run()
{
    // stop() requests the interruption before releasing the semaphore, so a stop that
    // comes between the check and the wait still ends the wait at once.
    while (!isInterruptionRequested()) {
        wake_.tryAcquire(1, wakeIntervalMs);
        if (isInterruptionRequested())
            return;
        loadNextThumbnail();
    }
}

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
    {
        QMutexLocker lock(&wakeMutex_);
        wake_.wakeAll();
    }
    wait();
}

void ThumbsThread::loadNextThumbnail()
{
    if (batchMode_.load())
        batchModel_->fetchNextThumbnail();
}

void ThumbsThread::run()
{
    for (;;) {
        {
            // Checked under the lock that stop() takes before waking, so no wake-up is lost.
            QMutexLocker lock(&wakeMutex_);
            if (isInterruptionRequested())
                return;
            wake_.wait(&wakeMutex_, wakeIntervalMs);
            if (isInterruptionRequested())
                return;
        }
        loadNextThumbnail();
    }
}

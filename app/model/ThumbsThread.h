#pragma once
// ThumbsThread: loads batch thumbnails in the background for the whole run of the
// program. Every 50 ms, while the batch mode flag is set, it asks the BatchModel for
// the next thumbnail (BatchModel::fetchNextThumbnail). The flag is atomic: the GUI
// thread sets it when the batch mode changes. stop() (also run by the destructor)
// wakes the thread at once and waits for it to end, so the owner can stop it before
// the BatchModel goes away. Start it with startAtLowestPriority().

#include <QSemaphore>
#include <QThread>

#include <atomic>

class BatchModel;

class ThumbsThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int wakeIntervalMs = 50;

    explicit ThumbsThread(BatchModel* batchModel, QObject* parent = nullptr);
    ~ThumbsThread() override;

    void startAtLowestPriority();
    void setBatchMode(bool on) { batchMode_.store(on); }
    bool batchMode() const { return batchMode_.load(); }
    // Ends the loop and waits for the thread; safe to call more than once.
    void stop();

public slots:
    // One check and fetch, on the caller's thread.
    void loadNextThumbnail();

protected:
    void run() override;

private:
    BatchModel* batchModel_;
    std::atomic<bool> batchMode_{false};
    // Released by stop() so that the wait between two fetches ends at once.
    QSemaphore wake_;
};

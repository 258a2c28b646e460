#pragma once
// Turns SIGTERM and SIGINT into a normal quit of the event loop, so that a program
// asked to stop by the system closes like a closed window: the window's destructor
// saves the settings and stops the model's threads. The signal handler only writes
// one byte to a socket pair; the GUI thread reads it through a socket notifier.
// One watcher at a time, created after the application object.

#include <QObject>

class QSocketNotifier;

class TerminationWatcher : public QObject
{
    Q_OBJECT
public:
    explicit TerminationWatcher(QObject* parent = nullptr);
    ~TerminationWatcher() override;

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};

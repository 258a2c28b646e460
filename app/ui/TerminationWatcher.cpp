/*
 * Turns SIGTERM and SIGINT into QCoreApplication::quit. The handler writes a byte into one end of
 * a socket pair, and a QSocketNotifier on the other end wakes the GUI thread. readSignal then
 * drains the socket and quits. The socket ends are file-static, shared by handler and object. If
 * socketpair fails, no handler is installed.
 */
#include "TerminationWatcher.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalSockets[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe calls here; a full socket just drops the repeat.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

} // namespace

TerminationWatcher::TerminationWatcher(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0)
        return;
    notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationWatcher::readSignal);
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

TerminationWatcher::~TerminationWatcher()
{
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    if (signalSockets[0] >= 0) {
        delete notifier_;
        ::close(signalSockets[0]);
        ::close(signalSockets[1]);
        signalSockets[0] = signalSockets[1] = -1;
    }
}

void TerminationWatcher::readSignal()
{
    char byte = 0;
    // The socket is non-blocking, so the loop ends once it is empty; several signals give one
    // quit.
    while (::read(signalSockets[1], &byte, 1) == 1) {
    }
    QCoreApplication::quit();
}

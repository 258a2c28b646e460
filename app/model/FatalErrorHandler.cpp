#include "FatalErrorHandler.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

FatalErrorHandler::Handler& installedHandler()
{
    static FatalErrorHandler::Handler handler;
    return handler;
}

} // namespace

FatalErrorHandler::Handler FatalErrorHandler::setOutOfMemoryHandler(Handler handler)
{
    Handler previous = installedHandler();
    installedHandler() = std::move(handler);
    return previous;
}

void FatalErrorHandler::outOfMemory()
{
    const QString message = QCoreApplication::translate("FatalErrorHandler", "Out of memory");
    if (const Handler& handler = installedHandler()) {
        handler(message);
        return;
    }
    // The model never ends the program itself: without an installed handler the
    // report goes to the log, and the program's start-up code decides the rest.
    qCritical().noquote() << message;
}

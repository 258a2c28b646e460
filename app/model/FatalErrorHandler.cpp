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
    qCritical().noquote() << message;
    QCoreApplication::exit(1);
}

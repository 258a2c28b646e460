#pragma once
// The one place an unrecoverable error ends up: a task or render that ran out of
// memory. No exception crosses Qt's event loop; the model calls outOfMemory() and the
// installed handler decides how the program ends. The start-up code installs the
// handler that shows the "Out of memory" box and leaves the event loop with exit code 1
// (no restart); tests install one that records the call. Without one, the message only
// goes to the log: the model never ends the program.
//
// GUI thread only.

#include <QString>

#include <functional>

class FatalErrorHandler
{
public:
    using Handler = std::function<void(const QString& message)>;

    // Installs a handler; an empty one restores the default. Returns the previous one.
    static Handler setOutOfMemoryHandler(Handler handler);
    static void outOfMemory();
};

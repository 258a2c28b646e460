#pragma once

#include <exception>

// Thrown from the progress hook when the listener asks for cancellation; unwinds
// through the engine stage to the controller's stage operation.
class CancelTaskException : public std::exception
{
public:
    const char* what() const noexcept override { return "Task was cancelled"; }
};

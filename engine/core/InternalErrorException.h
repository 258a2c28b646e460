#pragma once

#include <stdexcept>
#include <string>

// Thrown where the engine finds a broken internal invariant or an invalid model code in
// its configuration. It unwinds through the stage (all storage is owned by CoreEngine
// members, so nothing leaks) to the controller, which ends the stage with a failure
// result and keeps the message for the caller to show; the engine stays usable.
class InternalErrorException : public std::runtime_error
{
public:
    explicit InternalErrorException(const std::string& message)
        : std::runtime_error(message)
    {}
};

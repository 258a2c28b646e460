#pragma once
// Broken internal invariants: two empty lines, the source position and the message go
// to the standard error stream, then InternalErrorException carries "file @ line:
// message" to the controller, which ends the stage with a failure result. The process
// goes on.

#include <string>

[[noreturn]] void fatalInternalError(const char* file, int line, const std::string& message);

#pragma once
// Broken internal invariants end the process: two empty lines, the source position,
// the message, exit code 1.

#include <string>

[[noreturn]] void fatalInternalError(const char* file, int line, const std::string& message);

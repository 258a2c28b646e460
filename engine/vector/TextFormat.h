#pragma once
// printf-style formatting in the "C" locale whatever the process locale is, so a
// German desktop never writes "0,50" into a file.

#include <string>

std::string formatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

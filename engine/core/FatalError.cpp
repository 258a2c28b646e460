#include "FatalError.h"

#include "InternalErrorException.h"

#include <filesystem>
#include <iostream>

void fatalInternalError(const char* file, int line, const std::string& message)
{
    const std::string position = std::filesystem::path(file).filename().string() + " @ " + std::to_string(line);
    std::cerr << "\n\n" << position << ":\n" << message << std::endl;
    throw InternalErrorException(position + ": " + message);
}

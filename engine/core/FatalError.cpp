#include "FatalError.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

void fatalInternalError(const char* file, int line, const std::string& message)
{
    std::cerr << "\n\n"
              << std::filesystem::path(file).filename().string() << " @ " << line << ":\n"
              << message << std::endl;
    std::exit(1);
}

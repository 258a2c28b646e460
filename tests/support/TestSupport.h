#pragma once
// Small helpers shared by the engine tests.

#include "BgraImage.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace testsupport {

// The folder of the tests' data files (golden files of the writers).
std::filesystem::path testDataDirectory();

// A fresh empty folder under the system temporary folder, removed by the caller.
std::filesystem::path makeTempDir(const std::string& prefix);

// An opaque image filled with one colour (bytes B, G, R, A).
BgraImage solidImage(int width, int height, uint32_t bgra);

// Runs `write` with the process's file-size limit lowered to `bytes`, so writing fails
// part way as on a full disk; the limit is restored afterwards. Returns write's result.
int withFileSizeLimit(long bytes, const std::function<int()>& write);

// The message of the InternalErrorException that `run` throws, with what it wrote to the
// standard error stream in `diagnostic` when given; "(none)" when it throws nothing.
std::string internalErrorOf(const std::function<void()>& run, std::string* diagnostic = nullptr);

} // namespace testsupport

#pragma once
// Small helpers shared by the engine tests.

#include "BgraImage.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace testsupport {

// A fresh empty folder under the system temporary folder, removed by the caller.
std::filesystem::path makeTempDir(const std::string& prefix);

// An opaque image filled with one colour (bytes B, G, R, A).
BgraImage solidImage(int width, int height, uint32_t bgra);

} // namespace testsupport

#include "TestSupport.h"

#include <atomic>
#include <unistd.h>

namespace testsupport {

std::filesystem::path makeTempDir(const std::string& prefix)
{
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

BgraImage solidImage(int width, int height, uint32_t bgra)
{
    BgraImage image(width, height);
    image.fill(bgra);
    return image;
}

} // namespace testsupport

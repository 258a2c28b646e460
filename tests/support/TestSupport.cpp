/*
 * Shared helpers for the GoogleTest programs. They provide the test data folder fixed at build
 * time, a fresh temporary folder per call, solid-colour images, running a write under a temporary
 * file-size limit, and catching an InternalErrorException message together with whatever was
 * written to stderr.
 */
#include "TestSupport.h"

#include "InternalErrorException.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace testsupport {

std::filesystem::path testDataDirectory()
{
    return std::filesystem::path(LUAR_TEST_DATA_DIR);
}

std::filesystem::path makeTempDir(const std::string& prefix)
{
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path()
               / (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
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

int withFileSizeLimit(long bytes, const std::function<int()>& write)
{
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    if (getrlimit(RLIMIT_FSIZE, &old) != 0)
        return -1;
    rlimit limited = old;
    limited.rlim_cur = rlim_t(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0)
        return -1;
    const int result = write();
    // Only the soft limit was lowered; the old limits are restored after write returns.
    setrlimit(RLIMIT_FSIZE, &old);
    return result;
}

std::string internalErrorOf(const std::function<void()>& run, std::string* diagnostic)
{
    // Returned unchanged when run throws no InternalErrorException.
    std::string message = "(none)";
    testing::internal::CaptureStderr();
    try {
        run();
    } catch (const InternalErrorException& e) {
        message = e.what();
    }
    const std::string written = testing::internal::GetCapturedStderr();
    if (diagnostic)
        *diagnostic = written;
    return message;
}

} // namespace testsupport

#include "SafeFileTarget.h"

#include <atomic>
#include <system_error>
#include <unistd.h>

namespace {
std::atomic<unsigned> temporaryCounter{0};
}

SafeFileTarget::SafeFileTarget(const std::filesystem::path& target) : target_(target)
{
    // Same folder as the target, so the final rename never crosses file systems.
    std::filesystem::path name = target_.filename();
    name += ".tmp" + std::to_string(long(getpid())) + "-" + std::to_string(temporaryCounter++);
    temporary_ = target_.parent_path() / ("." + name.string());
}

SafeFileTarget::~SafeFileTarget()
{
    if (!done_)
        discard();
}

bool SafeFileTarget::commit()
{
    std::error_code ec;
    std::filesystem::rename(temporary_, target_, ec);
    if (ec) {
        discard();
        return false;
    }
    done_ = true;
    return true;
}

void SafeFileTarget::discard()
{
    std::error_code ec;
    std::filesystem::remove(temporary_, ec);
    done_ = true;
}

bool SafeFileTarget::open(std::ofstream& out)
{
    out.open(temporary_, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) {
        discard();
        return false;
    }
    return true;
}

int SafeFileTarget::finish(std::ofstream& out)
{
    out.flush();
    const bool written = !out.fail();
    out.close();
    if (!written || out.fail()) {
        discard();
        return 4;
    }
    return commit() ? 0 : 4;
}

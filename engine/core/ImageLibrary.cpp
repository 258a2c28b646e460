#include "ImageLibrary.h"

#include <Magick++.h>

#include <atomic>
#include <mutex>

namespace {
std::mutex libraryMutex;
std::atomic<bool> initialised{false};
}

void ImageLibrary::initialise()
{
    if (initialised.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> lock(libraryMutex);
    if (initialised.load(std::memory_order_relaxed))
        return;
    Magick::InitializeMagick(nullptr);
    initialised.store(true, std::memory_order_release);
}

bool ImageLibrary::isInitialised()
{
    return initialised.load(std::memory_order_acquire);
}

void ImageLibrary::shutdown()
{
    std::lock_guard<std::mutex> lock(libraryMutex);
    if (!initialised.load(std::memory_order_relaxed))
        return;
    Magick::TerminateMagick();
    initialised.store(false, std::memory_order_release);
}

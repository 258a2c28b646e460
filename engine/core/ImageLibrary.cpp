#include "ImageLibrary.h"

#include <Magick++.h>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {
std::mutex libraryMutex;
std::atomic<bool> initialised{false};
// The number of DiskCachePermits that exist; the disk limit is changed under the mutex.
std::mutex permitMutex;
int permitHolders = 0;

// Coders the program may use: the listed raster formats under every name the library
// gives them, and XC, the solid colour canvas behind Magick::Image(Geometry, Color).
const char* const securityPolicy = R"(<policymap>
  <policy domain="delegate" rights="none" pattern="*"/>
  <policy domain="path" rights="none" pattern="@*"/>
  <policy domain="coder" rights="none" pattern="*"/>
  <policy domain="coder" rights="read|write" pattern="{PNG,PNG8,PNG24,PNG32,PNG48,PNG64,PNG00,JPEG,JPG,GIF,GIF87,BMP,BMP2,BMP3,TIFF,TIF,TIFF64,PTIF,PSD,PSB,JP2,J2K,J2C,JPC,JPT,PCX,PNM,PPM,PGM,PBM,PAM,TGA,ICB,VDA,VST,JNG,MNG,XPM,PM,XC}"/>
</policymap>)";

void setLimit(MagickCore::ResourceType type, MagickCore::MagickSizeType wanted)
{
    // The library never raises a limit above the system policy; lowering always works.
    const MagickCore::MagickSizeType current = MagickCore::GetMagickResourceLimit(type);
    MagickCore::SetMagickResourceLimit(type, std::min(current, wanted));
}

void fenceLibrary()
{
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::SetMagickSecurityPolicy(securityPolicy, exception);
    MagickCore::DestroyExceptionInfo(exception);
    setLimit(MagickCore::MemoryResource, ImageLibrary::decodeMemoryBytes);
    setLimit(MagickCore::AreaResource, ImageLibrary::maximumArea);
    setLimit(MagickCore::WidthResource, ImageLibrary::maximumSide);
    setLimit(MagickCore::HeightResource, ImageLibrary::maximumSide);
    // No pixel cache in files: beyond the memory bound a picture fails to load, unless
    // a DiskCachePermit is held.
    MagickCore::SetMagickResourceLimit(MagickCore::MapResource, 0);
    MagickCore::SetMagickResourceLimit(MagickCore::DiskResource, 0);
}
} // namespace

void ImageLibrary::initialise()
{
    if (initialised.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> lock(libraryMutex);
    if (initialised.load(std::memory_order_relaxed))
        return;
    Magick::InitializeMagick(nullptr);
    fenceLibrary();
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

ImageLibrary::DiskCachePermit::DiskCachePermit()
{
    initialise();
    std::lock_guard<std::mutex> lock(permitMutex);
    // The library keeps the limit at or below the system policy's.
    if (permitHolders++ == 0)
        MagickCore::SetMagickResourceLimit(MagickCore::DiskResource, diskCacheBytes);
}

ImageLibrary::DiskCachePermit::~DiskCachePermit()
{
    std::lock_guard<std::mutex> lock(permitMutex);
    if (--permitHolders == 0)
        MagickCore::SetMagickResourceLimit(MagickCore::DiskResource, 0);
}

uint64_t ImageLibrary::largestPicturePixels()
{
    initialise();
    // The pixel cache of an RGB or RGBA picture holds a PixelPacket per pixel (8 bytes
    // in the 16-bit build), and the library takes a cache in memory only while the
    // total stays below the limit.
    const uint64_t memory = MagickCore::GetMagickResourceLimit(MagickCore::MemoryResource);
    return memory == 0 ? 0 : std::min<uint64_t>(maximumArea, (memory - 1) / sizeof(MagickCore::PixelPacket));
}

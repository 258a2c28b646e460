#include "ImageLibrary.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// The fence holds for every caller of the library, not only for the engine's decoder:
// other readers are refused by name, and pictures never spill into temporary files.
TEST(ImageLibrary, OnlyTheListedFormatsAndNoFileCache)
{
    ImageLibrary::initialise();
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>";
    const std::string mvg = "viewbox 0 0 4 4\nfill red\nrectangle 0,0 4,4\n";
    for (const auto& [format, text] : {std::pair{"SVG", svg}, std::pair{"MVG", mvg}, std::pair{"TXT", mvg}}) {
        SCOPED_TRACE(format);
        Magick::Image image;
        image.magick(format);
        EXPECT_THROW(image.read(Magick::Blob(text.data(), text.size())), Magick::Exception);
    }
    Magick::Image fromName;
    EXPECT_THROW(fromName.read("msl:/nonexistent.msl"), Magick::Exception);

    EXPECT_EQ(Magick::ResourceLimits::disk(), 0u);
    EXPECT_EQ(Magick::ResourceLimits::map(), 0u);
    EXPECT_LE(Magick::ResourceLimits::memory(), ImageLibrary::decodeMemoryBytes);
    EXPECT_LE(Magick::ResourceLimits::width(), ImageLibrary::maximumSide);
    EXPECT_LE(Magick::ResourceLimits::area(), ImageLibrary::maximumArea);

    // The listed formats still read and write (the tests build their fixtures so).
    Magick::Image canvas(Magick::Geometry(3, 2), Magick::Color("red"));
    canvas.magick("PNG");
    Magick::Blob blob;
    canvas.write(&blob);
    Magick::Image back;
    back.read(blob);
    EXPECT_EQ(back.columns(), 3u);
}

// The disk cache is open exactly while some permit exists, whichever thread holds it:
// a permit that ends never closes the cache under another one.
TEST(ImageLibrary, DiskCachePermitsOpenTheDiskCacheWhileAnyIsHeld)
{
    ImageLibrary::initialise();
    ASSERT_EQ(Magick::ResourceLimits::disk(), 0u);
    MagickCore::MagickSizeType open = 0;
    {
        const ImageLibrary::DiskCachePermit outer;
        open = Magick::ResourceLimits::disk();
        EXPECT_GT(open, 0u);
        EXPECT_LE(open, ImageLibrary::diskCacheBytes);
        {
            const ImageLibrary::DiskCachePermit inner;
            EXPECT_EQ(Magick::ResourceLimits::disk(), open);
        }
        EXPECT_EQ(Magick::ResourceLimits::disk(), open);
    }
    EXPECT_EQ(Magick::ResourceLimits::disk(), 0u);

    std::atomic<int> closedUnderAPermit{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 300; ++i) {
                const ImageLibrary::DiskCachePermit permit;
                if (Magick::ResourceLimits::disk() == 0)
                    ++closedUnderAPermit;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(closedUnderAPermit.load(), 0);
    EXPECT_EQ(Magick::ResourceLimits::disk(), 0u);
}

// With a permit a picture beyond the memory bound goes into a temporary file; without
// one it is refused.
TEST(ImageLibrary, APermitLetsAPictureBeyondTheMemoryBoundSpillToDisk)
{
    ImageLibrary::initialise();
    const MagickCore::MagickSizeType memory = Magick::ResourceLimits::memory();
    Magick::ResourceLimits::memory(1 << 20);
    EXPECT_THROW(Magick::Image(Magick::Geometry(1000, 1000), Magick::Color("red")), Magick::Exception);
    {
        const ImageLibrary::DiskCachePermit permit;
        const Magick::Image spilled(Magick::Geometry(1000, 1000), Magick::Color("red"));
        EXPECT_EQ(MagickCore::GetImagePixelCacheType(spilled.constImage()), MagickCore::DiskCache);
    }
    Magick::ResourceLimits::memory(memory);
}

} // namespace

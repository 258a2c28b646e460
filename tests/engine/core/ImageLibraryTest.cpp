#include "ImageLibrary.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <string>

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

} // namespace

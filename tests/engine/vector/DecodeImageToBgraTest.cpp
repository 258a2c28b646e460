// The thumbnail decoder beside the controller follows the same input rules as loading:
// only the listed raster formats, recognised by content; straight (not premultiplied)
// BGRA pixels.

#include "ImageLibrary.h"
#include "LuController.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> pngOf(const uint32_t* bgra, size_t width, size_t height)
{
    ImageLibrary::initialise();
    Magick::Image image;
    image.read(width, height, "BGRA", Magick::CharPixel, bgra);
    image.magick("PNG32");
    Magick::Blob blob;
    image.write(&blob);
    const auto* data = static_cast<const uint8_t*>(blob.data());
    return std::vector<uint8_t>(data, data + blob.length());
}

TEST(DecodeImageToBgra, DecodesListedFormatsAndRefusesOthers)
{
    // Blue 40, green 80, red 160 at alpha 128, and an opaque white pixel.
    const uint32_t source[2] = {0x80a05028u, 0xffffffffu};
    const std::vector<uint8_t> png = pngOf(source, 2, 1);
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    ASSERT_EQ(decodeImageToBgra(png.data(), png.size(), pixels, width, height), 0);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);
    ASSERT_EQ(pixels.size(), 2u);
    EXPECT_EQ(pixels[0], source[0]);
    EXPECT_EQ(pixels[1], source[1]);

    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>";
    const std::vector<uint8_t> cut(png.begin(), png.begin() + long(png.size() / 2));
    for (const auto& bytes : {std::vector<uint8_t>(svg.begin(), svg.end()), cut, std::vector<uint8_t>()}) {
        EXPECT_EQ(decodeImageToBgra(bytes.data(), bytes.size(), pixels, width, height), 1);
        EXPECT_TRUE(pixels.empty());
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, 0);
    }
}

} // namespace

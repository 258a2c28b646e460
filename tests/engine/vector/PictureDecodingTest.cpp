// Pictures as other programs write them, read through loading and through the
// thumbnail decoder: both must show what an image viewer shows. The fixtures are
// written by tests/e2e/decoding_fixtures.py into the folder that the environment
// variable LUAR_DECODING_FIXTURES names (ctest runs the script first). Most show one
// 48 x 32 picture: a red band along the top, a green band down the left side below
// it, blue elsewhere, opaque; a flip, a mirror or a turn moves a band.

#include "LuController.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Rgba
{
    int r, g, b, a;
};

struct Probe
{
    int x, y;
    Rgba colour;
};

struct DecodingCase
{
    std::string file;
    int width = 48;
    int height = 32;
    // Largest difference allowed in any channel (lossy formats).
    int tolerance = 0;
    std::vector<Probe> probes;
};

// Test names and messages show the fixture's name.
void PrintTo(const DecodingCase& c, std::ostream* os)
{
    *os << c.file;
}

constexpr Rgba kRed{200, 30, 30, 255};
constexpr Rgba kGreen{30, 160, 60, 255};
constexpr Rgba kBlue{30, 60, 200, 255};
constexpr Rgba kClear{0, 0, 0, 0};

// The top band, the left band and the rest, where a flip, a mirror or a turn of the
// picture shows another colour.
std::vector<Probe> bands(Rgba top, Rgba left, Rgba rest)
{
    return {{32, 3, top}, {3, 24, left}, {44, 24, rest}};
}

const std::vector<Probe> kUpright = bands(kRed, kGreen, kBlue);
const std::vector<Probe> kHalfTransparent = bands({200, 30, 30, 128}, {30, 160, 60, 128}, {30, 60, 200, 128});

std::vector<DecodingCase> cases()
{
    std::vector<DecodingCase> table = {
        // 32-bit BMPs whose header declares no alpha, the fourth byte 0 or 128: opaque.
        {.file = "bmp32-rgb-0.bmp", .probes = kUpright},
        {.file = "bmp32-rgb-128.bmp", .probes = kUpright},
        {.file = "bmp32-bitfields-40.bmp", .probes = kUpright},
        {.file = "bmp32-bitfields-v3.bmp", .probes = kUpright},
        {.file = "bmp32-bitfields-v4.bmp", .probes = kUpright},
        // An alpha mask in the header: the fourth byte is alpha, unless it is 0 in every
        // pixel (a writer's unused byte, as web browsers read it).
        {.file = "bmp32-alpha-v4.bmp", .probes = kHalfTransparent},
        {.file = "bmp32-alpha-0-v4.bmp", .probes = kUpright},
        {.file = "bmp32-alpha-0-but-one-v4.bmp",
         .probes = {{47, 0, kRed}, {46, 0, {200, 30, 30, 0}}, {3, 24, {30, 160, 60, 0}}}},
        // Palette BMPs, plain and run-length compressed.
        {.file = "bmp-pal8.bmp", .probes = kUpright},
        {.file = "bmp-pal4.bmp", .probes = kUpright},
        {.file = "bmp-pal1.bmp", .probes = bands(kRed, kBlue, kBlue)},
        {.file = "bmp-rle8.bmp", .probes = kUpright},
        {.file = "bmp-rle4.bmp", .probes = kUpright},
        // TGA, stored bottom-up (its usual layout) and top-down, without alpha.
        {.file = "tga-24-bottom-up.tga", .probes = kUpright},
        {.file = "tga-24-top-down.tga", .probes = kUpright},
        {.file = "tga-24-rle.tga", .probes = kUpright},
        {.file = "tga-colour-mapped.tga", .probes = kUpright},
        {.file = "tga-grey.tga", .probes = bands({81, 81, 81, 255}, {110, 110, 110, 255}, {67, 67, 67, 255})},
        // 32-bit TGA: alpha only where the header declares alpha bits, and not when it
        // is 0 in every pixel (as texture tools read it).
        {.file = "tga-32-no-alpha-bits.tga", .probes = kUpright},
        {.file = "tga-32-alpha-0.tga", .probes = kUpright},
        {.file = "tga-32-alpha.tga", .probes = kHalfTransparent},
        // Colours in CMYK become the sRGB colours they were made from.
        {.file = "jpeg-cmyk.jpg", .tolerance = 8, .probes = kUpright},
        // Linear-light samples (gAMA 1.0) are shown brighter, as in sRGB.
        {.file = "png-gamma-1.png",
         .tolerance = 2,
         .probes = bands({229, 96, 96, 255}, {96, 208, 133, 255}, {96, 133, 229, 255})},
        // The first frame at its place on the logical screen, transparent around it.
        {.file = "gif-on-screen.gif",
         .width = 160,
         .height = 120,
         .probes = {{0, 0, kClear},
                    {159, 119, kClear},
                    {10, 60, kClear},
                    {70, 13, kRed},
                    {23, 50, kGreen},
                    {100, 70, kBlue},
                    {119, 89, kBlue},
                    {120, 90, kClear}}},
    };
    // Every Orientation tag of EXIF (JPEG) and TIFF, applied.
    for (int orientation = 2; orientation <= 8; ++orientation) {
        const std::string n = std::to_string(orientation);
        table.push_back({.file = "jpeg-exif-" + n + ".jpg", .tolerance = 8, .probes = kUpright});
        table.push_back({.file = "tiff-orientation-" + n + ".tif", .probes = kUpright});
    }
    return table;
}

std::filesystem::path fixtureFolder()
{
    const char* folder = std::getenv("LUAR_DECODING_FIXTURES");
    return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

std::vector<uint8_t> fixtureBytes(const std::string& file)
{
    std::ifstream in(fixtureFolder() / file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Rgba rgbaOf(uint32_t bgra)
{
    return {int(bgra >> 16 & 0xff), int(bgra >> 8 & 0xff), int(bgra & 0xff), int(bgra >> 24)};
}

// Loading keeps the colours premultiplied by alpha.
Rgba premultiplied(Rgba c)
{
    const float s = float(c.a) * (1.0f / 255.0f);
    return {int(float(c.r) * s), int(float(c.g) * s), int(float(c.b) * s), c.a};
}

void expectProbes(const DecodingCase& c, const uint32_t* pixels, int width, bool premultipliedPixels,
                  const char* decoder)
{
    for (const Probe& p : c.probes) {
        const Rgba want = premultipliedPixels ? premultiplied(p.colour) : p.colour;
        const Rgba got = rgbaOf(pixels[size_t(p.y) * size_t(width) + size_t(p.x)]);
        const int tolerance = want.a == 0 ? 0 : c.tolerance;
        EXPECT_TRUE(std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance
                    && std::abs(got.b - want.b) <= tolerance && got.a == want.a)
            << c.file << " through " << decoder << " at (" << p.x << ", " << p.y << "): got (" << got.r << ", " << got.g
            << ", " << got.b << ", " << got.a << "), want (" << want.r << ", " << want.g << ", " << want.b << ", "
            << want.a << ")";
    }
}

class PictureDecoding : public ::testing::TestWithParam<DecodingCase>
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(fixtureFolder().empty()) << "LUAR_DECODING_FIXTURES names no folder";
        bytes = fixtureBytes(GetParam().file);
        ASSERT_FALSE(bytes.empty()) << "no fixture " << (fixtureFolder() / GetParam().file);
    }
    std::vector<uint8_t> bytes;
};

TEST_P(PictureDecoding, LoadingShowsThePictureAsAViewerDoes)
{
    const DecodingCase& c = GetParam();
    LuController controller;
    ASSERT_EQ(controller.loadImageData(bytes.data(), bytes.size()), 0) << controller.loadFailureMessage();
    ASSERT_EQ(controller.imageWidth(), c.width);
    ASSERT_EQ(controller.imageHeight(), c.height);
    expectProbes(c, controller.imagePixels(), c.width, true, "loading");
}

TEST_P(PictureDecoding, TheThumbnailShowsThePictureAsAViewerDoes)
{
    const DecodingCase& c = GetParam();
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    // A second decode into the same buffer must not keep anything of the first.
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(decodeImageToBgra(bytes.data(), bytes.size(), pixels, width, height), 0);
        ASSERT_EQ(width, c.width);
        ASSERT_EQ(height, c.height);
        expectProbes(c, pixels.data(), width, false, "the thumbnail decoder");
    }
}

// The thumbnail is the loaded picture before its premultiplication, pixel for pixel.
TEST_P(PictureDecoding, TheThumbnailIsTheLoadedPictureStraight)
{
    LuController controller;
    ASSERT_EQ(controller.loadImageData(bytes.data(), bytes.size()), 0);
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    ASSERT_EQ(decodeImageToBgra(bytes.data(), bytes.size(), pixels, width, height), 0);
    ASSERT_EQ(width, controller.imageWidth());
    ASSERT_EQ(height, controller.imageHeight());
    int differing = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Rgba loaded = rgbaOf(controller.imagePixels()[i]);
        const Rgba thumbnail = premultiplied(rgbaOf(pixels[i]));
        if (loaded.r != thumbnail.r || loaded.g != thumbnail.g || loaded.b != thumbnail.b || loaded.a != thumbnail.a)
            ++differing;
    }
    EXPECT_EQ(differing, 0) << GetParam().file;
}

std::string caseName(const ::testing::TestParamInfo<DecodingCase>& info)
{
    std::string name = info.param.file;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PictureDecoding, ::testing::ValuesIn(cases()), caseName);

} // namespace

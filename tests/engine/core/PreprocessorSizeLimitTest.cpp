// The program's size limits (ImageLibrary.h): every PNG pixel type loads up to the
// largest picture the library's memory bound allows, and a picture one row larger
// fails as too large for memory, never as damaged; the disk cache is closed again
// afterwards. The memory bound is lowered to 16 MiB here, so that the pictures stay
// small and quick to write and read; the rules hold for any bound (a 4000 x 4000 grey
// PNG under the system's bound is converted end to end in tests/e2e/input_test.py).

#include "CoreEngine.h"
#include "ImageLibrary.h"
#include "Preprocessor.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint64_t kTestMemoryBytes = uint64_t(16) << 20;

// Lowers the library's memory bound while it exists (process-wide, as the library has it).
class MemoryBound
{
public:
    explicit MemoryBound(uint64_t bytes)
        : saved_(Magick::ResourceLimits::memory())
    {
        Magick::ResourceLimits::memory(bytes);
    }
    ~MemoryBound() { Magick::ResourceLimits::memory(saved_); }
    MemoryBound(const MemoryBound&) = delete;
    MemoryBound& operator=(const MemoryBound&) = delete;

private:
    const MagickCore::MagickSizeType saved_;
};

enum class PngKind { Grey8, OneBit, Palette, Grey16, Rgb };

struct PngCase
{
    const char* name;
    PngKind kind;
    // IHDR bit depth and colour type: the fixture must be the kind it claims.
    uint8_t bitDepth;
    uint8_t colourType;
    // The loaded (opaque, so premultiplied alike) pixels of the background and of the
    // block drawn on it.
    uint32_t background;
    uint32_t block;
};

const std::vector<PngCase> kCases = {
    {"8-bit grey", PngKind::Grey8, 8, 0, packBgra(200, 200, 200, 255), packBgra(64, 64, 64, 255)},
    {"one-bit", PngKind::OneBit, 1, 0, packBgra(255, 255, 255, 255), packBgra(0, 0, 0, 255)},
    {"palette", PngKind::Palette, 8, 3, packBgra(200, 200, 200, 255), packBgra(30, 60, 220, 255)},
    {"16-bit grey", PngKind::Grey16, 16, 0, packBgra(200, 200, 200, 255), packBgra(64, 64, 64, 255)},
    {"RGB", PngKind::Rgb, 8, 2, packBgra(200, 200, 200, 255), packBgra(30, 60, 220, 255)},
};

// The block covers columns [w/4, w/2) and rows [h/4, h/2): rows of bands that were
// read into the wrong place show at its edges.
bool inBlock(int64_t x, int64_t y, int64_t width, int64_t height)
{
    return x >= width / 4 && x < width / 2 && y >= height / 4 && y < height / 2;
}

// A width x height PNG of the case's kind, written from exact pixel values.
Bytes makePng(const PngCase& c, size_t width, size_t height)
{
    std::vector<uint8_t> rgb(width * height * 3);
    for (size_t y = 0; y < height; ++y) {
        for (size_t x = 0; x < width; ++x) {
            const uint32_t p =
                inBlock(int64_t(x), int64_t(y), int64_t(width), int64_t(height)) ? c.block : c.background;
            uint8_t* out = &rgb[(y * width + x) * 3];
            out[0] = pixelRed(p);
            out[1] = pixelGreen(p);
            out[2] = pixelBlue(p);
        }
    }
    Magick::Image image;
    image.read(width, height, "RGB", Magick::CharPixel, rgb.data());
    std::string format = "PNG";
    switch (c.kind) {
    case PngKind::Grey8:
        image.type(Magick::GrayscaleType);
        image.defineValue("png", "bit-depth", "8");
        image.defineValue("png", "color-type", "0");
        break;
    case PngKind::OneBit:
        image.type(Magick::BilevelType);
        image.defineValue("png", "bit-depth", "1");
        image.defineValue("png", "color-type", "0");
        break;
    case PngKind::Palette: format = "PNG8"; break;
    case PngKind::Grey16:
        image.type(Magick::GrayscaleType);
        image.depth(16);
        image.defineValue("png", "bit-depth", "16");
        image.defineValue("png", "color-type", "0");
        break;
    case PngKind::Rgb: format = "PNG24"; break;
    }
    // Fast to write: the fastest compression and no row filter.
    image.quality(10);
    image.magick(format);
    Magick::Blob blob;
    image.write(&blob);
    const auto* data = static_cast<const uint8_t*>(blob.data());
    return Bytes(data, data + blob.length());
}

class PreprocessorSizeLimit : public testing::Test
{
protected:
    void SetUp() override
    {
        ImageLibrary::initialise();
        pre.filter_type = 0;
        const MemoryBound bound(kTestMemoryBytes);
        largest = ImageLibrary::largestPicturePixels();
    }

    CoreEngine engine;
    Preprocessor& pre = engine.preprocessor;
    // The largest picture under the lowered bound; 1448 x 1448 is the largest square.
    uint64_t largest = 0;
};

TEST_F(PreprocessorSizeLimit, TheLargestPictureIsTheRgbOneTheMemoryBoundHolds)
{
    // 8 bytes a pixel, below the bound; the side and area bounds are far away.
    EXPECT_EQ(largest, (kTestMemoryBytes - 1) / 8);
    // Under the system's bound (at most the 256 MiB of Debian's policy) the same rule.
    const uint64_t memory = Magick::ResourceLimits::memory();
    EXPECT_EQ(ImageLibrary::largestPicturePixels(), std::min(ImageLibrary::maximumArea, (memory - 1) / 8));
}

TEST_F(PreprocessorSizeLimit, EveryPngPixelTypeLoadsAtTheLargestSize)
{
    const size_t width = 1448;
    const size_t height = size_t(largest / width);
    ASSERT_GE(height, width);
    for (const PngCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const Bytes png = makePng(c, width, height);
        ASSERT_EQ(png[24], c.bitDepth);
        ASSERT_EQ(png[25], c.colourType);

        // An engine of its own: the last case's picture would hold most of the bound.
        CoreEngine engine;
        Preprocessor& pre = engine.preprocessor;
        pre.filter_type = 0;
        const MemoryBound bound(kTestMemoryBytes);
        const int loaded = pre.loadFromMemory(png.data(), png.size());
        EXPECT_EQ(Magick::ResourceLimits::disk(), 0u);
        if (loaded != 0 || engine.inputImage.width != int32_t(width) || engine.inputImage.height != int32_t(height)) {
            ADD_FAILURE() << "not loaded at " << width << " x " << height << ": " << pre.lastFailureMessage();
            continue;
        }
        EXPECT_EQ(pre.pictureWidth(), int32_t(width));
        int64_t wrong = 0;
        for (int64_t y = 0; y < int64_t(height); ++y)
            for (int64_t x = 0; x < int64_t(width); ++x)
                wrong += engine.inputImage.at(int32_t(x), int32_t(y))
                         != (inBlock(x, y, int64_t(width), int64_t(height)) ? c.block : c.background);
        EXPECT_EQ(wrong, 0);

        // The thumbnail decoder gets the same second attempt.
        Magick::Image picture;
        std::string detail;
        EXPECT_EQ(Preprocessor::decode(png.data(), png.size(), picture, detail), LoadFailure::None) << detail;
        EXPECT_EQ(picture.rows(), height);
        picture = Magick::Image();
        EXPECT_EQ(Magick::ResourceLimits::disk(), 0u);
    }
}

TEST_F(PreprocessorSizeLimit, OneRowBeyondTheLargestSizeIsTooLargeForMemory)
{
    const size_t width = 1448;
    const size_t height = size_t(largest / width) + 1;
    for (const PngCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const Bytes png = makePng(c, width, height);
        const MemoryBound bound(kTestMemoryBytes);
        testing::internal::CaptureStderr();
        EXPECT_EQ(pre.loadFromMemory(png.data(), png.size()), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(pre.lastFailure(), LoadFailure::TooLargeForMemory) << pre.lastFailureMessage();
        const std::string message = pre.lastFailureMessage();
        EXPECT_EQ(message.rfind("too large for memory", 0), 0u) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_EQ(Magick::ResourceLimits::disk(), 0u);
    }
}

TEST_F(PreprocessorSizeLimit, APictureAtTheBoundShrinksWithoutASecondFullCopy)
{
    const size_t width = 1448;
    const size_t height = size_t(largest / width);
    const Bytes png = makePng(kCases.back(), width, height);
    const MemoryBound bound(kTestMemoryBytes);
    ASSERT_EQ(pre.loadFromMemory(png.data(), png.size()), 0) << pre.lastFailureMessage();
    // The reduced picture is built after the full-size one has gone: both together
    // would be beyond the bound.
    ASSERT_TRUE(pre.limitImageSize(int64_t(largest / 2)));
    EXPECT_EQ(engine.inputImage.width, 724);
    EXPECT_EQ(pre.pictureWidth(), 724);
    EXPECT_EQ(pre.pictureHeight(), engine.inputImage.height);
    EXPECT_EQ(engine.inputImage.at(0, 0), kCases.back().background);
}

} // namespace

#include "Preprocessor.h"
#include "CancelAtLook.h"
#include "CancelTaskException.h"
#include "CoreEngine.h"
#include "ImageLibrary.h"
#include "NeighbourTables.h"
#include "ThreadPool.h"

#include <Magick++.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// The pixels in which two pictures of one size differ.
int64_t differingPixels(const BgraImage& a, const BgraImage& b)
{
    int64_t differing = 0;
    for (int64_t i = 0; i < a.pixelCount(); ++i)
        differing += a[i] != b[i];
    return differing;
}

using Bytes = std::vector<uint8_t>;

// Straight-alpha pixel from R, G, B, A (the order people write colours in).
uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    return packBgra(b, g, r, a);
}

// Encodes straight-alpha pixels into an image file in memory with the image library.
Bytes encode(const BgraImage& pixels, const std::string& format, const std::function<void(Magick::Image&)>& adjust = {})
{
    ImageLibrary::initialise();
    Magick::Image image;
    image.read(size_t(pixels.width), size_t(pixels.height), "BGRA", Magick::CharPixel, pixels.data);
    if (adjust)
        adjust(image);
    image.magick(format);
    Magick::Blob blob;
    image.write(&blob);
    const auto* data = static_cast<const uint8_t*>(blob.data());
    return Bytes(data, data + blob.length());
}

BgraImage filled(int32_t width, int32_t height, uint32_t pixel)
{
    BgraImage image(width, height);
    image.fill(pixel);
    return image;
}

// CRC of a PNG chunk (type and data).
uint32_t pngCrc(const uint8_t* bytes, size_t n)
{
    uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < n; ++i) {
        c ^= bytes[i];
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xffffffffu;
}

void putBigEndian(uint8_t* at, uint32_t v)
{
    at[0] = uint8_t(v >> 24);
    at[1] = uint8_t(v >> 16);
    at[2] = uint8_t(v >> 8);
    at[3] = uint8_t(v);
}

// A PNG whose IHDR claims another size (the pixel data stays as it was).
Bytes withPngSize(Bytes png, uint32_t width, uint32_t height)
{
    putBigEndian(&png[16], width);
    putBigEndian(&png[20], height);
    putBigEndian(&png[29], pngCrc(&png[12], 17));
    return png;
}

// A PNG with a text chunk whose CRC is wrong right after IHDR: the decoder reads the
// whole picture and reports a warning.
Bytes withDamagedTextChunk(Bytes png)
{
    const uint8_t chunk[] = {0, 0, 0, 5, 't', 'E', 'X', 't', 'a', 'b', 0, 'c', 'd', 0, 0, 0, 0};
    png.insert(png.begin() + 33, std::begin(chunk), std::end(chunk));
    return png;
}

// A baseline JPEG whose frame header claims another size.
Bytes withJpegSize(Bytes jpeg, uint16_t width, uint16_t height)
{
    for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xff && (jpeg[i + 1] == 0xc0 || jpeg[i + 1] == 0xc2)) {
            jpeg[i + 5] = uint8_t(height >> 8);
            jpeg[i + 6] = uint8_t(height);
            jpeg[i + 7] = uint8_t(width >> 8);
            jpeg[i + 8] = uint8_t(width);
            break;
        }
    }
    return jpeg;
}

// A JPEG with an EXIF segment right after its start marker, whose one tag is
// Orientation.
Bytes withExifOrientation(const Bytes& jpeg, uint8_t orientation)
{
    const uint8_t segment[] = {0xff, 0xe1, 0, 34, 'E', 'x', 'i', 'f', 0, 0,
                               // A little-endian TIFF header, the first directory at 8.
                               'I', 'I', 42, 0, 8, 0, 0, 0,
                               // One entry: Orientation (0x0112), one SHORT; no next directory.
                               1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0, orientation, 0, 0, 0, 0, 0, 0, 0};
    Bytes out(jpeg.begin(), jpeg.begin() + 2);
    out.insert(out.end(), std::begin(segment), std::end(segment));
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

struct LoadResult
{
    int code;
    LoadFailure failure;
    std::string stderrText;
};

// A load never writes to the standard streams: the caller reports the reason.
LoadResult loadCapturingStderr(Preprocessor& preprocessor, const void* bytes, size_t count)
{
    testing::internal::CaptureStderr();
    const int code = preprocessor.loadFromMemory(bytes, count);
    return {code, preprocessor.lastFailure(), testing::internal::GetCapturedStderr()};
}

LoadResult loadCapturingStderr(Preprocessor& preprocessor, const Bytes& bytes)
{
    return loadCapturingStderr(preprocessor, bytes.data(), bytes.size());
}

// A failed load: result 1, the expected reason, a one-line message, nothing printed.
void expectFailure(const Preprocessor& preprocessor, const LoadResult& result, LoadFailure expected)
{
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.failure, expected) << preprocessor.lastFailureMessage();
    EXPECT_EQ(result.stderrText, "");
    const std::string message = preprocessor.lastFailureMessage();
    EXPECT_EQ(message.rfind(loadFailureText(expected), 0), 0u) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}

class PreprocessorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ImageLibrary::initialise();
        // Unfiltered runs: the working image then equals the picture as loaded.
        pre.filter_type = 0;
    }

    CoreEngine engine;
    Preprocessor& pre = engine.preprocessor;
};

// The 4x4 fixture: (200,100,50,128), opaque grey 128 and fully transparent red in the
// first row, opaque grey elsewhere.
BgraImage mixedAlphaFixture()
{
    BgraImage image = filled(4, 4, rgba(128, 128, 128, 255));
    image.at(0, 0) = rgba(200, 100, 50, 128);
    image.at(1, 0) = rgba(128, 128, 128, 255);
    image.at(2, 0) = rgba(255, 0, 0, 0);
    image.at(3, 0) = rgba(10, 20, 30, 255);
    return image;
}

TEST_F(PreprocessorTest, PngWithAlphaLoadsPremultipliedBytes)
{
    // PNG32 forces an RGBA file; plain PNG lets the encoder choose (a palette with
    // transparency for so few colours).
    for (const char* format : {"PNG32", "PNG"}) {
        SCOPED_TRACE(format);
        const Bytes file = encode(mixedAlphaFixture(), format);
        ASSERT_EQ(pre.loadFromMemory(file.data(), file.size()), 0);
        ASSERT_EQ(engine.inputImage.width, 4);
        ASSERT_EQ(engine.inputImage.height, 4);
        EXPECT_EQ(engine.inputImage.at(0, 0), packBgra(25, 50, 100, 128));
        EXPECT_EQ(engine.inputImage.at(1, 0), packBgra(128, 128, 128, 255));
        EXPECT_EQ(engine.inputImage.at(2, 0), packBgra(0, 0, 0, 0));
        EXPECT_EQ(engine.inputImage.at(3, 0), packBgra(30, 20, 10, 255));
        EXPECT_EQ(engine.inputImage.at(3, 3), packBgra(128, 128, 128, 255));

        // The picture holds the premultiplied pixels: an unfiltered run reproduces them.
        pre.run();
        ASSERT_EQ(engine.workingImage.width, 4);
        for (int64_t i = 0; i < 16; ++i)
            EXPECT_EQ(engine.workingImage[i], engine.inputImage[i]) << i;
    }
}

TEST_F(PreprocessorTest, CommonFormatsLoad)
{
    BgraImage colours = filled(6, 5, rgba(200, 100, 50, 255));
    colours.at(1, 1) = rgba(0, 0, 255, 255);
    colours.at(5, 4) = rgba(255, 255, 255, 255);
    BgraImage greys = filled(6, 5, rgba(128, 128, 128, 255));
    greys.at(2, 3) = rgba(17, 17, 17, 255);
    BgraImage withHole = colours;
    withHole.at(3, 2) = rgba(0, 255, 0, 0);
    BgraImage greysWithHole = greys;
    greysWithHole.at(4, 1) = rgba(90, 90, 90, 0);

    struct Case
    {
        const char* name;
        const BgraImage* pixels;
        const char* format;
        std::function<void(Magick::Image&)> adjust;
        // Lossy formats are compared within a tolerance.
        int tolerance;
    };
    const std::vector<Case> cases = {
        {"palette GIF with a transparent pixel", &withHole, "GIF", {}, 0},
        {"greyscale PNG", &greys, "PNG", [](Magick::Image& im) { im.type(Magick::GrayscaleType); }, 0},
        {"palette PNG", &colours, "PNG8", {}, 0},
        {"BMP", &colours, "BMP", {}, 0},
        {"TIFF", &withHole, "TIFF", {}, 0},
        {"PPM", &colours, "PPM", {}, 0},
        {"greyscale PGM", &greys, "PGM", {}, 0},
        {"greyscale PNG with alpha", &greysWithHole, "PNG",
         [](Magick::Image& im) { im.type(Magick::GrayscaleMatteType); }, 0},
        {"JPEG", &colours, "JPEG", [](Magick::Image& im) { im.quality(100); }, 40},
        {"CMYK JPEG", &colours, "JPEG",
         [](Magick::Image& im) {
             im.quality(100);
             im.colorSpace(Magick::CMYKColorspace);
         },
         40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = encode(*c.pixels, c.format, c.adjust);
        ASSERT_EQ(pre.loadFromMemory(file.data(), file.size()), 0);
        ASSERT_EQ(engine.inputImage.width, 6);
        ASSERT_EQ(engine.inputImage.height, 5);
        for (int32_t y = 0; y < 5; ++y) {
            for (int32_t x = 0; x < 6; ++x) {
                const uint32_t source = c.pixels->at(x, y);
                const uint32_t expected = pixelAlpha(source) == 0 ? 0u : source;
                const uint32_t got = engine.inputImage.at(x, y);
                for (int shift = 0; shift < 32; shift += 8) {
                    const int e = int((expected >> shift) & 0xff);
                    const int g = int((got >> shift) & 0xff);
                    EXPECT_LE(std::abs(e - g), c.tolerance) << "pixel " << x << "," << y << " byte " << shift / 8;
                }
            }
        }
    }
}

TEST_F(PreprocessorTest, GreyscaleFixtureIsAGreyscalePng)
{
    // The greyscale fixture must really be such a file: PNG colour type 0 in IHDR.
    const Bytes grey = encode(filled(3, 3, rgba(128, 128, 128, 255)), "PNG",
                              [](Magick::Image& im) { im.type(Magick::GrayscaleType); });
    EXPECT_EQ(grey[25], 0);
}

TEST_F(PreprocessorTest, SixteenBitPngLoadsRoundedToBytes)
{
    // 16-bit samples that are not byte values times 257, so the file must keep 16 bits.
    const Bytes file = encode(filled(3, 2, rgba(0, 0, 0, 255)), "PNG48", [](Magick::Image& im) {
        im.depth(16);
        im.pixelColor(0, 0, Magick::Color(0x1234, 0x8080, 0xabcd));
        im.pixelColor(2, 1, Magick::Color(0xffff, 0x0101, 0x00ff));
    });
    ASSERT_EQ(file[24], 16);
    ASSERT_EQ(pre.loadFromMemory(file.data(), file.size()), 0);
    // Each sample becomes round(v / 257).
    EXPECT_EQ(engine.inputImage.at(0, 0), packBgra(171, 128, 18, 255));
    EXPECT_EQ(engine.inputImage.at(2, 1), packBgra(1, 1, 255, 255));
    EXPECT_EQ(engine.inputImage.at(1, 0), packBgra(0, 0, 0, 255));
}

TEST_F(PreprocessorTest, GreyKeepsItsByteValue)
{
    // A linear "RGB" colour space would turn grey 128 into 55.
    const Bytes grey = encode(filled(2, 2, rgba(128, 128, 128, 255)), "PNG",
                              [](Magick::Image& im) { im.type(Magick::GrayscaleType); });
    ASSERT_EQ(pre.loadFromMemory(grey.data(), grey.size()), 0);
    EXPECT_EQ(engine.inputImage.at(1, 1), packBgra(128, 128, 128, 255));
}

TEST_F(PreprocessorTest, BrokenFilesAreFailedLoads)
{
    const Bytes png = encode(filled(40, 30, rgba(1, 2, 3, 255)), "PNG32");
    const Bytes gif = encode(filled(200, 200, rgba(9, 200, 7, 255)), "GIF",
                             [](Magick::Image& im) { im.addNoise(Magick::GaussianNoise); });
    const Bytes jpeg = encode(filled(40, 30, rgba(1, 2, 3, 255)), "JPEG");
    const std::string text = "This is a text file, not a picture.\n";
    const std::string emptyPpm = "P6\n0 0\n255\n";
    std::string wideHeader = "P6\n16001 2\n255\n";
    std::string widePpm = wideHeader + std::string(16001 * 2 * 3, '\x07');

    struct Case
    {
        const char* name;
        Bytes bytes;
        LoadFailure failure;
    };
    const std::vector<Case> cases = {
        {"truncated PNG", Bytes(png.begin(), png.begin() + png.size() / 2), LoadFailure::Truncated},
        {"PNG without its last byte", Bytes(png.begin(), png.end() - 1), LoadFailure::Truncated},
        {"truncated GIF", Bytes(gif.begin(), gif.begin() + gif.size() * 3 / 4), LoadFailure::Truncated},
        {"text file", Bytes(text.begin(), text.end()), LoadFailure::UnsupportedFormat},
        {"0x0 image", Bytes(emptyPpm.begin(), emptyPpm.end()), LoadFailure::Damaged},
        // A side beyond the side limit says so, whatever the pixel count; more pixels
        // than the decoding bound on sides within it is too large for memory.
        {"wider than the library allows", Bytes(widePpm.begin(), widePpm.end()), LoadFailure::SideTooLong},
        {"PNG header claiming 20100 x 30", withPngSize(png, 20100, 30), LoadFailure::SideTooLong},
        {"PNG header claiming 10 x 16001", withPngSize(png, 10, 16001), LoadFailure::SideTooLong},
        {"PNG header claiming 30000 x 30000", withPngSize(png, 30000, 30000), LoadFailure::SideTooLong},
        {"JPEG header claiming 20000 x 10", withJpegSize(jpeg, 20000, 10), LoadFailure::SideTooLong},
        {"PNG header claiming 12000 x 12000", withPngSize(png, 12000, 12000), LoadFailure::TooLargeForMemory},
        // No size check of our own for JPEG: the library's memory bound refuses it.
        {"JPEG header claiming 15000 x 15000", withJpegSize(jpeg, 15000, 15000), LoadFailure::TooLargeForMemory},
    };

    // A good picture first: a failed load leaves it in place.
    const Bytes good = encode(filled(3, 2, rgba(10, 20, 30, 255)), "PNG");
    ASSERT_EQ(pre.loadFromMemory(good.data(), good.size()), 0);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadResult result = loadCapturingStderr(pre, c.bytes);
        expectFailure(pre, result, c.failure);
        EXPECT_EQ(pre.pictureWidth(), 3);
        EXPECT_EQ(engine.inputImage.width, 3);
        EXPECT_EQ(engine.inputImage.at(2, 1), packBgra(30, 20, 10, 255));
    }
}

// A picture refused for its size names the size it would be shown at: an EXIF
// orientation that turns it a quarter swaps the stored width and height.
TEST_F(PreprocessorTest, ARefusalNamesTheSizeAsShown)
{
    const Bytes jpeg = encode(filled(40, 30, rgba(1, 2, 3, 255)), "JPEG");
    const std::string largest = std::to_string(ImageLibrary::largestPicturePixels());
    struct Case
    {
        uint8_t orientation;
        uint16_t width, height;
        LoadFailure failure;
        std::string message;
    };
    const Case cases[] = {
        {1, 100, 16001, LoadFailure::SideTooLong, "wider or taller than 16000 pixels (100 x 16001 pixels)"},
        {3, 100, 16001, LoadFailure::SideTooLong, "wider or taller than 16000 pixels (100 x 16001 pixels)"},
        {6, 100, 16001, LoadFailure::SideTooLong, "wider or taller than 16000 pixels (16001 x 100 pixels)"},
        {8, 16001, 100, LoadFailure::SideTooLong, "wider or taller than 16000 pixels (100 x 16001 pixels)"},
        {5, 5000, 8000, LoadFailure::TooLargeForMemory,
         "too large for memory (8000 x 5000 pixels, more than the " + largest + " the decoding bound allows)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", orientation "
                     + std::to_string(c.orientation));
        const Bytes file = withExifOrientation(withJpegSize(jpeg, c.width, c.height), c.orientation);
        const LoadResult result = loadCapturingStderr(pre, file);
        expectFailure(pre, result, c.failure);
        EXPECT_EQ(pre.lastFailureMessage(), c.message);
    }
}

TEST_F(PreprocessorTest, EmptyBufferIsAFailedLoad)
{
    const uint8_t byte = 0;
    expectFailure(pre, loadCapturingStderr(pre, &byte, 0), LoadFailure::Truncated);
    expectFailure(pre, loadCapturingStderr(pre, nullptr, 0), LoadFailure::Truncated);
}

TEST_F(PreprocessorTest, DecoderWarningsAreToleratedFromTwoByTwo)
{
    struct Case
    {
        int32_t width;
        int32_t height;
        int expected;
    };
    for (const Case& c : {Case{2, 2, 0}, Case{7, 3, 0}, Case{1, 1, 1}, Case{1, 5, 1}, Case{5, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const Bytes file = withDamagedTextChunk(encode(filled(c.width, c.height, rgba(7, 8, 9, 255)), "PNG32"));
        const LoadResult result = loadCapturingStderr(pre, file);
        EXPECT_EQ(result.code, c.expected);
        if (c.expected == 0) {
            EXPECT_EQ(engine.inputImage.width, c.width);
            EXPECT_EQ(engine.inputImage.at(c.width - 1, c.height - 1), packBgra(9, 8, 7, 255));
        } else {
            expectFailure(pre, result, LoadFailure::NoPixels);
        }
    }
}

TEST_F(PreprocessorTest, CleanOnePixelWideImagesLoad)
{
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        const Bytes file = encode(filled(w, h, rgba(40, 50, 60, 255)), "PNG");
        ASSERT_EQ(pre.loadFromMemory(file.data(), file.size()), 0);
        pre.filter_type = 1; // enhance once on the real path
        pre.run();
        EXPECT_EQ(engine.workingImage.width, w);
        EXPECT_EQ(engine.workingImage.height, h);
        EXPECT_EQ(engine.pixelMap.width(), w);
        EXPECT_EQ(engine.pixelMap.height(), h);
        pre.runForPalette();
        EXPECT_EQ(engine.workingImage.width, w);
        BgraImage blurred;
        pre.blurredCopy(blurred);
        EXPECT_EQ(blurred.width, w);
        EXPECT_EQ(blurred.height, h);
        pre.filter_type = 0;
    }
}

TEST_F(PreprocessorTest, BufferLoadPremultiplies)
{
    BgraImage pixels = filled(3, 2, rgba(200, 100, 50, 128));
    pixels.at(2, 1) = rgba(255, 0, 0, 0);
    ASSERT_EQ(pre.loadFromBuffer(pixels.data, 3, 2), 0);
    EXPECT_EQ(engine.inputImage.at(0, 0), packBgra(25, 50, 100, 128));
    EXPECT_EQ(engine.inputImage.at(2, 1), 0u);
    pre.run();
    EXPECT_EQ(engine.workingImage.at(0, 0), packBgra(25, 50, 100, 128));
    EXPECT_EQ(engine.workingImage.at(2, 1), 0u);
}

// straightColor undoes the premultiplication for colours that leave the engine, up
// to what the truncation lost: at alpha a a channel may come back up to 255 / a lower.
TEST(StraightColor, UndoesPremultiplyUpToWhatItLost)
{
    struct Case
    {
        const char* name;
        std::array<uint8_t, 4> premultiplied; // B, G, R, A
        std::array<uint8_t, 4> straight;
    };
    const Case cases[] = {
        {"half-transparent blue", {100, 30, 15, 128}, {199, 60, 30, 128}},
        {"opaque keeps its bytes", {7, 128, 254, 255}, {7, 128, 254, 255}},
        {"transparent: nothing to divide by", {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"channel above alpha is clamped", {200, 10, 0, 100}, {255, 26, 0, 100}},
    };
    for (const Case& c : cases) {
        std::array<uint8_t, 4> out{};
        straightColor(c.premultiplied.data(), out.data());
        EXPECT_EQ(out, c.straight) << c.name;
    }

    // Every channel value at every alpha, premultiplied as pictures are loaded.
    BgraImage pixels(256, 256);
    for (int a = 0; a < 256; ++a)
        for (int v = 0; v < 256; ++v)
            pixels.at(v, a) = packBgra(uint8_t(v), uint8_t(255 - v), uint8_t(v), uint8_t(a));
    Preprocessor::premultiply(pixels);
    for (int a = 1; a < 256; ++a) {
        for (int v = 0; v < 256; ++v) {
            const uint32_t p = pixels.at(v, a);
            const uint8_t bytes[4] = {pixelBlue(p), pixelGreen(p), pixelRed(p), pixelAlpha(p)};
            uint8_t back[4];
            straightColor(bytes, back);
            ASSERT_EQ(back[3], a);
            for (const auto& [got, want] : {std::pair{back[0], v}, std::pair{back[1], 255 - v}}) {
                ASSERT_LE(got, want) << "alpha " << a << " value " << want;
                ASSERT_LE(want - got, a == 255 ? 0.0 : 255.0 / a + 0.5) << "alpha " << a << " value " << want;
            }
        }
    }
}

TEST_F(PreprocessorTest, EmptyOrRefusedBuffersFailWithoutTouchingThePicture)
{
    const BgraImage first = filled(2, 2, rgba(1, 2, 3, 255));
    ASSERT_EQ(pre.loadFromBuffer(first.data, 2, 2), 0);
    const uint32_t pixel = 0;
    EXPECT_EQ(pre.loadFromBuffer(&pixel, 0, 5), 1);
    EXPECT_EQ(pre.loadFromBuffer(&pixel, 5, 0), 1);
    EXPECT_EQ(pre.loadFromBuffer(&pixel, -1, -1), 1);
    EXPECT_EQ(pre.loadFromBuffer(nullptr, 1, 1), 1);

    // Beyond the library's width limit: a clean failure, not an abort inside the library.
    const BgraImage wide = filled(16001, 1, rgba(1, 2, 3, 255));
    EXPECT_EQ(pre.loadFromBuffer(wide.data, 16001, 1), 1);
    EXPECT_EQ(pre.lastFailure(), LoadFailure::SideTooLong) << pre.lastFailureMessage();
    EXPECT_EQ(pre.lastFailureMessage(), "wider or taller than 16000 pixels (16001 x 1 pixels)");

    EXPECT_EQ(pre.pictureWidth(), 2);
    EXPECT_EQ(engine.inputImage.width, 2);
    EXPECT_EQ(engine.inputImage.at(1, 1), packBgra(3, 2, 1, 255));
}

// A load asks its cancel check while the library's reader runs (once per reported
// row band at least), while the pixels are read as shown (turned by the picture's
// orientation) and between the steps after it. A cancel at any of those looks ends the
// load with CancelTaskException, stops the reader at once, and leaves the picture and
// the input image as they were.
TEST_F(PreprocessorTest, ACancelStopsTheReaderAndLeavesThePictureAsItWas)
{
    const BgraImage first = filled(2, 2, rgba(1, 2, 3, 255));
    ASSERT_EQ(pre.loadFromBuffer(first.data, 2, 2), 0);
    const BgraImage tall = filled(64, 400, rgba(200, 100, 50, 255));
    struct Case
    {
        const char* name;
        Bytes file;
        int32_t shownWidth;
    };
    const Case cases[] = {
        {"PNG", encode(tall, "PNG"), 64},
        {"JPEG turned a quarter", withExifOrientation(encode(tall, "JPEG"), 6), 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoreEngine counting;
        int looks = 0;
        ASSERT_EQ(counting.preprocessor.loadFromMemory(c.file.data(), c.file.size(), [&] { return ++looks, false; }),
                  0);
        ASSERT_EQ(counting.inputImage.width, c.shownWidth);
        // The reader reports its progress as it goes, so a cancel need not wait for the end.
        ASSERT_GT(looks, 20);

        for (int cancelAt = 1; cancelAt <= looks; ++cancelAt) {
            SCOPED_TRACE(cancelAt);
            int asked = 0;
            EXPECT_THROW(pre.loadFromMemory(c.file.data(), c.file.size(), [&] { return ++asked >= cancelAt; }),
                         CancelTaskException);
            // The reader stops at the look that answered: one more look sees the cancel.
            EXPECT_LE(asked, cancelAt + 1);
            EXPECT_EQ(pre.pictureWidth(), 2);
            ASSERT_EQ(engine.inputImage.width, 2);
            EXPECT_EQ(engine.inputImage.at(1, 1), packBgra(3, 2, 1, 255));
        }
    }
}

// A library picture of 16-bit values (every channel, alpha included, from a seeded
// generator) carrying the given orientation.
Magick::Image orientedPicture(int32_t width, int32_t height, Magick::OrientationType orientation, uint32_t seed)
{
    ImageLibrary::initialise();
    std::vector<uint16_t> values(size_t(width) * size_t(height) * 4);
    uint32_t state = seed;
    for (uint16_t& v : values) {
        state = state * 1664525u + 1013904223u;
        v = uint16_t(state >> 16);
    }
    Magick::Image picture;
    picture.read(size_t(width), size_t(height), "BGRA", Magick::ShortPixel, values.data());
    picture.orientation(orientation);
    return picture;
}

// The pixels the library's own turn gives, read as "BGRA".
BgraImage libraryTurn(const Magick::Image& picture)
{
    Magick::Image turned = picture;
    turned.autoOrient();
    BgraImage pixels;
    Preprocessor::readBgraPixels(turned, pixels);
    return pixels;
}

constexpr Magick::OrientationType kOrientations[] = {
    Magick::UndefinedOrientation,   Magick::TopLeftOrientation,     Magick::TopRightOrientation,
    Magick::BottomRightOrientation, Magick::BottomLeftOrientation,  Magick::LeftTopOrientation,
    Magick::RightTopOrientation,    Magick::RightBottomOrientation, Magick::LeftBottomOrientation,
};

// Reading a picture as shown puts every pixel where the library's turn puts it, for
// every orientation, whatever the picture's shape against the bands of rows, and for
// any number of threads.
TEST_F(PreprocessorTest, ReadingAsShownTurnsAsTheLibraryDoes)
{
    struct Case
    {
        const char* name;
        int32_t width, height;
    };
    const Case cases[] = {
        {"one pixel", 1, 1},        {"one row", 37, 1},
        {"one column", 1, 70},      {"within one band", 5, 31},
        {"one band", 9, 32},        {"a band and a row", 11, 33},
        {"several bands", 53, 150}, {"several rounds of bands", 1100, 1000},
    };
    for (const Case& c : cases) {
        for (const Magick::OrientationType orientation : kOrientations) {
            SCOPED_TRACE(std::string(c.name) + ", orientation " + std::to_string(int(orientation)));
            const Magick::Image picture =
                orientedPicture(c.width, c.height, orientation, uint32_t(c.width * 31 + c.height));
            const BgraImage expected = libraryTurn(picture);
            for (const int32_t threads : {0, 1, 3}) {
                if (threads > 0)
                    engine.threadPool.setThreadCount(threads);
                BgraImage shown;
                Preprocessor::readShownPixels(picture, shown, threads > 0 ? &engine.threadPool : nullptr);
                ASSERT_EQ(shown.width, expected.width);
                ASSERT_EQ(shown.height, expected.height);
                EXPECT_EQ(differingPixels(shown, expected), 0) << threads << " threads";
            }
        }
    }
}

// Reading a picture as shown looks at the cancel whenever each thread has read up to
// kReadPixelsPerLook pixels, turned or not; a cancel at any of those looks ends it at
// once with CancelTaskException.
TEST_F(PreprocessorTest, ReadingAsShownLooksAtTheCancelAsItGoes)
{
    const int32_t width = 1000;
    const int32_t height = 4200;
    for (const Magick::OrientationType orientation :
         {Magick::TopLeftOrientation, Magick::BottomLeftOrientation, Magick::RightTopOrientation}) {
        const Magick::Image picture = orientedPicture(width, height, orientation, 7);
        for (const int32_t threads : {0, 2}) {
            SCOPED_TRACE("orientation " + std::to_string(int(orientation)) + ", " + std::to_string(threads)
                         + " threads");
            if (threads > 0)
                engine.threadPool.setThreadCount(threads);
            ThreadPool* const pool = threads > 0 ? &engine.threadPool : nullptr;
            int looks = 0;
            BgraImage shown;
            Preprocessor::readShownPixels(picture, shown, pool, [&] { return ++looks, false; });
            const int64_t perLook = Preprocessor::kReadPixelsPerLook * std::max(threads, 1);
            EXPECT_GE(looks, int64_t(width) * height / perLook);
            for (int cancelAt = 1; cancelAt <= looks; ++cancelAt) {
                int asked = 0;
                EXPECT_THROW(Preprocessor::readShownPixels(picture, shown, pool, [&] { return ++asked >= cancelAt; }),
                             CancelTaskException);
                EXPECT_EQ(asked, cancelAt);
            }
        }
    }
}

TEST(PreprocessorShrink, FactorAndSizes)
{
    struct Case
    {
        int32_t w, h;
        int64_t maximum;
        int32_t factor, newW, newH;
    };
    const Case cases[] = {
        {2000, 1000, 1600000, 2, 1000, 500},
        {2001, 1000, 1600000, 2, 1001, 500},
        {1600, 1000, 1600000, 1, 1600, 1000},
        {3000, 3000, 1000000, 3, 1000, 1000},
        // 525 / 75 is exactly 7; 525 * (1/75.0) lands just above 7 in floating point.
        {525, 5625, 525, 75, 7, 75},
        {10, 10, 1, 10, 1, 1},
        {1, 100000, 10, 100, 1, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        int32_t f = 0, w = 0, h = 0;
        Preprocessor::shrinkFactor(c.w, c.h, c.maximum, f, w, h);
        EXPECT_EQ(f, c.factor);
        EXPECT_EQ(w, c.newW);
        EXPECT_EQ(h, c.newH);
    }
}

TEST_F(PreprocessorTest, LimitImageSizeAveragesBlocks)
{
    // 2001 x 1000: factor 2, 1001 x 500; the last column averages one source column.
    BgraImage pixels = filled(2001, 1000, rgba(0, 0, 0, 255));
    for (int32_t y = 0; y < 1000; ++y) {
        pixels.at(2000, y) = rgba(90, 60, 30, 255);
        // Block (0, 0): reds 0, 255 over the two columns, so the average is 127.5.
        pixels.at(1, y) = rgba(255, 0, 0, 255);
    }
    pixels.at(4, 0) = rgba(0, 0, 0, 0);
    ASSERT_EQ(pre.loadFromBuffer(pixels.data, 2001, 1000), 0);
    pre.filter_type = 1;
    pre.isFiltered = 1;

    EXPECT_FALSE(pre.limitImageSize(2001 * 1000));
    EXPECT_EQ(engine.inputImage.width, 2001);
    EXPECT_EQ(pre.isFiltered, 1);

    EXPECT_TRUE(pre.limitImageSize(1600000));
    EXPECT_EQ(pre.isFiltered, 0);
    ASSERT_EQ(engine.inputImage.width, 1001);
    ASSERT_EQ(engine.inputImage.height, 500);
    EXPECT_EQ(pre.pictureWidth(), 1001);
    EXPECT_EQ(pre.pictureHeight(), 500);
    EXPECT_EQ(engine.inputImage.at(1000, 0), packBgra(30, 60, 90, 255));
    EXPECT_EQ(engine.inputImage.at(1000, 499), packBgra(30, 60, 90, 255));
    EXPECT_EQ(engine.inputImage.at(0, 7), packBgra(0, 0, 128, 255));
    // One transparent pixel of four: alpha 191.25 rounds to 191, colours stay 0.
    EXPECT_EQ(engine.inputImage.at(2, 0), packBgra(0, 0, 0, 191));

    // The picture now holds the reduced pixels.
    pre.filter_type = 0;
    pre.run();
    EXPECT_EQ(engine.workingImage.width, 1001);
    EXPECT_EQ(engine.workingImage.at(1000, 250), packBgra(30, 60, 90, 255));
    EXPECT_EQ(engine.workingImage.at(2, 0), packBgra(0, 0, 0, 191));
}

TEST(PreprocessorPalette, ScaledSizes)
{
    struct Case
    {
        int32_t w, h, scaledW, scaledH;
    };
    const Case cases[] = {
        {500, 400, 500, 400}, // exactly 200000 pixels: not scaled
        {489, 409, 423, 354}, // 200001 pixels: scaled by sqrt(150000 / 200001)
        {1600, 1000, 490, 306},
        {1000000, 1, 387298, 1}, // a side that would scale to 0 stays 1
    };
    for (const Case& c : cases) {
        int32_t w = 0, h = 0;
        Preprocessor::paletteSize(c.w, c.h, w, h);
        EXPECT_EQ(w, c.scaledW) << c.w << " x " << c.h;
        EXPECT_EQ(h, c.scaledH) << c.w << " x " << c.h;
    }
}

TEST_F(PreprocessorTest, RunForPaletteScalesACopyToTheExactSize)
{
    const BgraImage pixels = filled(489, 409, rgba(30, 140, 220, 255));
    ASSERT_EQ(pre.loadFromBuffer(pixels.data, 489, 409), 0);
    for (int32_t antiAliased : {1, 0}) {
        SCOPED_TRACE(antiAliased);
        engine.shared.is_anti_aliased = antiAliased;
        pre.runForPalette();
        EXPECT_EQ(engine.workingImage.width, 423);
        EXPECT_EQ(engine.workingImage.height, 354);
        EXPECT_EQ(engine.pixelMap.width(), 423);
        EXPECT_EQ(engine.pixelMap.height(), 354);
        EXPECT_EQ(NeighbourTables::offset4[1], 423);
        EXPECT_EQ(NeighbourTables::offset8[4], 422);
        // Point sampling of a flat picture keeps its colour exactly.
        if (!antiAliased) {
            EXPECT_EQ(engine.workingImage.at(200, 100), packBgra(220, 140, 30, 255));
        }
        // The picture itself stays unscaled.
        EXPECT_EQ(pre.pictureWidth(), 489);
        EXPECT_EQ(pre.pictureHeight(), 409);
    }
    pre.run();
    EXPECT_EQ(engine.workingImage.width, 489);
    EXPECT_EQ(NeighbourTables::offset4[3], -489);

    const BgraImage small = filled(500, 400, rgba(1, 2, 3, 255));
    ASSERT_EQ(pre.loadFromBuffer(small.data, 500, 400), 0);
    pre.runForPalette();
    EXPECT_EQ(engine.workingImage.width, 500);
    EXPECT_EQ(engine.workingImage.height, 400);
}

TEST_F(PreprocessorTest, FilterRunsOncePerPicture)
{
    BgraImage pixels = filled(16, 16, rgba(100, 100, 100, 255));
    for (int32_t i = 0; i < 16; ++i)
        pixels.at(i, i) = rgba(250, 10, 10, 255);
    ASSERT_EQ(pre.loadFromBuffer(pixels.data, 16, 16), 0);
    const BgraImage unfiltered = engine.inputImage;

    struct Case
    {
        int32_t type, order;
        uint8_t filtered;
    };
    for (const Case& c : {Case{1, 0, 1}, Case{1, 2, 1}, Case{2, 1, 1}, Case{3, 1, 1}, Case{4, 1, 0}, Case{0, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.order));
        ASSERT_EQ(pre.loadFromBuffer(pixels.data, 16, 16), 0);
        EXPECT_EQ(pre.isFiltered, 0);
        pre.filter_type = c.type;
        pre.reduce_noise_order = c.order;
        pre.run();
        EXPECT_EQ(pre.isFiltered, c.filtered);
        const BgraImage first = engine.workingImage;
        pre.run();
        // A second run does not filter the filtered picture again.
        for (int64_t i = 0; i < 256; ++i)
            ASSERT_EQ(engine.workingImage[i], first[i]) << i;
        // No enhance pass (order 0) and no filter leave the pixels as loaded.
        if (c.order == 0 || !c.filtered) {
            for (int64_t i = 0; i < 256; ++i)
                ASSERT_EQ(first[i], unfiltered[i]) << i;
        }
        // The input image keeps the unfiltered pixels.
        for (int64_t i = 0; i < 256; ++i)
            ASSERT_EQ(engine.inputImage[i], unfiltered[i]) << i;
    }
}

// The enhance filter's bands look at the cancel between them: a cancel leaves the
// picture unfiltered, and the next run filters it as an uninterrupted one.
TEST_F(PreprocessorTest, ACancelBetweenEnhanceBandsLeavesThePictureUnfiltered)
{
    const int32_t w = 24;
    const int32_t h = int32_t(Preprocessor::kMinEnhanceBandRows) * 3;
    BgraImage pixels(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            pixels.at(x, y) = rgba(uint8_t(x * 9 + y), uint8_t((x * y) % 200), 90, 255);
    engine.threadPool.setThreadCount(1);
    pre.filter_type = 1;
    pre.reduce_noise_order = 1;
    ASSERT_EQ(pre.loadFromBuffer(pixels.data, w, h), 0);
    int looks = 0;
    {
        CancelAtLook never(0);
        pre.run();
        looks = never.looks;
    }
    ASSERT_EQ(pre.isFiltered, 1);
    EXPECT_EQ(looks, 3);
    const BgraImage filtered = engine.workingImage;
    for (int at = 1; at <= looks; ++at) {
        ASSERT_EQ(pre.loadFromBuffer(pixels.data, w, h), 0);
        {
            CancelAtLook cancel(at);
            EXPECT_THROW(pre.run(), CancelTaskException) << at;
        }
        EXPECT_EQ(pre.isFiltered, 0) << at;
        pre.run();
        for (int64_t i = 0; i < int64_t(w) * h; ++i)
            ASSERT_EQ(engine.workingImage[i], filtered[i]) << at << " " << i;
    }
}

TEST_F(PreprocessorTest, RunSizesTheLabelMapAndNeighbourTables)
{
    const BgraImage pixels = filled(7, 3, rgba(5, 6, 7, 255));
    ASSERT_EQ(pre.loadFromBuffer(pixels.data, 7, 3), 0);
    pre.run();
    EXPECT_EQ(engine.pixelMap.width(), 7);
    EXPECT_EQ(engine.pixelMap.height(), 3);
    EXPECT_EQ(engine.pixelMap.maxLabel, -1);
    EXPECT_EQ(NeighbourTables::offset4[1], 7);
    EXPECT_EQ(NeighbourTables::offset8[7], 8);
}

TEST_F(PreprocessorTest, BlurredCopyOfAFlatPictureIsFlat)
{
    const BgraImage pixels = filled(9, 6, rgba(77, 88, 99, 255));
    ASSERT_EQ(pre.loadFromBuffer(pixels.data, 9, 6), 0);
    BgraImage blurred;
    pre.blurredCopy(blurred);
    ASSERT_EQ(blurred.width, 9);
    ASSERT_EQ(blurred.height, 6);
    for (int64_t i = 0; i < 54; ++i)
        EXPECT_EQ(blurred[i], packBgra(99, 88, 77, 255)) << i;
}

// The normalised Gaussian of sigma 0.75 over the 5 x 5 block, at offset (dx, dy).
double gaussianWeight(int dx, int dy)
{
    double sum = 0.0;
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x)
            sum += std::exp(-(x * x + y * y) / (2.0 * 0.75 * 0.75));
    return std::exp(-(dx * dx + dy * dy) / (2.0 * 0.75 * 0.75)) / sum;
}

TEST(PreprocessorBlur, KernelIsTheNormalisedFiveByFiveGaussian)
{
    // The blur of one full-intensity pixel is the kernel itself, read at the library's
    // full precision.
    ImageLibrary::initialise();
    const int n = 9, c = 4;
    std::vector<uint16_t> impulse(size_t(n) * n * 4, 0);
    for (int i = 0; i < n * n; ++i)
        impulse[size_t(i) * 4 + 3] = 65535;
    for (int k = 0; k < 3; ++k)
        impulse[size_t(c + c * n) * 4 + size_t(k)] = 65535;
    Magick::Image picture;
    picture.read(n, n, "BGRA", Magick::ShortPixel, impulse.data());
    Preprocessor::blurPicture(picture);
    std::vector<double> out(size_t(n) * n * 4);
    picture.write(0, 0, n, n, "BGRA", Magick::DoublePixel, out.data());
    double total = 0.0;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const int dx = x - c, dy = y - c;
            const double expected = (std::abs(dx) <= 2 && std::abs(dy) <= 2) ? gaussianWeight(dx, dy) : 0.0;
            const double red = out[size_t(x + y * n) * 4 + 2];
            EXPECT_NEAR(red, expected, 2e-5) << dx << "," << dy;
            total += red;
        }
    }
    EXPECT_NEAR(total, 1.0, 1e-4);
    // The outer ring is there: (2, 0) about 0.0081, (2, 2) 0.00023; the centre 0.283.
    EXPECT_NEAR(gaussianWeight(2, 0), 0.008087, 1e-6);
    EXPECT_NEAR(gaussianWeight(2, 2), 0.000231, 1e-6);
    EXPECT_NEAR(gaussianWeight(0, 0), 0.283128, 1e-6);
}

TEST_F(PreprocessorTest, BlurredCopySpreadsOnePixelOverTheFiveByFiveBlock)
{
    // In bytes: 255 times each kernel weight, rounded; the corners of the block (0.06)
    // round to 0, the rest of the outer ring does not.
    BgraImage pixels = filled(9, 9, rgba(0, 0, 0, 255));
    pixels.at(4, 4) = rgba(255, 255, 255, 255);
    ASSERT_EQ(pre.loadFromBuffer(pixels.data, 9, 9), 0);
    pre.filter_type = 0;
    BgraImage blurred;
    pre.blurredCopy(blurred);
    ASSERT_EQ(blurred.width, 9);
    for (int32_t y = 0; y < 9; ++y) {
        for (int32_t x = 0; x < 9; ++x) {
            const int dx = x - 4, dy = y - 4;
            const double w = (std::abs(dx) <= 2 && std::abs(dy) <= 2) ? gaussianWeight(dx, dy) : 0.0;
            const int expected = int(255.0 * w + 0.5);
            EXPECT_EQ(pixelRed(blurred.at(x, y)), expected) << dx << "," << dy;
            EXPECT_EQ(pixelBlue(blurred.at(x, y)), expected) << dx << "," << dy;
            EXPECT_EQ(pixelAlpha(blurred.at(x, y)), 255) << dx << "," << dy;
        }
    }
    EXPECT_EQ(pixelRed(blurred.at(4, 4)), 72);
    EXPECT_EQ(pixelRed(blurred.at(6, 4)), 2);
    EXPECT_EQ(pixelRed(blurred.at(6, 5)), 1);
}

// The library's own blur of the current picture, as bytes.
BgraImage libraryBlur(const Preprocessor& pre)
{
    Magick::Image copy = *pre.image;
    Preprocessor::blurPicture(copy);
    BgraImage blurred;
    Preprocessor::readBgraPixels(copy, blurred);
    return blurred;
}

// Seeded pixels: opaque in the left half (whole opaque blocks), and on the right every
// few pixels fully transparent or fully opaque, so that the alpha weighting meets zero
// weights and blocks without colour.
BgraImage noisyPicture(int32_t width, int32_t height, uint32_t seed)
{
    BgraImage image(width, height);
    uint32_t state = seed;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int64_t i = 0; i < image.pixelCount(); ++i) {
        const uint32_t kind = next() % 5;
        const bool leftHalf = i % width < width / 2;
        const uint8_t a = leftHalf || kind == 1 ? 255 : (kind == 0 ? 0 : uint8_t(next()));
        image[i] = rgba(uint8_t(next()), uint8_t(next()), uint8_t(next()), a);
    }
    return image;
}

TEST_F(PreprocessorTest, BlurredCopyEqualsTheLibraryBlurForAnySplit)
{
    struct Case
    {
        const char* name;
        int32_t width, height;
        // 0 unfiltered, 1 enhanced: the picture then holds 16-bit values between the bytes.
        int32_t filter;
    };
    const Case cases[] = {
        {"single pixel", 1, 1, 0},
        {"one row", 9, 1, 0},
        {"one column", 1, 9, 0},
        {"two by two", 2, 2, 0},
        {"narrower than the block", 3, 4, 0},
        {"several row parts", 61, 83, 0},
        {"enhanced", 47, 39, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BgraImage pixels = noisyPicture(c.width, c.height, uint32_t(c.width * 7919 + c.height));
        ASSERT_EQ(pre.loadFromBuffer(pixels.data, c.width, c.height), 0);
        pre.filter_type = c.filter;
        pre.isFiltered = 0;
        pre.applyFilter();
        const BgraImage expected = libraryBlur(pre);
        for (int32_t threads : {1, 3, 8}) {
            engine.threadPool.setThreadCount(threads);
            BgraImage blurred;
            pre.blurredCopy(blurred);
            ASSERT_EQ(blurred.width, c.width);
            ASSERT_EQ(blurred.height, c.height);
            EXPECT_EQ(differingPixels(blurred, expected), 0) << threads << " threads";
        }
    }
}

TEST_F(PreprocessorTest, BlurredCopyOfAnOpaqueLibraryPicture)
{
    // A picture without an alpha channel is blurred without alpha weighting.
    Magick::Image picture(Magick::Geometry(23, 17), Magick::Color("white"));
    picture.matte(false);
    picture.modifyImage();
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 23; ++x)
            picture.pixelColor(size_t(x), size_t(y),
                               Magick::ColorRGB(double((x * 37 + y * 11) % 256) / 255.0, double(y) / 16.0, 0.25));
    pre.takeImage(picture);
    pre.image->matte(false);
    ASSERT_FALSE(pre.image->matte());
    const BgraImage expected = libraryBlur(pre);
    BgraImage blurred;
    pre.blurredCopy(blurred);
    ASSERT_EQ(blurred.pixelCount(), expected.pixelCount());
    for (int64_t i = 0; i < expected.pixelCount(); ++i)
        ASSERT_EQ(blurred[i], expected[i]) << i;
}

TEST(PreprocessorConstruction, ConfigurationValues)
{
    CoreEngine engine;
    EXPECT_EQ(engine.preprocessor.filter_type, 1);
    EXPECT_EQ(engine.preprocessor.reduce_noise_order, 1);
    EXPECT_EQ(engine.preprocessor.isFiltered, 0);
    EXPECT_EQ(engine.preprocessor.pictureWidth(), 0);
    EXPECT_TRUE(ImageLibrary::isInitialised());
    // Nothing loaded: a run gives empty images instead of failing inside the library.
    engine.preprocessor.run();
    EXPECT_EQ(engine.workingImage.pixelCount(), 0);
}

} // namespace

namespace {

// A PNG with a zTXt chunk that inflates to `inflated` bytes of zeros, inserted after IHDR.
Bytes withCompressedText(Bytes png, size_t inflated);

} // namespace

TEST_F(PreprocessorTest, OnlyTheListedRasterFormatsAreDecoded)
{
    // Each of these the image library could render with one of its other readers.
    const std::string svg = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" "
                            "height=\"4\"><rect width=\"4\" height=\"4\" fill=\"red\"/></svg>\n";
    const std::string postScript = "%!PS-Adobe-3.0\nnewpath 0 0 moveto 4 4 lineto stroke showpage\n";
    const std::string mvg = "push graphic-context\nviewbox 0 0 4 4\nfill red\nrectangle 0,0 4,4\npop graphic-context\n";
    const std::string prefixed = "png:" + std::string(40, 'x');
    for (const std::string& text : {svg, postScript, mvg, prefixed}) {
        SCOPED_TRACE(text.substr(0, 20));
        expectFailure(pre, loadCapturingStderr(pre, text.data(), text.size()), LoadFailure::UnsupportedFormat);
    }
}

TEST_F(PreprocessorTest, TruncatedJpegIsRefusedWhileHarmlessWarningsStayHarmless)
{
    BgraImage pixels = filled(64, 48, rgba(200, 100, 50, 255));
    for (int32_t y = 0; y < 48; ++y)
        for (int32_t x = 0; x < 64; ++x)
            pixels.at(x, y) = rgba(uint8_t(x * 4), uint8_t(y * 5), uint8_t((x * y) & 255), 255);
    const Bytes jpeg = encode(pixels, "JPEG", [](Magick::Image& im) { im.quality(90); });
    expectFailure(pre, loadCapturingStderr(pre, Bytes(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)),
                  LoadFailure::Truncated);

    // Bytes after the end-of-image marker: a warning at most, every pixel is there.
    Bytes padded = jpeg;
    padded.insert(padded.end(), 100, 0);
    EXPECT_EQ(pre.loadFromMemory(padded.data(), padded.size()), 0) << pre.lastFailureMessage();
    EXPECT_EQ(engine.inputImage.width, 64);
}

TEST_F(PreprocessorTest, CompressedTextChunkIsNotInflatedAndThePictureStillLoads)
{
    // 256 MB of text in a chunk of a few hundred kilobytes: the decoder skips it unread,
    // so loading does not raise the process's peak memory by anything like that.
    const Bytes png = withCompressedText(encode(filled(8, 6, rgba(1, 2, 3, 255)), "PNG"), size_t(256) << 20);
    ASSERT_LT(png.size(), size_t(1) << 20);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    ASSERT_EQ(pre.loadFromMemory(png.data(), png.size()), 0) << pre.lastFailureMessage();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64L * 1024) << "kB";
    EXPECT_EQ(engine.inputImage.width, 8);
    EXPECT_EQ(engine.inputImage.at(7, 5), packBgra(3, 2, 1, 255));
}

namespace {

Bytes withCompressedText(Bytes png, size_t inflated)
{
    // Deflated a megabyte at a time, so the test itself never holds the inflated text.
    std::vector<uint8_t> zeros(size_t(1) << 20, 0);
    std::vector<uint8_t> packed;
    z_stream stream{};
    EXPECT_EQ(deflateInit(&stream, 9), Z_OK);
    std::vector<uint8_t> out(size_t(1) << 16);
    for (size_t done = 0; done <= inflated; done += zeros.size()) {
        const bool last = done + zeros.size() > inflated;
        stream.next_in = zeros.data();
        stream.avail_in = last ? 0u : uInt(zeros.size());
        do {
            stream.next_out = out.data();
            stream.avail_out = uInt(out.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            packed.insert(packed.end(), out.data(), out.data() + (out.size() - stream.avail_out));
        } while (stream.avail_out == 0);
        if (last)
            break;
    }
    deflateEnd(&stream);
    Bytes chunk = {0, 0, 0, 0, 'z', 'T', 'X', 't', 'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};
    chunk.insert(chunk.end(), packed.begin(), packed.end());
    putBigEndian(chunk.data(), uint32_t(chunk.size() - 8));
    const uint32_t crc = pngCrc(chunk.data() + 4, chunk.size() - 4);
    chunk.resize(chunk.size() + 4);
    putBigEndian(chunk.data() + chunk.size() - 4, crc);
    png.insert(png.begin() + 33, chunk.begin(), chunk.end());
    return png;
}

// The picture's 16-bit channel values, R, G, B, A: the library's own values, before
// any rounding to bytes.
std::vector<uint16_t> channels(const Magick::Image& image)
{
    std::vector<uint16_t> values(image.columns() * image.rows() * 4);
    Magick::Image source = image;
    source.write(0, 0, image.columns(), image.rows(), "RGBA", Magick::ShortPixel, values.data());
    return values;
}

} // namespace

// The enhance filter runs on bands of rows with a margin that its passes cannot see
// across: every 16-bit channel value equals filtering the whole picture, for one to
// three passes and any thread count.
TEST_F(PreprocessorTest, EnhanceInBandsEqualsFilteringTheWholePicture)
{
    const int32_t w = 150, h = 700;
    BgraImage pixels = filled(w, h, rgba(0, 0, 0, 255));
    uint32_t state = 12345;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            state = state * 1103515245u + 12345u;
            // Flat areas with noise: neighbours often within the filter's colour distance.
            const int base = ((x / 20 + y / 30) % 3) * 80;
            const int noise = int(state >> 27);
            pixels.at(x, y) = rgba(base + noise, base + 2 * noise, 200 - base, (state >> 20) % 7 == 0 ? 128 : 255);
        }
    for (const int threads : {1, 8}) {
        engine.threadPool.setThreadCount(threads);
        for (int32_t passes = 1; passes <= 3; ++passes) {
            ASSERT_EQ(pre.loadFromBuffer(pixels.data, w, h), 0);
            Magick::Image whole = *pre.image;
            for (int32_t i = 0; i < passes; ++i)
                whole.enhance();
            pre.enhanceInBands(passes);
            EXPECT_EQ(channels(*pre.image), channels(whole)) << threads << " threads, " << passes << " passes";
        }
    }
}

// A picture wider than the library's filter takes is filtered in strips of columns
// with the margin its passes reach: every 16-bit value equals filtering the whole
// picture (here with a narrow strip limit, so that the whole picture can be filtered
// too), through the bands of rows and through the path of pictures lower than the
// filter's window alike. A cancel between strips leaves the picture as it was.
TEST_F(PreprocessorTest, EnhanceInStripsEqualsFilteringTheWholePicture)
{
    struct Case
    {
        int32_t w, h;
        int64_t widest;
    };
    const Case cases[] = {{150, 300, 40}, {150, 300, 57}, {151, 3, 31}, {120, 1, 40}};
    engine.threadPool.setThreadCount(4);
    for (const Case& c : cases) {
        BgraImage pixels = filled(c.w, c.h, 0);
        uint32_t state = 777;
        for (int32_t y = 0; y < c.h; ++y)
            for (int32_t x = 0; x < c.w; ++x) {
                state = state * 1103515245u + 12345u;
                const int base = ((x / 15 + y / 25) % 3) * 80;
                const int noise = int(state >> 27);
                pixels.at(x, y) = rgba(base + noise, base + 2 * noise, 200 - base, 255);
            }
        for (int32_t passes = 1; passes <= 3; ++passes) {
            SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " in strips of " + std::to_string(c.widest)
                         + ", " + std::to_string(passes) + " passes");
            ASSERT_EQ(pre.loadFromBuffer(pixels.data, c.w, c.h), 0);
            Magick::Image whole = *pre.image;
            Preprocessor::enhanceInStrips(whole, passes, engine.threadPool, c.w);
            Magick::Image strips = *pre.image;
            Preprocessor::enhanceInStrips(strips, passes, engine.threadPool, c.widest);
            EXPECT_EQ(channels(strips), channels(whole));
            EXPECT_NE(channels(strips), channels(*pre.image));

            Magick::Image cancelled = *pre.image;
            {
                CancelAtLook cancel(2);
                EXPECT_THROW(Preprocessor::enhanceInStrips(cancelled, passes, engine.threadPool, c.widest),
                             CancelTaskException);
            }
            EXPECT_EQ(channels(cancelled), channels(*pre.image));
        }
    }
}

// At the side limit the library refuses to filter the picture whole; the strips
// filter it as they do a narrower one.
TEST_F(PreprocessorTest, APictureAsWideAsTheSideLimitIsFiltered)
{
    for (const int32_t h : {3, 100}) {
        const int32_t w = int32_t(ImageLibrary::maximumSide);
        BgraImage pixels = filled(w, h, 0);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                pixels.at(x, y) = rgba(uint8_t(100 + (x * 7 + y * 3) % 9), uint8_t((x / 40) % 2 ? 200 : 20), 90, 255);
        pre.filter_type = 1;
        pre.reduce_noise_order = 2;
        ASSERT_EQ(pre.loadFromBuffer(pixels.data, w, h), 0);
        Magick::Image inStrips = *pre.image;
        Preprocessor::enhanceInStrips(inStrips, 2, engine.threadPool, 4000);
        ASSERT_NO_THROW(pre.run()) << h;
        BgraImage expected;
        Preprocessor::readBgraPixels(inStrips, expected);
        for (int64_t i = 0; i < pixels.pixelCount(); ++i)
            ASSERT_EQ(engine.workingImage[i], expected[i]) << h << " " << i;
    }
}

TEST_F(PreprocessorTest, EnhanceOfAPictureSmallerThanTheFilterWindowRepeatsItsEdges)
{
    // The library refuses to enhance a picture under 5 x 5 pixels. Such a picture is
    // filtered as the library filters a larger one, whose pixels beyond the border
    // repeat the edge: as the picture grown to the window by copies of its last column
    // and row. The tiny picture must hold every pixel, filtered, after each run.
    struct Case
    {
        int32_t w, h;
    };
    // 3 x 300 is tall enough to be filtered in bands of rows on the pool.
    const Case cases[] = {{1, 1}, {2, 2}, {4, 4}, {3, 8}, {8, 3}, {100, 2}, {1, 100}, {4, 70}, {3, 300}};
    engine.threadPool.setThreadCount(4);
    pre.filter_type = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        BgraImage pixels = filled(c.w, c.h, rgba(0, 0, 0, 255));
        for (int32_t y = 0; y < c.h; ++y)
            for (int32_t x = 0; x < c.w; ++x) {
                // Close greys, so that the filter averages neighbours, and one far colour.
                const int v = 100 + (x * 5 + y * 3) % 9;
                pixels.at(x, y) = (x + y) % 7 == 3 ? rgba(20, 200, 40, 255) : rgba(v, v + 2, v + 4, 255);
            }
        const int32_t gw = std::max(c.w, 5), gh = std::max(c.h, 5);
        BgraImage grown = filled(gw, gh, 0);
        for (int32_t y = 0; y < gh; ++y)
            for (int32_t x = 0; x < gw; ++x)
                grown.at(x, y) = pixels.at(std::min(x, c.w - 1), std::min(y, c.h - 1));
        ASSERT_EQ(pre.loadFromBuffer(grown.data, gw, gh), 0);
        Magick::Image expected = *pre.image;
        expected.enhance();
        expected.crop(Magick::Geometry(size_t(c.w), size_t(c.h), 0, 0));
        expected.page(Magick::Geometry(0, 0));

        ASSERT_EQ(pre.loadFromBuffer(pixels.data, c.w, c.h), 0);
        pre.reduce_noise_order = 1;
        pre.run();
        ASSERT_EQ(pre.pictureWidth(), c.w);
        ASSERT_EQ(pre.pictureHeight(), c.h);
        EXPECT_EQ(channels(*pre.image), channels(expected));
        BgraImage expectedBytes;
        Preprocessor::readBgraPixels(expected, expectedBytes);
        for (int64_t i = 0; i < pixels.pixelCount(); ++i)
            ASSERT_EQ(engine.workingImage[i], expectedBytes[i]) << i;

        // Three passes of a flat picture leave it flat, whatever the memory held before.
        const BgraImage flat = filled(c.w, c.h, rgba(117, 117, 117, 255));
        ASSERT_EQ(pre.loadFromBuffer(flat.data, c.w, c.h), 0);
        pre.reduce_noise_order = 3;
        pre.run();
        for (int64_t i = 0; i < flat.pixelCount(); ++i)
            ASSERT_EQ(engine.workingImage[i], rgba(117, 117, 117, 255)) << i;
    }
}

TEST_F(PreprocessorTest, FiltersOfAPictureThatFillsTheLibraryMemorySpillToTheDiskCache)
{
    // A picture that takes most of the library's memory bound leaves no room for the
    // second whole-size picture that every filter builds beside it.
    const int32_t w = 200, h = 400;
    BgraImage pixels = filled(w, h, rgba(0, 0, 0, 255));
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const int v = ((x / 9 + y / 13) % 4) * 60 + (x * 7 + y * 3) % 11;
            pixels.at(x, y) = rgba(uint8_t(v), uint8_t(255 - v), uint8_t((v * 3) % 256), 255);
        }
    struct Case
    {
        int32_t type, order;
    };
    const MagickCore::MagickSizeType memory = Magick::ResourceLimits::memory();
    for (const Case& c : {Case{1, 1}, Case{1, 3}, Case{2, 1}, Case{3, 1}}) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.order));
        pre.filter_type = c.type;
        pre.reduce_noise_order = c.order;
        ASSERT_EQ(pre.loadFromBuffer(pixels.data, w, h), 0);
        pre.run();
        const BgraImage expected = engine.workingImage;

        ASSERT_EQ(pre.loadFromBuffer(pixels.data, w, h), 0);
        Magick::ResourceLimits::memory(MagickCore::MagickSizeType(w) * h * sizeof(MagickCore::PixelPacket) * 5 / 4);
        std::string failure;
        try {
            pre.run();
        } catch (const Magick::Exception& error) {
            failure = error.what();
        }
        Magick::ResourceLimits::memory(memory);
        ASSERT_EQ(failure, "");
        ASSERT_EQ(engine.workingImage.width, w);
        ASSERT_EQ(engine.workingImage.height, h);
        for (int64_t i = 0; i < int64_t(w) * h; ++i)
            ASSERT_EQ(engine.workingImage[i], expected[i]) << i;
        // The disk cache is closed again.
        EXPECT_EQ(Magick::ResourceLimits::disk(), 0u);
    }
}

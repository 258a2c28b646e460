#include "Preprocessor.h"

#include "Color4f.h"
#include "CoreEngine.h"
#include "ImageLibrary.h"
#include "NeighbourTables.h"
#include "PixelMap.h"
#include "Shared.h"

#include <Magick++.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <string>

namespace {

// The two lines that a failed load leaves on the standard error stream.
void reportLoadFailure(const std::string& what, size_t columns, size_t rows)
{
    std::cerr << "\nCaught exception: " << what << "\n"
              << "\nImage size: " << columns << " x " << rows << std::endl;
}

// Runs one decoding step. Warnings about damaged data are tolerated when enough of
// the picture was read; an error (truncated or corrupt data, unknown format, refused
// size) is a failed load even when part of the picture was decoded.
bool decodePicture(Magick::Image& picture, const std::function<void(Magick::Image&)>& decode)
{
    try {
        decode(picture);
    } catch (const Magick::Warning& warning) {
        if (picture.columns() < 2 || picture.rows() < 2) {
            reportLoadFailure(warning.what(), picture.columns(), picture.rows());
            return false;
        }
    } catch (const Magick::Exception& error) {
        reportLoadFailure(error.what(), picture.columns(), picture.rows());
        return false;
    }
    return true;
}

bool isPaletteType(Magick::ImageType type)
{
    return type == Magick::PaletteType || type == Magick::PaletteMatteType ||
           type == Magick::PaletteBilevelMatteType;
}

// Builds a library image from width x height BGRA pixels. The image is first created
// at its size (which fails cleanly with an exception when the size is beyond the
// library's resource limits) and then filled: building it straight from the buffer
// ends the process with an assertion inside the library when the size is refused.
Magick::Image imageFromBgra(const uint32_t* pixels, int32_t width, int32_t height)
{
    Magick::Image built(Magick::Geometry(size_t(width), size_t(height)), Magick::Color("black"));
    built.modifyImage();
    if (MagickCore::ImportImagePixels(built.image(), 0, 0, size_t(width), size_t(height), "BGRA",
                                      MagickCore::CharPixel, pixels) == MagickCore::MagickFalse) {
        built.throwImageException();
        throw Magick::ErrorImage("unable to import BGRA pixels");
    }
    return built;
}

} // namespace

Preprocessor::Preprocessor(CoreEngine* engine)
    : shared(&engine->shared),
      workingImage(&engine->workingImage),
      inputImage(&engine->inputImage),
      pixelMap(&engine->pixelMap)
{
    ImageLibrary::initialise();
    image = std::make_unique<Magick::Image>();
}

Preprocessor::~Preprocessor() = default;

int32_t Preprocessor::pictureWidth() const
{
    return int32_t(image->columns());
}

int32_t Preprocessor::pictureHeight() const
{
    return int32_t(image->rows());
}

int Preprocessor::loadFromMemory(const void* bytes, size_t count)
{
    if (bytes == nullptr || count == 0) {
        reportLoadFailure("empty image data (0 bytes)", 0, 0);
        return 1;
    }
    Magick::Image picture;
    if (!decodePicture(picture, [&](Magick::Image& p) { p.read(Magick::Blob(bytes, count)); }))
        return 1;
    return acceptDecodedPicture(picture);
}

int Preprocessor::loadFromBuffer(const uint32_t* pixels, int32_t width, int32_t height)
{
    if (pixels == nullptr || width <= 0 || height <= 0)
        return 1;
    if (int64_t(width) * int64_t(height) > maximumPicturePixels) {
        reportLoadFailure("image too large for the engine", size_t(width), size_t(height));
        return 1;
    }
    Magick::Image picture;
    if (!decodePicture(picture, [&](Magick::Image& p) { p = imageFromBgra(pixels, width, height); }))
        return 1;
    return acceptDecodedPicture(picture);
}

int Preprocessor::acceptDecodedPicture(const Magick::Image& picture)
{
    const size_t columns = picture.columns();
    const size_t rows = picture.rows();
    if (columns == 0 || rows == 0) {
        reportLoadFailure("image has no pixels", columns, rows);
        return 1;
    }
    // Products of width and height in 64 bits: the sides alone may fit 32 bits while their product does not.
    if (columns > size_t(INT32_MAX) || rows > size_t(INT32_MAX) ||
        uint64_t(columns) * uint64_t(rows) > uint64_t(maximumPicturePixels)) {
        reportLoadFailure("image too large for the engine", columns, rows);
        return 1;
    }
    try {
        takeImage(picture);
    } catch (const Magick::Exception& error) {
        reportLoadFailure(error.what(), columns, rows);
        return 1;
    }
    return 0;
}

void Preprocessor::takeImage(const Magick::Image& picture)
{
    // Convert on a handle of our own first, so that a library failure leaves the current
    // picture and input image as they were.
    Magick::Image taken = picture;
    if (isPaletteType(taken.type()))
        taken.type(Magick::TrueColorMatteType);
    // sRGB keeps the file's byte values; the library's "RGB" is linear and would turn grey 128 into 55.
    if (taken.colorSpace() != Magick::sRGBColorspace)
        taken.colorSpace(Magick::sRGBColorspace);
    BgraImage pixels;
    readBgraPixels(taken, pixels);

    *image = taken;
    inputImage->swap(pixels);
    premultiplyAlpha();
    isFiltered = 0;
}

void Preprocessor::readBgraPixels(const Magick::Image& image, BgraImage& target)
{
    const int32_t width = int32_t(image.columns());
    const int32_t height = int32_t(image.rows());
    target.resize(width, height);
    if (target.pixelCount() == 0)
        return;
    // CharPixel with "BGRA" gives the BgraImage byte layout; on the 16-bit library
    // 8-bit values round-trip exactly.
    Magick::Image source = image;
    source.write(0, 0, size_t(width), size_t(height), "BGRA", Magick::CharPixel, target.data);
}

void Preprocessor::writeBgraPixels(Magick::Image& image, const BgraImage& source)
{
    if (source.pixelCount() == 0) {
        image = Magick::Image();
        return;
    }
    image = imageFromBgra(source.data, source.width, source.height);
}

void Preprocessor::writePicture(const BgraImage& source)
{
    writeBgraPixels(*image, source);
}

void Preprocessor::premultiplyAlpha()
{
    const float byteScale = 1.0f / 255.0f;
    const int64_t n = inputImage->pixelCount();
    uint32_t* pixels = inputImage->data;
    for (int64_t i = 0; i < n; ++i) {
        const uint32_t p = pixels[i];
        const uint8_t a = pixelAlpha(p);
        const float s = float(a) * byteScale;
        pixels[i] = packBgra(uint8_t(float(pixelBlue(p)) * s), uint8_t(float(pixelGreen(p)) * s),
                             uint8_t(float(pixelRed(p)) * s), a);
    }
    writeBgraPixels(*image, *inputImage);
}

void Preprocessor::shrinkFactor(int32_t width, int32_t height, int64_t maximumPixels,
                                int32_t& factor, int32_t& newWidth, int32_t& newHeight)
{
    const int64_t pixels = (width > 0 && height > 0) ? int64_t(width) * int64_t(height) : 0;
    int64_t f = 1;
    if (maximumPixels > 0 && pixels > maximumPixels)
        f = int64_t(std::ceil(std::sqrt(double(pixels) / double(maximumPixels))));
    // Beyond the longer side every block is the whole image; this also keeps f in 32 bits.
    f = std::clamp<int64_t>(f, 1, std::max<int64_t>(1, std::max(width, height)));
    factor = int32_t(f);
    // ceil(size / factor) in integers: the floating form size * (1/factor) can land just
    // above a whole number and add an empty column or row.
    newWidth = width > 0 ? int32_t((int64_t(width) + f - 1) / f) : 0;
    newHeight = height > 0 ? int32_t((int64_t(height) + f - 1) / f) : 0;
}

bool Preprocessor::limitImageSize(int64_t maximumPixels)
{
    const int32_t w = inputImage->width;
    const int32_t h = inputImage->height;
    int32_t f = 1;
    int32_t newW = w;
    int32_t newH = h;
    shrinkFactor(w, h, maximumPixels, f, newW, newH);
    if (maximumPixels <= 0 || maximumPixels >= inputImage->pixelCount())
        return false;

    // Block averages of the premultiplied colours, so transparent pixels do not tint
    // their neighbours. Blocks at the right and bottom edges are smaller and are
    // weighted by their own size.
    BgraImage reduced(newW, newH);
    reduced.fill(0);
    Array1D<Color4f> sums(newW);
    const float byteScale = 1.0f / 255.0f;
    for (int32_t y2 = 0; y2 < newH; ++y2) {
        const int32_t n = y2 * f;
        for (int32_t x2 = 0; x2 < newW; ++x2)
            sums[x2] = Color4f{};
        const int32_t bh = std::min(f, h - n);
        for (int32_t dy = 0; dy < bh; ++dy) {
            const uint32_t* row = inputImage->data + int64_t(n + dy) * w;
            for (int32_t x2 = 0; x2 < newW; ++x2) {
                const int32_t x0 = x2 * f;
                const int32_t bw = std::min(f, w - x0);
                const float weight = (1.0f / float(bw)) * (1.0f / float(bh));
                Color4f& sum = sums[x2];
                for (int32_t dx = 0; dx < bw; ++dx) {
                    Color4f c;
                    c.setFromPacked(row[x0 + dx], byteScale);
                    for (int k = 0; k < 4; ++k)
                        sum[k] += c[k] * weight;
                }
            }
        }
        uint32_t* out = reduced.data + int64_t(y2) * newW;
        for (int32_t x2 = 0; x2 < newW; ++x2)
            out[x2] = sums[x2].toPacked(255.0f, 0.5f);
    }

    inputImage->swap(reduced);
    writeBgraPixels(*image, *inputImage);
    isFiltered = 0;
    return true;
}

void Preprocessor::applyFilter()
{
    if (isFiltered || image->columns() == 0 || image->rows() == 0)
        return;
    switch (filter_type) {
    case 1:
        for (int32_t i = 0; i < reduce_noise_order; ++i)
            image->enhance();
        break;
    case 2:
        image->reduceNoise(double(reduce_noise_order));
        break;
    case 3:
        image->despeckle();
        break;
    default:
        return;
    }
    isFiltered = 1;
}

void Preprocessor::run()
{
    applyFilter();
    const int32_t w = pictureWidth();
    const int32_t h = pictureHeight();
    workingImage->resize(w, h);
    pixelMap->init(w, h);
    setNeighbourTables();
    readBgraPixels(*image, *workingImage);
}

void Preprocessor::paletteSize(int32_t width, int32_t height, int32_t& scaledWidth, int32_t& scaledHeight)
{
    scaledWidth = width;
    scaledHeight = height;
    const int64_t pixels = (width > 0 && height > 0) ? int64_t(width) * int64_t(height) : 0;
    if (pixels <= paletteScaleThreshold)
        return;
    const double s = std::sqrt(paletteTargetPixels / double(pixels));
    // A very thin picture would otherwise scale to a side of 0.
    scaledWidth = std::max(1, int32_t(s * width + 0.5));
    scaledHeight = std::max(1, int32_t(s * height + 0.5));
}

void Preprocessor::runForPalette()
{
    applyFilter();
    Magick::Image copy = *image;
    const int32_t w = pictureWidth();
    const int32_t h = pictureHeight();
    int32_t scaledW = w;
    int32_t scaledH = h;
    paletteSize(w, h, scaledW, scaledH);
    if (scaledW != w || scaledH != h) {
        Magick::Geometry geometry{size_t(scaledW), size_t(scaledH)};
        // Exactly this size: keeping the aspect ratio could come out one pixel off.
        geometry.aspect(true);
        if (shared->is_anti_aliased) {
            copy.filterType(Magick::TriangleFilter);
            copy.zoom(geometry);
        } else {
            copy.sample(geometry);
        }
    }
    const int32_t cw = int32_t(copy.columns());
    const int32_t ch = int32_t(copy.rows());
    workingImage->resize(cw, ch);
    pixelMap->init(cw, ch);
    setNeighbourTables();
    readBgraPixels(copy, *workingImage);
}

void Preprocessor::blurredCopy(BgraImage& target)
{
    applyFilter();
    if (image->columns() == 0 || image->rows() == 0) {
        target.resize(0, 0);
        return;
    }
    Magick::Image copy = *image;
    blurPicture(copy);
    readBgraPixels(copy, target);
}

void Preprocessor::blurPicture(Magick::Image& picture)
{
    // A Gaussian of sigma 0.75 over radius 1.5 reaches the whole 5 x 5 block (the library
    // makes a kernel of width 2 * ceil(r) + 1). Given 1.5 itself, this library version
    // fills that kernel wrongly (the 3 x 3 weights scattered over the 5 x 5 block);
    // given 2 it builds the correct normalised 5 x 5 kernel, outer ring included.
    picture.gaussianBlur(blurRadius, blurSigma);
}

void Preprocessor::setNeighbourTables()
{
    NeighbourTables::setWidths(workingImage->width, pixelMap->width());
}

#pragma once
// Image input and preprocessing: the engine's only contact with the image library.
// Decodes an image file held in memory (or takes a BGRA pixel buffer) into the
// premultiplied input image, reduces over-large pictures by block averaging, applies
// the configured noise filter once per picture, and fills the working image and sizes
// the label map before each engine stage.
//
// The library picture is held through a pointer so that the image library's headers
// (and their many macros) stay out of every file that includes the engine.

#include "BgraImage.h"
#include "ImageLibrary.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Magick {
class Image;
}

class CoreEngine;
class PixelMap;
class ThreadPool;
struct Shared;

// Why a picture did not load.
enum class LoadFailure {
    None,
    // Not one of the accepted raster formats (recognised by content, never by name).
    UnsupportedFormat,
    // The data ends before the picture does, or the decoder lost pixels on the way.
    Truncated,
    // Beyond the image library's memory or size bound.
    TooLargeForMemory,
    // A side longer than the library's side limit (ImageLibrary::maximumSide).
    SideTooLong,
    // A recognised format whose data the decoder refuses.
    Damaged,
    // Decoded, but without pixels (0 x 0, or below 2 x 2 with a decoder warning).
    NoPixels,
};

// The reason as it appears in messages ("truncated", "too large for memory", "wider or
// taller than 16000 pixels", ...).
const char* loadFailureText(LoadFailure failure);

class Preprocessor
{
public:
    explicit Preprocessor(CoreEngine* engine);
    ~Preprocessor();
    Preprocessor(const Preprocessor&) = delete;
    Preprocessor& operator=(const Preprocessor&) = delete;

    // 1 enhance, 2 reduce noise, 3 despeckle; any other value applies no filter.
    int32_t filter_type = 1;
    // Number of enhance passes (filter 1) or the reduce-noise radius (filter 2).
    int32_t reduce_noise_order = 1;

    // The current picture: premultiplied after loading, filtered after applyFilter().
    // Never null; empty (0 x 0) until an image has been loaded.
    std::unique_ptr<Magick::Image> image;
    // 0 until the filter has been applied to the current picture.
    uint8_t isFiltered = 0;

    Shared* shared;
    BgraImage* workingImage;
    BgraImage* inputImage;
    PixelMap* pixelMap;
    // Splits the blurred copy by rows.
    ThreadPool* pool;

    // Answers true when a decode is to stop; asked from the decoding thread while the
    // image library reads and between the steps after it.
    using CancelCheck = std::function<bool()>;

    // Decodes a whole image file held in memory. 0 on success, 1 on failure; the reason
    // is then in lastFailure() and lastFailureDetail(). Nothing is written to the
    // standard streams: the caller, who knows the file's name, reports it. When
    // `cancelled` answers true the decode stops and CancelTaskException is thrown; the
    // current picture and input image are then as they were.
    int loadFromMemory(const void* bytes, size_t count, const CancelCheck& cancelled = {});
    // Takes width x height straight-alpha pixels, bytes B, G, R, A (the clipboard path).
    // 0 on success, 1 on failure; 1 at once, leaving the picture as it was, for an empty buffer.
    int loadFromBuffer(const uint32_t* pixels, int32_t width, int32_t height);
    LoadFailure lastFailure() const { return failure_; }
    // The image library's own words for the last failure (may be empty).
    const std::string& lastFailureDetail() const { return failureDetail_; }
    // "truncated (premature end of ...)": the reason with the library's words, one line.
    std::string lastFailureMessage() const;
    // An image library message on one line, without the program name and source position.
    static std::string libraryText(const std::string& message);

    // Decodes an image file held in memory into picture: the format is recognised from
    // the first bytes and only the accepted raster formats are decoded, each by its own
    // reader, first frame only. Warnings that leave every pixel in place are tolerated
    // from 2 x 2 pixels up; warnings that mean lost pixels (a truncated or corrupt
    // JPEG) fail like errors. The first attempt runs in memory only; one that fails as
    // damaged or too large, which may mean no more than the memory bound, is repeated
    // with the disk cache open (ImageLibrary::DiskCachePermit) when the header's size is
    // within the program's size limits, and is too large for memory when it is beyond
    // them. Any thread; used for thumbnails as well.
    //
    // The picture is laid out as image viewers show the file: opaque where the file
    // has no alpha channel (a BMP or TGA whose header declares none included: the
    // library takes a 32-bit pixel's unused fourth byte for alpha) and where a BMP's or
    // TGA's alpha is 0 in every pixel, and a GIF's first frame at its place on the
    // logical screen (transparent around it). The orientation the file declares (a
    // TGA stored bottom-up, an EXIF or TIFF Orientation tag) is left to
    // readShownPixels: the picture keeps its stored rows and its orientation(). The
    // size limits are checked on the layout as shown, before any pixel is turned. When
    // `cancelled` answers true the library's reader is stopped and CancelTaskException
    // is thrown.
    static LoadFailure decode(const void* bytes, size_t count, Magick::Image& picture, std::string& detail,
                              const CancelCheck& cancelled = {});
    // Gives the place for the width x height pixels of a picture as shown, row after
    // row; the place stays its giver's. May throw std::bad_alloc.
    using PixelDestination = std::function<uint32_t*(int32_t width, int32_t height)>;
    // decode(), then the picture's pixels as straight (not premultiplied) BGRA after the
    // conversions that loading makes (palette to true colour, colours to sRGB), read as
    // shown straight into the destination: the picture that loading premultiplies,
    // without a copy of it on the way. Thumbnails use it. After a failure the
    // destination's pixels mean nothing.
    static LoadFailure decodeStraight(const void* bytes, size_t count, const PixelDestination& destination,
                                      std::string& detail, ThreadPool* pool = nullptr);
    // The conversions every decoded picture takes before its pixels are read: a palette
    // picture becomes true colour with alpha, the colours sRGB.
    static void toTrueColourSrgb(Magick::Image& picture);

    // Makes a decoded library image the current picture (shared, not deep-copied) and
    // fills the premultiplied input image from it.
    void takeImage(const Magick::Image& picture);

    // Sizes the target to the image and exports its pixels with the map "BGRA", in
    // bands of rows on the pool when one is given (on one thread when the picture is
    // in the disk cache).
    static void readBgraPixels(const Magick::Image& image, BgraImage& target, ThreadPool* pool = nullptr);
    // The picture's pixels as shown, with the map "BGRA": its orientation() applied as
    // they are read, each pixel where the library's own turn puts it, into the
    // destination sized to the shown picture (width and height swapped by the
    // orientations that turn it a quarter). No turned copy of the picture is made,
    // in memory or in the disk cache: besides the destination, a band of rows per
    // thread. In bands of rows on the pool when one is given (on one thread when the
    // picture is in the disk cache), with a look at `cancelled` by the calling thread
    // whenever each thread has read up to kReadPixelsPerLook pixels, so that a cancel
    // waits some milliseconds at most.
    static void readShownPixels(const Magick::Image& picture, const PixelDestination& destination,
                                ThreadPool* pool = nullptr, const CancelCheck& cancelled = {});
    // readShownPixels into the target, sized to the shown picture.
    static void readShownPixels(const Magick::Image& picture, BgraImage& target, ThreadPool* pool = nullptr,
                                const CancelCheck& cancelled = {});
    static constexpr int64_t kReadPixelsPerLook = int64_t(1) << 20;
    // Replaces the library image by one built from the source's pixels ("BGRA"); the
    // old one is released first, so on a library failure the image is empty.
    // Does not change isFiltered.
    static void writeBgraPixels(Magick::Image& image, const BgraImage& source);
    // writeBgraPixels into the current picture (the controller's flattening uses it).
    void writePicture(const BgraImage& source);
    // The picture changed behind the preprocessor's back (flattening): the next run
    // filters it again.
    void markStale() { isFiltered = 0; }

    void premultiplyAlpha();
    // trunc(channel * alpha / 255) for blue, green and red of every pixel (in parts on
    // the pool when one is given).
    static void premultiply(BgraImage& pixels, ThreadPool* pool = nullptr);

    // factor = ceil(sqrt(width*height / maximumPixels)), new size = ceil(size / factor).
    static void shrinkFactor(int32_t width, int32_t height, int64_t maximumPixels, int32_t& factor, int32_t& newWidth,
                             int32_t& newHeight);
    // Reduces the picture by block averaging when it has more than maximumPixels
    // pixels; true when it did. When the image library refuses the reduced picture, the
    // exception passes on, the input image keeps the full-size pixels and the library
    // picture is empty until a stage builds it again from them.
    bool limitImageSize(int64_t maximumPixels);

    void applyFilter();
    // The library's enhance filter, passes times, on bands of rows on the pool; a picture
    // smaller than the filter's 5 x 5 window is filtered whole, grown to the window by
    // repeating its edge pixels and cropped back after each pass. A picture wider than
    // kWidestEnhanced is filtered in strips of columns (enhanceInStrips).
    void enhanceInBands(int32_t passes);
    // The same on any picture: strips of at most `widest` columns, each with the margin
    // of columns its passes reach, filtered in turn with a look at the cancel before
    // each and put together once all are done. Every value equals filtering the whole
    // picture, where the library takes it whole.
    static void enhanceInStrips(Magick::Image& picture, int32_t passes, ThreadPool& pool, int64_t widest);
    // Rows (and columns) a pass of the enhance filter reaches; rows per band, at least.
    static constexpr int32_t kEnhanceReach = 2;
    static constexpr int64_t kMinEnhanceBandRows = 64;
    // The widest picture the library's enhance filter takes: it reads kEnhanceReach
    // columns beyond each side, and refuses a row longer than its side limit.
    static constexpr int64_t kWidestEnhanced = int64_t(ImageLibrary::maximumSide) - 2 * kEnhanceReach;
    // Filter once, then fill the working image and size the label map to the picture.
    void run();
    // As run(), but on a copy of the picture scaled to about 150000 pixels when it has
    // more than 200000 (the palette search needs no more).
    void runForPalette();
    // The filtered picture blurred with a Gaussian of sigma 0.75 over the 5 x 5 block:
    // the library's blur, byte for byte, computed on the thread pool (GaussianBlur)
    // whenever the library's kernel and border rule are the expected ones.
    void blurredCopy(BgraImage& target);
    // The blur of blurredCopy() applied to a library image: the normalised 5 x 5 kernel
    // exp(-(dx^2 + dy^2) / (2 sigma^2)), sigma 0.75.
    static void blurPicture(Magick::Image& picture);
    static constexpr double blurRadius = 2.0;
    static constexpr double blurSigma = 0.75;
    void setNeighbourTables();

    int32_t pictureWidth() const;
    int32_t pictureHeight() const;

    // Pictures above this many pixels are refused: the engine indexes pixels with 32-bit ints.
    static constexpr int64_t maximumPicturePixels = INT32_MAX;
    // The palette-stage picture: scaled when above paletteScaleThreshold pixels, to about
    // paletteTargetPixels.
    static constexpr int64_t paletteScaleThreshold = 200000;
    static constexpr double paletteTargetPixels = 150000.0;
    // The scaled size that runForPalette() uses for a width x height picture (each side at least 1).
    static void paletteSize(int32_t width, int32_t height, int32_t& scaledWidth, int32_t& scaledHeight);

private:
    struct BlurKernel
    {
        bool valid = false;
        double weights[25] = {};
    };
    // The library's blur kernel, made once; not valid when it is not the expected 5 x 5.
    static const BlurKernel& blurKernel();

    // enhanceInStrips() on a picture the library's filter takes whole: in bands of rows
    // on the pool, each with the margin of rows its passes reach.
    static void enhanceBands(Magick::Image& picture, int32_t passes, ThreadPool& pool);

    int acceptDecodedPicture(Magick::Image& picture, const CancelCheck& cancelled = {});
    int fail(LoadFailure failure, const std::string& detail);
    // takeImage on a handle the caller gives up: converted in place and released
    // before the premultiplied picture is built. A cancel between its steps leaves the
    // current picture and input image as they were.
    void adopt(Magick::Image& taken, const CancelCheck& cancelled = {});

    LoadFailure failure_ = LoadFailure::None;
    std::string failureDetail_;
};

#include "Preprocessor.h"

#include "CancelTaskException.h"
#include "Color4f.h"
#include "CoreEngine.h"
#include "GaussianBlur.h"
#include "ImageLibrary.h"
#include "NeighbourTables.h"
#include "PictureFile.h"
#include "PixelMap.h"
#include "ProgressHook.h"
#include "Shared.h"
#include "ThreadPool.h"

#include <Magick++.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

// Rows filled between two looks at the cancel when a picture is built from pixels.
constexpr int64_t kCancellableImportRows = 256;
// Rows per band, at least, when a picture's pixels are exported band by band.
constexpr int64_t kMinExportBandRows = 32;
// Pixels per part of the premultiplication, at least.
constexpr int64_t kMinPremultiplyPart = 16384;
// Pixels read per band when the alpha of a picture is looked through.
constexpr int64_t kAlphaScanPixels = 65536;
// Stored rows per band when a picture's pixels are read as shown: a band that turns a
// quarter writes runs this long into the shown rows, two cache lines each.
constexpr int64_t kShownBandRows = 32;

void throwIfCancelled(const Preprocessor::CancelCheck& cancelled)
{
    if (cancelled && cancelled())
        throw CancelTaskException();
}

// The pool that reads the picture's pixels side by side: pixels in memory are read in
// place. A picture in the disk cache is read through one buffer that every thread the
// library did not start shares, so it is read on one thread.
ThreadPool* readersOf(const Magick::Image& picture, ThreadPool* pool)
{
    const MagickCore::CacheType cache = MagickCore::GetImagePixelCacheType(picture.constImage());
    return cache == MagickCore::MemoryCache || cache == MagickCore::MapCache ? pool : nullptr;
}

// Exports the picture's pixels with the map "BGRA" as values of the given type and
// size to target, in bands of rows side by side: each band reads its own rows of the
// one picture.
void exportBgra(const Magick::Image& picture, Magick::StorageType type, size_t valueSize, void* target,
                ThreadPool* pool)
{
    const int64_t columns = int64_t(picture.columns());
    const int64_t rows = int64_t(picture.rows());
    ThreadPool* const readers = readersOf(picture, pool);
    const int32_t bands = ThreadPool::partCount(rows, kMinExportBandRows);
    ThreadPool::runOn(readers, bands, [&](int32_t k) {
        const int64_t begin = ThreadPool::partBegin(rows, bands, k);
        const int64_t end = ThreadPool::partBegin(rows, bands, k + 1);
        Magick::Image source = picture;
        source.write(0, ssize_t(begin), size_t(columns), size_t(end - begin), "BGRA", type,
                     static_cast<char*>(target) + size_t(begin * columns) * 4 * valueSize);
    });
}

// How an orientation turns the stored picture into the shown one, as the library's
// own turn does: the stored pixel (c, r) of a w x h picture is shown at (x, y) with
// x = c or w - 1 - c and y = r or h - 1 - r; when the turn swaps the sides (shown
// h x w), x = r or h - 1 - r and y = c or w - 1 - c.
struct Turn
{
    bool swapsSides = false;
    // x counts down.
    bool mirrorsX = false;
    // y counts down.
    bool mirrorsY = false;
};

Turn turnOf(Magick::OrientationType orientation)
{
    switch (orientation) {
    case Magick::TopRightOrientation: return {false, true, false};
    case Magick::BottomRightOrientation: return {false, true, true};
    case Magick::BottomLeftOrientation: return {false, false, true};
    case Magick::LeftTopOrientation: return {true, false, false};
    case Magick::RightTopOrientation: return {true, true, false};
    case Magick::RightBottomOrientation: return {true, true, true};
    case Magick::LeftBottomOrientation: return {true, false, true};
    // Upright, undefined, or a value the library does not turn either.
    default: return {};
    }
}

// Reads the stored rows top .. top + count - 1 as "BGRA" into their place in the shown
// picture. A band that keeps the sides is read straight into its shown rows (row by
// row when they come in reverse order) and mirrored there; one that swaps them is read
// into `buffer` (count stored rows) and written out column by column, each stored
// column a run of count pixels in its shown row.
void readShownBand(const Magick::Image& picture, Turn turn, int64_t top, int64_t count, uint32_t* shown,
                   uint32_t* buffer)
{
    const int64_t columns = int64_t(picture.columns());
    const int64_t rows = int64_t(picture.rows());
    Magick::Image source = picture;
    if (!turn.swapsSides) {
        if (turn.mirrorsY)
            for (int64_t r = top; r < top + count; ++r)
                source.write(0, ssize_t(r), size_t(columns), 1, "BGRA", Magick::CharPixel,
                             shown + (rows - 1 - r) * columns);
        else
            source.write(0, ssize_t(top), size_t(columns), size_t(count), "BGRA", Magick::CharPixel,
                         shown + top * columns);
        if (turn.mirrorsX)
            for (int64_t r = top; r < top + count; ++r) {
                uint32_t* row = shown + (turn.mirrorsY ? rows - 1 - r : r) * columns;
                std::reverse(row, row + columns);
            }
        return;
    }
    source.write(0, ssize_t(top), size_t(columns), size_t(count), "BGRA", Magick::CharPixel, buffer);
    // Shown rows are `rows` pixels long. Neighbouring columns read the same cache lines
    // of the buffer, so it is read from the cache but once from memory.
    const int64_t left = turn.mirrorsX ? rows - top - count : top;
    for (int64_t c = 0; c < columns; ++c) {
        uint32_t* out = shown + (turn.mirrorsY ? columns - 1 - c : c) * rows + left;
        const uint32_t* in = buffer + c;
        if (turn.mirrorsX)
            for (int64_t i = 0; i < count; ++i)
                out[count - 1 - i] = in[i * columns];
        else
            for (int64_t i = 0; i < count; ++i)
                out[i] = in[i * columns];
    }
}

// Runs work(task, begin, end) over the units [0, total) in rounds: in each, every
// thread of the pool (or the calling thread alone) takes a run of up to perTask units,
// and the calling thread looks at the cancel before each round.
void inRounds(ThreadPool* pool, int64_t total, int64_t perTask, const Preprocessor::CancelCheck& cancelled,
              const std::function<void(int32_t task, int64_t begin, int64_t end)>& work)
{
    const int64_t tasks = pool ? pool->threadCount() : 1;
    for (int64_t first = 0; first < total; first += perTask * tasks) {
        throwIfCancelled(cancelled);
        const int64_t count = std::min(total - first, perTask * tasks);
        const int32_t parts = int32_t(std::min(tasks, count));
        ThreadPool::runOn(pool, parts, [&](int32_t k) {
            work(k, first + ThreadPool::partBegin(count, parts, k), first + ThreadPool::partBegin(count, parts, k + 1));
        });
    }
}

bool containsAny(const std::string& text, std::initializer_list<const char*> words)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* w : words)
        if (lower.find(w) != std::string::npos)
            return true;
    return false;
}

// Decoder messages that mean pixels were lost: the data ended early or a part of it
// could not be decoded and was filled in.
bool meansLostPixels(const std::string& text)
{
    return containsAny(text, {"premature end", "unexpected end", "end of file", "end-of-file", "truncat",
                              "insufficient image data", "corrupt jpeg data", "resync", "huffman", "read error",
                              "not enough"});
}

// True when a format with a closing marker lacks it: the file was cut short.
bool lacksEndMarker(const std::string& format, const uint8_t* bytes, size_t count)
{
    if (format == "PNG") {
        static const uint8_t iend[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
        return count < 12 || std::search(bytes, bytes + count, iend, iend + 12) == bytes + count;
    }
    if (format == "JPEG") {
        // Some writers pad after the end-of-image marker, so look for it anywhere after the header.
        for (size_t i = count; i-- > 2;)
            if (bytes[i - 1] == 0xff && bytes[i] == 0xd9)
                return false;
        return true;
    }
    if (format == "GIF") {
        size_t end = count;
        while (end > 0 && bytes[end - 1] == 0)
            --end;
        return end == 0 || bytes[end - 1] != 0x3b;
    }
    return false;
}

// The exception's text with that of every exception nested in it: the library often
// puts the decoder's reason in a nested one and "No image was loaded." on top.
std::string fullText(const Magick::Exception& error)
{
    std::string text = error.what();
    for (const Magick::Exception* n = error.nested(); n != nullptr; n = n->nested())
        text += std::string("; ") + n->what();
    return text;
}

bool isResourceLimit(const Magick::Exception& error)
{
    for (const Magick::Exception* e = &error; e != nullptr; e = e->nested())
        if (dynamic_cast<const Magick::ErrorResourceLimit*>(e) || dynamic_cast<const Magick::WarningResourceLimit*>(e))
            return true;
    return false;
}

uint32_t bigEndian32(const uint8_t* b)
{
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | uint32_t(b[3]);
}

uint32_t littleEndian32(const uint8_t* b)
{
    return uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | uint32_t(b[0]);
}

// Which of the program's size limits a width x height picture passes: a side beyond
// the side limit, or more pixels than `largest`; detail then names the size.
LoadFailure checkSizeLimits(uint64_t width, uint64_t height, uint64_t largest, std::string& detail)
{
    const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width > ImageLibrary::maximumSide || height > ImageLibrary::maximumSide) {
        detail = size;
        return LoadFailure::SideTooLong;
    }
    if (width * height > largest) {
        detail = size + ", more than the " + std::to_string(largest) + " the decoding bound allows";
        return LoadFailure::TooLargeForMemory;
    }
    return LoadFailure::None;
}

// The size limits applied to the header of a format that states its size up front.
// The library refuses a file beyond them too, but often without saying why, so the
// size is checked here first.
LoadFailure headerSizeLimits(const std::string& format, const uint8_t* b, size_t count, std::string& detail)
{
    uint64_t width = 0;
    uint64_t height = 0;
    if (format == "PNG" && count >= 24) {
        width = bigEndian32(b + 16);
        height = bigEndian32(b + 20);
    } else if (format == "GIF" && count >= 10) {
        width = uint64_t(b[6]) | uint64_t(b[7]) << 8;
        height = uint64_t(b[8]) | uint64_t(b[9]) << 8;
    } else if (format == "BMP" && count >= 26 && littleEndian32(b + 14) >= 40) {
        width = uint64_t(std::abs(int64_t(int32_t(littleEndian32(b + 18)))));
        height = uint64_t(std::abs(int64_t(int32_t(littleEndian32(b + 22)))));
    } else if (format == "PSD" && count >= 22) {
        height = bigEndian32(b + 14);
        width = bigEndian32(b + 18);
    } else {
        return LoadFailure::None;
    }
    const LoadFailure failure = checkSizeLimits(width, height, ImageLibrary::maximumArea, detail);
    if (failure == LoadFailure::TooLargeForMemory)
        detail = "the picture's size is beyond the decoding bound";
    return failure;
}

LoadFailure classifyError(const Magick::Exception& error)
{
    const std::string text = fullText(error);
    if (isResourceLimit(error)
        || containsAny(text, {"exceeds limit", "resources exhausted", "memory allocation failed", "too large",
                              "exceeds the maximum"}))
        return LoadFailure::TooLargeForMemory;
    if (meansLostPixels(text))
        return LoadFailure::Truncated;
    if (dynamic_cast<const Magick::ErrorMissingDelegate*>(&error) || dynamic_cast<const Magick::ErrorPolicy*>(&error)
        || containsAny(text, {"no decode delegate"}))
        return LoadFailure::UnsupportedFormat;
    return LoadFailure::Damaged;
}

// The library's message on one line, each part without its "program: " head and its
// "`file' @ source/position" tail.
std::string oneLine(const std::string& text)
{
    std::string line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("; ", start);
        if (end == std::string::npos)
            end = text.size();
        std::string part = text.substr(start, end - start);
        const size_t colon = part.find(": ");
        if (colon != std::string::npos && colon < 40 && part.find(' ') > colon)
            part = part.substr(colon + 2);
        const size_t at = part.find(" `");
        if (at != std::string::npos && part.find("' @ ", at) != std::string::npos)
            part = part.substr(0, at);
        if (!part.empty() && line.find(part) == std::string::npos)
            line += (line.empty() ? "" : "; ") + part;
        start = end + 2;
    }
    for (char& c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    return line;
}

bool isPaletteType(Magick::ImageType type)
{
    return type == Magick::PaletteType || type == Magick::PaletteMatteType || type == Magick::PaletteBilevelMatteType;
}

// Builds a library image from width x height BGRA pixels. The image is first created
// at its size (which fails cleanly with an exception when the size is beyond the
// library's resource limits) and then filled: building it straight from the buffer
// ends the process with an assertion inside the library when the size is refused.
// With a cancel check the pixels are filled in bands of rows, with a look at the
// cancel before each: a large picture takes a good part of a second.
Magick::Image imageFromBgra(const uint32_t* pixels, int32_t width, int32_t height,
                            const Preprocessor::CancelCheck& cancelled = {})
{
    Magick::Image built(Magick::Geometry(size_t(width), size_t(height)), Magick::Color("black"));
    built.modifyImage();
    const int64_t rows = height;
    const int64_t bandRows = cancelled ? kCancellableImportRows : rows;
    for (int64_t top = 0; top < rows; top += bandRows) {
        throwIfCancelled(cancelled);
        const int64_t count = std::min(bandRows, rows - top);
        if (MagickCore::ImportImagePixels(built.image(), 0, ssize_t(top), size_t(width), size_t(count), "BGRA",
                                          MagickCore::CharPixel, pixels + top * int64_t(width))
            == MagickCore::MagickFalse) {
            built.throwImageException();
            throw Magick::ErrorImage("unable to import BGRA pixels");
        }
    }
    return built;
}

// One pass of the library's enhance filter over a picture narrower or lower than the
// filter's 5 x 5 window. The library refuses such a picture and leaves one without
// pixels in its place (whose export writes nothing). The pass runs instead on the
// picture grown to the window by repeating its last column and row, which are the
// pixels the filter reads beyond the border of a larger picture, and is cropped back.
void enhanceSmallPicture(Magick::Image& picture, int32_t window)
{
    const int64_t columns = int64_t(picture.columns());
    const int64_t rows = int64_t(picture.rows());
    const int64_t grownColumns = std::max<int64_t>(columns, window);
    const int64_t grownRows = std::max<int64_t>(rows, window);
    // 16-bit values carry the library's own values unchanged.
    std::vector<uint16_t> values(size_t(columns * rows * 4));
    exportBgra(picture, Magick::ShortPixel, sizeof(uint16_t), values.data(), nullptr);
    std::vector<uint16_t> grownValues(size_t(grownColumns * grownRows * 4));
    for (int64_t y = 0; y < grownRows; ++y)
        for (int64_t x = 0; x < grownColumns; ++x) {
            const uint16_t* from = values.data() + (std::min(y, rows - 1) * columns + std::min(x, columns - 1)) * 4;
            std::copy(from, from + 4, grownValues.data() + (y * grownColumns + x) * 4);
        }
    Magick::Image grown(Magick::Geometry(size_t(grownColumns), size_t(grownRows)), Magick::Color("black"));
    grown.modifyImage();
    if (MagickCore::ImportImagePixels(grown.image(), 0, 0, size_t(grownColumns), size_t(grownRows), "BGRA",
                                      MagickCore::ShortPixel, grownValues.data())
        == MagickCore::MagickFalse) {
        grown.throwImageException();
        throw Magick::ErrorImage("unable to import BGRA pixels");
    }
    grown.enhance();
    grown.crop(Magick::Geometry(size_t(columns), size_t(rows), 0, 0));
    grown.page(Magick::Geometry(0, 0));
    picture = grown;
}

// The library's progress monitor during a read: the reader stops at its next report of
// progress once the decode is to be cancelled.
MagickCore::MagickBooleanType keepReading(const char*, const MagickCore::MagickOffsetType,
                                          const MagickCore::MagickSizeType, void* clientData)
{
    const auto* cancelled = static_cast<const Preprocessor::CancelCheck*>(clientData);
    return (*cancelled)() ? MagickCore::MagickFalse : MagickCore::MagickTrue;
}

// Watches a read for a cancel while it lives. The monitor is taken off the picture
// again at the end: the library copies it into every picture it derives from this one,
// and the check it points to lives no longer than the decode.
class ReadWatch
{
public:
    ReadWatch(Magick::Image& picture, const Preprocessor::CancelCheck& cancelled)
        : picture_(picture)
        , watching_(bool(cancelled))
    {
        if (watching_)
            MagickCore::SetImageInfoProgressMonitor(picture_.imageInfo(), keepReading,
                                                    const_cast<Preprocessor::CancelCheck*>(&cancelled));
    }
    ~ReadWatch()
    {
        if (!watching_)
            return;
        MagickCore::SetImageInfoProgressMonitor(picture_.imageInfo(), nullptr, nullptr);
        MagickCore::SetImageProgressMonitor(picture_.image(), nullptr, nullptr);
    }
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

private:
    Magick::Image& picture_;
    bool watching_;
};

// One attempt of the recognised format's reader at the whole data, under the library's
// limits as they are.
LoadFailure decodeOnce(const std::string& format, const uint8_t* bytes, size_t count, Magick::Image& picture,
                       std::string& detail, const Preprocessor::CancelCheck& cancelled)
{
    detail.clear();
    try {
        // The recognised format's reader and no other: the library does not guess again
        // from the content or from a name.
        picture.magick(format);
        picture.subImage(0);
        picture.subRange(1);
        picture.defineValue("png", "chunk-malloc-max", std::to_string(ImageLibrary::maximumChunkBytes));
        picture.defineValue("png", "chunk-cache-max", std::to_string(ImageLibrary::chunkCacheLimit));
        const ReadWatch watch(picture, cancelled);
        picture.read(Magick::Blob(bytes, count));
    } catch (const Magick::Warning& warning) {
        const std::string text = fullText(warning);
        detail = oneLine(text);
        if (meansLostPixels(text))
            return LoadFailure::Truncated;
        if (picture.columns() < 2 || picture.rows() < 2) {
            // Nothing usable: an error the library reported at warning level.
            const LoadFailure failure = classifyError(warning);
            if (failure == LoadFailure::TooLargeForMemory)
                return failure;
            if (lacksEndMarker(format, bytes, count))
                return LoadFailure::Truncated;
            return picture.columns() == 0 || picture.rows() == 0 ? LoadFailure::Damaged : LoadFailure::NoPixels;
        }
    } catch (const Magick::Exception& error) {
        detail = oneLine(fullText(error));
        const LoadFailure failure = classifyError(error);
        // The library often says no more than "no image was loaded": a missing closing
        // marker tells a cut file from a damaged one.
        if (failure != LoadFailure::TooLargeForMemory && lacksEndMarker(format, bytes, count))
            return LoadFailure::Truncated;
        return failure;
    } catch (const std::bad_alloc&) {
        detail.clear();
        return LoadFailure::TooLargeForMemory;
    }
    if (picture.columns() == 0 || picture.rows() == 0)
        return LoadFailure::NoPixels;
    detail.clear();
    return LoadFailure::None;
}

// True when a BMP's header declares no alpha channel: no compression (BI_RGB, where
// the fourth byte of a 32-bit pixel is unused), run-length compression, or bit fields
// without an alpha mask. Other compressions (alpha bit fields, embedded JPEG or PNG)
// and the short OS/2 header are left to the decoder.
bool bmpDeclaresNoAlpha(const uint8_t* b, size_t count)
{
    constexpr size_t fileHeader = 14;
    if (count < fileHeader + 20)
        return false;
    const uint32_t infoSize = littleEndian32(b + fileHeader);
    if (infoSize < 40)
        return false;
    const uint32_t compression = littleEndian32(b + fileHeader + 16);
    constexpr uint32_t rgb = 0, rle8 = 1, rle4 = 2, bitFields = 3;
    if (compression == rgb || compression == rle8 || compression == rle4)
        return true;
    if (compression != bitFields)
        return false;
    // The alpha mask follows the colour masks inside headers of 56 bytes and more; a
    // 40-byte header is followed by the three colour masks only.
    constexpr size_t alphaMask = fileHeader + 52;
    return infoSize < 56 || count < alphaMask + 4 || littleEndian32(b + alphaMask) == 0;
}

// True when a TGA's header declares no alpha: the low four bits of its image
// descriptor count the alpha bits of a pixel. The library takes the fourth byte of a
// 32-bit TGA for alpha all the same.
bool tgaDeclaresNoAlpha(const uint8_t* b, size_t count)
{
    constexpr size_t descriptor = 17;
    return count > descriptor && (b[descriptor] & 0x0f) == 0;
}

// True when every pixel's alpha, read as a byte, is 0. Read in bands of rows that
// stop at the first pixel that is not fully transparent.
bool alphaIsZeroEverywhere(const Magick::Image& picture)
{
    const int64_t columns = int64_t(picture.columns());
    const int64_t rows = int64_t(picture.rows());
    const int64_t bandRows = std::max<int64_t>(1, kAlphaScanPixels / std::max<int64_t>(1, columns));
    std::vector<uint8_t> alpha;
    Magick::Image source = picture;
    for (int64_t top = 0; top < rows; top += bandRows) {
        const int64_t count = std::min(bandRows, rows - top);
        alpha.resize(size_t(count * columns));
        source.write(0, ssize_t(top), size_t(columns), size_t(count), "A", Magick::CharPixel, alpha.data());
        if (std::any_of(alpha.begin(), alpha.end(), [](uint8_t a) { return a != 0; }))
            return false;
    }
    return true;
}

// Whether the picture is shown opaque whatever alpha the library read. The library
// leaves the alpha of a picture without an alpha channel undefined (whatever the
// reader left in the pixel cache, or a BMP's unused byte), and takes the fourth byte
// of a 32-bit BMP or TGA for alpha even where the header declares none. A BMP or TGA
// whose alpha is 0 in every pixel is a writer's unused fourth byte too: web browsers
// show such a BMP opaque, and texture tools such a TGA. Other formats keep a fully
// transparent picture as it is.
bool showsOpaque(const std::string& format, const uint8_t* bytes, size_t count, const Magick::Image& picture)
{
    if (!picture.matte())
        return true;
    if (format == "BMP")
        return bmpDeclaresNoAlpha(bytes, count) || alphaIsZeroEverywhere(picture);
    if (format == "TGA")
        return tgaDeclaresNoAlpha(bytes, count) || alphaIsZeroEverywhere(picture);
    return false;
}

// The first frame of a GIF on its logical screen, as browsers show it: the screen's
// size (grown to hold a frame that reaches beyond it), transparent where the frame
// does not cover it. A frame that fills the screen stays as it is.
LoadFailure placeOnLogicalScreen(Magick::Image& picture, std::string& detail)
{
    const MagickCore::RectangleInfo page = picture.constImage()->page;
    const uint64_t columns = picture.columns();
    const uint64_t rows = picture.rows();
    const uint64_t x = uint64_t(std::max<ssize_t>(0, page.x));
    const uint64_t y = uint64_t(std::max<ssize_t>(0, page.y));
    const uint64_t width = std::max<uint64_t>(page.width, x + columns);
    const uint64_t height = std::max<uint64_t>(page.height, y + rows);
    if (width == columns && height == rows)
        return LoadFailure::None;
    const LoadFailure beyond = checkSizeLimits(width, height, ImageLibrary::largestPicturePixels(), detail);
    if (beyond != LoadFailure::None)
        return beyond;
    Magick::Image screen(Magick::Geometry(size_t(width), size_t(height)), Magick::Color("none"));
    screen.composite(picture, ssize_t(x), ssize_t(y), MagickCore::CopyCompositeOp);
    screen.page(Magick::Geometry(0, 0));
    picture = screen;
    return LoadFailure::None;
}

// Lays a decoded picture out as image viewers show the file (see Preprocessor::decode).
LoadFailure layOutAsViewersDo(const std::string& format, const uint8_t* bytes, size_t count, Magick::Image& picture,
                              std::string& detail)
{
    if (showsOpaque(format, bytes, count, picture))
        picture.alphaChannel(MagickCore::OpaqueAlphaChannel);
    if (format == "GIF") {
        const LoadFailure placed = placeOnLogicalScreen(picture, detail);
        if (placed != LoadFailure::None)
            return placed;
    }
    // The orientation is applied as the pixels are read (Preprocessor::readShownPixels);
    // the limits apply to the size shown.
    uint64_t width = picture.columns();
    uint64_t height = picture.rows();
    if (turnOf(picture.orientation()).swapsSides)
        std::swap(width, height);
    return checkSizeLimits(width, height, ImageLibrary::largestPicturePixels(), detail);
}

LoadFailure layOut(const std::string& format, const uint8_t* bytes, size_t count, Magick::Image& picture,
                   std::string& detail)
{
    LoadFailure failure = LoadFailure::None;
    try {
        failure = layOutAsViewersDo(format, bytes, count, picture, detail);
    } catch (const Magick::Exception& error) {
        detail = oneLine(fullText(error));
        failure = classifyError(error);
    } catch (const std::bad_alloc&) {
        detail.clear();
        failure = LoadFailure::TooLargeForMemory;
    }
    if (failure != LoadFailure::None)
        picture = Magick::Image();
    return failure;
}

// The picture's size as shown, from the size and orientation its header states, read
// by the library without decoding the pixels; 0 x 0 when the header cannot be read.
void headerSize(const std::string& format, const uint8_t* bytes, size_t count, uint64_t& width, uint64_t& height)
{
    width = height = 0;
    try {
        Magick::Image header;
        header.magick(format);
        header.subImage(0);
        header.subRange(1);
        header.ping(Magick::Blob(bytes, count));
        width = header.columns();
        height = header.rows();
        if (turnOf(header.orientation()).swapsSides)
            std::swap(width, height);
    } catch (const Magick::Warning&) {
    } catch (const Magick::Exception&) {
    } catch (const std::bad_alloc&) {
    }
}

} // namespace

Preprocessor::Preprocessor(CoreEngine* engine)
    : shared(&engine->shared)
    , workingImage(&engine->workingImage)
    , inputImage(&engine->inputImage)
    , pixelMap(&engine->pixelMap)
    , pool(&engine->threadPool)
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

const char* loadFailureText(LoadFailure failure)
{
    switch (failure) {
    case LoadFailure::None: return "loaded";
    case LoadFailure::UnsupportedFormat: return "not a supported picture format";
    case LoadFailure::Truncated: return "truncated";
    case LoadFailure::TooLargeForMemory: return "too large for memory";
    case LoadFailure::SideTooLong: {
        static const std::string text = "wider or taller than " + std::to_string(ImageLibrary::maximumSide) + " pixels";
        return text.c_str();
    }
    case LoadFailure::Damaged: return "damaged";
    case LoadFailure::NoPixels: return "no pixels";
    }
    return "damaged";
}

std::string Preprocessor::libraryText(const std::string& message)
{
    return oneLine(message);
}

std::string Preprocessor::lastFailureMessage() const
{
    std::string message = loadFailureText(failure_);
    if (!failureDetail_.empty())
        message += " (" + failureDetail_ + ")";
    return message;
}

int Preprocessor::fail(LoadFailure failure, const std::string& detail)
{
    failure_ = failure;
    failureDetail_ = oneLine(detail);
    return 1;
}

LoadFailure Preprocessor::decode(const void* bytes, size_t count, Magick::Image& picture, std::string& detail,
                                 const CancelCheck& cancelled)
{
    detail.clear();
    if (bytes == nullptr || count == 0) {
        detail = "empty image data";
        return LoadFailure::Truncated;
    }
    const auto* data = static_cast<const uint8_t*>(bytes);
    const std::string format = PictureFile::recogniseFormat(data, count);
    if (format.empty())
        return LoadFailure::UnsupportedFormat;
    const LoadFailure headerBeyond = headerSizeLimits(format, data, count, detail);
    if (headerBeyond != LoadFailure::None)
        return headerBeyond;
    ImageLibrary::initialise();
    const LoadFailure first = decodeOnce(format, data, count, picture, detail, cancelled);
    throwIfCancelled(cancelled);
    if (first == LoadFailure::None)
        return layOut(format, data, count, picture, detail);
    if (first != LoadFailure::Damaged && first != LoadFailure::TooLargeForMemory)
        return first;

    // Failed in memory, in a way that may mean no more than a memory bound: some readers
    // need far more than the finished picture for a moment, and other pictures of the
    // process hold their share. A picture within the size limits gets a second attempt
    // with the disk cache; one beyond them is too large, whatever the reader said.
    uint64_t width = 0;
    uint64_t height = 0;
    headerSize(format, data, count, width, height);
    const LoadFailure beyond = checkSizeLimits(width, height, ImageLibrary::largestPicturePixels(), detail);
    if (beyond != LoadFailure::None)
        return beyond;
    picture = Magick::Image();
    const ImageLibrary::DiskCachePermit permit;
    const LoadFailure second = decodeOnce(format, data, count, picture, detail, cancelled);
    throwIfCancelled(cancelled);
    if (second != LoadFailure::None)
        return second;
    return layOut(format, data, count, picture, detail);
}

int Preprocessor::loadFromMemory(const void* bytes, size_t count, const CancelCheck& cancelled)
{
    std::string detail;
    Magick::Image picture;
    const LoadFailure result = decode(bytes, count, picture, detail, cancelled);
    if (result != LoadFailure::None)
        return fail(result, detail);
    return acceptDecodedPicture(picture, cancelled);
}

LoadFailure Preprocessor::decodeStraight(const void* bytes, size_t count, const PixelDestination& destination,
                                         std::string& detail, ThreadPool* pool)
{
    Magick::Image picture;
    const LoadFailure result = decode(bytes, count, picture, detail);
    if (result != LoadFailure::None)
        return result;
    try {
        toTrueColourSrgb(picture);
        readShownPixels(picture, destination, pool);
    } catch (const Magick::Exception& error) {
        detail = oneLine(fullText(error));
        return classifyError(error);
    } catch (const std::bad_alloc&) {
        detail.clear();
        return LoadFailure::TooLargeForMemory;
    }
    return LoadFailure::None;
}

void Preprocessor::toTrueColourSrgb(Magick::Image& picture)
{
    // A conversion reopens the picture's pixel cache and holds the old and the new one
    // for a moment (and a picture decoded into the disk cache stays there), so it runs
    // with the disk cache open; it stays in memory while memory has room.
    const bool palette = isPaletteType(picture.type());
    if (!palette && picture.colorSpace() == Magick::sRGBColorspace)
        return;
    const ImageLibrary::DiskCachePermit permit;
    if (palette)
        picture.type(Magick::TrueColorMatteType);
    // sRGB keeps the file's byte values; the library's "RGB" is linear and would turn grey 128 into 55.
    if (picture.colorSpace() != Magick::sRGBColorspace)
        picture.colorSpace(Magick::sRGBColorspace);
}

int Preprocessor::loadFromBuffer(const uint32_t* pixels, int32_t width, int32_t height)
{
    if (pixels == nullptr || width <= 0 || height <= 0)
        return 1;
    if (int64_t(width) * int64_t(height) > maximumPicturePixels)
        return fail(LoadFailure::TooLargeForMemory, "image too large for the engine");
    std::string detail;
    if (checkSizeLimits(uint64_t(width), uint64_t(height), UINT64_MAX, detail) == LoadFailure::SideTooLong)
        return fail(LoadFailure::SideTooLong, detail);
    Magick::Image picture;
    try {
        picture = imageFromBgra(pixels, width, height);
    } catch (const Magick::Exception& error) {
        return fail(classifyError(error), error.what());
    } catch (const std::bad_alloc&) {
        return fail(LoadFailure::TooLargeForMemory, "");
    }
    return acceptDecodedPicture(picture);
}

int Preprocessor::acceptDecodedPicture(Magick::Image& picture, const CancelCheck& cancelled)
{
    const size_t columns = picture.columns();
    const size_t rows = picture.rows();
    if (columns == 0 || rows == 0)
        return fail(LoadFailure::NoPixels, "");
    // Products of width and height in 64 bits: the sides alone may fit 32 bits while their product does not.
    if (columns > size_t(INT32_MAX) || rows > size_t(INT32_MAX)
        || uint64_t(columns) * uint64_t(rows) > uint64_t(maximumPicturePixels))
        return fail(LoadFailure::TooLargeForMemory, "image too large for the engine");
    try {
        adopt(picture, cancelled);
    } catch (const Magick::Exception& error) {
        return fail(classifyError(error), error.what());
    } catch (const std::bad_alloc&) {
        return fail(LoadFailure::TooLargeForMemory, "");
    }
    failure_ = LoadFailure::None;
    failureDetail_.clear();
    return 0;
}

void Preprocessor::takeImage(const Magick::Image& picture)
{
    Magick::Image taken = picture;
    adopt(taken);
}

void Preprocessor::adopt(Magick::Image& taken, const CancelCheck& cancelled)
{
    // Converted on the caller's handle, so that a library failure or a cancel leaves
    // the current picture and input image as they were. The premultiplied picture
    // below is built in memory only.
    BgraImage pixels;
    toTrueColourSrgb(taken);
    throwIfCancelled(cancelled);
    readShownPixels(taken, pixels, pool, cancelled);
    // The decoded picture is no longer needed: release it before the premultiplied
    // one is built, so a large picture never needs both at once.
    taken = Magick::Image();
    throwIfCancelled(cancelled);
    premultiply(pixels, pool);
    Magick::Image built =
        pixels.pixelCount() ? imageFromBgra(pixels.data, pixels.width, pixels.height, cancelled) : Magick::Image();
    throwIfCancelled(cancelled);
    *image = built;
    inputImage->swap(pixels);
    isFiltered = 0;
}

void Preprocessor::readBgraPixels(const Magick::Image& image, BgraImage& target, ThreadPool* pool)
{
    const int32_t width = int32_t(image.columns());
    const int32_t height = int32_t(image.rows());
    target.resize(width, height);
    if (target.pixelCount() == 0)
        return;
    // CharPixel with "BGRA" gives the BgraImage byte layout; on the 16-bit library
    // 8-bit values round-trip exactly.
    exportBgra(image, Magick::CharPixel, 1, target.data, pool);
}

void Preprocessor::readShownPixels(const Magick::Image& picture, const PixelDestination& destination, ThreadPool* pool,
                                   const CancelCheck& cancelled)
{
    const int64_t columns = int64_t(picture.columns());
    const int64_t rows = int64_t(picture.rows());
    const Turn turn = turnOf(picture.orientation());
    uint32_t* const shown =
        turn.swapsSides ? destination(int32_t(rows), int32_t(columns)) : destination(int32_t(columns), int32_t(rows));
    if (columns == 0 || rows == 0)
        return;
    ThreadPool* const readers = readersOf(picture, pool);
    if (turn.swapsSides)
        // A band that swaps the sides writes a short run into every shown row, so the
        // first bands would be the first to write to nearly every page of the
        // destination, every thread to the same pages, and a page's first write is slow
        // (the system clears it): a 20-megapixel picture's first round took 0.09 s
        // instead of 0.02 s. The pages are written in order first, each thread its own part.
        inRounds(readers, columns * rows, kReadPixelsPerLook, cancelled,
                 [&](int32_t, int64_t begin, int64_t end) { std::fill(shown + begin, shown + end, 0u); });
    // A band that swaps the sides goes through a buffer of its task's.
    std::vector<std::unique_ptr<uint32_t[]>> buffers(static_cast<size_t>(readers ? readers->threadCount() : 1));
    const int64_t bands = (rows + kShownBandRows - 1) / kShownBandRows;
    const int64_t bandsPerTask = std::max<int64_t>(1, kReadPixelsPerLook / (kShownBandRows * columns));
    inRounds(readers, bands, bandsPerTask, cancelled, [&](int32_t task, int64_t begin, int64_t end) {
        std::unique_ptr<uint32_t[]>& buffer = buffers[size_t(task)];
        if (turn.swapsSides && !buffer)
            buffer = std::make_unique_for_overwrite<uint32_t[]>(size_t(kShownBandRows * columns));
        for (int64_t band = begin; band < end; ++band) {
            const int64_t top = band * kShownBandRows;
            readShownBand(picture, turn, top, std::min(kShownBandRows, rows - top), shown, buffer.get());
        }
    });
}

void Preprocessor::readShownPixels(const Magick::Image& picture, BgraImage& target, ThreadPool* pool,
                                   const CancelCheck& cancelled)
{
    readShownPixels(
        picture,
        [&](int32_t width, int32_t height) {
            target.resize(width, height);
            return target.data;
        },
        pool, cancelled);
}

void Preprocessor::writeBgraPixels(Magick::Image& image, const BgraImage& source)
{
    // The old picture goes first: one near the library's memory bound leaves no room
    // for a second.
    image = Magick::Image();
    if (source.pixelCount() == 0)
        return;
    image = imageFromBgra(source.data, source.width, source.height);
}

void Preprocessor::writePicture(const BgraImage& source)
{
    writeBgraPixels(*image, source);
}

void Preprocessor::premultiply(BgraImage& pixels, ThreadPool* pool)
{
    const float byteScale = 1.0f / 255.0f;
    const int64_t n = pixels.pixelCount();
    uint32_t* data = pixels.data;
    const int32_t parts = ThreadPool::partCount(n, kMinPremultiplyPart);
    ThreadPool::runOn(pool, parts, [&](int32_t part) {
        const int64_t end = ThreadPool::partBegin(n, parts, part + 1);
        for (int64_t i = ThreadPool::partBegin(n, parts, part); i < end; ++i) {
            const uint32_t p = data[i];
            const uint8_t a = pixelAlpha(p);
            const float s = float(a) * byteScale;
            data[i] = packBgra(uint8_t(float(pixelBlue(p)) * s), uint8_t(float(pixelGreen(p)) * s),
                               uint8_t(float(pixelRed(p)) * s), a);
        }
    });
}

void Preprocessor::premultiplyAlpha()
{
    premultiply(*inputImage, pool);
    writeBgraPixels(*image, *inputImage);
}

void Preprocessor::shrinkFactor(int32_t width, int32_t height, int64_t maximumPixels, int32_t& factor,
                                int32_t& newWidth, int32_t& newHeight)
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

    // The full-size pixels stay the input image until the reduced picture is built:
    // when the library refuses it, the input image is as it was and the next stage
    // builds its library picture again, as every stage does.
    isFiltered = 0;
    writeBgraPixels(*image, reduced);
    inputImage->swap(reduced);
    return true;
}

void Preprocessor::enhanceInBands(int32_t passes)
{
    enhanceInStrips(*image, passes, *pool, kWidestEnhanced);
}

void Preprocessor::enhanceInStrips(Magick::Image& picture, int32_t passes, ThreadPool& pool, int64_t widest)
{
    if (passes <= 0)
        return;
    const int64_t columns = int64_t(picture.columns());
    const int64_t rows = int64_t(picture.rows());
    if (columns <= widest) {
        enhanceBands(picture, passes, pool);
        return;
    }
    // As the bands of rows below: the passes change no pixel further than their reach
    // from itself, so each strip is filtered with that margin of columns on either side
    // and its inner columns are kept.
    const int64_t margin = int64_t(kEnhanceReach) * passes;
    const int64_t inner = std::max<int64_t>(1, widest - 2 * margin);
    const int32_t strips = int32_t((columns + inner - 1) / inner);
    std::vector<Magick::Image> filtered(static_cast<size_t>(strips));
    for (int32_t k = 0; k < strips; ++k) {
        checkCancel();
        const int64_t begin = ThreadPool::partBegin(columns, strips, k);
        const int64_t end = ThreadPool::partBegin(columns, strips, k + 1);
        const int64_t left = std::max<int64_t>(0, begin - margin);
        const int64_t right = std::min(columns, end + margin);
        Magick::Image strip = picture;
        strip.crop(Magick::Geometry(size_t(right - left), size_t(rows), ssize_t(left), 0));
        strip.page(Magick::Geometry(0, 0));
        enhanceBands(strip, passes, pool);
        strip.crop(Magick::Geometry(size_t(end - begin), size_t(rows), ssize_t(begin - left), 0));
        strip.page(Magick::Geometry(0, 0));
        filtered[size_t(k)] = strip;
    }
    for (int32_t k = 0; k < strips; ++k)
        picture.composite(filtered[size_t(k)], ssize_t(ThreadPool::partBegin(columns, strips, k)), 0,
                          MagickCore::CopyCompositeOp);
}

void Preprocessor::enhanceBands(Magick::Image& picture, int32_t passes, ThreadPool& pool)
{
    // A pass of the library's enhance filter gives each pixel a weighted mean of the
    // similar pixels among its 5 x 5 neighbours, so the passes change no pixel further
    // than 2 rows per pass from itself. Bands of rows are filtered side by side, each
    // with that margin of rows above and below, and their inner rows copied back: the
    // same pixels as filtering the whole picture, for any band count.
    const int64_t rows = int64_t(picture.rows());
    const int64_t columns = int64_t(picture.columns());
    const int32_t window = 2 * kEnhanceReach + 1;
    if (columns < window || rows < window) {
        // Each pass reads the border pixels of the previous one, so the picture is
        // grown again before every pass.
        for (int32_t i = 0; i < passes; ++i)
            enhanceSmallPicture(picture, window);
        return;
    }
    const int64_t margin = int64_t(kEnhanceReach) * passes;
    const int32_t bands = ThreadPool::partCount(rows, kMinEnhanceBandRows);
    if (bands == 1) {
        for (int32_t i = 0; i < passes; ++i)
            picture.enhance();
        return;
    }
    std::vector<Magick::Image> filtered;
    filtered.resize(size_t(bands));
    // A cancel between bands leaves the picture unfiltered.
    pool.runCancellable(bands, [&](int32_t k) {
        const int64_t begin = ThreadPool::partBegin(rows, bands, k);
        const int64_t end = ThreadPool::partBegin(rows, bands, k + 1);
        const int64_t top = std::max<int64_t>(0, begin - margin);
        const int64_t bottom = std::min(rows, end + margin);
        Magick::Image band = picture;
        band.crop(Magick::Geometry(size_t(columns), size_t(bottom - top), 0, ssize_t(top)));
        band.page(Magick::Geometry(0, 0));
        for (int32_t i = 0; i < passes; ++i)
            band.enhance();
        band.crop(Magick::Geometry(size_t(columns), size_t(end - begin), 0, ssize_t(begin - top)));
        band.page(Magick::Geometry(0, 0));
        filtered[size_t(k)] = band;
    });
    for (int32_t k = 0; k < bands; ++k)
        picture.composite(filtered[size_t(k)], 0, ssize_t(ThreadPool::partBegin(rows, bands, k)),
                          MagickCore::CopyCompositeOp);
}

void Preprocessor::applyFilter()
{
    if (isFiltered || image->columns() == 0 || image->rows() == 0)
        return;
    // Every filter builds a second picture of the whole size beside the current one
    // (the bands of the enhance filter add up to one), and the current picture alone
    // may take most of the library's memory bound: a large picture spills into the
    // disk cache rather than fail. It stays in memory while memory has room.
    const ImageLibrary::DiskCachePermit permit;
    switch (filter_type) {
    case 1: enhanceInBands(reduce_noise_order); break;
    case 2: image->reduceNoise(double(reduce_noise_order)); break;
    case 3: image->despeckle(); break;
    default: return;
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
    readBgraPixels(*image, *workingImage, pool);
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
    readBgraPixels(copy, *workingImage, pool);
}

void Preprocessor::blurredCopy(BgraImage& target)
{
    applyFilter();
    if (image->columns() == 0 || image->rows() == 0) {
        target.resize(0, 0);
        return;
    }
    const BlurKernel& kernel = blurKernel();
    const MagickCore::VirtualPixelMethod border = image->virtualPixelMethod();
    if (!kernel.valid
        || (border != MagickCore::UndefinedVirtualPixelMethod && border != MagickCore::EdgeVirtualPixelMethod)) {
        // The library's blur builds a whole second picture (see applyFilter).
        const ImageLibrary::DiskCachePermit permit;
        Magick::Image copy = *image;
        blurPicture(copy);
        readBgraPixels(copy, target, pool);
        return;
    }
    const int32_t w = pictureWidth();
    const int32_t h = pictureHeight();
    // Left uninitialised: the export writes every value.
    const auto pixels = std::make_unique_for_overwrite<uint16_t[]>(size_t(w) * size_t(h) * 4);
    exportBgra(*image, Magick::ShortPixel, sizeof(uint16_t), pixels.get(), pool);
    GaussianBlur::blur(pixels.get(), w, h, kernel.weights, image->matte(), *pool, target);
}

const Preprocessor::BlurKernel& Preprocessor::blurKernel()
{
    // The kernel the library's Gaussian blur builds for blurRadius and blurSigma, read
    // from the library itself so that the weights are its own to the last bit.
    static const BlurKernel kernel = [] {
        BlurKernel k;
        char geometry[64];
        std::snprintf(geometry, sizeof geometry, "gaussian:%.20gx%.20g", blurRadius, blurSigma);
        MagickCore::KernelInfo* info = MagickCore::AcquireKernelInfo(geometry);
        if (info == nullptr)
            return k;
        k.valid = info->width == GaussianBlur::kSize && info->height == GaussianBlur::kSize
                  && info->x == GaussianBlur::kSize / 2 && info->y == GaussianBlur::kSize / 2 && info->next == nullptr;
        for (int i = 0; k.valid && i < GaussianBlur::kSize * GaussianBlur::kSize; ++i) {
            k.weights[i] = info->values[i];
            k.valid = std::isfinite(k.weights[i]);
        }
        MagickCore::DestroyKernelInfo(info);
        return k;
    }();
    return kernel;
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

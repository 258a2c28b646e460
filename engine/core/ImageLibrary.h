#pragma once
// Start-up and shut-down of the image library (ImageMagick through Magick++).
// The library must be initialised once, before any thread uses it: the program
// calls initialise() at start-up, before its worker threads exist; the tests call
// it before their first image. Later calls do nothing.
//
// Initialisation also fences the library in, for every caller in the process:
// - a security policy lets it read and write only the raster formats the program
//   opens (plus the solid-colour canvas that Magick++ builds images from) and starts
//   no external program, so a file can never reach the vector, script or PostScript
//   readers or their helper programs;
// - resource limits bound the pixel memory of all pictures together
//   (decodeMemoryBytes, never more than the system policy allows) and the picture size
//   (maximumSide on each side, maximumArea), and forbid the memory-mapped file cache;
// - the disk cache is forbidden too, except while a DiskCachePermit is held: then the
//   library may keep pixels in its own temporary files (mode 0600, removed when their
//   picture is destroyed) up to diskCacheBytes, never more than the system policy
//   allows. The decoder holds one for its second attempt at a picture that failed in
//   memory (some readers briefly need far more than the finished picture: the PNG
//   reader turns a grey picture into a colour-mapped one while the first copy is
//   still held, 18 bytes a pixel at the peak); the loader holds one while it converts
//   a decoded picture to true colour. The engine's own picture is always built in
//   memory.
//
// The program's size limits: a picture loads when each side is at most maximumSide
// and it has at most largestPicturePixels() pixels, the most whose RGB pixel cache
// (8 bytes a pixel) stays below the effective memory bound, and at most maximumArea:
// 33,554,431 pixels under Debian's 256 MiB policy, 5792 x 5792 as a square. Every
// format and pixel type loads up to that size; beyond it a picture fails as too
// large for memory.

#include <cstdint>

class ImageLibrary
{
public:
    // Pixel memory of all library pictures together.
    static constexpr uint64_t decodeMemoryBytes = uint64_t(512) << 20;
    // Width and height limit of one picture.
    static constexpr uint64_t maximumSide = 16000;
    // Pixels of one picture held in memory (the library's area limit).
    static constexpr uint64_t maximumArea = uint64_t(64) << 20;
    // PNG ancillary chunks: the decompressed size of one chunk the decoder may allocate
    // (colour profiles), and the value of the decoder's chunk-cache limit. The engine
    // reads no text from a picture, and 1 there makes the decoder skip every text and
    // unknown chunk unread: a small file cannot expand into gigabytes of text (the size
    // limit alone is not applied to text by this library version).
    static constexpr uint64_t maximumChunkBytes = uint64_t(8) << 20;
    static constexpr unsigned chunkCacheLimit = 1;
    // Temporary files of all library pictures together while a DiskCachePermit is
    // held: room for the largest picture at the peak of any reader (under 20 bytes a
    // pixel), far below the disk space of any machine the program runs on.
    static constexpr uint64_t diskCacheBytes = uint64_t(1) << 30;

    // Opens the disk cache while at least one permit exists, and closes it again when
    // the last one ends. The limit is process-wide: while it is open, any thread's
    // picture may spill into temporary files within the bound.
    class DiskCachePermit
    {
    public:
        DiskCachePermit();
        ~DiskCachePermit();
        DiskCachePermit(const DiskCachePermit&) = delete;
        DiskCachePermit& operator=(const DiskCachePermit&) = delete;
    };

    // The pixels of the largest picture the program loads: the library's memory limit
    // as it is now divided by its bytes per pixel, and at most maximumArea.
    static uint64_t largestPicturePixels();

    // Initialises the library on the first call; safe to call again from any thread.
    static void initialise();
    static bool isInitialised();
    // Shuts the library down when it was initialised (at program exit, after every
    // thread that used it has ended).
    static void shutdown();
};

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
//   (decodeMemoryBytes, never more than the system policy allows), the picture size
//   (maximumSide on each side) and forbid the disk and memory-mapped file caches, so a
//   picture beyond the bound fails with a resource error instead of spilling into
//   temporary files.

#include <cstdint>

class ImageLibrary {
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

    // Initialises the library on the first call; safe to call again from any thread.
    static void initialise();
    static bool isInitialised();
    // Shuts the library down when it was initialised (at program exit, after every
    // thread that used it has ended).
    static void shutdown();
};

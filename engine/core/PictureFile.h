#pragma once
// Reading a picture file from disk and recognising its format by content.
//
// read() opens only a regular file whose size the program can hold in memory: a
// directory, a device (/dev/zero), a FIFO or a socket is refused before a byte is read,
// so a caller never blocks or reads without end. recogniseFormat() names the image
// library coder for the raster formats the program opens ("*.png *.jpg *.jpeg *.bmp
// *.tif *.tiff *.gif *.psd *.jp2 *.pcx *.ppm *.pnm *.pgm *.pbm *.tga *.jng *.mng
// *.xpm") from the first bytes, and nothing for anything else (vector formats,
// scripts, PostScript, PDF, text), which the decoder then refuses.
//
// Every function here is safe to call from any thread.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class PictureFile
{
public:
    // Largest file read(): far above any picture the engine can hold, far below the
    // address space, so the size check never lets a device or a sparse file through.
    static constexpr uint64_t maximumFileBytes = uint64_t(1) << 30;

    // Reads the whole file into bytes. False with a short reason ("is a folder", "not a
    // regular file", "no such file", "permission denied", "too large", "empty", ...)
    // when it is not a regular file of a size the program can hold or cannot be read.
    static bool read(const std::filesystem::path& path, std::vector<uint8_t>& bytes, std::string& reason);

    // The image library coder ("PNG", "JPEG", ...) for bytes that start like one of the
    // accepted raster formats; an empty string for anything else.
    static std::string recogniseFormat(const uint8_t* bytes, size_t count);
};

/*
 * Loads a picture file whole into memory and names its format from its leading bytes. read() first
 * checks, through the open descriptor, that the file is regular, not empty and within
 * maximumFileBytes, and turns each failure into a short reason. errnoReason maps common errno
 * values to fixed phrases and falls back to strerror for the rest. recogniseFormat() tries the
 * fixed signatures first and only then the two structural header checks, PCX and then TGA, so a
 * file with a matching signature never reaches the looser tests.
 */
#include "PictureFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fixed wording for the errors a user is most likely to meet. EACCES and EPERM share one phrase,
// and any other code takes the C library's message.
std::string errnoReason(int error)
{
    switch (error) {
    case ENOENT: return "no such file";
    case EACCES:
    case EPERM: return "permission denied";
    case EISDIR: return "is a folder";
    case ENAMETOOLONG: return "name too long";
    case ENOTDIR: return "no such folder";
    case ELOOP: return "too many symbolic links";
    case ENOMEM: return "too large for memory";
    default: return std::strerror(error);
    }
}

bool startsWith(const uint8_t* bytes, size_t count, const char* magic, size_t length)
{
    // The length check comes first, so memcmp only runs when at least length bytes are present.
    return count >= length && std::memcmp(bytes, magic, length) == 0;
}

// TGA has no signature: accept the header only when every field holds a value the
// format defines, and the file is large enough for the header and colour map.
bool looksLikeTga(const uint8_t* b, size_t count)
{
    // Every field read below lies inside the fixed 18-byte header.
    if (count < 18)
        return false;
    const unsigned idLength = b[0];
    const unsigned mapType = b[1];
    const unsigned imageType = b[2];
    // Two-byte fields are little-endian: bytes 5 and 6 holding 0x00 and 0x01 give a map length of
    // 256.
    const unsigned mapLength = unsigned(b[5]) | unsigned(b[6]) << 8;
    const unsigned mapBits = b[7];
    const unsigned width = unsigned(b[12]) | unsigned(b[13]) << 8;
    const unsigned height = unsigned(b[14]) | unsigned(b[15]) << 8;
    const unsigned bits = b[16];
    const unsigned descriptor = b[17];
    // The header is rejected if the colour map type is above 1, if either dimension is zero, or if
    // either of the top two descriptor bits is set.
    if (mapType > 1 || width == 0 || height == 0 || (descriptor & 0xc0) != 0)
        return false;
    const bool mapped = imageType == 1 || imageType == 9 || imageType == 32 || imageType == 33;
    const bool trueColour = imageType == 2 || imageType == 10;
    const bool grey = imageType == 3 || imageType == 11;
    if (!mapped && !trueColour && !grey)
        return false;
    // The image type and the colour map flag must agree: a mapped type needs a map, and the other
    // types must have none.
    if (mapped != (mapType == 1))
        return false;
    if (mapped && (bits != 8 || mapLength == 0 || (mapBits != 15 && mapBits != 16 && mapBits != 24 && mapBits != 32)))
        return false;
    if (trueColour && bits != 15 && bits != 16 && bits != 24 && bits != 32)
        return false;
    if (grey && bits != 8 && bits != 16)
        return false;
    // The map size is entries times whole bytes per entry: 256 entries of 15 bits give (15 + 7) /
    // 8 = 2 bytes each, so 512 bytes.
    const size_t mapBytes = mapType ? size_t(mapLength) * ((mapBits + 7) / 8) : 0;
    // The test is strictly greater, so at least one byte must follow the header, the ID field and
    // the map.
    return count > 18 + idLength + mapBytes;
}

bool looksLikePcx(const uint8_t* b, size_t count)
{
    // The header is 128 bytes. Byte 0 must equal 0x0a and byte 2 must be 0 or 1.
    if (count < 128 || b[0] != 0x0a || b[2] > 1)
        return false;
    const uint8_t version = b[1];
    // Only versions 0, 2, 3, 4 and 5 pass; version 1 is refused.
    if (version != 0 && version != 2 && version != 3 && version != 4 && version != 5)
        return false;
    const uint8_t bits = b[3];
    return bits == 1 || bits == 2 || bits == 4 || bits == 8;
}

} // namespace

bool PictureFile::read(const std::filesystem::path& path, std::vector<uint8_t>& bytes, std::string& reason)
{
    // The buffer is cleared up front, so bytes is empty on every failure path, including an open
    // failure.
    bytes.clear();
    // O_NONBLOCK: opening a FIFO must not wait for a writer; the type check below refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        reason = errnoReason(errno);
        return false;
    }
    // The struct is value-initialised, so st_mode and st_size are zero if fstat fails.
    struct stat info
    {
    };
    bool ok = false;
    // The file is checked through the descriptor, not the path, so every check applies to the very
    // file that is then read.
    if (::fstat(fd, &info) != 0) {
        reason = errnoReason(errno);
    } else if (S_ISDIR(info.st_mode)) {
        reason = "is a folder";
    } else if (!S_ISREG(info.st_mode)) {
        reason = "not a regular file";
    } else if (uint64_t(info.st_size) > maximumFileBytes) {
        reason = "too large";
    } else if (info.st_size == 0) {
        reason = "empty file";
    } else {
        ok = true;
    }
    if (ok) {
        try {
            // The buffer is sized once from st_size, and an allocation failure becomes a reason
            // instead of an exception.
            bytes.resize(size_t(info.st_size));
        } catch (const std::bad_alloc&) {
            reason = "too large for memory";
            ok = false;
        }
    }
    // Read at most the size seen at open: a file that grows meanwhile is read as it was.
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        // A read interrupted by a signal is retried and not counted as an error.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            reason = errnoReason(errno);
            ok = false;
        } else if (n == 0) {
            bytes.resize(done);
            break;
        } else {
            done += size_t(n);
        }
    }
    ::close(fd);
    // A file that shrank to nothing while being read is refused like an empty one.
    if (ok && bytes.empty()) {
        reason = "empty file";
        ok = false;
    }
    if (!ok)
        bytes.clear();
    return ok;
}

std::string PictureFile::recogniseFormat(const uint8_t* b, size_t count)
{
    // A null buffer names no format, whatever count says.
    if (b == nullptr)
        return {};
    if (startsWith(b, count, "\x89PNG\r\n\x1a\n", 8))
        return "PNG";
    if (startsWith(b, count, "\x8aMNG\r\n\x1a\n", 8))
        return "MNG";
    if (startsWith(b, count, "\x8bJNG\r\n\x1a\n", 8))
        return "JNG";
    if (startsWith(b, count, "\xff\xd8\xff", 3))
        return "JPEG";
    if (startsWith(b, count, "GIF87a", 6) || startsWith(b, count, "GIF89a", 6))
        return "GIF";
    // The extra 26-byte minimum stops a tiny file that merely starts with these two letters from
    // being taken as BMP.
    if (startsWith(b, count, "BM", 2) && count >= 26)
        return "BMP";
    // Four signatures are accepted: two byte orders, each with two version markers.
    if (startsWith(b, count, "II*\0", 4) || startsWith(b, count, "MM\0*", 4) || startsWith(b, count, "II+\0", 4)
        || startsWith(b, count, "MM\0+", 4))
        return "TIFF";
    if (startsWith(b, count, "8BPS", 4))
        return "PSD";
    if (startsWith(b, count, "\0\0\0\x0cjP  \r\n\x87\n", 12))
        return "JP2";
    if (startsWith(b, count, "\xff\x4f\xff\x51", 4))
        return "J2K";
    if (startsWith(b, count, "/* XPM */", 9))
        return "XPM";
    // Netpbm: P1..P6 followed by white space (P7, the arbitrary map, is not listed).
    if (count >= 3 && b[0] == 'P' && b[1] >= '1' && b[1] <= '6'
        && (b[2] == ' ' || b[2] == '\t' || b[2] == '\n' || b[2] == '\r' || b[2] == '#'))
        return "PNM";
    // PCX, which is tied to a fixed first byte, is tried before TGA, whose header test is the
    // loosest of all.
    if (looksLikePcx(b, count))
        return "PCX";
    if (looksLikeTga(b, count))
        return "TGA";
    return {};
}

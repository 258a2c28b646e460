/*
 * Tests PictureFile, which reads a file's bytes only when the path is a non-empty regular file. On
 * refusal it returns false with a fixed reason and leaves the byte vector empty. It also tests
 * recogniseFormat, which names a picture format from the leading bytes alone and returns an empty
 * string for anything else. The fixture works in a temporary folder of its own and removes it
 * after each test.
 */
#include "PictureFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class PictureFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id in the folder name keeps test processes that run at the same time apart.
        folder = fs::temp_directory_path() / ("picture-file-test-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(PictureFileTest, ReadsOnlyRegularFilesItCanHold)
{
    const fs::path regular = folder / "small.png";
    // The first 8 bytes plus "rest" make 12 bytes, and read returns all of them.
    std::ofstream(regular, std::ios::binary) << "\x89PNG\r\n\x1a\nrest";
    const fs::path fifo = folder / "pipe.png";
    // mkfifo creates a named pipe with owner read and write permission. No writer is ever opened
    // on it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path empty = folder / "empty.png";
    std::ofstream(empty, std::ios::binary).close();

    std::vector<uint8_t> bytes;
    std::string reason;
    ASSERT_TRUE(PictureFile::read(regular, bytes, reason)) << reason;
    EXPECT_EQ(bytes.size(), 12u);

    struct Case
    {
        const char* name;
        fs::path path;
        const char* reason;
    };
    // A FIFO without a writer must not block, /dev/zero must not be read without end.
    const Case cases[] = {
        {"folder", folder, "is a folder"},
        {"FIFO", fifo, "not a regular file"},
        {"endless device", "/dev/zero", "not a regular file"},
        {"missing file", folder / "missing.png", "no such file"},
        {"empty file", empty, "empty file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The vector is filled beforehand so that each refusal can be shown to empty it.
        bytes.assign(3, 1);
        EXPECT_FALSE(PictureFile::read(c.path, bytes, reason));
        EXPECT_EQ(reason, c.reason);
        EXPECT_TRUE(bytes.empty());
    }
}

TEST(PictureFileFormat, RecognisesTheListedFormatsByContent)
{
    auto format = [](const std::string& bytes) {
        return PictureFile::recogniseFormat(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    };
    // Both headers are zero-filled, with only the bytes set here differing from zero.
    std::string pcx(128, '\0');
    pcx[0] = 0x0a, pcx[1] = 5, pcx[2] = 1, pcx[3] = 8;
    std::string tga(40, '\0');
    tga[2] = 2, tga[12] = 4, tga[14] = 3, tga[16] = 24;

    EXPECT_EQ(format(std::string("\x89PNG\r\n\x1a\n", 8) + "x"), "PNG");
    EXPECT_EQ(format("\xff\xd8\xff\xe0 rest"), "JPEG");
    EXPECT_EQ(format("GIF89a......"), "GIF");
    EXPECT_EQ(format(std::string("II*\0", 4) + "...."), "TIFF");
    EXPECT_EQ(format("P6\n3 2\n255\n"), "PNM");
    EXPECT_EQ(format("/* XPM */\nstatic"), "XPM");
    EXPECT_EQ(format(pcx), "PCX");
    EXPECT_EQ(format(tga), "TGA");

    // Everything else is refused by content, whatever the file is called.
    const char* refused[] = {
        "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"/>",
        "<svg width=\"10\" height=\"10\"><image href=\"/etc/secret.png\"/></svg>",
        "%!PS-Adobe-3.0\n0 0 moveto\n",
        "%PDF-1.4\n",
        "push graphic-context\nviewbox 0 0 10 10\n",
        "<?xml version=\"1.0\"?><image><read filename=\"x.png\"/></image>",
        "plain text, not a picture\n",
        "P7\nWIDTH 2\n",
        "",
    };
    for (const char* text : refused)
        EXPECT_EQ(format(text), "") << text;
    // A null pointer is refused even with a non-zero size.
    EXPECT_EQ(PictureFile::recogniseFormat(nullptr, 10), "");
}

} // namespace

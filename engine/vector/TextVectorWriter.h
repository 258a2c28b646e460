#pragma once
// Common ground of the writers that produce text (AI, EPS, SVG, PDF): the output
// stream, opened in binary mode at construction so that every line break is
// written as CR LF by the writer itself, numbers in fixed notation independent of
// the process locale, a running byte position (PDF offsets), and the result rule:
// an operation that writes returns 4 when the stream has failed, else 0.

#include "VectorWriter.h"

#include <cstdint>
#include <fstream>
#include <string_view>

class TextVectorWriter : public VectorWriter
{
public:
    explicit TextVectorWriter(const std::filesystem::path& target);

protected:
    bool isOpen() const { return out.is_open(); }
    // Records that the file could not be opened; 4.
    int reportOpenFailure();

    void put(std::string_view text);
    void put(char c);
    void newline() { put("\r\n"); }
    void putLine(std::string_view text)
    {
        put(text);
        newline();
    }
    // Fixed notation with the current number of decimals.
    void putNumber(double v);
    void putInt(long long v);
    void setDecimals(int d) { decimals = d; }

    // 4 when the stream's fail or bad state is set, else 0.
    int status() const { return out.fail() ? 4 : 0; }
    // Closes the stream; 4 when writing or closing failed.
    int closeStream();
    // Bytes written so far: the file position of the next byte.
    long long position() const { return written; }

    // The page mapping of the PostScript-like formats: y flipped so that it points up,
    // scaled from the extent to the page size.
    double pageX(double x) const;
    double pageY(double y) const;
    // A colour byte as the single-precision fraction the files show (128 gives 0.502).
    static float colorComponent(uint8_t v) { return float(v) * (1.0f / 255.0f); }

private:
    std::ofstream out;
    int decimals = 2;
    long long written = 0;
};

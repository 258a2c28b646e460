#include "TextVectorWriter.h"

#include <charconv>
#include <iostream>

TextVectorWriter::TextVectorWriter(const std::filesystem::path& target)
    : VectorWriter(target)
{
    // Binary mode: the line breaks are CR LF because the writer writes them so, on
    // every platform.
    out.open(target, std::ios::out | std::ios::binary | std::ios::trunc);
}

int TextVectorWriter::reportOpenFailure()
{
    if (failure.empty())
        failure = "cannot open the file";
    return 4;
}

void TextVectorWriter::put(std::string_view text)
{
    out.write(text.data(), std::streamsize(text.size()));
    written += (long long)text.size();
}

void TextVectorWriter::put(char c)
{
    out.put(c);
    written += 1;
}

void TextVectorWriter::putNumber(double v)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
    if (r.ec == std::errc()) {
        put(std::string_view(buffer, size_t(r.ptr - buffer)));
    } else {
        // Only a value beyond any image size ends up here; keep the file parseable.
        put("0");
    }
}

void TextVectorWriter::putInt(long long v)
{
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    put(std::string_view(buffer, size_t(r.ptr - buffer)));
}

int TextVectorWriter::closeStream()
{
    if (!out.is_open())
        return 4;
    out.close();
    return status();
}

double TextVectorWriter::pageX(double x) const
{
    // An empty extent (no nodes) has nothing to scale; pass the value through
    // rather than divide by zero.
    if (extent[0] == 0)
        return x;
    return double(pageSize[0]) * x / double(extent[0]);
}

double TextVectorWriter::pageY(double y) const
{
    if (extent[1] == 0)
        return -y;
    return (double(extent[1]) - y) * double(pageSize[1]) / double(extent[1]);
}

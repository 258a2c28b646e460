#include "DxfStreamWriter.h"

#include "TextFormat.h"

// The library writer is given an empty name: its own stream opens nothing and is never
// written, since every group goes through the overrides below.
DxfStreamWriter::DxfStreamWriter(std::ostream& out, DL_Codes::version version)
    : DL_WriterA("", version)
    , out_(out)
{}

void DxfStreamWriter::group(int gc, const std::string& value) const
{
    out_ << formatC("%3d\n", gc) << value << '\n';
}

std::string DxfStreamWriter::formatReal(double value)
{
    std::string text = formatC("%.16f", value);
    // Trailing zeros go, one decimal stays: 100.0, 0.25, 0.3333333333333333.
    const size_t dot = text.find('.');
    if (dot != std::string::npos) {
        size_t last = text.find_last_not_of('0');
        if (last < dot + 1)
            last = dot + 1;
        text.erase(last + 1);
    }
    return text;
}

void DxfStreamWriter::dxfReal(int gc, double value) const
{
    group(gc, formatReal(value));
}

void DxfStreamWriter::dxfInt(int gc, int value) const
{
    group(gc, formatC("%d", value));
}

void DxfStreamWriter::dxfHex(int gc, int value) const
{
    group(gc, formatC("%X", unsigned(value)));
}

void DxfStreamWriter::dxfString(int gc, const char* value) const
{
    group(gc, value ? std::string(value) : std::string());
}

void DxfStreamWriter::dxfString(int gc, const std::string& value) const
{
    group(gc, value);
}

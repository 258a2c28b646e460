/*
 * Builds edit records and prints them as one line of space-separated fields in the classic locale.
 * The short constructor marks the stroke segment as absent with -1 in all four coordinates.
 */
#include "ToolActionRecord.h"

#include <locale>
#include <sstream>

ToolActionRecord::ToolActionRecord(int tool, int x, int y, double x0, double y0, double x1, double y1,
                                   const float colorArgb[4])
    : tool(tool)
    , x(x)
    , y(y)
    , x0(x0)
    , y0(y0)
    , x1(x1)
    , y1(y1)
{
    // The four colour floats are copied in the order given.
    for (int i = 0; i < 4; ++i)
        color[i] = colorArgb[i];
}

ToolActionRecord::ToolActionRecord(int tool, int x, int y, const float colorArgb[4])
    : ToolActionRecord(tool, x, y, -1.0, -1.0, -1.0, -1.0, colorArgb)
{}

std::string formatFloat4(const float v[4])
{
    std::ostringstream out;
    // The classic locale keeps '.' as the decimal point whatever the global locale is.
    out.imbue(std::locale::classic());
    out << "[" << v[0] << ", " << v[1] << ", " << v[2] << ", " << v[3] << "]";
    return out.str();
}

std::string ToolActionRecord::toString() const
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // Doubles print with 6 significant digits, so 0.1234567 and 0.1234568 both give "0.123457",
    // and records that differ only beyond that compare equal.
    out << tool << " " << x << " " << y << " " << x0 << " " << y0 << " " << x1 << " " << y1 << " "
        << formatFloat4(color);
    return out.str();
}

/*
 * Writes Encapsulated PostScript text: begin() writes the header comments and, outside
 * compatibility mode 1, a prolog defining short operator names, which op() then uses for every
 * operator. A shape's path is opened in beginShape, built by line() and curve(), and closed and
 * painted in endShape. Within a colour group the shapes share one path, tracked by the inGroup
 * flag. The creation date comes from a replaceable clock.
 */
#include "EpsWriter.h"

#include <cstdio>

namespace {

std::time_t systemClock()
{
    return std::time(nullptr);
}

// setClock replaces it for every writer; writeHeader reads it once per file.
EpsWriter::Clock currentClock = systemClock;

// Indexed by Operator, so the order must match the enum. In the last entry, fill runs between
// gsave and grestore so that the path survives it for the stroke at a 0.09375 line width.
const char* const fullNames[] = {"moveto",
                                 "lineto",
                                 "curveto",
                                 "newpath",
                                 "closepath",
                                 "setrgbcolor",
                                 "gsave fill grestore 0.09375 setlinewidth stroke"};
// Same order as fullNames; begin() defines each of these names in the prolog.
const char* const shortNames[] = {"mt", "lt", "ct", "np", "cp", "sc", "er"};

} // namespace

void EpsWriter::setClock(Clock clock)
{
    currentClock = clock ? clock : systemClock;
}

std::string EpsWriter::ctimeText(std::time_t t)
{
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm tm{};
    localtime_r(&t, &tm);
    // The layout of ctime: day of the month padded to three columns.
    char buffer[64];
    // Day 5 prints as "Dec  5" and day 12 as "Dec 12"; the time fields are zero-padded to two
    // digits, and tm_year counts from 1900.
    std::snprintf(buffer, sizeof buffer, "%.3s %.3s%3d %.2d:%.2d:%.2d %d", days[tm.tm_wday % 7], months[tm.tm_mon % 12],
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 1900 + tm.tm_year);
    return buffer;
}

const char* EpsWriter::op(Operator o) const
{
    return settings.eps_compatibility_mode == 1 ? fullNames[o] : shortNames[o];
}

int EpsWriter::begin(const int extentIn[2], const int pageSizeIn[2], const ExporterSettings& settingsIn)
{
    VectorWriter::begin(extentIn, pageSizeIn, settingsIn);
    if (!isOpen())
        return reportOpenFailure();
    // Two decimals for coordinates; endShape switches to three for the colour, and beginShape
    // switches back to two.
    setDecimals(2);
    writeHeader();
    if (settings.eps_compatibility_mode != 1) {
        putLine("/mt { moveto } def");
        putLine("/ct { curveto } def");
        putLine("/lt { lineto } def");
        putLine("/np { newpath } def");
        putLine("/cp { closepath } def");
        putLine("/sc { setrgbcolor } def");
        putLine("/er { gsave fill grestore 0.09375 setlinewidth stroke } def");
        putLine("/lw { setlinewidth } def");
    }
    return status();
}

void EpsWriter::writeHeader()
{
    putLine("%!PS-Adobe-3.0 EPSF-3.0");
    put("%%CreationDate: ");
    putLine(ctimeText(currentClock()));
    putLine("%%LanguageLevel: 3");
    put("%%BoundingBox: 0 0 ");
    putInt(pageSize[0]);
    put(' ');
    putInt(pageSize[1]);
    newline();
    putLine("%%EndComments");
}

int EpsWriter::beginShape(const uint8_t color[4], bool hasHoles, bool beginsGroup)
{
    (void)color;
    (void)hasHoles;
    setDecimals(2);
    // Only an ungrouped shape or a group's first shape starts a new path; the group's later shapes
    // add sub-paths to it.
    if (!inGroup)
        putLine(op(NewPath));
    if (beginsGroup)
        inGroup = 1;
    return status();
}

void EpsWriter::putPoint(double x, double y)
{
    putNumber(pageX(x));
    put(' ');
    putNumber(pageY(y));
    put(' ');
}

int EpsWriter::line(double x0, double y0, double x1, double y1, int startFlag)
{
    // Flags 1 and 2 start a sub-path at the first point; other flags continue from the current
    // point.
    if (startFlag == 1 || startFlag == 2) {
        putPoint(x0, y0);
        putLine(op(MoveTo));
    }
    putPoint(x1, y1);
    putLine(op(LineTo));
    return status();
}

int EpsWriter::curve(const double p[8], int startFlag, bool reversed)
{
    (void)reversed;
    if (startFlag == 1 || startFlag == 2) {
        putPoint(p[0], p[1]);
        putLine(op(MoveTo));
    }
    for (int k = 1; k <= 3; ++k)
        putPoint(p[2 * k], p[2 * k + 1]);
    putLine(op(CurveTo));
    return status();
}

int EpsWriter::endShape(const uint8_t color[4], bool hasHoles, bool endsGroup)
{
    (void)hasHoles;
    setDecimals(3);
    // Cleared first, so the group's last shape paints the whole path below, in that shape's
    // colour.
    if (endsGroup)
        inGroup = 0;
    // Within a colour group the shapes are sub-paths of one path, painted once by
    // the group's last shape.
    if (!inGroup) {
        putLine(op(ClosePath));
        // Bytes 2, 1 and 0 give setrgbcolor's red, green and blue operands.
        putNumber(colorComponent(color[2]));
        put(' ');
        putNumber(colorComponent(color[1]));
        put(' ');
        putNumber(colorComponent(color[0]));
        put(' ');
        putLine(op(SetRgbColor));
        putLine(settings.shape_stroking_mode != 0 ? "fill" : op(FillAndStroke));
    }
    return status();
}

int EpsWriter::end()
{
    return closeStream();
}

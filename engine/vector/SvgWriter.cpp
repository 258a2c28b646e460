/*
 * Writes SVG 1.1 text for the exporter's call sequence. begin writes the XML prolog and opens the
 * svg element, with the page size in points and a viewBox of the extent. Each shape opens a path
 * element whose d attribute collects the M, L and C commands from line and curve; endShape closes
 * that attribute and the element. Colour groups are wrapped in g elements. Every call returns the
 * stream status, so the first write failure shows up in the result.
 */
#include "SvgWriter.h"

#include "TextFormat.h"

namespace {

// "rrggbb" of the colour bytes B, G, R, A.
std::string hex6(const uint8_t c[4])
{
    // Bytes {0x10, 0x20, 0x30, 0xff} give "302010".
    return formatC("%02x%02x%02x", c[2], c[1], c[0]);
}

std::string hex8(const uint8_t c[4])
{
    // Alpha goes last, so the example above gives "302010ff".
    return formatC("%02x%02x%02x%02x", c[2], c[1], c[0], c[3]);
}

std::string opacityText(uint8_t alpha)
{
    // Any alpha above 250 is written as fully opaque; 128 gives 128/255 = 0.50196, printed as
    // "0.50".
    if (alpha > 250)
        return "1.00";
    return formatC("%0.2f", double(alpha) * (1.0 / 255.0));
}

} // namespace

int SvgWriter::begin(const int extentIn[2], const int pageSizeIn[2], const ExporterSettings& settingsIn)
{
    VectorWriter::begin(extentIn, pageSizeIn, settingsIn);
    // The base begin has already stored extent, page size and settings; an unopened stream returns
    // 4 before anything is written.
    if (!isOpen())
        return reportOpenFailure();
    // Coordinates of the path data get two decimals.
    setDecimals(2);
    putLine("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>");
    putLine("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
            "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">");
    put("<svg width=\"");
    putInt(pageSize[0]);
    put("pt\" height=\"");
    putInt(pageSize[1]);
    put("pt\" viewBox=\"");
    put("0 0 ");
    putInt(extent[0]);
    put(" ");
    putInt(extent[1]);
    put("\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\">");
    return status();
}

int SvgWriter::beginShape(const uint8_t color[4], bool hasHoles, bool beginsGroup)
{
    (void)hasHoles; // hole loops are further sub-paths of the same d attribute
    if (beginsGroup) {
        // An XML id may not contain '#': the colour text follows a letter instead.
        newline();
        put("<g id=\"c");
        put(hex8(color));
        put("\">");
    }
    newline();
    put("<path fill=\"#");
    put(hex6(color));
    // Only mode 0 adds a stroke, in the fill colour, with a fixed width of 0.09375.
    if (settings.shape_stroking_mode == 0) {
        put("\" stroke=\"#");
        put(hex6(color));
        put("\" stroke-width=\"");
        put("0.09375");
    }
    put("\"");
    put(" opacity=\"");
    put(opacityText(color[3]));
    put("\"");
    // The d attribute stays open: line and curve append commands until endShape closes it.
    put(" d=\"");
    return status();
}

int SvgWriter::endShape(const uint8_t color[4], bool hasHoles, bool endsGroup)
{
    (void)color;
    (void)hasHoles;
    // Z closes the last sub-path, then the quote and the self-closing tag end the path element.
    put(" Z\" />");
    if (endsGroup) {
        newline();
        put("</g>");
    }
    return status();
}

void SvgWriter::putPoint(const char* command, double x, double y)
{
    put(command);
    putNumber(x);
    put(' ');
    putNumber(y);
}

int SvgWriter::line(double x0, double y0, double x1, double y1, int startFlag)
{
    // Flags 1 and 2 start a new sub-path with M; with 0 the pen is already at x0, y0 from the
    // previous piece, so only L is written.
    if (startFlag == 1 || startFlag == 2)
        putPoint(" M ", x0, y0);
    putPoint(" L ", x1, y1);
    return status();
}

int SvgWriter::curve(const double p[8], int startFlag, bool reversed)
{
    (void)reversed;
    if (startFlag == 1 || startFlag == 2)
        putPoint(" M ", p[0], p[1]);
    // p[0], p[1] are written only as the M start; C takes the two control points and the end
    // point.
    putPoint(" C ", p[2], p[3]);
    putPoint(" ", p[4], p[5]);
    putPoint(" ", p[6], p[7]);
    return status();
}

int SvgWriter::end()
{
    newline();
    put("</svg>");
    newline();
    // closeStream's result reports any failed write or close, and the exporter keeps the file only
    // when it is 0.
    return closeStream();
}

/*
 * Writes a one-page PDF by hand. begin() opens object 5, the page's content stream, and notes
 * where the stream bytes start. beginShape(), line(), curve() and endShape() emit colour and path
 * operators into that stream. end() closes the stream and writes object 6 (the stream's length),
 * the page, page tree, catalog, graphics-state objects and info, then the cross-reference table.
 * State shared across calls: beginObject() records each object's offset for the cross-reference
 * table, beginShape() marks each alpha it uses so end() can define it, and inGroup carries a
 * colour group across shapes. begin() must come first and end() last.
 */
#include "PdfWriter.h"

#include "TextFormat.h"

#include <cstring>

int PdfWriter::begin(const int extentIn[2], const int pageSizeIn[2], const ExporterSettings& settingsIn)
{
    VectorWriter::begin(extentIn, pageSizeIn, settingsIn);
    if (!isOpen())
        return reportOpenFailure();
    // Offsets are indexed by object number, not by the order objects are written. Slot 0 is the
    // head of the free list, written as the all-zero entry.
    objectCount = 0;
    for (long long& offset : objectOffsets)
        offset = -1;
    objectOffsets[0] = 0;
    std::memset(usedAlpha, 0, sizeof usedAlpha);
    // Starting at 255 means opaque shapes never select a graphics state.
    lastAlpha = 255;
    setDecimals(2);

    putLine("%PDF-1.4");
    // Bytes above 127 in the first comment mark the file as binary for transfer tools.
    putLine("%\xC7\xEC\x8F\xA2");
    beginObject(5);
    putLine("<</Length 6 0 R>>");
    putLine("stream");
    // The stream's length is unknown until end(), so object 5 names object 6 as an indirect
    // length, and end() measures from this point.
    contentStart = position();
    put("0.09375");
    putLine(" w");
    return status();
}

void PdfWriter::beginObject(int n)
{
    objectCount += 1;
    objectOffsets[n] = position();
    putInt(n);
    putLine(" 0 obj");
}

int PdfWriter::beginShape(const uint8_t color[4], bool hasHoles, bool beginsGroup)
{
    (void)hasHoles;
    // Colour and graphics-state operators may not stand inside a path object: a
    // colour group's later shapes continue the group's path and need neither (they
    // share its colour).
    if (!inGroup) {
        setDecimals(3);
        // The colour bytes are in blue, green, red order. Both the stroke (RG) and the fill (rg)
        // colour are set to the same value.
        const float r = colorComponent(color[2]);
        const float g = colorComponent(color[1]);
        const float b = colorComponent(color[0]);
        putNumber(r);
        put(' ');
        putNumber(g);
        put(' ');
        putNumber(b);
        putLine(" RG");
        putNumber(r);
        put(' ');
        putNumber(g);
        put(' ');
        putNumber(b);
        putLine(" rg");
        const int alpha = color[3];
        // A graphics state is selected only when alpha changes. The value is marked in usedAlpha,
        // so end() defines /Lut<alpha> in object 8.
        if (alpha != lastAlpha) {
            put("/Lut");
            putInt(alpha);
            putLine(" gs");
            lastAlpha = alpha;
            usedAlpha[alpha] = 1;
        }
        // Coordinates use two decimals; colours and alpha values use three.
        setDecimals(2);
    }
    if (beginsGroup)
        inGroup = 1;
    return status();
}

void PdfWriter::putPoint(double x, double y)
{
    putNumber(pageX(x));
    put(' ');
    putNumber(pageY(y));
    put(' ');
}

void PdfWriter::moveTo(double x, double y)
{
    putPoint(x, y);
    putLine("m");
}

int PdfWriter::line(double x0, double y0, double x1, double y1, int startFlag)
{
    // Flags 1 and 2 start a new subpath at the first point. Any other flag continues from the
    // current point.
    if (startFlag == 1 || startFlag == 2)
        moveTo(x0, y0);
    putPoint(x1, y1);
    putLine("l");
    return status();
}

int PdfWriter::curve(const double p[8], int startFlag, bool reversed)
{
    (void)reversed;
    if (startFlag == 1 || startFlag == 2)
        moveTo(p[0], p[1]);
    // p[2..7] are the two control points and the end point; p[0..1] is the start point, used only
    // on a move.
    for (int k = 1; k <= 3; ++k)
        putPoint(p[2 * k], p[2 * k + 1]);
    putLine("c");
    return status();
}

int PdfWriter::endShape(const uint8_t color[4], bool hasHoles, bool endsGroup)
{
    (void)color;
    (void)hasHoles;
    if (endsGroup)
        inGroup = 0;
    // A colour group is one path painted by its last shape; holes run the other
    // way and are cut out by the nonzero rule.
    if (!inGroup)
        putLine(settings.shape_stroking_mode != 0 ? "f" : "b");
    return status();
}

int PdfWriter::end()
{
    const long long p = position();
    newline();
    putLine("endstream");
    putLine("endobj");

    beginObject(6);
    // The stream's byte count, taken from contentStart up to p plus one, is written as a direct
    // number.
    putInt(p - contentStart + 1);
    newline();
    putLine("endobj");

    beginObject(4);
    put("<</Type/Page/MediaBox [0 0 ");
    putInt(extent[0]);
    put(' ');
    putInt(extent[1]);
    putLine("]");
    putLine("/Parent 3 0 R");
    putLine("/Resources<</ProcSet[/PDF]");
    putLine("/ExtGState 8 0 R");
    putLine(">>");
    putLine("/Contents 5 0 R");
    putLine(">>");
    putLine("endobj");

    beginObject(3);
    putLine("<< /Type /Pages /Kids [");
    putLine("4 0 R");
    putLine("] /Count 1");
    putLine(">>");
    putLine("endobj");

    beginObject(1);
    putLine("<</Type /Catalog /Pages 3 0 R");
    putLine(">>");
    putLine("endobj");

    beginObject(7);
    putLine("<</Type/ExtGState");
    putLine("/OPM 1>>endobj");

    beginObject(8);
    putLine("<</R7");
    putLine("7 0 R");
    setDecimals(3);
    // Object 8 is the ExtGState resource dictionary: R7 plus one /LutN entry per alpha used, with
    // stroke and fill opacity N/255 (for example, N = 128 gives 0.502).
    for (int a = 0; a < 256; ++a) {
        if (!usedAlpha[a])
            continue;
        const float v = float(a) * (1.0f / 255.0f);
        put("/Lut");
        putInt(a);
        put(" <</CA ");
        putNumber(v);
        put("/ca ");
        putNumber(v);
        putLine(">>");
    }
    setDecimals(2);
    putLine(">>endobj");

    beginObject(2);
    put("<</Producer(");
    put(producerName);
    putLine(")");
    putLine(">>endobj");

    // The offset of "xref" is repeated after startxref.
    const long long x = position();
    putLine("xref");
    put("0 ");
    // The subsection runs from 0 to objectCount. With all eight objects written, it covers entries
    // 0..8, so each numbered object has a slot.
    putInt(objectCount + 1);
    newline();
    putLine("0000000000 65535 f");
    // Every entry is exactly 20 bytes: ten digits, " 00000 n" and CR LF.
    for (int n = 1; n <= objectCount; ++n)
        putLine(formatC("%010lld 00000 n", objectOffsets[n]));

    putLine("trailer");
    put("<< /Size ");
    putInt(objectCount + 1);
    putLine(" /Root 1 0 R /Info 2 0 R");
    putLine(">>");
    putLine("startxref");
    putInt(x);
    newline();
    putLine("%%EOF");
    return closeStream();
}

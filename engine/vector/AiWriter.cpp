/*
 * Writes an Illustrator-style PostScript file in a fixed order: begin() opens the stream and
 * writes a header that ends inside one open layer, each shape is then written as beginShape(), a
 * series of line() and curve() calls, and endShape(), and end() closes the layer, writes the
 * trailer and closes the stream. Coordinates are written at 2 decimals and colours at 3, with
 * beginShape() switching between them. Stroking mode 0 adds a stroke colour per shape and paints
 * with "b" instead of "f".
 */
#include "AiWriter.h"

int AiWriter::begin(const int extentIn[2], const int pageSizeIn[2], const ExporterSettings& settingsIn)
{
    VectorWriter::begin(extentIn, pageSizeIn, settingsIn);
    // A stream that did not open gets no header; the failure is reported and returned at once.
    if (!isOpen())
        return reportOpenFailure();
    setDecimals(2);
    writeHeader();
    return status();
}

void AiWriter::writeHeader()
{
    // The same extent goes into the bounding box, art size and paper rectangle: for 800 by 600,
    // "%%BoundingBox: 0 0 800 600", with the high-resolution box written through putNumber at the
    // current decimals.
    const int w = extent[0];
    const int h = extent[1];
    putLine("%!PS-Adobe-3.0");
    putLine("%%Creator: GNU libplot drawing library 4.1");
    putLine("%%For: (Unknown) (Unknown)");
    putLine("%%Title: (Untitled)");
    putLine("%%CreationDate: ");
    put("%%BoundingBox: 0 0 ");
    putInt(w);
    put(" ");
    putInt(h);
    newline();
    put("%%HiResBoundingBox: 0.0000 0.0000 ");
    putNumber(double(w));
    put(" ");
    putNumber(double(h));
    newline();
    putLine("%%DocumentProcessColors: Cyan Magenta Yellow Black");
    putLine("%%DocumentFonts: ");
    putLine("%%DocumentNeededResources: procset Adobe_level2_AI5 1.0 0");
    putLine("%%+ procset Adobe_typography_AI5 1.0 0");
    putLine("%%+ procset Adobe_Illustrator_AI6_vars Adobe_Illustrator_AI6");
    putLine("%%+ procset Adobe_Illustrator_AI5 1.0 0");
    putLine("%AI5_FileFormat 3");
    putLine("%AI3_ColorUsage: Color");
    putLine("%AI7_ImageSettings: 0");
    putLine("%AI3_DocumentPreview: None");
    put("%AI5_ArtSize: ");
    putInt(w);
    put(" ");
    putInt(h);
    newline();
    putLine("%AI5_RulerUnits: 0");
    putLine("%AI5_ArtFlags: 1 0 0 1 0 0 1 1 0");
    putLine("%AI5_TargetResolution: 800");
    putLine("%AI5_NumLayers: 1");
    putLine("%AI5_OpenViewLayers: 7");
    putLine("%%PageOrigin:0 0");
    put("%%AI3_PaperRect:0 0");
    put(" ");
    putInt(w);
    put(" ");
    putInt(h);
    newline();
    putLine("%%AI3_Margin:0 0 0 0");
    putLine("%AI7_GridSettings: 72 8 72 8 1 0 0.8 0.8 0.8 0.9 0.9 0.9");
    putLine("%%EndComments");
    putLine("%%BeginProlog");
    putLine("%%IncludeResource: procset Adobe_level2_AI5 1.0 0");
    putLine("%%IncludeResource: procset Adobe_typography_AI5 1.0 0");
    putLine("%%IncludeResource: procset Adobe_Illustrator_AI6_vars Adobe_Illustrator_AI6");
    putLine("%%IncludeResource: procset Adobe_Illustrator_AI5 1.0 0");
    putLine("%%EndProlog");
    putLine("%%BeginSetup");
    putLine("Adobe_level2_AI5 /initialize get exec");
    putLine("Adobe_Illustrator_AI5_vars Adobe_Illustrator_AI5 Adobe_typography_AI5 /initialize get exec");
    putLine("Adobe_ColorImage_AI6 /initialize get exec");
    putLine("Adobe_Illustrator_AI5 /initialize get exec");
    putLine("%%EndSetup");
    // The layer stays open for every shape; end() closes it with "LB" and "%AI5_EndLayer--".
    putLine("%AI5_BeginLayer");
    putLine("1 1 1 1 0 0 0 79 128 255 Lb");
    putLine("(Layer 1) Ln");
    putLine("10.43 M");
    put("0.09375");
    putLine(" w");
    putLine("[] 0.0000 d");
}

void AiWriter::putColor(const uint8_t color[4], const char* op)
{
    // The bytes are written in the order 2, 1, 0, each mapped through colorComponent; byte 3 is
    // only used by acceptColor().
    putNumber(colorComponent(color[2]));
    put(' ');
    putNumber(colorComponent(color[1]));
    put(' ');
    putNumber(colorComponent(color[0]));
    put(op);
    newline();
}

int AiWriter::beginShape(const uint8_t color[4], bool hasHoles, bool beginsGroup)
{
    setDecimals(3);
    putColor(color, " Xa");
    if (settings.shape_stroking_mode == 0)
        putColor(color, " XA");
    if (beginsGroup)
        putLine("u");
    // endShape() closes these in reverse order, "*U" then "U", so it must get the same hasHoles;
    // the same goes for beginsGroup and endsGroup.
    if (hasHoles) {
        // A group holding a compound path: the outline and its holes.
        putLine("u");
        putLine("*u");
    }
    setDecimals(2);
    return status();
}

// Flag 1 opens the first path with a move, and flag 2 paints the path so far before moving. Any
// other flag writes nothing, so the segment continues from the last point written.
void AiWriter::startPath(double x0, double y0, int startFlag)
{
    // A hole starts a new path: paint the one written so far first.
    if (startFlag == 2)
        putLine(fillOperator());
    if (startFlag == 1 || startFlag == 2) {
        putNumber(pageX(x0));
        put(' ');
        putNumber(pageY(y0));
        putLine(" m");
    }
}

int AiWriter::line(double x0, double y0, double x1, double y1, int startFlag)
{
    startPath(x0, y0, startFlag);
    putNumber(pageX(x1));
    put(' ');
    putNumber(pageY(y1));
    putLine(" L");
    return status();
}

int AiWriter::curve(const double p[8], int startFlag, bool reversed)
{
    (void)reversed;
    startPath(p[0], p[1], startFlag);
    // k = 1 writes p[2], p[3], and k = 3 writes the end point p[6], p[7].
    for (int k = 1; k <= 3; ++k) {
        putNumber(pageX(p[2 * k]));
        put(' ');
        putNumber(pageY(p[2 * k + 1]));
        put(' ');
    }
    putLine(" C");
    return status();
}

int AiWriter::endShape(const uint8_t color[4], bool hasHoles, bool endsGroup)
{
    (void)color;
    // This paints the last path written; the earlier paths of a shape with holes were painted at
    // each flag 2.
    putLine(fillOperator());
    if (hasHoles) {
        putLine("*U");
        putLine("U");
    }
    if (endsGroup)
        putLine("U");
    return status();
}

int AiWriter::end()
{
    // "LB" and "%AI5_EndLayer--" close the layer that the header opened.
    putLine("LB");
    putLine("%AI5_EndLayer--");
    putLine("%%PageTrailer");
    putLine("gsave annotatepage grestore showpage");
    putLine("%%Trailer");
    putLine("Adobe_Illustrator_AI5 /terminate get exec");
    putLine("Adobe_ColorImage_AI6 /terminate get exec");
    putLine("Adobe_typography_AI5 /terminate get exec");
    putLine("Adobe_level2_AI5 /terminate get exec");
    putLine("%%EOF");
    // The result is the status that closeStream() returns.
    return closeStream();
}

/*
 * Collects each traced shape as LINE or SPLINE entities in memory and writes the whole DXF drawing
 * only in end(). begin() opens the stream through a SafeFileTarget and creates the DL_Dxf, whose
 * presence every later call checks. beginShape() picks the current layer, and line() and curve()
 * convert pixel positions to drawing units, appending one Entity and its coordinates in step.
 * end() writes header, tables (with a layer table built from the layers actually named), blocks,
 * the stored entities and objects through a DxfStreamWriter, then hands the stream back to the
 * target to finish.
 */
#include "DxfWriter.h"

#include "BgraImage.h"

#include "DxfStreamWriter.h"
#include "ProgressHook.h"
#include "ShapeTable.h"
#include "TextFormat.h"

#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <iterator>

namespace {

// The line types a CAD program offers for the layers, with their standard dash
// patterns: a positive length draws, a negative one is a gap, 0 is a dot. The ISO types
// are given in millimetres as the standard defines them, the others in drawing units
// (inches); the "2" variants are half, the "X2" variants twice the base pattern.
const DxfWriter::LineType kLineTypes[] = {
    {"BYBLOCK", "", 0, {}},
    {"BYLAYER", "", 0, {}},
    {"CONTINUOUS", "Solid line", 0, {}},
    {"ACAD_ISO02W100", "ISO dash __ __ __ __", 2, {12.0, -3.0}},
    {"ACAD_ISO03W100", "ISO dash space __    __    __", 2, {12.0, -18.0}},
    {"ACAD_ISO04W100", "ISO long-dash dot ____ . ____ .", 4, {24.0, -3.0, 0.5, -3.0}},
    {"ACAD_ISO05W100", "ISO long-dash double-dot ____ .. ____ ..", 6, {24.0, -3.0, 0.5, -3.0, 0.5, -3.0}},
    {"BORDER", "Border __ __ . __ __ .", 6, {0.5, -0.25, 0.5, -0.25, 0.0, -0.25}},
    {"BORDER2", "Border (.5x) __.__.__.", 6, {0.25, -0.125, 0.25, -0.125, 0.0, -0.125}},
    {"BORDERX2", "Border (2x) ____  ____  .  ____", 6, {1.0, -0.5, 1.0, -0.5, 0.0, -0.5}},
    {"CENTER", "Center ____ _ ____ _", 4, {1.25, -0.25, 0.25, -0.25}},
    {"CENTER2", "Center (.5x) ___ _ ___ _", 4, {0.75, -0.125, 0.125, -0.125}},
    {"CENTERX2", "Center (2x) ________  __  ________", 4, {2.5, -0.5, 0.5, -0.5}},
    {"DASHDOT", "Dash dot __ . __ . __", 4, {0.5, -0.25, 0.0, -0.25}},
    {"DASHDOT2", "Dash dot (.5x) _._._._", 4, {0.25, -0.125, 0.0, -0.125}},
    {"DASHDOTX2", "Dash dot (2x) ____  .  ____  .", 4, {1.0, -0.5, 0.0, -0.5}},
    {"DASHED", "Dashed __ __ __ __", 2, {0.5, -0.25}},
    {"DASHED2", "Dashed (.5x) _ _ _ _ _", 2, {0.25, -0.125}},
    {"DASHEDX2", "Dashed (2x) ____  ____  ____", 2, {1.0, -0.5}},
    {"DIVIDE", "Divide ____ . . ____ . .", 6, {0.5, -0.25, 0.0, -0.25, 0.0, -0.25}},
    {"DIVIDE2", "Divide (.5x) __..__..__", 6, {0.25, -0.125, 0.0, -0.125, 0.0, -0.125}},
    {"DIVIDEX2", "Divide (2x) ________  .  .  ________", 6, {1.0, -0.5, 0.0, -0.5, 0.0, -0.5}},
    {"DOT", "Dot . . . . . . .", 2, {0.0, -0.25}},
    {"DOT2", "Dot (.5x) .........", 2, {0.0, -0.125}},
    {"DOTX2", "Dot (2x) .   .   .   .", 2, {0.0, -0.5}},
};

// Each of these names gets an empty block in the BLOCKS section.
const char* const kBlockNames[] = {"*Model_Space", "*Paper_Space", "*Paper_Space0"};

// Samples per flattened curve, both ends included, so the parameter step is 1/29.
constexpr int kSamples = 30;

uint8_t paletteByte(float v)
{
    // Rounds a 0..1 channel to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
    return uint8_t(int(v * 255.0f + 0.5f));
}

} // namespace

double DxfWriter::LineType::patternLength() const
{
    // Gaps count by their size and dots add nothing: ACAD_ISO04W100 gives 24 + 3 + 0.5 + 3 = 30.5.
    double length = 0.0;
    for (int i = 0; i < dashCount; ++i)
        length += std::fabs(dashes[i]);
    return length;
}

const DxfWriter::LineType* DxfWriter::lineTypes(int& count)
{
    // The count comes from the array itself, so adding a type needs no other change here.
    count = int(std::size(kLineTypes));
    return kLineTypes;
}

DxfWriter::DxfWriter(const std::filesystem::path& target)
    : VectorWriter(target)
{}

DxfWriter::~DxfWriter() = default;

void DxfWriter::setPalette(const Palette* palette, int shapeCount)
{
    // A null palette keeps the one already held, but the shape count is always replaced.
    if (palette)
        palette_ = *palette;
    shapeCount_ = shapeCount;
    // The digit count of the shape count: 1234 gives floor(3.09) + 1 = 4, 10 gives 2, and zero or
    // a negative count gives 1.
    shapeDigits_ = shapeCount > 0 ? int(std::floor(std::log10(double(shapeCount)))) + 1 : 1;
}

std::string DxfWriter::colorLayerName(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    // Lowercase hex, two characters per channel: 255, 0, 128, 255 gives "ff0080ff".
    return formatC("%02x%02x%02x%02x", r, g, b, a);
}

std::string DxfWriter::shapeLayerName(int k) const
{
    // With 4 digits, k = 7 gives "shape0007"; a k with more digits than that is simply written
    // longer.
    return formatC("shape%0*d", shapeDigits_, k);
}

void DxfWriter::toDrawingUnits(double x, double y, double& outX, double& outY) const
{
    // One pixel is one point when the page size equals the extent. An empty extent
    // (nothing traced) keeps that scale instead of dividing by zero.
    outX = extent[0] > 0 ? pageSize[0] * x / (extent[0] * 72.0) : x / 72.0;
    // With extent 100 and page size 200, y = 25 gives (100 - 25) * 200 / 7200 = 2.083 inches, so
    // the top edge of the extent maps to y = 0 and lower pixels to larger y.
    outY = extent[1] > 0 ? (extent[1] - y) * pageSize[1] / (extent[1] * 72.0) : -y / 72.0;
}

int DxfWriter::begin(const int extentIn[2], const int pageSizeIn[2], const ExporterSettings& settingsIn)
{
    VectorWriter::begin(extentIn, pageSizeIn, settingsIn);
    // A failed open returns 4 with the target's reason in failure, and dxf_ stays null, so line(),
    // curve() and end() then also return 4.
    target_ = std::make_unique<SafeFileTarget>(targetPath);
    if (!target_->open(file_)) {
        failure = target_->reason();
        return 4;
    }
    dxf_ = std::make_unique<DL_Dxf>();
    return 0;
}

int32_t DxfWriter::layerIndex(const std::string& name)
{
    // Layer indexes are dense and assigned in order of first use; a name seen before returns its
    // existing index.
    auto found = layerIndexByName_.find(name);
    if (found != layerIndexByName_.end())
        return found->second;
    const int32_t index = int32_t(layerNames_.size());
    layerNames_.push_back(name);
    layerIndexByName_.emplace(name, index);
    return index;
}

int DxfWriter::beginShape(const uint8_t color[4], bool hasHoles, bool beginsGroup)
{
    (void)hasHoles;
    (void)beginsGroup;
    // With colour grouping, all shapes of one colour share a layer; the colour arrives as B, G, R,
    // A, hence bytes 2, 1, 0, 3 for the red-first name. Otherwise every shape gets a fresh
    // numbered layer, even when colours repeat.
    if (settings.cake_stack_mode == 2) {
        currentLayer_ = layerIndex("color#" + colorLayerName(color[2], color[1], color[0], color[3]));
    } else {
        currentLayer_ = layerIndex(shapeLayerName(layerCounter_));
        ++layerCounter_;
    }
    return 0;
}

int DxfWriter::endShape(const uint8_t color[4], bool hasHoles, bool endsGroup)
{
    (void)color;
    (void)hasHoles;
    (void)endsGroup;
    // Nothing is flushed per shape: currentLayer_ stays in force until the next beginShape().
    return 0;
}

int DxfWriter::line(double x0, double y0, double x1, double y1, int startFlag)
{
    (void)startFlag;
    if (!dxf_)
        return 4;
    double p[4];
    toDrawingUnits(x0, y0, p[0], p[1]);
    toDrawingUnits(x1, y1, p[2], p[3]);
    // The entity and its four coordinates are appended together; writeEntities() relies on this
    // pairing to walk coordinates_ in step.
    entities_.push_back({currentLayer_, kLine});
    coordinates_.insert(coordinates_.end(), p, p + 4);
    return 0;
}

int DxfWriter::curve(const double points[8], int startFlag, bool reversed)
{
    if (!dxf_)
        return 4;
    // Modes other than 1 and 2 keep the curve exact as one cubic spline with its four control
    // points, converted to drawing units.
    if (settings.dxf_mode != 1 && settings.dxf_mode != 2) {
        double p[8];
        for (int i = 0; i < 4; ++i)
            toDrawingUnits(points[2 * i], points[2 * i + 1], p[2 * i], p[2 * i + 1]);
        entities_.push_back({currentLayer_, kSpline});
        coordinates_.insert(coordinates_.end(), p, p + 8);
        return 0;
    }

    // Flatten in the curve's own direction, so that the two shapes sharing a piece get
    // the same vertices whichever way they traverse it.
    CubicBezier q;
    for (int i = 0; i < 4; ++i) {
        const int j = reversed ? 3 - i : i;
        // Reversed input is reordered so that q always runs from the curve's stored first point to
        // its last.
        q.p[i] = {points[2 * j], points[2 * j + 1]};
    }
    Point2 s[kSamples];
    for (int k = 0; k < kSamples; ++k)
        s[k] = q.pointAt(k * (1.0 / (kSamples - 1)));
    s[0] = q.p[0]; // exact ends, so consecutive pieces meet exactly
    s[kSamples - 1] = q.p[3];

    // The tolerance is in squared pixels; mode 2 uses the smaller one and so keeps more vertices.
    const double tolerance = settings.dxf_mode == 1 ? 0.002 : 0.0005;
    bool keep[kSamples];
    keep[0] = keep[kSamples - 1] = true;
    double accumulated = 0.0;
    // Sums the squared second differences of the samples and keeps a sample once the sum passes
    // the tolerance, then restarts the sum. On a straight curve every second difference is 0, so
    // only the two ends remain and the curve becomes a single line.
    for (int k = 1; k < kSamples - 1; ++k) {
        const double dx = (s[k + 1].x - s[k].x) - (s[k].x - s[k - 1].x);
        const double dy = (s[k + 1].y - s[k].y) - (s[k].y - s[k - 1].y);
        accumulated += dx * dx + dy * dy;
        keep[k] = accumulated > tolerance;
        if (keep[k])
            accumulated = 0.0;
    }

    // previous starts at the given start point: s[0] when not reversed, s[kSamples - 1] (which is
    // q.p[3]) when reversed, so each direction walks the samples away from it.
    Point2 previous = {points[0], points[1]};
    int flag = startFlag;
    auto emit = [&](int k) {
        if (!keep[k])
            return;
        line(previous.x, previous.y, s[k].x, s[k].y, flag);
        // Only the first emitted line carries the caller's start flag.
        flag = 0;
        previous = s[k];
    };
    if (!reversed) {
        for (int k = 1; k < kSamples; ++k)
            emit(k);
    } else {
        for (int k = kSamples - 2; k >= 0; --k)
            emit(k);
    }
    return 0;
}

void DxfWriter::writeLayerTable(DxfStreamWriter& dw)
{
    // The layers the entities name: with colour grouping, the palette's colours that
    // shapes use, in palette order, then any other shape colour in order of use;
    // otherwise one layer per shape (at least as many as were written).
    std::vector<std::string> names;
    if (settings.cake_stack_mode == 2) {
        // listed is indexed by layer index, so a palette colour that no shape used is skipped, and
        // a colour appearing twice in the palette is listed once.
        std::vector<bool> listed(layerNames_.size(), false);
        for (int i = 0; i < palette_.colors.size; ++i) {
            // The palette is premultiplied, as the engine holds it; the shapes' layers
            // are named after their straight colours.
            const Color4f& c = palette_.colors[i];
            // The bytes are laid out in the B, G, R, A order the shape colours arrive in, so the
            // name built below matches the one beginShape() made.
            uint8_t bgra[4] = {paletteByte(c.b), paletteByte(c.g), paletteByte(c.r), paletteByte(c.a)};
            straightColor(bgra, bgra);
            const std::string name = "color#" + colorLayerName(bgra[2], bgra[1], bgra[0], bgra[3]);
            auto found = layerIndexByName_.find(name);
            if (found != layerIndexByName_.end() && !listed[size_t(found->second)]) {
                listed[size_t(found->second)] = true;
                names.push_back(name);
            }
        }
        for (size_t i = 0; i < layerNames_.size(); ++i)
            if (!listed[i])
                names.push_back(layerNames_[i]);
    } else {
        // Layers for shapes the exporter counted but never wrote are still listed; names are
        // rebuilt with shapeLayerName() and so match the ones the entities use.
        const int count = shapeCount_ > layerCounter_ ? shapeCount_ : layerCounter_;
        for (int k = 0; k < count; ++k)
            names.push_back(shapeLayerName(k));
    }

    // The table count includes layer "0", written first, which the entities fall back to when no
    // shape layer was set.
    dw.tableLayers(int(names.size()) + 1);
    dxf_->writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 250, 100, "CONTINUOUS", 1.0));
    for (const std::string& name : names)
        dxf_->writeLayer(dw, DL_LayerData(name, 0), DL_Attributes("", 7, 100, "CONTINUOUS", 1.0));
    dw.tableEnd();
}

void DxfWriter::writeTables(DxfStreamWriter& dw)
{
    // The extra header variables are added while the header section that writeHeader() opened is
    // still open; sectionEnd() closes it.
    dxf_->writeHeader(dw);
    // Drawing units: inches (one pixel is one point, 72 to the inch).
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 1);
    dw.dxfString(9, "$DIMEXE");
    dw.dxfReal(40, 1.25);
    dw.dxfString(9, "$TEXTSTYLE");
    dw.dxfString(7, "Standard");
    dw.dxfString(9, "$LIMMIN");
    dw.dxfReal(10, 0.0);
    dw.dxfReal(20, 0.0);
    dw.sectionEnd();

    dw.sectionTables();
    dxf_->writeVPort(dw);

    // The library writes the dash elements it is given; it has no patterns of its own.
    dw.tableLinetypes(int(std::size(kLineTypes)));
    for (const LineType& type : kLineTypes) {
        // Only dashCount elements are copied; types without dashes (BYBLOCK, BYLAYER, CONTINUOUS)
        // pass a null array.
        double dashes[LineType::kMaxDashes];
        std::copy(type.dashes, type.dashes + type.dashCount, dashes);
        dxf_->writeLinetype(dw, DL_LinetypeData(type.name, type.description, 0, type.dashCount, type.patternLength(),
                                                type.dashCount > 0 ? dashes : nullptr));
    }
    dw.tableEnd();

    writeLayerTable(dw);

    // A single text style, named like the $TEXTSTYLE variable in the header.
    dw.tableStyle(1);
    DL_StyleData style("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", "");
    dxf_->writeStyle(dw, style);
    dw.tableEnd();

    dxf_->writeView(dw);
    dxf_->writeUcs(dw);

    dw.tableAppid(1);
    // The application id table holds only the ACAD entry.
    dw.tableAppidEntry(0x12);
    dw.dxfString(2, "ACAD");
    dw.dxfInt(70, 0);
    dw.tableEnd();

    dxf_->writeDimStyle(dw, 1, 1, 1, 1, 1);
    dxf_->writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    // Every name of kBlockNames is written as an empty block, a begin and an end with nothing
    // between.
    dw.sectionBlocks();
    for (const char* name : kBlockNames) {
        dxf_->writeBlock(dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        dxf_->writeEndBlock(dw, name);
    }
    dw.sectionEnd();

    // The entities section is left open: writeEntities() fills it and end() closes it.
    dw.sectionEntities();
}

void DxfWriter::writeEntities(DxfStreamWriter& dw)
{
    // The entities are written after the exporter's last progress report, and a large
    // drawing takes seconds: the cancel is looked at every so many entities (a few
    // milliseconds of writing).
    constexpr size_t kEntitiesPerCancelCheck = 1024;
    // c is the offset of the current entity's coordinates in coordinates_, advanced by 4 per line
    // and 8 per spline in the order they were stored.
    size_t c = 0;
    size_t written = 0;
    for (const Entity& entity : entities_) {
        // The first check comes at entity 0, then one every 1024 entities.
        if (written++ % kEntitiesPerCancelCheck == 0)
            checkCancel();
        // An entity drawn before any beginShape() has layer -1 and goes on layer "0".
        const std::string& layer = entity.layer >= 0 ? layerNames_[size_t(entity.layer)] : std::string("0");
        // Colour and line type are taken from the layer.
        const DL_Attributes attributes(layer, 256, -1, "BYLAYER", 1.0);
        const double* p = coordinates_.data() + c;
        if (entity.kind == kLine) {
            dxf_->writeLine(dw, DL_LineData(p[0], p[1], 0.0, p[2], p[3], 0.0), attributes);
            c += 4;
            continue;
        }
        // A degree-3 spline with 8 knots and 4 control points; the clamped knot vector
        // 0,0,0,0,1,1,1,1 makes it exactly the one cubic Bezier, passing through its first and
        // last control points.
        DL_SplineData spline(3, 8, 4, 0, 8);
        spline.tangentStartX = spline.tangentStartY = spline.tangentStartZ = 0.0;
        spline.tangentEndX = spline.tangentEndY = spline.tangentEndZ = 0.0;
        dxf_->writeSpline(dw, spline, attributes);
        for (double knot : {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0})
            dxf_->writeKnot(dw, DL_KnotData(knot));
        for (int i = 0; i < 4; ++i)
            dxf_->writeControlPoint(dw, DL_ControlPointData(p[2 * i], p[2 * i + 1], 0.0, 1.0));
        c += 8;
    }
}

int DxfWriter::end()
{
    if (!dxf_ || !file_.is_open())
        return 4;
    {
        // The writer lives in this block so it is gone before the target finishes the stream.
        DxfStreamWriter dw(file_, DL_Codes::AC1015);
        writeTables(dw);
        writeEntities(dw);
        // Closes the entities section that writeTables() opened.
        dw.sectionEnd();
        dxf_->writeObjects(dw);
        dxf_->writeObjectsEnd(dw);
        dw.dxfEOF();
    }
    dxf_.reset();
    // A nonzero result from the target is passed on, with its reason stored in failure.
    const int result = target_->finish(file_);
    if (result != 0)
        failure = target_->reason();
    return result;
}

#pragma once
// The ".dxf" output: an AutoCAD 2000 (AC1015) drawing written through dxflib. Every
// shape becomes LINE entities (straight pieces, and curves flattened into lines) or
// LINE and SPLINE entities, on a layer named after its colour (colour grouping) or
// after the shape. Fill is not expressed: the drawing holds the outlines only.
// Drawing units are inches, one engine pixel being one point; y points up.
//
// The layer table comes before the entities in the file but must name exactly the
// layers the entities use, so the entities are kept in memory until end(), which
// writes the whole drawing to a file beside the target and renames it onto the target.
// end() reports no progress but looks at the task's cancel while it writes.

#include "Palette.h"
#include "SafeFileTarget.h"
#include "VectorWriter.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

class DL_Dxf;
class DxfStreamWriter;

class DxfWriter : public VectorWriter
{
public:
    explicit DxfWriter(const std::filesystem::path& target);
    ~DxfWriter() override;

    // Called by the exporter before writing: the engine palette (premultiplied, whose
    // colours name layers in their straight form, like the shape colours the writer
    // receives) and the shape count, which sets the digit count of the shape layer names.
    void setPalette(const Palette* palette, int shapeCount);

    int begin(const int extentIn[2], const int pageSizeIn[2], const ExporterSettings& settingsIn) override;
    bool acceptColor(const uint8_t color[4]) override { return color[3] > 50; }
    int beginShape(const uint8_t color[4], bool hasHoles, bool beginsGroup) override;
    int endShape(const uint8_t color[4], bool hasHoles, bool endsGroup) override;
    int line(double x0, double y0, double x1, double y1, int startFlag) override;
    int curve(const double points[8], int startFlag, bool reversed) override;
    int end() override;

    // One entry of the line type table: name, description and dash elements (positive
    // a dash, negative a gap, 0 a dot); the pattern length is the sum of their sizes.
    struct LineType
    {
        static constexpr int kMaxDashes = 6;
        const char* name;
        const char* description;
        int dashCount;
        double dashes[kMaxDashes];
        double patternLength() const;
    };
    // The 25 line types of the table, in the order they are written.
    static const LineType* lineTypes(int& count);

    // "%02x%02x%02x%02x" of red, green, blue, alpha.
    static std::string colorLayerName(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // "shape" and k, padded with zeros to the digit count of the shape count.
    std::string shapeLayerName(int k) const;
    // Engine pixel position to drawing units (inches), y flipped.
    void toDrawingUnits(double x, double y, double& outX, double& outY) const;

private:
    enum EntityKind : uint8_t { kLine, kSpline };
    struct Entity
    {
        int32_t layer; // index into layerNames_
        EntityKind kind;
    };

    void writeTables(DxfStreamWriter& dw);
    void writeLayerTable(DxfStreamWriter& dw);
    void writeEntities(DxfStreamWriter& dw);
    int32_t layerIndex(const std::string& name);

    std::unique_ptr<DL_Dxf> dxf_;
    // Destroyed after the stream, which closes first.
    std::unique_ptr<SafeFileTarget> target_;
    std::ofstream file_;
    Palette palette_;
    int shapeCount_ = 0;
    int shapeDigits_ = 1;
    int layerCounter_ = 0;
    int32_t currentLayer_ = -1;

    // Layers named by the written shapes, in order of first use, and the entities with
    // their drawing-unit coordinates (4 per line, 8 per spline) in writing order.
    std::vector<std::string> layerNames_;
    std::map<std::string, int32_t> layerIndexByName_;
    std::vector<Entity> entities_;
    std::vector<double> coordinates_;
};

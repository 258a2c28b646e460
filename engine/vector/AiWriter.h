#pragma once
// Illustrator-style PostScript output: a fixed header with one layer, a fill (and
// with stroking a stroke) colour per shape, "u"/"U" groups per colour group and a
// compound path ("*u"/"*U") per shape with holes. Coordinates through the page
// mapping (y up); 2 decimals for coordinates, 3 for colour components.

#include "TextVectorWriter.h"

class AiWriter : public TextVectorWriter
{
public:
    explicit AiWriter(const std::filesystem::path& target)
        : TextVectorWriter(target)
    {}

    int begin(const int extentIn[2], const int pageSizeIn[2], const ExporterSettings& settingsIn) override;
    bool acceptColor(const uint8_t color[4]) override { return color[3] > 50; }
    int beginShape(const uint8_t color[4], bool hasHoles, bool beginsGroup) override;
    int endShape(const uint8_t color[4], bool hasHoles, bool endsGroup) override;
    int line(double x0, double y0, double x1, double y1, int startFlag) override;
    int curve(const double points[8], int startFlag, bool reversed) override;
    int end() override;

private:
    void writeHeader();
    // "f" fills; "b" fills and strokes (shape_stroking_mode 0).
    const char* fillOperator() const { return settings.shape_stroking_mode != 0 ? "f" : "b"; }
    void startPath(double x0, double y0, int startFlag);
    void putColor(const uint8_t color[4], const char* op);
};

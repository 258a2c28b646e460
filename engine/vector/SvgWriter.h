#pragma once
// SVG 1.1 output: one path element per shape, hole loops as further sub-paths of
// its d attribute, and with colour grouping one g element per colour group.
// Coordinates are engine pixel units as they stand (SVG's y axis points down too).

#include "TextVectorWriter.h"

class SvgWriter : public TextVectorWriter
{
public:
    explicit SvgWriter(const std::filesystem::path& target)
        : TextVectorWriter(target)
    {}

    int begin(const int extentIn[2], const int pageSizeIn[2], const ExporterSettings& settingsIn) override;
    bool acceptColor(const uint8_t color[4]) override { return color[3] > 10; }
    int beginShape(const uint8_t color[4], bool hasHoles, bool beginsGroup) override;
    int endShape(const uint8_t color[4], bool hasHoles, bool endsGroup) override;
    int line(double x0, double y0, double x1, double y1, int startFlag) override;
    int curve(const double points[8], int startFlag, bool reversed) override;
    int end() override;

private:
    void putPoint(const char* command, double x, double y);
};

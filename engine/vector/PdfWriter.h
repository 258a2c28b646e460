#pragma once
// One-page PDF 1.4 output written by hand: the content stream while the shapes
// arrive, then the page objects, the cross-reference table and the trailer. Shapes
// that are partly transparent select an extended graphics state per alpha value.

#include "TextVectorWriter.h"

class PdfWriter : public TextVectorWriter
{
public:
    // The name written as the document's producer.
    static constexpr const char* producerName = "Lumetra Ardwen";

    explicit PdfWriter(const std::filesystem::path& target)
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
    void beginObject(int n);
    void moveTo(double x, double y);
    void putPoint(double x, double y);

    int objectCount = 0;
    long long contentStart = 0;
    long long objectOffsets[20];
    uint8_t usedAlpha[256];
    int lastAlpha = 255;
};

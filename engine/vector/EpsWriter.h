#pragma once
// Encapsulated PostScript output: one path per shape (one per colour group when the
// shapes are grouped by colour), filled with the nonzero rule so that hole loops,
// which run the other way, are cut out. With eps_compatibility_mode 1 the full
// operator names are written, otherwise short names defined in the prolog.

#include "TextVectorWriter.h"

#include <ctime>
#include <string>

class EpsWriter : public TextVectorWriter
{
public:
    // The clock of the creation date line; tests install a fixed one.
    using Clock = std::time_t (*)();
    static void setClock(Clock clock);
    // The C library's ctime text of t in local time, without its line break
    // ("Sat Dec 12 14:18:41 2026"), in English whatever the locale.
    static std::string ctimeText(std::time_t t);

    explicit EpsWriter(const std::filesystem::path& target)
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
    enum Operator { MoveTo, LineTo, CurveTo, NewPath, ClosePath, SetRgbColor, FillAndStroke };
    const char* op(Operator o) const;
    void writeHeader();
    void putPoint(double x, double y);
};

#pragma once
// One output format of the vector exporter. A writer lives for one file: constructed,
// begin, shapes (beginShape, line/curve pieces, endShape), end, destroyed. Coordinates
// arrive in engine pixel units (x right, y down, origin top-left); each writer maps
// them to its own units.
//
// The exporter never lets a writer write over the user's file: it constructs the
// writer on a temporary name beside the target (targetPath) and renames that file
// onto the target only when `end` returned 0. displayPath is the user's name, the
// one that messages show.

#include "ExporterSettings.h"

#include <cstdint>
#include <filesystem>
#include <string>

class VectorWriter
{
public:
    explicit VectorWriter(const std::filesystem::path& target)
        : targetPath(target)
        , displayPath(target)
    {}
    virtual ~VectorWriter() = default;
    VectorWriter(const VectorWriter&) = delete;
    VectorWriter& operator=(const VectorWriter&) = delete;

    // Stores extent, page size and settings and clears inGroup; 0, or 4 when the file
    // cannot be written.
    virtual int begin(const int extentIn[2], const int pageSizeIn[2], const ExporterSettings& settingsIn)
    {
        extent[0] = extentIn[0];
        extent[1] = extentIn[1];
        pageSize[0] = pageSizeIn[0];
        pageSize[1] = pageSizeIn[1];
        settings = settingsIn;
        inGroup = 0;
        return 0;
    }
    // color: four bytes B, G, R, A, the straight colour (not premultiplied by alpha).
    // Whether a shape of this colour is written at all.
    virtual bool acceptColor(const uint8_t color[4]) = 0;
    virtual int beginShape(const uint8_t color[4], bool hasHoles, bool beginsGroup) = 0;
    virtual int endShape(const uint8_t color[4], bool hasHoles, bool endsGroup) = 0;
    // startFlag: 0 continue the path, 1 first piece of a shape's outline, 2 first piece of a hole loop.
    virtual int line(double x0, double y0, double x1, double y1, int startFlag) = 0;
    // points: x0, y0, x1, y1, x2, y2, x3, y3.
    virtual int curve(const double points[8], int startFlag, bool reversed) = 0;
    // Finishes and closes the file; 0, or 4 when writing or closing failed. The
    // exporter keeps the file only when this returns 0.
    virtual int end() = 0;

    // The file the writer creates.
    std::filesystem::path targetPath;
    // The name shown in messages (the user's target name).
    std::filesystem::path displayPath;
    // Why the file was not written, as a short text ("permission denied", "disk full"),
    // when the writer knows it; empty otherwise. Writers print nothing themselves.
    std::string failure;
    ExporterSettings settings;
    uint8_t inGroup = 0;
    int extent[2] = {0, 0};
    int pageSize[2] = {0, 0};
};

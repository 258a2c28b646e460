#pragma once
// One segmentation edit made in the image view: the tool (3 pencil line, 5 fill,
// 6 zap), the pixel under the cursor, the stroke segment (-1 when none) and the edit
// colour as four floats A, R, G, B. Records compare through their text form.

#include <string>

struct ToolActionRecord
{
    int tool = 0;
    int x = 0;
    int y = 0;
    double x0 = -1.0;
    double y0 = -1.0;
    double x1 = -1.0;
    double y1 = -1.0;
    float color[4] = {0, 0, 0, 0};

    ToolActionRecord() = default;
    ToolActionRecord(int tool, int x, int y, double x0, double y0, double x1, double y1, const float colorArgb[4]);
    ToolActionRecord(int tool, int x, int y, const float colorArgb[4]);

    std::string toString() const;
    bool operator==(const ToolActionRecord& other) const { return toString() == other.toString(); }
};

// "[a, b, c, d]" with each float in the default 6-significant-digit notation.
std::string formatFloat4(const float v[4]);

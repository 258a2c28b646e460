#pragma once
// The ".emf" output: an enhanced metafile with one filled path per shape and colour
// groups marked by begin-group and end-group comments. Logical units are hundredths of
// a millimetre with y pointing up (HIMETRIC), one engine pixel being one point.
// The records come from our own EmfRecorder; the file is written beside the target and
// renamed onto it by end() once complete.

#include "EmfRecorder.h"
#include "SafeFileTarget.h"
#include "VectorWriter.h"

#include <cstdint>
#include <fstream>
#include <memory>

class EmfWriter : public VectorWriter
{
public:
    // Hundredths of a millimetre per point, as a decimal constant.
    static constexpr double kScale = 35.27777778;

    explicit EmfWriter(const std::filesystem::path& target);
    ~EmfWriter() override;

    int begin(const int extentIn[2], const int pageSizeIn[2], const ExporterSettings& settingsIn) override;
    bool acceptColor(const uint8_t color[4]) override { return color[3] > 50; }
    int beginShape(const uint8_t color[4], bool hasHoles, bool beginsGroup) override;
    int endShape(const uint8_t color[4], bool hasHoles, bool endsGroup) override;
    int line(double x0, double y0, double x1, double y1, int startFlag) override;
    int curve(const double points[8], int startFlag, bool reversed) override;
    int end() override;

    // Engine pixel position to logical units, truncated toward zero; y flipped.
    void toDevice(double x, double y, int32_t& outX, int32_t& outY) const;
    // Shape colour bytes B, G, R (alpha is not written) as a colour reference.
    static uint32_t colorRef(const uint8_t color[4]);

private:
    void selectPen(const uint8_t color[4]);
    void selectBrush(const uint8_t color[4]);
    void groupComment(uint32_t commentType);
    int streamResult() const { return file_.fail() ? 4 : 0; }

    // Destroyed in reverse order: the recorder, then the stream (closing the file),
    // then the target, which removes a file that was never completed.
    std::unique_ptr<SafeFileTarget> target_;
    std::ofstream file_;
    std::unique_ptr<EmfRecorder> recorder_;
    uint32_t penSlot_ = 0; // 0: none created yet
    uint32_t brushSlot_ = 0;
    int32_t windowWidth_ = 0;
    int32_t windowHeight_ = 0;
};

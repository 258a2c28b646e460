#include "EmfWriter.h"

#include <iostream>
#include <vector>

namespace {

constexpr uint32_t kCommentIdentifier = 0x43494447u; // "GDIC" as a little-endian word
constexpr uint32_t kCommentBeginGroup = 2;
constexpr uint32_t kCommentEndGroup = 3;

void append32(std::vector<uint8_t>& data, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        data.push_back(uint8_t(v >> (8 * i)));
}

} // namespace

EmfWriter::EmfWriter(const std::filesystem::path& target)
    : VectorWriter(target)
{}

EmfWriter::~EmfWriter() = default;

uint32_t EmfWriter::colorRef(const uint8_t color[4])
{
    return uint32_t(color[2]) + 256u * color[1] + 65536u * color[0];
}

void EmfWriter::toDevice(double x, double y, int32_t& outX, int32_t& outY) const
{
    outX = int32_t(x * kScale);
    outY = int32_t(kScale * (extent[1] - y));
}

int EmfWriter::begin(const int extentIn[2], const int pageSizeIn[2], const ExporterSettings& settingsIn)
{
    VectorWriter::begin(extentIn, pageSizeIn, settingsIn);
    // The name is used as given: '/' is this platform's separator.
    target_ = std::make_unique<SafeFileTarget>(targetPath);
    if (!target_->open(file_)) {
        failure = target_->reason();
        return 4;
    }
    recorder_ = std::make_unique<EmfRecorder>(file_);
    recorder_->begin(std::u16string(u"Created with Lumetra") + u'\0' + u'\0');
    recorder_->setMapMode(EmfRecorder::kMapModeHimetric);
    windowWidth_ = int32_t(extent[0] * kScale);
    windowHeight_ = int32_t(extent[1] * kScale);
    recorder_->setWindowExtEx(windowWidth_, windowHeight_);
    recorder_->setViewportExtEx(windowWidth_, windowHeight_);
    return streamResult();
}

void EmfWriter::groupComment(uint32_t commentType)
{
    std::vector<uint8_t> data;
    append32(data, kCommentIdentifier);
    append32(data, commentType);
    if (commentType == kCommentBeginGroup) {
        append32(data, 0); // output rectangle: left, top, right, bottom
        append32(data, 0);
        append32(data, uint32_t(windowWidth_));
        append32(data, uint32_t(windowHeight_));
        append32(data, 0); // no description
    }
    recorder_->gdiComment(data);
}

// The new object is selected before the one it replaces is deleted: an object may not
// be deleted while selected, and deleting keeps the handle table at a few slots however
// many shapes are written.
void EmfWriter::selectPen(const uint8_t color[4])
{
    const uint32_t style = settings.shape_stroking_mode == 0 ? EmfRecorder::kPenSolid : EmfRecorder::kPenNull;
    const uint32_t slot = recorder_->createPen(style, 0, colorRef(color));
    recorder_->selectObject(slot);
    if (penSlot_ != 0)
        recorder_->deleteObject(penSlot_);
    penSlot_ = slot;
}

void EmfWriter::selectBrush(const uint8_t color[4])
{
    const uint32_t slot = recorder_->createBrushIndirect(EmfRecorder::kBrushSolid, colorRef(color), 0);
    recorder_->selectObject(slot);
    if (brushSlot_ != 0)
        recorder_->deleteObject(brushSlot_);
    brushSlot_ = slot;
}

int EmfWriter::beginShape(const uint8_t color[4], bool hasHoles, bool beginsGroup)
{
    (void)hasHoles; // hole loops are further figures of the same path
    if (!recorder_)
        return 4;
    if (beginsGroup)
        groupComment(kCommentBeginGroup);
    selectPen(color);
    selectBrush(color);
    recorder_->beginPath();
    return streamResult();
}

int EmfWriter::endShape(const uint8_t color[4], bool hasHoles, bool endsGroup)
{
    (void)color;
    (void)hasHoles;
    if (!recorder_)
        return 4;
    recorder_->endPath();
    // The default alternate fill rule cuts the hole loops out. Stroking mode 0 outlines
    // every shape with its solid pen as well.
    if (settings.shape_stroking_mode == 0)
        recorder_->strokeAndFillPath();
    else
        recorder_->fillPath();
    if (endsGroup)
        groupComment(kCommentEndGroup);
    return streamResult();
}

int EmfWriter::line(double x0, double y0, double x1, double y1, int startFlag)
{
    if (!recorder_)
        return 4;
    int32_t x;
    int32_t y;
    if (startFlag == 1 || startFlag == 2) {
        toDevice(x0, y0, x, y);
        recorder_->moveToEx(x, y);
    }
    toDevice(x1, y1, x, y);
    recorder_->lineTo(x, y);
    return streamResult();
}

int EmfWriter::curve(const double points[8], int startFlag, bool reversed)
{
    (void)reversed; // the points already run in drawing order
    if (!recorder_)
        return 4;
    if (startFlag == 1 || startFlag == 2) {
        int32_t x;
        int32_t y;
        toDevice(points[0], points[1], x, y);
        recorder_->moveToEx(x, y);
    }
    int32_t xy[6];
    for (int i = 0; i < 3; ++i)
        toDevice(points[2 + 2 * i], points[3 + 2 * i], xy[2 * i], xy[2 * i + 1]);
    recorder_->polyBezierTo(xy, 3);
    return streamResult();
}

int EmfWriter::end()
{
    if (!recorder_)
        return 4;
    // Leave no object of ours behind: stock objects take their place before deletion.
    if (penSlot_ != 0) {
        recorder_->selectObject(EmfRecorder::kStockBlackPen);
        recorder_->deleteObject(penSlot_);
        penSlot_ = 0;
    }
    if (brushSlot_ != 0) {
        recorder_->selectObject(EmfRecorder::kStockWhiteBrush);
        recorder_->deleteObject(brushSlot_);
        brushSlot_ = 0;
    }
    recorder_->finish();
    recorder_.reset();
    const int result = target_->finish(file_);
    if (result != 0)
        failure = target_->reason();
    return result;
}

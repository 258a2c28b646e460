/*
 * Writes an EMF record by record to an output stream. Each call assembles one record in record_,
 * pads it to a multiple of 4 bytes, patches its size and writes it, counting bytes and records;
 * every drawn point also widens the bounds of the whole drawing and of the current path. begin()
 * must come first, as it writes a placeholder header and remembers its position. finish() must
 * come last: it writes the end-of-file record, then seeks back and overwrites the header with the
 * final bounds and counts, so the stream has to be seekable. Object handles come from slots, where
 * slot 0 is reserved and deleted slots are reused.
 */
#include "EmfRecorder.h"

#include <cmath>

namespace {

constexpr uint32_t kSignature = 0x464D4520u; // " EMF" read as a little-endian word
constexpr uint32_t kFormatVersion = 0x00010000u;

} // namespace

void EmfRecorder::Box::add(int32_t x, int32_t y)
{
    // The first point sets all four sides; later points only widen them.
    if (empty) {
        left = right = x;
        top = bottom = y;
        empty = false;
        return;
    }
    left = x < left ? x : left;
    right = x > right ? x : right;
    top = y < top ? y : top;
    bottom = y > bottom ? y : bottom;
}

EmfRecorder::EmfRecorder(std::ostream& out)
    : out_(out)
{
    handleSlots_.push_back(true); // slot 0: the metafile itself
}

// Little-endian: 0x11223344 is pushed as 44 33 22 11.
void EmfRecorder::put32(uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        record_.push_back(uint8_t(v >> (8 * i)));
}

void EmfRecorder::put16(uint16_t v)
{
    record_.push_back(uint8_t(v));
    record_.push_back(uint8_t(v >> 8));
}

void EmfRecorder::putRect(const Box& box)
{
    // Order left, top, right, bottom; negative coordinates are stored as their two's-complement
    // bit pattern.
    put32(uint32_t(box.left));
    put32(uint32_t(box.top));
    put32(uint32_t(box.right));
    put32(uint32_t(box.bottom));
}

void EmfRecorder::startRecord(uint32_t type)
{
    // Only one record is built at a time; the type and a zero size are its first 8 bytes.
    record_.clear();
    put32(type);
    put32(0); // size, set by endRecord
}

void EmfRecorder::sealRecord()
{
    // Pads to a 4-byte boundary before patching the size into bytes 4 to 7: a comment with 5 data
    // bytes is 8 + 4 + 5 = 17, padded to 20.
    while (record_.size() % 4 != 0)
        record_.push_back(0);
    const uint32_t size = uint32_t(record_.size());
    for (int i = 0; i < 4; ++i)
        record_[size_t(4 + i)] = uint8_t(size >> (8 * i));
}

void EmfRecorder::endRecord()
{
    sealRecord();
    const uint32_t size = uint32_t(record_.size());
    out_.write(reinterpret_cast<const char*>(record_.data()), std::streamsize(size));
    // The counts include the header placeholder, so the final header reports the whole file.
    bytes_ += size;
    ++records_;
}

void EmfRecorder::notePoint(int32_t x, int32_t y)
{
    drawing_.add(x, y);
    path_.add(x, y);
}

EmfRecorder::Box EmfRecorder::toDevice(const Box& logical) const
{
    Box device;
    // An empty box maps to all zeros.
    if (logical.empty)
        return {0, 0, 0, 0, false};
    // HIMETRIC: 1 logical unit = 0.01 mm; device y runs down, logical y up.
    const double perUnitX = double(kDevicePixelsX) / (100.0 * kDeviceMillimetresX);
    const double perUnitY = double(kDevicePixelsY) / (100.0 * kDeviceMillimetresY);
    device.left = int32_t(std::floor(logical.left * perUnitX));
    device.right = int32_t(std::ceil(logical.right * perUnitX));
    // Logical y runs up, so the device top comes from the logical bottom, negated; floor and ceil
    // keep the device box enclosing the logical one.
    device.top = int32_t(std::floor(-logical.bottom * perUnitY));
    device.bottom = int32_t(std::ceil(-logical.top * perUnitY));
    device.empty = false;
    return device;
}

void EmfRecorder::buildHeader(const Box& logicalBounds)
{
    const Box bounds = toDevice(logicalBounds);
    // The frame in 0.01 mm, oriented like the device (y down).
    Box frame{0, 0, 0, 0, false};
    if (!logicalBounds.empty)
        frame = {logicalBounds.left, -logicalBounds.bottom, logicalBounds.right, -logicalBounds.top, false};

    startRecord(kHeader);
    putRect(bounds);
    putRect(frame);
    put32(kSignature);
    put32(kFormatVersion);
    put32(bytes_);
    put32(records_);
    put16(handleCount());
    put16(0); // reserved
    put32(uint32_t(description_.size()));
    put32(description_.empty() ? 0 : uint32_t(kHeaderSize));
    put32(0); // palette entries
    put32(uint32_t(kDevicePixelsX));
    put32(uint32_t(kDevicePixelsY));
    put32(uint32_t(kDeviceMillimetresX));
    put32(uint32_t(kDeviceMillimetresY));
    put32(0); // no pixel format
    put32(0);
    put32(0); // not OpenGL
    put32(uint32_t(kDeviceMillimetresX * 1000));
    put32(uint32_t(kDeviceMillimetresY * 1000));
    // The description follows the fixed fields as UTF-16 code units, little-endian; sealRecord()
    // pads it afterwards.
    for (char16_t c : description_)
        put16(uint16_t(c));
}

void EmfRecorder::begin(const std::u16string& description)
{
    description_ = description;
    // The header's position, where finish() writes it again.
    start_ = out_.tellp();
    // A placeholder with zero counts and empty bounds; finish() writes the final one.
    buildHeader(Box{});
    endRecord();
}

void EmfRecorder::setMapMode(uint32_t mode)
{
    startRecord(kSetMapMode);
    put32(mode);
    endRecord();
}

void EmfRecorder::setWindowExtEx(int32_t cx, int32_t cy)
{
    startRecord(kSetWindowExtEx);
    put32(uint32_t(cx));
    put32(uint32_t(cy));
    endRecord();
}

void EmfRecorder::setViewportExtEx(int32_t cx, int32_t cy)
{
    startRecord(kSetViewportExtEx);
    put32(uint32_t(cx));
    put32(uint32_t(cy));
    endRecord();
}

void EmfRecorder::gdiComment(const std::vector<uint8_t>& data)
{
    startRecord(kGdiComment);
    put32(uint32_t(data.size()));
    record_.insert(record_.end(), data.begin(), data.end());
    endRecord();
}

uint32_t EmfRecorder::allocateSlot()
{
    // Takes the lowest free slot from 1 up: with slots 1 and 2 in use and 1 then deleted, the next
    // object gets 1 again.
    for (size_t i = 1; i < handleSlots_.size(); ++i) {
        if (!handleSlots_[i]) {
            handleSlots_[i] = true;
            return uint32_t(i);
        }
    }
    handleSlots_.push_back(true);
    return uint32_t(handleSlots_.size() - 1);
}

uint32_t EmfRecorder::createPen(uint32_t style, int32_t width, uint32_t colorRef)
{
    const uint32_t slot = allocateSlot();
    startRecord(kCreatePen);
    put32(slot);
    put32(style);
    put32(uint32_t(width)); // width as a point: x is the width, y unused
    put32(0);
    put32(colorRef);
    endRecord();
    return slot;
}

uint32_t EmfRecorder::createBrushIndirect(uint32_t style, uint32_t colorRef, uint32_t hatch)
{
    const uint32_t slot = allocateSlot();
    startRecord(kCreateBrushIndirect);
    put32(slot);
    put32(style);
    put32(colorRef);
    put32(hatch);
    endRecord();
    return slot;
}

void EmfRecorder::selectObject(uint32_t slot)
{
    startRecord(kSelectObject);
    put32(slot);
    endRecord();
}

void EmfRecorder::deleteObject(uint32_t slot)
{
    // Slot 0 and unknown slots are left as they are, but the delete record is written in every
    // case.
    if (slot > 0 && slot < handleSlots_.size())
        handleSlots_[slot] = false;
    startRecord(kDeleteObject);
    put32(slot);
    endRecord();
}

void EmfRecorder::beginPath()
{
    // Only the path's bounds restart; the drawing's bounds keep growing across paths.
    path_ = Box{};
    startRecord(kBeginPath);
    endRecord();
}

void EmfRecorder::endPath()
{
    startRecord(kEndPath);
    endRecord();
}

void EmfRecorder::moveToEx(int32_t x, int32_t y)
{
    notePoint(x, y);
    startRecord(kMoveToEx);
    put32(uint32_t(x));
    put32(uint32_t(y));
    endRecord();
}

void EmfRecorder::lineTo(int32_t x, int32_t y)
{
    notePoint(x, y);
    startRecord(kLineTo);
    put32(uint32_t(x));
    put32(uint32_t(y));
    endRecord();
}

void EmfRecorder::polyBezierTo(const int32_t* xy, uint32_t count)
{
    // count is the number of points, so xy holds 2 * count values; the record carries the device
    // bounds of these points alone.
    Box box;
    for (uint32_t i = 0; i < count; ++i) {
        notePoint(xy[2 * i], xy[2 * i + 1]);
        box.add(xy[2 * i], xy[2 * i + 1]);
    }
    startRecord(kPolyBezierTo);
    putRect(toDevice(box));
    put32(count);
    for (uint32_t i = 0; i < 2 * count; ++i)
        put32(uint32_t(xy[i]));
    endRecord();
}

void EmfRecorder::fillPath()
{
    startRecord(kFillPath);
    // The bounds cover every point recorded since the last beginPath().
    putRect(toDevice(path_));
    endRecord();
}

void EmfRecorder::strokeAndFillPath()
{
    startRecord(kStrokeAndFillPath);
    putRect(toDevice(path_));
    endRecord();
}

void EmfRecorder::finish()
{
    // Type and size, then three words: 20 bytes in all, matching the size repeated in it.
    startRecord(kEndOfFile);
    put32(0);  // no palette entries
    put32(16); // where they would start
    put32(20); // this record's size, repeated at its end
    endRecord();

    // The header keeps its size, so it can be written over its placeholder.
    const std::streampos end = out_.tellp();
    buildHeader(drawing_);
    // Sealed but not passed to endRecord(), so nothing is appended and bytes_ and records_ stay
    // final.
    sealRecord();
    out_.seekp(start_);
    out_.write(reinterpret_cast<const char*>(record_.data()), std::streamsize(record_.size()));
    // The position is put back to the end, after the last record, for the caller.
    out_.seekp(end);
}

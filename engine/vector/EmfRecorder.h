#pragma once
// Records an enhanced metafile (EMF) on a byte stream, written from the public EMF
// format description: little-endian records, each a multiple of four bytes, a header
// record first and an end-of-file record last. Only the records this program draws
// with are offered. Objects (pens, brushes) live in a handle table whose slot 0 stands
// for the metafile itself; a deleted object's slot is reused by the next one.
//
// Coordinates are logical units of the map mode set by the caller. The header's byte
// and record counts, handle count and bounds are known only at the end: finish()
// writes the end-of-file record and rewrites the header in place.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class EmfRecorder
{
public:
    // Record types used here.
    enum RecordType : uint32_t {
        kHeader = 1,
        kPolyBezierTo = 5,
        kSetWindowExtEx = 9,
        kSetViewportExtEx = 11,
        kEndOfFile = 14,
        kSetMapMode = 17,
        kMoveToEx = 27,
        kSelectObject = 37,
        kCreatePen = 38,
        kCreateBrushIndirect = 39,
        kDeleteObject = 40,
        kLineTo = 54,
        kBeginPath = 59,
        kEndPath = 60,
        kFillPath = 62,
        kStrokeAndFillPath = 63,
        kGdiComment = 70,
    };
    enum : uint32_t {
        kMapModeHimetric = 3, // logical unit 0.01 mm, y pointing up
        kPenSolid = 0,
        kPenNull = 5,
        kBrushSolid = 0,
        kStockWhiteBrush = 0x80000000u,
        kStockBlackPen = 0x80000007u,
    };
    // The reference device of our own: 96 dots per inch, 20 by 10 inches.
    static constexpr int32_t kDevicePixelsX = 1920;
    static constexpr int32_t kDevicePixelsY = 960;
    static constexpr int32_t kDeviceMillimetresX = 508;
    static constexpr int32_t kDeviceMillimetresY = 254;
    static constexpr int32_t kHeaderSize = 108; // header record without the description

    explicit EmfRecorder(std::ostream& out);

    // Header record (placeholder counts) with the description text, which the caller
    // ends with its null characters.
    void begin(const std::u16string& description);
    void setMapMode(uint32_t mode);
    void setWindowExtEx(int32_t cx, int32_t cy);
    void setViewportExtEx(int32_t cx, int32_t cy);
    void gdiComment(const std::vector<uint8_t>& data);
    // Each returns the handle-table slot of the new object.
    uint32_t createPen(uint32_t style, int32_t width, uint32_t colorRef);
    uint32_t createBrushIndirect(uint32_t style, uint32_t colorRef, uint32_t hatch);
    void selectObject(uint32_t slot);
    void deleteObject(uint32_t slot);
    void beginPath();
    void endPath();
    void moveToEx(int32_t x, int32_t y);
    void lineTo(int32_t x, int32_t y);
    // count points (x, y pairs), three per curve after the current position.
    void polyBezierTo(const int32_t* xy, uint32_t count);
    void fillPath();
    void strokeAndFillPath();
    // End-of-file record, then the header rewritten with the final counts and bounds.
    void finish();

    bool failed() const { return out_.fail(); }
    uint32_t recordCount() const { return records_; }
    uint32_t byteCount() const { return bytes_; }
    // Highest slot ever used plus one (slot 0 included).
    uint16_t handleCount() const { return uint16_t(handleSlots_.size()); }

private:
    struct Box
    {
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = -1;
        int32_t bottom = -1;
        bool empty = true;
        void add(int32_t x, int32_t y);
    };

    void startRecord(uint32_t type);
    void put32(uint32_t v);
    void put16(uint16_t v);
    void putRect(const Box& box);
    // Pads the record to four bytes and sets its size field.
    void sealRecord();
    void endRecord();
    void notePoint(int32_t x, int32_t y);
    uint32_t allocateSlot();
    // Logical (HIMETRIC, y up) bounds as device pixels of the reference device, y down.
    Box toDevice(const Box& logical) const;
    // Builds the header record with the counts as they stand.
    void buildHeader(const Box& logicalBounds);

    std::ostream& out_;
    std::streampos start_ = 0;
    std::u16string description_;
    std::vector<uint8_t> record_;
    uint32_t records_ = 0;
    uint32_t bytes_ = 0;
    std::vector<bool> handleSlots_; // true while the slot holds an object
    Box drawing_;                   // every point drawn, logical units
    Box path_;                      // the points of the current path, logical units
};

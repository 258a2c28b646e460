#pragma once
// A segmentation: the engine's label map together with one statistics record per
// label. This base class owns plain PixelSegment records; the sub-pixel and
// super-pixel segmentations derive from it with richer records. Every generic
// operation here reaches records only through the virtual segment() and the record's
// own virtual reset/add/mean, so it works on every member of the family.

#include "Array1D.h"
#include "BgraImage.h"
#include "Color4f.h"
#include "ConnectedAreas.h"
#include "ProgressHook.h"

#include <cstdint>
#include <vector>

class CoreEngine;
class Palette;
class PixelMap;
class ThreadPool;
struct Shared;

// Statistics of one label: pixel count, colour sums (channels B, G, R, A of the
// pixels' Color4f, bytes x 1/255) and the palette entry that colours it.
struct PixelSegment
{
    virtual ~PixelSegment() = default;

    // count and sums become 0; paletteIndex stays.
    virtual void reset()
    {
        count = 0;
        for (double& s : sums)
            s = 0.0;
    }
    virtual void add(const Color4f& color)
    {
        ++count;
        for (int c = 0; c < 4; ++c)
            sums[c] += double(color[c]);
    }
    // sums / count; a zero colour for an empty record.
    virtual Color4f mean() const
    {
        Color4f m;
        if (count <= 0)
            return m;
        for (int c = 0; c < 4; ++c)
            m[c] = float(sums[c] / double(count));
        return m;
    }

    int32_t count = 0;
    // Beside count so that the record packs into 48 bytes.
    int32_t paletteIndex = -1;
    // Double precision: summed in float, a large flat region drifts far enough that
    // equal colours no longer merge and a flat byte averages one level off.
    double sums[4] = {0.0, 0.0, 0.0, 0.0};
};

class PixelSegmentation
{
public:
    explicit PixelSegmentation(CoreEngine* engine);
    virtual ~PixelSegmentation() = default;
    PixelSegmentation(const PixelSegmentation&) = delete;
    PixelSegmentation& operator=(const PixelSegmentation&) = delete;

    // The statistics record of label i.
    virtual PixelSegment& segment(int32_t i) { return segments[i]; }
    // Estimate of the bytes held by the records and the scratch list.
    virtual int memorySize() const;

    // Label of pixel i := i, parents reset, record list emptied (maxLabel unchanged).
    void resetLabels();
    // Records and scratch freed; the segments no longer carry anything.
    void releaseSegments();
    // maxLabel := m and a record for every label up to m. A cancel while the records
    // are built leaves maxLabel as it was, and a kept list as it was; a fresh list is
    // left empty and not valid.
    void ensureSegmentCount(int32_t m);
    // Record list and parent array sized to exactly maxLabel + 1, contents kept.
    void syncSegmentCount();

    // Every 4-connected area of equal label gets its own label 0, 1, 2, ... in the
    // order of its first pixel in row-major order; carried palette indices follow. A
    // cancel leaves the labels and maxLabel as they were, and the list as
    // ensureSegmentCount's cancel does.
    void relabelConnectedSegments();
    // Renumbering, then every record's count and colour sums from the working image.
    void computeSegmentColors();
    // The palette becomes the set of distinct segment colours (rounded to bytes).
    void generatePaletteFromSegments();
    // Record i takes palette entry i, for every entry that has a record.
    void assignPaletteIndices();
    // Relabel every pixel with its segment's palette index and rebuild the target's
    // records from that (the target shares the label map).
    void transferPaletteLabels(PixelSegmentation& target);
    // Remove checkerboard contacts in 2x2 blocks so that diagonally touching pixels
    // of one label become 4-connected.
    void resolveDiagonals();

    // The palette colour of the record's entry, else its mean.
    Color4f segmentColor(int32_t i);
    // segmentColor rounded to bytes B, G, R, A.
    void segmentColorBytes(int32_t i, uint8_t bytes[4]);
    uint32_t segmentColorPacked(int32_t i);

    // True when the list is sized for the current labels and record 0 has a palette index.
    bool carriesPaletteIndices();

    Palette* palette;
    PixelMap* pixelMap;
    BgraImage* workingImage;
    BgraImage* inputImage;
    Shared* shared;
    // The engine's worker threads: the renumbering and the colour sums split by rows.
    ThreadPool* pool;
    Array1D<int32_t> savedPaletteIndex;
    uint8_t listValid = 0;
    Array1D<PixelSegment> segments;
    // Records made or copied between two looks at the cancel: a million records take
    // a good part of a second to build. A cancel leaves a fresh list empty and a kept
    // list as it was.
    static constexpr int32_t kRecordsPerCancelLook = 1 << 16;

protected:
    // The record list of the concrete class. Derived classes that keep their own list
    // override both, so that the generic operations size the list that segment() reads.
    virtual int32_t recordCount() const { return segments.size; }
    // Resize to n records: keep the first min(old, n) when keep is set, else all fresh.
    virtual void resizeRecords(int32_t n, bool keep) { resizeRecordList(segments, n, keep); }
    // True when segment() gives this class's own plain records, whose colour sums the
    // row bands may then add up side by side.
    virtual bool plainRecords() const { return true; }

    // resizeRecords, with listValid cleared first when the list is built fresh.
    void growRecords(int32_t n, bool keep);

    template <typename Record> static void resizeRecordList(Array1D<Record>& list, int32_t n, bool keep)
    {
        if (!keep) {
            // A fresh list even at the same size.
            list.clear();
            list.resize(n, kRecordsPerCancelLook, [] { checkCancel(); });
            return;
        }
        if (n == list.size)
            return;
        Array1D<Record> grown;
        grown.resize(n, kRecordsPerCancelLook, [] { checkCancel(); });
        const int32_t kept = n < list.size ? n : list.size;
        CancelPoll pollCancel(kRecordsPerCancelLook);
        for (int32_t i = 0; i < kept; ++i) {
            pollCancel();
            grown[i] = list[i];
        }
        list.swap(grown);
    }

private:
    // Squared colour distance of two pixels of the working image (channels / 255).
    float pixelDistance(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const;
    float curvature(int32_t px, int32_t py, int32_t qx, int32_t qy, int32_t rx, int32_t ry) const;
    void resolveDiagonalBlock(int32_t x, int32_t y);
    // computeSegmentColors' sums over the row bands of the last renumbering; false
    // (nothing changed) when a band meets a label it cannot place.
    bool accumulateColorsByBand(const float channel[256]);

    // Old labels of the areas in renumbering order, and the renumbering itself; kept
    // between calls so that the renumbering allocates nothing once it has run.
    std::vector<int32_t> areaFirstLabels_;
    ConnectedAreas areas_;
    // Per band: the sums of the areas that began in an earlier band.
    struct ForeignSums
    {
        std::vector<int32_t> labels;
        std::vector<PixelSegment> sums;
        bool failed = false;
    };
    std::vector<ForeignSums> foreign_;
};

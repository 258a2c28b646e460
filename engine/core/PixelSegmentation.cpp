/*
 * Keeps one statistics record per label in step with the shared label map, and derives colours and
 * palettes from those records. relabelConnectedSegments() renumbers the map into connected areas
 * through ConnectedAreas, resolving pending unions and carrying palette indices across the
 * renumbering. computeSegmentColors() then fills each record from the working image, by row bands
 * in parallel when the records are plain and otherwise in one pass in pixel order. The palette
 * functions map records to palette entries, and transferPaletteLabels() rewrites the map itself
 * into palette indices for a second segmentation that shares it. Record storage goes through the
 * virtual recordCount(), resizeRecords() and segment(), so derived classes supply their own lists.
 */
#include "PixelSegmentation.h"

#include "CoreEngine.h"
#include "FatalError.h"
#include "Palette.h"
#include "PixelMap.h"
#include "ThreadPool.h"

#include <algorithm>

// Every pointer refers to an engine member that this class never deletes, so the engine must
// outlive the segmentation.
PixelSegmentation::PixelSegmentation(CoreEngine* engine)
    : palette(&engine->palette)
    , pixelMap(&engine->pixelMap)
    , workingImage(&engine->workingImage)
    , inputImage(&engine->inputImage)
    , shared(&engine->shared)
    , pool(&engine->threadPool)
{}

int PixelSegmentation::memorySize() const
{
    // Each saved index counts as one 4-byte word and each segment as seven, plus a fixed 16. For
    // 1000 segments and no saved indices that is 7000 × 4 + 16 = 28016 bytes.
    return (savedPaletteIndex.size + 7 * segments.size) * 4 + 16;
}

bool PixelSegmentation::carriesPaletteIndices()
{
    // Only record 0 is examined: the list counts as carrying indices whenever that one record has
    // a non-negative index.
    return listValid && recordCount() > 0 && segment(0).paletteIndex >= 0;
}

void PixelSegmentation::resetLabels()
{
    Array2D<int32_t>& labels = pixelMap->labels;
    const int64_t n = labels.pixelCount();
    const int32_t parts = ThreadPool::partCount(n, int64_t(1) << 16);
    // Pixel i gets label i, so afterwards every pixel is its own segment. The parts write disjoint
    // pixel ranges.
    pool->run(parts, [&](int32_t k) {
        const int64_t end = ThreadPool::partBegin(n, parts, k + 1);
        for (int64_t i = ThreadPool::partBegin(n, parts, k); i < end; ++i)
            labels.data[i] = int32_t(i);
    });
    pixelMap->resetParents();
    // The records no longer match the labels, so the list is marked invalid and emptied.
    listValid = 0;
    resizeRecords(0, false);
}

void PixelSegmentation::releaseSegments()
{
    listValid = 0;
    resizeRecords(0, false);
    savedPaletteIndex.clear();
    // Swapping with an empty vector also releases the capacity, which clear() would keep.
    std::vector<int32_t>().swap(areaFirstLabels_);
    std::vector<ForeignSums>().swap(foreign_);
    areas_.release();
}

void PixelSegmentation::ensureSegmentCount(int32_t m)
{
    // This is decided before any resize: growing with keep preserves the existing palette indices,
    // while growing without it builds a fresh list.
    const bool keep = carriesPaletteIndices();
    // The list only grows: one that already holds more than m records keeps its size.
    if (m >= recordCount())
        growRecords(m + 1, keep);
    pixelMap->setMaxLabel(m);
    // maxLabel is set only after the records exist, so a cancel inside growRecords leaves it
    // unchanged.
    listValid = 1;
}

void PixelSegmentation::growRecords(int32_t n, bool keep)
{
    // A fresh list is emptied before it is built: until it is complete it fits no labels.
    if (!keep)
        listValid = 0;
    resizeRecords(n, keep);
}

void PixelSegmentation::syncSegmentCount()
{
    // A maxLabel of -1 gives zero records.
    resizeRecords(std::max(pixelMap->maxLabel + 1, 0), true);
    pixelMap->resizeParents();
}

void PixelSegmentation::relabelConnectedSegments()
{
    PixelMap& map = *pixelMap;
    const bool carry = carriesPaletteIndices();
    const int32_t oldLabelCount = std::max(map.maxLabel + 1, 0);
    if (carry) {
        // Each old label's palette index is copied out first, because the records are renumbered
        // below. Labels beyond the record list get -1.
        if (savedPaletteIndex.size < oldLabelCount)
            savedPaletteIndex.resize(oldLabelCount);
        const int32_t records = recordCount();
        for (int32_t i = 0; i < oldLabelCount; ++i)
            savedPaletteIndex[i] = i < records ? segment(i).paletteIndex : -1;
    }

    // Pending unions are resolved on the way: the renumbering reads each stored label
    // through the flattened parents and writes every pixel anyway.
    const bool pending = map.merged != 0;
    if (pending)
        map.flattenParents();
    // The records are sized before the labels are written: a cancel while they are
    // built leaves the labels, and a kept list, as they were.
    const auto sizeRecords = [&](int32_t areas) {
        // renumber calls this with the area count before it writes any label. It only grows, so 5
        // areas with 8 records present change nothing.
        if (areas - 1 >= recordCount())
            growRecords(areas, carry);
    };
    // The parents are passed only when unions are pending; otherwise renumber reads the stored
    // labels as they are. areaFirstLabels_ is passed only when indices are carried.
    const int32_t k =
        areas_.renumber(map.labels.data, map.width(), map.height(), pool, carry ? &areaFirstLabels_ : nullptr,
                        pending ? map.parents.data : nullptr, pending ? map.parents.size : 0, sizeRecords);
    if (pending) {
        // The labels are now new area numbers, so the old parents would point at the wrong labels.
        map.parents.fill(-1);
        map.merged = 0;
    }

    // k areas give labels 0 .. k - 1.
    map.setMaxLabel(k - 1);
    listValid = 1;
    if (carry) {
        for (int32_t j = 0; j < k; ++j) {
            const int32_t label = areaFirstLabels_[size_t(j)];
            // Area j takes the index of the old label at its first pixel. If area 2 began on a
            // pixel that held old label 7, record 2 takes savedPaletteIndex[7].
            segment(j).paletteIndex = label < oldLabelCount ? savedPaletteIndex[label] : -1;
        }
    }
}

void PixelSegmentation::computeSegmentColors()
{
    relabelConnectedSegments();
    PixelMap& map = *pixelMap;
    float channel[256];
    for (int v = 0; v < 256; ++v)
        channel[v] = float(v) * (1.0f / 255.0f);
    // The band path needs plain records, a label map matching the working image in pixel count and
    // width, and no negative labels in the last renumbering. Whenever it is skipped or refuses,
    // the pass below resets every record and sums everything again.
    if (plainRecords() && map.labels.pixelCount() == workingImage->pixelCount() && map.width() == workingImage->width
        && !areas_.hadNegativeLabels() && accumulateColorsByBand(channel))
        return;
    for (int32_t i = 0; i <= map.maxLabel; ++i)
        segment(i).reset();
    // Only pixels present in both images are summed.
    const int64_t total = std::min(map.labels.pixelCount(), workingImage->pixelCount());
    const uint32_t* image = workingImage->data;
    // Neighbouring pixels mostly share a label: look its record up once per run.
    int32_t runLabel = -1;
    PixelSegment* record = nullptr;
    for (int64_t p = 0; p < total; ++p) {
        const uint32_t bytes = image[p];
        // Bytes are taken from low to high, giving the channels B, G, R, A that the record sums
        // expect.
        const Color4f color{channel[bytes & 0xff], channel[(bytes >> 8) & 0xff], channel[(bytes >> 16) & 0xff],
                            channel[bytes >> 24]};
        // The renumbering has just cleared all unions, so this returns the stored label.
        const int32_t label = map.rootOf(p);
        if (label != runLabel) {
            runLabel = label;
            record = &segment(label);
        }
        record->add(color);
    }
}

// Band k adds up the areas that begin in it into their records (no other band touches
// them) and the areas that began earlier into sums of its own; those cross the band's
// first row. The partial sums are then added in band order, a split that does not
// depend on the thread count. Every channel value is a multiple of 2^-31 (a byte x 1/255
// in single precision), so a run's values add up exactly in 64-bit integers, and a
// double holds the sum of up to 2^22 of them exactly: for any area below that size the
// sums equal those added in pixel order.
bool PixelSegmentation::accumulateColorsByBand(const float channel[256])
{
    // One unit is 2^-31; every channel value must be a whole number of these units.
    constexpr double kUnit = 0x1p-31;
    int64_t fixed[256];
    for (int v = 0; v < 256; ++v) {
        fixed[v] = int64_t(double(channel[v]) / kUnit);
        // If any of the 256 values fails to convert back exactly, the function returns false
        // before touching a single record.
        if (double(fixed[v]) * kUnit != double(channel[v]))
            return false;
    }
    PixelMap& map = *pixelMap;
    const int32_t w = map.width();
    const uint32_t* image = workingImage->data;
    const int32_t bands = areas_.bandCount();
    // Each band gets its own slot, so each task writes only to its own slot.
    foreign_.resize(size_t(bands));
    pool->run(bands, [&](int32_t k) {
        const int32_t firstArea = areas_.bandArea(k);
        const int32_t endArea = areas_.bandArea(k + 1);
        for (int32_t i = firstArea; i < endArea; ++i)
            segments[i].PixelSegment::reset();
        ForeignSums& foreign = foreign_[size_t(k)];
        foreign.labels.clear();
        foreign.failed = false;
        const int32_t firstRow = areas_.bandRow(k);
        areas_.forEachRun(k, [&](int32_t y, int32_t, int32_t, int32_t area) {
            // Consecutive duplicates are skipped here, and the rest by the sort and unique below,
            // leaving a sorted list for the binary search.
            if (y == firstRow && area < firstArea && (foreign.labels.empty() || foreign.labels.back() != area))
                foreign.labels.push_back(area);
        });
        std::sort(foreign.labels.begin(), foreign.labels.end());
        foreign.labels.erase(std::unique(foreign.labels.begin(), foreign.labels.end()), foreign.labels.end());
        foreign.sums.assign(foreign.labels.size(), PixelSegment());
        // In the second pass each run is added either to its record, when the area began in this
        // band, or to the band's foreign sum, found by binary search.
        areas_.forEachRun(k, [&](int32_t y, int32_t x0, int32_t x1, int32_t area) {
            if (foreign.failed)
                return;
            PixelSegment* record;
            if (area >= firstArea && area < endArea) {
                record = &segments[area];
            } else {
                const auto at = std::lower_bound(foreign.labels.begin(), foreign.labels.end(), area);
                // An earlier area missing from the first row cannot be placed. The band stops
                // adding, and the whole result is refused.
                if (at == foreign.labels.end() || *at != area) {
                    foreign.failed = true;
                    return;
                }
                record = &foreign.sums[size_t(at - foreign.labels.begin())];
            }
            const uint32_t* row = image + int64_t(y) * w;
            // Integer sums of units are exact; they are scaled back to channel values once per
            // run, not once per pixel.
            int64_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
            for (int32_t x = x0; x < x1; ++x) {
                const uint32_t bytes = row[x];
                s0 += fixed[bytes & 0xff];
                s1 += fixed[(bytes >> 8) & 0xff];
                s2 += fixed[(bytes >> 16) & 0xff];
                s3 += fixed[bytes >> 24];
            }
            record->count += x1 - x0;
            record->sums[0] += double(s0) * kUnit;
            record->sums[1] += double(s1) * kUnit;
            record->sums[2] += double(s2) * kUnit;
            record->sums[3] += double(s3) * kUnit;
        });
    });
    // Any failed band makes the function return false, and the caller then recomputes every record
    // serially.
    for (const ForeignSums& foreign : foreign_)
        if (foreign.failed)
            return false;
    // Foreign sums are added in band order, then in entry order, so the totals do not depend on
    // which thread finished first.
    for (const ForeignSums& foreign : foreign_) {
        for (size_t j = 0; j < foreign.labels.size(); ++j) {
            PixelSegment& record = segments[foreign.labels[j]];
            const PixelSegment& part = foreign.sums[j];
            record.count += part.count;
            for (int c = 0; c < 4; ++c)
                record.sums[c] += part.sums[c];
        }
    }
    return true;
}

void PixelSegmentation::generatePaletteFromSegments()
{
    if (carriesPaletteIndices())
        fatalInternalError("segmentation", 419,
                           "PixelSegmentation::generatePaletteFromSegments: Already using palette, returning early.");
    // The palette map is rebuilt from scratch; each record then takes the index indexForColor
    // returns for its colour rounded to bytes.
    palette->clearMap();
    const int32_t maxLabel = pixelMap->maxLabel;
    for (int32_t i = 0; i <= maxLabel; ++i) {
        PixelSegment& record = segment(i);
        // A record already pointing at a valid palette entry uses that entry's colour; otherwise
        // its mean colour is used.
        const Color4f color = (record.paletteIndex >= 0 && record.paletteIndex < palette->colors.size)
                                  ? palette->colors[record.paletteIndex]
                                  : record.mean();
        record.paletteIndex = palette->indexForColor(color.toPacked(255.0f, 0.5f));
    }
    palette->setNewPaletteFromMap();
}

void PixelSegmentation::assignPaletteIndices()
{
    // The loop stops at the shorter of the palette and the record list; records beyond the palette
    // keep their indices.
    const int32_t n = std::min(palette->colors.size, recordCount());
    for (int32_t i = 0; i < n; ++i)
        segment(i).paletteIndex = i;
}

void PixelSegmentation::transferPaletteLabels(PixelSegmentation& target)
{
    if (!carriesPaletteIndices())
        generatePaletteFromSegments();

    // Pending unions are resolved first: a pixel whose stored label has been merged
    // away must take the palette index of the segment it now belongs to.
    PixelMap& map = *pixelMap;
    // After this call every pixel holds its root, so a single look-up per pixel below is enough.
    map.resolveLabels(pool);
    int32_t* px = map.labels.data;
    const int64_t total = map.labels.pixelCount();
    const int32_t records = recordCount();
    for (int64_t p = 0; p < total; ++p) {
        const int32_t label = px[p];
        // From here on the map holds palette indices instead of segment labels; a label with no
        // record becomes -1.
        px[p] = (label >= 0 && label < records) ? segment(label).paletteIndex : -1;
    }

    // ensureSegmentCount gives m + 1 records: with a palette of 16 colours and maxLabel 9, the
    // target gets 17 records, enough for labels 0 .. 15.
    target.ensureSegmentCount(std::max(map.maxLabel, palette->colors.size));
    for (int32_t i = 0; i < palette->colors.size; ++i)
        target.segment(i).paletteIndex = i;
    // With a non-empty palette the target now carries indices, so its renumbering passes them on
    // to the new areas before summing colours.
    target.computeSegmentColors();
}

Color4f PixelSegmentation::segmentColor(int32_t i)
{
    PixelSegment& record = segment(i);
    if (record.paletteIndex >= 0 && record.paletteIndex < palette->colors.size)
        return palette->colors[record.paletteIndex];
    return record.mean();
}

void PixelSegmentation::segmentColorBytes(int32_t i, uint8_t bytes[4])
{
    segmentColor(i).toBytes(bytes, 255.0f, 0.5f);
}

uint32_t PixelSegmentation::segmentColorPacked(int32_t i)
{
    return segmentColor(i).toPacked(255.0f, 0.5f);
}

float PixelSegmentation::pixelDistance(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const
{
    const uint32_t p = workingImage->at(x0, y0);
    const uint32_t q = workingImage->at(x1, y1);
    float sum = 0.0f;
    for (int c = 0; c < 4; ++c) {
        // Channel c is byte c of the packed pixel. Each difference is scaled to 0..1 before
        // squaring, so black against white adds 1 per channel.
        const float d = (float(uint8_t(p >> (8 * c))) - float(uint8_t(q >> (8 * c)))) / 255.0f;
        sum += d * d;
    }
    return sum;
}

float PixelSegmentation::curvature(int32_t px, int32_t py, int32_t qx, int32_t qy, int32_t rx, int32_t ry) const
{
    const BgraImage& image = *workingImage;
    if (!image.contains(px, py) || !image.contains(rx, ry) || !image.contains(qx, qy))
        return 0.0f;
    const uint32_t p = image.at(px, py);
    const uint32_t q = image.at(qx, qy);
    const uint32_t r = image.at(rx, ry);
    float sum = 0.0f;
    for (int c = 0; c < 4; ++c) {
        const int shift = 8 * c;
        // This is the second difference p - 2q + r per channel. It is zero when q lies exactly
        // halfway between p and r, for example 10, 20, 30.
        const float d =
            (float(uint8_t(p >> shift)) - 2.0f * float(uint8_t(q >> shift)) + float(uint8_t(r >> shift))) / 255.0f;
        sum += d * d;
    }
    return sum;
}

void PixelSegmentation::resolveDiagonals()
{
    const int32_t w = std::min(pixelMap->width(), workingImage->width);
    const int32_t h = std::min(pixelMap->height(), workingImage->height);
    // In place, top to bottom: a change in one block is seen by the blocks after it.
    for (int32_t y = 0; y + 1 < h; ++y)
        for (int32_t x = 0; x + 1 < w; ++x)
            resolveDiagonalBlock(x, y);
}

void PixelSegmentation::resolveDiagonalBlock(int32_t x, int32_t y)
{
    PixelMap& map = *pixelMap;
    const int32_t a = map.labelAt(x, y);
    const int32_t b = map.labelAt(x + 1, y);
    const int32_t c = map.labelAt(x, y + 1);
    const int32_t d = map.labelAt(x + 1, y + 1);
    // If any two edge-adjacent pixels share a label, the block has no diagonal-only contact.
    if (a == b || a == c || d == b || d == c)
        return;
    bool mainDiagonal = a == d;
    bool antiDiagonal = b == c;
    if (!mainDiagonal && !antiDiagonal)
        return;
    if (mainDiagonal && antiDiagonal) {
        // Both diagonals connect: keep the one along which the colour bends less.
        float mainSum = 0.0f;
        float antiSum = 0.0f;
        // Curvature is summed along four three-pixel lines in each diagonal direction around the
        // block; points off the image add nothing.
        for (int32_t xs = x - 1; xs <= x; ++xs) {
            for (int32_t ys = y + 1; ys <= y + 2; ++ys) {
                mainSum += curvature(xs, ys - 2, xs + 1, ys - 1, xs + 2, ys);
                antiSum += curvature(xs, ys, xs + 1, ys - 1, xs + 2, ys - 2);
            }
        }
        // A tie leaves the block unchanged.
        if (mainSum < antiSum)
            antiDiagonal = false;
        else if (mainSum > antiSum)
            mainDiagonal = false;
        else
            return;
    }

    // The two off-diagonal pixels are the candidates to join the diagonal label; each
    // is tested for an L-shaped anchor on its outward side.
    struct Candidate
    {
        int32_t x, y, dx, dy;
    };
    int32_t diagonalLabel;
    Candidate first, second;
    int32_t d1x, d1y, d2x, d2y;
    if (mainDiagonal) {
        // On the main diagonal the candidates are the top-right and bottom-left pixels; d1 and d2
        // are the two diagonal pixels the taker must match.
        diagonalLabel = a;
        first = {x + 1, y, 1, -1};
        second = {x, y + 1, -1, 1};
        d1x = x, d1y = y, d2x = x + 1, d2y = y + 1;
    } else {
        diagonalLabel = c;
        first = {x, y, -1, -1};
        second = {x + 1, y + 1, 1, 1};
        d1x = x + 1, d1y = y, d2x = x, d2y = y + 1;
    }
    const bool firstAnchored = map.isSingleCorner(first.x, first.y, first.dx, first.dy) != 0;
    const bool secondAnchored = map.isSingleCorner(second.x, second.y, second.dx, second.dy) != 0;
    // An anchored candidate keeps its label, and if both are anchored the block is left alone.
    if (firstAnchored && secondAnchored)
        return;
    bool firstTakes;
    if (firstAnchored) {
        firstTakes = false;
    } else if (secondAnchored) {
        firstTakes = true;
    } else {
        // Otherwise the candidate closer in colour to both diagonal pixels joins them; on equal
        // cost the second candidate does.
        const float cost1 = pixelDistance(first.x, first.y, d1x, d1y) + pixelDistance(first.x, first.y, d2x, d2y);
        const float cost2 = pixelDistance(second.x, second.y, d1x, d1y) + pixelDistance(second.x, second.y, d2x, d2y);
        firstTakes = cost2 > cost1;
    }
    const Candidate& taker = firstTakes ? first : second;
    // Only the pixel's stored label is written; the parents and the record counts are left
    // untouched.
    map.labels.at(taker.x, taker.y) = diagonalLabel;
}

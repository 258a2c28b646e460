#include "CoverageRasterizer.h"

#include "CoreEngine.h"
#include "PixelMap.h"
#include "ProgressHook.h"
#include "ThreadPool.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>

namespace {

// Pseudo-angle units: a full turn is 4.
constexpr double kFullTurn = 4.0;
constexpr double kHalfTurn = 2.0;
// The sum of a closed loop's turns is a whole number of turns up to rounding.
constexpr double kTurnTolerance = 0.001;
// Cells whose areas add up to 1 within this are complete without hole accounting.
constexpr double kAreaTolerance = 0.001;
// Rounding may leave a vanishing polygon a hair below zero; only a clearly negative
// area means a reversed polygon.
constexpr double kNegativeArea = -1e-9;
constexpr int32_t kCornerKind = 0x18b;
// Run-weight index of a touched cell without polygons (label colour) and of a
// neutralised cell (model = image).
constexpr int32_t kLabelColor = -1;
constexpr int32_t kNeutralised = -2;
// While the cells are numbered: the slot of a part's cell that no earlier part
// touches, and of one that an earlier part touches.
constexpr int32_t kOwnedCell = -1;
constexpr int32_t kSharedCell = -2;
// The work is split into at most this many parts, of at least the given sizes (loop
// positions for the turning and the rasterization, touched cells for the modelling):
// enough parts to keep every core busy, few enough that each is worth handing out
// (a part of a 512-pixel logo takes some microseconds, handing it out less than one).
constexpr int32_t kMaxParts = 64;
constexpr int64_t kMinShapePart = 256;
constexpr int64_t kMinEdgePart = 256;
constexpr int64_t kMinSlotPart = 256;
// The smallest sizes a test may ask for.
constexpr int64_t kSmallestPart = 16;
// Block rows (4 pixel rows each) per part of the base errors.
constexpr int64_t kMinBlockRowPart = 8;
// Nodes per range, at least, when the gradient shares are added node range by node range.
constexpr int64_t kMinNodeRange = 512;

// Grows a, keeping its first `used` elements.
template <typename T> void growKeeping(Array1D<T>& a, int32_t used)
{
    Array1D<T> bigger(std::max<int32_t>(16, a.size * 2));
    for (int32_t i = 0; i < used; ++i)
        bigger[i] = a[i];
    a.swap(bigger);
}

// Stable counting sort of items[0 .. count) into out by range(item), a range number in
// [0, ranges): afterwards range r is out[begin[r] .. begin[r + 1]) (begin has
// ranges + 1 places).
template <typename T, typename Range>
void sortByRange(const T* items, int32_t count, int32_t ranges, Range range, T* out, int32_t* begin)
{
    std::fill(begin, begin + ranges + 1, 0);
    for (int32_t i = 0; i < count; ++i)
        ++begin[range(items[i]) + 1];
    for (int32_t r = 0; r < ranges; ++r)
        begin[r + 1] += begin[r];
    for (int32_t i = 0; i < count; ++i)
        out[begin[range(items[i])]++] = items[i];
    // begin[r] now ends range r: shift back so that range r is begin[r] .. begin[r + 1].
    for (int32_t r = ranges; r > 0; --r)
        begin[r] = begin[r - 1];
    begin[0] = 0;
}

// floor and ceil of coordinates already known to be small, without a library call.
inline int64_t floorToInt(double v)
{
    const int64_t i = int64_t(v);
    return i - (double(i) > v ? 1 : 0);
}
inline int64_t ceilToInt(double v)
{
    const int64_t i = int64_t(v);
    return i + (double(i) < v ? 1 : 0);
}

// (position + 1) mod n for a loop position (or the -2 of a corner, which never
// matches a loop position).
inline int32_t nextPosition(int32_t position, int32_t n)
{
    return position + 1 == n ? 0 : position + 1;
}

// A strictly increasing function of the direction angle of (dx, dy) over (-pi, pi],
// with values in (-2, 2]; opposite directions differ by 2 (modulo 4), so turns wrap
// exactly where angle turns wrap. (dx, dy) must not be (0, 0).
double diamondAngle(double dx, double dy)
{
    const double p = dy / (std::fabs(dx) + std::fabs(dy));
    if (dx >= 0.0)
        return p;
    return dy >= 0.0 ? 2.0 - p : -2.0 - p;
}

// Perimeter coordinate of a point on the boundary of its cell (local coordinates):
// corner 0 (0, 0), 1 (1, 0), 2 (1, 1), 3 (0, 1); a point on a vertical grid line
// takes the side formula even at a corner, so corner 0 reads 4 there.
double perimeterCoordinate(int32_t kind, double x, double y)
{
    if (!(kind & CoverageRasterizer::OnCellBoundary))
        return -1.0;
    if (kind & CoverageRasterizer::OnVerticalLine)
        return x == 1.0 ? 1.0 + y : 4.0 - y;
    return y == 0.0 ? x : 3.0 - x;
}

double channel(uint32_t pixel, int ch)
{
    return double(float((pixel >> (8 * ch)) & 0xffu) * (1.0f / 255.0f));
}

} // namespace

CoverageRasterizer::CoverageRasterizer(CoreEngine* engine)
    : shapeTable_(&engine->shapeTable)
    , image_(&engine->workingImage)
    , pixelMap_(&engine->pixelMap)
    , pool_(&engine->threadPool)
    , minShapePart_(kMinShapePart)
    , minEdgePart_(kMinEdgePart)
    , minSlotPart_(kMinSlotPart)
    , minNodeRange_(kMinNodeRange)
{
    parts_.resize(1);
}

bool CoverageRasterizer::isCellUntouched(int32_t label, int64_t cell)
{
    (void)label;
    if (slotOf(cell) >= 0)
        return false;
    for (int32_t k = 0; k < fillCount_; ++k)
        if (fills_[k].cell == cell)
            return false;
    return true;
}

void CoverageRasterizer::fillCell(int32_t shape, int64_t cell)
{
    if (fillCount_ == fills_.size)
        growKeeping(fills_, fillCount_);
    fills_[fillCount_++] = Fill{cell, shapeColors_[shape]};
}

const Array2D<Color4f>& CoverageRasterizer::modelColors()
{
    // The model colours are only needed whole for inspection; the potential keeps the
    // modelled cells' colours per touched cell.
    modelColors_.resize(cols_, rows_);
    const int64_t n = modelColors_.pixelCount();
    for (int64_t c = 0; c < n; ++c)
        modelColors_.data[c] = labelColor(c);
    for (int32_t slot = 0; slot < touchedCount_; ++slot) {
        const int64_t cell = touched_[slot].cell;
        if (slotWeights_[slot] >= 0)
            modelColors_.data[cell] = slotModel_[slot];
        else if (slotWeights_[slot] == kNeutralised)
            modelColors_.data[cell].setFromPacked(image_->data[cell], 1.0f / 255.0f);
    }
    for (int32_t k = 0; k < fillCount_; ++k)
        modelColors_.data[fills_[k].cell] = fills_[k].color;
    return modelColors_;
}

void CoverageRasterizer::setSmallParts(int64_t size)
{
    const int64_t part = std::max(size, kSmallestPart);
    minShapePart_ = minEdgePart_ = minSlotPart_ = minNodeRange_ = part;
}

void CoverageRasterizer::prepare()
{
    cols_ = image_->width;
    rows_ = image_->height;
    fillCount_ = 0;

    // Room for 8 entries per node to start with (a traced node makes about as many);
    // the store doubles when an evaluation needs more.
    initialCapacity_ = int32_t(std::min<int64_t>(int64_t(8) * std::max(shapeTable_->nodeCount, 16), 1 << 26));
    sorted_.clear();
    sorted_.resize(initialCapacity_);
    entryCount_ = 0;

    const Array1D<Shape>& shapes = shapeTable_->shapes;
    shapeColors_.resize(shapes.size);
    for (int32_t s = 0; s < shapes.size; ++s)
        shapeColors_[s].setFromBytes(shapes[s].color, 1.0f / 255.0f);
    troubledFlags_.resize(shapes.size);
    troubledFlags_.fill(0);
    troubledUsed_ = 0;
    touchedCount_ = 0;
    slotPartCount_ = 0;

    // The turning parts: runs of whole shapes of about equal loop length; the
    // rasterization parts: equal runs of loop positions over all loops in order, a
    // shape's loop possibly split between parts. Both are fixed for the run (the loops
    // keep their lengths while the nodes move).
    loopStarts_.resize(shapes.size + 1);
    int64_t totalLoop = 0;
    for (int32_t s = 0; s < shapes.size; ++s) {
        loopStarts_[s] = int32_t(totalLoop);
        totalLoop += shapes[s].loop.size;
    }
    loopStarts_[shapes.size] = int32_t(totalLoop);
    edgeTurnings_.resize(int32_t(std::max<int64_t>(totalLoop, 1)));
    loopPoints_.resize(int32_t(std::max<int64_t>(totalLoop, 1)));
    loopNodes_.resize(int32_t(std::max<int64_t>(totalLoop, 1)));
    edgeWeights_.resize(int32_t(std::max<int64_t>(totalLoop, 1)));
    // The loops keep their nodes for the run as well: their node indices are copied once.
    for (int32_t s = 0; s < shapes.size; ++s)
        std::copy(shapes[s].loop.data, shapes[s].loop.data + shapes[s].loop.size, loopNodes_.data + loopStarts_[s]);
    shapePartCount_ = partCount(totalLoop, minShapePart_);
    shapeParts_.resize(shapePartCount_ + 1);
    ThreadPool::splitWholeItems(loopStarts_.data, shapes.size, shapePartCount_, shapeParts_.data);
    edgePartCount_ = partCount(totalLoop, minEdgePart_);
    edgeParts_.resize(edgePartCount_ + 1);
    for (int32_t k = 0; k <= edgePartCount_; ++k)
        edgeParts_[k] = int32_t(ThreadPool::partBegin(totalLoop, edgePartCount_, k));
    if (int32_t(parts_.size()) < kMaxParts)
        parts_.resize(kMaxParts);
    for (int32_t k = 0; k < edgePartCount_; ++k) {
        Part& part = parts_[size_t(k)];
        const int32_t share = std::max<int32_t>(16, initialCapacity_ / edgePartCount_);
        if (part.entries.size < share)
            part.entries.resize(share);
    }
    for (Part& part : parts_)
        if (part.polygons.size < 10)
            part.polygons.resize(10);

    // Every pixel's error with its label colour as model, and the sum of them all; an
    // evaluation replaces the errors of the cells the loops cross.
    // Records are stored in 4 x 4 pixel blocks (a boundary running in any direction
    // reads few cache lines and pages); the slot numbers in one array, the image
    // values with the base errors in another.
    blockColumns_ = (cols_ + 3) / 4;
    const int32_t blockRows = (rows_ + 3) / 4;
    const int64_t blocked = int64_t(blockColumns_) * blockRows * 16;
    cellSlots_.resize(int32_t(blocked));
    evaluation_ = 0;
    cellPixels_.resize(int32_t(blocked));
    // The errors are found in parts of whole block rows, each part clearing its rows'
    // slot states; the sum is then taken in pixel order.
    const int32_t rowParts = partCount(blockRows, kMinBlockRowPart);
    ThreadPool::runOn(pool_, rowParts, [&](int32_t k) {
        const int32_t begin = int32_t(ThreadPool::partBegin(blockRows, rowParts, k));
        const int32_t end = int32_t(ThreadPool::partBegin(blockRows, rowParts, k + 1));
        const int64_t perRow = int64_t(blockColumns_) * 16;
        std::fill(cellSlots_.data + begin * perRow, cellSlots_.data + end * perRow, uint64_t(0));
        for (int64_t y = int64_t(begin) * 4; y < std::min<int64_t>(int64_t(end) * 4, rows_); ++y)
            for (int64_t x = 0; x < cols_; ++x) {
                const int64_t c = x + y * cols_;
                const Color4f label = rootLabelColor(c);
                double model[4];
                for (int ch = 0; ch < 4; ++ch)
                    model[ch] = label[ch];
                CellPixel& record = cellPixels_[blockedIndex(x, y)];
                record.pixel = image_->data[c];
                record.baseError = float(pixelError(record.pixel, model));
            }
    });
    baseSum_ = 0.0;
    for (int64_t y = 0; y < rows_; ++y)
        for (int64_t x = 0; x < cols_; ++x)
            baseSum_ += double(cellPixels_[blockedIndex(x, y)].baseError);
}

int32_t CoverageRasterizer::partCount(int64_t total, int64_t minPart) const
{
    // The results do not depend on the split; one thread does best with one part (no
    // merging of the parts' cell lists).
    return pool_->threadCount() > 1 ? ThreadPool::partCount(total, minPart, kMaxParts) : 1;
}

int32_t CoverageRasterizer::slotOf(int64_t cell) const
{
    const uint64_t state = cellSlots_[blockedIndex(cell % cols_, cell / cols_)];
    return uint32_t(state >> 32) == evaluation_ && evaluation_ != 0 ? int32_t(uint32_t(state)) : -1;
}

Color4f CoverageRasterizer::rootLabelColor(int64_t cell)
{
    // Each task sets its own pixels' labels to their roots and only reads the shared
    // parent table (labelColor() also shortens the parent chain).
    int32_t* labels = pixelMap_->labels.data;
    const int32_t label = pixelMap_->rootOfLabel(labels[cell]);
    labels[cell] = label;
    if (label >= 0 && label < shapeColors_.size)
        return shapeColors_[label];
    Color4f c;
    c.setFromPacked(image_->data[cell], 1.0f / 255.0f);
    return c;
}

Color4f CoverageRasterizer::labelColor(int64_t cell)
{
    const int32_t label = pixelMap_->rootOf(cell);
    if (label >= 0 && label < shapeColors_.size)
        return shapeColors_[label];
    // A pixel without a shape explains itself and adds nothing to the potential.
    Color4f c;
    c.setFromPacked(image_->data[cell], 1.0f / 255.0f);
    return c;
}

double CoverageRasterizer::pixelError(uint32_t p, const double* model) const
{
    double sum = 0.0;
    for (int ch = 0; ch < 4; ++ch) {
        const double d = model[ch] - channel(p, ch);
        sum += d * d;
    }
    return sum;
}

void CoverageRasterizer::markTroubled(int32_t s)
{
    if (s < 0 || s >= troubledFlags_.size || troubledFlags_[s])
        return;
    troubledFlags_[s] = 1;
    if (troubledUsed_ == troubled_.size)
        growKeeping(troubled_, troubledUsed_);
    troubled_[troubledUsed_++] = s;
}

void CoverageRasterizer::markTroubled(Part& part, int32_t s)
{
    if (part.troubledCount == part.troubled.size)
        growKeeping(part.troubled, part.troubledCount);
    part.troubled[part.troubledCount++] = s;
}

void CoverageRasterizer::collectTroubled(int32_t parts)
{
    for (int32_t k = 0; k < parts; ++k) {
        Part& part = parts_[size_t(k)];
        for (int32_t t = 0; t < part.troubledCount; ++t)
            markTroubled(part.troubled[t]);
        part.troubledCount = 0;
    }
}

void CoverageRasterizer::emptyCellLists()
{
    // The pixels the boundaries touched last time go back to their label colour (their
    // base error), so the potential depends on the node positions alone. Their slot
    // numbers stay behind under the old evaluation number; slotOf() no longer accepts them.
    if (++evaluation_ == 0) {
        cellSlots_.fill(0);
        evaluation_ = 1;
    }
    touchedCount_ = 0;
    entryCount_ = 0;
    fillCount_ = 0;
}

void CoverageRasterizer::runBeside(int32_t count, const AlongsideTasks& alongside,
                                   const std::function<void(int32_t)>& task)
{
    pool_->runWithExtras(count, alongside.count, [&](int32_t k) {
        if (k < count)
            task(k);
        else
            alongside.task(k - count);
    });
}

double CoverageRasterizer::computePotential(const AlongsideTasks& alongside)
{
    emptyCellLists();
    for (int32_t t = 0; t < troubledUsed_; ++t)
        troubledFlags_[troubled_[t]] = 0;
    troubledUsed_ = 0;

    // The running turning of every edge, shape by shape; then the edges, in parts of
    // about equal weight.
    runBeside(shapePartCount_, alongside, [this](int32_t k) {
        Part& part = parts_[size_t(k)];
        part.troubledCount = 0;
        part.edgeWeight = 0;
        for (int32_t s = shapeParts_[k]; s < shapeParts_[k + 1]; ++s) {
            measureTurning(part, s);
            if (edgePartCount_ > 1)
                weighEdges(part, s);
        }
    });
    collectTroubled(shapePartCount_);
    if (edgePartCount_ > 1)
        splitEdges();
    // The first evaluations take the better part of a second on a large picture: the
    // long jobs look at the cancel between their tasks, and the numbering and sorting
    // of the cells once more. A cancel leaves cell states under this evaluation's
    // number, which the next evaluation no longer accepts.
    pool_->runCancellable(edgePartCount_, [this](int32_t k) {
        Part& part = parts_[size_t(k)];
        part.entryCount = 0;
        part.troubledCount = 0;
        rasterizeEdges(part, edgeParts_[k], edgeParts_[k + 1]);
        // Of several parts, each lists and claims its cells as soon as it has its entries.
        if (edgePartCount_ > 1) {
            groupPartEntries(part);
            claimPartCells(k);
        }
    });
    collectTroubled(edgePartCount_);
    numberCells();
    sortEntriesByCell();
    checkCancel();

    // Only cells the loops cross are modelled; every other pixel has its label colour,
    // whose error is in baseSum_.
    // Each array is checked on its own: an allocation that failed part way leaves the
    // second one empty.
    if (slotModel_.size < touchedCount_)
        slotModel_.resize(slotWeights_.size);
    if (slotDelta_.size < touchedCount_)
        slotDelta_.resize(slotWeights_.size);
    splitSlots();
    pool_->runCancellable(slotPartCount_, [this](int32_t k) {
        Part& part = parts_[size_t(k)];
        part.troubledCount = 0;
        modelSlots(part, slotPartBegin(k), slotPartBegin(k + 1));
    });
    collectTroubled(slotPartCount_);

    // The cells' error changes in cell order, in fixed blocks of cells.
    const double delta = ThreadPool::sumInBlocks(pool_, slotDelta_.data, touchedCount_);
    return 0.5 * (baseSum_ + delta);
}

void CoverageRasterizer::splitSlots()
{
    // A cell's work grows with its entries, so the parts hold about equal numbers of
    // entries: part k starts at the first cell whose entries start at or after its share.
    slotPartCount_ = partCount(touchedCount_, minSlotPart_);
    if (slotParts_.size < slotPartCount_ + 1)
        slotParts_.resize(kMaxParts + 1);
    const int32_t* begin = slotBegin_.data;
    for (int32_t k = 0; k < slotPartCount_; ++k)
        slotParts_[k] = int32_t(
            std::lower_bound(begin, begin + touchedCount_, ThreadPool::partBegin(entryCount_, slotPartCount_, k))
            - begin);
    slotParts_[slotPartCount_] = touchedCount_;
}

int32_t CoverageRasterizer::slotPartBegin(int32_t k) const
{
    return slotParts_[k];
}

void CoverageRasterizer::modelSlots(Part& part, int32_t begin, int32_t end)
{
    // The closed polygons of the modelled cells stay in the part's store, one weight
    // per run at the run's own index, for the gradient of the same evaluation.
    part.pointCount = 0;
    part.runCount = 0;
    part.runWeightCount = 0;
    for (int32_t slot = begin; slot < end; ++slot) {
        slotWeights_[slot] = kLabelColor;
        slotDelta_[slot] = 0.0;
        closeCellPolygons(part, slot);
        if (part.runCount == part.firstRun)
            continue; // no polygon left: the label colour stays
        const TouchedCell& info = touched_[slot];
        double model[4];
        if (modelCell(part, model) < 0.0) {
            slotWeights_[slot] = kNeutralised;
            slotDelta_[slot] = -double(info.baseError); // model = image: no error
            part.runCount = part.firstRun;
            part.pointCount = part.firstPoint;
            continue;
        }
        slotDelta_[slot] = pixelError(info.pixel, model) - double(info.baseError);
        for (int ch = 0; ch < 4; ++ch)
            slotModel_[slot][ch] = float(model[ch]);

        // Derivative weight of every run: k = 0.5 r.c with c the colour the run's area
        // was counted with (its own, less the colour its area was taken from).
        double r[4];
        for (int ch = 0; ch < 4; ++ch)
            r[ch] = model[ch] - channel(info.pixel, ch);
        const int32_t cellRuns = part.runCount - part.firstRun;
        slotWeights_[slot] = part.runWeightCount;
        slotRunEnds_[slot] = part.runCount;
        while (part.runWeightCount + cellRuns > part.runWeights.size)
            growKeeping(part.runWeights, part.runWeightCount);
        for (int32_t k = 0; k < cellRuns; ++k) {
            const Polygon& poly = part.polygons[k];
            const Color4f& own = shapeColors_[poly.shape];
            double dot = 0.0;
            for (int ch = 0; ch < 4; ++ch) {
                double c = own[ch];
                if (poly.subtractedFrom >= 0)
                    c -= shapeColors_[poly.subtractedFrom][ch];
                dot += r[ch] * c;
            }
            part.runWeights[part.runWeightCount++] = 0.5 * dot;
        }
    }
}

void CoverageRasterizer::weighEdges(Part& part, int32_t s)
{
    // An edge makes about two entries per grid line it crosses, and one for its start.
    // A far or non-finite node (the shape is troubled) weighs as a crossing of the image.
    const int32_t n = loopSize(s);
    const Point2* points = loopPoints_.data + loopStarts_[s];
    int64_t* weights = edgeWeights_.data + loopStarts_[s];
    const double most = double(cols_) + double(rows_) + 2.0;
    for (int32_t i = 0; i < n; ++i) {
        if (n >= 2) {
            const Point2& a = points[i];
            const Point2& b = points[i + 1 == n ? 0 : i + 1];
            double lines = std::fabs(std::floor(b.x) - std::floor(a.x)) + std::fabs(std::floor(b.y) - std::floor(a.y));
            if (!(lines < most))
                lines = most;
            part.edgeWeight += 1 + 2 * int64_t(lines);
        }
        weights[i] = part.edgeWeight;
    }
}

void CoverageRasterizer::splitEdges()
{
    // Part k starts at the first loop position whose running weight over all parts
    // reaches its share. A turning part's positions hold its own running weight, so the
    // share is found in the turning part it falls in, less the weight of those before.
    int64_t total = 0;
    for (int32_t j = 0; j < shapePartCount_; ++j)
        total += parts_[size_t(j)].edgeWeight;
    const int32_t positions = loopStarts_[shapeTable_->shapes.size];
    int32_t j = 0;
    int64_t before = 0;
    edgeParts_[0] = 0;
    for (int32_t k = 1; k < edgePartCount_; ++k) {
        const int64_t share = ThreadPool::partBegin(total, edgePartCount_, k);
        while (j < shapePartCount_ && before + parts_[size_t(j)].edgeWeight < share)
            before += parts_[size_t(j++)].edgeWeight;
        if (j == shapePartCount_) {
            edgeParts_[k] = positions;
            continue;
        }
        const int64_t* first = edgeWeights_.data + loopStarts_[shapeParts_[j]];
        const int64_t* last = edgeWeights_.data + loopStarts_[shapeParts_[j + 1]];
        edgeParts_[k] = int32_t(std::lower_bound(first, last, share - before) - edgeWeights_.data);
    }
    edgeParts_[edgePartCount_] = positions;
}

void CoverageRasterizer::measureTurning(Part& part, int32_t s)
{
    const Shape& shape = shapeTable_->shapes[s];
    const int32_t n = shape.loop.size;
    if (n < 2)
        return;
    const ContourNode* nodes = shapeTable_->nodes.data;
    const int32_t* loop = shape.loop.data;
    Point2* points = loopPoints_.data + loopStarts_[s];
    for (int32_t i = 0; i < n; ++i)
        points[i] = Point2{nodes[loop[i]].x, nodes[loop[i]].y};

    // Headings are pseudo-angles (a period of 4 in place of 2 pi, see diamondAngle):
    // the turning is only compared with zero and with whole turns, which they keep,
    // and they cost a division where atan2 costs a library call per edge.
    // The heading of the first edge that has one (a zero-length edge has none).
    double heading = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const Point2& a = points[i];
        const Point2& b = points[i + 1 == n ? 0 : i + 1];
        if (a.x != b.x || a.y != b.y) {
            heading = diamondAngle(b.x - a.x, b.y - a.y);
            break;
        }
    }
    float* turnings = edgeTurnings_.data + loopStarts_[s];
    double turning = 0.0;
    for (int32_t i = 0; i <= n; ++i) {
        const int32_t a = i == n ? 0 : i;
        const int32_t b = a + 1 == n ? 0 : a + 1;
        if (i > 0) {
            const double dx = points[b].x - points[a].x;
            const double dy = points[b].y - points[a].y;
            // A zero-length edge has no heading; it keeps the previous one.
            if (dx != 0.0 || dy != 0.0) {
                const double next = diamondAngle(dx, dy);
                double turn = next - heading;
                if (turn > kHalfTurn)
                    turn -= kFullTurn;
                if (turn < -kHalfTurn)
                    turn += kFullTurn;
                turning += turn;
                heading = next;
            }
        }
        if (i < n)
            turnings[a] = float(turning);
    }
    // A simple loop in the positive sense turns by exactly one full turn.
    if (!(std::fabs(turning - kFullTurn) <= kTurnTolerance))
        markTroubled(part, s);
}

void CoverageRasterizer::rasterizeEdges(Part& part, int32_t begin, int32_t end)
{
    if (begin >= end)
        return;
    const int32_t shapeCount = shapeTable_->shapes.size;
    // The shape of the first position: the last loop that starts at or before it.
    int32_t s =
        int32_t(std::upper_bound(loopStarts_.data, loopStarts_.data + shapeCount + 1, begin) - loopStarts_.data) - 1;
    for (int32_t position = begin; position < end; ++s) {
        const int32_t start = loopStarts_[s];
        const int32_t n = loopSize(s);
        const int32_t last = std::min(end, start + n);
        if (n >= 2)
            for (int32_t i = position - start; i < last - start; ++i)
                rasterizeEdge(part, s, i, i + 1 == n ? 0 : i + 1);
        position = std::max(position, last);
    }
}

inline void CoverageRasterizer::addEntry(Part& part, int64_t cx, int64_t cy, int32_t kind, double x, double y,
                                         int32_t position, int32_t shape)
{
    if (cx < 0 || cy < 0 || cx >= cols_ || cy >= rows_)
        return;
    if (part.entryCount == part.entries.size)
        growKeeping(part.entries, part.entryCount);
    CellEntry& entry = part.entries[part.entryCount++];
    entry.x = x - double(cx);
    entry.y = y - double(cy);
    entry.kind = kind;
    entry.position = position;
    entry.shape = shape;
    entry.slot = blockedIndex(cx, cy);
}

void CoverageRasterizer::rasterizeEdge(Part& part, int32_t s, int32_t i, int32_t j)
{
    const Point2* points = loopPoints_.data + loopStarts_[s];
    const double px = points[i].x, py = points[i].y, qx = points[j].x, qy = points[j].y;
    // Non-finite or wildly distant nodes cannot be rasterized; the shape is troubled.
    const double farX = 2.0 * cols_ + 16.0, farY = 2.0 * rows_ + 16.0;
    if (!(std::fabs(px) < farX && std::fabs(qx) < farX && std::fabs(py) < farY && std::fabs(qy) < farY)) {
        markTroubled(part, s);
        return;
    }
    const double dx = qx - px;
    const double dy = qy - py;

    // Start vertex: on a grid line it enters only the cell the edge heads into.
    const int64_t fpx = floorToInt(px), fpy = floorToInt(py);
    const bool pxWhole = px == double(fpx), pyWhole = py == double(fpy);
    if (!pxWhole && !pyWhole) {
        addEntry(part, fpx, fpy, EdgeStart, px, py, i, s);
    } else {
        const int64_t sx = dx < 0.0 ? -1 : 0;
        const int64_t sy = dy < 0.0 ? -1 : 0;
        if (pxWhole && pyWhole)
            addEntry(part, fpx + sx, fpy + sy, 0x187, px, py, i, s);
        else if (pxWhole)
            addEntry(part, fpx + sx, fpy, 0x105, px, py, i, s);
        else
            addEntry(part, fpx, fpy + sy, 0x85, px, py, i, s);
    }

    // Grid crossings. The next grid line in each direction is an integer index that
    // only moves forward, and each crossing's parameter is that line's, so the walk
    // advances strictly and ends after at most one crossing per line between P and Q.
    const int64_t stepX = dx > 0.0 ? 1 : -1;
    const int64_t stepY = dy > 0.0 ? 1 : -1;
    int64_t lineX = dx > 0.0 ? fpx + 1 : ceilToInt(px) - 1;
    int64_t lineY = dy > 0.0 ? fpy + 1 : ceilToInt(py) - 1;
    const int64_t fqx = floorToInt(qx), fqy = floorToInt(qy);
    const int64_t bound = std::llabs(fqx - fpx) + std::llabs(fqy - fpy) + 4;
    // Each line's parameter is worked out once, when the walk reaches the line.
    double tx = dx != 0.0 ? (double(lineX) - px) / dx : 2.0;
    double ty = dy != 0.0 ? (double(lineY) - py) / dy : 2.0;
    for (int64_t count = 0;; ++count) {
        if (tx >= 1.0 && ty >= 1.0)
            break;
        if (count >= bound) {
            markTroubled(part, s);
            break;
        }
        double cx, cy;
        bool horizontal;
        if (ty <= tx) {
            horizontal = true;
            cy = double(lineY);
            cx = px + ty * dx;
            // Rounding must not carry the crossing past the next vertical line.
            if ((dx > 0.0 && cx >= double(lineX)) || (dx < 0.0 && cx <= double(lineX))) {
                cx = double(lineX);
                lineX += stepX;
                tx = (double(lineX) - px) / dx;
            }
            lineY += stepY;
            ty = (double(lineY) - py) / dy;
        } else {
            horizontal = false;
            cx = double(lineX);
            cy = py + tx * dy;
            if ((dy > 0.0 && cy >= double(lineY)) || (dy < 0.0 && cy <= double(lineY))) {
                cy = double(lineY);
                lineY += stepY;
                ty = (double(lineY) - py) / dy;
            }
            lineX += stepX;
            tx = (double(lineX) - px) / dx;
        }
        const int64_t ix = floorToInt(cx);
        const int64_t iy = floorToInt(cy);
        if (cx == double(ix) && cy == double(iy)) {
            addEntry(part, ix, iy, 0x183, cx, cy, i, s);
            addEntry(part, ix - 1, iy, 0x183, cx, cy, i, s);
            addEntry(part, ix, iy - 1, 0x183, cx, cy, i, s);
            addEntry(part, ix - 1, iy - 1, 0x183, cx, cy, i, s);
        } else if (horizontal) {
            // The cell the edge leaves first, then the one it enters: consecutive
            // entries then mostly share their cell.
            const int64_t below = dy > 0.0 ? 1 : 0;
            addEntry(part, ix, iy - below, OnHorizontalLine | OnCellBoundary, cx, cy, i, s);
            addEntry(part, ix, iy - 1 + below, OnHorizontalLine | OnCellBoundary, cx, cy, i, s);
        } else {
            const int64_t right = dx > 0.0 ? 1 : 0;
            addEntry(part, ix - right, iy, OnVerticalLine | OnCellBoundary, cx, cy, i, s);
            addEntry(part, ix - 1 + right, iy, OnVerticalLine | OnCellBoundary, cx, cy, i, s);
        }
    }

    // End vertex, only on a grid line (inside a cell it enters as the next start),
    // in the cell the edge comes from.
    const bool qxWhole = qx == double(fqx), qyWhole = qy == double(fqy);
    if (qxWhole || qyWhole) {
        const int64_t sx = dx > 0.0 ? -1 : 0;
        const int64_t sy = dy > 0.0 ? -1 : 0;
        if (qxWhole && qyWhole)
            addEntry(part, fqx + sx, fqy + sy, 0x197, qx, qy, i, s);
        else if (qxWhole)
            addEntry(part, fqx + sx, fqy, 0x115, qx, qy, i, s);
        else
            addEntry(part, fqx, fqy + sy, 0x95, qx, qy, i, s);
    }
}

void CoverageRasterizer::groupPartEntries(Part& part)
{
    // Open addressing on the blocked cell index, at most half full; the positions used
    // are emptied again afterwards, so the table is cleared at the cost of its cells.
    // The hash keeps the index's low bits: a part's cells lie close together in the
    // image, so its lookups stay on few cache lines. Indices that share those bits
    // (cells a multiple of the capacity apart, as a vertical line of cells can be in a
    // picture whose width is a power of two) are moved apart by their high bits.
    int32_t capacity = 16;
    int32_t capacityBits = 4;
    while (capacity < 2 * part.entryCount) {
        capacity *= 2;
        ++capacityBits;
    }
    if (part.hash.size != capacity) {
        part.hash.resize(capacity);
        part.hash.fill(HashSlot{-1, 0});
    }
    if (part.cells.size < part.entryCount)
        part.cells.resize(std::max(part.entryCount, 2 * part.cells.size));
    const uint32_t mask = uint32_t(capacity - 1);
    HashSlot* hash = part.hash.data;
    PartCell* cells = part.cells.data;
    CellEntry* entries = part.entries.data;
    int32_t count = 0;
    int32_t lastIndex = -1, lastId = -1;
    for (int32_t e = 0; e < part.entryCount; ++e) {
        const int32_t index = entries[e].slot;
        int32_t id = lastId;
        if (index != lastIndex) {
            uint32_t h = (uint32_t(index) + (uint32_t(index) >> capacityBits) * 2654435761u) & mask;
            while (hash[h].cell != index && hash[h].cell >= 0)
                h = (h + 1) & mask;
            if (hash[h].cell < 0) {
                hash[h] = HashSlot{index, count};
                cells[count] = PartCell{index, 0, -1, 0, int32_t(h)};
                ++count;
            }
            id = hash[h].id;
            lastIndex = index;
            lastId = id;
        }
        entries[e].slot = id;
        ++cells[id].count;
    }
    part.cellCount = count;
    for (int32_t c = 0; c < count; ++c)
        hash[cells[c].hashPosition].cell = -1;
}

void CoverageRasterizer::numberCells()
{
    // Cells are numbered in the order of their first entry over the parts in order, as
    // one pass over all entries would number them, and each part's entries of a cell
    // follow those of the parts before it. The parts list their cells first, so that
    // the passes below visit every cell once per part that touches it, not once per
    // entry. A cell belongs to the first part that touches it; the parts number their
    // own cells side by side, from the count of cells of the parts before them.
    if (edgePartCount_ == 1) {
        numberSinglePart(parts_[0]);
        return;
    }
    // The parts have listed and claimed their cells (computePotential).
    int32_t total = 0, pairs = 0;
    for (int32_t k = 0; k < edgePartCount_; ++k) {
        total += parts_[size_t(k)].entryCount;
        pairs += parts_[size_t(k)].cellCount;
    }
    entryCount_ = total;
    while (touched_.size < pairs)
        growKeeping(touched_, 0);
    if (slotBegin_.size < pairs + 2)
        slotBegin_.resize(std::max(pairs + 2, 2 * slotBegin_.size));
    pool_->run(edgePartCount_, [this](int32_t k) { findOwnedCells(k); });
    touchedCount_ = 0;
    for (int32_t k = 0; k < edgePartCount_; ++k) {
        Part& part = parts_[size_t(k)];
        part.firstSlot = touchedCount_;
        touchedCount_ += part.ownedCount;
    }
    pool_->run(edgePartCount_, [this](int32_t k) { numberOwnedCells(parts_[size_t(k)]); });

    // A cell that several parts touch: the entries of the later parts follow those of
    // the earlier ones, in part order. Each part finds the slots of its shared cells and
    // lists them by range of slots; then each range takes the parts' lists in part order
    // (part 0 shares no cell: it is the first part of all its cells).
    const int32_t ranges = edgePartCount_;
    pool_->run(edgePartCount_, [&](int32_t k) { listSharedCells(parts_[size_t(k)], ranges); });
    pool_->run(ranges, [&](int32_t r) {
        for (int32_t k = 1; k < edgePartCount_; ++k) {
            Part& part = parts_[size_t(k)];
            for (int32_t i = part.sharedBegin[r]; i < part.sharedBegin[r + 1]; ++i) {
                PartCell& cell = part.cells[part.sharedByRange[i]];
                cell.rankBase = slotBegin_[cell.slot + 1];
                slotBegin_[cell.slot + 1] += cell.count;
            }
        }
    });
}

void CoverageRasterizer::listSharedCells(Part& part, int32_t ranges)
{
    if (part.sharedBegin.size < ranges + 1)
        part.sharedBegin.resize(ranges + 1);
    int32_t shared = 0;
    forEachCellMarked(part, kSharedCell, cellSlots_.data, [&](PartCell& cell) {
        if (part.sharedCells.size == shared)
            growKeeping(part.sharedCells, shared);
        cell.slot = int32_t(uint32_t(cellSlots_[cell.index]));
        part.sharedCells[shared++] = int32_t(&cell - part.cells.data);
    });
    if (part.sharedByRange.size < shared)
        part.sharedByRange.resize(part.sharedCells.size);
    // Slot range r holds the slots from touchedCount_ * r / ranges on.
    const PartCell* cells = part.cells.data;
    const int64_t touched = touchedCount_;
    sortByRange(
        part.sharedCells.data, shared, ranges,
        [=](int32_t c) { return int32_t(int64_t(cells[c].slot) * ranges / touched); }, part.sharedByRange.data,
        part.sharedBegin.data);
}

void CoverageRasterizer::numberSinglePart(Part& part)
{
    // With one part the cells' states map each cell to its slot, so one pass numbers
    // the cells in the order of their first entry and counts each cell's entries; the
    // entries name their slots directly.
    const uint64_t current = uint64_t(evaluation_) << 32;
    const int32_t count = part.entryCount;
    entryCount_ = count;
    while (touched_.size < count)
        growKeeping(touched_, 0);
    if (slotBegin_.size < count + 2)
        slotBegin_.resize(std::max(count + 2, 2 * slotBegin_.size));
    CellEntry* entries = part.entries.data;
    int32_t* ranks = slotBegin_.data + 1;
    int32_t cells = 0;
    int32_t lastIndex = -1, slot = -1;
    // The states and records of the cells a little further on are fetched while this
    // one is worked on: the entries go all over the image.
    constexpr int32_t kAhead = 16;
    for (int32_t e = 0; e < count; ++e) {
        if (e + kAhead < count) {
            const int32_t ahead = entries[e + kAhead].slot;
            __builtin_prefetch(&cellSlots_[ahead]);
            __builtin_prefetch(&cellPixels_[ahead]);
        }
        const int32_t index = entries[e].slot;
        if (index != lastIndex) {
            const uint64_t state = cellSlots_[index];
            if ((state & ~uint64_t(0xFFFFFFFFu)) == current) {
                slot = int32_t(uint32_t(state));
            } else {
                slot = cells++;
                const CellPixel& record = cellPixels_[index];
                touched_[slot] = TouchedCell{cellOfBlocked(index), record.pixel, record.baseError};
                cellSlots_[index] = current | uint32_t(slot);
                ranks[slot] = 0;
            }
            lastIndex = index;
        }
        entries[e].slot = slot;
        ++ranks[slot];
    }
    touchedCount_ = cells;
}

void CoverageRasterizer::claimPartCells(int32_t k)
{
    // A cell's state ends up holding the first part that touches it. A cell that an
    // earlier part already claimed is left alone without a locked instruction (they
    // are slow on cells all over the image).
    const Part& part = parts_[size_t(k)];
    const uint64_t current = uint64_t(evaluation_) << 32;
    const uint64_t mine = current | uint32_t(k);
    for (int32_t c = 0; c < part.cellCount; ++c) {
        std::atomic_ref<uint64_t> state(cellSlots_[part.cells[c].index]);
        uint64_t seen = state.load(std::memory_order_relaxed);
        while ((seen < current || seen > mine) && !state.compare_exchange_weak(seen, mine, std::memory_order_relaxed)) {
        }
    }
}

void CoverageRasterizer::findOwnedCells(int32_t k)
{
    Part& part = parts_[size_t(k)];
    int32_t owned = 0;
    for (int32_t c = 0; c < part.cellCount; ++c) {
        PartCell& cell = part.cells[c];
        if (uint32_t(cellSlots_[cell.index]) == uint32_t(k)) {
            cell.slot = kOwnedCell;
            ++owned;
        } else {
            cell.slot = kSharedCell;
        }
    }
    part.ownedCount = owned;
}

void CoverageRasterizer::numberOwnedCells(Part& part)
{
    const uint64_t current = uint64_t(evaluation_) << 32;
    int32_t slot = part.firstSlot;
    forEachCellMarked(part, kOwnedCell, cellPixels_.data, [&](PartCell& cell) {
        const int32_t index = cell.index;
        // The cell's image value and base error are kept in slot order for the
        // modelling pass.
        const CellPixel& record = cellPixels_[index];
        touched_[slot] = TouchedCell{cellOfBlocked(index), record.pixel, record.baseError};
        cellSlots_[index] = current | uint32_t(slot);
        cell.slot = slot;
        cell.rankBase = 0;
        slotBegin_[slot + 1] = cell.count;
        ++slot;
    });
}

template <typename Record, typename Visit>
void CoverageRasterizer::forEachCellMarked(Part& part, int32_t mark, const Record* records, Visit visit)
{
    // The record of the cell a little further on is fetched while this one is worked
    // on: the cells lie all over the image.
    constexpr int32_t kAhead = 8;
    PartCell* cells = part.cells.data;
    const int32_t count = part.cellCount;
    for (int32_t c = 0; c < count; ++c) {
        if (c + kAhead < count && cells[c + kAhead].slot == mark)
            __builtin_prefetch(&records[cells[c + kAhead].index]);
        if (cells[c].slot == mark)
            visit(cells[c]);
    }
}

void CoverageRasterizer::sortEntriesByCell()
{
    // Stable counting sort by slot: each entry goes to its cell's running cursor, so
    // each cell's entries keep their rasterization order.
    // Each array is checked on its own: an allocation that failed part way leaves the
    // second one empty.
    if (slotWeights_.size < slotBegin_.size)
        slotWeights_.resize(slotBegin_.size);
    if (slotRunEnds_.size < slotBegin_.size)
        slotRunEnds_.resize(slotBegin_.size);
    if (sorted_.size < entryCount_) {
        int32_t size = std::max(sorted_.size, 16);
        while (size < entryCount_)
            size = size > (1 << 29) ? entryCount_ : 2 * size;
        sorted_.clear();
        sorted_.resize(size);
    }
    slotBegin_[0] = 0;
    if (edgePartCount_ == 1) {
        // slotBegin_[t + 1] holds slot t's entry count. Made the slot's start, it is the
        // slot's cursor, and it ends at the slot's end, which is where slot t + 1 starts.
        int32_t* cursor = slotBegin_.data + 1;
        int32_t start = 0;
        for (int32_t t = 0; t < touchedCount_; ++t) {
            const int32_t count = cursor[t];
            cursor[t] = start;
            start += count;
        }
        const Part& part = parts_[0];
        const CellEntry* entries = part.entries.data;
        CellEntry* sorted = sorted_.data;
        for (int32_t e = 0; e < part.entryCount; ++e)
            sorted[cursor[entries[e].slot]++] = entries[e];
        return;
    }
    for (int32_t t = 0; t < touchedCount_; ++t)
        slotBegin_[t + 1] += slotBegin_[t];
    pool_->run(edgePartCount_, [this](int32_t k) {
        // A part's entries of a cell follow those of the earlier parts: its cursor in
        // the cell starts after them.
        Part& part = parts_[size_t(k)];
        PartCell* cells = part.cells.data;
        const int32_t* begin = slotBegin_.data;
        for (int32_t c = 0; c < part.cellCount; ++c)
            cells[c].rankBase += begin[cells[c].slot];
        const CellEntry* entries = part.entries.data;
        CellEntry* sorted = sorted_.data;
        for (int32_t e = 0; e < part.entryCount; ++e) {
            PartCell& cell = cells[entries[e].slot];
            CellEntry& placed = sorted[cell.rankBase++];
            placed = entries[e];
            placed.slot = cell.slot;
        }
    });
}

void CoverageRasterizer::appendPoint(Part& part, const CellEntry& entry)
{
    if (part.pointCount == part.points.size)
        growKeeping(part.points, part.pointCount);
    PolygonPoint& p = part.points[part.pointCount++];
    p.x = entry.x;
    p.y = entry.y;
    p.kind = entry.kind;
    p.position = entry.position;
}

void CoverageRasterizer::closeCellPolygons(Part& part, int32_t slot)
{
    const CellEntry* entries = sorted_.data;
    const int32_t end = slotBegin_[slot + 1];
    part.firstPoint = part.pointCount;
    part.firstRun = part.runCount;
    for (int32_t first = slotBegin_[slot]; first < end;) {
        const int32_t s = entries[first].shape;
        int32_t last = first;
        while (last + 1 < end && entries[last + 1].shape == s)
            ++last;
        const int32_t runBegin = part.pointCount;
        // A run of one entry (a shape that only touches the cell) has no area.
        if (last > first) {
            for (int32_t k = first; k < last; ++k) {
                appendPoint(part, entries[k]);
                joinEntries(part, part.points[part.pointCount - 1], entries[k + 1]);
            }
            appendPoint(part, entries[last]);
            const PolygonPoint& tail = part.points[part.pointCount - 1];
            const CellEntry& head = entries[first];
            const double headE = perimeterCoordinate(head.kind, head.x, head.y);
            const int32_t n = loopSize(s);
            if ((tail.kind & OnCellBoundary) && (head.kind & OnCellBoundary)
                && !(head.position == nextPosition(tail.position, n)
                     && headE == perimeterCoordinate(tail.kind, tail.x, tail.y)))
                insertCorners(part, part.points[part.pointCount - 1], head.position, headE, s);
        }
        // Runs of fewer than three points enclose nothing.
        if (part.pointCount - runBegin < 3) {
            part.pointCount = runBegin;
        } else {
            if (part.runCount == part.runs.size)
                growKeeping(part.runs, part.runCount);
            part.runs[part.runCount++] = Run{s, runBegin, part.pointCount};
        }
        first = last + 1;
    }
}

void CoverageRasterizer::joinEntries(Part& part, const PolygonPoint& p, const CellEntry& q)
{
    if (!(p.kind & OnCellBoundary) || !(q.kind & OnCellBoundary))
        return;
    if (p.position == q.position)
        return;
    const double qe = perimeterCoordinate(q.kind, q.x, q.y);
    const int32_t n = loopSize(q.shape);
    if (q.position == nextPosition(p.position, n) && perimeterCoordinate(p.kind, p.x, p.y) == qe)
        return;
    if ((p.kind & AtGridCorner) && (q.kind & AtGridCorner) && (p.x == q.x || p.y == q.y))
        return;
    insertCorners(part, p, q.position, qe, q.shape);
}

void CoverageRasterizer::insertCorners(Part& part, const PolygonPoint& p, int32_t qPosition, double qe, int32_t shape)
{
    // The corners of the cell between p and q, walked the way the loop turned while it
    // was outside the cell; appended after p (the last point so far). p may live in
    // the point store, which can grow here: its fields are read first.
    const float* turnings = edgeTurnings_.data + loopStarts_[shape];
    double a = double(turnings[qPosition]) - double(turnings[p.position]);
    if (qPosition < p.position)
        a += kFullTurn;
    const double pe = perimeterCoordinate(p.kind, p.x, p.y);
    int32_t from, to, step;
    if (a >= 0.0) {
        from = int32_t(floorToInt(pe)) + 1;
        to = int32_t(ceilToInt(qe)) - 1;
        if (pe > qe)
            to += 4;
        step = 1;
    } else {
        from = int32_t(ceilToInt(pe)) - 1;
        to = int32_t(floorToInt(qe)) + 1;
        if (qe > pe)
            to -= 4;
        step = -1;
    }
    const int32_t count = step > 0 ? to - from + 1 : from - to + 1;
    if (count <= 0)
        return;
    while (part.pointCount + count > part.points.size)
        growKeeping(part.points, part.pointCount);
    static constexpr double kCornerX[4] = {0.0, 1.0, 1.0, 0.0};
    static constexpr double kCornerY[4] = {0.0, 0.0, 1.0, 1.0};
    PolygonPoint* corners = part.points.data + part.pointCount;
    for (int32_t i = 0, k = from; i < count; ++i, k += step) {
        const int32_t corner = k & 3; // k mod 4, for negative k too
        corners[i] = PolygonPoint{kCornerX[corner], kCornerY[corner], kCornerKind, -2};
    }
    part.pointCount += count;
}

int32_t CoverageRasterizer::findPolygon(const Part& part, int32_t shape) const
{
    for (int32_t k = 0; k < part.polygonCount; ++k)
        if (part.polygons[k].shape == shape)
            return k;
    return -1;
}

double CoverageRasterizer::modelCell(Part& part, double* model)
{
    const Array1D<Shape>& shapes = shapeTable_->shapes;
    part.enclosingShape = -1;
    part.polygonCount = 0;
    for (int ch = 0; ch < 4; ++ch)
        model[ch] = 0.0;
    bool failed = false;
    double total = 0.0;
    const int32_t cellRuns = part.runCount - part.firstRun;
    while (part.polygons.size < cellRuns + 1)
        growKeeping(part.polygons, 0);
    for (int32_t r = part.firstRun; r < part.runCount; ++r) {
        const Run& run = part.runs[r];
        const PolygonPoint* pts = part.points.data;
        double sum = 0.0;
        for (int32_t k = run.begin; k + 1 < run.end; ++k)
            sum += pts[k].x * pts[k + 1].y - pts[k + 1].x * pts[k].y;
        sum += pts[run.end - 1].x * pts[run.begin].y - pts[run.begin].x * pts[run.end - 1].y;
        const double a = 0.5 * sum;
        part.polygons[part.polygonCount++] = Polygon{run.shape, a, -1};
        const Color4f& c = shapeColors_[run.shape];
        for (int ch = 0; ch < 4; ++ch)
            model[ch] += a * c[ch];
        total += a;
        if (a < kNegativeArea && loopSize(run.shape) > 4)
            failed = true;
    }

    if (!failed && std::fabs(total - 1.0) > kAreaTolerance) {
        // Holes: a shape's loop polygon also covers the shapes inside it.
        for (int32_t k = 0; k < cellRuns; ++k) {
            const int32_t parent = shapes[part.polygons[k].shape].enclosingShape;
            if (parent >= 0 && findPolygon(part, parent) < 0) {
                part.enclosingShape = parent;
                break;
            }
        }
        int32_t enclosingIndex = -1;
        if (part.enclosingShape >= 0) {
            enclosingIndex = part.polygonCount;
            part.polygons[part.polygonCount++] = Polygon{part.enclosingShape, 1.0, -1};
            const Color4f& c = shapeColors_[part.enclosingShape];
            for (int ch = 0; ch < 4; ++ch)
                model[ch] += c[ch];
            total += 1.0;
        }
        for (int32_t k = 0; k < cellRuns; ++k) {
            Polygon& poly = part.polygons[k];
            const int32_t parent = shapes[poly.shape].enclosingShape;
            int32_t target = -1;
            if (parent >= 0)
                target = findPolygon(part, parent);
            else if (enclosingIndex >= 0)
                target = enclosingIndex;
            if (target < 0)
                continue;
            Polygon& from = part.polygons[target];
            const Color4f& c = shapeColors_[from.shape];
            for (int ch = 0; ch < 4; ++ch)
                model[ch] -= poly.area * c[ch];
            from.area -= poly.area;
            total -= poly.area;
            poly.subtractedFrom = from.shape;
        }
        for (int32_t k = 0; k < part.polygonCount; ++k)
            if (part.polygons[k].area < kNegativeArea)
                failed = true;
        if (std::fabs(total - 1.0) > kAreaTolerance)
            failed = true;
    }

    if (failed) {
        // The pixel is neutralised: it explains itself and its shapes are checked.
        for (int32_t k = 0; k < part.polygonCount; ++k)
            markTroubled(part, part.polygons[k].shape);
        return -1.0;
    }
    return total;
}

double CoverageRasterizer::cellArea(int32_t col, int32_t row, int32_t shape)
{
    const int32_t slot = slotOf(col + int64_t(row) * cols_);
    if (slot < 0 || slotWeights_[slot] < 0)
        return 0.0;
    Part& part = scratch_;
    part.pointCount = 0;
    part.runCount = 0;
    closeCellPolygons(part, slot);
    double area = 0.0;
    for (int32_t r = 0; r < part.runCount; ++r) {
        const Run& run = part.runs[r];
        if (run.shape != shape)
            continue;
        const PolygonPoint* pts = part.points.data;
        double sum = 0.0;
        for (int32_t k = run.begin; k + 1 < run.end; ++k)
            sum += pts[k].x * pts[k + 1].y - pts[k + 1].x * pts[k].y;
        sum += pts[run.end - 1].x * pts[run.begin].y - pts[run.begin].x * pts[run.end - 1].y;
        area += 0.5 * sum;
    }
    return area;
}

void CoverageRasterizer::addGradient(Point2* gradient, const NodeRangeTask& setFirst, const NodeRangeTask& addAfter,
                                     const AlongsideTasks& alongside)
{
    // Each part keeps its cells' shares, grouped by node range in their cell order;
    // then each node range sets the caller's first terms and adds the parts' shares in
    // part order, so every node's derivative is summed as one pass over the cells would
    // sum it, followed by the caller's later terms. One thread takes all nodes as one
    // range.
    const int32_t nodeCount = shapeTable_->nodeCount;
    // Ranges of 2^shareShift_ nodes, at least as many as the node count asks for: a
    // share finds its range by a shift.
    const int32_t wanted = partCount(nodeCount, minNodeRange_);
    shareShift_ = wanted == 1 ? 31 : std::bit_width(uint32_t(nodeCount / wanted)) - 1;
    while (wanted > 1 && ((int64_t(nodeCount) - 1) >> shareShift_) >= kMaxShareRanges)
        ++shareShift_;
    const int64_t rangeSize = int64_t(1) << shareShift_;
    const int32_t ranges = wanted == 1 ? 1 : int32_t((int64_t(nodeCount) + rangeSize - 1) >> shareShift_);
    const auto rangeBegin = [&](int32_t r) { return int32_t(std::min<int64_t>(nodeCount, r * rangeSize)); };
    if (slotPartCount_ == 1 && ranges == 1) {
        // One part and one range: the shares go straight to the nodes, in cell order.
        pool_->run(alongside.count, alongside.task);
        if (setFirst)
            setFirst(0, nodeCount);
        addSlotsGradient(parts_[0], gradient, 0, slotPartBegin(1));
        if (addAfter)
            addAfter(0, nodeCount);
        return;
    }
    runBeside(slotPartCount_, alongside, [&](int32_t k) {
        Part& part = parts_[size_t(k)];
        if (int32_t(part.shares.size()) < ranges)
            part.shares.resize(size_t(ranges));
        std::fill(part.shareCounts, part.shareCounts + ranges, 0);
        addSlotsGradient(part, nullptr, slotPartBegin(k), slotPartBegin(k + 1));
    });
    pool_->run(ranges, [&](int32_t r) {
        if (setFirst)
            setFirst(rangeBegin(r), rangeBegin(r + 1));
        for (int32_t k = 0; k < slotPartCount_; ++k) {
            const Part& part = parts_[size_t(k)];
            const GradientShare* shares = part.shares[size_t(r)].data;
            const int32_t end = part.shareCounts[r];
            for (int32_t i = 0; i < end; ++i) {
                gradient[shares[i].node].x += shares[i].x;
                gradient[shares[i].node].y += shares[i].y;
            }
        }
        if (addAfter)
            addAfter(rangeBegin(r), rangeBegin(r + 1));
    });
}

void CoverageRasterizer::addSlotsGradient(Part& part, Point2* direct, int32_t begin, int32_t end)
{
    for (int32_t slot = begin; slot < end; ++slot) {
        const int32_t weights = slotWeights_[slot];
        if (weights >= 0)
            addCellGradient(part, direct, slot, weights, slotRunEnds_[slot]);
    }
}

inline void CoverageRasterizer::addShare(Part& part, Point2* direct, int32_t node, double x, double y)
{
    if (direct) {
        direct[node].x += x;
        direct[node].y += y;
        return;
    }
    const int32_t r = node >> shareShift_;
    Array1D<GradientShare>& shares = part.shares[size_t(r)];
    int32_t& count = part.shareCounts[r];
    if (count == shares.size)
        growKeeping(shares, count);
    shares[count++] = GradientShare{node, x, y};
}

void CoverageRasterizer::addCellGradient(Part& part, Point2* direct, int32_t slot, int32_t runBegin, int32_t runEnd)
{
    const int64_t cell = touched_[slot].cell;
    const double col = double(cell % cols_);
    const double row = double(cell / cols_);
    const PolygonPoint* pts = part.points.data;
    for (int32_t r = runBegin; r < runEnd; ++r) {
        const Run& run = part.runs[r];
        const double k = part.runWeights[r];
        const int32_t* loop = loopNodes_.data + loopStarts_[run.shape];
        const int32_t n = loopSize(run.shape);
        const Point2* points = loopPoints_.data + loopStarts_[run.shape];
        // Each point's derivative of the doubled area: (y_next - y_prev, x_prev - x_next).
        for (int32_t j = run.begin; j < run.end; ++j) {
            const PolygonPoint& e = pts[j];
            if (e.kind & CellCorner)
                continue;
            const PolygonPoint& prev = pts[j == run.begin ? run.end - 1 : j - 1];
            const PolygonPoint& next = pts[j + 1 == run.end ? run.begin : j + 1];
            const double gx = k * (next.y - prev.y);
            const double gy = k * (prev.x - next.x);
            if (e.kind & EdgeEnd) {
                addShare(part, direct, loop[nextPosition(e.position, n)], gx, gy);
            } else if (e.kind & EdgeStart) {
                addShare(part, direct, loop[e.position], gx, gy);
            } else {
                // A crossing slides along its grid line when the edge's nodes move.
                // The edge is parametrised by its free coordinate f (x when alongX),
                // the other one, v, follows it. Plain scalars rather than arrays indexed
                // by f and v: the shares are then read back without a stall.
                const int32_t ja = nextPosition(e.position, n);
                const int32_t ia = loop[e.position];
                const int32_t ib = loop[ja];
                const Point2& a = points[e.position];
                const Point2& b = points[ja];
                const bool alongX = (!(e.kind & OnHorizontalLine) && a.x != b.x) || a.y == b.y;
                const double af = alongX ? a.x : a.y, bf = alongX ? b.x : b.y;
                const double av = alongX ? a.y : a.x, bv = alongX ? b.y : b.x;
                const double span = af - bf;
                if (span == 0.0)
                    continue;
                const double sA = ((alongX ? col + e.x : row + e.y) - bf) / span;
                const double m = (av - bv) / span;
                const double share = alongX ? gy : gx;
                const double onA = sA * share;
                const double offA = -sA * m * share;
                const double onB = (1.0 - sA) * share;
                const double offB = -(1.0 - sA) * m * share;
                if (alongX) {
                    addShare(part, direct, ia, offA, onA);
                    addShare(part, direct, ib, offB, onB);
                } else {
                    addShare(part, direct, ia, onA, offA);
                    addShare(part, direct, ib, onB, offB);
                }
            }
        }
    }
}

bool CoverageRasterizer::checkTroubledShapes()
{
    std::sort(troubled_.data, troubled_.data + troubledUsed_);
    int sum = 0;
    for (int32_t t = 0; t < troubledUsed_; ++t) {
        sum += shapeTable_->countLoopCrossings(troubled_[t]);
        troubledFlags_[troubled_[t]] = 0;
    }
    troubledUsed_ = 0;
    return sum > 0;
}

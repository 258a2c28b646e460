#pragma once
// The measurement model of the contour smoother. Every shape's node loop is a polygon;
// for every pixel cell that a loop crosses, the exact area each shape covers in it is
// found by clipping the loops to the cell, the pixel's model colour is the
// area-weighted sum of the shape colours, and the potential is half the sum of squared
// differences between model and image over all pixels and channels. The derivative
// of that potential with respect to every node coordinate is supplied as well.
//
// Pixel (col, row) is the unit cell [col, col+1] x [row, row+1] in node coordinates.
//
// The points of the loops inside each cell are collected in rasterization order and
// then grouped by cell with a stable counting sort, so a cell holds, per shape, one run
// of consecutive entries in loop order; the cell's polygons are closed (cell corners
// inserted where a loop leaves and re-enters) when the cell is modelled, and kept for
// the gradient of the same evaluation.
//
// The work runs on the engine's thread pool in fixed parts: whole shapes in parts of
// about equal loop length for the running turning of every edge, all loop positions
// in equal parts for the rasterization (a long loop is split between parts), the
// touched cells in parts of equal count for the modelling and the gradient, the nodes
// in ranges for adding up the gradient shares. Cells are numbered in the order of
// their first entry, as one thread rasterizing the shapes in order would number them;
// each cell's error and each node's gradient shares are added up in that order, so the
// potential and the gradient do not depend on the number of threads nor on the split.

#include "Array1D.h"
#include "Array2D.h"
#include "BgraImage.h"
#include "Color4f.h"
#include "ShapeTable.h"

#include <cstdint>
#include <functional>
#include <vector>

class CoreEngine;
class PixelMap;
class ThreadPool;

// One point of a loop inside a pixel cell. Every evaluation writes, groups and reads
// millions of them, so they are kept small: the running turning of the entry's edge
// is read from the model's table of edge turnings, not stored here.
struct CellEntry
{
    // Offsets from the cell's top-left corner: the areas stay exact to far below the
    // 0.001 tolerance however large the image is.
    double x;
    double y;
    int32_t kind;
    // Loop position of the node where the entry's edge starts; -2 for a cell corner.
    int32_t position;
    int32_t shape;
    // The cell's number among the cells touched by this evaluation (while the shapes
    // are rasterized: the cell's index in the blocked pixel order; while several
    // parts group their entries: the cell's place in the part's cell table).
    int32_t slot;
};
static_assert(sizeof(CellEntry) == 32, "two entries to a cache line");

// Pool tasks of a caller's that run in the first pool job of a coverage evaluation or
// of its gradient, beside the model's own tasks of that job (they must not read what
// the model writes).
struct AlongsideTasks
{
    int32_t count = 0;
    std::function<void(int32_t)> task;
};

class CoverageRasterizer
{
public:
    // Kind bits of a CellEntry.
    enum : int32_t {
        OnCellBoundary = 0x1,
        AtGridCorner = 0x2,
        EdgeStart = 0x4,
        CellCorner = 0x8,
        EdgeEnd = 0x10,
        OnHorizontalLine = 0x80,
        OnVerticalLine = 0x100,
    };

    explicit CoverageRasterizer(CoreEngine* engine);
    virtual ~CoverageRasterizer() = default;
    CoverageRasterizer(const CoverageRasterizer&) = delete;
    CoverageRasterizer& operator=(const CoverageRasterizer&) = delete;

    // True when the cell has received no entry since the lists were last emptied.
    virtual bool isCellUntouched(int32_t label, int64_t cell);
    // Marks the cell as filled and gives it the shape's colour.
    virtual void fillCell(int32_t shape, int64_t cell);

    // Once per smoothing run, after the nodes were traced.
    void prepare();
    // Splits the work into parts of about this size (loop positions, cells, nodes)
    // from the next prepare() on, so that tests can check on small scenes that the
    // results do not depend on the split.
    void setSmallParts(int64_t size);
    double computePotential(const AlongsideTasks& alongside = {});
    // Adds the derivative of the last computePotential into gradient (one Point2 per
    // node index). Around it, node range by node range: setFirst(begin, end) sets the
    // gradient of the nodes begin .. end - 1 before the model's derivative is added,
    // and addAfter(begin, end) adds to them afterwards (either may be empty); both run
    // after the alongside tasks.
    using NodeRangeTask = std::function<void(int32_t begin, int32_t end)>;
    void addGradient(Point2* gradient, const NodeRangeTask& setFirst = {}, const NodeRangeTask& addAfter = {},
                     const AlongsideTasks& alongside = {});
    // Counts the loop crossings of every shape the model found troubled, then forgets
    // them; true when any crossing was found.
    bool checkTroubledShapes();

    // The model colour of every pixel as of the last computePotential (assembled on
    // request; test and bench use).
    const Array2D<Color4f>& modelColors();
    bool isTroubled(int32_t shape) const { return shape < troubledFlags_.size && troubledFlags_[shape]; }
    int32_t troubledCount() const { return troubledUsed_; }
    // Area of the shape's polygon in the cell as last modelled (test and bench use).
    double cellArea(int32_t col, int32_t row, int32_t shape);
    int32_t entryCount() const { return entryCount_; }
    // The entry store starts at 8 times the node count and grows when needed.
    int32_t entryCapacity() const { return sorted_.size; }
    int32_t initialEntryCapacity() const { return initialCapacity_; }

private:
    // A closed polygon point of the cell being worked on (corners included), kept from
    // the modelling to the gradient of the same evaluation. Its perimeter coordinate is
    // worked out again where it is needed rather than stored: the points are written
    // and read back by every evaluation.
    struct PolygonPoint
    {
        double x;
        double y;
        int32_t kind;
        int32_t position;
    };
    struct Run
    {
        int32_t shape;
        int32_t begin;
        int32_t end;
    };
    struct Polygon
    {
        int32_t shape;
        double area;
        // Shape whose colour this polygon's area was taken from (a hole's parent or
        // the cell's enclosing shape), -1 when none.
        int32_t subtractedFrom;
    };
    // A cell touched by a part's entries: its blocked index, the part's entry count in
    // it, its slot, the number of entries of earlier parts in it (while the entries are
    // sorted by cell: where the part's next entry of the cell goes), and its place in
    // the part's hash table.
    struct PartCell
    {
        int32_t index;
        int32_t count;
        int32_t slot;
        int32_t rankBase;
        int32_t hashPosition;
    };
    // A place of a part's hash table of its cells: the blocked cell index (-1 when
    // empty) and the cell's place in the part's cell list.
    struct HashSlot
    {
        int32_t cell;
        int32_t id;
    };
    // One addition to the gradient of a node, kept until the shares are added in order.
    struct GradientShare
    {
        int32_t node;
        double x;
        double y;
    };
    // Node ranges of the gradient shares, at most.
    static constexpr int32_t kMaxShareRanges = 128;
    // The working storage of one part of the work; every part has its own, on cache
    // lines of its own (its counters change with every entry).
    struct alignas(64) Part
    {
        // Rasterization: the part's entries and the shapes it found troubled, in order.
        Array1D<CellEntry> entries;
        int32_t entryCount = 0;
        Array1D<int32_t> troubled;
        int32_t troubledCount = 0;
        // While the edges are weighed: the weight of the part's shapes' edges so far.
        int64_t edgeWeight = 0;
        // The closed polygons of the part's modelled cells, kept for the gradient.
        Array1D<PolygonPoint> points;
        int32_t pointCount = 0;
        Array1D<Run> runs;
        int32_t runCount = 0;
        // Where the cell being closed starts in the point and run stores.
        int32_t firstPoint = 0;
        int32_t firstRun = 0;
        // The polygon table of the cell being modelled: one polygon per run, then the
        // cell's enclosing shape when there is one.
        Array1D<Polygon> polygons;
        int32_t polygonCount = 0;
        int32_t enclosingShape = -1;
        // k = 0.5 r.c of each polygon run of the part's cells, for the gradient.
        Array1D<double> runWeights;
        int32_t runWeightCount = 0;
        // The cells' gradient shares by node range, each range's in cell order: range r
        // holds shares[r][0 .. shareCounts[r] - 1].
        std::vector<Array1D<GradientShare>> shares;
        int32_t shareCounts[kMaxShareRanges];
        // The cells of the part's entries in the order of their first entry, and a hash
        // table from blocked cell index to place in that list (-1 when empty).
        Array1D<PartCell> cells;
        int32_t cellCount = 0;
        // While the cells are numbered: the cells whose first part this is, and the
        // slot of the first of them.
        int32_t ownedCount = 0;
        int32_t firstSlot = 0;
        // The places in cells of the cells an earlier part numbered, in cell order, and
        // again by range of their slots (range r is sharedBegin[r] .. sharedBegin[r + 1]).
        Array1D<int32_t> sharedCells;
        Array1D<int32_t> sharedByRange;
        Array1D<int32_t> sharedBegin;
        Array1D<HashSlot> hash;
    };

    void emptyCellLists();
    // Stores the running turning of every edge of the shape's loop and marks the shape
    // troubled when the loop does not turn once in the positive sense.
    void measureTurning(Part& part, int32_t s);
    // Adds the shape's edges to the part's running weight (about the entries each makes)
    // and stores the running weight at each of their loop positions.
    void weighEdges(Part& part, int32_t s);
    // Moves the rasterization parts' bounds so that they hold about equal weights.
    void splitEdges();
    // Rasterizes the edges at the loop positions begin .. end - 1 of all loops in order.
    void rasterizeEdges(Part& part, int32_t begin, int32_t end);
    void rasterizeEdge(Part& part, int32_t s, int32_t i, int32_t j);
    void addEntry(Part& part, int64_t cx, int64_t cy, int32_t kind, double x, double y, int32_t position,
                  int32_t shape);
    // Lists the part's cells in entry order and counts the part's entries in each; each
    // entry learns its cell's place in the list.
    void groupPartEntries(Part& part);
    // Numbers the touched cells in entry order and counts the entries of each.
    void numberCells();
    // Steps of numberCells on the part k: records in every cell that the part touches
    // it; learns which of its cells no earlier part touches; numbers those.
    // Runs task(0) .. task(count - 1) and the alongside tasks as one pool job.
    void runBeside(int32_t count, const AlongsideTasks& alongside, const std::function<void(int32_t)>& task);
    void numberSinglePart(Part& part);
    void claimPartCells(int32_t k);
    void findOwnedCells(int32_t k);
    void numberOwnedCells(Part& part);
    // Lists the part's cells that an earlier part numbered by range of their slots (see
    // numberCells).
    void listSharedCells(Part& part, int32_t ranges);
    // Calls visit on each of the part's cells whose slot holds mark, in order, fetching
    // ahead the records (indexed by blocked cell index) that it will read.
    template <typename Record, typename Visit>
    void forEachCellMarked(Part& part, int32_t mark, const Record* records, Visit visit);
    void sortEntriesByCell();
    // Splits the touched cells into the modelling and gradient parts.
    void splitSlots();
    // The touched cells of the modelling and gradient part k.
    int32_t slotPartBegin(int32_t k) const;
    void modelSlots(Part& part, int32_t begin, int32_t end);
    // Appends the closed polygons of one touched cell to the part's points and runs
    // (from firstPoint and firstRun on).
    void closeCellPolygons(Part& part, int32_t slot);
    void appendPoint(Part& part, const CellEntry& entry);
    // p is an entry's point, of the same shape's loop as q.
    void joinEntries(Part& part, const PolygonPoint& p, const CellEntry& q);
    void insertCorners(Part& part, const PolygonPoint& p, int32_t qPosition, double qe, int32_t shape);
    // Area sum of the cell, or -1 when its polygons do not add up. Leaves the model
    // colour in model (doubles B, G, R, A) and the polygon table filled.
    double modelCell(Part& part, double* model);
    // The cell's runs are runBegin .. runEnd - 1 of the part's store, as modelled.
    // A cell's gradient shares: added to `direct` at once when it is given, else kept
    // in the part's store.
    void addCellGradient(Part& part, Point2* direct, int32_t slot, int32_t runBegin, int32_t runEnd);
    // addCellGradient of the modelled cells among the slots begin .. end - 1.
    void addSlotsGradient(Part& part, Point2* direct, int32_t begin, int32_t end);
    void addShare(Part& part, Point2* direct, int32_t node, double x, double y);
    void markTroubled(int32_t s);
    static void markTroubled(Part& part, int32_t s);
    // Takes over the troubled shapes the parts found, in part order.
    void collectTroubled(int32_t parts);
    int32_t findPolygon(const Part& part, int32_t shape) const;
    Color4f labelColor(int64_t cell);
    // The same, safe to call for different cells side by side.
    Color4f rootLabelColor(int64_t cell);
    // The number of parts of at least minPart of a total.
    int32_t partCount(int64_t total, int64_t minPart) const;
    // The cell's slot in the current evaluation, or -1.
    int32_t slotOf(int64_t cell) const;
    double pixelError(uint32_t pixel, const double* model) const;

    // References into the owning engine.
    ShapeTable* shapeTable_;
    BgraImage* image_;
    PixelMap* pixelMap_;
    ThreadPool* pool_;

    int32_t rows_ = 0;
    int32_t cols_ = 0;

    // Per pixel: its image value and its error with its label colour as model.
    struct CellPixel
    {
        uint32_t pixel;
        float baseError;
    };
    struct TouchedCell
    {
        int64_t cell;
        uint32_t pixel;
        float baseError;
    };
    struct Fill
    {
        int64_t cell;
        Color4f color;
    };
    // Per pixel, in 4 x 4 blocks (blockedIndex): the number of the evaluation that
    // touched it last (high 32 bits) and its slot in that evaluation (low 32 bits;
    // while the cells are numbered: the first part that touches it), and its CellPixel.
    Array1D<uint64_t> cellSlots_;
    // Counts the evaluations (0: none since prepare), so that slots of earlier ones are
    // told apart without clearing them.
    uint32_t evaluation_ = 0;
    Array1D<CellPixel> cellPixels_;
    int32_t blockColumns_ = 0;
    int32_t blockedIndex(int64_t cx, int64_t cy) const
    {
        return int32_t(((cy >> 2) * blockColumns_ + (cx >> 2)) * 16 + (cy & 3) * 4 + (cx & 3));
    }
    int64_t cellOfBlocked(int32_t index) const
    {
        const int32_t block = index >> 4;
        const int64_t cx = int64_t(block % blockColumns_) * 4 + (index & 3);
        const int64_t cy = int64_t(block / blockColumns_) * 4 + ((index >> 2) & 3);
        return cx + cy * cols_;
    }
    Array2D<Color4f> modelColors_;
    Array1D<Fill> fills_;
    int32_t fillCount_ = 0;

    // Every loop's first position among all loop positions in shape order (and the
    // total at the end), and the running turning of the edge at each position (read
    // again when the cells' polygons are closed).
    Array1D<int32_t> loopStarts_;
    Array1D<float> edgeTurnings_;
    // The node at each loop position, copied when the turnings are measured: the later
    // passes of the evaluation and its gradient read the nodes in loop order from here
    // rather than all over the node table.
    Array1D<Point2> loopPoints_;
    // The node index at each loop position, copied once per run (prepare): the
    // modelling and the gradient read the loops from here rather than through the shapes.
    Array1D<int32_t> loopNodes_;
    int32_t loopSize(int32_t s) const { return loopStarts_[s + 1] - loopStarts_[s]; }
    // At each loop position, the weight of the edges of its turning part up to it.
    Array1D<int64_t> edgeWeights_;
    // The turning parts: part k holds the shapes shapeParts_[k] .. shapeParts_[k + 1] - 1.
    Array1D<int32_t> shapeParts_;
    int32_t shapePartCount_ = 0;
    // The rasterization parts: part k holds the loop positions edgeParts_[k] .. edgeParts_[k + 1] - 1,
    // set for each evaluation (a long edge makes many entries).
    Array1D<int32_t> edgeParts_;
    int32_t edgePartCount_ = 0;
    int32_t slotPartCount_ = 0;
    // The modelling and gradient parts: part k holds the slots slotParts_[k] .. slotParts_[k + 1] - 1.
    Array1D<int32_t> slotParts_;
    std::vector<Part> parts_;
    // Smallest part sizes (see the constants in the source).
    int64_t minShapePart_;
    int64_t minEdgePart_;
    int64_t minSlotPart_;
    int64_t minNodeRange_;
    // The gradient's node ranges hold 2^shareShift_ nodes each.
    int32_t shareShift_ = 31;
    // Working storage of cellArea(), which must not disturb the parts' polygon stores.
    Part scratch_;

    // Entries grouped by cell.
    Array1D<CellEntry> sorted_;
    int32_t entryCount_ = 0;
    int32_t initialCapacity_ = 0;

    // Touched cells of this evaluation, per slot: the pixel (with its image value and
    // base error), the first sorted entry, the first run weight in its part (-1 when
    // the cell kept no polygon, -2 when it was neutralised), the model colour and the
    // change of the cell's error from its base error.
    Array1D<TouchedCell> touched_;
    Array1D<int32_t> slotBegin_;
    Array1D<int32_t> slotWeights_;
    // Per modelled slot: the end of its runs in its part's store (they begin at its
    // first run weight, which has the index of its first run).
    Array1D<int32_t> slotRunEnds_;
    Array1D<Color4f> slotModel_;
    Array1D<double> slotDelta_;
    int32_t touchedCount_ = 0;

    // Troubled shapes: flag per shape plus the list of flagged shapes.
    Array1D<uint8_t> troubledFlags_;
    Array1D<int32_t> troubled_;
    int32_t troubledUsed_ = 0;

    // Per shape: colour as floats (bytes / 255).
    Array1D<Color4f> shapeColors_;
    // The sum of the pixels' base errors.
    double baseSum_ = 0.0;
};

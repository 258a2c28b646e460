#include "CoverageRasterizer.h"

#include "CoreEngine.h"
#include "PixelMap.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;
// Cells whose areas add up to 1 within this are complete without hole accounting.
constexpr double kAreaTolerance = 0.001;
// Rounding may leave a vanishing polygon a hair below zero; only a clearly negative
// area means a reversed polygon.
constexpr double kNegativeArea = -1e-9;
// Entries per pool block at least, so small tables do not make many tiny blocks.
constexpr int32_t kMinBlockSize = 256;

// Grows a, keeping its first `used` elements.
template <typename T>
void growKeeping(Array1D<T>& a, int32_t used)
{
    Array1D<T> bigger(std::max<int32_t>(16, a.size * 2));
    for (int32_t i = 0; i < used; ++i)
        bigger[i] = a[i];
    a.swap(bigger);
}

} // namespace

CoverageRasterizer::CoverageRasterizer(CoreEngine* engine)
    : shapeTable_(&engine->shapeTable), image_(&engine->workingImage), pixelMap_(&engine->pixelMap)
{
    blocks_.resize(50);
    blocks_.fill(nullptr);
}

CoverageRasterizer::~CoverageRasterizer()
{
    for (int32_t b = 0; b < blockCount_; ++b)
        delete[] blocks_[b];
}

bool CoverageRasterizer::isCellUntouched(int32_t label, int64_t cell)
{
    (void)label;
    return cellLists_.data[cell].head == nullptr && !filled_.data[cell];
}

void CoverageRasterizer::fillCell(int32_t shape, int64_t cell)
{
    if (cellLists_.data[cell].head == nullptr && !filled_.data[cell])
        pushTouched(cell);
    filled_.data[cell] = 1;
    modelColors_.data[cell] = shapeColors_[shape];
}

void CoverageRasterizer::prepare()
{
    cols_ = image_->width;
    rows_ = image_->height;
    cellLists_.resize(cols_, rows_);
    cellLists_.fill(CellList{nullptr, nullptr});
    modelColors_.resize(cols_, rows_);
    filled_.resize(cols_, rows_);
    filled_.fill(0);

    for (int32_t b = 0; b < blockCount_; ++b) {
        delete[] blocks_[b];
        blocks_[b] = nullptr;
    }
    blockSize_ = std::max(shapeTable_->nodeCount, kMinBlockSize);
    blocks_[0] = new CellEntry[blockSize_];
    blockCount_ = 1;
    blockInUse_ = 0;
    usedInBlock_ = 0;

    const Array1D<Shape>& shapes = shapeTable_->shapes;
    shapeColors_.resize(shapes.size);
    for (int32_t s = 0; s < shapes.size; ++s)
        shapeColors_[s].setFromBytes(shapes[s].color, 1.0f / 255.0f);
    troubledFlags_.resize(shapes.size);
    troubledFlags_.fill(0);
    troubledUsed_ = 0;
    if (polygons_.size < 10)
        polygons_.resize(10);
    touchedCount_ = 0;
    runWeightCount_ = 0;

    baseSum_ = 0.0;
    const int64_t n = modelColors_.pixelCount();
    for (int64_t c = 0; c < n; ++c) {
        modelColors_.data[c] = labelColor(c);
        double model[4];
        for (int ch = 0; ch < 4; ++ch)
            model[ch] = modelColors_.data[c][ch];
        baseSum_ += pixelError(c, model);
    }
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

double CoverageRasterizer::pixelError(int64_t cell, const double* model) const
{
    const uint32_t p = image_->data[cell];
    double sum = 0.0;
    for (int ch = 0; ch < 4; ++ch) {
        const double d = model[ch] - double(float((p >> (8 * ch)) & 0xffu) * (1.0f / 255.0f));
        sum += d * d;
    }
    return sum;
}

CellEntry* CoverageRasterizer::newEntry()
{
    if (usedInBlock_ == blockSize_) {
        ++blockInUse_;
        if (blockInUse_ == blockCount_) {
            if (blockCount_ == blocks_.size)
                growKeeping(blocks_, blockCount_);
            blocks_[blockCount_++] = new CellEntry[blockSize_];
        }
        usedInBlock_ = 0;
    }
    return &blocks_[blockInUse_][usedInBlock_++];
}

void CoverageRasterizer::pushTouched(int64_t cell)
{
    if (touchedCount_ == touched_.size)
        growKeeping(touched_, touchedCount_);
    touched_[touchedCount_++] = cell;
}

void CoverageRasterizer::pushRunWeight(double k)
{
    if (runWeightCount_ == runWeights_.size)
        growKeeping(runWeights_, runWeightCount_);
    runWeights_[runWeightCount_++] = k;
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

void CoverageRasterizer::emptyCellLists()
{
    // The pixels the boundaries touched last time go back to their label colour, so
    // the potential depends on the node positions alone.
    for (int32_t t = 0; t < touchedCount_; ++t) {
        const int64_t c = touched_[t];
        cellLists_.data[c] = CellList{nullptr, nullptr};
        filled_.data[c] = 0;
        modelColors_.data[c] = labelColor(c);
    }
    touchedCount_ = 0;
    blockInUse_ = 0;
    usedInBlock_ = 0;
}

double CoverageRasterizer::computePotential()
{
    emptyCellLists();
    for (int32_t t = 0; t < troubledUsed_; ++t)
        troubledFlags_[troubled_[t]] = 0;
    troubledUsed_ = 0;
    runWeightCount_ = 0;

    const int32_t shapeCount = shapeTable_->shapes.size;
    for (int32_t s = 0; s < shapeCount; ++s)
        rasterizeShape(s);

    // Only cells the loops cross are modelled; every other pixel has its label colour,
    // whose error is in baseSum_.
    double delta = 0.0;
    for (int32_t t = 0; t < touchedCount_; ++t) {
        const int64_t cell = touched_[t];
        CellList& list = cellLists_.data[cell];
        if (list.head == nullptr)
            continue;
        const int32_t col = int32_t(cell % cols_);
        const int32_t row = int32_t(cell / cols_);
        double base[4];
        for (int ch = 0; ch < 4; ++ch)
            base[ch] = modelColors_.data[cell][ch];
        const double baseError = pixelError(cell, base);

        closeCellPolygons(list, col, row);
        double model[4];
        if (list.head == nullptr || modelCell(list, cell, model) < 0.0) {
            if (list.head == nullptr)
                continue;  // no polygon left: the label colour stays
            delta -= baseError;  // neutralised: model = image
            continue;
        }
        delta += pixelError(cell, model) - baseError;
        for (int ch = 0; ch < 4; ++ch)
            modelColors_.data[cell][ch] = float(model[ch]);

        // Derivative weight of every run: k = 0.5 r.c with c the colour the run's area
        // was counted with (its own, less what was subtracted for its parent).
        const uint32_t p = image_->data[cell];
        double r[4];
        for (int ch = 0; ch < 4; ++ch)
            r[ch] = model[ch] - double(float((p >> (8 * ch)) & 0xffu) * (1.0f / 255.0f));
        for (int32_t k = 0; k < runCount_; ++k) {
            const Polygon& poly = polygons_[k];
            const Color4f& own = shapeColors_[poly.shape];
            double dot = 0.0;
            for (int ch = 0; ch < 4; ++ch) {
                double c = own[ch];
                if (poly.subtractedFrom >= 0)
                    c -= shapeColors_[poly.subtractedFrom][ch];
                dot += r[ch] * c;
            }
            pushRunWeight(0.5 * dot);
        }
    }
    return 0.5 * (baseSum_ + delta);
}

void CoverageRasterizer::rasterizeShape(int32_t s)
{
    const Shape& shape = shapeTable_->shapes[s];
    const int32_t n = shape.loop.size;
    if (n < 2)
        return;
    const ContourNode* nodes = shapeTable_->nodes.data;
    const int32_t* loop = shape.loop.data;

    double heading = std::atan2(nodes[loop[1]].y - nodes[loop[0]].y, nodes[loop[1]].x - nodes[loop[0]].x);
    turning_ = 0.0;
    for (int32_t i = 0; i <= n; ++i) {
        const int32_t a = i % n;
        const int32_t b = (i + 1) % n;
        if (i > 0) {
            const double dx = nodes[loop[b]].x - nodes[loop[a]].x;
            const double dy = nodes[loop[b]].y - nodes[loop[a]].y;
            // A zero-length edge has no heading; it keeps the previous one.
            if (dx != 0.0 || dy != 0.0) {
                const double next = std::atan2(dy, dx);
                float turn = float(next - heading);
                if (turn > kPi)
                    turn -= kTwoPi;
                if (turn < -kPi)
                    turn += kTwoPi;
                turning_ += turn;
                heading = next;
            }
        }
        if (i < n)
            rasterizeEdge(s, a, b, float(turning_));
    }
    // A simple loop in the positive sense turns by exactly one full turn.
    if (!(std::fabs(turning_ - 2.0 * M_PI) <= 0.001))
        markTroubled(s);
}

void CoverageRasterizer::addEntry(int64_t cx, int64_t cy, int32_t kind, double x, double y, int32_t position,
                                  int32_t shape, float turning)
{
    if (cx < 0 || cy < 0 || cx >= cols_ || cy >= rows_)
        return;
    const int64_t cell = cx + cy * cols_;
    CellEntry* entry = newEntry();
    entry->next = nullptr;
    entry->x = x - double(cx);
    entry->y = y - double(cy);
    entry->kind = kind;
    entry->position = position;
    entry->shape = shape;
    entry->turning = turning;
    if (kind & OnCellBoundary) {
        if (kind & OnVerticalLine)
            entry->e = (entry->x == 1.0) ? 1.0 + entry->y : 4.0 - entry->y;
        else
            entry->e = (entry->y == 0.0) ? entry->x : 3.0 - entry->x;
    } else {
        entry->e = -1.0;
    }
    CellList& list = cellLists_.data[cell];
    if (list.head == nullptr) {
        pushTouched(cell);
        list.head = entry;
    } else {
        list.tail->next = entry;
    }
    list.tail = entry;
}

void CoverageRasterizer::rasterizeEdge(int32_t s, int32_t i, int32_t j, float turning)
{
    const Shape& shape = shapeTable_->shapes[s];
    const ContourNode& P = shapeTable_->nodes[shape.loop[i]];
    const ContourNode& Q = shapeTable_->nodes[shape.loop[j]];
    const double px = P.x, py = P.y, qx = Q.x, qy = Q.y;
    // Non-finite or wildly distant nodes cannot be rasterized; the shape is troubled.
    const double farX = 2.0 * cols_ + 16.0, farY = 2.0 * rows_ + 16.0;
    if (!(std::fabs(px) < farX && std::fabs(qx) < farX && std::fabs(py) < farY && std::fabs(qy) < farY)) {
        markTroubled(s);
        return;
    }
    const double dx = qx - px;
    const double dy = qy - py;

    // Start vertex: on a grid line it enters only the cell the edge heads into.
    const double fpx = std::floor(px), fpy = std::floor(py);
    const bool pxWhole = px == fpx, pyWhole = py == fpy;
    if (!pxWhole && !pyWhole) {
        addEntry(int64_t(fpx), int64_t(fpy), EdgeStart, px, py, i, s, turning);
    } else {
        const int64_t sx = dx < 0.0 ? -1 : 0;
        const int64_t sy = dy < 0.0 ? -1 : 0;
        if (pxWhole && pyWhole)
            addEntry(int64_t(fpx) + sx, int64_t(fpy) + sy, 0x187, px, py, i, s, turning);
        else if (pxWhole)
            addEntry(int64_t(fpx) + sx, int64_t(fpy), 0x105, px, py, i, s, turning);
        else
            addEntry(int64_t(fpx), int64_t(fpy) + sy, 0x85, px, py, i, s, turning);
    }

    // Grid crossings. The next grid line in each direction is an integer index that
    // only moves forward, and each crossing's parameter is that line's, so the walk
    // advances strictly and ends after at most one crossing per line between P and Q.
    const int64_t stepX = dx > 0.0 ? 1 : -1;
    const int64_t stepY = dy > 0.0 ? 1 : -1;
    int64_t lineX = dx > 0.0 ? int64_t(fpx) + 1 : int64_t(std::ceil(px)) - 1;
    int64_t lineY = dy > 0.0 ? int64_t(fpy) + 1 : int64_t(std::ceil(py)) - 1;
    const int64_t bound = std::llabs(int64_t(std::floor(qx)) - int64_t(fpx)) +
                          std::llabs(int64_t(std::floor(qy)) - int64_t(fpy)) + 4;
    for (int64_t count = 0;; ++count) {
        const double tx = dx != 0.0 ? (double(lineX) - px) / dx : 2.0;
        const double ty = dy != 0.0 ? (double(lineY) - py) / dy : 2.0;
        if (tx >= 1.0 && ty >= 1.0)
            break;
        if (count >= bound) {
            markTroubled(s);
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
            }
            lineY += stepY;
        } else {
            horizontal = false;
            cx = double(lineX);
            cy = py + tx * dy;
            if ((dy > 0.0 && cy >= double(lineY)) || (dy < 0.0 && cy <= double(lineY))) {
                cy = double(lineY);
                lineY += stepY;
            }
            lineX += stepX;
        }
        const int64_t ix = int64_t(std::floor(cx));
        const int64_t iy = int64_t(std::floor(cy));
        if (cx == double(ix) && cy == double(iy)) {
            addEntry(ix, iy, 0x183, cx, cy, i, s, turning);
            addEntry(ix - 1, iy, 0x183, cx, cy, i, s, turning);
            addEntry(ix, iy - 1, 0x183, cx, cy, i, s, turning);
            addEntry(ix - 1, iy - 1, 0x183, cx, cy, i, s, turning);
        } else if (horizontal) {
            addEntry(ix, iy, OnHorizontalLine | OnCellBoundary, cx, cy, i, s, turning);
            addEntry(ix, iy - 1, OnHorizontalLine | OnCellBoundary, cx, cy, i, s, turning);
        } else {
            addEntry(ix, iy, OnVerticalLine | OnCellBoundary, cx, cy, i, s, turning);
            addEntry(ix - 1, iy, OnVerticalLine | OnCellBoundary, cx, cy, i, s, turning);
        }
    }

    // End vertex, only on a grid line (inside a cell it enters as the next start),
    // in the cell the edge comes from.
    const double fqx = std::floor(qx), fqy = std::floor(qy);
    const bool qxWhole = qx == fqx, qyWhole = qy == fqy;
    if (qxWhole || qyWhole) {
        const int64_t sx = dx > 0.0 ? -1 : 0;
        const int64_t sy = dy > 0.0 ? -1 : 0;
        if (qxWhole && qyWhole)
            addEntry(int64_t(fqx) + sx, int64_t(fqy) + sy, 0x197, qx, qy, i, s, turning);
        else if (qxWhole)
            addEntry(int64_t(fqx) + sx, int64_t(fqy), 0x115, qx, qy, i, s, turning);
        else
            addEntry(int64_t(fqx), int64_t(fqy) + sy, 0x95, qx, qy, i, s, turning);
    }
}

void CoverageRasterizer::closeCellPolygons(CellList& list, int32_t col, int32_t row)
{
    const Array1D<Shape>& shapes = shapeTable_->shapes;
    for (CellEntry* first = list.head; first != nullptr;) {
        const int32_t s = first->shape;
        CellEntry* last = first;
        int32_t count = 1;
        while (last->next != nullptr && last->next->shape == s) {
            last = last->next;
            ++count;
        }
        CellEntry* after = last->next;
        if (count >= 2) {
            for (CellEntry* p = first; p != last;) {
                CellEntry* q = p->next;
                joinEntries(p, q, col, row);
                p = q;
            }
            const int32_t n = shapes[s].loop.size;
            if ((last->kind & OnCellBoundary) && (first->kind & OnCellBoundary) &&
                !(first->position == (last->position + 1) % n && first->e == last->e)) {
                insertCorners(last, first, col, row);
                // The corners went in after `last`; the run still ends before `after`.
                CellEntry* tail = last;
                while (tail->next != first)
                    tail = tail->next;
                tail->next = after;
                if (after == nullptr)
                    list.tail = tail;
            }
        }
        first = after;
    }
    pruneShortRuns(list);
}

void CoverageRasterizer::joinEntries(CellEntry* p, CellEntry* q, int32_t col, int32_t row)
{
    if (!(p->kind & OnCellBoundary) || !(q->kind & OnCellBoundary))
        return;
    if (p->position == q->position)
        return;
    const int32_t n = shapeTable_->shapes[p->shape].loop.size;
    if (q->position == (p->position + 1) % n && p->e == q->e)
        return;
    if ((p->kind & AtGridCorner) && (q->kind & AtGridCorner) && (p->x == q->x || p->y == q->y))
        return;
    insertCorners(p, q, col, row);
}

void CoverageRasterizer::insertCorners(CellEntry* p, CellEntry* q, int32_t col, int32_t row)
{
    (void)col;
    (void)row;
    double a = double(q->turning) - double(p->turning);
    if (q->position < p->position)
        a += double(kTwoPi);
    // Corners are inserted between p and q in walking order; p->next is restored to
    // q's place at the end (for the closing pair q is the run's first entry, and the
    // caller relinks the last corner).
    CellEntry* previous = p;
    auto insert = [&](int32_t k) {
        const int32_t corner = ((k % 4) + 4) % 4;
        CellEntry* c = newEntry();
        c->x = (corner == 1 || corner == 2) ? 1.0 : 0.0;
        c->y = (corner == 2 || corner == 3) ? 1.0 : 0.0;
        c->e = corner;
        c->turning = 0.0f;
        c->kind = 0x18b;
        c->position = -2;
        c->shape = p->shape;
        previous->next = c;
        previous = c;
    };
    if (a >= 0.0) {
        const int32_t lo = int32_t(std::floor(p->e)) + 1;
        int32_t hi = int32_t(std::ceil(q->e)) - 1;
        if (p->e > q->e)
            hi += 4;
        for (int32_t k = lo; k <= hi; ++k)
            insert(k);
    } else {
        const int32_t hi = int32_t(std::ceil(p->e)) - 1;
        int32_t lo = int32_t(std::floor(q->e)) + 1;
        if (q->e > p->e)
            lo -= 4;
        for (int32_t k = hi; k >= lo; --k)
            insert(k);
    }
    previous->next = q;
}

void CoverageRasterizer::pruneShortRuns(CellList& list)
{
    CellEntry* head = nullptr;
    CellEntry* tail = nullptr;
    for (CellEntry* first = list.head; first != nullptr;) {
        CellEntry* last = first;
        int32_t count = 1;
        while (last->next != nullptr && last->next->shape == first->shape) {
            last = last->next;
            ++count;
        }
        CellEntry* after = last->next;
        if (count >= 3) {
            if (tail == nullptr)
                head = first;
            else
                tail->next = first;
            tail = last;
        }
        first = after;
    }
    if (tail != nullptr)
        tail->next = nullptr;
    list.head = head;
    list.tail = tail;
}

void CoverageRasterizer::growPolygons()
{
    growKeeping(polygons_, polygonCount_);
}

int32_t CoverageRasterizer::findPolygon(int32_t shape) const
{
    for (int32_t k = 0; k < polygonCount_; ++k)
        if (polygons_[k].shape == shape)
            return k;
    return -1;
}

double CoverageRasterizer::modelCell(CellList& list, int64_t cell, double* model)
{
    const Array1D<Shape>& shapes = shapeTable_->shapes;
    enclosingShape_ = -1;
    polygonCount_ = 0;
    for (int ch = 0; ch < 4; ++ch)
        model[ch] = 0.0;
    bool failed = false;
    double total = 0.0;
    for (CellEntry* first = list.head; first != nullptr;) {
        const int32_t s = first->shape;
        double sum = 0.0;
        CellEntry* p = first;
        for (CellEntry* q = first->next; q != nullptr && q->shape == s; q = q->next) {
            sum += p->x * q->y - q->x * p->y;
            p = q;
        }
        sum += p->x * first->y - first->x * p->y;
        const double a = 0.5 * sum;
        if (polygonCount_ == polygons_.size)
            growPolygons();
        polygons_[polygonCount_++] = Polygon{s, a, -1};
        const Color4f& c = shapeColors_[s];
        for (int ch = 0; ch < 4; ++ch)
            model[ch] += a * c[ch];
        total += a;
        if (a < kNegativeArea && shapes[s].loop.size > 4)
            failed = true;
        first = p->next;
    }
    runCount_ = polygonCount_;

    if (!failed && std::fabs(total - 1.0) > kAreaTolerance) {
        // Holes: a shape's loop polygon also covers the shapes inside it.
        for (int32_t k = 0; k < runCount_; ++k) {
            const int32_t parent = shapes[polygons_[k].shape].enclosingShape;
            if (parent >= 0 && findPolygon(parent) < 0) {
                enclosingShape_ = parent;
                break;
            }
        }
        int32_t enclosingIndex = -1;
        if (enclosingShape_ >= 0) {
            if (polygonCount_ == polygons_.size)
                growPolygons();
            enclosingIndex = polygonCount_;
            polygons_[polygonCount_++] = Polygon{enclosingShape_, 1.0, -1};
            const Color4f& c = shapeColors_[enclosingShape_];
            for (int ch = 0; ch < 4; ++ch)
                model[ch] += c[ch];
            total += 1.0;
        }
        for (int32_t k = 0; k < runCount_; ++k) {
            Polygon& poly = polygons_[k];
            const int32_t parent = shapes[poly.shape].enclosingShape;
            int32_t target = -1;
            if (parent >= 0)
                target = findPolygon(parent);
            else if (enclosingIndex >= 0)
                target = enclosingIndex;
            if (target < 0)
                continue;
            Polygon& from = polygons_[target];
            const Color4f& c = shapeColors_[from.shape];
            for (int ch = 0; ch < 4; ++ch)
                model[ch] -= poly.area * c[ch];
            from.area -= poly.area;
            total -= poly.area;
            poly.subtractedFrom = from.shape;
        }
        for (int32_t k = 0; k < polygonCount_; ++k)
            if (polygons_[k].area < kNegativeArea)
                failed = true;
        if (std::fabs(total - 1.0) > kAreaTolerance)
            failed = true;
    }

    if (failed) {
        for (int32_t k = 0; k < polygonCount_; ++k)
            markTroubled(polygons_[k].shape);
        list.head = nullptr;
        list.tail = nullptr;
        modelColors_.data[cell].setFromPacked(image_->data[cell], 1.0f / 255.0f);
        return -1.0;
    }
    return total;
}

double CoverageRasterizer::cellArea(int32_t col, int32_t row, int32_t shape)
{
    const CellList& list = cellLists_.at(col, row);
    double area = 0.0;
    for (CellEntry* first = list.head; first != nullptr;) {
        const int32_t s = first->shape;
        double sum = 0.0;
        CellEntry* p = first;
        for (CellEntry* q = first->next; q != nullptr && q->shape == s; q = q->next) {
            sum += p->x * q->y - q->x * p->y;
            p = q;
        }
        sum += p->x * first->y - first->x * p->y;
        if (s == shape)
            area += 0.5 * sum;
        first = p->next;
    }
    return area;
}

void CoverageRasterizer::addGradient(Point2* gradient)
{
    const double* weights = runWeights_.data;
    for (int32_t t = 0; t < touchedCount_; ++t) {
        const int64_t cell = touched_[t];
        const CellList& list = cellLists_.data[cell];
        if (list.head == nullptr)
            continue;
        addCellGradient(list, int32_t(cell % cols_), int32_t(cell / cols_), weights, gradient);
    }
}

void CoverageRasterizer::addCellGradient(const CellList& list, int32_t col, int32_t row, const double*& weights,
                                         Point2* gradient)
{
    const Array1D<Shape>& shapes = shapeTable_->shapes;
    const ContourNode* nodes = shapeTable_->nodes.data;
    for (CellEntry* first = list.head; first != nullptr;) {
        const int32_t s = first->shape;
        const double k = *weights++;
        const Shape& shape = shapes[s];
        const int32_t n = shape.loop.size;
        // Each entry's derivative of the doubled area: (y_next - y_prev, x_prev - x_next).
        CellEntry* last = first;
        while (last->next != nullptr && last->next->shape == s)
            last = last->next;
        CellEntry* after = last->next;
        CellEntry* prev = last;
        for (CellEntry* e = first; e != after; e = e->next) {
            const CellEntry* next = (e == last) ? first : e->next;
            if (e->kind & CellCorner) {
                prev = e;
                continue;
            }
            const double gx = k * (next->y - prev->y);
            const double gy = k * (prev->x - next->x);
            prev = e;
            if (e->kind & EdgeEnd) {
                Point2& g = gradient[shape.loop[(e->position + 1) % n]];
                g.x += gx;
                g.y += gy;
            } else if (e->kind & EdgeStart) {
                Point2& g = gradient[shape.loop[e->position]];
                g.x += gx;
                g.y += gy;
            } else {
                // A crossing slides along its grid line when the edge's nodes move.
                const int32_t ia = shape.loop[e->position];
                const int32_t ib = shape.loop[(e->position + 1) % n];
                const double A[2] = {nodes[ia].x, nodes[ia].y};
                const double B[2] = {nodes[ib].x, nodes[ib].y};
                const double P[2] = {col + e->x, row + e->y};
                int f, v;
                if ((!(e->kind & OnHorizontalLine) && A[0] != B[0]) || A[1] == B[1]) {
                    v = 1;
                    f = 0;
                } else {
                    v = 0;
                    f = 1;
                }
                const double span = A[f] - B[f];
                if (span == 0.0)
                    continue;
                const double sA = (P[f] - B[f]) / span;
                const double m = (A[v] - B[v]) / span;
                const double share = v == 0 ? gx : gy;
                double dA[2], dB[2];
                dA[v] = sA * share;
                dA[f] = -sA * m * share;
                dB[v] = (1.0 - sA) * share;
                dB[f] = -(1.0 - sA) * m * share;
                gradient[ia].x += dA[0];
                gradient[ia].y += dA[1];
                gradient[ib].x += dB[0];
                gradient[ib].y += dB[1];
            }
        }
        first = after;
    }
}


#pragma once
// The measurement model of the contour smoother. Every shape's node loop is a polygon;
// for every pixel cell that a loop crosses, the exact area each shape covers in it is
// found by clipping the loops to the cell, the pixel's model colour is the
// area-weighted sum of the shape colours, and the potential is half the sum of squared
// differences between model and image over all pixels and channels. The derivative
// of that potential with respect to every node coordinate is supplied as well.
//
// Pixel (col, row) is the unit cell [col, col+1] x [row, row+1] in node coordinates.

#include "Array1D.h"
#include "Array2D.h"
#include "BgraImage.h"
#include "Color4f.h"
#include "ShapeTable.h"

#include <cstdint>

class CoreEngine;
class PixelMap;

// One point of a polygon inside a pixel cell.
struct CellEntry {
    CellEntry* next;
    // Offsets from the cell's top-left corner: the areas stay exact to far below the
    // 0.001 tolerance however large the image is.
    double x;
    double y;
    // Perimeter coordinate 0..4 around the cell (corner 0 at (col, row), 1 at
    // (col+1, row), 2 at (col+1, row+1), 3 at (col, row+1)); -1 strictly inside.
    double e;
    // Running turning of the loop when the entry's edge was rasterized (0 for a corner).
    float turning;
    int32_t kind;
    // Loop position of the node where the entry's edge starts; -2 for a cell corner.
    int32_t position;
    int32_t shape;
};

class CoverageRasterizer {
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
    virtual ~CoverageRasterizer();
    CoverageRasterizer(const CoverageRasterizer&) = delete;
    CoverageRasterizer& operator=(const CoverageRasterizer&) = delete;

    // True when the cell has received no entry since the lists were last emptied.
    virtual bool isCellUntouched(int32_t label, int64_t cell);
    // Marks the cell as filled and gives it the shape's colour.
    virtual void fillCell(int32_t shape, int64_t cell);

    // Once per smoothing run, after the nodes were traced.
    void prepare();
    double computePotential();
    // Adds the derivative of the last computePotential into gradient (one Point2 per
    // node index).
    void addGradient(Point2* gradient);

    const Array2D<Color4f>& modelColors() const { return modelColors_; }
    bool isTroubled(int32_t shape) const { return shape < troubledFlags_.size && troubledFlags_[shape]; }
    int32_t troubledCount() const { return troubledUsed_; }
    // The polygons of the cell modelled last by computePotential (test and bench use).
    double cellArea(int32_t col, int32_t row, int32_t shape);
    int32_t poolBlockCount() const { return blockCount_; }

private:
    struct CellList {
        CellEntry* head;
        CellEntry* tail;
    };
    struct Polygon {
        int32_t shape;
        double area;
        // Shape whose colour this polygon's area was taken from (a hole's parent or
        // the cell's enclosing shape), -1 when none.
        int32_t subtractedFrom;
    };

    CellEntry* newEntry();
    void emptyCellLists();
    void rasterizeShape(int32_t s);
    void rasterizeEdge(int32_t s, int32_t i, int32_t j, float turning);
    void addEntry(int64_t cx, int64_t cy, int32_t kind, double x, double y, int32_t position, int32_t shape,
                  float turning);
    void closeCellPolygons(CellList& list, int32_t col, int32_t row);
    void joinEntries(CellEntry* p, CellEntry* q, int32_t col, int32_t row);
    void insertCorners(CellEntry* p, CellEntry* q, int32_t col, int32_t row);
    void pruneShortRuns(CellList& list);
    // Area sum of the cell, or -1 when its polygons do not add up. Leaves the model
    // colour in model (doubles B, G, R, A) and the polygon table filled.
    double modelCell(CellList& list, int64_t cell, double* model);
    void markTroubled(int32_t s);
    void growPolygons();
    int32_t findPolygon(int32_t shape) const;
    void addCellGradient(const CellList& list, int32_t col, int32_t row, const double*& weights, Point2* gradient);

    // References into the owning engine.
    ShapeTable* shapeTable_;
    BgraImage* image_;
    PixelMap* pixelMap_;

    Array2D<CellList> cellLists_;
    Array2D<Color4f> modelColors_;
    Array2D<uint8_t> filled_;
    // Entry pool: blocks are never freed during a run, so entries never move; the
    // pool grows by blocks when an evaluation needs more.
    Array1D<CellEntry*> blocks_;
    int32_t blockCount_ = 0;
    int32_t blockSize_ = 0;
    int32_t blockInUse_ = 0;
    int32_t usedInBlock_ = 0;

    int32_t rows_ = 0;
    int32_t cols_ = 0;
    double turning_ = 0.0;

    // Polygon table of the cell being modelled; grows when a cell holds many shapes.
    Array1D<Polygon> polygons_;
    int32_t polygonCount_ = 0;
    // Polygons that come from runs of the cell's list (the enclosing shape, when
    // appended, follows them).
    int32_t runCount_ = 0;
    int32_t enclosingShape_ = -1;

    // Troubled shapes: flag per shape plus the list of flagged shapes.
    Array1D<uint8_t> troubledFlags_;
    Array1D<int32_t> troubled_;
    int32_t troubledUsed_ = 0;

    // Per shape: colour as floats (bytes / 255).
    Array1D<Color4f> shapeColors_;
    // Cells touched by the current and by the previous evaluation.
    Array1D<int64_t> touched_;
    int32_t touchedCount_ = 0;
    // k = 0.5 r.c of each polygon run, in cell order, for the gradient.
    Array1D<double> runWeights_;
    int32_t runWeightCount_ = 0;
    // Half the potential's sum over all pixels with their label colours as model.
    double baseSum_ = 0.0;

    void pushTouched(int64_t cell);
    void pushRunWeight(double k);
    Color4f labelColor(int64_t cell);
    double pixelError(int64_t cell, const double* model) const;
};

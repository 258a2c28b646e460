#pragma once
// Renumbering of a label image into its connected areas: every 4-connected area of
// one non-negative label gets its own number 0, 1, 2, ... in the order of its first
// pixel in row-major order. A negative label l is left out of every area and becomes
// ~l, as the area fill that this replaces left it.
//
// The rows are split into bands that do not depend on the thread count. Each band cuts
// its rows into runs of one label and joins touching runs of one label in a union-find
// forest over run indices (row-major order) whose root is always the set's smallest
// index, that is the run holding the area's first pixel; the seams between bands are
// joined afterwards on the calling thread; and the areas are numbered by their first
// runs, band by band. The numbers therefore follow from the labels alone, for any
// number of threads. Scratch arrays are kept between calls.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class ThreadPool;

class ConnectedAreas
{
public:
    // Renumbers labels (w x h, row-major) in place and returns the number of areas.
    // With firstLabels set, (*firstLabels)[k] becomes the label that area k had. With
    // roots set, a stored label l in [0, rootCount) with roots[l] >= 0 counts as the
    // label roots[l] (pending unions of the label map), as if rewritten first. Looks at
    // the cancel until it writes the labels: a cancel leaves them as they were. With
    // beforeWrite set, it is called with the number of areas after the last look and
    // before the labels are written (not for an empty picture), so that the caller can
    // make room for the new labels where an exception still leaves the labels alone.
    int32_t renumber(int32_t* labels, int32_t w, int32_t h, ThreadPool* pool, std::vector<int32_t>* firstLabels,
                     const int32_t* roots = nullptr, int32_t rootCount = 0,
                     const std::function<void(int32_t)>& beforeWrite = {});

    // The bands of the last renumbering: band k holds the rows
    // [bandRow(k), bandRow(k + 1)), and the areas whose first pixel lies in it are
    // exactly [bandArea(k), bandArea(k + 1)). An area that also reaches into a later
    // band crosses that band's first row. Valid until the labels change.
    int32_t bandCount() const { return bands_; }
    int32_t bandRow(int32_t k) const { return bandRows_[size_t(k)]; }
    int32_t bandArea(int32_t k) const { return bandAreas_[size_t(k)]; }
    // True when the last renumbering met a negative label (its areas may then be split).
    bool hadNegativeLabels() const { return hadNegative_; }
    // Calls visit(y, x0, x1, area) for every run of band k in row-major order: the
    // pixels [x0, x1) of row y belong to area `area` (or hold ~l for a negative label l).
    // Valid until the labels change.
    template <typename Visit> void forEachRun(int32_t k, Visit&& visit) const
    {
        const Band& band = bandRuns_[size_t(k)];
        const int32_t offset = runOffsets_[size_t(k)];
        const int32_t y0 = bandRows_[size_t(k)];
        for (size_t i = 0; i + 1 < band.rowRuns.size(); ++i) {
            for (int32_t r = band.rowRuns[i]; r < band.rowRuns[i + 1]; ++r) {
                const Run& run = band.runs[size_t(r)];
                visit(y0 + int32_t(i), run.x0, run.x1,
                      run.label < 0 ? ~run.label : parent_[size_t(root_[size_t(offset + r)])]);
            }
        }
    }

    // Frees the scratch arrays.
    void release();

    // Rows per band at least: small enough to split a picture of a few hundred rows,
    // large enough that the seams cost little.
    static constexpr int32_t kMinBandRows = 16;

private:
    // A stretch [x0, x1) of one label in one row.
    struct Run
    {
        int32_t x0, x1, label;
    };
    struct Band
    {
        std::vector<Run> runs;
        // Runs of row bandRow + i start at rowRuns[i]; one entry more than rows.
        std::vector<int32_t> rowRuns;
        // Parent of each run, an index into this band's runs.
        std::vector<int32_t> parents;
    };

    static int32_t find(int32_t* parent, int32_t r);
    static void join(int32_t* parent, int32_t a, int32_t b);
    // Joins the touching runs of one label in two neighbouring rows; indices are offset.
    static void joinRows(int32_t* parent, const Run* upper, int32_t upperBase, int32_t i, int32_t iEnd,
                         const Run* lower, int32_t lowerBase, int32_t j, int32_t jEnd);
    void cutBand(const int32_t* labels, int32_t w, int32_t k);

    std::vector<Band> bandRuns_;
    // Run index offset of every band.
    std::vector<int32_t> runOffsets_;
    // Parent of every run (then, at area roots, the area number).
    std::vector<int32_t> parent_;
    // Root run of every run.
    std::vector<int32_t> root_;
    std::vector<int32_t> bandRows_;
    // The root table of the current renumbering, if any.
    const int32_t* roots_ = nullptr;
    int32_t rootCount_ = 0;
    std::vector<int32_t> bandAreas_;
    std::vector<uint8_t> bandNegative_;
    int32_t bands_ = 0;
    bool hadNegative_ = false;
};

#include "ConnectedAreas.h"

#include "ThreadPool.h"

#include <algorithm>

int32_t ConnectedAreas::find(int32_t* parent, int32_t r)
{
    // Path halving; every parent is at most its child, so the root is the set's
    // smallest run index.
    while (parent[r] != r) {
        const int32_t grand = parent[parent[r]];
        parent[r] = grand;
        r = grand;
    }
    return r;
}

void ConnectedAreas::join(int32_t* parent, int32_t a, int32_t b)
{
    const int32_t ra = find(parent, a);
    const int32_t rb = find(parent, b);
    if (ra < rb)
        parent[rb] = ra;
    else if (rb < ra)
        parent[ra] = rb;
}

// Both rows are cut into runs that cover [0, w) in order, so walking them side by side,
// always past the run that ends first, meets exactly the pairs that share a column.
void ConnectedAreas::joinRows(int32_t* parent, const Run* upper, int32_t upperBase, int32_t i, int32_t iEnd,
                              const Run* lower, int32_t lowerBase, int32_t j, int32_t jEnd)
{
    while (i < iEnd && j < jEnd) {
        const Run& a = upper[i];
        const Run& b = lower[j];
        if (a.label == b.label && a.label >= 0)
            join(parent, upperBase + i, lowerBase + j);
        if (a.x1 < b.x1) {
            ++i;
        } else if (b.x1 < a.x1) {
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
}

// Cuts the rows of band k into runs and joins them inside the band; ends with every
// run pointing straight at its root in the band.
void ConnectedAreas::cutBand(const int32_t* labels, int32_t w, int32_t k)
{
    Band& band = bandRuns_[size_t(k)];
    const int32_t y0 = bandRows_[size_t(k)];
    const int32_t y1 = bandRows_[size_t(k) + 1];
    band.runs.clear();
    band.rowRuns.clear();
    for (int32_t y = y0; y < y1; ++y) {
        band.rowRuns.push_back(int32_t(band.runs.size()));
        const int32_t* row = labels + int64_t(y) * w;
        int32_t x = 0;
        if (roots_ == nullptr) {
            while (x < w) {
                const int32_t label = row[x];
                const int32_t x0 = x;
                while (++x < w && row[x] == label) {
                }
                band.runs.push_back({x0, x, label});
            }
            continue;
        }
        auto rootOf = [&](int32_t l) { return l >= 0 && l < rootCount_ && roots_[l] >= 0 ? roots_[l] : l; };
        while (x < w) {
            const int32_t stored = row[x];
            const int32_t label = rootOf(stored);
            const int32_t x0 = x;
            while (++x < w && (row[x] == stored || rootOf(row[x]) == label)) {
            }
            band.runs.push_back({x0, x, label});
        }
    }
    band.rowRuns.push_back(int32_t(band.runs.size()));

    const int32_t count = int32_t(band.runs.size());
    band.parents.resize(size_t(count));
    int32_t* parent = band.parents.data();
    for (int32_t r = 0; r < count; ++r)
        parent[r] = r;
    const Run* runs = band.runs.data();
    for (int32_t i = 1; i < y1 - y0; ++i)
        joinRows(parent, runs, 0, band.rowRuns[size_t(i) - 1], band.rowRuns[size_t(i)], runs, 0,
                 band.rowRuns[size_t(i)], band.rowRuns[size_t(i) + 1]);
    // Ascending order: a run's parent is smaller and so already points at its root.
    for (int32_t r = 0; r < count; ++r)
        parent[r] = parent[parent[r]];
}

int32_t ConnectedAreas::renumber(int32_t* labels, int32_t w, int32_t h, ThreadPool* pool,
                                 std::vector<int32_t>* firstLabels, const int32_t* roots, int32_t rootCount,
                                 const std::function<void(int32_t)>& beforeWrite)
{
    roots_ = roots;
    rootCount_ = roots ? rootCount : 0;
    const bool empty = w <= 0 || h <= 0;
    bands_ = empty ? 1 : ThreadPool::partCount(h, kMinBandRows);
    bandRows_.resize(size_t(bands_) + 1);
    for (int32_t k = 0; k <= bands_; ++k)
        bandRows_[size_t(k)] = empty ? 0 : int32_t(ThreadPool::partBegin(h, bands_, k));
    bandAreas_.assign(size_t(bands_) + 1, 0);
    bandNegative_.assign(size_t(bands_), 0);
    hadNegative_ = false;
    if (firstLabels)
        firstLabels->clear();
    if (empty)
        return 0;
    bandRuns_.resize(size_t(bands_));

    // The bands' work looks at the cancel between tasks until the labels are written:
    // a cancel before then leaves the label map as it was.
    auto runBands = [&](const std::function<void(int32_t)>& body) { ThreadPool::runCancellableOn(pool, bands_, body); };

    // Each band on its own, then one forest over all runs and the seams between bands.
    runBands([&](int32_t k) { cutBand(labels, w, k); });
    runOffsets_.resize(size_t(bands_) + 1);
    runOffsets_[0] = 0;
    for (int32_t k = 0; k < bands_; ++k)
        runOffsets_[size_t(k) + 1] = runOffsets_[size_t(k)] + int32_t(bandRuns_[size_t(k)].runs.size());
    const int32_t runCount = runOffsets_[size_t(bands_)];
    parent_.resize(size_t(runCount));
    root_.resize(size_t(runCount));
    runBands([&](int32_t k) {
        const Band& band = bandRuns_[size_t(k)];
        const int32_t offset = runOffsets_[size_t(k)];
        for (size_t r = 0; r < band.parents.size(); ++r)
            parent_[size_t(offset) + r] = offset + band.parents[r];
    });
    for (int32_t k = 1; k < bands_; ++k) {
        const Band& upper = bandRuns_[size_t(k) - 1];
        const Band& lower = bandRuns_[size_t(k)];
        const size_t lastRow = upper.rowRuns.size() - 2;
        joinRows(parent_.data(), upper.runs.data(), runOffsets_[size_t(k) - 1], upper.rowRuns[lastRow],
                 upper.rowRuns[lastRow + 1], lower.runs.data(), runOffsets_[size_t(k)], lower.rowRuns[0],
                 lower.rowRuns[1]);
    }

    // The root of every run; a band counts the areas that start in it. The forest is
    // only read here.
    std::vector<int32_t>& starts = bandAreas_;
    runBands([&](int32_t k) {
        const Band& band = bandRuns_[size_t(k)];
        const int32_t* parent = parent_.data();
        int32_t* root = root_.data();
        const int32_t offset = runOffsets_[size_t(k)];
        const int32_t end = runOffsets_[size_t(k) + 1];
        int32_t count = 0;
        bool negative = false;
        // Neighbouring runs mostly share their band root: walk from it once.
        int32_t lastParent = -1;
        int32_t r = -1;
        for (int32_t g = offset; g < end; ++g) {
            if (parent[g] != lastParent) {
                lastParent = parent[g];
                r = lastParent;
                while (parent[r] != r)
                    r = parent[r];
            }
            root[g] = r;
            if (band.runs[size_t(g - offset)].label < 0)
                negative = true;
            else if (r == g)
                ++count;
        }
        starts[size_t(k) + 1] = count;
        bandNegative_[size_t(k)] = negative ? 1 : 0;
    });
    for (int32_t k = 0; k < bands_; ++k) {
        starts[size_t(k) + 1] += starts[size_t(k)];
        if (bandNegative_[size_t(k)])
            hadNegative_ = true;
    }
    const int32_t areaCount = starts[size_t(bands_)];
    if (firstLabels)
        firstLabels->resize(size_t(areaCount));

    // Area numbers at the roots (the forest is no longer needed), then every pixel.
    runBands([&](int32_t k) {
        const Band& band = bandRuns_[size_t(k)];
        int32_t* parent = parent_.data();
        const int32_t* root = root_.data();
        const int32_t offset = runOffsets_[size_t(k)];
        const int32_t end = runOffsets_[size_t(k) + 1];
        int32_t next = starts[size_t(k)];
        for (int32_t g = offset; g < end; ++g) {
            const int32_t label = band.runs[size_t(g - offset)].label;
            if (root[g] != g || label < 0)
                continue;
            if (firstLabels)
                (*firstLabels)[size_t(next)] = label;
            parent[g] = next++;
        }
    });
    if (beforeWrite)
        beforeWrite(areaCount);
    ThreadPool::runOn(pool, bands_, [&](int32_t k) {
        const Band& band = bandRuns_[size_t(k)];
        const int32_t* parent = parent_.data();
        const int32_t* root = root_.data();
        const int32_t offset = runOffsets_[size_t(k)];
        const int32_t y0 = bandRows_[size_t(k)];
        for (size_t i = 0; i + 1 < band.rowRuns.size(); ++i) {
            int32_t* row = labels + int64_t(y0 + int32_t(i)) * w;
            for (int32_t r = band.rowRuns[i]; r < band.rowRuns[i + 1]; ++r) {
                const Run& run = band.runs[size_t(r)];
                const int32_t value = run.label < 0 ? ~run.label : parent[root[offset + r]];
                std::fill(row + run.x0, row + run.x1, value);
            }
        }
    });
    return areaCount;
}

void ConnectedAreas::release()
{
    std::vector<Band>().swap(bandRuns_);
    std::vector<int32_t>().swap(parent_);
    std::vector<int32_t>().swap(root_);
}

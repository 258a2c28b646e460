// Shadow segment detection and rejection of the sub-pixel segmenter.

#include "SubPixelSegmenter.h"

#include "BoundaryBandImage.h"
#include "CoreEngine.h"
#include "DecisionTrees.h"
#include "DerivativeImage.h"
#include "PixelMap.h"
#include "ProgressHook.h"
#include "Shared.h"
#include "SubPixelSegmentation.h"
#include "ThreadPool.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace {

// Pixels per task of the colour-axis distances, at least, and per block of them (the
// distances of a block are kept until they are added).
constexpr int64_t kMinPixelPart = 16384;
constexpr int64_t kDistanceBlock = int64_t(1) << 20;

} // namespace

void SubPixelSegmenter::detectShadowSegments()
{
    computeShadowFeatures();
    SubPixelSegmentation& seg = *segmentation;
    const int32_t labelCount = int32_t(shadowFeatures.size());
    for (int32_t i = 0; i < labelCount; ++i)
        if (decideShadowSegment(shadowFeatures[size_t(i)].data()))
            seg.subSegment(i).flags |= 1;
}

void SubPixelSegmenter::computeShadowFeatures()
{
    SubPixelSegmentation& seg = *segmentation;
    PixelMap& map = *pixelMap;
    seg.clearPaletteIndices();
    // The rejection rebuilds with its own neighbourhood before it reads any cost.
    if (deferUnreadCosts)
        seg.deferNextCostRefresh();
    seg.rebuildStatistics(27, false, false);
    reportProgress(4, 30, 0);

    const int32_t labelCount = std::max(map.maxLabel + 1, 0);
    shadowFeatures.assign(size_t(labelCount), ShadowFeatures());

    derivativeImage->compute();
    boundaryBand->compute(2);

    const int64_t total = map.labels.pixelCount();
    const int32_t* labels = map.labels.data;
    const uint32_t* image = workingImage->data;
    const float* gradient = derivativeImage->gradient.data;
    const float* curvature = derivativeImage->curvature.data;
    const uint8_t* band = boundaryBand->band.data;
    // Sums of the colour outer products per region (double: a float sum over a large
    // region would swamp the covariance): rows 0 and 1 of each region's 4 x 4 block in
    // one array, rows 2 and 3 in another.
    std::vector<double> outerLow(size_t(labelCount) * 8, 0.0);
    std::vector<double> outerHigh(size_t(labelCount) * 8, 0.0);
    // Every sum runs over the pixels in order. The tasks split the sums, not the
    // pixels, so each sum is added in the same order whatever the thread count: task 0
    // takes the gradient sums, 1 the curvature sums, 2 the core pixels, 3 and 4 the two
    // halves of the outer products. Each task adds into an array of its own (sums of
    // different tasks on one cache line would slow every thread down).
    std::vector<std::vector<double>> taskSums(3);
    ThreadPool::runOn(pool, 5, [&](int32_t task) {
        if (task < 2) {
            std::vector<double>& sums = taskSums[size_t(task)];
            sums.assign(size_t(labelCount) * 2, 0.0);
            const float* values = task == 0 ? gradient : curvature;
            for (int64_t p = 0; p < total; ++p) {
                double* sum = sums.data() + size_t(labels[p]) * 2;
                const double v = double(values[p]);
                sum[0] += v;
                sum[1] += std::sqrt(v);
            }
        } else if (task == 2) {
            std::vector<double>& sums = taskSums[2];
            sums.assign(size_t(labelCount), 0.0);
            for (int64_t p = 0; p < total; ++p)
                if (band[p] == 0)
                    sums[size_t(labels[p])] += 1.0;
        } else {
            const int firstRow = task == 3 ? 0 : 2;
            double* half = (task == 3 ? outerLow : outerHigh).data();
            for (int64_t p = 0; p < total; ++p) {
                Color4f color;
                color.setFromPacked(image[p], 1.0f / 255.0f);
                double* m = half + size_t(labels[p]) * 8;
                for (int r = 0; r < 2; ++r)
                    for (int col = 0; col < 4; ++col)
                        m[4 * r + col] += double(color[firstRow + r]) * double(color[col]);
            }
        }
    });
    for (int32_t i = 0; i < labelCount; ++i) {
        ShadowFeatures& f = shadowFeatures[size_t(i)];
        f[ShadowFeatures::gradient_ssq] = taskSums[0][size_t(i) * 2];
        f[ShadowFeatures::gradient_srs] = taskSums[0][size_t(i) * 2 + 1];
        f[ShadowFeatures::curve_ssq] = taskSums[1][size_t(i) * 2];
        f[ShadowFeatures::curve_srs] = taskSums[1][size_t(i) * 2 + 1];
        f[ShadowFeatures::num_core_pixels] = taskSums[2][size_t(i)];
    }
    std::vector<std::vector<double>>().swap(taskSums);
    derivativeImage->release();
    boundaryBand->release();
    reportProgress(4, 30, 1);

    // Mean and principal colour axis of every region.
    std::vector<double> axes(size_t(labelCount) * 8, 0.0);
    for (int32_t i = 0; i < labelCount; ++i) {
        const SubPixelSegment& record = seg.subSegment(i);
        shadowFeatures[size_t(i)][ShadowFeatures::principal_axis_residual] = 0.0;
        double* mean = axes.data() + size_t(i) * 8;
        double* axis = mean + 4;
        if (record.count <= 0)
            continue;
        const double n = double(record.count);
        for (int c = 0; c < 4; ++c)
            mean[c] = record.sums[c] / n;
        double covariance[16];
        for (int r = 0; r < 4; ++r) {
            const double* m = (r < 2 ? outerLow : outerHigh).data() + size_t(i) * 8 + 4 * (r % 2);
            for (int col = 0; col < 4; ++col)
                covariance[4 * r + col] = m[col] / n - mean[r] * mean[col];
        }
        principalAxis(covariance, axis);
    }
    std::vector<double>().swap(outerLow);
    std::vector<double>().swap(outerHigh);
    reportProgress(4, 30, 2);

    // The distances side by side, a block of pixels at a time, then their sums in
    // pixel order.
    std::vector<double> distances(static_cast<size_t>(std::min(total, kDistanceBlock)));
    for (int64_t first = 0; first < total; first += kDistanceBlock) {
        const int64_t count = std::min(total - first, kDistanceBlock);
        const int32_t parts = ThreadPool::partCount(count, kMinPixelPart);
        ThreadPool::runOn(pool, parts, [&](int32_t part) {
            const int64_t end = ThreadPool::partBegin(count, parts, part + 1);
            for (int64_t k = ThreadPool::partBegin(count, parts, part); k < end; ++k) {
                const int64_t p = first + k;
                Color4f color;
                color.setFromPacked(image[p], 1.0f / 255.0f);
                const double pixel[4] = {double(color[0]), double(color[1]), double(color[2]), double(color[3])};
                const double* mean = axes.data() + size_t(labels[p]) * 8;
                distances[size_t(k)] = distanceFromAxis(pixel, mean, mean + 4);
            }
        });
        for (int64_t k = 0; k < count; ++k)
            shadowFeatures[size_t(labels[first + k])][ShadowFeatures::principal_axis_residual] += distances[size_t(k)];
    }
    std::vector<double>().swap(distances);
    std::vector<double>().swap(axes);
    reportProgress(4, 30, 3);

    // Colours of the regions with 11 or more interior pixels.
    std::vector<Color4f> bigColors;
    for (int32_t i = 0; i < labelCount; ++i)
        if (seg.subSegment(i).interiorCount >= 11)
            bigColors.push_back(seg.subSegment(i).color);
    NearestColorSearch nearest;
    nearest.setReferences(bigColors.data(), int32_t(bigColors.size()));

    const int32_t w = map.width();
    std::vector<int32_t> seenBy(size_t(labelCount), -1);
    std::vector<double> gray(static_cast<size_t>(labelCount));
    for (int32_t i = 0; i < labelCount; ++i)
        gray[size_t(i)] = grayLevel(seg.segmentColor(i));
    for (int32_t i = 0; i < labelCount; ++i) {
        const SubPixelSegment& record = seg.subSegment(i);
        ShadowFeatures& f = shadowFeatures[size_t(i)];
        const double n = double(record.count);
        f[ShadowFeatures::gradient_rss] = std::sqrt(f[ShadowFeatures::gradient_ssq]);
        f[ShadowFeatures::curve_rss] = std::sqrt(f[ShadowFeatures::curve_ssq]);
        f[ShadowFeatures::gradient_rms] = std::sqrt(f[ShadowFeatures::gradient_ssq] / n);
        f[ShadowFeatures::curve_rms] = std::sqrt(f[ShadowFeatures::curve_ssq] / n);
        f[ShadowFeatures::num_pixels] = n;
        f[ShadowFeatures::num_interior_pixels] = double(record.interiorCount);

        // Neighbours: the distinct stored labels of the ring, the region's own aside.
        const std::vector<int32_t>& ring = record.ringPixels;
        int32_t distinct = 0;
        int32_t minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
        double empty = 0, big5 = 0, big10 = 0, big15 = 0, interior5 = 0, interior10 = 0, interior15 = 0;
        double lighter = 0, darker = 0;
        const double ownGray = gray[size_t(i)];
        for (const int32_t p : ring) {
            const int32_t x = p % w;
            const int32_t y = p / w;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            const int32_t l = labels[p];
            if (seenBy[size_t(l)] == i)
                continue;
            seenBy[size_t(l)] = i;
            ++distinct;
            if (l == i)
                continue;
            const SubPixelSegment& other = seg.subSegment(l);
            empty += other.interiorCount == 0 ? 1 : 0;
            big5 += other.count >= 5 ? 1 : 0;
            big10 += other.count >= 10 ? 1 : 0;
            big15 += other.count >= 15 ? 1 : 0;
            interior5 += other.interiorCount >= 5 ? 1 : 0;
            interior10 += other.interiorCount >= 10 ? 1 : 0;
            interior15 += other.interiorCount >= 15 ? 1 : 0;
            if (gray[size_t(l)] > ownGray)
                lighter += 1;
            else
                darker += 1;
        }
        f[ShadowFeatures::num_neighbors] = double(distinct - 1);
        f[ShadowFeatures::num_empty_neighbors] = empty;
        f[ShadowFeatures::num_big5_neighbors] = big5;
        f[ShadowFeatures::num_big10_neighbors] = big10;
        f[ShadowFeatures::num_big15_neighbors] = big15;
        f[ShadowFeatures::num_big_interior5_neighbors] = interior5;
        f[ShadowFeatures::num_big_interior10_neighbors] = interior10;
        f[ShadowFeatures::num_big_interior15_neighbors] = interior15;
        f[ShadowFeatures::num_lighter_neighbors] = lighter;
        f[ShadowFeatures::num_darker_neighbors] = darker;
        f[ShadowFeatures::gray_level] = ownGray;
        double variance = 0.0;
        for (int c = 0; c < 4; ++c) {
            const double mean = record.sums[c] / n;
            variance += record.squares[c] / n - mean * mean;
        }
        f[ShadowFeatures::variance] = variance;
        // IEEE quotients: an empty ring gives infinity (or NaN), which the trees'
        // tests treat as they treat any value that is not below their constant.
        f[ShadowFeatures::interior_to_boundary_ratio] = double(record.interiorCount) / double(ring.size());
        const double spanX = ring.empty() ? 0.0 : double(maxX - minX);
        const double spanY = ring.empty() ? 0.0 : double(maxY - minY);
        // The horizontal span over the vertical span.
        f[ShadowFeatures::height_to_width_span] = spanX / spanY;
        f[ShadowFeatures::gradient_ssq_per_pixel] = f[ShadowFeatures::gradient_ssq] / n;
        f[ShadowFeatures::curve_ssq_per_pixel] = f[ShadowFeatures::curve_ssq] / n;
        f[ShadowFeatures::gradient_rss_per_pixel] = f[ShadowFeatures::gradient_rss] / n;
        f[ShadowFeatures::curve_rss_per_pixel] = f[ShadowFeatures::curve_rss] / n;
        f[ShadowFeatures::gradient_rms_per_pixel] = f[ShadowFeatures::gradient_rms] / n;
        f[ShadowFeatures::curve_rms_per_pixel] = f[ShadowFeatures::curve_rms] / n;
        f[ShadowFeatures::gradient_srs_per_pixel] = f[ShadowFeatures::gradient_srs] / n;
        f[ShadowFeatures::curve_srs_per_pixel] = f[ShadowFeatures::curve_srs] / n;
        f[ShadowFeatures::distance_to_closest_big_color] = nearest.smallestDistance(record.color);
    }
    reportProgress(4, 30, 4);
}

void SubPixelSegmenter::rejectShadowSegments()
{
    SubPixelSegmentation& seg = *segmentation;
    PixelMap& map = *pixelMap;

    reportProgress(4, 31, 0);
    const int32_t labelCount = std::max(map.maxLabel + 1, 0);
    std::vector<int32_t> shadowOf(size_t(labelCount), -1);
    struct Shadow
    {
        int32_t label;
        std::vector<int32_t> own;
        std::vector<int32_t> outside;
        double before = 0.0;
        double after = 0.0;
        // The part of `after` that the shadow's own pixels cost.
        double ownAfter = 0.0;
    };
    std::vector<Shadow> shadows;
    for (int32_t i = 0; i < labelCount; ++i) {
        if (seg.subSegment(i).flags & 1) {
            shadowOf[size_t(i)] = int32_t(shadows.size());
            shadows.push_back(Shadow{i, {}, {}});
        }
    }
    reportProgress(4, 31, 1);
    if (shadows.empty())
        return;
    // Regions flagged without a detection get features of zeros.
    if (shadowFeatures.size() < size_t(labelCount))
        shadowFeatures.resize(size_t(labelCount));

    seg.rebuildStatistics(32, true, true);
    reportProgress(4, 35, 0);

    const int32_t* labels = map.labels.data;
    for (Shadow& s : shadows) {
        s.before = seg.statCost(s.label, -1) + seg.segmentCost(true, false, s.label, -1);
        for (const int32_t p : seg.subSegment(s.label).ringPixels)
            if (labels[p] != s.label)
                s.outside.push_back(p);
    }
    reportProgress(4, 35, 1);
    reportProgress(4, 35, 2);

    const int64_t total = map.labels.pixelCount();
    for (int64_t p = 0; p < total; ++p) {
        const int32_t k = shadowOf[size_t(labels[p])];
        if (k >= 0)
            shadows[size_t(k)].own.push_back(int32_t(p));
    }

    reportProgress(4, 35, 3);
    for (const Shadow& s : shadows)
        dissolveShadow(s.own);
    reportProgress(4, 35, 4);

    // The dissolved state is renumbered by the statistics rebuild of prepare (one pass
    // of renumbering serves: it is idempotent).
    const PixelMap dissolved = map;
    // The 24-neighbour rebuild that follows costs the rings anew.
    if (deferUnreadCosts)
        seg.deferNextCostRefresh();
    seg.prepare(36, false);
    seg.rebuildStatistics(39, true, true);
    reportProgress(4, 42, 0);

    const int32_t w = map.width();
    for (Shadow& s : shadows) {
        double after = 0.0;
        for (const int32_t p : s.own)
            after += seg.pixelCost(p % w, p / w, -1, -1);
        s.ownAfter = after;
        for (const int32_t p : s.outside)
            after += seg.pixelCost(p % w, p / w, -1, -1);
        s.after = after;
    }
    reportProgress(4, 42, 1);

    map = dissolved;
    int32_t* stored = map.labels.data;
    for (const Shadow& s : shadows) {
        ShadowFeatures& f = shadowFeatures[size_t(s.label)];
        f.setDissolutionCosts(s.before, s.after, double(s.own.size() + s.outside.size()));
        // A shadow is a blend of the colours around it: once dissolved, its pixels are
        // explained by their new neighbourhoods, and a pixel explained exactly costs at
        // most the bound. Pixels that cost more on average hold a colour of their own (a
        // thin line along an edge, say): the region is a shape of the picture and stays,
        // whatever the tree says.
        const bool blended = s.ownAfter <= seg.explainedPixelCostBound() * double(s.own.size());
        if (!blended || !decideShadowSegmentReduced(f.data(), shared->shadowTreeMode)) {
            // The region stays as it was.
            for (const int32_t p : s.own)
                stored[p] = s.label;
        }
    }

    reportProgress(4, 42, 2);
    if (deferUnreadCosts)
        seg.deferNextCostRefresh();
    seg.prepare(43, false);
}

// Repeatedly the pixel of the list with the strictly smallest colour distance to a
// non-shadow 4-neighbour (the earliest in list order on ties) takes that neighbour's
// label. A pixel's closest neighbour changes only when one of its 4-neighbours is
// relabelled, so a priority queue keyed (distance, list position) with entries
// renewed for the neighbours of every relabelled pixel picks exactly that pixel.
void SubPixelSegmenter::dissolveShadow(const std::vector<int32_t>& pixels)
{
    if (pixels.empty())
        return;
    SubPixelSegmentation& seg = *segmentation;
    PixelMap& map = *pixelMap;
    const int32_t w = map.width();
    const int32_t h = map.height();
    int32_t* labels = map.labels.data;
    const int32_t shadowLabel = labels[pixels.front()];

    struct Entry
    {
        double distance;
        int32_t position;
        int32_t label;
        uint32_t version;
        bool operator>(const Entry& other) const
        {
            if (distance != other.distance)
                return distance > other.distance;
            return position > other.position;
        }
    };
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    std::vector<uint32_t> version(pixels.size(), 0);
    std::vector<uint8_t> done(pixels.size(), 0);

    auto offer = [&](int32_t position) {
        double distance;
        int32_t label = -1;
        if (seg.closestNeighbourPixel(pixels[size_t(position)], distance, label))
            queue.push(Entry{distance, position, label, ++version[size_t(position)]});
    };
    for (int32_t position = 0; position < int32_t(pixels.size()); ++position)
        offer(position);

    while (!queue.empty()) {
        const Entry top = queue.top();
        queue.pop();
        const size_t position = size_t(top.position);
        if (done[position] || top.version != version[position])
            continue;
        const int32_t p = pixels[position];
        labels[p] = top.label;
        done[position] = 1;
        // The list ascends, so the 4-neighbours still in it are found by search.
        const int32_t x = p % w;
        const int32_t y = p / w;
        const int64_t neighbours[4] = {x > 0 ? p - 1 : -1, x + 1 < w ? p + 1 : -1, y > 0 ? p - w : -1,
                                       y + 1 < h ? int64_t(p) + w : -1};
        for (const int64_t q : neighbours) {
            if (q < 0 || labels[q] != shadowLabel)
                continue;
            const auto it = std::lower_bound(pixels.begin(), pixels.end(), int32_t(q));
            if (it == pixels.end() || *it != q)
                continue;
            const int32_t qPosition = int32_t(it - pixels.begin());
            if (!done[size_t(qPosition)])
                offer(qPosition);
        }
    }
}

#include "ImageClassifier.h"

#include "BoundaryBandImage.h"
#include "CoreEngine.h"
#include "DecisionTrees.h"
#include "DerivativeImage.h"
#include "PixelMap.h"
#include "PixelSegmentation.h"
#include "ProgressHook.h"
#include "ThreadPool.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kModule = 12;
constexpr int kBoundaryLevels = 2;
// A profile's central step must exceed this luma difference to count as an edge.
constexpr double kEdgeStepThreshold = 0.1;
// Rows per pool task, at least. Every sum is made per part and the parts' sums are
// added in part order, so the features depend on the picture's height, never on
// the thread count; a picture of fewer rows is one part, summed pixel by pixel.
constexpr int64_t kMinRowsPerPart = 32;

// The sums of the energy and error features over one part of the picture.
struct EnergySums
{
    double gradient = 0.0;
    double curvature = 0.0;
    double boundary = 0.0;
    double interior = 0.0;
    int64_t boundaryCount = 0;
    int64_t interiorCount = 0;
};

// The sums of the normalised edge profile steps over one part of the picture.
struct ProfileSums
{
    double steps[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    int64_t count = 0;
};

// True when some label of the map has a parent (merges not yet resolved).
bool hasParents(const PixelMap& map)
{
    for (int32_t i = 0; i < map.parents.size; ++i)
        if (map.parents.data[i] >= 0)
            return true;
    return false;
}

} // namespace

ImageClassifier::ImageClassifier(CoreEngine* engine)
    : shared(&engine->shared)
    , workingImage(&engine->workingImage)
    , derivativeImage(&engine->derivativeImage)
    , boundaryBand(&engine->boundaryBandImage)
    , segmentation(&engine->pixelSegmentation)
    , pixelMap(&engine->pixelMap)
    , pool(&engine->threadPool)
{}

int ImageClassifier::classify()
{
    reportProgress(kModule, -1, 0);
    derivativeImage->compute();
    reportProgress(kModule, 0, 0);
    boundaryBand->compute(kBoundaryLevels);
    computeEnergyAndErrorFeatures();
    derivativeImage->release();
    boundaryBand->band.clear();
    reportProgress(kModule, 1, 0);
    computeEdgeProfileFeatures();
    category = decideImageClass(features) - 1;
    reportProgress(kModule, -2, 0);
    return category;
}

void ImageClassifier::computeEnergyAndErrorFeatures()
{
    const int64_t n = workingImage->pixelCount();

    // The mean colour of every segment, looked up once instead of per pixel. Only
    // records that exist are read; a label without one (a segmentation that was not
    // kept) counts as explained exactly.
    const int32_t segmentCount = pixelMap->maxLabel + 1;
    const int32_t recordCount = std::min(std::max(segmentCount, 0), segmentation->segments.size);
    segmentMeans.resize(recordCount);
    for (int32_t i = 0; i < recordCount; ++i)
        segmentMeans[i] = segmentation->segment(i).mean();

    // Root lookups shorten the label map's paths as they go. When there are paths, they
    // are followed first in pixel order, as one pass would, so that the parallel pass
    // below only reads the map.
    if (hasParents(*pixelMap))
        for (int64_t i = 0; i < n; ++i)
            pixelMap->rootOf(i);

    // Sums over the whole image are kept in double; in single precision the small
    // per-pixel terms of a large image would be lost against the running total.
    const int32_t w = workingImage->width;
    const int32_t h = workingImage->height;
    const int32_t parts = ThreadPool::partCount(h, kMinRowsPerPart);
    std::vector<EnergySums> partSums(static_cast<size_t>(parts));
    const float* gradient = derivativeImage->gradient.data;
    const float* curvature = derivativeImage->curvature.data;
    const uint8_t* band = boundaryBand->band.data;
    const uint32_t* px = workingImage->data;
    const PixelMap& map = *pixelMap;
    pool->run(parts, [&](int32_t part) {
        EnergySums sums;
        const int64_t end = ThreadPool::partBegin(h, parts, part + 1) * w;
        for (int64_t i = ThreadPool::partBegin(h, parts, part) * w; i < end; ++i) {
            const double g = gradient[i];
            const double c = curvature[i];
            sums.gradient += g * g;
            sums.curvature += c * c;
            Color4f p;
            p.setFromPacked(px[i], 1.0f / 255.0f);
            const int32_t label = map.rootOfLabel(map.labels.data[i]);
            const Color4f& m = label >= 0 && label < recordCount ? segmentMeans[label] : p;
            double e = 0.0;
            for (int ch = 0; ch < 4; ++ch) {
                const double d = double(p[ch]) - double(m[ch]);
                e += d * d;
            }
            if (band[i] != 0) {
                sums.boundary += e;
                ++sums.boundaryCount;
            } else {
                sums.interior += e;
                ++sums.interiorCount;
            }
        }
        partSums[size_t(part)] = sums;
    });
    double gradientSum = 0.0, curvatureSum = 0.0;
    double boundarySum = 0.0, interiorSum = 0.0;
    int64_t boundaryCount = 0, interiorCount = 0;
    for (const EnergySums& sums : partSums) {
        gradientSum += sums.gradient;
        curvatureSum += sums.curvature;
        boundarySum += sums.boundary;
        interiorSum += sums.interior;
        boundaryCount += sums.boundaryCount;
        interiorCount += sums.interiorCount;
    }

    const double eb = boundaryCount > 0 ? boundarySum / double(boundaryCount) : 0.0;
    const double ei = interiorCount > 0 ? interiorSum / double(interiorCount) : 0.0;
    const int64_t errorCount = boundaryCount + interiorCount;
    const double pixels = double(n);
    features[0] = n > 0 ? float(std::sqrt(gradientSum / pixels)) : 0.0f;
    features[1] = n > 0 ? float(std::sqrt(curvatureSum / pixels)) : 0.0f;
    features[5] = eb + ei > 0.0 ? float(eb / (eb + ei)) : 0.0f;
    features[6] = errorCount > 0 ? float((boundarySum + interiorSum) / double(errorCount)) : 0.0f;
    features[7] = float(eb);
    features[8] = float(ei);
    features[9] = float(n);
    features[10] = float(segmentCount);
    features[11] = n > 0 ? features[10] / features[9] : 0.0f;
    features[12] = n > 0 ? float(double(features[10]) / std::sqrt(pixels)) : 0.0f;
}

void ImageClassifier::computeEdgeProfileFeatures()
{
    const int32_t w = workingImage->width;
    const int32_t h = workingImage->height;
    features[2] = features[3] = features[4] = 0.0f;
    // A profile spans six pixels, from two before the pixel to three after it.
    if (w < 6 || h < 6)
        return;

    luma.resize(w, h);
    const int32_t parts = ThreadPool::partCount(h, kMinRowsPerPart);
    pool->run(parts, [&](int32_t part) {
        const int64_t end = ThreadPool::partBegin(h, parts, part + 1) * w;
        for (int64_t i = ThreadPool::partBegin(h, parts, part) * w; i < end; ++i) {
            Color4f p;
            p.setFromPacked(workingImage->data[i], 1.0f / 255.0f);
            luma.data[i] = 0.59 * double(p.g) + 0.30 * double(p.r) + 0.11 * double(p.b);
        }
    });

    // Profiles are taken at 2 <= y < h - 3; the parts split those rows.
    const int32_t profileRows = h - 5;
    const int32_t profileParts = ThreadPool::partCount(profileRows, kMinRowsPerPart);
    std::vector<ProfileSums> partSums(static_cast<size_t>(profileParts));
    pool->run(profileParts, [&](int32_t part) {
        ProfileSums sums;
        const int32_t yEnd = 2 + int32_t(ThreadPool::partBegin(profileRows, profileParts, part + 1));
        for (int32_t y = 2 + int32_t(ThreadPool::partBegin(profileRows, profileParts, part)); y < yEnd; ++y) {
            for (int32_t x = 2; x < w - 3; ++x) {
                const int64_t i = x + int64_t(y) * w;
                if (addEdgeProfile(i - 2, 1, sums.steps))
                    ++sums.count;
                if (addEdgeProfile(i - 2 * int64_t(w), w, sums.steps))
                    ++sums.count;
            }
        }
        partSums[size_t(part)] = sums;
    });
    double stepSums[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    int64_t count = 0;
    for (const ProfileSums& sums : partSums) {
        for (int k = 0; k < 5; ++k)
            stepSums[k] += sums.steps[k];
        count += sums.count;
    }
    luma.clear();
    if (count == 0)
        return;
    double mean[5];
    for (int k = 0; k < 5; ++k)
        mean[k] = stepSums[k] / double(count);
    features[2] = float((mean[0] + mean[4]) / 2.0);
    features[3] = float((mean[1] + mean[3]) / 2.0);
    features[4] = float(mean[2]);
}

bool ImageClassifier::addEdgeProfile(int64_t start, int64_t stride, double stepSums[5]) const
{
    const double* l = luma.data + start;
    // The central step decides most profiles: below the threshold in either direction
    // nothing else can make the profile pass.
    const double central = l[3 * stride] - l[2 * stride];
    if (!(std::fabs(central) > kEdgeStepThreshold))
        return false;
    double p[5];
    for (int k = 0; k < 5; ++k)
        p[k] = l[(k + 1) * stride] - l[k * stride];
    if (p[2] < 0.0)
        for (double& v : p)
            v = -v;
    // Steps that turn back after the edge (or before it) end the profile there.
    if (p[3] < 0.0)
        p[3] = p[4] = 0.0;
    else if (p[4] < 0.0)
        p[4] = 0.0;
    if (p[1] < 0.0)
        p[1] = p[0] = 0.0;
    else if (p[0] < 0.0)
        p[0] = 0.0;
    if (!(p[2] > kEdgeStepThreshold))
        return false;
    for (int k = 0; k < 5; ++k)
        if (p[k] > p[2])
            return false;
    const double sum = p[0] + p[1] + p[2] + p[3] + p[4];
    for (int k = 0; k < 5; ++k)
        stepSums[k] += p[k] / sum;
    return true;
}

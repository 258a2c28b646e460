#include "GaussianBlur.h"

#include "ThreadPool.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double kQuantumRange = 65535.0;
// The library's smallest weight sum that it still divides by.
constexpr double kEpsilon = 1.0e-12;

// Rounds a 16-bit sum as the library does: clamp, then add one half and truncate.
inline uint32_t toQuantum(double value)
{
    if (!(value > 0.0))
        return 0;
    if (value >= kQuantumRange)
        return 65535;
    return uint32_t(value + 0.5);
}

// The library's 16-bit to 8-bit scaling: round(q / 257) in integers.
inline uint32_t toByte(uint32_t q)
{
    return ((q + 128u) - ((q + 128u) >> 8)) >> 8;
}

} // namespace

void GaussianBlur::blur(const uint16_t* pixels, int32_t width, int32_t height, const double* kernel, bool weightByAlpha,
                        ThreadPool& pool, BgraImage& target)
{
    target.resize(width, height);
    if (width <= 0 || height <= 0)
        return;
    constexpr int r = kSize / 2;
    const int32_t w = width;
    const int32_t h = height;
    const double scale = 1.0 / kQuantumRange;

    // In a block of opaque pixels every alpha weight is the same multiple of the kernel
    // weight, so the weights, their sum and its reciprocal are made once here, with the
    // very operations the general path applies to each sample.
    const double opaqueAlpha = scale * kQuantumRange;
    double weights[kSize * kSize];
    double opaqueWeights[kSize * kSize];
    double opaqueSum = 0.0;
    for (int t = 0; t < kSize * kSize; ++t) {
        // A convolution pairs the block's first sample with the kernel's last weight.
        weights[t] = kernel[kSize * kSize - 1 - t];
        opaqueWeights[t] = opaqueAlpha * weights[t];
        opaqueSum += opaqueWeights[t];
    }
    const double opaqueGamma = opaqueSum >= kEpsilon ? 1.0 / opaqueSum : 1.0 / kEpsilon;

    // A source row as the sums read it: per pixel blue, green, red, the alpha weight
    // scale * alpha and the opacity 65535 - alpha, with r pixels repeated at each end.
    constexpr int kValues = 5;
    const int64_t paddedWidth = int64_t(w) + 2 * r;
    auto convertRow = [&](int32_t y, double* out) {
        const uint16_t* row = pixels + int64_t(y) * w * 4;
        for (int64_t x = -r; x < w + r; ++x) {
            const uint16_t* p = row + std::clamp<int64_t>(x, 0, w - 1) * 4;
            double* o = out + (x + r) * kValues;
            o[0] = double(p[0]);
            o[1] = double(p[1]);
            o[2] = double(p[2]);
            o[3] = scale * double(p[3]);
            o[4] = double(65535 - p[3]);
        }
    };

    const int32_t parts = ThreadPool::partCount(h, kMinRowsPerPart);
    pool.runCancellable(parts, [&](int32_t part) {
        // The kSize source rows of the current output row, converted once each: slot
        // s holds source row cachedRow[s].
        std::vector<double> cache(size_t(kSize * paddedWidth * kValues));
        int32_t cachedRow[kSize];
        std::fill(cachedRow, cachedRow + kSize, -1);
        // Per padded column: whether the block's kSize rows are all opaque there.
        std::vector<uint8_t> opaqueColumn(static_cast<size_t>(paddedWidth));
        const int32_t yEnd = int32_t(ThreadPool::partBegin(h, parts, part + 1));
        for (int32_t y = int32_t(ThreadPool::partBegin(h, parts, part)); y < yEnd; ++y) {
            const double* rows[kSize];
            for (int v = 0; v < kSize; ++v) {
                const int32_t source = std::clamp(y + v - r, 0, h - 1);
                const int slot = source % kSize;
                double* slotData = cache.data() + int64_t(slot) * paddedWidth * kValues;
                if (cachedRow[slot] != source) {
                    convertRow(source, slotData);
                    cachedRow[slot] = source;
                }
                rows[v] = slotData;
            }
            if (weightByAlpha) {
                for (int64_t x = 0; x < paddedWidth; ++x) {
                    bool opaque = true;
                    for (int v = 0; v < kSize; ++v)
                        opaque = opaque && rows[v][x * kValues + 4] == 0.0;
                    opaqueColumn[size_t(x)] = opaque;
                }
            }
            uint32_t* out = target.data + int64_t(y) * w;
            for (int32_t x = 0; x < w; ++x) {
                // The sums run over the block row by row, left to right, as the library's
                // do. Padded column x is the block's first column.
                const int64_t first = int64_t(x) * kValues;
                double blue = 0.0, green = 0.0, red = 0.0;
                // The colour sums of the block with the given weights (the plain ones, or
                // the alpha-scaled ones of an opaque block).
                const auto sumColours = [&](const double* k) {
                    for (int v = 0; v < kSize; ++v) {
                        const double* q = rows[v] + first;
#pragma GCC unroll 5
                        for (int u = 0; u < kSize; ++u, ++k, q += kValues) {
                            blue += *k * q[0];
                            green += *k * q[1];
                            red += *k * q[2];
                        }
                    }
                };
                if (!weightByAlpha) {
                    sumColours(weights);
                    const uint16_t* centre = pixels + (int64_t(y) * w + x) * 4;
                    out[x] = toByte(toQuantum(blue)) | toByte(toQuantum(green)) << 8 | toByte(toQuantum(red)) << 16
                             | toByte(centre[3]) << 24;
                    continue;
                }
                bool opaque = true;
                for (int u = 0; u < kSize; ++u)
                    opaque = opaque && opaqueColumn[size_t(x + u)];
                if (opaque) {
                    sumColours(opaqueWeights);
                    // The opacity sum of opaque samples is 0: alpha stays full.
                    out[x] = toByte(toQuantum(opaqueGamma * blue)) | toByte(toQuantum(opaqueGamma * green)) << 8
                             | toByte(toQuantum(opaqueGamma * red)) << 16 | 0xffu << 24;
                    continue;
                }
                double opacity = 0.0, weight = 0.0;
                const double* k = weights;
                for (int v = 0; v < kSize; ++v) {
                    const double* q = rows[v] + first;
#pragma GCC unroll 5
                    for (int u = 0; u < kSize; ++u, ++k, q += kValues) {
                        const double alpha = q[3] * *k;
                        weight += alpha;
                        blue += alpha * q[0];
                        green += alpha * q[1];
                        red += alpha * q[2];
                        opacity += *k * q[4];
                    }
                }
                const double gamma = weight >= kEpsilon ? 1.0 / weight : 1.0 / kEpsilon;
                out[x] = toByte(toQuantum(gamma * blue)) | toByte(toQuantum(gamma * green)) << 8
                         | toByte(toQuantum(gamma * red)) << 16 | toByte(65535 - toQuantum(opacity)) << 24;
            }
        }
    });
}

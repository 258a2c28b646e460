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

void GaussianBlur::blur(const uint16_t* pixels, int32_t width, int32_t height, const double* kernel,
                        bool weightByAlpha, ThreadPool& pool, BgraImage& target)
{
    target.resize(width, height);
    if (width <= 0 || height <= 0)
        return;
    constexpr int r = kSize / 2;
    const int32_t w = width;
    const int32_t h = height;
    // Column index of x + dx for x in [-r, w + r), clamped to the picture.
    std::vector<int32_t> clampedColumns(size_t(w + 2 * r));
    for (int32_t x = -r; x < w + r; ++x)
        clampedColumns[size_t(x + r)] = std::clamp(x, 0, w - 1);
    const int32_t* column = clampedColumns.data() + r;
    const double scale = 1.0 / kQuantumRange;

    // In a block of opaque pixels every alpha weight is the same multiple of the kernel
    // weight, so the weights, their sum and its reciprocal are made once here, with the
    // very operations the general path applies to each sample.
    const double opaqueAlpha = scale * kQuantumRange;
    double opaqueWeights[kSize * kSize];
    double opaqueSum = 0.0;
    for (int t = 0; t < kSize * kSize; ++t) {
        opaqueWeights[t] = opaqueAlpha * kernel[kSize * kSize - 1 - t];
        opaqueSum += opaqueWeights[t];
    }
    const double opaqueGamma = opaqueSum >= kEpsilon ? 1.0 / opaqueSum : 1.0 / kEpsilon;

    const int32_t parts = ThreadPool::partCount(h, kMinRowsPerPart);
    pool.run(parts, [&](int32_t part) {
        // Per column: whether the block's kSize rows are all opaque there.
        std::vector<uint8_t> opaqueColumn(static_cast<size_t>(w));
        const int32_t yEnd = int32_t(ThreadPool::partBegin(h, parts, part + 1));
        for (int32_t y = int32_t(ThreadPool::partBegin(h, parts, part)); y < yEnd; ++y) {
            const uint16_t* rows[kSize];
            for (int v = 0; v < kSize; ++v)
                rows[v] = pixels + int64_t(std::clamp(y + v - r, 0, h - 1)) * w * 4;
            if (weightByAlpha) {
                for (int32_t x = 0; x < w; ++x) {
                    bool opaque = true;
                    for (int v = 0; v < kSize; ++v)
                        opaque = opaque && rows[v][int64_t(x) * 4 + 3] == 65535;
                    opaqueColumn[size_t(x)] = opaque;
                }
            }
            uint32_t* out = target.data + int64_t(y) * w;
            for (int32_t x = 0; x < w; ++x) {
                // The sums run over the block row by row, left to right, as the library's
                // do; a convolution pairs the block's first sample with the kernel's last weight.
                double blue = 0.0, green = 0.0, red = 0.0;
                const int32_t* cols = column + x - r;
                if (!weightByAlpha) {
                    const double* k = kernel + kSize * kSize - 1;
                    for (int v = 0; v < kSize; ++v) {
                        for (int u = 0; u < kSize; ++u, --k) {
                            const uint16_t* p = rows[v] + int64_t(cols[u]) * 4;
                            blue += *k * double(p[0]);
                            green += *k * double(p[1]);
                            red += *k * double(p[2]);
                        }
                    }
                    const uint16_t* centre = rows[r] + int64_t(x) * 4;
                    out[x] = toByte(toQuantum(blue)) | toByte(toQuantum(green)) << 8 | toByte(toQuantum(red)) << 16 |
                             toByte(centre[3]) << 24;
                    continue;
                }
                bool opaque = true;
                for (int u = 0; u < kSize; ++u)
                    opaque = opaque && opaqueColumn[size_t(cols[u])];
                if (opaque) {
                    const double* a = opaqueWeights;
                    for (int v = 0; v < kSize; ++v) {
                        for (int u = 0; u < kSize; ++u, ++a) {
                            const uint16_t* p = rows[v] + int64_t(cols[u]) * 4;
                            blue += *a * double(p[0]);
                            green += *a * double(p[1]);
                            red += *a * double(p[2]);
                        }
                    }
                    // The opacity sum of opaque samples is 0: alpha stays full.
                    out[x] = toByte(toQuantum(opaqueGamma * blue)) | toByte(toQuantum(opaqueGamma * green)) << 8 |
                             toByte(toQuantum(opaqueGamma * red)) << 16 | 0xffu << 24;
                    continue;
                }
                double opacity = 0.0, weight = 0.0;
                const double* k = kernel + kSize * kSize - 1;
                for (int v = 0; v < kSize; ++v) {
                    for (int u = 0; u < kSize; ++u, --k) {
                        const uint16_t* p = rows[v] + int64_t(cols[u]) * 4;
                        const double alpha = scale * double(p[3]) * *k;
                        weight += alpha;
                        blue += alpha * double(p[0]);
                        green += alpha * double(p[1]);
                        red += alpha * double(p[2]);
                        opacity += *k * double(65535 - p[3]);
                    }
                }
                const double gamma = weight >= kEpsilon ? 1.0 / weight : 1.0 / kEpsilon;
                out[x] = toByte(toQuantum(gamma * blue)) | toByte(toQuantum(gamma * green)) << 8 |
                         toByte(toQuantum(gamma * red)) << 16 | toByte(65535 - toQuantum(opacity)) << 24;
            }
        }
    });
}

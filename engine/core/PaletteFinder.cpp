#include "PaletteFinder.h"

#include "BoundaryBandImage.h"
#include "CoreEngine.h"
#include "EdgeImage.h"
#include "InternalErrorException.h"
#include "PixelMap.h"
#include "PixelUnmixer.h"
#include "ProgressHook.h"
#include "Shared.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 10;
constexpr float kConvergence = 0.01f;

// Byte to channel value (byte times 1/255 in single precision), once for all pixels.
struct ByteScale
{
    float v[256];
    ByteScale()
    {
        for (int i = 0; i < 256; ++i)
            v[i] = float(i) * (1.0f / 255.0f);
    }
};
const ByteScale kByte;

inline Color4f pixelColor(uint32_t p)
{
    return {kByte.v[p & 255u], kByte.v[(p >> 8) & 255u], kByte.v[(p >> 16) & 255u], kByte.v[p >> 24]};
}

inline float distance2(const Color4f& a, const Color4f& b)
{
    const float d0 = a.b - b.b, d1 = a.g - b.g, d2 = a.r - b.r, d3 = a.a - b.a;
    return d0 * d0 + d1 * d1 + d2 * d2 + d3 * d3;
}

} // namespace

void ColorHistogram::setNumBins(int32_t n)
{
    if (n != 8 && n != 16) {
        const std::string message = "ColorHistogram::setNumBins: Must have number of bins equal to 8 or 16";
        std::cerr << "\n" << message << std::endl;
        throw InternalErrorException(message);
    }
    numBins = n;
    for (int32_t& d : dims)
        d = n;
    shift = n == 8 ? 5 : 4;
    bins.resize(n * n * n * n);
    bins.fill(0.0);
}

PaletteFinder::PaletteFinder(CoreEngine* engine)
    : shared(&engine->shared)
    , workingImage(&engine->workingImage)
    , edgeImage(&engine->edgeImage)
    , pixelMap(&engine->pixelMap)
    , boundaryBand(&engine->boundaryBandImage)
    , unmixer(&engine->pixelUnmixer)
    , palette(&engine->palette)
{
    results.resize(kMaxColors + 1);
}

void PaletteFinder::prepare()
{
    width = workingImage->width;
    height = workingImage->height;
    pixelCount = int32_t(workingImage->pixelCount());
    histogram.setNumBins(use_16_hist_bins ? 16 : 8);
    const uint32_t* px = workingImage->data;
    double* bins = histogram.bins.data;
    if (shared->is_anti_aliased) {
        for (int32_t i = 0; i < pixelCount; ++i)
            bins[histogram.binOf(px[i])] += edgeImage->weightAtIndex(i);
    } else {
        for (int32_t i = 0; i < pixelCount; ++i)
            bins[histogram.binOf(px[i])] += 1.0;
    }
    findPeaks();
    prepared = 1;
}

bool PaletteFinder::isPeak(const int32_t index[4], double value) const
{
    const int32_t d = histogram.numBins;
    const double* bins = histogram.bins.data;
    auto binAt = [d, bins](const int32_t i[4]) { return bins[i[0] + d * (i[1] + d * (i[2] + d * i[3]))]; };
    int32_t n[4];
    if (!use_26_connected_peaks) {
        // Only the eight bins one step along one channel.
        for (int c = 0; c < 4; ++c) {
            for (int step = -1; step <= 1; step += 2) {
                for (int e = 0; e < 4; ++e)
                    n[e] = index[e];
                n[c] += step;
                if (n[c] >= 0 && n[c] < d && binAt(n) > value)
                    return false;
            }
        }
        return true;
    }
    // All 80 other bins of the 3 x 3 x 3 x 3 block.
    for (int da = -1; da <= 1; ++da) {
        n[3] = index[3] + da;
        if (n[3] < 0 || n[3] >= d)
            continue;
        for (int dr = -1; dr <= 1; ++dr) {
            n[2] = index[2] + dr;
            if (n[2] < 0 || n[2] >= d)
                continue;
            for (int dg = -1; dg <= 1; ++dg) {
                n[1] = index[1] + dg;
                if (n[1] < 0 || n[1] >= d)
                    continue;
                for (int db = -1; db <= 1; ++db) {
                    n[0] = index[0] + db;
                    if (n[0] < 0 || n[0] >= d)
                        continue;
                    if (binAt(n) > value)
                        return false;
                }
            }
        }
    }
    return true;
}

void PaletteFinder::findPeaks()
{
    struct Peak
    {
        double value;
        uint8_t bytes[4]; // B, G, R, A
    };
    std::vector<Peak> found;
    const int32_t d = histogram.numBins;
    const int32_t s = histogram.shift;
    const double* bins = histogram.bins.data;
    int32_t index[4];
    int32_t flat = 0;
    for (index[3] = 0; index[3] < d; ++index[3])
        for (index[2] = 0; index[2] < d; ++index[2])
            for (index[1] = 0; index[1] < d; ++index[1])
                for (index[0] = 0; index[0] < d; ++index[0], ++flat) {
                    const double v = bins[flat];
                    if (v >= 2.0 && isPeak(index, v)) {
                        Peak p{v, {}};
                        for (int c = 0; c < 4; ++c)
                            p.bytes[c] = uint8_t((index[c] << s) + (1 << (s - 1)));
                        found.push_back(p);
                    }
                }
    // Strongest first; equal values by their bytes B, G, R, A, the greater first.
    std::sort(found.begin(), found.end(), [](const Peak& a, const Peak& b) {
        if (a.value != b.value)
            return a.value > b.value;
        for (int c = 0; c < 4; ++c)
            if (a.bytes[c] != b.bytes[c])
                return a.bytes[c] > b.bytes[c];
        return false;
    });
    peaks.resize(int32_t(found.size()));
    for (size_t i = 0; i < found.size(); ++i)
        peaks[int32_t(i)] = packBgra(found[i].bytes[0], found[i].bytes[1], found[i].bytes[2], found[i].bytes[3]);
}

void PaletteFinder::initialiseColors(int32_t k)
{
    palette->colors.resize(k);
    newColors.resize(k);
    weights.resize(k);
    pixelMap->labels.resize(width, height);
    pixelMap->setMaxLabel(k);
    // The labels become palette indices: no union of an earlier stage applies to them.
    pixelMap->resetParents();
    // Beyond the histogram's peaks a colour starts at the pixel farthest from the
    // colours chosen so far, so that it wins pixels of the picture: a random start may
    // win none and would be offered as a colour the picture does not have (an opaque
    // picture's palette with a translucent entry). A pixel inside the histogram bin of
    // a chosen colour already has it; when every pixel has, the colour starts as the
    // first one again, wins no pixel and leaves the palette at the end.
    const float binWidth = 1.0f / float(std::max(histogram.numBins, 1));
    for (int32_t i = 0; i < k; ++i) {
        if (i < peaks.size)
            palette->colors[i] = Color4f::fromPacked(peaks[i]);
        else if (!farthestPixelColor(palette->colors.data, i, binWidth * binWidth, false, palette->colors[i]))
            palette->colors[i] = palette->colors[0];
    }
}

// A pixel whose four neighbours inside the picture all have its bytes lies in an area
// of its colour: the colour is the picture's own, not a blend along an edge between two
// others (an anti-aliased edge, or the ringing of a resampled one, is a line of pixels
// that differ from their neighbours across it).
bool PaletteFinder::isInsideAreaOfItsColor(int32_t x, int32_t y) const
{
    const uint32_t* px = workingImage->data;
    const int64_t i = x + int64_t(y) * width;
    const uint32_t c = px[i];
    return (x == 0 || px[i - 1] == c) && (x == width - 1 || px[i + 1] == c) && (y == 0 || px[i - width] == c)
           && (y == height - 1 || px[i + width] == c);
}

// The colours are compared as the bytes the palette ends in, so the colour found
// differs from every given one.
bool PaletteFinder::farthestPixelColor(const Color4f* others, int32_t count, float beyond, bool onlyAreaColors,
                                       Color4f& color) const
{
    std::vector<Color4f> rounded(static_cast<size_t>(count));
    for (int32_t j = 0; j < count; ++j)
        rounded[size_t(j)] = Color4f::fromPacked(others[j].toPacked(255.0f, 0.5f));
    const uint32_t* px = workingImage->data;
    float farthest = beyond;
    bool found = false;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const Color4f p = pixelColor(px[x + int64_t(y) * width]);
            float nearest = 1e30f;
            for (size_t j = 0; j < rounded.size() && nearest > farthest; ++j)
                nearest = std::min(nearest, distance2(p, rounded[j]));
            if (nearest > farthest && (!onlyAreaColors || isInsideAreaOfItsColor(x, y))) {
                farthest = nearest;
                color = p;
                found = true;
            }
        }
    }
    return found;
}

// A colour that won no pixel names none of the picture's colours, and one that rounds
// to the bytes of an earlier one would be offered twice: each takes the colour of an
// area of the picture farthest from the rest of the palette. Only an area's colour
// qualifies: the pixels along edges are blends of the colours beside them, and a
// palette colour made from them would cut slivers out of every edge. True when a
// colour changed; a colour left as it was leaves the palette at the end.
bool PaletteFinder::makeColorsDistinct(int32_t k)
{
    Color4f* colors = palette->colors.data;
    bool changed = false;
    std::vector<Color4f> others;
    for (int32_t j = 0; j < k; ++j) {
        const uint32_t bytes = colors[j].toPacked(255.0f, 0.5f);
        bool repeated = !(weights[j] > 0.0f);
        for (int32_t i = 0; i < j && !repeated; ++i)
            repeated = colors[i].toPacked(255.0f, 0.5f) == bytes;
        if (!repeated)
            continue;
        others.clear();
        for (int32_t i = 0; i < k; ++i)
            if (i != j)
                others.push_back(colors[i]);
        Color4f replacement;
        if (farthestPixelColor(others.data(), int32_t(others.size()), 0.0f, true, replacement)
            && replacement.toPacked(255.0f, 0.5f) != bytes) {
            colors[j] = replacement;
            changed = true;
        }
    }
    return changed;
}

// Keeps the first colour of each byte value that some pixel is labelled with, in
// order; the labels follow. Returns the number of colours kept.
int32_t PaletteFinder::dropEmptyAndRepeatedColors(int32_t k)
{
    int32_t* labels = pixelMap->labels.data;
    const int64_t n = int64_t(width) * height;
    std::vector<uint8_t> used(size_t(k), 0);
    for (int64_t i = 0; i < n; ++i)
        used[size_t(labels[i])] = 1;
    // The kept colours' byte values, each with its new index: a repeated value finds the
    // index of its first colour, as in a palette's own map.
    Palette byBytes;
    std::vector<int32_t> newIndex(size_t(k), -1);
    std::vector<Color4f> kept;
    for (int32_t j = 0; j < k; ++j) {
        if (!used[size_t(j)])
            continue;
        newIndex[size_t(j)] = byBytes.indexForColor(palette->colors[j].toPacked(255.0f, 0.5f));
        if (newIndex[size_t(j)] == int32_t(kept.size()))
            kept.push_back(palette->colors[j]);
    }
    const int32_t m = int32_t(kept.size());
    if (m == k)
        return k;
    for (int64_t i = 0; i < n; ++i)
        labels[i] = newIndex[size_t(labels[i])];
    palette->colors.resize(m);
    for (int32_t j = 0; j < m; ++j)
        palette->colors[j] = kept[size_t(j)];
    return m;
}

void PaletteFinder::labelNearest(const Color4f* colors, int32_t k)
{
    const uint32_t* px = workingImage->data;
    int32_t* labels = pixelMap->labels.data;
    const int64_t n = workingImage->pixelCount();
    for (int64_t i = 0; i < n; ++i) {
        const Color4f p = pixelColor(px[i]);
        int32_t best = 0;
        float bestDistance = distance2(p, colors[0]);
        for (int32_t j = 1; j < k; ++j) {
            const float dj = distance2(p, colors[j]);
            if (dj < bestDistance) {
                bestDistance = dj;
                best = j;
            }
        }
        labels[i] = best;
    }
}

float PaletteFinder::updateColors(int32_t k)
{
    // The sums run over the whole image, so they are kept in double: in single
    // precision a large flat area drifts by a fraction of a byte level.
    double sums[kMaxColors][4] = {};
    double weightSums[kMaxColors] = {};
    const uint32_t* px = workingImage->data;
    const int32_t* labels = pixelMap->labels.data;
    const bool weighted = shared->is_anti_aliased != 0;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const int64_t i = x + int64_t(y) * width;
            const double w = weighted ? edgeImage->weightAt(x, y) : 1.0;
            const Color4f p = pixelColor(px[i]);
            double* s = sums[labels[i]];
            for (int c = 0; c < 4; ++c)
                s[c] += double(p[c]) * w;
            weightSums[labels[i]] += w;
        }
    }
    float change = 0.0f;
    for (int32_t j = 0; j < k; ++j) {
        weights[j] = float(weightSums[j]);
        Color4f& nc = newColors[j];
        for (int c = 0; c < 4; ++c)
            // A colour that won no pixel keeps its place rather than turn transparent black.
            nc[c] = weightSums[j] > 0.0 ? float(sums[j][c] / weightSums[j]) : palette->colors[j][c];
        for (int c = 0; c < 4; ++c)
            change = std::max(change, std::fabs(nc[c] - palette->colors[j][c]));
        palette->colors[j] = nc;
    }
    return change;
}

double PaletteFinder::scoreError()
{
    boundaryBand->compute(bandLevels);
    const uint32_t* px = workingImage->data;
    const int32_t* labels = pixelMap->labels.data;
    const uint8_t* band = boundaryBand->band.data;
    const bool antiAliased = shared->is_anti_aliased != 0;

    // Labels are palette indices here; the unmixer's own sources are put back after.
    PixelSegmentation* const indexSource = unmixer->indexSource;
    PixelSegmentation* const colorSource = unmixer->colorSource;
    Array1D<Shape>* const shapeSource = unmixer->shapeSource;
    const int32_t labelMode = unmixer->labelMode;
    const uint8_t usePaletteColors = unmixer->usePaletteColors;
    unmixer->setPaletteLabels();
    double sum = 0.0;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const int64_t i = x + int64_t(y) * width;
            const Color4f model = antiAliased && band[i] >= 1 ? unmixer->unmixPixel(x, y, -1, -1, nullptr, false)
                                                              : palette->colors[labels[i]];
            sum += double(distance2(model, pixelColor(px[i])));
        }
    }
    unmixer->indexSource = indexSource;
    unmixer->colorSource = colorSource;
    unmixer->shapeSource = shapeSource;
    unmixer->labelMode = labelMode;
    unmixer->usePaletteColors = usePaletteColors;
    boundaryBand->band.clear();
    return sum;
}

int PaletteFinder::findPalette(int32_t k)
{
    if (k < 1 || k > kMaxColors) {
        std::cerr << "PaletteFinder::findPalette: colour count " << k << " not within [1, " << kMaxColors << "]"
                  << std::endl;
        return 1;
    }
    // A working image of another size than the prepared one was never announced by
    // invalidate(); its histogram would describe the wrong pixels.
    if (!prepared || width != workingImage->width || height != workingImage->height)
        prepare();
    initialiseColors(k);

    for (int r = 0; r < kRounds; ++r) {
        reportProgressScaled50(1, k, r, kRounds);
        labelNearest(palette->colors.data, k);
        if (updateColors(k) < kConvergence)
            break;
    }

    // Replaced colours are refined by further rounds, as many at most; after the last
    // replacement the colours differ, and the labels that the score reads follow them.
    bool replaced = false;
    for (int r = 0; makeColorsDistinct(k); ++r) {
        replaced = true;
        if (r == kRounds)
            break;
        labelNearest(palette->colors.data, k);
        updateColors(k);
    }
    if (replaced)
        labelNearest(palette->colors.data, k);

    // The palette is shorter than asked for when the picture has fewer colours; it is
    // scored as the palette of the colours it holds.
    const int32_t m = dropEmptyAndRepeatedColors(k);
    palette->cost = float(std::log10(scoreError() + 1.0) + double(m - 2) * double(cost_per_color));
    for (int32_t j = 0; j < m; ++j)
        palette->colors[j] = Color4f::fromPacked(palette->colors[j].toPacked(255.0f, 0.5f));
    palette->rebuildMap();
    results[k] = *palette;
    return 0;
}

int PaletteFinder::getPalette(int32_t k, Palette& target)
{
    if (k < 0 || k > kMaxColors)
        return 1;
    target = results[k];
    return 0;
}

int PaletteFinder::assignPixelsToPalette()
{
    const int32_t k = palette->colors.size;
    if (k < 1) {
        std::cerr << "PaletteFinder::assignPixelsToPalette: the palette is empty" << std::endl;
        return 1;
    }
    pixelMap->labels.resize(workingImage->width, workingImage->height);
    pixelMap->resetParents();
    labelNearest(palette->colors.data, k);
    return 0;
}

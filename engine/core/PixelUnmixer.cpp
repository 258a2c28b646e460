#include "PixelUnmixer.h"

#include "CoreEngine.h"
#include "NeighbourTables.h"
#include "Palette.h"
#include "PixelMap.h"
#include "PixelSegmentation.h"
#include "ShapeTable.h"

#include <cmath>
#include <cstring>
#include <iostream>

namespace {

constexpr int kLd = PixelUnmixer::kMaxEntries;
// Ridge added to the Gram matrix: keeps it positive definite when entry colours are
// equal or collinear, and pulls the weights slightly towards an even blend.
constexpr double kRidge = 0.01;
// Weights above this are taken as non-negative; below it they are pinned to 0.
constexpr double kNegativeTolerance = -0.0001;

// Row i of the in-place Cholesky factorisation below: its off-diagonal elements and its
// diagonal from the raw row i and the factor's rows above it. Row i reads nothing of
// the rows below, so a matrix that grows by a row keeps the factor of its earlier rows.
// A diagonal that is not positive prints `failure` and leaves the row's diagonal raw.
bool choleskyRow(double* m, int i, const char* failure)
{
    for (int j = 0; j < i; ++j) {
        double v = m[i + j * kLd];
        for (int k = 0; k < j; ++k)
            v -= m[i + k * kLd] * m[j + k * kLd];
        m[i + j * kLd] = v / m[j + j * kLd];
    }
    double d = m[i + i * kLd];
    for (int k = 0; k < i; ++k)
        d -= m[i + k * kLd] * m[i + k * kLd];
    if (!(d > 0.0)) {
        std::cerr << failure << std::endl;
        return false;
    }
    m[i + i * kLd] = std::sqrt(d);
    return true;
}

// In-place Cholesky factorisation of the lower triangle of the n x n column-major
// matrix m, row by row. A diagonal that is not positive prints `failure` and stops
// the factorisation there; the caller goes on with what the factor holds. Only the
// lower triangle is read or written.
bool choleskyInPlace(double* m, int n, const char* failure)
{
    for (int i = 0; i < n; ++i)
        if (!choleskyRow(m, i, failure))
            return false;
    return true;
}

// The same for an n x n matrix with n known when compiling, unrolled as the solve below
// is: the same operations in the same order.
template <int N> bool choleskyInPlaceOf(double* m, const char* failure)
{
#pragma GCC unroll 9
    for (int i = 0; i < N; ++i) {
#pragma GCC unroll 9
        for (int j = 0; j < i; ++j) {
            double v = m[i + j * kLd];
#pragma GCC unroll 9
            for (int k = 0; k < j; ++k)
                v -= m[i + k * kLd] * m[j + k * kLd];
            m[i + j * kLd] = v / m[j + j * kLd];
        }
        double d = m[i + i * kLd];
#pragma GCC unroll 9
        for (int k = 0; k < i; ++k)
            d -= m[i + k * kLd] * m[i + k * kLd];
        if (!(d > 0.0)) {
            std::cerr << failure << std::endl;
            return false;
        }
        m[i + i * kLd] = std::sqrt(d);
    }
    return true;
}

// The factorisation of the Gram matrix, whose size is 3 to 9.
bool choleskyOfGram(double* m, int n, const char* failure)
{
    switch (n) {
    case 3: return choleskyInPlaceOf<3>(m, failure);
    case 4: return choleskyInPlaceOf<4>(m, failure);
    case 5: return choleskyInPlaceOf<5>(m, failure);
    case 6: return choleskyInPlaceOf<6>(m, failure);
    case 7: return choleskyInPlaceOf<7>(m, failure);
    case 8: return choleskyInPlaceOf<8>(m, failure);
    case 9: return choleskyInPlaceOf<9>(m, failure);
    default: return choleskyInPlace(m, n, failure);
    }
}

// Solves (L L') v = v in place with the lower factor L of an n x n matrix, n known when
// compiling: the loops unroll into one straight run of operations, the same ones in
// the same order as the loops make them, which keeps every value in a register and
// lets the processor start each row's products before the row above is solved.
template <int N> void choleskySolveOf(const double* __restrict l, double* __restrict v)
{
    double x[N];
#pragma GCC unroll 9
    for (int i = 0; i < N; ++i)
        x[i] = v[i];
#pragma GCC unroll 9
    for (int i = 0; i < N; ++i) {
        double s = x[i];
#pragma GCC unroll 9
        for (int k = 0; k < i; ++k)
            s -= l[i + k * kLd] * x[k];
        x[i] = s / l[i + i * kLd];
    }
#pragma GCC unroll 9
    for (int i = N - 1; i >= 0; --i) {
        double s = x[i];
#pragma GCC unroll 9
        for (int k = i + 1; k < N; ++k)
            s -= l[k + i * kLd] * x[k];
        x[i] = s / l[i + i * kLd];
    }
#pragma GCC unroll 9
    for (int i = 0; i < N; ++i)
        v[i] = x[i];
}

// Solves (L L') v = v in place with the lower factor L of choleskyInPlace (v is not
// part of L).
void choleskySolve(const double* l, int n, double* v)
{
    switch (n) {
    case 1: choleskySolveOf<1>(l, v); return;
    case 2: choleskySolveOf<2>(l, v); return;
    case 3: choleskySolveOf<3>(l, v); return;
    case 4: choleskySolveOf<4>(l, v); return;
    case 5: choleskySolveOf<5>(l, v); return;
    case 6: choleskySolveOf<6>(l, v); return;
    case 7: choleskySolveOf<7>(l, v); return;
    case 8: choleskySolveOf<8>(l, v); return;
    case 9: choleskySolveOf<9>(l, v); return;
    default: break;
    }
    for (int i = 0; i < n; ++i) {
        double s = v[i];
        for (int k = 0; k < i; ++k)
            s -= l[i + k * kLd] * v[k];
        v[i] = s / l[i + i * kLd];
    }
    for (int i = n - 1; i >= 0; --i) {
        double s = v[i];
        for (int k = i + 1; k < n; ++k)
            s -= l[k + i * kLd] * v[k];
        v[i] = s / l[i + i * kLd];
    }
}

// The matrix products below are a few dozen operations each: written out, since a
// library call costs more than the arithmetic, and a pixel is unmixed for every ring
// pixel of every merge candidate. Every sum runs as the reference BLAS runs it (each
// dot product from zero over its inner index upwards; a product with accumulating
// columns adds column after column), so the results do not depend on the BLAS at hand.

// The lower triangle of C := A'A for the 3 x n column-major A (leading dimension 3); C
// has leading dimension kLd. The factorisation and the solves read no other element.
void gramOf(const double* a, int n, double* c)
{
    for (int j = 0; j < n; ++j)
        for (int i = j; i < n; ++i) {
            double t = 0.0;
            for (int l = 0; l < 3; ++l)
                t += a[l + 3 * i] * a[l + 3 * j];
            c[i + j * kLd] = t;
        }
}

// C := A B for the m x k A and the k x m B; all three column-major with leading dimension kLd.
void productOf(const double* a, const double* b, int m, int k, double* c)
{
    for (int j = 0; j < m; ++j) {
        double* column = c + j * kLd;
        for (int i = 0; i < m; ++i)
            column[i] = 0.0;
        for (int l = 0; l < k; ++l) {
            const double t = b[l + j * kLd];
            for (int i = 0; i < m; ++i)
                column[i] += t * a[i + l * kLd];
        }
    }
}

// y := alpha A'x + y0 for the rows x cols column-major A (leading dimension ld), with
// y0 the old y when accumulate is set, else 0.
void transposedTimes(const double* a, int ld, int rows, int cols, const double* x, double alpha, bool accumulate,
                     double* y)
{
    for (int j = 0; j < cols; ++j) {
        double t = 0.0;
        for (int i = 0; i < rows; ++i)
            t += a[i + j * ld] * x[i];
        y[j] = (accumulate ? y[j] : 0.0) + alpha * t;
    }
}

// y := A x for the 3 x n column-major A (leading dimension 3).
void colorTimes(const double* a, int n, const double* x, double* y)
{
    for (int i = 0; i < 3; ++i)
        y[i] = 0.0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < 3; ++i)
            y[i] += x[j] * a[i + 3 * j];
}

} // namespace

PixelUnmixer::PixelUnmixer(CoreEngine* engine)
    : workingImage(&engine->workingImage)
    , pixelMap(&engine->pixelMap)
    , palette(&engine->palette)
{
    reset();
}

void PixelUnmixer::reset()
{
    neighbourCount = 0;
    for (int k = 0; k < kMaxEntries; ++k) {
        neighbourIndex[k] = -1;
        weights[k] = 0.0;
        projections[k] = 0.0;
        multipliers[k] = 0.0;
        rhs[k] = 0.0;
        active[k] = 0;
    }
    std::memset(colorMatrix, 0, sizeof colorMatrix);
    std::memset(gram, 0, sizeof gram);
    std::memset(constraints, 0, sizeof constraints);
    std::memset(solvedColumns, 0, sizeof solvedColumns);
    std::memset(schur, 0, sizeof schur);
    std::memset(pixelColor, 0, sizeof pixelColor);
    std::memset(modelColor, 0, sizeof modelColor);
    // Constraint row 0 is the sum of the weights; it never changes.
    for (int j = 0; j < kMaxEntries; ++j)
        constraints[0 + j * kLd] = 1.0;
    constraintCount = 0;
}

void PixelUnmixer::setSegmentationSource(bool usePalette, PixelSegmentation* segmentation)
{
    usePaletteColors = usePalette ? 1 : 0;
    indexSource = segmentation;
    colorSource = segmentation;
    labelMode = usePalette ? 1 : 0;
}

void PixelUnmixer::setShapeSource(Array1D<Shape>* shapes)
{
    shapeSource = shapes;
    labelMode = shapes ? 2 : 0;
    usePaletteColors = shapes ? 1 : 0;
}

void PixelUnmixer::setPaletteLabels()
{
    indexSource = nullptr;
    colorSource = nullptr;
    shapeSource = nullptr;
    labelMode = 0;
    usePaletteColors = 1;
}

int32_t PixelUnmixer::mappedLabelAt(int32_t x, int32_t y, int32_t substitute, int32_t replaced)
{
    const int32_t label = pixelMap->labelAtSubstituted(x, y, substitute, replaced);
    if (label < 0)
        return label;
    switch (labelMode) {
    case 1: return indexSource->segment(label).paletteIndex;
    case 2: return shapeSource->data[label].paletteIndex;
    default: return label;
    }
}

int PixelUnmixer::collectNeighbours(int32_t x, int32_t y, int32_t substitute, int32_t replaced, bool use24)
{
    int n = 0;
    neighbourIndex[0] = mappedLabelAt(x, y, substitute, replaced);
    if (neighbourIndex[0] >= 0)
        n = 1;
    const int count = use24 ? 24 : 8;
    const int32_t* dx = use24 ? NeighbourTables::dx24 : NeighbourTables::dx8;
    const int32_t* dy = use24 ? NeighbourTables::dy24 : NeighbourTables::dy8;
    for (int i = 0; i < count && n < kMaxEntries; ++i) {
        const int32_t label = mappedLabelAt(x + dx[i], y + dy[i], substitute, replaced);
        if (label < 0)
            continue;
        bool known = false;
        for (int k = 0; k < n && !known; ++k)
            known = neighbourIndex[k] == label;
        if (!known)
            neighbourIndex[n++] = label;
    }
    for (int k = n; k < kMaxEntries; ++k)
        neighbourIndex[k] = -1;
    neighbourCount = n;
    return n;
}

Color4f PixelUnmixer::entryColor(int k) const
{
    // Without a segmentation to ask, the labels can only be palette indices.
    if (usePaletteColors || !colorSource)
        return palette->colors.data[neighbourIndex[k]];
    return colorSource->segmentColor(neighbourIndex[k]);
}

Color4f PixelUnmixer::unmixPixel(int32_t x, int32_t y, int32_t substitute, int32_t replaced, double* selfWeight,
                                 bool use24)
{
    const int n = collectNeighbours(x, y, substitute, replaced, use24);
    Color4f pixel;
    pixel.setFromPacked(workingImage->data[x + int64_t(y) * workingImage->width], 1.0f / 255.0f);

    for (int k = 0; k < kMaxEntries; ++k)
        weights[k] = 0.0;
    if (n < 2) {
        weights[0] = 1.0;
        if (selfWeight)
            *selfWeight = 1.0;
        // Without any labelled entry nothing explains the pixel but itself.
        return n == 1 ? entryColor(0) : pixel;
    }
    if (n == 2)
        return unmixTwo(pixel, selfWeight);

    for (int c = 0; c < 4; ++c)
        pixelColor[c] = double(pixel[c]);
    buildGram(n);
    solveBlend(n);
    if (selfWeight)
        *selfWeight = weights[0];
    Color4f result;
    result.b = float(modelColor[0]);
    result.g = float(modelColor[1]);
    result.r = float(modelColor[2]);
    result.a = pixel.a;
    return result;
}

// Two entries: the blend c0 + t (c1 - c0) nearest to the pixel over all four channels,
// with the ridge's pull towards t = 0.5 in closed form.
Color4f PixelUnmixer::unmixTwo(const Color4f& pixel, double* selfWeight)
{
    const Color4f c0 = entryColor(0);
    const Color4f c1 = entryColor(1);
    Color4f d;
    float dd = 0.0f;
    float pd = 0.0f;
    for (int c = 0; c < 4; ++c) {
        d[c] = c1[c] - c0[c];
        dd += d[c] * d[c];
        pd += (pixel[c] - c0[c]) * d[c];
    }
    if (!(dd > 0.0f)) {
        weights[0] = weights[1] = 0.5;
        if (selfWeight)
            *selfWeight = 0.5;
        return c0;
    }
    const float t = pd / dd;
    long double shrunk = (long double)t + 0.01L * (1.0L - 2.0L * (long double)t) / ((long double)dd + 0.02L);
    if (shrunk < 0.0L)
        shrunk = 0.0L;
    if (shrunk > 1.0L)
        shrunk = 1.0L;
    weights[0] = double(1.0L - shrunk);
    weights[1] = double(shrunk);
    if (selfWeight)
        *selfWeight = weights[0];
    const float tf = float(shrunk);
    Color4f result;
    for (int c = 0; c < 4; ++c)
        result[c] = c0[c] + tf * d[c];
    return result;
}

void PixelUnmixer::buildGram(int n)
{
    for (int k = 0; k < n; ++k) {
        const Color4f c = entryColor(k);
        colorMatrix[0 + 3 * k] = double(c.b);
        colorMatrix[1 + 3 * k] = double(c.g);
        colorMatrix[2 + 3 * k] = double(c.r);
    }
    gramOf(colorMatrix, n, gram);
    for (int k = 0; k < n; ++k)
        gram[k + k * kLd] += kRidge;
    choleskyOfGram(gram, n, "Cholesky decomposition of A failed.");
}

// Minimises |A w - x|^2 + 0.01 |w|^2 under sum(w) = 1, then pins the most negative
// free weight to 0 and solves again until no weight is below the tolerance.
//
// A round adds one constraint row and changes nothing the earlier rows were made
// from (G, the rows, b): their columns of Z, their rows of S and of its factor and
// their entries of Z'b would come out the same to the last bit, so each round finds
// the new row's only. After a failed factorisation of S the rows below the failure
// were never factored, and every round finds everything again.
void PixelUnmixer::solveBlend(int n)
{
    transposedTimes(colorMatrix, 3, 3, n, pixelColor, 1.0, false, rhs);
    for (int k = 0; k < n; ++k)
        active[k] = 0;
    int m = 1;
    bool factored = true;
    for (;;) {
        if (factored) {
            const int r = m - 1;
            double* z = solvedColumns + r * kLd;
            for (int j = 0; j < n; ++j)
                z[j] = constraints[r + j * kLd];
            choleskySolve(gram, n, z);
            // Row r of S = C Z, each element summed as the full product sums it.
            for (int j = 0; j <= r; ++j) {
                double t = 0.0;
                for (int l = 0; l < n; ++l)
                    t += solvedColumns[l + j * kLd] * constraints[r + l * kLd];
                schur[r + j * kLd] = t;
            }
            transposedTimes(z, kLd, n, 1, rhs, 1.0, false, projections + r);
            factored = choleskyRow(schur, r, "Cholesky decomposition of S_neg failed.");
        } else {
            for (int l = 0; l < m; ++l) {
                double* z = solvedColumns + l * kLd;
                for (int j = 0; j < n; ++j)
                    z[j] = constraints[l + j * kLd];
                choleskySolve(gram, n, z);
            }
            productOf(constraints, solvedColumns, m, n, schur);
            transposedTimes(solvedColumns, kLd, n, m, rhs, 1.0, false, projections);
            choleskyInPlace(schur, m, "Cholesky decomposition of S_neg failed.");
        }
        for (int l = 0; l < m; ++l)
            multipliers[l] = projections[l];
        multipliers[0] -= 1.0; // the sum row's target; pinned rows have target 0
        choleskySolve(schur, m, multipliers);
        // w = G^-1 (b - C'lambda), the right-hand side made in place.
        for (int j = 0; j < n; ++j)
            weights[j] = rhs[j];
        transposedTimes(constraints, kLd, m, n, multipliers, -1.0, true, weights);
        choleskySolve(gram, n, weights);

        int worst = -1;
        for (int j = 0; j < n; ++j)
            if (!active[j] && weights[j] < 0.0 && (worst < 0 || weights[j] < weights[worst]))
                worst = j;
        // With m rows already (the sum and m - 1 pins) another pin would over-determine
        // the weights; that happens only after a failed factorisation.
        if (worst < 0 || !(weights[worst] < kNegativeTolerance) || m >= n)
            break;
        for (int j = 0; j < n; ++j)
            constraints[m + j * kLd] = j == worst ? 1.0 : 0.0;
        active[worst] = 1;
        ++m;
    }
    constraintCount = m;
    colorTimes(colorMatrix, n, weights, modelColor);
}

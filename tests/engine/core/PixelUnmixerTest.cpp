#include "PixelUnmixer.h"
#include "CoreEngine.h"
#include "NeighbourTables.h"
#include "Random15.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

uint32_t bgra(int b, int g, int r, int a = 255)
{
    return packBgra(uint8_t(b), uint8_t(g), uint8_t(r), uint8_t(a));
}

// A w x h engine whose labels are palette indices and whose pixels all carry `fill`.
struct UnmixFixture
{
    CoreEngine engine;
    PixelUnmixer& unmixer = engine.pixelUnmixer;

    UnmixFixture(int w, int h, const std::vector<int>& labels, const std::vector<uint32_t>& paletteBytes)
    {
        engine.workingImage.resize(w, h);
        engine.workingImage.fill(bgra(0, 0, 0));
        engine.pixelMap.init(w, h);
        for (int i = 0; i < w * h; ++i)
            engine.pixelMap.labels.data[i] = labels[i];
        engine.pixelMap.setMaxLabel(int32_t(paletteBytes.size()) - 1);
        engine.palette.colors.resize(int32_t(paletteBytes.size()));
        for (size_t i = 0; i < paletteBytes.size(); ++i)
            engine.palette.colors[int32_t(i)] = Color4f::fromPacked(paletteBytes[i]);
        NeighbourTables::setWidths(w, w);
        unmixer.setPaletteLabels();
    }
    void setPixel(int x, int y, uint32_t p) { engine.workingImage.at(x, y) = p; }
};

struct UnmixCase
{
    std::string name;
    std::vector<int> labels; // 3 x 3, the centre pixel is unmixed
    std::vector<uint32_t> palette;
    uint32_t centre;
    int entries;
    std::vector<double> weights; // in entry order: own label first
    double tolerance;
};

} // namespace

TEST(PixelUnmixer, WeightsForTypicalNeighbourhoods)
{
    const uint32_t red = bgra(0, 0, 250), blue = bgra(250, 0, 0), green = bgra(0, 250, 0);
    const std::vector<UnmixCase> cases = {
        {"one label", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {red}, bgra(10, 20, 30), 1, {1.0}, 0.0},
        {"two equal colours", {0, 0, 0, 0, 0, 1, 1, 1, 1}, {red, red}, red, 2, {0.5, 0.5}, 0.0},
        {"halfway between two colours",
         {0, 0, 0, 0, 0, 1, 1, 1, 1},
         {bgra(0, 0, 0), bgra(200, 100, 50)},
         bgra(100, 50, 25),
         2,
         {0.5, 0.5},
         0.0},
        // 0.3 red + 0.7 blue beside a far green: the ridge shifts the weights slightly.
        {"mix of two beside a far third",
         {2, 0, 0, 0, 0, 1, 1, 1, 1},
         {red, blue, green},
         bgra(175, 0, 75),
         3,
         {0.3, 0.7, 0.0},
         0.01},
        // Own colour exactly, two others around: only the ridge takes weight from it.
        {"own colour among others", {1, 1, 1, 2, 0, 2, 2, 2, 2}, {red, blue, green}, red, 3, {1.0, 0.0, 0.0}, 0.01},
    };
    for (const UnmixCase& c : cases) {
        UnmixFixture f(3, 3, c.labels, c.palette);
        f.setPixel(1, 1, c.centre);
        double self = -1.0;
        const Color4f model = f.unmixer.unmixPixel(1, 1, -1, -1, &self, false);
        ASSERT_EQ(f.unmixer.neighbourCount, c.entries) << c.name;
        EXPECT_EQ(f.unmixer.neighbourIndex[0], c.labels[4]) << c.name;
        for (int k = 0; k < c.entries; ++k)
            EXPECT_NEAR(f.unmixer.weights[k], c.weights[k], c.tolerance) << c.name << ", entry " << k;
        EXPECT_EQ(self, f.unmixer.weights[0]) << c.name;
        // The model is the weighted blend of the entry colours (B, G, R).
        for (int ch = 0; ch < 3; ++ch) {
            double blend = 0.0;
            for (int k = 0; k < c.entries; ++k)
                blend += f.unmixer.weights[k] * f.engine.palette.colors[f.unmixer.neighbourIndex[k]][ch];
            EXPECT_NEAR(model[ch], blend, 1e-6) << c.name << ", channel " << ch;
        }
    }
}

TEST(PixelUnmixer, SingleEntryReturnsTheSegmentColour)
{
    UnmixFixture f(3, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {bgra(10, 20, 30)});
    f.setPixel(1, 1, bgra(200, 200, 200));
    double self = 0.0;
    const Color4f model = f.unmixer.unmixPixel(1, 1, -1, -1, &self, false);
    EXPECT_EQ(self, 1.0);
    EXPECT_EQ(model.toPacked(), bgra(10, 20, 30));
}

TEST(PixelUnmixer, TwoColoursClampTheBlendToTheSegment)
{
    // A pixel beyond the own colour (away from the other) gets all the own weight.
    UnmixFixture f(3, 3, {0, 0, 0, 0, 0, 1, 1, 1, 1}, {bgra(100, 100, 100), bgra(200, 200, 200)});
    f.setPixel(1, 1, bgra(20, 20, 20));
    double self = 0.0;
    const Color4f model = f.unmixer.unmixPixel(1, 1, -1, -1, &self, false);
    EXPECT_EQ(self, 1.0);
    EXPECT_EQ(model.toPacked(), bgra(100, 100, 100));
}

TEST(PixelUnmixer, SubstitutionLooksAtOneLabelAsAnother)
{
    // Labels 0 (own) and 1 around; seen with 1 replaced by 0 the pixel has one entry.
    UnmixFixture f(3, 3, {1, 1, 1, 0, 0, 0, 0, 0, 0}, {bgra(0, 0, 0), bgra(250, 250, 250)});
    EXPECT_EQ(f.unmixer.collectNeighbours(1, 1, -1, -1, false), 2);
    EXPECT_EQ(f.unmixer.collectNeighbours(1, 1, 0, 1, false), 1);
    EXPECT_EQ(f.unmixer.neighbourIndex[0], 0);
    EXPECT_EQ(f.unmixer.neighbourIndex[1], -1);
}

TEST(PixelUnmixer, AtMostNineEntriesInTheNeighbourTableOrder)
{
    // 25 distinct labels in a 5 x 5 block: the own label, then the first eight of the
    // 24-neighbour table (the 3 x 3 ring in table order).
    std::vector<int> labels(25);
    std::vector<uint32_t> palette(25);
    Random15 rng(7);
    for (int i = 0; i < 25; ++i) {
        labels[i] = i;
        palette[i] = bgra(rng.next() & 255, rng.next() & 255, rng.next() & 255);
    }
    UnmixFixture f(5, 5, labels, palette);
    f.setPixel(2, 2, bgra(90, 90, 90));
    double self = 0.0;
    f.unmixer.unmixPixel(2, 2, -1, -1, &self, true);
    ASSERT_EQ(f.unmixer.neighbourCount, 9);
    EXPECT_EQ(f.unmixer.neighbourIndex[0], 12);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(f.unmixer.neighbourIndex[k + 1], (2 + NeighbourTables::dx24[k]) + 5 * (2 + NeighbourTables::dy24[k]));
    double sum = 0.0;
    for (int k = 0; k < 9; ++k)
        sum += f.unmixer.weights[k];
    EXPECT_NEAR(sum, 1.0, 1e-9);
}

TEST(PixelUnmixer, ImageBorderAndUnmappedLabelsAreSkipped)
{
    // Corner pixel: only three neighbours lie inside; a shape without palette index
    // (-1) contributes no entry.
    CoreEngine engine;
    engine.workingImage.resize(2, 2);
    engine.workingImage.fill(bgra(0, 0, 0));
    engine.pixelMap.init(2, 2);
    const int labels[4] = {0, 1, 2, 2};
    for (int i = 0; i < 4; ++i)
        engine.pixelMap.labels.data[i] = labels[i];
    engine.pixelMap.setMaxLabel(2);
    engine.palette.colors.resize(2);
    engine.palette.colors[0] = Color4f::fromPacked(bgra(0, 0, 0));
    engine.palette.colors[1] = Color4f::fromPacked(bgra(255, 255, 255));
    Array1D<Shape> shapes(3);
    shapes[0].paletteIndex = 1;
    shapes[1].paletteIndex = 0;
    shapes[2].paletteIndex = -1;
    NeighbourTables::setWidths(2, 2);
    PixelUnmixer& u = engine.pixelUnmixer;
    u.setShapeSource(&shapes);
    EXPECT_EQ(u.labelMode, 2);
    EXPECT_EQ(u.collectNeighbours(0, 0, -1, -1, false), 2);
    EXPECT_EQ(u.neighbourIndex[0], 1);
    EXPECT_EQ(u.neighbourIndex[1], 0);
    EXPECT_EQ(u.mappedLabelAt(0, 1, -1, -1), -1);
    EXPECT_EQ(u.mappedLabelAt(-1, 0, -1, -1), -1);
    u.setShapeSource(nullptr);
    EXPECT_EQ(u.labelMode, 0);
    EXPECT_EQ(u.usePaletteColors, 0);
}

TEST(PixelUnmixer, SegmentationSourceGivesLabelsAndColours)
{
    // Left column label 0 (grey 40), the rest label 1 (grey 200), as segment records.
    CoreEngine engine;
    engine.workingImage.resize(3, 3);
    engine.pixelMap.init(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            engine.workingImage.at(x, y) = x == 0 ? bgra(40, 40, 40) : bgra(200, 200, 200);
            engine.pixelMap.labels.at(x, y) = x == 0 ? 0 : 1;
        }
    engine.pixelMap.setMaxLabel(1);
    engine.pixelSegmentation.computeSegmentColors();
    engine.workingImage.at(1, 1) = bgra(120, 120, 120); // halfway, after the means were taken
    NeighbourTables::setWidths(3, 3);
    PixelUnmixer& u = engine.pixelUnmixer;

    // Segment colours: the record means of labels 1 (own, 200) and 0 (40).
    u.setSegmentationSource(false, &engine.pixelSegmentation);
    EXPECT_EQ(u.labelMode, 0);
    double self = 0.0;
    u.unmixPixel(1, 1, -1, -1, &self, false);
    ASSERT_EQ(u.neighbourCount, 2);
    EXPECT_EQ(u.neighbourIndex[0], 1);
    EXPECT_EQ(u.neighbourIndex[1], 0);
    EXPECT_NEAR(self, (120.0 - 40.0) / (200.0 - 40.0), 0.02);

    // Palette colours through the records' palette indices: label 1 -> entry 0 (black),
    // label 0 -> entry 1 (white).
    engine.palette.colors.resize(2);
    engine.palette.colors[0] = Color4f::fromPacked(bgra(0, 0, 0));
    engine.palette.colors[1] = Color4f::fromPacked(bgra(255, 255, 255));
    engine.pixelSegmentation.segment(0).paletteIndex = 1;
    engine.pixelSegmentation.segment(1).paletteIndex = 0;
    u.setSegmentationSource(true, &engine.pixelSegmentation);
    EXPECT_EQ(u.labelMode, 1);
    EXPECT_EQ(u.mappedLabelAt(0, 0, -1, -1), 1);
    EXPECT_EQ(u.mappedLabelAt(2, 0, -1, -1), 0);
    u.unmixPixel(1, 1, -1, -1, &self, false);
    ASSERT_EQ(u.neighbourCount, 2);
    EXPECT_EQ(u.neighbourIndex[0], 0);
    EXPECT_NEAR(self, 1.0 - 120.0 / 255.0, 0.02);
}

// Random palettes of 3 to 9 colours around random pixels: the weights always sum to 1,
// none is noticeably negative, no factorisation fails, and the constraint rows never
// outnumber the weights.
TEST(PixelUnmixer, RandomBlendsAreValid)
{
    Random15 rng(12345);
    auto byte = [&rng]() { return rng.next() & 255; };
    testing::internal::CaptureStderr();
    int pinnedSolves = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const int n = 3 + trial % 7;
        std::vector<int> labels(25);
        for (int i = 0; i < 25; ++i)
            labels[i] = i < n ? i : rng.next() % n;
        std::swap(labels[0], labels[12]); // own label 0 at the centre
        std::vector<uint32_t> palette(n);
        for (int k = 0; k < n; ++k)
            palette[k] = bgra(byte(), byte(), byte(), byte());
        UnmixFixture f(5, 5, labels, palette);
        // Half the pixels lie inside the colours' hull, half anywhere.
        f.setPixel(2, 2, trial % 2 ? bgra(byte(), byte(), byte()) : palette[rng.next() % n]);
        double self = 0.0;
        f.unmixer.unmixPixel(2, 2, -1, -1, &self, true);
        ASSERT_EQ(f.unmixer.neighbourCount, n);
        double sum = 0.0;
        for (int k = 0; k < n; ++k) {
            EXPECT_GE(f.unmixer.weights[k], -1e-4) << "trial " << trial;
            sum += f.unmixer.weights[k];
        }
        EXPECT_NEAR(sum, 1.0, 1e-9) << "trial " << trial;
        EXPECT_LE(f.unmixer.constraintCount, n);
        if (f.unmixer.constraintCount > 2)
            ++pinnedSolves;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_GT(pinnedSolves, 100); // the active-set loop was really exercised
}

namespace {

// The blend solve as its description reads, everything found again in every round: the
// columns G^-1 c_k of all constraint rows, S = C Z, r = Z'b, the factor of S. Each sum
// runs in the order of the unmixer's products. Returns the weights; the model's B, G, R
// go to model.
std::vector<double> fullBlendSolve(const std::vector<Color4f>& entries, const Color4f& pixel, double model[3])
{
    const int n = int(entries.size());
    using Matrix = std::vector<std::vector<double>>; // [row][column]
    auto a = [&](int channel, int k) { return double(entries[size_t(k)][channel]); };
    const double x[3] = {double(pixel.b), double(pixel.g), double(pixel.r)};
    auto cholesky = [](Matrix& m, int size) {
        for (int i = 0; i < size; ++i) {
            for (int j = 0; j < i; ++j) {
                double v = m[i][j];
                for (int k = 0; k < j; ++k)
                    v -= m[i][k] * m[j][k];
                m[i][j] = v / m[j][j];
            }
            double d = m[i][i];
            for (int k = 0; k < i; ++k)
                d -= m[i][k] * m[i][k];
            ASSERT_GT(d, 0.0);
            m[i][i] = std::sqrt(d);
        }
    };
    auto solve = [](const Matrix& l, int size, std::vector<double>& v) {
        for (int i = 0; i < size; ++i) {
            double s = v[size_t(i)];
            for (int k = 0; k < i; ++k)
                s -= l[i][k] * v[size_t(k)];
            v[size_t(i)] = s / l[i][i];
        }
        for (int i = size - 1; i >= 0; --i) {
            double s = v[size_t(i)];
            for (int k = i + 1; k < size; ++k)
                s -= l[k][i] * v[size_t(k)];
            v[size_t(i)] = s / l[i][i];
        }
    };
    Matrix g(static_cast<size_t>(n), std::vector<double>(static_cast<size_t>(n)));
    std::vector<double> b(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            double t = 0.0;
            for (int c = 0; c < 3; ++c)
                t += a(c, i) * a(c, j);
            g[i][j] = t + (i == j ? 0.01 : 0.0);
        }
        double t = 0.0;
        for (int c = 0; c < 3; ++c)
            t += a(c, i) * x[c];
        b[size_t(i)] = 0.0 + 1.0 * t;
    }
    cholesky(g, n);
    Matrix rows = {std::vector<double>(size_t(n), 1.0)};
    std::vector<bool> pinned(size_t(n), false);
    std::vector<double> w;
    for (;;) {
        const int m = int(rows.size());
        Matrix z = rows; // z[k]: G^-1 times row k
        for (auto& column : z)
            solve(g, n, column);
        Matrix s(static_cast<size_t>(m), std::vector<double>(static_cast<size_t>(m)));
        std::vector<double> lambda(static_cast<size_t>(m));
        for (int i = 0; i < m; ++i) {
            for (int j = 0; j < m; ++j) {
                double t = 0.0;
                for (int l = 0; l < n; ++l)
                    t += z[j][l] * rows[i][l];
                s[i][j] = t;
            }
            double t = 0.0;
            for (int l = 0; l < n; ++l)
                t += z[i][l] * b[size_t(l)];
            lambda[size_t(i)] = 0.0 + 1.0 * t;
        }
        lambda[0] -= 1.0;
        cholesky(s, m);
        solve(s, m, lambda);
        w.assign(size_t(n), 0.0);
        for (int j = 0; j < n; ++j) {
            double t = 0.0;
            for (int i = 0; i < m; ++i)
                t += rows[i][j] * lambda[size_t(i)];
            w[size_t(j)] = b[size_t(j)] + -1.0 * t;
        }
        solve(g, n, w);
        int worst = -1;
        for (int j = 0; j < n; ++j)
            if (!pinned[size_t(j)] && w[size_t(j)] < 0.0 && (worst < 0 || w[size_t(j)] < w[size_t(worst)]))
                worst = j;
        if (worst < 0 || !(w[size_t(worst)] < -0.0001) || m >= n)
            break;
        std::vector<double> row(size_t(n), 0.0);
        row[size_t(worst)] = 1.0;
        rows.push_back(row);
        pinned[size_t(worst)] = true;
    }
    for (int c = 0; c < 3; ++c) {
        model[c] = 0.0;
        for (int k = 0; k < n; ++k)
            model[c] += w[size_t(k)] * a(c, k);
    }
    return w;
}

} // namespace

// The unmixer finds only the new constraint row's part in each round of its solve; its
// weights and model are those of the solve that finds everything again, to the last bit.
TEST(PixelUnmixer, BlendSolveGivesTheFullSolvesWeightsToTheLastBit)
{
    Random15 rng(777);
    auto byte = [&rng]() { return rng.next() & 255; };
    int pinnedTwice = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const int n = 3 + trial % 7;
        std::vector<int> labels(25);
        for (int i = 0; i < 25; ++i)
            labels[i] = i < n ? i : rng.next() % n;
        std::swap(labels[0], labels[12]);
        std::vector<uint32_t> palette(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k)
            palette[size_t(k)] = bgra(byte(), byte(), byte());
        UnmixFixture f(5, 5, labels, palette);
        f.setPixel(2, 2, bgra(byte(), byte(), byte()));
        const Color4f model = f.unmixer.unmixPixel(2, 2, -1, -1, nullptr, true);
        ASSERT_EQ(f.unmixer.neighbourCount, n);
        std::vector<Color4f> entries;
        for (int k = 0; k < n; ++k)
            entries.push_back(f.engine.palette.colors[f.unmixer.neighbourIndex[k]]);
        double expected[3];
        const std::vector<double> weights =
            fullBlendSolve(entries, Color4f::fromPacked(f.engine.workingImage.at(2, 2)), expected);
        for (int k = 0; k < n; ++k)
            ASSERT_EQ(f.unmixer.weights[k], weights[size_t(k)]) << "trial " << trial << ", entry " << k;
        EXPECT_EQ(model.b, float(expected[0])) << "trial " << trial;
        EXPECT_EQ(model.g, float(expected[1])) << "trial " << trial;
        EXPECT_EQ(model.r, float(expected[2])) << "trial " << trial;
        if (f.unmixer.constraintCount > 2)
            ++pinnedTwice;
    }
    EXPECT_GT(pinnedTwice, 100); // rounds that reuse more than one earlier row
}

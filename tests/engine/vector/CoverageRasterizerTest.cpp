#include "CoverageRasterizer.h"
#include "CancelAtLook.h"
#include "CancelTaskException.h"
#include "CoreEngine.h"
#include "ShapeScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

using scene::bgra;
using scene::ShapeSpec;

namespace {

const uint32_t kRed = bgra(20, 30, 220);
const uint32_t kGreen = bgra(40, 200, 60);
const uint32_t kBlue = bgra(230, 50, 10);
const uint32_t kGrey = bgra(128, 128, 128);
const uint32_t kHalfClear = bgra(60, 90, 30, 128);

// Background with a rectangular hole holding a one-pixel hole of its own, and a
// region in the bottom-right corner that touches the frame; all nodes on pixel corners.
std::vector<ShapeSpec> tracedScene()
{
    return {
        {kGrey, {{0, 0}, {8, 0}, {8, 3}, {5, 3}, {5, 6}, {0, 6}}, -1},
        {kRed, scene::rectangle(1, 1, 4, 5), 0},
        {kBlue, scene::rectangle(5, 3, 8, 6), -1},
        {kGreen, scene::rectangle(2, 2, 3, 3), 1},
    };
}

// A background, a star-shaped region with nodes off the grid, a hole in it and a
// hole in the hole.
std::vector<ShapeSpec> offGridScene(double phase = 0.13)
{
    std::vector<Point2> star;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> radius(7.0, 9.5);
    for (int k = 0; k < 23; ++k) {
        const double t = phase + 2.0 * M_PI * k / 23;
        const double r = radius(rng);
        star.push_back({12.0 + r * std::cos(t), 11.0 + r * std::sin(t)});
    }
    return {
        {kGrey, scene::rectangle(0, 0, 24, 22), -1},
        {kRed, star, 0},
        {kBlue, scene::regularPolygon(12.2, 11.1, 4.3, 9, 0.3), 1},
        {kHalfClear, scene::regularPolygon(12.4, 10.9, 1.6, 5, 0.1), 2},
    };
}

struct Fixture
{
    std::unique_ptr<CoreEngine> engine = std::make_unique<CoreEngine>();
    std::unique_ptr<CoverageRasterizer> rasterizer;

    Fixture(int w, int h, const std::vector<ShapeSpec>& shapes, bool paint)
    {
        scene::build(*engine, w, h, shapes);
        if (paint)
            scene::paintCoverage(*engine, shapes);
        rasterizer = std::make_unique<CoverageRasterizer>(engine.get());
        rasterizer->prepare();
    }
};

double expectedPotential(const CoreEngine& engine, const std::vector<ShapeSpec>& shapes)
{
    double sum = 0.0;
    for (int y = 0; y < engine.workingImage.height; ++y)
        for (int x = 0; x < engine.workingImage.width; ++x) {
            double c[4];
            scene::coverageColor(shapes, x, y, c);
            const uint32_t p = engine.workingImage.at(x, y);
            for (int ch = 0; ch < 4; ++ch) {
                const double d = c[ch] - double(float((p >> (8 * ch)) & 0xffu) * (1.0f / 255.0f));
                sum += d * d;
            }
        }
    return 0.5 * sum;
}

// Cells whose polygons already add up to 1 within 0.001 skip the hole accounting, so
// a sliver of a hole below 0.001 pixel stays counted; near holes the model is exact
// to that much.
constexpr double kHoleSliver = 1.001e-3;

void expectModelMatchesCoverage(Fixture& f, const std::vector<ShapeSpec>& shapes, double tolerance, int rowStep = 1)
{
    const Array2D<Color4f>& model = f.rasterizer->modelColors();
    for (int y = 0; y < model.height; y += rowStep)
        for (int x = 0; x < model.width; ++x) {
            double c[4];
            scene::coverageColor(shapes, x, y, c);
            for (int ch = 0; ch < 4; ++ch)
                ASSERT_NEAR(model.at(x, y)[ch], c[ch], tolerance) << "pixel " << x << "," << y << " channel " << ch;
        }
}

} // namespace

TEST(CoverageRasterizer, NodesOnTracedCornersReproduceTheLabelColours)
{
    const std::vector<ShapeSpec> shapes = tracedScene();
    Fixture f(8, 6, shapes, false);
    // An image unlike the labels: a failed (neutralised) cell would then show.
    for (int64_t i = 0; i < f.engine->workingImage.pixelCount(); ++i)
        f.engine->workingImage.data[i] = bgra(int(i * 7 % 256), int(i * 13 % 256), 100, 255);
    f.rasterizer->prepare();
    const double p = f.rasterizer->computePotential();
    EXPECT_EQ(f.rasterizer->troubledCount(), 0);
    // Shape colours are single-precision, the reference is exact.
    EXPECT_NEAR(p, expectedPotential(*f.engine, shapes), 1e-5);
    expectModelMatchesCoverage(f, shapes, 1e-6);
    // Every shape fills the cells of its own pixels completely.
    EXPECT_NEAR(f.rasterizer->cellArea(2, 2, 3), 1.0, 1e-12);
    EXPECT_NEAR(f.rasterizer->cellArea(5, 3, 2), 1.0, 1e-12);
    EXPECT_NEAR(f.rasterizer->cellArea(0, 5, 0), 1.0, 1e-12);
}

TEST(CoverageRasterizer, PixelCutByALineMixesByArea)
{
    struct Case
    {
        double x0, x1; // the cut runs from (x0, 0) down to (x1, 4)
    };
    for (const Case& c : {Case{10.3, 10.3}, Case{9.2, 11.7}, Case{12.0, 8.5}, Case{4500.3, 4500.3}}) {
        const int width = c.x0 > 1000 ? 4600 : 20;
        const std::vector<ShapeSpec> shapes = {
            {kRed, {{0, 0}, {c.x0, 0}, {c.x1, 4}, {0, 4}}, -1},
            {kBlue, {{c.x0, 0}, {double(width), 0}, {double(width), 4}, {c.x1, 4}}, -1},
        };
        Fixture f(width, 4, shapes, true);
        f.rasterizer->computePotential();
        EXPECT_EQ(f.rasterizer->troubledCount(), 0);
        if (c.x0 == c.x1) {
            // a = 0.3 on the red side of the cut.
            const int col = int(std::floor(c.x0));
            const Color4f red = Color4f::fromPacked(kRed), blue = Color4f::fromPacked(kBlue);
            for (int ch = 0; ch < 4; ++ch)
                EXPECT_NEAR(f.rasterizer->modelColors().at(col, 2)[ch], 0.3 * red[ch] + 0.7 * blue[ch], 1e-6);
        } else {
            expectModelMatchesCoverage(f, shapes, 1e-6);
        }
    }
}

TEST(CoverageRasterizer, OffGridPolygonsWithNestedHolesMatchExactCoverage)
{
    for (double phase : {0.13, 0.9, 2.2}) {
        const std::vector<ShapeSpec> shapes = offGridScene(phase);
        Fixture f(24, 22, shapes, true);
        const double p = f.rasterizer->computePotential();
        EXPECT_EQ(f.rasterizer->troubledCount(), 0);
        expectModelMatchesCoverage(f, shapes, kHoleSliver);
        EXPECT_NEAR(p, expectedPotential(*f.engine, shapes), 5e-3 * p);
    }
}

TEST(CoverageRasterizer, HoleAwayFromTheEnclosingBoundaryLeavesTheRest)
{
    // A small diamond hole in the middle of a large region: in its cells the
    // enclosing shape has area 1 minus the hole's area.
    const std::vector<ShapeSpec> shapes = {
        {kGrey, scene::rectangle(0, 0, 12, 12), -1},
        {kGreen, {{6.5, 5.3}, {7.4, 6.5}, {6.5, 7.6}, {5.5, 6.5}}, 0},
    };
    Fixture f(12, 12, shapes, false);
    f.rasterizer->computePotential();
    EXPECT_EQ(f.rasterizer->troubledCount(), 0);
    expectModelMatchesCoverage(f, shapes, kHoleSliver);
    const double hole = scene::cellCoverage(shapes[1].loop, 6, 5);
    ASSERT_GT(hole, 0.3);
    const Color4f grey = Color4f::fromPacked(kGrey), green = Color4f::fromPacked(kGreen);
    for (int ch = 0; ch < 4; ++ch)
        EXPECT_NEAR(f.rasterizer->modelColors().at(6, 5)[ch], (1 - hole) * grey[ch] + hole * green[ch], 1e-6);
}

TEST(CoverageRasterizer, ReversedLoopIsTroubled)
{
    std::vector<ShapeSpec> shapes = offGridScene();
    Fixture forward(24, 22, shapes, true);
    forward.rasterizer->computePotential();
    EXPECT_FALSE(forward.rasterizer->isTroubled(1));

    Fixture f(24, 22, shapes, true);
    Shape& star = f.engine->shapeTable.shapes[1];
    for (int32_t a = 0, b = star.loop.size - 1; a < b; ++a, --b)
        std::swap(star.loop[a], star.loop[b]);
    f.rasterizer->computePotential();
    EXPECT_TRUE(f.rasterizer->isTroubled(1));
}

TEST(CoverageRasterizer, PotentialDependsOnNodePositionsAlone)
{
    const std::vector<ShapeSpec> shapes = offGridScene();
    Fixture f(24, 22, shapes, true);
    const double fresh = f.rasterizer->computePotential();

    // Move the star's nodes by more than a pixel, so its old cells lose their entries,
    // then back.
    ShapeTable& table = f.engine->shapeTable;
    const Shape& star = table.shapes[1];
    for (int32_t k = 0; k < star.loop.size; ++k)
        table.nodes[star.loop[k]].x += 2.6;
    const double moved = f.rasterizer->computePotential();
    EXPECT_NE(moved, fresh);
    // A pixel the boundary left shows its label colour again, not a stale mix.
    const Array2D<Color4f>& model = f.rasterizer->modelColors();
    const Color4f grey = Color4f::fromPacked(kGrey);
    int leftCells = 0;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 24; ++x)
            if (f.engine->pixelMap.labels.at(x, y) == 0 && f.rasterizer->isCellUntouched(0, x + 24 * y)) {
                for (int ch = 0; ch < 4; ++ch)
                    ASSERT_EQ(model.at(x, y)[ch], grey[ch]);
                ++leftCells;
            }
    EXPECT_GT(leftCells, 0);

    for (int32_t k = 0; k < star.loop.size; ++k)
        table.nodes[star.loop[k]].x -= 2.6;
    const double back = f.rasterizer->computePotential();
    EXPECT_EQ(back, fresh);

    CoverageRasterizer other(f.engine.get());
    other.prepare();
    EXPECT_EQ(other.computePotential(), fresh);
}

TEST(CoverageRasterizer, EdgesThroughGridCornersFinish)
{
    // A diamond whose edges run through grid corners, the same diamond a rounding
    // error away from them, and a square along grid lines with a diagonal cut.
    const std::vector<std::vector<Point2>> loops = {
        {{6, 1}, {11, 6}, {6, 11}, {1, 6}},
        {{6 + 1e-13, 1}, {11, 6 - 1e-14}, {6, 11 + 3e-15}, {1 - 1e-13, 6}},
        {{2, 2}, {10, 2}, {10, 10}, {2, 10}, {5, 7}},
        {{2.5, 2.5}, {9.5, 9.5}, {2.5, 9.5}},
    };
    for (const std::vector<Point2>& loop : loops) {
        const std::vector<ShapeSpec> shapes = {
            {kGrey, scene::rectangle(0, 0, 12, 12), -1},
            {kRed, loop, 0},
        };
        Fixture f(12, 12, shapes, true);
        f.rasterizer->computePotential();
        EXPECT_EQ(f.rasterizer->troubledCount(), 0);
        expectModelMatchesCoverage(f, shapes, kHoleSliver);
    }
}

TEST(CoverageRasterizer, NonFiniteNodesAreSkippedAndTroubled)
{
    std::vector<ShapeSpec> shapes = offGridScene();
    Fixture f(24, 22, shapes, true);
    ShapeTable& table = f.engine->shapeTable;
    const Shape& star = table.shapes[1];
    table.nodes[star.loop[3]].x = std::nan("");
    table.nodes[star.loop[7]].y = INFINITY;
    table.nodes[star.loop[9]].y = 1e300;
    const double p = f.rasterizer->computePotential();
    EXPECT_TRUE(std::isfinite(p));
    EXPECT_TRUE(f.rasterizer->isTroubled(1));
}

TEST(CoverageRasterizer, EntryPoolGrowsForLargeImagesWithFewNodes)
{
    // Three nested discs on a large image: few nodes, many crossed cells.
    const std::vector<ShapeSpec> shapes = {
        {kGrey, scene::rectangle(0, 0, 640, 600), -1},
        {kRed, scene::regularPolygon(320.3, 300.2, 290.7, 90), 0},
        {kBlue, scene::regularPolygon(320.1, 299.6, 200.4, 70), 1},
        {kGreen, scene::regularPolygon(319.8, 300.5, 120.2, 50), 2},
    };
    Fixture f(640, 600, shapes, false);
    f.rasterizer->computePotential();
    EXPECT_GT(f.rasterizer->entryCount(), f.rasterizer->initialEntryCapacity());
    EXPECT_GE(f.rasterizer->entryCapacity(), f.rasterizer->entryCount());
    EXPECT_EQ(f.rasterizer->troubledCount(), 0);
    expectModelMatchesCoverage(f, shapes, kHoleSliver, 37);
}

TEST(CoverageRasterizer, GradientMatchesCentralDifferences)
{
    const std::vector<ShapeSpec> shapes = offGridScene();
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    for (int trial = 0; trial < 3; ++trial) {
        Fixture f(24, 22, shapes, true);
        // Paint noise over the exact image so that every residual is non-zero.
        for (int64_t i = 0; i < f.engine->workingImage.pixelCount(); ++i)
            f.engine->workingImage.data[i] ^= uint32_t(rng() & 0x0f0f0f0fu);
        f.rasterizer->prepare();
        ShapeTable& table = f.engine->shapeTable;
        // Frame nodes stay on the frame; every other node moves at random.
        for (int32_t i = 0; i < table.nodeCount; ++i) {
            ContourNode& n = table.nodes[i];
            if (n.x > 0 && n.x < 24 && n.y > 0 && n.y < 22) {
                n.x += jitter(rng);
                n.y += jitter(rng);
            }
        }
        f.rasterizer->computePotential();
        std::vector<Point2> gradient(size_t(table.nodeCount));
        f.rasterizer->addGradient(gradient.data());

        // The frame nodes sit where the model is only one-sided differentiable (cells
        // beyond the frame do not exist); the smoother holds them in place.
        const double h = 1e-6;
        for (int32_t i = 4; i < table.nodeCount; ++i) {
            for (int axis = 0; axis < 2; ++axis) {
                double& v = axis == 0 ? table.nodes[i].x : table.nodes[i].y;
                const double keep = v;
                v = keep + h;
                const double plus = f.rasterizer->computePotential();
                v = keep - h;
                const double minus = f.rasterizer->computePotential();
                v = keep;
                const double numeric = (plus - minus) / (2 * h);
                const double analytic = axis == 0 ? gradient[size_t(i)].x : gradient[size_t(i)].y;
                EXPECT_NEAR(analytic, numeric, 1e-5 * std::max(std::fabs(numeric), 1e-2))
                    << "trial " << trial << " node " << i << " axis " << axis;
            }
        }
    }
}

// 48 star-like regions on a background: with small parts, the turning, the
// rasterization (loops split between parts), the modelling and the gradient are each
// split into several parts.
std::vector<ShapeSpec> manyRegionScene()
{
    std::vector<ShapeSpec> shapes{{kGrey, scene::rectangle(0, 0, 80, 60), -1}};
    const uint32_t colours[] = {kRed, kGreen, kBlue, kHalfClear};
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> radius(3.0, 4.4);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 8; ++col) {
            std::vector<Point2> star;
            for (int k = 0; k < 48; ++k) {
                const double t = 0.07 * (row + col) + 2.0 * M_PI * k / 48;
                const double r = radius(rng);
                star.push_back({col * 10 + 5.03 + r * std::cos(t), row * 10 + 4.97 + r * std::sin(t)});
            }
            shapes.push_back({colours[(row + col) % 4], star, 0});
        }
    return shapes;
}

// An evaluation looks at the cancel between the tasks of its long jobs and once
// between them: a cancel at any look ends it, and the next evaluation gives the
// potential and model of an uninterrupted one.
TEST(CoverageRasterizer, ACancelledEvaluationLeavesNothingTheNextOneReads)
{
    const std::vector<ShapeSpec> shapes = manyRegionScene();
    Fixture f(80, 60, shapes, true);
    f.engine->threadPool.setThreadCount(1);
    f.rasterizer->setSmallParts(16);
    f.rasterizer->prepare();
    double fresh = 0.0;
    int looks = 0;
    {
        CancelAtLook never(0);
        fresh = f.rasterizer->computePotential();
        looks = never.looks;
    }
    const Array2D<Color4f>& model = f.rasterizer->modelColors();
    const std::vector<Color4f> freshModel(model.data, model.data + model.pixelCount());
    ASSERT_GT(looks, 2);
    for (int at = 1; at <= looks; ++at) {
        {
            CancelAtLook cancel(at);
            EXPECT_THROW(f.rasterizer->computePotential(), CancelTaskException) << at;
        }
        EXPECT_EQ(f.rasterizer->computePotential(), fresh) << at;
        const Array2D<Color4f>& again = f.rasterizer->modelColors();
        for (int64_t i = 0; i < again.pixelCount(); ++i)
            for (int ch = 0; ch < 4; ++ch)
                ASSERT_EQ(again.data[i][ch], freshModel[size_t(i)][ch]) << at << " " << i;
    }
}

// Parts of 256 loop positions, and of 16, where the frame's long edges alone outweigh
// several parts (parts without an edge).
class CoverageRasterizerParts : public ::testing::TestWithParam<int>
{
};

TEST_P(CoverageRasterizerParts, ResultsAreTheSameForAnyThreadCount)
{
    const std::vector<ShapeSpec> shapes = manyRegionScene();
    Fixture f(80, 60, shapes, true);
    f.rasterizer->setSmallParts(GetParam());
    std::mt19937 rng(3);
    for (int64_t i = 0; i < f.engine->workingImage.pixelCount(); ++i)
        f.engine->workingImage.data[i] ^= uint32_t(rng() & 0x0f0f0f0fu);
    ShapeTable& table = f.engine->shapeTable;
    std::uniform_real_distribution<double> jitter(-0.4, 0.4);
    for (int32_t i = 0; i < table.nodeCount; ++i) {
        ContourNode& n = table.nodes[i];
        if (n.x > 0 && n.x < 80 && n.y > 0 && n.y < 60) {
            n.x += jitter(rng);
            n.y += jitter(rng);
        }
    }
    struct Result
    {
        double potential;
        std::vector<Point2> gradient;
        std::vector<Color4f> model;
        int32_t troubled;
    };
    auto run = [&](int32_t threads) {
        f.engine->threadPool.setThreadCount(threads);
        f.rasterizer->prepare();
        // Two evaluations: the second reuses the cell records of the first.
        f.rasterizer->computePotential();
        Result r;
        r.potential = f.rasterizer->computePotential();
        r.gradient.assign(size_t(table.nodeCount), Point2{});
        f.rasterizer->addGradient(r.gradient.data());
        const Array2D<Color4f>& model = f.rasterizer->modelColors();
        r.model.assign(model.data, model.data + model.pixelCount());
        r.troubled = f.rasterizer->troubledCount();
        return r;
    };
    const Result one = run(1);
    ASSERT_GT(one.gradient.size(), 2048u);
    for (int32_t threads : {2, 5, 8}) {
        const Result many = run(threads);
        EXPECT_EQ(std::memcmp(&one.potential, &many.potential, sizeof(double)), 0) << threads << " threads";
        EXPECT_EQ(one.troubled, many.troubled) << threads << " threads";
        ASSERT_EQ(one.gradient.size(), many.gradient.size());
        EXPECT_EQ(std::memcmp(one.gradient.data(), many.gradient.data(), one.gradient.size() * sizeof(Point2)), 0)
            << threads << " threads";
        EXPECT_EQ(std::memcmp(one.model.data(), many.model.data(), one.model.size() * sizeof(Color4f)), 0)
            << threads << " threads";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CoverageRasterizerParts, ::testing::Values(256, 16));

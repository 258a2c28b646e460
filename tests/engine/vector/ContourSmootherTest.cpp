/*
 * Tests the contour smoother on small traced scenes. Its analytic gradient is checked against
 * central differences of its potential, and full runs must recover known sub-pixel geometry.
 * Further tests pin down how it treats the frame, progress reports, invalid codes, corner
 * puncturing, initial placement and thread counts. Each test builds a fresh CoreEngine, may parse
 * a built-in config text, and traces shapes or a label map into the engine's shape table. It then
 * sets smoother fields before calling prepare and then usePhase or run. Helpers edit node
 * coordinates, state bits and edge records in the shape table directly so that every term of the
 * potential is present, and the thread tests rebuild the same brick wall per thread count and
 * compare results bit for bit.
 */
#include "ContourSmoother.h"
#include "BuiltInConfigTexts.h"
#include "CoreEngine.h"
#include "ShapeScene.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include "ProgressHook.h"
#include "StageProgressListener.h"

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

using scene::bgra;
using scene::ShapeSpec;

namespace {

// Packed colours for the test shapes; kRed is given to two separate shapes in gradientScene.
const uint32_t kRed = bgra(20, 30, 220);
const uint32_t kBlue = bgra(230, 50, 10);
const uint32_t kGreen = bgra(40, 200, 60);
const uint32_t kGrey = bgra(128, 128, 128);
const uint32_t kYellow = bgra(10, 220, 230);

// A fresh engine per test or case keeps smoother fields, config and shape table set by one from
// reaching another.
std::unique_ptr<CoreEngine> newEngine()
{
    return std::make_unique<CoreEngine>();
}

// ASSERT_EQ inside a void helper returns only from this helper, so a failed parse marks the test
// failed while the caller goes on.
void useConfigText(CoreEngine& engine, int index)
{
    ASSERT_EQ(engine.parameterRegistry.parse(std::string(BuiltInConfigTexts::text(index))), 0);
}

// A blob with a hole, a neighbour touching the frame and two shapes of fewer than 8
// pixels, traced on a 24 x 20 label map.
std::vector<ShapeSpec> gradientScene()
{
    return {
        {kGrey, scene::rectangle(0, 0, 24, 20), -1},
        {kRed, scene::regularPolygon(10.2, 9.7, 7.3, 17, 0.2), 0},
        {kBlue, scene::regularPolygon(10.4, 9.9, 3.1, 9, 0.5), 1},
        {kGreen, {{18, 0}, {24, 0}, {24, 8}, {18, 8}}, -1},
        {kYellow, scene::rectangle(20, 13, 22, 16), 0},
        {kRed, scene::rectangle(3, 17, 4, 18), 0},
    };
}

// Checks computeGradient against central differences of potential at the current
// state, for every coordinate the smoother may move (frame nodes keep their frame
// coordinate; the image corners keep both).
void expectGradientMatches(CoreEngine& engine, ContourSmoother& smoother, const std::string& what)
{
    ShapeTable& table = engine.shapeTable;
    // The analytic gradient is taken once, at the unprobed state, before any coordinate is moved
    // below.
    smoother.potential();
    smoother.computeGradient();
    const Array1D<Point2> analytic = smoother.gradient();
    // Frame nodes take indices below borderNodeCount; the first leftBorderCount + rightBorderCount
    // of them sit on the vertical sides, so only their y is probed, and the rest only have x
    // probed.
    const int32_t frame = table.borderNodeCount();
    const int32_t vertical = table.leftBorderCount + table.rightBorderCount;
    // With h = 1e-6 the truncation error is of order h squared and the rounding error roughly
    // 2e-16 times the potential over h, both well below the 1e-5 relative tolerance.
    const double h = 1e-6;
    int checked = 0;
    for (int32_t i = 0; i < table.nodeCount; ++i) {
        for (int axis = 0; axis < 2; ++axis) {
            if (i < frame) {
                const bool verticalSide = i < vertical;
                if (verticalSide && axis == 0)
                    continue;
                if (!verticalSide && axis == 1)
                    continue;
                // Frame nodes with mark 3 are probed on neither axis.
                if (table.nodes[i].mark == 3)
                    continue;
            }
            // v aliases the node's own coordinate, so writing it moves the node that potential()
            // sees; restoring keep afterwards leaves the state exact for the next probe.
            double& v = axis == 0 ? table.nodes[i].x : table.nodes[i].y;
            const double keep = v;
            v = keep + h;
            const double plus = smoother.potential();
            v = keep - h;
            const double minus = smoother.potential();
            v = keep;
            // For example plus = 2.000003 and minus = 1.999999 give 4e-6 / 2e-6 = 2.
            const double numeric = (plus - minus) / (2 * h);
            const double a = axis == 0 ? analytic[i].x : analytic[i].y;
            // The bound is 1e-5 of the numeric value but never below 1e-7 (1e-5 times 1e-2), so
            // components near zero get an absolute floor instead of an impossibly tight relative
            // one.
            ASSERT_NEAR(a, numeric, 1e-5 * std::max(std::fabs(numeric), 1e-2))
                << what << ": node " << i << " axis " << axis;
            ++checked;
        }
    }
    // Requiring more than 50 probes catches a scene or index change that would silently skip most
    // nodes.
    EXPECT_GT(checked, 50);
}

} // namespace

TEST(ContourSmootherGradient, MatchesCentralDifferencesForEveryTerm)
{
    // Measurement and prior codes written into phase 0's slots.
    struct Case
    {
        int measurement;
        int prior;
    };
    // Each pair is run on its own engine; the error test below shows 7 rejected as a measurement
    // code and 2 as a prior code, so only valid codes appear here.
    const Case cases[] = {{0, 0}, {0, 1}, {0, 3}, {1, 3}, {1, 0}, {2, 3}, {2, 1}};
    // A fixed seed makes the pixel noise and node jitter the same on every run, so a failing case
    // reproduces.
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> jitter(-0.35, 0.35);
    const std::vector<ShapeSpec> shapes = gradientScene();
    for (const Case& c : cases) {
        auto engine = newEngine();
        scene::tracePolygons(*engine, shapes, 24, 20, true);
        // Noise so that every coverage residual is non-zero.
        for (int64_t i = 0; i < engine->workingImage.pixelCount(); ++i)
            engine->workingImage.data[i] ^= uint32_t(rng() & 0x0f0f0f0fu);
        ContourSmoother& smoother = engine->contourSmoother;
        // Phase 0's slots are set because usePhase(0) selects them; every weight and scale is
        // non-zero so each term shows in both potential and gradient.
        smoother.measurement_types[0] = c.measurement;
        smoother.prior_types[0] = c.prior;
        smoother.prior_strengths[0] = 1.7f;
        smoother.length_penalty_weights[0] = 0.6f;
        smoother.air_pressure_weight = 2.5f;
        smoother.anti_inv_pot_meas_scale = 1.5;
        smoother.anti_inv_pot_prior_scale = 1.5;
        // The node and edge edits below come after prepare and usePhase, so the state being
        // differentiated is the edited one.
        smoother.prepare(false);
        smoother.usePhase(0);

        ShapeTable& table = engine->shapeTable;
        // Only nodes from borderNodeCount on are jittered, by up to 0.35 per axis; frame nodes
        // keep their places.
        const int32_t frame = table.borderNodeCount();
        for (int32_t i = frame; i < table.nodeCount; ++i) {
            ContourNode& n = table.nodes[i];
            n.x += jitter(rng);
            n.y += jitter(rng);
            // Crossing marks, locks and a loose spring both inside and outside its
            // dead zone.
            if (i % 5 == 0)
                n.state |= 0x10;
            // lockCount cycles 2, 3, 1 for i = 7, 14, 21.
            if (i % 7 == 0)
                n.lockCount = uint8_t(1 + i % 3);
            // In the dead-zone test an offset of 0.69 costs nothing while 1.0 costs (1.0 - 0.7)^2,
            // so 0.9 plus jitter of up to 0.35 spreads these nodes across that threshold.
            if (c.measurement == 2 && i % 3 == 0)
                n.x += 0.9;
        }
        // Punctured corners carry no prior term.
        for (int32_t k = 0; k < table.shapes[1].loop.size; k += 4)
            table.shapes[1].edgeRecords[k].flag |= 0x1;
        // Step counts other than 1 weigh the prior's edges.
        for (int32_t k = 1; k < table.shapes[0].loop.size; k += 3)
            table.shapes[0].edgeRecords[k].stepCount = 2;
        expectGradientMatches(*engine, smoother,
                              "measurement " + std::to_string(c.measurement) + " prior " + std::to_string(c.prior));
    }
}

TEST(ContourSmootherGradient, ZeroLengthEdgesAndZeroWeightsStayFinite)
{
    auto engine = newEngine();
    scene::tracePolygons(*engine, gradientScene(), 24, 20, true);
    ContourSmoother& smoother = engine->contourSmoother;
    // Zero strength and zero area weight still evaluate the terms; a NaN from a degenerate edge
    // would survive the multiplication by zero and fail the checks below.
    smoother.prior_types[0] = 3;
    smoother.prior_strengths[0] = 0.0f;
    smoother.air_pressure_weight = 0.0f;
    smoother.prepare(false);
    smoother.usePhase(0);
    ShapeTable& table = engine->shapeTable;
    // Collapse one edge of every loop and mark its nodes as crossing nodes.
    for (int32_t s = 0; s < table.shapes.size; ++s) {
        const Shape& shape = table.shapes[s];
        // Loops shorter than 3 have no positions 1 and 2 to collapse.
        if (shape.loop.size < 3)
            continue;
        ContourNode& a = table.nodes[shape.loop[1]];
        ContourNode& b = table.nodes[shape.loop[2]];
        // The edge is collapsed only when both nodes are free, so no frame node is moved off its
        // traced place.
        if (shape.loop[1] >= table.borderNodeCount() && shape.loop[2] >= table.borderNodeCount()) {
            b.x = a.x;
            b.y = a.y;
        }
        // The crossing bit is set on position 1 even where its edge was left uncollapsed.
        a.state |= 0x10;
    }
    // A zero-length edge is where a length-normalised term could divide by zero; the potential and
    // every gradient component must stay finite.
    const double p = smoother.potential();
    EXPECT_TRUE(std::isfinite(p));
    smoother.computeGradient();
    for (int32_t i = 0; i < table.nodeCount; ++i) {
        ASSERT_TRUE(std::isfinite(smoother.gradient()[i].x)) << i;
        ASSERT_TRUE(std::isfinite(smoother.gradient()[i].y)) << i;
    }
}

namespace {

// Nodes that are neither image corners nor on the frame.
template <typename F> void forInteriorNodes(CoreEngine& engine, F f)
{
    ShapeTable& table = engine.shapeTable;
    for (int32_t i = table.borderNodeCount(); i < table.nodeCount; ++i)
        f(table.nodes[i]);
}

} // namespace

TEST(ContourSmootherRun, RecoversASubPixelEdge)
{
    // The two rectangles meet at x = 10.3, 0.3 pixel to the right of the pixel boundary at x = 10.
    const std::vector<ShapeSpec> shapes = {
        {kRed, {{0, 0}, {10.3, 0}, {10.3, 16}, {0, 16}}, -1},
        {kBlue, {{10.3, 0}, {20, 0}, {20, 16}, {10.3, 16}}, -1},
    };
    auto engine = newEngine();
    useConfigText(*engine, BuiltInConfigTexts::AdvancedModeText);
    scene::tracePolygons(*engine, shapes, 20, 16, true);
    engine->contourSmoother.run(true);
    // The edge's nodes; where the edge meets the frame, the junction's prior (its
    // frame edge is ten steps long) pulls it a little, so the two nodes nearest each
    // end are left out.
    ShapeTable& table = engine->shapeTable;
    int edgeNodes = 0;
    for (int32_t i = 0; i < table.nodeCount; ++i) {
        const ContourNode& n = table.nodes[i];
        // Traced y from 2 to 14 inclusive selects 13 nodes on the traced edge at x = 10, each of
        // which must end within 0.02 of 10.3.
        if (n.tracedX == 10.0f && n.tracedY >= 2 && n.tracedY <= 14) {
            EXPECT_NEAR(n.x, 10.3, 0.02) << "node at traced y " << n.tracedY;
            ++edgeNodes;
        }
    }
    EXPECT_EQ(edgeNodes, 13);
}

namespace {

// Largest distance from the circle of the points of a shape's fitted boundary:
// every curve sampled finely, every straight piece at its ends and middle.
double largestCircleDistance(CoreEngine& engine, int32_t s, double cx, double cy, double r)
{
    ShapeTable& table = engine.shapeTable;
    double worst = 0.0;
    // visit records the absolute radial error, the distance from the centre minus r, and keeps the
    // largest seen.
    auto visit = [&](const Point2& p) { worst = std::max(worst, std::fabs(std::hypot(p.x - cx, p.y - cy) - r)); };
    const Shape& shape = table.shapes[s];
    EXPECT_GT(shape.pieces.size, 0);
    for (int32_t k = 0; k < shape.pieces.size; ++k) {
        const BoundaryPiece& piece = shape.pieces[k];
        // Pieces of kind 0 are checked as straight segments between their start and end nodes; all
        // others are read as cubic curves from table.curves.
        if (piece.kind == 0) {
            const ContourNode& a = table.nodes[piece.startNode];
            const ContourNode& b = table.nodes[piece.endNode];
            for (double t : {0.0, 0.5, 1.0})
                visit({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        } else {
            const CubicBezier& curve = table.curves[piece.reference];
            // 65 samples, t = 0, 1/64, up to 1.
            for (int j = 0; j <= 64; ++j)
                visit(curve.pointAt(j / 64.0));
        }
    }
    return worst;
}

} // namespace

TEST(ContourSmootherRun, SmoothedAndFittedDiscLiesOnItsCircle)
{
    const double cx = 30.2, cy = 29.7, r = 20.3;
    // A circumradius of r / cos(pi / 1440) makes the apothem of the 1440-gon exactly r, so its
    // sides stay within about r * (1 / cos - 1), roughly 5e-5 pixel, of the circle.
    const std::vector<ShapeSpec> shapes = {
        {kGrey, scene::rectangle(0, 0, 60, 60), -1},
        {kBlue, scene::regularPolygon(cx, cy, r / std::cos(M_PI / 1440), 1440), 0},
    };
    auto engine = newEngine();
    useConfigText(*engine, BuiltInConfigTexts::AdvancedModeText);
    scene::tracePolygons(*engine, shapes, 60, 60, true);
    engine->contourSmoother.run(true);

    double nodeWorst = 0.0;
    // Shape index 1 is the disc, matching its entry's position in the list above.
    const Shape& disc = engine->shapeTable.shapes[1];
    for (int32_t k = 0; k < disc.loop.size; ++k) {
        const ContourNode& n = engine->shapeTable.nodes[disc.loop[k]];
        nodeWorst = std::max(nodeWorst, std::fabs(std::hypot(n.x - cx, n.y - cy) - r));
    }
    // Every smoothed node of the disc must lie within a quarter pixel of the circle.
    EXPECT_LT(nodeWorst, 0.25);

    // The fitter builds pieces for the disc from the smoothed nodes; straight pieces and sampled
    // curves must stay within the same quarter pixel.
    engine->bezierFitter.run();
    EXPECT_LT(largestCircleDistance(*engine, 1, cx, cy, r), 0.25);
}

TEST(ContourSmootherRun, StraightensAStaircaseWithoutAntiAliasing)
{
    // A 1:3 staircase: the boundary of the pixels whose centres lie below y = 8.2 + x / 3.
    const int w = 60, h = 30;
    // Labels are stored row by row, at index x + y * w.
    std::vector<int> labels(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            labels[size_t(x) + size_t(y) * w] = (y + 0.5 > 8.2 + (x + 0.5) / 3.0) ? 1 : 0;
    auto engine = newEngine();
    useConfigText(*engine, 7);
    scene::traceLabels(*engine, labels, w, h, {kRed, kBlue}, false);
    engine->contourSmoother.run(true);

    // The boundary nodes and their least-squares line. Where the boundary meets the
    // frame, its node may only slide along the frame; the nodes within 1.5 pixels of
    // it bend towards that end and are left out.
    std::vector<Point2> points;
    forInteriorNodes(*engine, [&](const ContourNode& n) {
        if (n.x > 1.5 && n.x < w - 1.5)
            points.push_back({n.x, n.y});
    });
    ASSERT_GT(points.size(), 10u);
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Point2& p : points) {
        sx += p.x;
        sy += p.y;
        sxx += p.x * p.x;
        sxy += p.x * p.y;
    }
    const double n = double(points.size());
    // Ordinary least squares: slope = (n Sxy - Sx Sy) / (n Sxx - Sx^2) and offset = (Sy - slope
    // Sx) / n.
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double offset = (sy - slope * sx) / n;
    // The fitted slope must match the staircase's 1/3 within 0.01.
    EXPECT_NEAR(slope, 1.0 / 3.0, 0.01);
    double worst = 0.0;
    for (const Point2& p : points)
        worst = std::max(worst, std::fabs(p.y - (offset + slope * p.x)) / std::sqrt(1 + slope * slope));
    EXPECT_LT(worst, 0.15);
}

TEST(ContourSmootherRun, ImageCornersNeverMoveAndFrameNodesStayOnTheFrame)
{
    // Three configurations; only the advanced-mode one traces with the last tracePolygons flag
    // set.
    for (int text : {BuiltInConfigTexts::AdvancedModeText, 7, 0}) {
        auto engine = newEngine();
        useConfigText(*engine, text);
        scene::tracePolygons(*engine, gradientScene(), 24, 20, text == BuiltInConfigTexts::AdvancedModeText);
        engine->contourSmoother.run(true);
        const ShapeTable& table = engine->shapeTable;
        const int32_t vertical = table.leftBorderCount + table.rightBorderCount;
        for (int32_t i = 0; i < table.borderNodeCount(); ++i) {
            const ContourNode& node = table.nodes[i];
            // A frame node counts as an image corner when it has mark 3 and its traced place is
            // one of the four corners of the 24 x 20 frame; both its coordinates must equal the
            // traced ones exactly.
            if (node.mark == 3 && (node.tracedX == 0 || node.tracedX == 24)
                && (node.tracedY == 0 || node.tracedY == 20)) {
                EXPECT_EQ(node.x, node.tracedX);
                EXPECT_EQ(node.y, node.tracedY);
            }
            // Vertical-side nodes keep x exactly and the rest keep y, and every frame node stays
            // inside [0, 24] x [0, 20].
            if (i < vertical)
                EXPECT_EQ(node.x, node.tracedX);
            else
                EXPECT_EQ(node.y, node.tracedY);
            EXPECT_GE(node.x, 0.0);
            EXPECT_LE(node.x, 24.0);
            EXPECT_GE(node.y, 0.0);
            EXPECT_LE(node.y, 20.0);
        }
    }
}

namespace {

struct ProgressRecorder : StageProgressListener
{
    std::vector<std::array<int, 3>> reports;
    // Returns false for every report; the test inspects only the recorded triples.
    bool onStageProgress(int module, int step, int value) override
    {
        reports.push_back({module, step, value});
        return false;
    }
};

} // namespace

TEST(ContourSmootherRun, ReportsProgressAndADisabledPhaseStillAdvancesIt)
{
    auto engine = newEngine();
    useConfigText(*engine, 7);
    scene::tracePolygons(*engine, gradientScene(), 24, 20, false);
    ContourSmoother& smoother = engine->contourSmoother;
    // Phase 1 is disabled but given the largest iteration cap; the expected 188, 500 * 30 / (30 +
    // 50) = 187.5 rounded, shows only the enabled phases 0 and 2 share the budget of 500.
    smoother.is_enabled[0] = 1;
    smoother.is_enabled[1] = 0;
    smoother.is_enabled[2] = 1;
    smoother.phaseSettings[0].cg_max_iter = 30;
    smoother.phaseSettings[1].cg_max_iter = 1000;
    smoother.phaseSettings[2].cg_max_iter = 50;
    ProgressRecorder recorder;
    // The reporter is global, so it is reset to nullptr after the run; otherwise later tests would
    // report into this destroyed local.
    setProgressReporter(&recorder);
    reportProgress(0, 0, 0); // a triple unlike the stage's first one
    // Clearing drops the triple just sent, so r starts with the smoother's own reports.
    recorder.reports.clear();
    smoother.run(true);
    setProgressReporter(nullptr);

    const auto& r = recorder.reports;
    ASSERT_GE(r.size(), 8u);
    // Expected order: start (8, -1, 0), step 0 at 0 then 1, step 1 at 0, then step-2 reports
    // rising to 500, step 3 at 0 and end (8, -2, 0).
    EXPECT_EQ(r[0], (std::array<int, 3>{8, -1, 0}));
    EXPECT_EQ(r[1], (std::array<int, 3>{8, 0, 0}));
    EXPECT_EQ(r[2], (std::array<int, 3>{8, 0, 1}));
    EXPECT_EQ(r[3], (std::array<int, 3>{8, 1, 0}));
    EXPECT_EQ(r[r.size() - 2], (std::array<int, 3>{8, 3, 0}));
    EXPECT_EQ(r[r.size() - 1], (std::array<int, 3>{8, -2, 0}));
    EXPECT_EQ(r[r.size() - 3], (std::array<int, 3>{8, 2, 500}));
    // The end of phase 0 reports its share of the budget: 500 * 30 / 80.
    bool phaseZeroEnd = false;
    int last = -1;
    // From index 4 up to and including the 500 report, every entry is step 2 with a non-decreasing
    // value; last starts at -1 so a first value of 0 passes.
    for (size_t k = 4; k + 2 < r.size(); ++k) {
        EXPECT_EQ(r[k][0], 8);
        EXPECT_EQ(r[k][1], 2);
        EXPECT_GE(r[k][2], last);
        last = r[k][2];
        phaseZeroEnd = phaseZeroEnd || r[k][2] == 188;
    }
    EXPECT_TRUE(phaseZeroEnd);
}

TEST(ContourSmootherInternalError, InvalidCodesAreInternalErrors)
{
    auto engine = newEngine();
    scene::tracePolygons(*engine, gradientScene(), 24, 20, false);
    ContourSmoother& smoother = engine->contourSmoother;
    // Phase 1's measurement code is set invalid; usePhase(1) is where the test expects it to be
    // rejected.
    smoother.measurement_types[1] = 7;
    std::string diagnostic;
    // internalErrorOf returns the error message, and the diagnostic written through its pointer is
    // the same message framed by newlines.
    EXPECT_EQ(testsupport::internalErrorOf([&] { smoother.usePhase(1); }, &diagnostic),
              "Error, 7 is not a valid measurement model code.");
    EXPECT_EQ(diagnostic, "\nError, 7 is not a valid measurement model code.\n");
    smoother.measurement_types[1] = 0;
    smoother.prior_types[1] = 2;
    EXPECT_EQ(testsupport::internalErrorOf([&] { smoother.usePhase(1); }), "Error, 2 is not a valid prior code.");
    // With valid codes again the same smoother runs.
    smoother.prior_types[1] = 3;
    // With valid codes a full run raises no internal error, which internalErrorOf reports as
    // "(none)".
    EXPECT_EQ(testsupport::internalErrorOf([&] { smoother.run(false); }), "(none)");
}

TEST(ContourSmootherPotential, SmallShapesTakeTheQuadraticPriorAndTheAreaTerm)
{
    // A 2 x 2 region (4 pixels) inside a large one; the phase's prior is the angle
    // prior, measurement 0 (nodes at their traced places cost nothing).
    const std::vector<ShapeSpec> shapes = {
        {kGrey, scene::rectangle(0, 0, 12, 12), -1},
        {kRed, scene::rectangle(5, 5, 7, 7), 0},
    };
    auto engine = newEngine();
    scene::tracePolygons(*engine, shapes, 12, 12, false);
    ContourSmoother& smoother = engine->contourSmoother;
    smoother.measurement_types[0] = 0;
    smoother.prior_types[0] = 3;
    smoother.prior_strengths[0] = 2.0f;
    smoother.length_penalty_weights[0] = 0.5f;
    smoother.air_pressure_weight = 3.0f;
    smoother.prepare(false);
    smoother.usePhase(0);
    ShapeTable& table = engine->shapeTable;
    // Shape 1 holds fewer than 8 pixels and shape 0 at least 8, which decides the prior each takes
    // in the expected sum: quadratic for the small square, the phase's angle prior for the large
    // region.
    ASSERT_LT(table.shapes[1].pixelCount, 8);
    ASSERT_GE(table.shapes[0].pixelCount, 8);
    // Move one node of the small square outwards: its area grows to 4.5.
    ContourNode& moved = table.loopNode(1, 1);
    moved.x += 0.5;
    moved.y -= 0.5;

    double expected = 0.0;
    for (int32_t s = 0; s < 2; ++s) {
        const Shape& shape = table.shapes[s];
        const int32_t n = shape.loop.size;
        for (int32_t k = 0; k < n; ++k) {
            // k - 1 at k = 0 and k + 1 at k = n - 1 rely on loopNode wrapping around the loop.
            const ContourNode& a = table.loopNode(s, k - 1);
            const ContourNode& x = table.loopNode(s, k);
            const ContourNode& b = table.loopNode(s, k + 1);
            // The step counts come from edge records k and (k + 1) mod n, the records on either
            // side of position k.
            const double sa = shape.edgeRecords[k].stepCount;
            const double sb = shape.edgeRecords[(k + 1) % n].stepCount;
            // The 0.5 passed here equals the length penalty weight set above, and each term is
            // multiplied by the prior strength 2.0 below.
            const double term = s == 1 ? ContourSmoother::findQuadraticPriorPotential(a, x, b, sa, sb, 0.5, nullptr, 0)
                                       : ContourSmoother::findAnglePriorPotential(a, x, b, sa, sb, 0.5, nullptr, 0);
            expected += 2.0 * term;
        }
    }
    table.updateArea(1);
    EXPECT_NEAR(table.shapes[1].area, 4.5, 1e-12);
    // With weight 3.0 and an area change of 0.5, from 4 to 4.5, this adds 3.0 * 2.0 * 0.5 * 0.5 =
    // 1.5.
    expected += 3.0 * 2.0 * 0.5 * 0.5;
    // The measurement spring of the moved node.
    expected += 0.5;
    // The spring term 0.5 is 0.5^2 + 0.5^2, the squared offset of the only moved node, so the
    // total checks the prior, area and spring terms at once.
    EXPECT_NEAR(smoother.potential(), expected, 1e-9);
}

TEST(ContourSmootherPotential, LooseSpringIsFreeWithinItsDeadZone)
{
    auto engine = newEngine();
    scene::tracePolygons(*engine, gradientScene(), 24, 20, false);
    ContourSmoother& smoother = engine->contourSmoother;
    // Measurement 2 with zero prior strength and zero area weight leaves only the loose spring in
    // the potential.
    smoother.measurement_types[0] = 2;
    smoother.prior_strengths[0] = 0.0f;
    smoother.air_pressure_weight = 0.0f;
    smoother.prepare(false);
    smoother.usePhase(0);
    ShapeTable& table = engine->shapeTable;
    const int32_t first = table.borderNodeCount();
    // Every free node moves 0.69, just inside the 0.7 dead zone, so the potential must be exactly
    // zero.
    for (int32_t i = first; i < table.nodeCount; ++i)
        table.nodes[i].x += 0.69;
    EXPECT_EQ(smoother.potential(), 0.0);
    table.nodes[first].x += 0.31; // 1.0 from its traced place: (1.0 - 0.7)^2
    EXPECT_NEAR(smoother.potential(), 0.09, 1e-12);
}

namespace {

// A polygon through the given vertices with `perSide` nodes on each side (both
// vertices included).
std::vector<Point2> subdivided(const std::vector<Point2>& vertices, int perSide)
{
    std::vector<Point2> loop;
    for (size_t v = 0; v < vertices.size(); ++v) {
        const Point2& a = vertices[v];
        const Point2& b = vertices[(v + 1) % vertices.size()];
        // k stops at perSide - 2, so each side adds perSide - 1 nodes and the next side supplies
        // the shared vertex; a square at perSide 5 gives 16 nodes with vertices at positions 0, 4,
        // 8 and 12.
        for (int k = 0; k + 1 < perSide; ++k) {
            const double t = double(k) / (perSide - 1);
            loop.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return loop;
}

} // namespace

TEST(ContourSmootherCorners, PuncturesExactlyTheVerticesOfSquaresAndOctagons)
{
    for (int perSide : {5, 7}) {
        const std::vector<Point2> square = {{4, 4}, {12, 4}, {12, 12}, {4, 12}};
        std::vector<Point2> octagon;
        for (const Point2& p : scene::regularPolygon(30.3, 10.2, 7.1, 8, 0.2))
            octagon.push_back(p);
        const std::vector<ShapeSpec> shapes = {
            {kGrey, scene::rectangle(0, 0, 60, 24), -1},
            {kRed, subdivided(square, perSide), 0},
            {kBlue, subdivided(octagon, perSide), 0},
            {kGreen, scene::regularPolygon(48.2, 11.7, 8.3, 64, 0.05), 0},
            {kYellow, scene::rectangle(20, 18, 22, 20), 0},
        };
        auto engine = newEngine();
        // The test relies on each built loop holding the subdivided points in order, so vertex v
        // sits at position v * (perSide - 1).
        scene::build(*engine, 60, 24, shapes);
        engine->contourSmoother.punctureCorners();
        const ShapeTable& table = engine->shapeTable;
        for (int32_t s = 1; s <= 4; ++s) {
            const Shape& shape = table.shapes[s];
            for (int32_t k = 0; k < shape.loop.size; ++k) {
                // Only shapes 1 and 2 expect vertices, at positions 0, perSide - 1 and so on; at
                // perSide 7 the square's are 0, 6, 12 and 18.
                const bool vertex = s <= 2 && k % (perSide - 1) == 0;
                const ContourNode& node = table.nodes[shape.loop[k]];
                EXPECT_EQ(node.mark, vertex ? 3 : 0) << "shape " << s << " position " << k;
                // Vertices must carry mark 3 and edge flag bits 0x1 and 0x8; every other position
                // carries mark 0 and no 0x1 bit.
                EXPECT_EQ(shape.edgeRecords[k].flag & 0x1, vertex ? 1 : 0) << "shape " << s << " position " << k;
                if (vertex) {
                    EXPECT_TRUE(shape.edgeRecords[k].flag & 0x8);
                }
            }
        }
    }
}

TEST(ContourSmootherPlacement, IsReproducibleAndBounded)
{
    const double cx = 20.4, cy = 19.8, r = 12.3;
    const std::vector<ShapeSpec> shapes = {
        {kGrey, scene::rectangle(0, 0, 40, 40), -1},
        {kBlue, scene::regularPolygon(cx, cy, r / std::cos(M_PI / 720), 720), 0},
    };
    std::vector<std::vector<Point2>> placed;
    for (int run = 0; run < 2; ++run) {
        auto engine = newEngine();
        useConfigText(*engine, BuiltInConfigTexts::AdvancedModeText);
        scene::tracePolygons(*engine, shapes, 40, 40, true);
        engine->contourSmoother.prepare(true);
        std::vector<Point2> nodes;
        double tracedError = 0.0, placedError = 0.0;
        const ShapeTable& table = engine->shapeTable;
        // Each coordinate may move at most 0.333, taken as a float, plus perturbation_range from
        // its traced place.
        const double limit = double(0.333f) + engine->contourSmoother.perturbation_range;
        for (int32_t i = 0; i < table.nodeCount; ++i) {
            const ContourNode& n = table.nodes[i];
            nodes.push_back({n.x, n.y});
            EXPECT_LE(std::fabs(n.x - n.tracedX), limit);
            EXPECT_LE(std::fabs(n.y - n.tracedY), limit);
            if (i >= table.borderNodeCount()) {
                // Radial errors of the free nodes are summed before and after placement to compare
                // the two.
                tracedError += std::fabs(std::hypot(n.tracedX - cx, n.tracedY - cy) - r);
                placedError += std::fabs(std::hypot(n.x - cx, n.y - cy) - r);
            }
        }
        // The unmixer moves the nodes towards the blended edge.
        EXPECT_LT(placedError, 0.8 * tracedError);
        placed.push_back(nodes);
    }
    // Two independent engines must place every node at exactly the same coordinates, so any
    // randomness in placement has to repeat between engines.
    ASSERT_EQ(placed[0].size(), placed[1].size());
    for (size_t i = 0; i < placed[0].size(); ++i) {
        EXPECT_EQ(placed[0][i].x, placed[1][i].x);
        EXPECT_EQ(placed[0][i].y, placed[1][i].y);
    }
}

TEST(ContourSmootherPlacement, PureNeighbourhoodsMoveOnlyByTheRandomOffset)
{
    // No blended pixels: the unmixer finds almost no foreign colour around any node
    // (only what its 0.01 ridge term leaves), far from the 0.333 a blended pixel gives.
    auto engine = newEngine();
    useConfigText(*engine, BuiltInConfigTexts::AdvancedModeText);
    scene::tracePolygons(*engine, gradientScene(), 24, 20, false);
    // The scene is traced with the flag set false but anti-aliasing is switched on, so the unmixer
    // runs over pure colours.
    engine->shared.is_anti_aliased = 1;
    // With no perturbation every move comes from the unmixer alone, hence the 0.05 bound.
    engine->contourSmoother.perturbation_range = 0.0f;
    engine->contourSmoother.prepare(true);
    const ShapeTable& table = engine->shapeTable;
    for (int32_t i = 0; i < table.nodeCount; ++i) {
        EXPECT_NEAR(table.nodes[i].x, table.nodes[i].tracedX, 0.05);
        EXPECT_NEAR(table.nodes[i].y, table.nodes[i].tracedY, 0.05);
    }
}

namespace {

// A 240 x 180 wall of bricks 2 to 5 pixels wide and 2 or 3 high, each row shifted,
// one shape per brick: thousands of shapes (a third of them under 8 pixels, with the
// area term), enough loop positions and nodes for the prior sums and the node passes
// to split into several parts each.
void traceBrickWall(CoreEngine& engine)
{
    const int w = 240, h = 180;
    std::vector<int> labels(size_t(w) * h);
    int next = 0;
    for (int y = 0, row = 0; y < h; ++row) {
        // Rows alternate 2 and 3 pixels high, clipped to the bottom; 180 is 36 pairs of 2 + 3, so
        // no row is clipped.
        const int rowHeight = std::min(2 + row % 2, h - y);
        // The brick counter starts at row % 3 and widths are 2 + (brick * 7 + row) % 4, from 2 to
        // 5; in row 0 brick 0 is 2 wide and brick 1 is 2 + 7 % 4 = 5, and the last brick is
        // clipped to w - x.
        for (int x = 0, brick = row % 3; x < w; ++brick) {
            const int brickWidth = std::min(2 + (brick * 7 + row) % 4, w - x);
            for (int j = 0; j < rowHeight; ++j)
                for (int i = 0; i < brickWidth; ++i)
                    labels[size_t(x + i) + size_t(y + j) * w] = next;
            // next counts bricks, so every brick gets its own label and ends as the number of
            // labels.
            ++next;
            x += brickWidth;
        }
        y += rowHeight;
    }
    std::vector<uint32_t> colors;
    for (int s = 0; s < next; ++s)
        colors.push_back(bgra((s * 37) % 256, (s * 91) % 256, (s * 13) % 256));
    scene::traceLabels(engine, labels, w, h, colors, false);
}

// Moves every free node by a seeded offset of up to 0.3 and marks every 7th node as
// found in a crossing and every 11th as locked, so that every term is present.
void disturbNodes(CoreEngine& engine)
{
    ShapeTable& table = engine.shapeTable;
    // A fixed seed gives every thread count the same disturbed nodes, which the bit-for-bit
    // comparison needs.
    std::mt19937 random(29);
    std::uniform_real_distribution<double> offset(-0.3, 0.3);
    for (int32_t i = table.borderNodeCount(); i < table.nodeCount; ++i) {
        ContourNode& n = table.nodes[i];
        n.x += offset(random);
        n.y += offset(random);
        if (i % 7 == 0)
            n.state |= 0x10;
        if (i % 11 == 0)
            n.lockCount = 2;
    }
}

// The results compared across thread counts: the potential and gradient at the disturbed state and
// the node positions after optimisation.
struct ThreadedResult
{
    double potential = 0.0;
    std::vector<Point2> gradient;
    std::vector<Point2> smoothed;
};

ThreadedResult smoothBrickWall(int threads, int prior, int measurement)
{
    auto engine = newEngine();
    // The thread count is set before tracing and smoothing, so every pass of this engine runs on
    // that pool.
    engine->threadPool.setThreadCount(threads);
    useConfigText(*engine, 7);
    traceBrickWall(*engine);
    ContourSmoother& smoother = engine->contourSmoother;
    smoother.prior_types[0] = prior;
    smoother.measurement_types[0] = measurement;
    smoother.prepare(false);
    smoother.usePhase(0);
    // The disturbance comes after prepare and usePhase, as in the gradient test.
    disturbNodes(*engine);
    ThreadedResult result;
    result.potential = smoother.potential();
    smoother.computeGradient();
    for (int32_t i = 0; i < engine->shapeTable.nodeCount; ++i)
        result.gradient.push_back(smoother.gradient()[i]);
    // A few optimizer iterations from there.
    smoother.phaseSettings[0].cg_max_iter = 12;
    smoother.runPhase(0);
    for (int32_t i = 0; i < engine->shapeTable.nodeCount; ++i)
        result.smoothed.push_back({engine->shapeTable.nodes[i].x, engine->shapeTable.nodes[i].y});
    return result;
}

void expectSameBits(const std::vector<Point2>& a, const std::vector<Point2>& b, const std::string& what)
{
    // memcmp compares raw bytes, so a difference in the last bit fails, and so does 0.0 against
    // -0.0, which == would accept.
    ASSERT_EQ(a.size(), b.size()) << what;
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(std::memcmp(&a[i].x, &b[i].x, sizeof(double)), 0) << what << " x of node " << i;
        ASSERT_EQ(std::memcmp(&a[i].y, &b[i].y, sizeof(double)), 0) << what << " y of node " << i;
    }
}

} // namespace

TEST(ContourSmootherThreads, PotentialGradientAndStepsDoNotDependOnTheThreadCount)
{
    {
        // The fixture is large enough to be split.
        auto engine = newEngine();
        traceBrickWall(*engine);
        int64_t positions = 0;
        for (int32_t s = 0; s < engine->shapeTable.shapes.size; ++s)
            positions += engine->shapeTable.shapes[s].loop.size;
        // Both counts must exceed 4 * 4096 = 16384.
        ASSERT_GT(positions, 4 * 4096);
        ASSERT_GT(engine->shapeTable.nodeCount, 4 * 4096);
    }
    struct Case
    {
        const char* name;
        int prior;
        int measurement;
    };
    const Case cases[] = {
        {"angle prior, spring", 3, 0},
        {"square-root prior, loose spring", 1, 2},
        {"quadratic prior, spring", 0, 0},
    };
    for (const Case& c : cases) {
        // The single-thread result is the reference, computed once per case and compared with 3
        // and 8 threads.
        const ThreadedResult one = smoothBrickWall(1, c.prior, c.measurement);
        for (int threads : {3, 8}) {
            const std::string what = std::string(c.name) + ", " + std::to_string(threads) + " threads";
            const ThreadedResult many = smoothBrickWall(threads, c.prior, c.measurement);
            EXPECT_EQ(std::memcmp(&one.potential, &many.potential, sizeof(double)), 0) << what;
            expectSameBits(one.gradient, many.gradient, what + ", gradient");
            expectSameBits(one.smoothed, many.smoothed, what + ", smoothed nodes");
        }
    }
}

namespace {

std::vector<Point2> placeOnBlendedBrickWall(int threads, double& largestOffset)
{
    auto engine = newEngine();
    engine->threadPool.setThreadCount(threads);
    useConfigText(*engine, 7);
    traceBrickWall(*engine);
    engine->shared.is_anti_aliased = 1;
    // Blend some pixels with their right neighbour, as anti-aliasing would.
    BgraImage& image = engine->workingImage;
    // Pixels with (7x + 3y) mod 5 == 0 and a right neighbour become the channel-wise mean of the
    // two; rows run left to right, so each pixel reads its neighbour before that neighbour's own
    // visit, and every mix uses original colours.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x + 1 < image.width; ++x)
            if ((x * 7 + y * 3) % 5 == 0) {
                const Color4f a = Color4f::fromPacked(image.at(x, y));
                const Color4f b = Color4f::fromPacked(image.at(x + 1, y));
                Color4f mix;
                for (int c = 0; c < 4; ++c)
                    mix[c] = 0.5f * (a[c] + b[c]);
                image.at(x, y) = mix.toPacked();
            }
    engine->contourSmoother.prepare(false);
    // The initial placement runs on its own after prepare, without any smoothing phase.
    engine->contourSmoother.placeInitialNodes();
    const ShapeTable& table = engine->shapeTable;
    std::vector<Point2> placed;
    largestOffset = 0.0;
    for (int32_t i = 0; i < table.nodeCount; ++i) {
        placed.push_back({table.nodes[i].x, table.nodes[i].y});
        const Point2 offset = table.nodeOffset(i);
        // largestOffset keeps the largest absolute component of nodeOffset over all nodes.
        largestOffset = std::max({largestOffset, std::abs(offset.x), std::abs(offset.y)});
    }
    return placed;
}

} // namespace

// The initial placement unmixes the pixels around every node on the pool: the same
// positions, to the last bit, with one thread and with several.
TEST(ContourSmootherThreads, InitialPlacementDoesNotDependOnTheThreadCount)
{
    double largestOne = 0.0;
    double largestMany = 0.0;
    const std::vector<Point2> one = placeOnBlendedBrickWall(1, largestOne);
    const std::vector<Point2> many = placeOnBlendedBrickWall(8, largestMany);
    // More than 2048 placed nodes.
    ASSERT_GT(one.size(), 4u * 512u);
    // Beyond the random perturbation alone: the unmixed offsets took part.
    auto engine = newEngine();
    useConfigText(*engine, 7);
    // Offsets beyond perturbation_range + 0.01 show that unmixing moved nodes, so the bit
    // comparison covers more than the random offsets.
    EXPECT_GT(largestOne, engine->contourSmoother.perturbation_range + 0.01);
    expectSameBits(one, many, "initial placement");
}

/*
 * Checks how EdgeImage turns the working image into one edge byte per pixel and a weight per
 * pixel. Each pixel's channel differences to its four neighbours are combined and scaled so that
 * 255/sqrt(12) stands for one full difference, with results capped at 255. Neighbours past a
 * border are reflected, or are the pixel itself on a side of length 1. The weight falls linearly
 * with the edge byte until it reaches a floor; both settings come from the engine's defaults or
 * are set directly.
 */
#include "EdgeImage.h"
#include "CoreEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

uint32_t opaque(uint8_t grey)
{
    return packBgra(grey, grey, grey, 255);
}

TEST(EdgeImage, ConstructionValues)
{
    CoreEngine engine;
    EXPECT_EQ(engine.edgeImage.edge_weight_scale, 50.0);
    EXPECT_EQ(engine.edgeImage.edge_weight_floor, 0.01);
    // The same engine also sets the flow field's cost scale at construction, and its flow arrays
    // stay empty until computed.
    EXPECT_EQ(engine.flowField.affinity_cost_scale, 1e-4f);
    EXPECT_EQ(engine.flowField.flowX.pixelCount(), 0);
    EXPECT_EQ(engine.flowField.flowY.pixelCount(), 0);
}

TEST(EdgeImage, UniformImageHasNoEdgesAndFullWeight)
{
    CoreEngine engine;
    engine.workingImage.resize(5, 4);
    // Alpha 128 shows that partial transparency alone makes no edge; a zero edge always gives
    // weight 1.
    engine.workingImage.fill(packBgra(10, 200, 30, 128));
    engine.edgeImage.compute();
    ASSERT_EQ(engine.edgeImage.edges.width, 5);
    ASSERT_EQ(engine.edgeImage.edges.height, 4);
    for (int64_t i = 0; i < 20; ++i) {
        EXPECT_EQ(engine.edgeImage.edges[i], 0);
        EXPECT_EQ(engine.edgeImage.weightAtIndex(i), 1.0);
    }
}

TEST(EdgeImage, EdgeStrengthWithReflectedNeighbours)
{
    // Columns 0 and 1 black, 2 and 3 white. (1, 0) differs from its right neighbour
    // by 1 in three channels: sqrt(3) * 255 / sqrt(12) = 127.5. (0, 0) in a 3-wide
    // image whose column 0 alone is white sees its one neighbour twice: 180.3.
    CoreEngine engine;
    EdgeImage& edge = engine.edgeImage;
    engine.workingImage.resize(4, 2);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 4; ++x)
            engine.workingImage.at(x, y) = opaque(x < 2 ? 0 : 255);
    edge.compute();
    for (int32_t y = 0; y < 2; ++y) {
        EXPECT_EQ(edge.edges.at(0, y), 0);
        // 127.5 is stored as 127, so the byte is truncated rather than rounded up.
        EXPECT_EQ(edge.edges.at(1, y), 127);
        EXPECT_EQ(edge.edges.at(2, y), 127);
        EXPECT_EQ(edge.edges.at(3, y), 0);
    }

    // Column 0 white in 3 columns: (0, 1) reflects its left neighbour to column 1, so it sees the
    // black pixel twice; (2, 1) reflects to column 1 and sees no difference.
    engine.workingImage.resize(3, 2);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x)
            engine.workingImage.at(x, y) = opaque(x == 0 ? 255 : 0);
    edge.compute();
    EXPECT_EQ(edge.edges.at(0, 1), 180);
    EXPECT_EQ(edge.edges.at(1, 1), 127);
    EXPECT_EQ(edge.edges.at(2, 1), 0);

    // Alpha counts too; the sum of all four channels over four neighbours is clamped to 255.
    engine.workingImage.resize(3, 3);
    engine.workingImage.fill(packBgra(255, 255, 255, 255));
    // Writing 0 makes the centre transparent black, so all four channels differ from every
    // neighbour: sqrt(16) * 255 / sqrt(12) ≈ 294 is clamped.
    engine.workingImage.at(1, 1) = 0;
    edge.compute();
    EXPECT_EQ(edge.edges.at(1, 1), 255);
    EXPECT_EQ(edge.edges.at(0, 0), 0);
    // Four channels differ by 1 and the neighbour counts twice: sqrt(8) * 255 / sqrt(12).
    EXPECT_EQ(edge.edges.at(0, 1), 208);
}

TEST(EdgeImage, OnePixelWideImagesUseThePixelItself)
{
    CoreEngine engine;
    EdgeImage& edge = engine.edgeImage;
    // A column: only the vertical neighbours differ.
    engine.workingImage.resize(1, 3);
    engine.workingImage.at(0, 0) = opaque(0);
    engine.workingImage.at(0, 1) = opaque(255);
    engine.workingImage.at(0, 2) = opaque(255);
    edge.compute();
    EXPECT_EQ(edge.edges.at(0, 0), 180); // (0,1) counted twice
    EXPECT_EQ(edge.edges.at(0, 1), 127);
    EXPECT_EQ(edge.edges.at(0, 2), 0);

    // A row mirrors the column: only horizontal neighbours differ, and column 2 reflects onto
    // column 1 twice.
    engine.workingImage.resize(3, 1);
    engine.workingImage.at(0, 0) = opaque(0);
    engine.workingImage.at(1, 0) = opaque(0);
    engine.workingImage.at(2, 0) = opaque(255);
    edge.compute();
    EXPECT_EQ(edge.edges.at(0, 0), 0);
    EXPECT_EQ(edge.edges.at(1, 0), 127);
    EXPECT_EQ(edge.edges.at(2, 0), 180);

    // A single pixel is its own neighbour on every side, so it has no edge and full weight.
    engine.workingImage.resize(1, 1);
    engine.workingImage.at(0, 0) = opaque(99);
    edge.compute();
    EXPECT_EQ(edge.edges.at(0, 0), 0);
    EXPECT_EQ(edge.weightAt(0, 0), 1.0);
}

TEST(EdgeImage, WeightFallsToTheFloor)
{
    CoreEngine engine;
    EdgeImage& edge = engine.edgeImage;
    edge.edges.resize(4, 1);
    edge.edges.at(0, 0) = 0;
    edge.edges.at(1, 0) = 5;
    edge.edges.at(2, 0) = 6;
    edge.edges.at(3, 0) = 255;
    // Weight is 1 - edge * scale / 255 with the floor as its lower bound: 5 * 50 = 250 gives about
    // 0.0196, while 6 * 50 = 300 exceeds 255 and gives the floor.
    EXPECT_EQ(edge.weightAt(0, 0), 1.0);
    EXPECT_NEAR(edge.weightAt(1, 0), 1.0 - 250.0 / 255.0, 1e-12);
    EXPECT_EQ(edge.weightAt(2, 0), 0.01);
    // weightAtIndex reads the same row-major storage by flat index; index 3 is (3, 0).
    EXPECT_EQ(edge.weightAtIndex(3), 0.01);

    // The base configuration: scale 42, floor 0.0032; 7 already gives the floor.
    edge.edge_weight_scale = 42.0;
    edge.edge_weight_floor = 0.0032;
    edge.edges.at(1, 0) = 6;
    edge.edges.at(2, 0) = 7;
    // 6 * 42 = 252 stays above the floor; 7 * 42 = 294 passes 255.
    EXPECT_NEAR(edge.weightAt(1, 0), 1.0 - 252.0 / 255.0, 1e-12);
    EXPECT_EQ(edge.weightAt(2, 0), 0.0032);
}

} // namespace

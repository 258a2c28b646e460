/*
 * Checks calibratedFraction, which turns a progress report made of table, module, step and value
 * into an overall fraction. The tests cover one linear writing case, a table of single points,
 * ranges and unknown modules, and a rise that never falls through segment building.
 */
#include "ProgressCalibration.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ProgressCalibration, WritingMapsShapeProgressLinearly)
{
    // Shape 52 of 100 is reported as (11, 0, 26).
    const double f = calibratedFraction(CalibrationTable::Writing, 11, 0, 26);
    EXPECT_NEAR(f, 0.52802, 1e-5);
    // The percentage comes from adding 0.5 and truncating: 52.802 + 0.5 gives 53.
    EXPECT_EQ(int(f * 100 + 0.5), 53);
}

TEST(ProgressCalibration, PointsRangesAndUnknownModules)
{
    struct Case
    {
        CalibrationTable table;
        int module, step, value;
        double expected;
    };
    // Values 40 and 100 at the same step give the same fraction, while 0 gives less. The Fitting
    // case expects a result exactly halfway between its two bounds. Table None gives 0.
    const Case cases[] = {
        {CalibrationTable::Classification, 12, -2, 0, 0.999924},
        {CalibrationTable::Classification, 3, 1, 40, 0.577064},
        {CalibrationTable::Classification, 3, 1, 100, 0.577064},
        {CalibrationTable::Classification, 3, 1, 0, 0.252179},
        {CalibrationTable::Fitting, 10, 1, 25, 0.005725 + 0.5 * (0.938338 - 0.005725)},
        {CalibrationTable::Fitting, 8, 0, 0, 0.0},
        {CalibrationTable::Smoothing, 8, 9, 0, 0.0},
        {CalibrationTable::None, 11, 0, 0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(calibratedFraction(c.table, c.module, c.step, c.value), c.expected, 1e-6)
            << c.module << " " << c.step << " " << c.value;
}

TEST(ProgressCalibration, SegmentBuildingRisesMonotonically)
{
    for (CalibrationTable t : {CalibrationTable::SegmentationAa, CalibrationTable::SegmentationAaGiven}) {
        // Step -1 sets the start. Step -2 must lie above everything reached through step 46, and
        // the 1e-6 slack allows for rounding.
        double last = calibratedFraction(t, 4, -1, 0);
        for (int step = 0; step <= 46; ++step) {
            for (int v : {0, 1, 2, 3, 25, 48, 49, 50}) {
                const double f = calibratedFraction(t, 4, step, v);
                EXPECT_GE(f + 1e-6, last) << "step " << step << " value " << v;
                last = std::max(last, f);
            }
        }
        EXPECT_GT(calibratedFraction(t, 4, -2, 0), last);
    }
}

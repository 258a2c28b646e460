/*
 * Checks the text form of ToolActionRecord: the fields separated by spaces, -1 for coordinates a
 * record lacks, and the colour in brackets. Records compare equal through that text, which must
 * not depend on the C numeric locale. Further tests check that LuVectorizationSettings builds its
 * per-stage signatures according to the basic or advanced mode, and which fields setDefaults
 * keeps.
 */
#include "ToolActionRecord.h"
#include "LuVectorizationSettings.h"

#include <gtest/gtest.h>

#include <clocale>

TEST(ToolActionRecord, TextFormMatchesTheDocumentedExample)
{
    // 128/255 is 0.50196..., expected with six significant digits as 0.501961.
    const float color[4] = {1.0f, 0.0f, 128.0f / 255.0f, 1.0f};
    ToolActionRecord pencil(3, 10, 20, 10.5, 20.25, 10.5, 20.25, color);
    EXPECT_EQ(pencil.toString(), "3 10 20 10.5 20.25 10.5 20.25 [1, 0, 0.501961, 1]");
    // The four-argument form has no coordinates and writes four -1 values in their place.
    ToolActionRecord fill(5, 1, 2, color);
    EXPECT_EQ(fill.toString(), "5 1 2 -1 -1 -1 -1 [1, 0, 0.501961, 1]");
}

TEST(ToolActionRecord, ComparesThroughItsText)
{
    const float a[4] = {1.0f, 0.5f, 0.25f, 0.125f};
    // This literal rounds to the same float as 0.125f, so both records print identical text.
    const float b[4] = {1.0f, 0.5f, 0.25f, 0.1250000001f};
    EXPECT_EQ(ToolActionRecord(5, 1, 1, a), ToolActionRecord(5, 1, 1, b));
    EXPECT_FALSE(ToolActionRecord(3, 1, 1, 0, 0, 1, 1, a) == ToolActionRecord(3, 1, 1, 0, 0, 2, 2, a));
}

TEST(ToolActionRecord, TextIgnoresTheProcessLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    // Without a German locale there is nothing to test, so the test is skipped rather than failed.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale here";
    const float c[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(ToolActionRecord(5, 0, 0, c).toString(), "5 0 0 -1 -1 -1 -1 [0.5, 0.5, 0.5, 0.5]");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(LuVectorizationSettings, SignaturesFollowTheMode)
{
    LuVectorizationSettings s;
    s.imageCategory = 1;
    s.imageQuality = 0;
    s.paletteMode = 1;
    s.paletteColors = {{1.0f, 1.0f, 0.0f, 0.0f}};
    EXPECT_EQ(s.paletteSignature(), "antialiased-1[0, 0, 0, 0]1");
    EXPECT_EQ(s.segmentationSignature(), "-1 [0, 0, 0, 0] basic 1 0 fixed [1, 1, 0, 0]");
    // In basic mode the smoothing and fitting signatures add nothing to the segmentation
    // signature.
    EXPECT_EQ(s.smoothingSignature(), s.segmentationSignature());
    EXPECT_EQ(s.fittingSignature(), s.segmentationSignature());

    LuVectorizationSettings basic = s;
    basic.advancedSettings.contourSmoothness = 12;
    // An advanced contourSmoothness does not reach the signature while basic mode is used.
    EXPECT_EQ(basic.smoothingSignature(), s.smoothingSignature());

    s.useAdvancedMode = true;
    s.paletteMode = 2;
    EXPECT_EQ(s.segmentationSignature(), "-1 [0, 0, 0, 0] adv5 0 0 1 flexible");
    // Advanced mode appends the smoothing fields " 6 1 1", and fitting appends "6" after those.
    EXPECT_EQ(s.smoothingSignature(), s.segmentationSignature() + " 6 1 1");
    EXPECT_EQ(s.fittingSignature(), s.smoothingSignature() + "6");
}

TEST(LuVectorizationSettings, RedoListDoesNotChangeSignatures)
{
    LuVectorizationSettings a;
    LuVectorizationSettings b;
    const float c[4] = {1, 0, 0, 0};
    b.redoActions.push_back(ToolActionRecord(6, 3, 3, c));
    EXPECT_EQ(a.fittingSignature(), b.fittingSignature());
    // Only applied toolActions enter the signature; redoActions do not.
    b.toolActions.push_back(ToolActionRecord(6, 3, 3, c));
    EXPECT_NE(a.fittingSignature(), b.fittingSignature());
}

TEST(LuVectorizationSettings, SetDefaultsKeepsEditsAndColourCount)
{
    LuVectorizationSettings s;
    const float c[4] = {1, 0, 0, 0};
    s.toolActions.push_back(ToolActionRecord(6, 3, 3, c));
    s.numPaletteColors = 7;
    s.paletteColors = {{1, 1, 1, 1}};
    s.imageQuality = 2;
    // setDefaults keeps edits and the colour count, clears paletteColors and sets imageQuality
    // back to 1.
    s.setDefaults();
    EXPECT_EQ(s.toolActions.size(), 1u);
    EXPECT_EQ(s.numPaletteColors, 7);
    EXPECT_TRUE(s.paletteColors.empty());
    EXPECT_EQ(s.imageQuality, 1);
}

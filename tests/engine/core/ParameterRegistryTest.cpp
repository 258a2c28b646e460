/*
 * Checks that ParameterRegistry records each bound field with its type, element count and leader
 * width, and that parsing text writes values into those fields. Most tests use the registry that a
 * CoreEngine fills on construction, where 147 entries hold 99 distinct keys. Parsed text is a
 * sequence of "key leader values", with the rest of each line skipped. The parse returns
 * ParsedToEnd, StoppedBeforeEnd or StreamFailedOnEntry. The helpers compare the raw bytes of every
 * keyed field, so a test can show that a parse changed nothing.
 */
#include "ParameterRegistry.h"
#include "BuiltInConfigTexts.h"
#include "CoreEngine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <locale>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Any type whose enumerator lies between Char and Double counts as a value-carrying entry. Entries
// outside that range are the layout-only ones that the engine test expects to have a null target
// and a zero count.
bool isKeyed(const ParameterEntry& entry)
{
    return entry.type >= ParameterEntry::Char && entry.type <= ParameterEntry::Double;
}

// Bytes per element. Char, UnsignedChar and any other type fall through to 1, so an Int entry of
// count 3 spans 12 bytes and a Double entry of count 3 spans 24.
size_t elementSize(const ParameterEntry& entry)
{
    switch (entry.type) {
    case ParameterEntry::Int: return sizeof(int32_t);
    case ParameterEntry::Float: return sizeof(float);
    case ParameterEntry::Double: return sizeof(double);
    default: return 1;
    }
}

// Every keyed field's bytes, to see whether a parse changed anything at all.
std::vector<unsigned char> snapshot(const ParameterRegistry& registry)
{
    // Keyed fields are appended in registration order, so two snapshots are equal only if every
    // byte of every bound field is unchanged.
    std::vector<unsigned char> bytes;
    for (const ParameterEntry& entry : registry.entries) {
        if (!isKeyed(entry))
            continue;
        const auto* p = static_cast<const unsigned char*>(entry.target);
        bytes.insert(bytes.end(), p, p + elementSize(entry) * size_t(entry.count));
    }
    return bytes;
}

// A decimal comma, as a German desktop would have it.
struct CommaDecimal : std::numpunct<char>
{
    // A stream with this locale would read "0.15" as 0 and stop at the point. The locale test uses
    // it to show that the registry reads numbers in its own way and ignores the stream's locale.
    char do_decimal_point() const override { return ','; }
};

// Each test gets a freshly constructed CoreEngine whose registry is already filled, so values set
// by one test never reach another.
class EngineParameters : public ::testing::Test
{
protected:
    // Feeds the text to the registry's string overload and returns its status.
    int parse(const std::string& text) { return engine.parameterRegistry.parse(text); }

    CoreEngine engine;
};

// Each entry copies the registry's leaderWidth at the moment it is added. A BlankLine entry is
// stored with a single-space name, and layout entries carry no target and no count.
TEST(ParameterRegistryLayout, EntriesRecordTheLeaderWidthOfTheirTime)
{
    ParameterRegistry registry;
    EXPECT_EQ(registry.leaderWidth, 40);
    int32_t a = 0;
    double d[4] = {};
    registry.addInt(&a, "A::a");
    // Only entries added after this assignment record 52; the Int entry above keeps 40.
    registry.leaderWidth = 52;
    registry.addDoubleArray(d, 4, "A::d");
    registry.addBlankLine();
    registry.addSection("Heading");

    ASSERT_EQ(registry.entries.size(), 4u);
    auto it = registry.entries.begin();
    EXPECT_EQ(it->target, &a);
    EXPECT_EQ(it->type, ParameterEntry::Int);
    EXPECT_EQ(it->count, 1);
    EXPECT_EQ(it->leaderWidth, 40);
    ++it;
    EXPECT_EQ(it->target, d);
    EXPECT_EQ(it->type, ParameterEntry::Double);
    EXPECT_EQ(it->count, 4);
    EXPECT_EQ(it->leaderWidth, 52);
    ++it;
    EXPECT_EQ(it->target, nullptr);
    EXPECT_EQ(it->type, ParameterEntry::BlankLine);
    EXPECT_EQ(it->count, 0);
    EXPECT_EQ(it->name, " ");
    ++it;
    EXPECT_EQ(it->target, nullptr);
    EXPECT_EQ(it->type, ParameterEntry::Section);
    EXPECT_EQ(it->count, 0);
    EXPECT_EQ(it->name, "Heading");
}

// Each of the 99 keys binds its own field of this engine: no two keys share
// storage and no target points outside the engine.
TEST_F(EngineParameters, EveryKeyBindsADistinctFieldOfTheEngine)
{
    const ParameterRegistry& registry = engine.parameterRegistry;
    // The engine raises the width to 52 before registering anything, so every entry, layout ones
    // included, records 52.
    EXPECT_EQ(registry.leaderWidth, 52);
    // 147 entries, of which 99 are keyed; the remaining 48 are blank lines and sections.
    EXPECT_EQ(registry.entries.size(), 147u);
    // The bounds are the CoreEngine object itself, so a target in heap or static storage fails the
    // range check below.
    const auto* begin = reinterpret_cast<const unsigned char*>(&engine);
    const auto* end = begin + sizeof engine;
    std::set<std::string> names;
    std::vector<std::pair<const unsigned char*, const unsigned char*>> ranges;
    int arrays = 0;
    for (const ParameterEntry& entry : registry.entries) {
        EXPECT_EQ(entry.leaderWidth, 52) << entry.name;
        if (!isKeyed(entry)) {
            EXPECT_EQ(entry.target, nullptr) << entry.name;
            EXPECT_EQ(entry.count, 0) << entry.name;
            continue;
        }
        // set::insert reports false in .second when the name is already present, which catches a
        // key registered twice.
        EXPECT_TRUE(names.insert(entry.name).second) << "key registered twice: " << entry.name;
        // The per-phase arrays of the contour smoother hold 3 elements, every other key 1.
        EXPECT_TRUE(entry.count == 1 || entry.count == 3) << entry.name;
        arrays += entry.count == 3 ? 1 : 0;
        const auto* first = static_cast<const unsigned char*>(entry.target);
        // last is one past the field's final byte. For example, a Float array of 3 gives last =
        // first + 12.
        const auto* last = first + elementSize(entry) * size_t(entry.count);
        EXPECT_TRUE(first >= begin && last <= end) << entry.name;
        for (const auto& [b, e] : ranges)
            EXPECT_TRUE(last <= b || first >= e) << entry.name << " overlaps another key's field";
        ranges.emplace_back(first, last);
    }
    EXPECT_EQ(names.size(), 99u);
    // Seven of the 99 keys are 3-element arrays.
    EXPECT_EQ(arrays, 7);
}

TEST_F(EngineParameters, TextValuesReachTheNamedStageFields)
{
    // Built-in text 3 is parsed into a fresh engine. The checks reach into nested stage objects
    // and single elements of per-phase arrays, which shows that each key wrote the field it is
    // bound to.
    ASSERT_EQ(parse(std::string(BuiltInConfigTexts::text(3))), ParameterRegistry::ParsedToEnd);
    EXPECT_EQ(engine.shared.is_anti_aliased, 1);
    EXPECT_EQ(engine.preprocessor.filter_type, 1);
    EXPECT_EQ(engine.preprocessor.reduce_noise_order, 0);
    EXPECT_EQ(engine.paletteFinder.cost_per_color, 0.15f);
    EXPECT_EQ(engine.edgeImage.edge_weight_scale, 42.0);
    EXPECT_EQ(engine.edgeImage.edge_weight_floor, 0.0032);
    EXPECT_EQ(engine.segmenter.regionMerger.max_iterations, 50);
    EXPECT_EQ(engine.segmenter.regionMerger.lambda_pre, 0.0001f);
    EXPECT_EQ(engine.segmenter.regionMerger.num_iter_btwn_renum, 5);
    EXPECT_EQ(engine.segmenter.regionMerger.rise_fraction, 0.4f);
    EXPECT_EQ(engine.segmenter.use_over_seg_diag_extr, 0);
    EXPECT_EQ(engine.segmenter.subPixelSegmenter.beach_lambda_f, 1e-5f);
    EXPECT_EQ(engine.segmenter.superPixelSegmenter.lambda_f, 0.01f);
    EXPECT_EQ(engine.subPixelSegmentation.self_weight_penalty_low, 0.01f);
    EXPECT_EQ(engine.superPixels.self_weight_eps, 0.1f);
    EXPECT_EQ(engine.flowField.affinity_cost_scale, 1e-4f);
    EXPECT_EQ(engine.contourSmoother.measurement_types[2], 1);
    EXPECT_EQ(engine.contourSmoother.prior_strengths[0], 0.1f);
    EXPECT_EQ(engine.contourSmoother.prior_strengths[1], 0.02f);
    EXPECT_EQ(engine.contourSmoother.prior_strengths[2], 0.9f);
    EXPECT_EQ(engine.contourSmoother.length_penalty_weights[2], 0.01f);
    EXPECT_EQ(engine.contourSmoother.perturbation_range, 0.1f);
    EXPECT_EQ(engine.contourSmoother.puncture_corner_thresh, 0.5f);
    EXPECT_EQ(engine.contourSmoother.anti_inv_pot_meas_scale, 1.5);
    EXPECT_EQ(engine.contourSmoother.phaseSettings[0].cg_line_search_type, 5);
    EXPECT_EQ(engine.contourSmoother.phaseSettings[1].cg_iter_for_restart, 25);
    EXPECT_EQ(engine.contourSmoother.phaseSettings[2].cg_max_iter, 300);
    EXPECT_EQ(engine.contourSmoother.phaseSettings[2].cg_rel_tol, 2e-5);
    EXPECT_EQ(engine.contourSmoother.phaseSettings[2].cg_abs_tol, 0.01);
    EXPECT_EQ(engine.bezierFitter.max_iterations, 20);
    EXPECT_EQ(engine.bezierFitter.stat_thresh_initial, 1e-8f);

    // Text 6 is parsed on top of text 3. Only the keys it carries change, here 1 to 0, 0 to 1 and
    // 300 to 500.
    ASSERT_EQ(parse(std::string(BuiltInConfigTexts::text(6))), ParameterRegistry::ParsedToEnd);
    EXPECT_EQ(engine.shared.is_anti_aliased, 0);
    EXPECT_EQ(engine.segmenter.use_over_seg_diag_extr, 1);
    EXPECT_EQ(engine.contourSmoother.phaseSettings[2].cg_max_iter, 500);
}

TEST_F(EngineParameters, CommentsAndBlankLinesChangeNothing)
{
    // A '#' after optional leading spaces makes the whole line a comment, even when a real key
    // follows it. Lines holding only whitespace are skipped as well.
    const auto before = snapshot(engine.parameterRegistry);
    EXPECT_EQ(parse("# Shared::is_anti_aliased ........ 5\n"
                    "  \n"
                    "\n"
                    "#Preprocessor::filter_type ....... 3\n"
                    "   # Segmenter::max_iterations ... 9\n"),
              ParameterRegistry::ParsedToEnd);
    EXPECT_EQ(snapshot(engine.parameterRegistry), before);
}

TEST_F(EngineParameters, EmptyTextChangesNothingAndSucceeds)
{
    const auto before = snapshot(engine.parameterRegistry);
    // No input at all is a successful parse, not a stop.
    EXPECT_EQ(parse(""), ParameterRegistry::ParsedToEnd);
    EXPECT_EQ(snapshot(engine.parameterRegistry), before);
}

TEST_F(EngineParameters, KeysStandInAnyOrderAndTheLastOccurrenceWins)
{
    // Each occurrence is applied as it is read, so filter_type takes 3 and then 2.
    EXPECT_EQ(parse("Preprocessor::filter_type .... 3\n"
                    "Shared::is_anti_aliased ...... 4\n"
                    "Preprocessor::filter_type .... 2\n"),
              ParameterRegistry::ParsedToEnd);
    EXPECT_EQ(engine.preprocessor.filter_type, 2);
    EXPECT_EQ(engine.shared.is_anti_aliased, 4);
}

TEST_F(EngineParameters, UnknownKeyIsSkippedWithItsLine)
{
    // Starting from 1 makes the later assignment of 6 visible. The unknown key's "3 4 5" is
    // skipped with its line instead of being read as values.
    engine.shared.is_anti_aliased = 1;
    EXPECT_EQ(parse("Nobody::knows ................ 3 4 5\n"
                    "Shared::is_anti_aliased ...... 6\n"),
              ParameterRegistry::ParsedToEnd);
    EXPECT_EQ(engine.shared.is_anti_aliased, 6);
}

// The leader is whatever word follows the key, so a missing leader shifts the value
// to the first word of the next line.
TEST_F(EngineParameters, MissingLeaderTakesTheValueFromTheNextLine)
{
    // The word "0" is taken as the leader, so the value comes from "7" on the next line. The rest
    // of that line is skipped, and the third line is parsed normally.
    EXPECT_EQ(parse("Shared::is_anti_aliased 0\n"
                    "7 these words are skipped\n"
                    "Preprocessor::filter_type .... 3\n"),
              ParameterRegistry::ParsedToEnd);
    EXPECT_EQ(engine.shared.is_anti_aliased, 7);
    EXPECT_EQ(engine.preprocessor.filter_type, 3);
}

TEST_F(EngineParameters, ArrayValuesContinueOnTheNextLine)
{
    // prior_types needs three values: 1 and 2 from the key's line, then 5 from the next line. The
    // remaining "9 9" is skipped as the rest of that line.
    EXPECT_EQ(parse("ContourSmoother::prior_types ......... 1 2\n"
                    "5 9 9\n"
                    "Shared::is_anti_aliased .............. 4\n"),
              ParameterRegistry::ParsedToEnd);
    EXPECT_EQ(engine.contourSmoother.prior_types[0], 1);
    EXPECT_EQ(engine.contourSmoother.prior_types[1], 2);
    EXPECT_EQ(engine.contourSmoother.prior_types[2], 5);
    EXPECT_EQ(engine.shared.is_anti_aliased, 4);
}

TEST_F(EngineParameters, LastLineWithoutLineFeedStillParsesToTheEnd)
{
    // Reaching the end of the text right after a complete value still counts as parsing to the
    // end.
    EXPECT_EQ(parse("Shared::is_anti_aliased ...... 3"), ParameterRegistry::ParsedToEnd);
    EXPECT_EQ(engine.shared.is_anti_aliased, 3);
}

// A number that fails to read leaves its field as it was (a failed stream extraction
// would store 0), and nothing after it is read.
TEST_F(EngineParameters, UnreadableNumberKeepsTheFieldAndStopsTheText)
{
    // The three cases are letters, a number beyond the int32 range, and a lone minus sign. In
    // each, the first line's 3 is written and the third line is never reached.
    const char* texts[] = {
        "Preprocessor::filter_type .... 3\nShared::is_anti_aliased ...... abc\nPreprocessor::reduce_noise_order . 9\n",
        "Preprocessor::filter_type .... 3\nShared::is_anti_aliased ...... "
        "99999999999\nPreprocessor::reduce_noise_order . 9\n",
        "Preprocessor::filter_type .... 3\nShared::is_anti_aliased ...... -\nPreprocessor::reduce_noise_order . 9\n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // A fresh engine for each text keeps one case's writes out of the next.
        CoreEngine fresh;
        fresh.shared.is_anti_aliased = 1;
        fresh.preprocessor.reduce_noise_order = 1;
        EXPECT_EQ(fresh.parameterRegistry.parse(std::string(text)), ParameterRegistry::StoppedBeforeEnd);
        EXPECT_EQ(fresh.preprocessor.filter_type, 3);
        EXPECT_EQ(fresh.shared.is_anti_aliased, 1);
        EXPECT_EQ(fresh.preprocessor.reduce_noise_order, 1);
    }

    // The float and double fields keep their earlier values when their text fails to read as a
    // number.
    engine.paletteFinder.cost_per_color = 0.25f;
    engine.edgeImage.edge_weight_floor = 0.5;
    EXPECT_EQ(parse("PaletteFinder::cost_per_color ... x0.3\n"), ParameterRegistry::StoppedBeforeEnd);
    EXPECT_EQ(parse("EdgeImage::edge_weight_floor .... nan?\n"), ParameterRegistry::StoppedBeforeEnd);
    EXPECT_EQ(engine.paletteFinder.cost_per_color, 0.25f);
    EXPECT_EQ(engine.edgeImage.edge_weight_floor, 0.5);
}

TEST_F(EngineParameters, TextEndingInsideAnArrayIsReported)
{
    // The key needs three values but the text ends after two. The first two are stored, the third
    // keeps 8, and the parse reports the stop.
    engine.contourSmoother.prior_strengths[2] = 8.0f;
    EXPECT_EQ(parse("ContourSmoother::prior_strengths ..... 4 5"), ParameterRegistry::StoppedBeforeEnd);
    EXPECT_EQ(engine.contourSmoother.prior_strengths[0], 4.0f);
    EXPECT_EQ(engine.contourSmoother.prior_strengths[1], 5.0f);
    EXPECT_EQ(engine.contourSmoother.prior_strengths[2], 8.0f);
}

TEST_F(EngineParameters, KeyWithoutLeaderAtTheEndIsReported)
{
    const auto before = snapshot(engine.parameterRegistry);
    // A key with nothing after it writes no field at all.
    EXPECT_EQ(parse("Shared::is_anti_aliased"), ParameterRegistry::StoppedBeforeEnd);
    EXPECT_EQ(snapshot(engine.parameterRegistry), before);
}

TEST_F(EngineParameters, FailedStreamOnEntryIsNotRead)
{
    // A stream already in a failed state is rejected before anything is read, with a status
    // different from a stop in mid-text.
    engine.shared.is_anti_aliased = 1;
    std::istringstream in("Shared::is_anti_aliased ...... 9\n");
    in.setstate(std::ios::failbit);
    EXPECT_EQ(engine.parameterRegistry.parse(in), ParameterRegistry::StreamFailedOnEntry);
    EXPECT_EQ(engine.shared.is_anti_aliased, 1);

    std::istringstream bad("Shared::is_anti_aliased ...... 9\n");
    bad.setstate(std::ios::badbit);
    EXPECT_EQ(engine.parameterRegistry.parse(bad), ParameterRegistry::StreamFailedOnEntry);
    EXPECT_EQ(engine.shared.is_anti_aliased, 1);
}

// The rest of a line is skipped through a 1000-character buffer: 999 characters
// fit, a longer rest stops the text.
TEST_F(EngineParameters, RestOfLineLongerThan999CharactersStopsTheText)
{
    // After the value "3", the rest of the line is one space plus 998 x's, 999 characters, which
    // fits. The next case has 1000 characters and stops the parse after 5 is stored. filter_type
    // keeps the 2 from the first parse.
    const std::string fits = "Shared::is_anti_aliased ...... 3" + std::string(1, ' ') + std::string(998, 'x') + "\n"
                             + "Preprocessor::filter_type .... 2\n";
    EXPECT_EQ(parse(fits), ParameterRegistry::ParsedToEnd);
    EXPECT_EQ(engine.shared.is_anti_aliased, 3);
    EXPECT_EQ(engine.preprocessor.filter_type, 2);

    const std::string tooLong = "Shared::is_anti_aliased ...... 5" + std::string(1, ' ') + std::string(999, 'x') + "\n"
                                + "Preprocessor::filter_type .... 3\n";
    EXPECT_EQ(parse(tooLong), ParameterRegistry::StoppedBeforeEnd);
    EXPECT_EQ(engine.shared.is_anti_aliased, 5);
    EXPECT_EQ(engine.preprocessor.filter_type, 2);
}

TEST_F(EngineParameters, NumbersUseADecimalPointWhateverTheStreamLocale)
{
    std::istringstream in("PaletteFinder::cost_per_color ... 0.15\nEdgeImage::edge_weight_floor ... 1e-006\n");
    // With a comma as the locale's decimal separator, "0.15" must still read as 0.15, and an
    // exponent with leading zeros, "1e-006", must read as 1e-6.
    in.imbue(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_EQ(engine.parameterRegistry.parse(in), ParameterRegistry::ParsedToEnd);
    EXPECT_EQ(engine.paletteFinder.cost_per_color, 0.15f);
    EXPECT_EQ(engine.edgeImage.edge_weight_floor, 1e-6);
    // The caller's locale is given back.
    EXPECT_EQ(std::use_facet<std::numpunct<char>>(in.getloc()).decimal_point(), ',');
}

TEST(ParameterRegistryParse, EveryEntryOfTheKeyReadsItsValuesInRegistrationOrder)
{
    // Entries that share a key are each fed values in turn from the same line: first takes 1, the
    // array takes 2 and 3, and the 4 is skipped as the rest of the line.
    ParameterRegistry registry;
    int32_t first = 0;
    int32_t second[2] = {0, 0};
    registry.addInt(&first, "Test::twice");
    registry.addIntArray(second, 2, "Test::twice");
    EXPECT_EQ(registry.parse("Test::twice .... 1 2 3 4\n"), ParameterRegistry::ParsedToEnd);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second[0], 2);
    EXPECT_EQ(second[1], 3);
}

// Character fields read one character, or one word cut to fit the buffer with its
// terminating zero; the rest of a long word never spills past the field.
TEST(ParameterRegistryParse, CharacterFieldsNeverOverrunTheirBuffer)
{
    // Member order matters. guard follows word, so any byte written past word's 8 would show up in
    // guard. A count-1 Char field takes only 'z' from "zebra". word takes at most 7 letters plus
    // the terminating zero. The 3-byte field takes "xy" and a zero. after still reads 5, so the
    // rest of the long word was not read as the next key.
    struct Fields
    {
        char c = '?';
        unsigned char u = 0;
        char word[8] = {};
        char guard[4] = {'G', 'G', 'G', 'G'};
        unsigned char bytes[3] = {};
        int32_t after = 0;
    } f;
    ParameterRegistry registry;
    registry.add(&f.c, 1, ParameterEntry::Char, "Test::c");
    registry.add(&f.u, 1, ParameterEntry::UnsignedChar, "Test::u");
    registry.add(f.word, 8, ParameterEntry::Char, "Test::word");
    registry.add(f.bytes, 3, ParameterEntry::UnsignedChar, "Test::bytes");
    registry.addInt(&f.after, "Test::after");

    EXPECT_EQ(registry.parse("Test::c ..... zebra\n"
                             "Test::u ..... A\n"
                             "Test::word .. abcdefghijklmnopqrstuvwxyz\n"
                             "Test::bytes . xy\n"
                             "Test::after . 5\n"),
              ParameterRegistry::ParsedToEnd);
    EXPECT_EQ(f.c, 'z');
    EXPECT_EQ(f.u, 'A');
    EXPECT_STREQ(f.word, "abcdefg");
    EXPECT_EQ(std::memcmp(f.guard, "GGGG", 4), 0);
    EXPECT_EQ(f.bytes[0], 'x');
    EXPECT_EQ(f.bytes[1], 'y');
    EXPECT_EQ(f.bytes[2], 0);
    EXPECT_EQ(f.after, 5);
}

} // namespace

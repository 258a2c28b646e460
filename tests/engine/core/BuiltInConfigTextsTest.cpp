/*
 * Pins down the built-in parameter texts and the rule that picks one of them. The tables give
 * every value a keyed registry field must hold after a text is parsed. baseValues and
 * baseOptimizerValues describe text 9, and differingValues overrides the keys that vary between
 * texts. The tests parse each text into a fresh CoreEngine's ParameterRegistry and compare the
 * fields value by value. They also walk the text's lines alongside the registry entries to check
 * the layout, then check exact lengths, number spellings and the indexFor selection rule.
 */
#include "BuiltInConfigTexts.h"
#include "CoreEngine.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Values = std::vector<double>;

// One key with its values. An array key lists every element in order, so its size must equal the
// entry's count.
struct KeyValues
{
    const char* key;
    Values values;
};

// One optimizer setting repeated for each contour-smoothing phase. expectedValues builds the key
// from ContourSmoother::phase_N followed by the suffix, and takes phase[N] as its value.
struct OptimizerValues
{
    const char* suffix;
    double phase[3];
};

// A key whose value depends on the text: values[i] is what text i must leave in the field.
struct PerTextValues
{
    const char* key;
    Values values[BuiltInConfigTexts::Count];
};

// Values of the base text, in registration order (arrays element by element).
const KeyValues baseValues[] = {
    {"Shared::is_anti_aliased", {0}},
    {"Preprocessor::filter_type", {1}},
    {"Preprocessor::reduce_noise_order", {0}},
    {"PaletteFinder::cost_per_color", {0.15}},
    {"PaletteFinder::use_16_hist_bins", {1}},
    {"PaletteFinder::use_26_connected_peaks", {1}},
    {"EdgeImage::edge_weight_scale", {42}},
    {"EdgeImage::edge_weight_floor", {0.0032}},
    {"Segmenter::max_iterations", {5}},
    {"Segmenter::lambda_pre", {0.00001}},
    {"Segmenter::lambda_initial", {0.0001}},
    {"Segmenter::lambda_final", {0.1}},
    {"Segmenter::min_num_pixels", {0}},
    {"Segmenter::num_iter_btwn_renum", {1}},
    {"Segmenter::rise_fraction", {0.4}},
    {"Segmenter::size_penalty_weight", {0}},
    {"Segmenter::size_penalty_power", {1}},
    {"Segmenter::use_over_seg_diag_extr", {0}},
    {"SubPixelSegmenter::lambda_f", {0.1}},
    {"SubPixelSegmenter::beach_lambda_f", {1e-005}},
    {"SubPixelSegmenter::color_cluster_margin", {0.1}},
    {"SubPixelSegmenter::use_connected_24_iteration", {0}},
    {"SuperPixelSegmenter::lambda_f", {0.01}},
    {"SuperPixelSegmenter::use_connected_24_iteration", {0}},
    {"SubPixelSegmentation::self_weight_eps", {0.1}},
    {"SubPixelSegmentation::self_weight_penalty_low", {0.01}},
    {"SubPixelSegmentation::self_weight_penalty_high", {1}},
    {"SuperPixels::self_weight_eps", {0.1}},
    {"SuperPixels::self_weight_penalty_low", {0.01}},
    {"SuperPixels::self_weight_penalty_high", {1}},
    {"FlowField::affinity_cost_scale", {0.0001}},
    {"ContourSmoother::measurement_types", {0, 0, 0}},
    {"ContourSmoother::optimizer_type", {0, 0, 0}},
    {"ContourSmoother::prior_types", {3, 3, 3}},
    {"ContourSmoother::prior_strengths", {10, 10, 10}},
    {"ContourSmoother::length_penalty_weights", {5, 0.5, 0.5}},
    {"ContourSmoother::do_puncture_corners", {0, 1, 0}},
    {"ContourSmoother::is_enabled", {1, 1, 1}},
    {"ContourSmoother::length_barrier_weight", {0.1}},
    {"ContourSmoother::air_pressure_weight", {5}},
    {"ContourSmoother::perturbation_range", {0.01}},
    {"ContourSmoother::puncture_flatness_thresh", {0.2}},
    {"ContourSmoother::puncture_corner_thresh", {1.2}},
    {"ContourSmoother::anti_inv_pot_meas_scale", {1.5}},
    {"ContourSmoother::anti_inv_pot_prior_scale", {1.5}},
    {"BezierFitter::max_iterations", {20}},
    {"BezierFitter::stat_thresh_initial", {1e-008}},
    {"BezierFitter::stat_thresh_final", {0.2}},
};

// Optimizer keys of the base text: suffix, then phases 0, 1, 2.
const OptimizerValues baseOptimizerValues[] = {
    {".cg_line_search_type", {0, 0, 0}},
    {".cg_iter_for_restart", {5, 5, 5}},
    {".cg_min_iter", {10, 50, 20}},
    {".cg_max_iter", {30, 200, 200}},
    {".cg_knock_out_count_down", {10, 10, 10}},
    {".cg_use_eps_from_step", {1, 1, 1}},
    {".cg_quad_line_srch_max_iter", {1, 1, 1}},
    {".cg_min_eps", {1e-006, 1e-006, 1e-006}},
    {".cg_max_eps", {0.01, 0.01, 0.01}},
    {".cg_step_fraction", {0.1, 0.1, 0.1}},
    {".cg_rel_tol", {1e-005, 1e-005, 1e-005}},
    {".cg_abs_tol", {1e-005, 1e-005, 1e-005}},
    {".cg_quad_line_srch_rel_tol", {0.001, 0.001, 0.001}},
    {".cg_max_step_size", {0.3, 0.3, 0.3}},
    {".cg_num_blind_steps", {50, 50, 50}},
    {".cg_num_seeing_steps", {2, 2, 2}},
    {".cg_blind_blend_latest", {0.5, 0.5, 0.5}},
};

// Keys whose value differs between the texts: the value in texts 0 to 9.
const PerTextValues differingValues[] = {
    {"Shared::is_anti_aliased", {{0}, {0}, {0}, {1}, {1}, {1}, {0}, {0}, {0}, {0}}},
    {"Preprocessor::reduce_noise_order", {{1}, {2}, {3}, {0}, {1}, {2}, {0}, {0}, {0}, {0}}},
    {"Segmenter::max_iterations", {{50}, {75}, {100}, {50}, {50}, {50}, {50}, {50}, {50}, {5}}},
    {"Segmenter::lambda_pre",
     {{0.001}, {0.001}, {0.001}, {0.0001}, {0.0001}, {0.0001}, {0.0001}, {0.0001}, {0.0001}, {0.00001}}},
    {"Segmenter::lambda_initial",
     {{0.001}, {0.001}, {0.001}, {0.0001}, {0.0001}, {0.0001}, {0.0001}, {0.0001}, {0.0001}, {0.0001}}},
    {"Segmenter::lambda_final", {{0.1}, {1}, {10}, {0.1}, {0.5}, {1}, {0.1}, {0.5}, {1}, {0.1}}},
    {"Segmenter::min_num_pixels", {{7}, {4}, {2}, {0}, {0}, {0}, {3}, {4}, {4}, {0}}},
    {"Segmenter::num_iter_btwn_renum", {{1}, {1}, {1}, {5}, {5}, {5}, {1}, {1}, {1}, {1}}},
    {"Segmenter::use_over_seg_diag_extr", {{0}, {0}, {0}, {0}, {0}, {0}, {1}, {1}, {1}, {0}}},
    {"ContourSmoother::measurement_types",
     {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {"ContourSmoother::prior_strengths",
     {{1, 1, 1},
      {2, 1, 1},
      {5, 1, 1},
      {0.1, 0.02, 0.9},
      {1, 1, 1},
      {5, 5, 5},
      {10, 10, 20},
      {10, 10, 20},
      {20, 20, 20},
      {10, 10, 10}}},
    {"ContourSmoother::length_penalty_weights",
     {{0.5, 0.5, 0.5},
      {0.5, 0.5, 0.5},
      {0.5, 0.5, 0.5},
      {0.5, 0.1, 0.01},
      {5, 0.5, 0.5},
      {5, 0.5, 0.5},
      {5, 0.5, 0.1},
      {5, 0.5, 0.1},
      {5, 0.5, 0.1},
      {5, 0.5, 0.5}}},
    {"ContourSmoother::do_puncture_corners",
     {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}}},
    {"ContourSmoother::is_enabled",
     {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}},
    {"ContourSmoother::perturbation_range",
     {{0.01}, {0.01}, {0.01}, {0.1}, {0.01}, {0.01}, {0.01}, {0.01}, {0.01}, {0.01}}},
    {"ContourSmoother::puncture_flatness_thresh",
     {{0.2}, {0.2}, {0.2}, {0.4}, {0.4}, {0.4}, {0.2}, {0.2}, {0.2}, {0.2}}},
    {"ContourSmoother::puncture_corner_thresh", {{1.2}, {1.2}, {1.2}, {0.5}, {1}, {1}, {1.2}, {1.2}, {1.2}, {1.2}}},
    {"ContourSmoother::phase_0.cg_line_search_type", {{0}, {0}, {0}, {5}, {5}, {5}, {0}, {0}, {0}, {0}}},
    {"ContourSmoother::phase_0.cg_iter_for_restart", {{5}, {5}, {5}, {5}, {5}, {5}, {10}, {10}, {10}, {5}}},
    {"ContourSmoother::phase_0.cg_max_iter", {{200}, {200}, {200}, {30}, {30}, {30}, {30}, {30}, {30}, {30}}},
    {"ContourSmoother::phase_0.cg_knock_out_count_down", {{5}, {5}, {5}, {10}, {10}, {10}, {10}, {10}, {10}, {10}}},
    {"ContourSmoother::phase_0.cg_min_eps",
     {{0.0001}, {0.0001}, {0.0001}, {1e-006}, {1e-006}, {1e-006}, {1e-006}, {1e-006}, {1e-006}, {1e-006}}},
    {"ContourSmoother::phase_1.cg_line_search_type", {{0}, {0}, {0}, {5}, {5}, {5}, {0}, {0}, {0}, {0}}},
    {"ContourSmoother::phase_1.cg_iter_for_restart", {{5}, {5}, {5}, {25}, {25}, {25}, {100}, {100}, {100}, {5}}},
    {"ContourSmoother::phase_1.cg_max_iter", {{200}, {200}, {200}, {225}, {225}, {225}, {200}, {200}, {200}, {200}}},
    {"ContourSmoother::phase_1.cg_min_eps",
     {{0.0001}, {0.0001}, {0.0001}, {1e-006}, {1e-006}, {1e-006}, {1e-006}, {1e-006}, {1e-006}, {1e-006}}},
    {"ContourSmoother::phase_2.cg_line_search_type", {{0}, {0}, {0}, {5}, {5}, {5}, {0}, {0}, {0}, {0}}},
    {"ContourSmoother::phase_2.cg_iter_for_restart", {{5}, {5}, {5}, {25}, {25}, {25}, {100}, {100}, {100}, {5}}},
    {"ContourSmoother::phase_2.cg_max_iter", {{200}, {200}, {200}, {300}, {300}, {300}, {500}, {500}, {500}, {200}}},
    {"ContourSmoother::phase_2.cg_min_eps",
     {{0.0001}, {0.0001}, {0.0001}, {1e-006}, {1e-006}, {1e-006}, {1e-006}, {1e-006}, {1e-006}, {1e-006}}},
    {"ContourSmoother::phase_2.cg_rel_tol",
     {{1e-005}, {1e-005}, {1e-005}, {2e-005}, {2e-005}, {2e-005}, {1e-005}, {1e-005}, {1e-005}, {1e-005}}},
    {"ContourSmoother::phase_2.cg_abs_tol",
     {{1e-005}, {1e-005}, {1e-005}, {0.01}, {0.01}, {0.01}, {1e-005}, {1e-005}, {1e-005}, {1e-005}}},
    {"BezierFitter::max_iterations", {{10}, {10}, {10}, {20}, {20}, {20}, {20}, {20}, {20}, {20}}},
    {"BezierFitter::stat_thresh_initial",
     {{0.0001}, {0.0001}, {0.0001}, {1e-008}, {1e-008}, {1e-008}, {1e-008}, {1e-008}, {1e-008}, {1e-008}}},
    {"BezierFitter::stat_thresh_final", {{0.5}, {3}, {10}, {0.2}, {0.2}, {0.2}, {0.5}, {0.6}, {0.7}, {0.2}}},
};

// The values text i must leave in the registered fields, by key.
std::map<std::string, Values> expectedValues(int text)
{
    std::map<std::string, Values> expected;
    for (const KeyValues& kv : baseValues)
        expected[kv.key] = kv.values;
    // The 17 optimizer suffixes expand over three phases to 51 keys, for example
    // ContourSmoother::phase_1.cg_max_iter.
    for (int n = 0; n < 3; ++n)
        for (const OptimizerValues& ov : baseOptimizerValues)
            expected["ContourSmoother::phase_" + std::to_string(n) + ov.suffix] = {ov.phase[n]};
    // Overrides are applied last, so they replace the base value. Each override key is already
    // among the base keys, so the map gains no entries here.
    for (const PerTextValues& pv : differingValues)
        expected[pv.key] = pv.values[text];
    return expected;
}

bool isKeyed(const ParameterEntry& entry)
{
    // Only Int, Float and Double entries hold values that a text sets. Section and blank-line
    // entries produce layout lines only.
    return entry.type == ParameterEntry::Int || entry.type == ParameterEntry::Float
           || entry.type == ParameterEntry::Double;
}

double fieldValue(const ParameterEntry& entry, int k)
{
    // Reads element k of the field through a pointer of the entry's type. The default branch
    // serves Double, because the only caller checks isKeyed first.
    switch (entry.type) {
    case ParameterEntry::Int: return static_cast<const int32_t*>(entry.target)[k];
    case ParameterEntry::Float: return static_cast<const float*>(entry.target)[k];
    default: return static_cast<const double*>(entry.target)[k];
    }
}

// A table value as the field's own type stores it.
double asFieldType(const ParameterEntry& entry, double v)
{
    // Converts the table value the way the field would store it, so EXPECT_EQ can compare exactly.
    // For example, 0.1 checked against a Float field becomes double(float(0.1)), which differs
    // from the double 0.1 in its low bits.
    switch (entry.type) {
    case ParameterEntry::Int: return double(int32_t(v));
    case ParameterEntry::Float: return double(float(v));
    default: return v;
    }
}

// Every keyed field set to a value that no text holds, so that a key a text fails
// to set cannot pass by matching a constructor value.
void poisonFields(ParameterRegistry& registry)
{
    for (const ParameterEntry& entry : registry.entries) {
        // isKeyed sits in the loop condition, so entries without values run no iterations. The
        // value -12345.5 is exact in both float and double, and no table holds it.
        for (int k = 0; isKeyed(entry) && k < entry.count; ++k) {
            if (entry.type == ParameterEntry::Int)
                static_cast<int32_t*>(entry.target)[k] = -12345;
            else if (entry.type == ParameterEntry::Float)
                static_cast<float*>(entry.target)[k] = -12345.5f;
            else
                static_cast<double*>(entry.target)[k] = -12345.5;
        }
    }
}

std::vector<std::string> splitLines(std::string_view text)
{
    // Splits at each newline without keeping it. A final newline adds no empty line, so "a\nb\n"
    // gives "a" and "b". Text after the last newline still becomes a line, and an empty text gives
    // no lines.
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Checks "name ....... v1 v2" against the layout: dots up to the leader width, then
// each value as one blank and the value right-aligned in 6 columns (wider values
// take their own width). Returns an empty string when the line fits, else why not.
std::string keyLineProblem(const std::string& line, const ParameterEntry& entry)
{
    const std::string& name = entry.name;
    // The key must start the line and be followed by exactly one blank, with the dot leader right
    // after that blank.
    if (line.compare(0, name.size() + 1, name + " ") != 0)
        return "line does not start with the key and a blank";
    size_t pos = name.size() + 1;
    size_t dots = 0;
    while (pos < line.size() && line[pos] == '.') {
        ++dots;
        ++pos;
    }
    // leaderWidth counts the key and its dots together, not the blank between them, and the leader
    // needs at least one dot.
    if (dots == 0 || name.size() + dots != size_t(entry.leaderWidth))
        return "dot leader does not reach the leader width";
    for (int k = 0; k < entry.count; ++k) {
        if (pos >= line.size() || line[pos] != ' ')
            return "value " + std::to_string(k) + " is not preceded by a blank";
        ++pos;
        size_t pad = 0;
        // pad counts the blanks after the separating one, and len then counts the value's
        // characters up to the next blank or the end of the line.
        while (pos < line.size() && line[pos] == ' ') {
            ++pad;
            ++pos;
        }
        size_t len = 0;
        while (pos < line.size() && line[pos] != ' ') {
            ++len;
            ++pos;
        }
        // A short value fills exactly 6 columns. In "      5    0.5    0.5", the 5 has pad 5 and
        // len 1, and each 0.5 has pad 3 and len 3. A value of 6 or more characters, such as
        // 0.00001, must have pad 0.
        if (len == 0 || (len < 6 && pad + len != 6) || (len >= 6 && pad != 0))
            return "value " + std::to_string(k) + " is not right-aligned in 6 columns";
    }
    // Anything left over, whether a trailing blank or a value beyond count, fails the line.
    if (pos != line.size())
        return "characters after the last value";
    return {};
}

TEST(BuiltInConfigTexts, EachTextHasItsExactLengthAndParsesToItsEnd)
{
    for (int i = 0; i < BuiltInConfigTexts::Count; ++i) {
        SCOPED_TRACE("text " + std::to_string(i));
        const std::string_view text = BuiltInConfigTexts::text(i);
        // Text 9 is one byte longer than every other text.
        EXPECT_EQ(text.size(), i == 9 ? 6498u : 6497u);
        CoreEngine engine;
        std::istringstream in{std::string(text)};
        // Each text must parse through to its end and leave the stream at end of file.
        EXPECT_EQ(engine.parameterRegistry.parse(in), ParameterRegistry::ParsedToEnd);
        EXPECT_TRUE(in.eof());
    }
}

TEST(BuiltInConfigTexts, EveryTextSetsEveryKeyToItsTableValue)
{
    for (int i = 0; i < BuiltInConfigTexts::Count; ++i) {
        SCOPED_TRACE("text " + std::to_string(i));
        const std::map<std::string, Values> expected = expectedValues(i);
        // 48 base keys plus 3 x 17 optimizer keys give 99.
        ASSERT_EQ(expected.size(), 99u);

        CoreEngine engine;
        ParameterRegistry& registry = engine.parameterRegistry;
        poisonFields(registry);
        ASSERT_EQ(registry.parse(std::string(BuiltInConfigTexts::text(i))), ParameterRegistry::ParsedToEnd);

        int keys = 0;
        for (const ParameterEntry& entry : registry.entries) {
            if (!isKeyed(entry))
                continue;
            ++keys;
            const auto it = expected.find(entry.name);
            // A key missing from the tables stops the check of this text, since its values have
            // nothing to be compared against.
            ASSERT_NE(it, expected.end()) << entry.name;
            ASSERT_EQ(it->second.size(), size_t(entry.count)) << entry.name;
            for (int k = 0; k < entry.count; ++k)
                EXPECT_EQ(fieldValue(entry, k), asFieldType(entry, it->second[k])) << entry.name << "[" << k << "]";
        }
        // Together with the lookup above, this ties the registry to the tables one to one: 99
        // keyed entries, each found in the map with a matching count.
        EXPECT_EQ(keys, 99);
    }
}

TEST(BuiltInConfigTexts, TextsHaveOneLinePerRegistryEntryInTheTextLayout)
{
    CoreEngine engine;
    const auto& entries = engine.parameterRegistry.entries;
    for (int i = 0; i < BuiltInConfigTexts::Count; ++i) {
        SCOPED_TRACE("text " + std::to_string(i));
        const std::string_view text = BuiltInConfigTexts::text(i);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        // Only printable ASCII and newline are allowed, so a tab or carriage return fails the
        // text.
        for (const char c : text)
            ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << "byte " << int(c);

        const std::vector<std::string> lines = splitLines(text);
        // The text has one line per registry entry, in registry order, so the loop below can walk
        // lines and entries side by side.
        ASSERT_EQ(lines.size(), entries.size());
        EXPECT_EQ(lines.front(), "# CoreEngine Configuration Parameters ");
        auto entry = entries.begin();
        for (size_t n = 0; n < lines.size(); ++n, ++entry) {
            const std::string& line = lines[n];
            SCOPED_TRACE("line " + std::to_string(n + 1) + ": " + line);
            // A section line is "# " plus the name plus a blank, and a blank-line entry is exactly
            // two blanks. Every other entry must pass keyLineProblem with no complaint.
            if (entry->type == ParameterEntry::Section)
                EXPECT_EQ(line, "# " + entry->name + " ");
            else if (entry->type == ParameterEntry::BlankLine)
                EXPECT_EQ(line, "  ");
            else
                EXPECT_EQ(keyLineProblem(line, *entry), "");
        }
    }
}

TEST(BuiltInConfigTexts, NumbersAreWrittenAsTheTextsAlwaysWroteThem)
{
    // Text 9 is the base text. Its numbers keep fixed spellings, such as three-digit exponents in
    // 1e-006 and the fixed form 0.00001, and any regenerated text must match them byte for byte.
    const std::string base(BuiltInConfigTexts::text(9));
    EXPECT_NE(base.find("Segmenter::lambda_pre ............................... 0.00001\n"), std::string::npos);
    EXPECT_NE(base.find("ContourSmoother::phase_0.cg_min_eps ................. 1e-006\n"), std::string::npos);
    EXPECT_NE(base.find("SubPixelSegmenter::beach_lambda_f ................... 1e-005\n"), std::string::npos);
    EXPECT_NE(base.find("ContourSmoother::length_penalty_weights .............      5    0.5    0.5\n"),
              std::string::npos);
}

TEST(BuiltInConfigTexts, SelectionRuleChoosesTheTextOfStageModeCategoryAndQuality)
{
    using T = BuiltInConfigTexts;
    struct Case
    {
        int stage;
        bool advanced;
        int category;
        int quality;
        int text;
    };
    // indexFor gives 9 for classification and palette search, and 4 in advanced mode. Otherwise it
    // gives a category offset plus the quality: category 1 adds 3, category 2 adds 6, and
    // categories 0, 3, -1 and 7 add 0. The qualities -1, 3 and 1000 count as 1. For example,
    // category 2 with quality 1000 gives 6 + 1 = 7, and category -1 with quality -1 gives 0 + 1 =
    // 1.
    const Case cases[] = {
        // Classification and palette search always use the base text.
        {T::Classification, false, 0, 0, 9},
        {T::Classification, true, 2, 2, 9},
        {T::PaletteSearch, false, 1, 1, 9},
        {T::PaletteSearch, true, -1, -1, 9},
        // The advanced mode starts from text 4 whatever the category and quality.
        {T::Segmentation, true, 0, 0, 4},
        {T::ContourSmoothing, true, 2, 2, 4},
        {T::BezierFitting, true, 3, -1, 4},
        // Basic mode: quality + 0 / 3 / 6 by category.
        {T::Segmentation, false, 0, 0, 0},
        {T::Segmentation, false, 0, 2, 2},
        {T::ContourSmoothing, false, 1, 0, 3},
        {T::ContourSmoothing, false, 1, 1, 4},
        {T::BezierFitting, false, 1, 2, 5},
        {T::Segmentation, false, 2, 0, 6},
        {T::Segmentation, false, 2, 1, 7},
        {T::BezierFitting, false, 2, 2, 8},
        // Auto-detect and no category count as photograph.
        {T::Segmentation, false, 3, 1, 1},
        {T::Segmentation, false, -1, 1, 1},
        {T::Segmentation, false, 7, 0, 0},
        // A quality outside high/medium/low falls back to medium.
        {T::Segmentation, false, 0, -1, 1},
        {T::Segmentation, false, 1, 3, 4},
        {T::Segmentation, false, 2, 1000, 7},
        {T::Segmentation, false, -1, -1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(T::indexFor(c.stage, c.advanced, c.category, c.quality), c.text)
            << "stage " << c.stage << " advanced " << c.advanced << " category " << c.category << " quality "
            << c.quality;
}

TEST(BuiltInConfigTexts, IndexOutsideTheTableGivesAnEmptyText)
{
    // Indices -1 and Count lie just outside the table, and each gives an empty view instead of a
    // text.
    EXPECT_TRUE(BuiltInConfigTexts::text(-1).empty());
    EXPECT_TRUE(BuiltInConfigTexts::text(BuiltInConfigTexts::Count).empty());
}

} // namespace

/*
 * Holds fixed progress calibration tables, one per stage. Each table maps a module number to a
 * vector of entries indexed by step + 2. The tables are built on first use as function-local
 * statics in tableFor(). calibratedFraction() finds the table, module and step, then maps the
 * step's value linearly from the entry's lo..hi onto its from..to fraction.
 */
#include "ProgressCalibration.h"

#include <cstddef>
#include <map>
#include <vector>

namespace {

using Module = std::vector<CalibrationEntry>; // indexed by step + 2
using Table = std::map<int, Module>;

CalibrationEntry pt(float v)
{
    // With lo and hi both 0, every value returns v, so the step counts as a single point.
    return {v, v, 0, 0};
}
CalibrationEntry rg(float from, float to, int hi)
{
    // The value runs from 0 to hi. For example, rg(0.2f, 0.4f, 50) at value 25 gives 0.3.
    return {from, to, 0, hi};
}

// Steps whose entries are not individually calibrated (the segment-building passes
// between two measured steps): short setup steps (values 0..2) alternate with long
// passes (0..49), rising evenly from one measured value to the next.
void fillRising(Module& m, int firstStep, int lastStep, float from, float to)
{
    // The run is split into n equal slices. For example, steps 4..7 rising from 0.4 to 0.6 give d
    // = 0.05: step 4 covers 0.40..0.45 with hi 2, step 5 covers 0.45..0.50 with hi 49, and so on.
    // The first step of each run gets hi 2.
    const int n = lastStep - firstStep + 1;
    const float d = (to - from) / float(n);
    for (int k = 0; k < n; ++k) {
        const float a = from + d * float(k);
        m[firstStep + 2 + k] = rg(a, a + d, (k % 2 == 0) ? 2 : 49);
    }
}

Module segmentBuilding(float end, float start, const std::map<int, CalibrationEntry>& known)
{
    // 49 slots cover steps -2..46. Slot 0 (step -2) holds the stage's end fraction and slot 1
    // (step -1) its start fraction. Steps after the last known step keep all-zero entries.
    Module m(49);
    m[0] = pt(end);
    m[1] = pt(start);
    int prevStep = -1;
    float prevTo = start;
    // The map iterates in ascending step order. Each gap before a known step rises from the
    // previous step's end value to the known step's start value. For example, a gap after step 3
    // (ending at 0.428252) up to step 8 (starting at 0.586389) fills steps 4..7 between those
    // values.
    for (const auto& [step, e] : known) {
        if (step > prevStep + 1)
            fillRising(m, prevStep + 1, step - 1, prevTo, e.from);
        m[step + 2] = e;
        prevStep = step;
        prevTo = e.to;
    }
    return m;
}

Table makeClassification()
{
    Table t;
    t[2] = {pt(0.021013f), pt(0.021013f)};
    t[3] = {pt(0.651234f), pt(0.021013f), rg(0.022735f, 0.070097f, 49), rg(0.252179f, 0.577064f, 40),
            pt(0.622267f), pt(0.651234f)};
    t[6] = {pt(0.655151f), pt(0.655076f)};
    t[12] = {pt(0.999924f), pt(0.655209f), pt(0.85351f), pt(0.878838f)};
    return t;
}

Table makeSegmentationGiven()
{
    Table t;
    t[2] = {pt(0.687255f), pt(0.18584f), pt(0.359279f), pt(0.470147f), pt(0.625665f), pt(0.686925f), pt(0.687255f)};
    t[6] = {pt(0.999689f), pt(0.822446f)};
    return t;
}

Table makeSegmentation()
{
    Table t;
    t[2] = {pt(0.059102f), pt(0.059102f)};
    t[3] = {pt(0.98434f),  pt(0.059102f), rg(0.059435f, 0.071468f, 49), rg(0.104646f, 0.931274f, 49),
            pt(0.967715f), pt(0.984247f), rg(0.984276f, 0.98434f, 50)};
    t[6] = {pt(0.999985f), pt(0.990143f)};
    return t;
}

Table makeSegmentationAaGiven()
{
    Table t;
    t[2] = {pt(0.008159f), pt(0.008159f)};
    t[3] = {pt(0.265513f), pt(0.008159f), rg(0.008499f, 0.018967f, 47), rg(0.046692f, 0.249628f, 49),
            pt(0.259646f), pt(0.265513f)};
    std::map<int, CalibrationEntry> known = {
        {0, rg(0.268019f, 0.273634f, 3)},   {1, rg(0.273643f, 0.391428f, 48)}, {2, rg(0.392925f, 0.40496f, 2)},
        {3, rg(0.404973f, 0.428252f, 35)},  {8, rg(0.586389f, 0.635276f, 1)},  {16, rg(0.656551f, 0.656692f, 50)},
        {46, rg(0.971322f, 0.972932f, 48)},
    };
    // Steps 9..15 stay at step 8's end value, so progress does not advance across them.
    for (int s = 9; s <= 15; ++s)
        known[s] = pt(0.635276f);
    t[4] = segmentBuilding(0.999962f, 0.265546f, known);
    t[6] = {pt(0.999995f), pt(0.999976f)};
    return t;
}

Table makeSegmentationAa()
{
    Table t;
    t[2] = {pt(0.028489f), pt(0.028489f)};
    t[3] = {pt(0.211287f), pt(0.028489f), rg(0.02863f, 0.033652f, 48), rg(0.050692f, 0.202253f, 49),
            pt(0.208348f), pt(0.211287f)};
    std::map<int, CalibrationEntry> known = {
        {0, rg(0.211796f, 0.214297f, 3)},  {1, rg(0.214307f, 0.290937f, 49)},  {8, rg(0.423045f, 0.436153f, 3)},
        {16, rg(0.46503f, 0.465121f, 50)}, {46, rg(0.975578f, 0.978317f, 49)},
    };
    for (int s = 9; s <= 15; ++s)
        known[s] = pt(0.436153f);
    t[4] = segmentBuilding(0.999961f, 0.211302f, known);
    t[6] = {pt(0.999996f), pt(0.999975f)};
    return t;
}

Table makeSmoothing(bool antiAliased)
{
    Table t;
    if (antiAliased)
        t[8] = {pt(0.999999f), pt(0.003753f), rg(0.004173f, 0.026402f, 1), pt(0.027499f), rg(0.032097f, 0.99673f, 500),
                pt(0.996732f)};
    else
        t[8] = {pt(0.999997f), pt(0.035516f), rg(0.035646f, 0.035697f, 1), pt(0.035703f), rg(0.038964f, 0.999991f, 500),
                pt(0.999995f)};
    return t;
}

Table makeFitting()
{
    Table t;
    t[10] = {pt(0.994268f), pt(0.004614f), pt(0.005648f), rg(0.005725f, 0.938338f, 50), pt(0.971612f), pt(0.990265f)};
    return t;
}

Table makeWriting()
{
    Table t;
    t[11] = {pt(0.96322f), pt(0.056559f), rg(0.056559f, 0.96322f, 50)};
    return t;
}

const Table* tableFor(CalibrationTable which)
{
    static const Table c = makeClassification();
    static const Table sag = makeSegmentationAaGiven();
    static const Table sa = makeSegmentationAa();
    static const Table sg = makeSegmentationGiven();
    static const Table s = makeSegmentation();
    static const Table pa = makeSmoothing(true);
    static const Table p = makeSmoothing(false);
    static const Table f = makeFitting();
    static const Table w = makeWriting();
    switch (which) {
    case CalibrationTable::Classification: return &c;
    case CalibrationTable::SegmentationAaGiven: return &sag;
    case CalibrationTable::SegmentationAa: return &sa;
    case CalibrationTable::SegmentationGiven: return &sg;
    case CalibrationTable::Segmentation: return &s;
    case CalibrationTable::SmoothingAa: return &pa;
    case CalibrationTable::Smoothing: return &p;
    case CalibrationTable::Fitting: return &f;
    case CalibrationTable::Writing: return &w;
    case CalibrationTable::None: break;
    }
    // CalibrationTable::None, and any value outside the listed cases, has no table, so
    // calibratedFraction() returns 0.
    return nullptr;
}

} // namespace

double calibratedFraction(CalibrationTable which, int module, int step, int value)
{
    const Table* table = tableFor(which);
    if (!table)
        return 0.0;
    auto it = table->find(module);
    if (it == table->end())
        return 0.0;
    const Module& m = it->second;
    // Steps outside the module's table are ignored rather than read out of range.
    const int index = step + 2;
    // Steps below -2, or past the module's last entry, fall outside the vector.
    if (index < 0 || index >= int(m.size()))
        return 0.0;
    const CalibrationEntry& e = m[std::size_t(index)];
    if (value <= e.lo)
        return e.from;
    if (value >= e.hi)
        return e.to;
    // Reaching this line means lo < value < hi, so hi - lo is positive and the division is
    // defined.
    return e.from + double(value - e.lo) / double(e.hi - e.lo) * (e.to - e.from);
}

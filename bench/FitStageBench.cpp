// Times the Bezier fitter alone on the smoothed contours of a real picture.
//
//   FitStageBench save [--quality high|medium|low] INPUT.png TABLE.bin
//       runs classification, segmentation and smoothing as luar-bench does, then writes
//       the node loops and the fitter's configuration to TABLE.bin (and fits once, to
//       print the fingerprint the controller's own fit gives);
//   FitStageBench fit TABLE.bin [ROUNDS]
//       fits the stored loops ROUNDS times on the engine's thread pool (LUAR_THREADS sets
//       its size) and prints each round's wall and processor time and the fingerprint of
//       the curves, boundary pieces and node marks, which must not depend on the threads.
#include "BezierFitter.h"
#include "CoreEngine.h"
#include "ImageLibrary.h"
#include "LuController.h"
#include "LuTypes.h"
#include "PictureFile.h"
#include "ShapeTable.h"
#include "ThreadPool.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Byte-wise 64-bit FNV-1a hash: each byte is XORed into h and h is then multiplied by the prime,
// so the result depends on byte order as well as content.
struct Fingerprint
{
    uint64_t h = 1469598103934665603ull;
    void add(const void* data, size_t n)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
    // Hashes the value's raw bytes, so floats that compare equal but differ in bits, such as 0 and
    // -0, give different fingerprints.
    template <typename T> void value(const T& v) { add(&v, sizeof v); }
};

// Hashes curve control points, then each shape's boundary pieces in shape order, then each node's
// mark and index; any difference in order or value between two fits changes the result, which is
// how rounds on different thread counts are compared.
uint64_t fingerprint(const ShapeTable& table)
{
    Fingerprint f;
    for (int32_t i = 0; i < table.curves.size; ++i)
        for (const Point2& p : table.curves[i].p) {
            f.value(p.x);
            f.value(p.y);
        }
    for (int32_t s = 0; s < table.shapes.size; ++s)
        for (int32_t i = 0; i < table.shapes[s].pieces.size; ++i) {
            const BoundaryPiece& p = table.shapes[s].pieces[i];
            f.value(p.reference);
            f.value(p.kind);
            f.value(p.neighbour);
            f.value(p.startNode);
            f.value(p.endNode);
            f.value(p.startPosition);
            f.value(p.endPosition);
        }
    for (int32_t i = 0; i < table.nodes.size; ++i) {
        f.value(table.nodes[i].mark);
        f.value(table.nodes[i].index);
    }
    return f.h;
}

// What the fitter reads of a table: node positions, marks and indices, and the loops
// with their edge records.
void copyFitInput(const ShapeTable& from, ShapeTable& to)
{
    // Node fields other than x, y, mark and index, shape fields other than loop and edge records,
    // and the destination's curves are left as they are, so both callers pass a fresh table.
    to.resizeNodes(from.nodes.size);
    for (int32_t i = 0; i < from.nodes.size; ++i) {
        to.nodes[i].x = from.nodes[i].x;
        to.nodes[i].y = from.nodes[i].y;
        to.nodes[i].mark = from.nodes[i].mark;
        to.nodes[i].index = from.nodes[i].index;
    }
    to.shapes.resize(from.shapes.size);
    for (int32_t s = 0; s < from.shapes.size; ++s) {
        to.shapes[s].loop = from.shapes[s].loop;
        to.shapes[s].edgeRecords = from.shapes[s].edgeRecords;
    }
}

// The four fitter settings stat_thresh_initial, stat_thresh_final, ramp_fraction and
// max_iterations, copied from the controller's fitter in save and set on each new fitter in fit.
struct FitConfig
{
    float initial, final_, ramp;
    int32_t iterations;
};

// Writes the bytes in host layout with no error check, so a table file matches only builds with
// the same type sizes, padding and byte order.
template <typename T> void put(std::FILE* f, const T& v)
{
    std::fwrite(&v, sizeof v, 1, f);
}

template <typename T> bool get(std::FILE* f, T& v)
{
    return std::fread(&v, sizeof v, 1, f) == 1;
}

// Layout: the config, the node count and each node's x, y, mark and index, then the shape count
// and for each shape its loop length and entries and its edge-record count with each record's
// neighbour only.
void writeTable(std::FILE* f, const ShapeTable& table, const FitConfig& config)
{
    put(f, config);
    put(f, table.nodes.size);
    for (int32_t i = 0; i < table.nodes.size; ++i) {
        const ContourNode& n = table.nodes[i];
        put(f, n.x);
        put(f, n.y);
        put(f, n.mark);
        put(f, n.index);
    }
    put(f, table.shapes.size);
    for (int32_t s = 0; s < table.shapes.size; ++s) {
        const Shape& shape = table.shapes[s];
        put(f, shape.loop.size);
        for (int32_t k = 0; k < shape.loop.size; ++k)
            put(f, shape.loop[k]);
        put(f, shape.edgeRecords.size);
        for (int32_t k = 0; k < shape.edgeRecords.size; ++k)
            put(f, shape.edgeRecords[k].neighbour);
    }
}

// Mirrors writeTable and returns false at the first short read, leaving the table partly filled;
// edge records get back only their neighbour.
bool readTable(std::FILE* f, ShapeTable& table, FitConfig& config)
{
    int32_t count = 0;
    if (!get(f, config) || !get(f, count))
        return false;
    table.resizeNodes(count);
    for (int32_t i = 0; i < count; ++i) {
        ContourNode& n = table.nodes[i];
        if (!get(f, n.x) || !get(f, n.y) || !get(f, n.mark) || !get(f, n.index))
            return false;
    }
    if (!get(f, count))
        return false;
    table.shapes.resize(count);
    for (int32_t s = 0; s < count; ++s) {
        Shape& shape = table.shapes[s];
        int32_t n = 0;
        if (!get(f, n))
            return false;
        shape.loop.resize(n);
        for (int32_t k = 0; k < n; ++k)
            if (!get(f, shape.loop[k]))
                return false;
        if (!get(f, n))
            return false;
        shape.edgeRecords.resize(n);
        for (int32_t k = 0; k < n; ++k)
            if (!get(f, shape.edgeRecords[k].neighbour))
                return false;
    }
    return true;
}

// Processor time of the whole process summed over every thread, so with several pool threads it
// can exceed the wall time of the same span.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

int save(int quality, const char* input, const char* output)
{
    ImageLibrary::initialise();
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!PictureFile::read(input, bytes, reason)) {
        std::fprintf(stderr, "cannot read %s: %s\n", input, reason.c_str());
        return 1;
    }
    LuController controller;
    LuVectorizationSettings settings;
    settings.imageQuality = quality;
    // Any failed stage returns 1 before the output file is opened, so no table is written.
    if (controller.loadImageData(bytes.data(), bytes.size()) != 0)
        return 1;
    if (controller.limitImageSize() == LuController::ShrinkResult::Failed)
        return 1;
    if (controller.classifyImage(settings) != LuResultOk)
        return 1;
    // The category found by classification goes into the settings before segmentation and
    // smoothing read them.
    settings.imageCategory = controller.detectedImageCategory();
    settings.paletteMode = LuPaletteModeFlexible;
    if (controller.segmentImage(settings) != LuResultOk || controller.smoothContours(settings) != LuResultOk)
        return 1;
    // Nodes and loops as the fit finds them; the configuration as the fit sets it.
    ShapeTable before;
    const ShapeTable& live = controller.engine()->shapeTable;
    copyFitInput(live, before);
    if (controller.fitBeziers(settings) != LuResultOk)
        return 1;
    const BezierFitter& fitter = controller.engine()->bezierFitter;
    const FitConfig config{fitter.stat_thresh_initial, fitter.stat_thresh_final, fitter.ramp_fraction,
                           fitter.max_iterations};
    std::FILE* f = std::fopen(output, "wb");
    if (!f)
        return 1;
    // The file holds the pre-fit copy rather than the live table.
    writeTable(f, before, config);
    std::fclose(f);
    // This fingerprint is of the live table after the controller's fit, for comparison with what
    // fit mode prints.
    std::printf("shapes %d nodes %d curves %d fingerprint %016llx\n", live.shapes.size, live.nodes.size,
                live.curves.size, (unsigned long long)fingerprint(live));
    return 0;
}

// Returns 1 if the file cannot be opened or is short; with ROUNDS of zero or less only the thread
// count is printed.
int fit(const char* input, int rounds)
{
    std::FILE* f = std::fopen(input, "rb");
    if (!f)
        return 1;
    ShapeTable stored;
    FitConfig config{};
    const bool ok = readTable(f, stored, config);
    std::fclose(f);
    if (!ok) {
        std::fprintf(stderr, "cannot read %s\n", input);
        return 1;
    }
    ThreadPool pool;
    std::printf("threads %d\n", pool.threadCount());
    for (int r = 0; r < rounds; ++r) {
        ShapeTable table;
        // Each round copies the stored input into a fresh table and builds a fresh fitter, so no
        // round sees curves or marks left by an earlier one.
        copyFitInput(stored, table);
        BezierFitter fitter(&table, &pool);
        fitter.stat_thresh_initial = config.initial;
        fitter.stat_thresh_final = config.final_;
        fitter.ramp_fraction = config.ramp;
        fitter.max_iterations = config.iterations;
        // Only run() lies inside both clocks; copying and configuring come before them and the
        // fingerprint is taken after they stop.
        const double cpu0 = cpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        fitter.run();
        const auto t1 = std::chrono::steady_clock::now();
        const double cpu1 = cpuSeconds();
        std::printf("fit %.3f cpu %.3f curves %d fingerprint %016llx\n", std::chrono::duration<double>(t1 - t0).count(),
                    cpu1 - cpu0, table.curves.size, (unsigned long long)fingerprint(table));
    }
    return 0;
}

int usage()
{
    // Status 2 marks a command-line error, apart from the 1 returned for failed reading or
    // processing.
    std::fprintf(stderr, "usage: FitStageBench save [--quality high|medium|low] INPUT TABLE\n"
                         "       FitStageBench fit TABLE [ROUNDS]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "save") == 0) {
        int quality = LuQualityMedium;
        int i = 2;
        // After the optional flag exactly INPUT and TABLE must follow: with argc 4 they are
        // argv[2] and argv[3], with argc 6 and --quality they are argv[4] and argv[5]; any other
        // count goes to usage, and an unknown quality word falls back to medium.
        if (argc == 6 && std::strcmp(argv[2], "--quality") == 0) {
            const std::string q = argv[3];
            quality = q == "high" ? LuQualityHigh : q == "low" ? LuQualityLow : LuQualityMedium;
            i = 4;
        }
        if (i + 2 != argc)
            return usage();
        return save(quality, argv[i], argv[i + 1]);
    }
    if (argc >= 3 && std::strcmp(argv[1], "fit") == 0)
        return fit(argv[2], argc >= 4 ? std::atoi(argv[3]) : 1);
    return usage();
}

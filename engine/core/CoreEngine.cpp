#include "CoreEngine.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The stages allocate and free work arrays of some megabytes again and again (the
// smoother once per evaluation). The C library would map each afresh and hand it back
// when freed, and every page of it would be faulted in again; from the heap, and with
// the heap's free top kept up to this size, they are reused.
constexpr int kReusedAllocation = 32 << 20;
constexpr int kKeptHeapTop = 64 << 20;

void keepWorkArraysMapped()
{
#if defined(__GLIBC__)
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, kReusedAllocation);
        mallopt(M_TRIM_THRESHOLD, kKeptHeapTop);
        return true;
    }();
    (void)done;
#endif
}

} // namespace

CoreEngine::CoreEngine()
    : derivativeImage(this)
    , edgeImage(this)
    , flowField(this)
    , boundaryBandImage(this)
    , pixelSegmentation(this)
    , subPixelSegmentation(this)
    , superPixels(this)
    , shapeTablePtr(&shapeTable)
    , nodeArrayPtr(&shapeTable.nodes.data)
    , preprocessor(this)
    , classifier(this)
    , paletteFinder(this)
    , segmenter(this)
    , pixelUnmixer(this)
    , boundaryTracer(this)
    , contourSmoother(this)
    , bezierFitter(this)
    , vectorExporter(this)
{
    keepWorkArraysMapped();
    shapeTable.shared = &shared;
    registerParameters();
}

CoreEngine::~CoreEngine() = default;

#include "CoreEngine.h"

CoreEngine::CoreEngine()
    : derivativeImage(this),
      edgeImage(this),
      flowField(this),
      boundaryBandImage(this),
      pixelSegmentation(this),
      subPixelSegmentation(this),
      superPixels(this),
      shapeTablePtr(&shapeTable),
      nodeArrayPtr(&shapeTable.nodes.data),
      preprocessor(this),
      classifier(this),
      paletteFinder(this),
      segmenter(this),
      pixelUnmixer(this),
      boundaryTracer(this),
      contourSmoother(this),
      bezierFitter(this),
      vectorExporter(this)
{
    shapeTable.shared = &shared;
    registerParameters();
}

CoreEngine::~CoreEngine() = default;

#pragma once
// The engine aggregate: the whole state of a tracing run, every image, the palette,
// the label map, the segmentation records, the shape table and every stage object,
// all by value. Members are constructed in declaration order; each stage keeps plain
// pointers to the members it reads.

#include "Array2D.h"
#include "BgraImage.h"
#include "BoundaryBandImage.h"
#include "DerivativeImage.h"
#include "EdgeImage.h"
#include "FlowField.h"
#include "ImageClassifier.h"
#include "Palette.h"
#include "PaletteFinder.h"
#include "ParameterRegistry.h"
#include "PixelMap.h"
#include "PixelSegmentation.h"
#include "PixelUnmixer.h"
#include "Preprocessor.h"
#include "Segmenter.h"
#include "ShapeTable.h"
#include "Shared.h"
#include "SubPixelSegmentation.h"
#include "SuperPixels.h"
#include "ThreadPool.h"

#include "BezierFitter.h"
#include "BoundaryTracer.h"
#include "ContourSmoother.h"
#include "VectorExporter.h"

class CoreEngine
{
public:
    CoreEngine();
    virtual ~CoreEngine();
    CoreEngine(const CoreEngine&) = delete;
    CoreEngine& operator=(const CoreEngine&) = delete;

    // Quick segmentation pass, then the classifier's answer: 0 photograph,
    // 1 logo with blended edges, 2 logo without blended edges.
    virtual int classifyImage();

    void registerParameters();

    BgraImage workingImage;
    BgraImage inputImage;
    BgraImage blurredImage;
    DerivativeImage derivativeImage;
    EdgeImage edgeImage;
    Palette palette;
    PixelMap pixelMap;
    Array2D<float> subPixelWorkImage;
    FlowField flowField;
    BoundaryBandImage boundaryBandImage;
    Array2D<float> superPixelWorkImage;
    PixelSegmentation pixelSegmentation;
    SubPixelSegmentation subPixelSegmentation;
    SuperPixels superPixels;
    Shared shared;
    ShapeTable shapeTable;
    ShapeTable* shapeTablePtr;
    ContourNode** nodeArrayPtr;
    Preprocessor preprocessor;
    ImageClassifier classifier;
    PaletteFinder paletteFinder;
    Segmenter segmenter;
    PixelUnmixer pixelUnmixer;
    BoundaryTracer boundaryTracer;
    ContourSmoother contourSmoother;
    BezierFitter bezierFitter;
    VectorExporter vectorExporter;
    ParameterRegistry parameterRegistry;
    // Worker threads of the stages that split their work (see ThreadPool).
    ThreadPool threadPool;
};

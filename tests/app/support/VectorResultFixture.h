#pragma once
// Brings a model to a vector result with the real engine: small pictures written for
// the test, loaded and run through segmentation, smoothing and fitting by the model's
// scheduler, then taken into the model's preview paths.

#include "LuVectorizationSettings.h"

#include <QColor>
#include <QImage>
#include <QSet>
#include <QString>

class MainModel;

namespace VectorResultFixture {

// Logo settings (blended edges, flexible palette) with the given flatten mode.
LuVectorizationSettings logoSettings(int flattenMode = -1);

// A width x height picture: a disc of `disc` on `background` (either may be transparent).
QImage discPicture(int width, int height, const QColor& background, const QColor& disc);

// On a transparent 160 x 120 background an opaque red box (200, 30, 30) over
// (10, 10)-(70, 110) and a blue box (30, 60, 200) at alpha 128 over (80, 20)-(150, 100),
// corners included.
QImage halfTransparentBoxes();

// Waits until no task runs and none is being cancelled.
bool waitIdle(MainModel& model, int ms = 60000);

// Waits until no preview render is in flight and the render thread has stopped.
bool waitRendered(MainModel& model, int ms = 20000);

// The fill colours an SVG file writes, "#rrggbb", or with their opacity, "#rrggbb 0.50";
// empty when the file cannot be read.
QSet<QString> svgFills(const QString& path, bool withOpacity);

// Loads the file and runs the segmentation chain; true when the model then holds a
// vector result.
bool runToVectorResult(MainModel& model, const QString& fileName, const LuVectorizationSettings& settings);

} // namespace VectorResultFixture

#pragma once
// The model's vector preview: the engine's result turned into painter paths once per
// fitting run (one fill path and colour per shape, one outline path and colour per
// boundary piece), the two rendered pictures (the fills, z value 2, and the paths and
// nodes overlay, z value 3), the mutex that serialises building the paths against
// painting them, and the result of the last render (0, or 3 when the render thread
// ran out of memory).
//
// Threads: the paths are written only by the GUI thread (build and clear, both
// under the mutex, never while a task worker uses the controller); the render thread
// reads them and writes the two pictures under the mutex. The GUI thread may read the
// paths without the mutex, since only it writes them.

#include "ImageTriple.h"
#include "LuTypes.h"

#include <QColor>
#include <QList>
#include <QMutex>
#include <QPainterPath>

#include <atomic>

class LuController;
class QPainter;

class RenderState
{
public:
    RenderState();
    RenderState(const RenderState&) = delete;
    RenderState& operator=(const RenderState&) = delete;

    QList<QPainterPath> fillPaths;
    QList<QColor> fillColors;
    QList<QPainterPath> outlinePaths;
    QList<QColor> outlineColors;
    ImageTriple mainImage;
    ImageTriple overlayImage;
    QMutex mutex;
    std::atomic<LuResultCode> renderResult{LuResultOk};

    // GUI thread, takes the mutex: no paths, no pictures.
    void clear();

    // GUI thread, with the mutex held and no worker using the controller: the paths
    // of the controller's current vector result (the previous ones are dropped).
    void buildFromController(LuController& controller);

    // Render thread, with the mutex held: the painter is set up for image units.
    // Strokes of the opaque outlines, which close hairline gaps between neighbouring
    // shapes when painted under the fills.
    void paintStrokes(QPainter& painter) const;
    void paintFills(QPainter& painter) const;
    // Every outline and a node mark at the start of each.
    void paintOverlay(QPainter& painter) const;

private:
    void clearPaths();
};

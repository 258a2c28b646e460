/*
 * Turns the controller's vector result into painter paths and paints them for the render thread.
 * buildFromController first fills the outline lists with one placeholder per curve, so each
 * curve's outline lands at its index whichever shape reaches it, and appends straight outlines
 * after them. Each shape gets one fill path: its boundary pieces, then one subpath per loop. The
 * paint methods pair paths with colours by index.
 */
#include "RenderState.h"

#include "LuController.h"

#include <QMutexLocker>
#include <QPainter>
#include <QPen>

namespace {

// Cosmetic, so the width stays in device pixels whatever image-unit scale the painter has.
QPen cosmeticPen(const QColor& color, qreal width)
{
    QPen pen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}

// A piece's four points: p0 to p1 for a straight piece, else a cubic through p1, p2 to p3.
void addPiece(QPainterPath& path, const double p[8], bool straight)
{
    if (straight)
        path.lineTo(p[2], p[3]);
    else
        path.cubicTo(p[2], p[3], p[4], p[5], p[6], p[7]);
}

} // namespace

RenderState::RenderState()
{
    // The fills at z 2 sit under the overlay at 3, and fast transformation keeps zoomed pixels
    // sharp.
    mainImage.item.setZValue(2);
    mainImage.item.setTransformationMode(Qt::FastTransformation);
    overlayImage.item.setZValue(3);
    overlayImage.item.setTransformationMode(Qt::FastTransformation);
}

void RenderState::clear()
{
    // Only clear takes the lock itself; buildFromController expects its caller to hold it.
    QMutexLocker lock(&mutex);
    clearPaths();
    mainImage.clear();
    overlayImage.clear();
}

void RenderState::clearPaths()
{
    fillPaths.clear();
    fillColors.clear();
    outlinePaths.clear();
    outlineColors.clear();
}

void RenderState::buildFromController(LuController& controller)
{
    clearPaths();
    mainImage.clear();
    overlayImage.clear();

    // A curve is shared by the two shapes it separates: its outline sits at its curve
    // index, so it is drawn once; straight pieces follow the curves.
    const int curves = controller.curveCount();
    // A curve that no shape reaches keeps an empty path with an invalid colour, which paintStrokes
    // skips.
    for (int c = 0; c < curves; ++c) {
        outlinePaths.append(QPainterPath());
        outlineColors.append(QColor());
    }

    double p[8];
    bool straight = false;
    int reference = -1;
    const int shapes = controller.shapeCount();
    for (int i = 0; i < shapes; ++i) {
        int r = 0, g = 0, b = 0, a = 0;
        controller.shapeColor(i, r, g, b, a);
        QPainterPath fill;
        // Hole loops run against the outline, so the nonzero rule cuts them out, as
        // in the saved vector files.
        fill.setFillRule(Qt::WindingFill);

        bool first = true;
        const int pieces = controller.shapePieceCount(i);
        for (int j = 0; j < pieces; ++j) {
            // A piece the controller refuses is left out of both the outline and the fill.
            if (!controller.boundaryPiece(i, j, p, straight, reference, false))
                continue;
            int er = 0, eg = 0, eb = 0, ea = 0;
            controller.pieceEdgeColor(i, j, er, eg, eb, ea);
            QPainterPath outline;
            outline.moveTo(p[0], p[1]);
            addPiece(outline, p, straight);
            const QColor edge(er, eg, eb, ea);
            if (straight) {
                outlinePaths.append(outline);
                outlineColors.append(edge);
            } else if (reference >= 0 && reference < curves) {
                // Reached only for a reference inside the curve count; a curve piece outside it
                // goes into the fill alone.
                outlinePaths[reference] = outline;
                outlineColors[reference] = edge;
            }
            // Only the first accepted piece starts the subpath; later pieces continue from the
            // previous end point.
            if (first)
                fill.moveTo(p[0], p[1]);
            first = false;
            addPiece(fill, p, straight);
        }

        const int loops = controller.shapeLoopCount(i);
        for (int loop = 0; loop < loops; ++loop) {
            if (!controller.beginLoopPieces(i, loop))
                continue;
            // Every call gives a piece, the one that answers "no more" included.
            bool more = true;
            bool loopStart = true;
            while (more) {
                // The piece is added before more is tested, so a loop of n pieces takes n calls,
                // the last one returning false.
                more = controller.nextLoopPiece(p, straight);
                if (loopStart)
                    fill.moveTo(p[0], p[1]);
                loopStart = false;
                addPiece(fill, p, straight);
            }
        }

        fillPaths.append(fill);
        fillColors.append(QColor(r, g, b, a));
    }
}

void RenderState::paintStrokes(QPainter& painter) const
{
    painter.setBrush(Qt::NoBrush);
    for (qsizetype k = 0; k < outlinePaths.size(); ++k) {
        const QColor& color = outlineColors[k];
        // Only outlines with alpha 250 or more are stroked; an edge with alpha 249, for example,
        // is skipped.
        if (outlinePaths[k].isEmpty() || !color.isValid() || color.alpha() <= 249)
            continue;
        painter.setPen(cosmeticPen(color, 2));
        painter.drawPath(outlinePaths[k]);
    }
}

void RenderState::paintFills(QPainter& painter) const
{
    painter.setPen(Qt::NoPen);
    for (qsizetype k = 0; k < fillPaths.size(); ++k) {
        // fillColors has one entry per fill path, since both are appended together for each shape.
        painter.setBrush(QBrush(fillColors[k], Qt::SolidPattern));
        painter.drawPath(fillPaths[k]);
    }
}

void RenderState::paintOverlay(QPainter& painter) const
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(cosmeticPen(QColor(0, 255, 255, 255), 2));
    for (const QPainterPath& path : outlinePaths)
        if (!path.isEmpty())
            painter.drawPath(path);
    // Drawn after all outlines with a 5-pixel pen, so each start mark sits over the lines.
    painter.setPen(cosmeticPen(QColor(0, 200, 200, 255), 5));
    for (const QPainterPath& path : outlinePaths)
        if (!path.isEmpty())
            painter.drawPoint(path.pointAtPercent(0.0));
}

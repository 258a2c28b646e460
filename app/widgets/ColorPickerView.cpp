/*
 * Builds the two swatch rectangles in a scene over the checker pattern; each colour lives only in
 * its swatch's brush.
 */
#include "ColorPickerView.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>
#include <QPixmap>

namespace {

// A swatch without outline, transparent until it is given a colour.
QGraphicsRectItem* swatch(QGraphicsScene* scene, const QRectF& rect)
{
    // The fill is transparent black, so only the checker pattern shows.
    return scene->addRect(rect, Qt::NoPen, QBrush(QColor(0, 0, 0, 0)));
}

} // namespace

ColorPickerView::ColorPickerView(QWidget* parent, bool horizontal)
    : QGraphicsView(parent)
{
    setBackgroundBrush(QBrush(QPixmap(QStringLiteral(":/Resources/checker.png"))));
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    scene_ = new QGraphicsScene(this);
    if (horizontal) {
        // In the horizontal form the 80x45 scene is split into two halves 40 wide: the reference
        // on the left and the sample on the right.
        scene_->setSceneRect(0, 0, 80, 45);
        setFixedSize(80, 45);
        reference_ = swatch(scene_, QRectF(0, 0, 40, 45));
        sample_ = swatch(scene_, QRectF(40, 0, 40, 45));
    } else {
        // In the vertical form two 39x39 squares are stacked in a 39x78 scene, with the reference
        // on top.
        scene_->setSceneRect(0, 0, 39, 78);
        setFixedSize(41, 80);
        reference_ = swatch(scene_, QRectF(0, 0, 39, 39));
        sample_ = swatch(scene_, QRectF(0, 39, 39, 39));
    }
    setScene(scene_);
}

QColor ColorPickerView::referenceColor() const
{
    // The colour is read back from the swatch's brush.
    return reference_->brush().color();
}

QColor ColorPickerView::sampleColor() const
{
    return sample_->brush().color();
}

void ColorPickerView::setReferenceColor(QColor color)
{
    reference_->setBrush(QBrush(color));
}

void ColorPickerView::setSampleColor(QColor color)
{
    sample_->setBrush(QBrush(color));
}

void ColorPickerView::setReferenceAndSampleColor(QColor color)
{
    setReferenceColor(color);
    setSampleColor(color);
}

void ColorPickerView::resetColors(bool resetBoth)
{
    if (resetBoth)
        setReferenceAndSampleColor(QColor(0, 0, 0, 0));
    else
        setSampleColor(referenceColor());
}

// This overload takes no argument and resets only the sample to the reference colour.
void ColorPickerView::resetColors()
{
    resetColors(false);
}

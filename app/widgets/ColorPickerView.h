#pragma once
// Two colour swatches side by side (or one above the other) over the checker pattern:
// a reference colour and a sample colour. The segmentation editor shows the pencil and
// fill colour as the reference and the colour under the colour-pick cursor as the
// sample; the palette editor and the flatten colour widget use it the same way. Both
// swatches start transparent. GUI thread only.

#include <QColor>
#include <QGraphicsView>

class QGraphicsRectItem;
class QGraphicsScene;

class ColorPickerView : public QGraphicsView
{
    Q_OBJECT
public:
    ColorPickerView(QWidget* parent, bool horizontal);

    QColor referenceColor() const;
    QColor sampleColor() const;

public slots:
    void setReferenceColor(QColor color);
    void setSampleColor(QColor color);
    void setReferenceAndSampleColor(QColor color);
    // resetBoth: both swatches become transparent; otherwise the sample takes the
    // reference colour again.
    void resetColors(bool resetBoth);
    void resetColors();

private:
    QGraphicsScene* scene_ = nullptr;
    QGraphicsRectItem* reference_ = nullptr;
    QGraphicsRectItem* sample_ = nullptr;
};

#pragma once
// The edge around every colour swatch of the palette widgets: a thin grey line, so
// that a white swatch on the white side bar still shows where it is.

#include <QColor>
#include <QPen>

inline QPen swatchEdgePen()
{
    QPen pen(QColor(150, 150, 150));
    pen.setCosmetic(true);
    pen.setWidth(1);
    return pen;
}

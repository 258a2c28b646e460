// A raised horizontal rule; a non-zero width makes it that wide.
#pragma once

#include <QFrame>

class CustomHLine : public QFrame
{
    Q_OBJECT
public:
    CustomHLine(QWidget* parent, int fixedWidth);
};

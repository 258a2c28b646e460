// A slider that swallows every key: it never moves by keyboard and no key
// pressed on it reaches its parents.
#pragma once

#include <QSlider>

class SliderWithKeyCapture : public QSlider
{
    Q_OBJECT
public:
    using QSlider::QSlider;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

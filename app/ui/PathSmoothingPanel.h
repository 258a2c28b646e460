#pragma once
// The Path Smoothing page's settings, below its title: the "Smoothness" slider, sharp
// corner detection, the contours' anti-aliasing engine, the Bezier curve complexity
// slider and the "Auto-Update Vectorization" box.
//
// The controls change the model's current settings through their slots; the window
// feeds the settings back through showSettings(), which emits nothing. The auto-update
// box turns each change of the advanced settings into one contour smoothing and curve
// fitting after its delay, while it is checked and enabled; the window enables it on
// this page only. GUI thread only; the panel and its controls are owned by their Qt
// parent.

#include <QWidget>

class CustomSlider;
class CustomTimerCheckBox;
class MainModel;
class QCheckBox;
class VectorizationSettings;

class PathSmoothingPanel : public QWidget
{
    Q_OBJECT
public:
    PathSmoothingPanel(QWidget* parent, MainModel* model);

    CustomSlider* smoothnessSlider() const { return smoothnessSlider_; }
    QCheckBox* sharpCornersBox() const { return sharpCornersBox_; }
    QCheckBox* contourAntiAliasingBox() const { return contourAntiAliasingBox_; }
    CustomSlider* curveComplexitySlider() const { return curveComplexitySlider_; }
    CustomTimerCheckBox* autoUpdateBox() const { return autoUpdateBox_; }

    // The settings' contour values, without a signal back.
    void showSettings(const VectorizationSettings& settings);

private:
    CustomSlider* smoothnessSlider_ = nullptr;
    QCheckBox* sharpCornersBox_ = nullptr;
    QCheckBox* contourAntiAliasingBox_ = nullptr;
    CustomSlider* curveComplexitySlider_ = nullptr;
    CustomTimerCheckBox* autoUpdateBox_ = nullptr;
};

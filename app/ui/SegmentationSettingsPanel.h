#pragma once
// The Image Segmentation page's settings, below its title: the "Complexity" slider,
// the "Minimum Number of Pixels" spinner, the anti-aliasing artifact rejection, the
// colour clustering (offered for flexible palettes only) and the "Auto-Update
// Segmentation" box.
//
// The controls change the model's current settings through their slots; the window
// feeds the settings back through showSettings(), which emits nothing. The auto-update
// box turns each change of the advanced settings into one segmentation after its
// delay, while it is checked and enabled; the window enables it on this page only.
// GUI thread only; the panel and its controls are owned by their Qt parent.

#include <QWidget>

class CustomGroupBox;
class CustomRadioGroup;
class CustomSlider;
class CustomSpinner;
class CustomTimerCheckBox;
class MainModel;
class QCheckBox;
class VectorizationSettings;

class SegmentationSettingsPanel : public QWidget
{
    Q_OBJECT
public:
    SegmentationSettingsPanel(QWidget* parent, MainModel* model);

    CustomSlider* complexitySlider() const { return complexitySlider_; }
    CustomSpinner* minimumPixelsSpinner() const { return minimumPixelsSpinner_; }
    CustomRadioGroup* artifactRejectionRadio() const { return artifactRejectionRadio_; }
    CustomGroupBox* colorClusteringBox() const { return colorClusteringBox_; }
    QCheckBox* clusterColorsBox() const { return clusterColorsBox_; }
    CustomTimerCheckBox* autoUpdateBox() const { return autoUpdateBox_; }

    // The settings' segmentation values, without a signal back.
    void showSettings(const VectorizationSettings& settings);

private:
    CustomSlider* complexitySlider_ = nullptr;
    CustomSpinner* minimumPixelsSpinner_ = nullptr;
    CustomRadioGroup* artifactRejectionRadio_ = nullptr;
    CustomGroupBox* colorClusteringBox_ = nullptr;
    QCheckBox* clusterColorsBox_ = nullptr;
    CustomTimerCheckBox* autoUpdateBox_ = nullptr;
};

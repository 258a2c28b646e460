#pragma once
// The advanced Palette Selection page's own settings: the "Color Mode" box (pick the
// colours, or flexible colours) and the "Palette Generation" box (number of colours,
// colour sensitivity, the palette's anti-aliasing engine and the "Auto-Update Palette"
// box). The panel makes the two boxes as children of the page; the window lays them
// out, with the palette selection box between them.
//
// The controls change the model's current settings through their slots; the window
// feeds the settings back through showSettings(), which emits nothing. The auto-update
// box turns each change of the advanced settings into one palette search after its
// delay, while it is checked and enabled; the window enables it on this page only.
// GUI thread only; the panel, its boxes and their controls are owned by the page.

#include <QObject>

class CustomGroupBox;
class CustomRadioGroup;
class CustomSpinner;
class CustomTimerCheckBox;
class MainModel;
class QCheckBox;
class QWidget;
class VectorizationSettings;

class AdvancedPalettePanel : public QObject {
    Q_OBJECT
public:
    AdvancedPalettePanel(QWidget* page, MainModel* model);

    CustomGroupBox* colorModeBox() const { return colorModeBox_; }
    CustomRadioGroup* colorModeRadio() const { return colorModeRadio_; }
    CustomGroupBox* paletteGenerationBox() const { return paletteGenerationBox_; }
    CustomSpinner* colorCountSpinner() const { return colorCountSpinner_; }
    CustomRadioGroup* colorSensitivityRadio() const { return colorSensitivityRadio_; }
    QCheckBox* paletteAntiAliasingBox() const { return paletteAntiAliasingBox_; }
    CustomTimerCheckBox* autoUpdateBox() const { return autoUpdateBox_; }

    // The settings' colour mode and palette generation values, without a signal back.
    void showSettings(const VectorizationSettings& settings);

private:
    CustomGroupBox* colorModeBox_ = nullptr;
    CustomRadioGroup* colorModeRadio_ = nullptr;
    CustomGroupBox* paletteGenerationBox_ = nullptr;
    CustomSpinner* colorCountSpinner_ = nullptr;
    CustomRadioGroup* colorSensitivityRadio_ = nullptr;
    QCheckBox* paletteAntiAliasingBox_ = nullptr;
    CustomTimerCheckBox* autoUpdateBox_ = nullptr;
};

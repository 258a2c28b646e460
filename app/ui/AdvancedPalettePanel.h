#pragma once
// The advanced Palette Selection page's own parts, in the page's column: the "Color
// Mode" box (pick the colours, or flexible colours), the "Palette Selection" box (the
// palette editor, then Compare, which shows the palette image while it is held, and
// Revert, back to the palette as taken from the search, offered once it was edited)
// and the "Palette Generation" box (number of colours, colour sensitivity, the
// palette's anti-aliasing engine and the "Auto-Update Palette" box), each after a gap
// of 6. The panel makes the boxes as children of the page.
//
// The controls change the model's current settings through their slots; the window
// feeds the settings back through showSettings(), which emits nothing. The auto-update
// box turns each change of the advanced settings into one palette search after its
// delay, while it is checked and enabled; the window enables it on this page only.
// The window wires the editor to the image view's eye-dropper and its colour dialog.
// GUI thread only; the panel, its boxes and their controls are owned by the page.

#include <QObject>

class CustomGroupBox;
class CustomPaletteWidget;
class CustomRadioGroup;
class CustomSpinner;
class CustomTimerCheckBox;
class CustomToolButton;
class MainModel;
class QCheckBox;
class QVBoxLayout;
class QWidget;
class VectorizationSettings;

class AdvancedPalettePanel : public QObject
{
    Q_OBJECT
public:
    AdvancedPalettePanel(QWidget* page, QVBoxLayout* column, MainModel* model);

    CustomGroupBox* colorModeBox() const { return colorModeBox_; }
    CustomRadioGroup* colorModeRadio() const { return colorModeRadio_; }
    CustomPaletteWidget* paletteEditor() const { return paletteEditor_; }
    CustomGroupBox* paletteGenerationBox() const { return paletteGenerationBox_; }
    CustomSpinner* colorCountSpinner() const { return colorCountSpinner_; }
    CustomRadioGroup* colorSensitivityRadio() const { return colorSensitivityRadio_; }
    QCheckBox* paletteAntiAliasingBox() const { return paletteAntiAliasingBox_; }
    CustomTimerCheckBox* autoUpdateBox() const { return autoUpdateBox_; }

    // The settings' colour mode, palette and palette generation values, without a
    // signal back; the palette boxes show for two colours and fixed palettes only.
    void showSettings(const VectorizationSettings& settings);

private:
    void buildPaletteSelectionBox(QWidget* page);
    // Compare is offered while the palette holds a colour.
    void updateCompareButton();

    MainModel* model_;
    CustomGroupBox* colorModeBox_ = nullptr;
    CustomRadioGroup* colorModeRadio_ = nullptr;
    CustomGroupBox* paletteSelectionBox_ = nullptr;
    CustomPaletteWidget* paletteEditor_ = nullptr;
    CustomToolButton* compareButton_ = nullptr;
    CustomToolButton* revertButton_ = nullptr;
    CustomGroupBox* paletteGenerationBox_ = nullptr;
    CustomSpinner* colorCountSpinner_ = nullptr;
    CustomRadioGroup* colorSensitivityRadio_ = nullptr;
    QCheckBox* paletteAntiAliasingBox_ = nullptr;
    CustomTimerCheckBox* autoUpdateBox_ = nullptr;
};

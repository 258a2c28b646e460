#pragma once
// The colour chooser of the Transparency page, for flattening a transparent image onto
// a colour of the user's: a reference swatch with the chosen colour and a sample
// swatch with the colour under the eye-dropper, an "Eye Dropper" toggle, a "Select
// Color" button that opens the colour dialog, eight quick colours and a line with the
// colour's hex and RGB values.
//
// The chosen colour goes out as flattenColorChanged (the window gives it to the model
// as the custom flatten colour); the eye-dropper's mode goes out as eyeDropperModeChanged, which the
// owner connects to the image view's flatten eye-dropper; the owner feeds the view's
// flatten eye-dropper back: hover and press to setSampleColor, release to
// setReferenceAndSampleColor. The eye-dropper mode is entered only from its button and
// left by the button, a pick in the image, a quick colour or Select Color.
//
// A flatten colour is always opaque: a colour with alpha from the dialog is taken with
// full alpha, since a transparent background would leave the image transparent. The
// dialog runs through a runner the owner may replace. GUI thread only.

#include "ColorDialogRunner.h"

#include <QColor>
#include <QFrame>
#include <QStringList>

class ColorPickerView;
class CustomToolButton;
class QButtonGroup;
class QLabel;

class CustomFlattenColorWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CustomFlattenColorWidget(QWidget* parent);

    void setDialogRunner(ColorDialogRunner runner) { runner_ = std::move(runner); }

    // The quick colours' names, in button order.
    static QStringList quickColorNames();
    // "hex: #rrggbb,  r: %1, g: %2, b: %3" with each component right-aligned in 3 places.
    static QString colorText(const QColor& color);

    QColor referenceColor() const;
    ColorPickerView* picker() const { return picker_; }
    CustomToolButton* eyeDropperButton() const { return eyeDropperButton_; }
    CustomToolButton* selectColorButton() const { return selectColorButton_; }
    QButtonGroup* quickColorGroup() const { return quickGroup_; }
    QLabel* colorLabel() const { return colorLabel_; }

signals:
    void flattenColorChanged(QColor color);
    void eyeDropperModeChanged(bool isInEyeDropperMode);

public slots:
    void setEyeDropperMode(bool isInEyeDropperMode, bool emitSignals);
    void setEyeDropperMode(bool isInEyeDropperMode);
    void pickColor();
    void setSampleColor(QColor newColor);
    void setReferenceAndSampleColor(QColor newColor, bool emitSignals);
    void setReferenceAndSampleColor(QColor newColor);
    void setFromQuickColor(int i);

private:
    static constexpr int kButtonWidth = 99;

    ColorPickerView* picker_ = nullptr;
    CustomToolButton* eyeDropperButton_ = nullptr;
    CustomToolButton* selectColorButton_ = nullptr;
    QButtonGroup* quickGroup_ = nullptr;
    QLabel* colorLabel_ = nullptr;
    QStringList quickNames_;
    ColorDialogRunner runner_;
};

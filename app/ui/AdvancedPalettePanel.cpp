/*
 * Builds the advanced wizard's palette side bar and stacks three group boxes in the page's column:
 * colour mode, palette selection and palette generation. Each control is connected straight to a
 * slot of the model's current VectorizationSettings, so user edits reach the settings without
 * passing through this panel. Every advancedSettingsChanged triggers the auto-update check box,
 * and its timeout asks the model for a new palette. showSettings copies a settings object back
 * into the controls and shows or hides the boxes for the palette mode. The palette signals keep
 * the Compare and Revert buttons enabled or disabled.
 */
#include "AdvancedPalettePanel.h"

#include "CustomGroupBox.h"
#include "CustomHLine.h"
#include "CustomPaletteWidget.h"
#include "CustomRadioGroup.h"
#include "CustomSpinner.h"
#include "CustomTimerCheckBox.h"
#include "CustomToolButton.h"
#include "MainModel.h"
#include "PanelColumn.h"
#include "VectorizationSettings.h"
#include "WidgetModelLinks.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A rule between two groups of controls, with a gap of 8 above and below.
void addSeparator(QVBoxLayout* column, QWidget* parent)
{
    column->addSpacing(8);
    column->addWidget(new CustomHLine(parent, 200), 0, Qt::AlignHCenter);
    column->addSpacing(8);
}

} // namespace

AdvancedPalettePanel::AdvancedPalettePanel(QWidget* page, QVBoxLayout* column, MainModel* model)
    : QObject(page)
    , model_(model)
{
    // The connections below bind to the settings object that is current at construction.
    VectorizationSettings* settings = model->currentSettings();

    colorModeBox_ = new CustomGroupBox(tr("Color Mode"), page);
    colorModeBox_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The button ids are the palette mode values themselves, so buttonChanged can pass its id
    // straight on to setPaletteMode(int). Only the fixed and flexible modes are offered here.
    colorModeRadio_ = new CustomRadioGroup(colorModeBox_, QString(), {tr("Pick the Colors"), tr("Flexible Colors")},
                                           CustomRadioGroup::TitleInRow, {LuPaletteModeFixed, LuPaletteModeFlexible});
    colorModeRadio_->setObjectName(QStringLiteral("color_mode_radio"));
    colorModeBox_->contentLayout()->addWidget(colorModeRadio_);

    paletteGenerationBox_ = new CustomGroupBox(tr("Palette Generation"), page);
    paletteGenerationBox_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QVBoxLayout* box = paletteGenerationBox_->contentLayout();
    colorCountSpinner_ = new CustomSpinner(paletteGenerationBox_, tr("Number of Colors:"), 2, 24, 4, 4, QString());
    colorCountSpinner_->setObjectName(QStringLiteral("color_count_spinner"));
    box->addWidget(colorCountSpinner_);
    addSeparator(box, paletteGenerationBox_);
    box->addWidget(wrappedLabel(
        tr("Higher color sensitivity can resolve smaller color differences but is more prone to mistakes."),
        paletteGenerationBox_));
    // The ids are the ColorSensitivity values, 2, 1 and 0, so the button read as Low carries the
    // weakest engine value, and buttonChanged passes it on unchanged.
    colorSensitivityRadio_ =
        new CustomRadioGroup(paletteGenerationBox_, tr("Color Sensitivity:"), {tr("Low"), tr("Medium"), tr("High")},
                             // Above the buttons, so that longer translations fit the side bar.
                             CustomRadioGroup::TitleAboveRow,
                             {int(ColorSensitivity::Low), int(ColorSensitivity::Medium), int(ColorSensitivity::High)});
    colorSensitivityRadio_->setObjectName(QStringLiteral("color_sensitivity_radio"));
    box->addWidget(colorSensitivityRadio_);
    addSeparator(box, paletteGenerationBox_);
    box->addWidget(
        wrappedLabel(tr("Enable the anti-aliasing engine if your image has blended edges (is anti-aliased). ")
                         + tr("This has a big impact on the color detection."),
                     paletteGenerationBox_));
    // The check box's clicked signal feeds the settings; QAbstractButton emits clicked only on
    // user action, not on setChecked, so showSettings does not echo back into the settings.
    paletteAntiAliasingBox_ = new QCheckBox(tr("Use Anti-Aliasing Engine"), paletteGenerationBox_);
    paletteAntiAliasingBox_->setObjectName(QStringLiteral("palette_anti_aliasing_box"));
    box->addWidget(paletteAntiAliasingBox_);
    addSeparator(box, paletteGenerationBox_);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    autoUpdateBox_ = new CustomTimerCheckBox(tr("Auto-Update Palette"), paletteGenerationBox_);
    autoUpdateBox_->setObjectName(QStringLiteral("palette_auto_update_box"));
    row->addWidget(autoUpdateBox_);
    box->addLayout(row);

    // qOverload picks the int overload, because setPaletteMode also takes an LuPaletteModeType.
    connect(colorModeRadio_, &CustomRadioGroup::buttonChanged, settings,
            qOverload<int>(&VectorizationSettings::setPaletteMode));
    connect(colorCountSpinner_, &CustomSpinner::valueChanged, settings, &VectorizationSettings::setAdvNumColors);
    connect(colorSensitivityRadio_, &CustomRadioGroup::buttonChanged, settings,
            &VectorizationSettings::setAdvColorSensitivity);
    connect(paletteAntiAliasingBox_, &QCheckBox::clicked, settings, &VectorizationSettings::setAdvUsePaletteAa);
    // setPaletteMode emits advancedSettingsChanged as well, so switching the colour mode also
    // triggers the auto-update box.
    connect(settings, &VectorizationSettings::advancedSettingsChanged, autoUpdateBox_, &CustomTimerCheckBox::trigger);
    connect(autoUpdateBox_, &CustomTimerCheckBox::timeout, model, &MainModel::advUpdatePalette);

    // Built after the generation box but added to the column between the colour mode and
    // generation boxes.
    buildPaletteSelectionBox(page);
    column->addWidget(colorModeBox_);
    column->addSpacing(6);
    column->addWidget(paletteSelectionBox_);
    column->addSpacing(6);
    column->addWidget(paletteGenerationBox_);
}

void AdvancedPalettePanel::buildPaletteSelectionBox(QWidget* page)
{
    paletteSelectionBox_ = new CustomGroupBox(tr("Palette Selection"), page);
    paletteSelectionBox_->setObjectName(QStringLiteral("palette_selection_box"));
    paletteSelectionBox_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    paletteEditor_ = linkToModel(new CustomPaletteWidget(page, model_->currentSettings()), model_);
    paletteEditor_->setObjectName(QStringLiteral("advanced_palette_widget"));
    paletteSelectionBox_->contentLayout()->addWidget(paletteEditor_);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    compareButton_ = new CustomToolButton(tr("Compare"), row, false, page);
    compareButton_->setObjectName(QStringLiteral("compare_palette_button"));
    compareButton_->setToolTip(tr("Compare the chosen palette to the image"));
    row->addStretch();
    revertButton_ = new CustomToolButton(page);
    revertButton_->setObjectName(QStringLiteral("revert_palette_button"));
    revertButton_->setText(tr("Revert"));
    revertButton_->setToolTip(tr("Revert all manual edits to the palette"));
    revertButton_->setEnabled(false);
    row->addWidget(revertButton_);
    row->addStretch();
    paletteSelectionBox_->contentLayout()->addLayout(row);

    VectorizationSettings* s = model_->currentSettings();
    // The palette image is shown only while the button is held down: pressed shows it and released
    // hides it.
    connect(compareButton_, &QPushButton::pressed, model_, &MainModel::showPaletteImage);
    connect(compareButton_, &QPushButton::released, model_, &MainModel::hidePaletteImage);
    // Compare stays usable only while the palette has at least one colour. The check runs again on
    // each paletteChanged, and once at the end of this method, since no signal arrives before the
    // first palette change.
    connect(s, &VectorizationSettings::paletteChanged, this, &AdvancedPalettePanel::updateCompareButton);
    connect(revertButton_, &QPushButton::clicked, s, &VectorizationSettings::revertPaletteEdits);
    // The signal's bool drives setEnabled: paletteCustomized defaults to true and enables Revert,
    // while paletteSetFromList defaults to false and disables it again.
    connect(s, &VectorizationSettings::paletteCustomized, revertButton_, &QWidget::setEnabled);
    connect(s, &VectorizationSettings::paletteSetFromList, revertButton_, &QWidget::setEnabled);
    updateCompareButton();
}

void AdvancedPalettePanel::updateCompareButton()
{
    compareButton_->setEnabled(model_->currentSettings()->paletteSize() >= 1);
}

void AdvancedPalettePanel::showSettings(const VectorizationSettings& settings)
{
    const int mode = settings.paletteMode();
    // Any mode other than flexible, two-colour mode included, checks "Pick the Colors".
    colorModeRadio_->setCheckedId(mode == LuPaletteModeFlexible ? LuPaletteModeFlexible : LuPaletteModeFixed);
    colorCountSpinner_->setValue(settings.advNumColors(), false);
    colorSensitivityRadio_->setCheckedId(settings.advColorSensitivity());
    paletteAntiAliasingBox_->setChecked(settings.advUsePaletteAa());
    // The generation box shows only for two-colour and fixed palettes; flexible mode and any other
    // mode value hide it.
    paletteGenerationBox_->setVisible(mode == LuPaletteModeTwoColors || mode == LuPaletteModeFixed);
    // Palettes are picked for two colours and fixed palettes, not flexible ones.
    paletteSelectionBox_->setVisible(mode != LuPaletteModeFlexible);
    paletteEditor_->update();
}

/*
 * Builds the Image Segmentation panel as a PanelColumn of five boxes and links each control to one
 * advanced segmentation setter of the model's current settings. Changes of the advanced settings
 * go to the auto-update box, and only its timeout asks the model for a new segmentation.
 * showSettings works the other way: it loads the stored values into the controls and shows the
 * colour clustering box only for a flexible palette.
 */
#include "SegmentationSettingsPanel.h"

#include "CustomGroupBox.h"
#include "CustomRadioGroup.h"
#include "CustomSlider.h"
#include "CustomSpinner.h"
#include "CustomTimerCheckBox.h"
#include "MainModel.h"
#include "PanelColumn.h"
#include "VectorizationSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

SegmentationSettingsPanel::SegmentationSettingsPanel(QWidget* parent, MainModel* model)
    : QWidget(parent)
{
    VectorizationSettings* settings = model->currentSettings();
    // The column's layout is installed on this widget and stays after the local helper goes out of
    // scope.
    PanelColumn column(this);
    // An extra 8 above the first box, which the Path Smoothing panel does not have, since the
    // column itself has no margins.
    column.layout()->addSpacing(8);

    CustomGroupBox* complexity = column.addBox(tr("Complexity"));
    complexitySlider_ =
        new CustomSlider(complexity, tr("Complexity"), 1, 12, tr("Fewer Segments"), tr("More Segments"));
    complexitySlider_->setObjectName(QStringLiteral("complexity_slider"));
    complexity->contentLayout()->addWidget(complexitySlider_);

    CustomGroupBox* pixels = column.addBox(tr("Minimum Number of Pixels"));
    pixels->contentLayout()->addWidget(
        wrappedLabel(tr("Should normally be left at 0, since it can destroy details."), pixels));
    minimumPixelsSpinner_ = new CustomSpinner(pixels, tr("Minimum Number of Pixels:"), 0, 100, 0, 4, tr("px"));
    minimumPixelsSpinner_->setObjectName(QStringLiteral("minimum_pixels_spinner"));
    pixels->contentLayout()->addWidget(minimumPixelsSpinner_);

    CustomGroupBox* rejection = column.addBox(tr("Anti-Aliasing Artifact Rejection"));
    rejection->contentLayout()->addWidget(
        wrappedLabel(tr("Anti-aliasing can lead to undesired segments between shapes. ")
                         + tr("Artifact rejection removes such segments."),
                     rejection));
    // Each button's id is an ArtifactRejection value, cast to int. buttonChanged therefore hands
    // the setter an enum value, and setCheckedId in showSettings picks the button by that same
    // number.
    artifactRejectionRadio_ = new CustomRadioGroup(
        rejection, QString(), {tr("None"), tr("Moderate"), tr("Aggressive")}, CustomRadioGroup::TitleInRow,
        {int(ArtifactRejection::None), int(ArtifactRejection::Moderate), int(ArtifactRejection::Aggressive)});
    artifactRejectionRadio_->setObjectName(QStringLiteral("artifact_rejection_radio"));
    rejection->contentLayout()->addWidget(artifactRejectionRadio_);

    // Kept as a member, unlike the other boxes, because showSettings shows or hides it according
    // to the palette mode.
    colorClusteringBox_ = column.addBox(tr("Color Clustering"));
    colorClusteringBox_->contentLayout()->addWidget(
        wrappedLabel(tr("Makes similar colors identical, thereby using fewer colors."), colorClusteringBox_));
    clusterColorsBox_ = new QCheckBox(tr("Cluster Similar Colors"), colorClusteringBox_);
    clusterColorsBox_->setObjectName(QStringLiteral("cluster_colors_box"));
    colorClusteringBox_->contentLayout()->addWidget(clusterColorsBox_);

    CustomGroupBox* autoUpdate = column.addBox(tr("Auto-Update"));
    autoUpdateBox_ = new CustomTimerCheckBox(tr("Auto-Update Segmentation"), autoUpdate);
    autoUpdateBox_->setObjectName(QStringLiteral("segmentation_auto_update_box"));
    autoUpdate->contentLayout()->addWidget(autoUpdateBox_);

    connect(complexitySlider_, &CustomSlider::valueChanged, settings,
            &VectorizationSettings::setAdvSegmentationComplexity);
    connect(minimumPixelsSpinner_, &CustomSpinner::valueChanged, settings, &VectorizationSettings::setAdvMinNumPixels);
    connect(artifactRejectionRadio_, &CustomRadioGroup::buttonChanged, settings,
            &VectorizationSettings::setAdvAntiAliasingRejection);
    // clicked fires only on a user toggle, so setChecked in showSettings does not write the value
    // back.
    connect(clusterColorsBox_, &QCheckBox::clicked, settings, &VectorizationSettings::setAdvClusterColors);
    // The settings signal reaches the model only through the box's timeout, and the box's checked
    // and enabled state decides whether one follows.
    connect(settings, &VectorizationSettings::advancedSettingsChanged, autoUpdateBox_, &CustomTimerCheckBox::trigger);
    connect(autoUpdateBox_, &CustomTimerCheckBox::timeout, model, &MainModel::advUpdateSegmentation);
}

void SegmentationSettingsPanel::showSettings(const VectorizationSettings& settings)
{
    // setValueNoSignal keeps the slider from calling the setter while stored values are loaded.
    complexitySlider_->setValueNoSignal(settings.advSegmentationComplexity());
    minimumPixelsSpinner_->setValue(settings.advMinNumPixels(), false);
    artifactRejectionRadio_->setCheckedId(settings.advAntiAliasingRejection());
    clusterColorsBox_->setChecked(settings.advClusterColors());
    // Visibility is set again on each call from the current palette mode. The checkbox above is
    // filled even when its box is hidden, so it stays in step with the stored value.
    colorClusteringBox_->setVisible(settings.paletteMode() == LuPaletteModeFlexible);
}

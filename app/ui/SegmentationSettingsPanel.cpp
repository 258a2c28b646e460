#include "SegmentationSettingsPanel.h"

#include "CustomGroupBox.h"
#include "CustomRadioGroup.h"
#include "CustomSlider.h"
#include "CustomSpinner.h"
#include "CustomTimerCheckBox.h"
#include "MainModel.h"
#include "VectorizationSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

SegmentationSettingsPanel::SegmentationSettingsPanel(QWidget* parent, MainModel* model) : QWidget(parent)
{
    VectorizationSettings* settings = model->currentSettings();
    // As tall as its boxes and gaps: the page's spare height goes below, not between them.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(8);
    // Each box is followed by a gap of 6.
    const auto addBox = [this, column](const QString& title) {
        auto* box = new CustomGroupBox(title, this);
        column->addWidget(box);
        column->addSpacing(6);
        return box;
    };

    CustomGroupBox* complexity = addBox(tr("Complexity"));
    complexitySlider_ =
        new CustomSlider(complexity, tr("Complexity"), 1, 12, tr("Fewer Segments"), tr("More Segments"));
    complexitySlider_->setObjectName(QStringLiteral("complexity_slider"));
    complexity->contentLayout()->addWidget(complexitySlider_);

    CustomGroupBox* pixels = addBox(tr("Minimum Number of Pixels"));
    pixels->contentLayout()->addWidget(
        wrappedLabel(tr("Should normally be left at 0, since it can destroy details."), pixels));
    minimumPixelsSpinner_ = new CustomSpinner(pixels, tr("Minimum Number of Pixels:"), 0, 100, 0, 4, tr("px"));
    minimumPixelsSpinner_->setObjectName(QStringLiteral("minimum_pixels_spinner"));
    pixels->contentLayout()->addWidget(minimumPixelsSpinner_);

    CustomGroupBox* rejection = addBox(tr("Anti-Aliasing Artifact Rejection"));
    rejection->contentLayout()->addWidget(
        wrappedLabel(tr("Anti-aliasing can lead to undesired segments between shapes. ")
                         + tr("Artifact rejection removes such segments."),
                     rejection));
    artifactRejectionRadio_ = new CustomRadioGroup(rejection, QString(), tr("None,Moderate,Aggressive").split(','),
                                                   CustomRadioGroup::TitleInRow,
                                                   {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0")});
    artifactRejectionRadio_->setObjectName(QStringLiteral("artifact_rejection_radio"));
    rejection->contentLayout()->addWidget(artifactRejectionRadio_);

    colorClusteringBox_ = addBox(tr("Color Clustering"));
    colorClusteringBox_->contentLayout()->addWidget(
        wrappedLabel(tr("Makes similar colors identical, thereby using fewer colors."), colorClusteringBox_));
    clusterColorsBox_ = new QCheckBox(tr("Cluster Similar Colors"), colorClusteringBox_);
    clusterColorsBox_->setObjectName(QStringLiteral("cluster_colors_box"));
    colorClusteringBox_->contentLayout()->addWidget(clusterColorsBox_);

    CustomGroupBox* autoUpdate = addBox(tr("Auto-Update"));
    autoUpdateBox_ = new CustomTimerCheckBox(tr("Auto-Update Segmentation"), autoUpdate);
    autoUpdateBox_->setObjectName(QStringLiteral("segmentation_auto_update_box"));
    autoUpdate->contentLayout()->addWidget(autoUpdateBox_);

    connect(complexitySlider_, &CustomSlider::valueChanged, settings,
            &VectorizationSettings::setAdvSegmentationComplexity);
    connect(minimumPixelsSpinner_, &CustomSpinner::valueChanged, settings, &VectorizationSettings::setAdvMinNumPixels);
    connect(artifactRejectionRadio_, &CustomRadioGroup::buttonChanged, settings,
            &VectorizationSettings::setAdvAntiAliasingRejection);
    connect(clusterColorsBox_, &QCheckBox::clicked, settings, &VectorizationSettings::setAdvClusterColors);
    connect(settings, &VectorizationSettings::advancedSettingsChanged, autoUpdateBox_, &CustomTimerCheckBox::trigger);
    connect(autoUpdateBox_, &CustomTimerCheckBox::timeout, model, &MainModel::advUpdateSegmentation);
}

void SegmentationSettingsPanel::showSettings(const VectorizationSettings& settings)
{
    complexitySlider_->setValueNoSignal(settings.advSegmentationComplexity());
    minimumPixelsSpinner_->setValue(settings.advMinNumPixels(), false);
    artifactRejectionRadio_->setCheckedId(settings.advAntiAliasingRejection());
    clusterColorsBox_->setChecked(settings.advClusterColors());
    colorClusteringBox_->setVisible(settings.paletteMode() == LuPaletteModeFlexible);
}

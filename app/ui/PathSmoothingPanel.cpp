/*
 * Builds the Path Smoothing panel from five boxes in a PanelColumn and links it to the model in
 * both directions. Each control writes one advanced contour setting on the model's current
 * settings object. Any change of the advanced settings goes to the auto-update box, and only that
 * box's timeout asks the model to update the contours. showSettings works the other way: it loads
 * the stored values into the controls so that nothing is written back.
 */
#include "PathSmoothingPanel.h"

#include "CustomGroupBox.h"
#include "CustomSlider.h"
#include "CustomTimerCheckBox.h"
#include "MainModel.h"
#include "PanelColumn.h"
#include "VectorizationSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

PathSmoothingPanel::PathSmoothingPanel(QWidget* parent, MainModel* model)
    : QWidget(parent)
{
    // The connections below are bound to the settings object returned here when the panel is
    // built.
    VectorizationSettings* settings = model->currentSettings();
    // PanelColumn is only a local helper: the layout it makes is installed on this widget and
    // stays after the helper goes out of scope.
    PanelColumn column(this);

    CustomGroupBox* smoothness = column.addBox(tr("Smoothness"));
    smoothnessSlider_ =
        new CustomSlider(smoothness, tr("Smoothness"), 1, 12, tr("Less Smoothing"), tr("More Smoothing"));
    smoothnessSlider_->setObjectName(QStringLiteral("smoothness_slider"));
    smoothness->contentLayout()->addWidget(smoothnessSlider_);

    CustomGroupBox* corners = column.addBox(tr("Detect Sharp Corners"));
    corners->contentLayout()->addWidget(
        wrappedLabel(tr("Produces crisper results for images containing shapes with sharp corners."), corners));
    sharpCornersBox_ = new QCheckBox(tr("Detect Sharp Corners"), corners);
    sharpCornersBox_->setObjectName(QStringLiteral("sharp_corners_box"));
    corners->contentLayout()->addWidget(sharpCornersBox_);

    CustomGroupBox* antiAliasing = column.addBox(tr("Anti-Aliasing Engine"));
    antiAliasing->contentLayout()->addWidget(
        wrappedLabel(tr("Enable the anti-aliasing engine if your image has blended edges (is anti-aliased). This "
                        "has a big impact on the shapes produced."),
                     antiAliasing));
    contourAntiAliasingBox_ = new QCheckBox(tr("Use Anti-Aliasing Engine"), antiAliasing);
    contourAntiAliasingBox_->setObjectName(QStringLiteral("contour_anti_aliasing_box"));
    antiAliasing->contentLayout()->addWidget(contourAntiAliasingBox_);

    CustomGroupBox* nodes = column.addBox(tr("Number of Nodes"));
    curveComplexitySlider_ =
        new CustomSlider(nodes, tr("Bezier Curve Complexity"), 1, 12, tr("Fewer Nodes"), tr("More Nodes"));
    curveComplexitySlider_->setObjectName(QStringLiteral("curve_complexity_slider"));
    nodes->contentLayout()->addWidget(curveComplexitySlider_);

    CustomGroupBox* autoUpdate = column.addBox(tr("Auto-Update"));
    autoUpdateBox_ = new CustomTimerCheckBox(tr("Auto-Update Vectorization"), autoUpdate);
    autoUpdateBox_->setObjectName(QStringLiteral("contours_auto_update_box"));
    autoUpdate->contentLayout()->addWidget(autoUpdateBox_);

    connect(smoothnessSlider_, &CustomSlider::valueChanged, settings, &VectorizationSettings::setAdvContourSmoothness);
    // clicked fires only when the user toggles the box, not on setChecked, so showSettings filling
    // the box never calls this setter.
    connect(sharpCornersBox_, &QCheckBox::clicked, settings, &VectorizationSettings::setAdvDetectSharpCorners);
    connect(contourAntiAliasingBox_, &QCheckBox::clicked, settings, &VectorizationSettings::setAdvUseContourAa);
    connect(curveComplexitySlider_, &CustomSlider::valueChanged, settings,
            &VectorizationSettings::setAdvCurveComplexity);
    // The settings signal never reaches the model directly; it only restarts the box, which
    // decides, by its checked and enabled state, whether a timeout follows.
    connect(settings, &VectorizationSettings::advancedSettingsChanged, autoUpdateBox_, &CustomTimerCheckBox::trigger);
    // The model's contour update is started only from here; the panel itself never calls it.
    connect(autoUpdateBox_, &CustomTimerCheckBox::timeout, model, &MainModel::advUpdateContours);
}

void PathSmoothingPanel::showSettings(const VectorizationSettings& settings)
{
    // setValueNoSignal keeps valueChanged quiet, so loading a value does not call the setter again
    // and does not start the auto-update chain.
    smoothnessSlider_->setValueNoSignal(settings.advContourSmoothness());
    // setChecked does not emit clicked, the only signal wired to the settings, so this does not
    // write back.
    sharpCornersBox_->setChecked(settings.advDetectSharpCorners());
    contourAntiAliasingBox_->setChecked(settings.advUseContourAa());
    curveComplexitySlider_->setValueNoSignal(settings.advCurveComplexity());
}

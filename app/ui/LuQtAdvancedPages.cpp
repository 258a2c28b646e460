// The advanced mode's pages: the palette page's colour mode and palette generation,
// the segmentation page's settings and the path smoothing page's settings, each with
// the auto-update box that re-runs its stage after a change; and how the window keeps
// them in step with the model's current settings.
#include "LuQt.h"
#include "LuQt_p.h"

#include "AdvancedPalettePanel.h"
#include "CustomTimerCheckBox.h"
#include "MainModel.h"
#include "PathSmoothingPanel.h"
#include "SegmentationSettingsPanel.h"
#include "VectorizationSettings.h"
#include "WizardPage.h"

#include <QVBoxLayout>

void LuQt::buildAdvancedPages()
{
    d->palettePanel_ =
        new AdvancedPalettePanel(page(WizardPageIdType::PaletteSelectionAdvanced),
                                 pageWidgetArea(WizardPageIdType::PaletteSelectionAdvanced), d->model_.get());
    d->palettePanel_->setObjectName(QStringLiteral("palettePanel"));
    connectPaletteEditor(d->palettePanel_->paletteEditor());
    d->segmentationPanel_ = new SegmentationSettingsPanel(page(WizardPageIdType::ImageSegmentation), d->model_.get());
    d->segmentationPanel_->setObjectName(QStringLiteral("segmentationPanel"));
    pageWidgetArea(WizardPageIdType::ImageSegmentation)->addWidget(d->segmentationPanel_);
    d->pathSmoothingPanel_ = new PathSmoothingPanel(page(WizardPageIdType::PathSmoothing), d->model_.get());
    d->pathSmoothingPanel_->setObjectName(QStringLiteral("pathSmoothingPanel"));
    pageWidgetArea(WizardPageIdType::PathSmoothing)->addWidget(d->pathSmoothingPanel_);

    // The window keeps the three flags in its settings group.
    d->paletteAutoUpdateBox_ = d->palettePanel_->autoUpdateBox();
    d->segmentationAutoUpdateBox_ = d->segmentationPanel_->autoUpdateBox();
    d->contoursAutoUpdateBox_ = d->pathSmoothingPanel_->autoUpdateBox();
}

// The advanced page p shows the current settings.
void LuQt::updateAdvancedPage(WizardPageIdType p)
{
    VectorizationSettings* s = d->model_->currentSettings();
    switch (p) {
    case WizardPageIdType::PaletteSelectionAdvanced: d->palettePanel_->showSettings(*s); break;
    case WizardPageIdType::ImageSegmentation: d->segmentationPanel_->showSettings(*s); break;
    case WizardPageIdType::PathSmoothing: d->pathSmoothingPanel_->showSettings(*s); break;
    default: return;
    }
    d->model_->updateButtonStatus();
}

// Each auto-update box acts on its own page only. Entering a page whose stage is not
// current for the settings starts its wait, as a change there would.
void LuQt::updateAutoUpdateBoxes(WizardPageIdType p)
{
    CustomTimerCheckBox* palette = d->palettePanel_->autoUpdateBox();
    CustomTimerCheckBox* segmentation = d->segmentationPanel_->autoUpdateBox();
    CustomTimerCheckBox* contours = d->pathSmoothingPanel_->autoUpdateBox();
    palette->setEnabled(p == WizardPageIdType::PaletteSelectionAdvanced);
    segmentation->setEnabled(p == WizardPageIdType::ImageSegmentation);
    contours->setEnabled(p == WizardPageIdType::PathSmoothing);

    const VectorizationSettings* s = d->model_->currentSettings();
    const bool pickedPalette = s->paletteMode() == LuPaletteModeTwoColors || s->paletteMode() == LuPaletteModeFixed;
    if (p == WizardPageIdType::PaletteSelectionAdvanced && pickedPalette && s->paletteSize() == 0)
        palette->trigger();
    else if (p == WizardPageIdType::ImageSegmentation && !d->model_->segmentationUpToDate())
        segmentation->trigger();
    else if (p == WizardPageIdType::PathSmoothing && !d->model_->contoursUpToDate())
        contours->trigger();
}

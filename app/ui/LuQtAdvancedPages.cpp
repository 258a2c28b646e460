// The advanced mode's pages: the palette page's colour mode and palette generation,
// the segmentation page's settings and the path smoothing page's settings, each with
// the auto-update box that re-runs its stage after a change; and how the window keeps
// them in step with the model's current settings.
#include "LuQt.h"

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
    palettePanel_ = new AdvancedPalettePanel(page(WizardPageIdType::PaletteSelectionAdvanced),
                                             pageWidgetArea(WizardPageIdType::PaletteSelectionAdvanced), model_.get());
    palettePanel_->setObjectName(QStringLiteral("palettePanel"));
    connectPaletteEditor(palettePanel_->paletteEditor());
    segmentationPanel_ = new SegmentationSettingsPanel(page(WizardPageIdType::ImageSegmentation), model_.get());
    segmentationPanel_->setObjectName(QStringLiteral("segmentationPanel"));
    pageWidgetArea(WizardPageIdType::ImageSegmentation)->addWidget(segmentationPanel_);
    pathSmoothingPanel_ = new PathSmoothingPanel(page(WizardPageIdType::PathSmoothing), model_.get());
    pathSmoothingPanel_->setObjectName(QStringLiteral("pathSmoothingPanel"));
    pageWidgetArea(WizardPageIdType::PathSmoothing)->addWidget(pathSmoothingPanel_);

    // The window keeps the three flags in its settings group.
    paletteAutoUpdateBox_ = palettePanel_->autoUpdateBox();
    segmentationAutoUpdateBox_ = segmentationPanel_->autoUpdateBox();
    contoursAutoUpdateBox_ = pathSmoothingPanel_->autoUpdateBox();
}

// The advanced page p shows the current settings.
void LuQt::updateAdvancedPage(WizardPageIdType p)
{
    VectorizationSettings* s = model_->currentSettings();
    switch (p) {
    case WizardPageIdType::PaletteSelectionAdvanced:
        palettePanel_->showSettings(*s);
        break;
    case WizardPageIdType::ImageSegmentation:
        segmentationPanel_->showSettings(*s);
        break;
    case WizardPageIdType::PathSmoothing:
        pathSmoothingPanel_->showSettings(*s);
        break;
    default:
        return;
    }
    model_->updateButtonStatus();
}

// Each auto-update box acts on its own page only. Entering a page whose stage is not
// current for the settings starts its wait, as a change there would.
void LuQt::updateAutoUpdateBoxes(WizardPageIdType p)
{
    CustomTimerCheckBox* palette = palettePanel_->autoUpdateBox();
    CustomTimerCheckBox* segmentation = segmentationPanel_->autoUpdateBox();
    CustomTimerCheckBox* contours = pathSmoothingPanel_->autoUpdateBox();
    palette->setEnabled(p == WizardPageIdType::PaletteSelectionAdvanced);
    segmentation->setEnabled(p == WizardPageIdType::ImageSegmentation);
    contours->setEnabled(p == WizardPageIdType::PathSmoothing);

    const VectorizationSettings* s = model_->currentSettings();
    const bool pickedPalette = s->paletteMode() == LuPaletteModeTwoColors || s->paletteMode() == LuPaletteModeFixed;
    if (p == WizardPageIdType::PaletteSelectionAdvanced && pickedPalette && s->paletteSize() == 0)
        palette->trigger();
    else if (p == WizardPageIdType::ImageSegmentation && !model_->segmentationUpToDate())
        segmentation->trigger();
    else if (p == WizardPageIdType::PathSmoothing && !model_->contoursUpToDate())
        contours->trigger();
}

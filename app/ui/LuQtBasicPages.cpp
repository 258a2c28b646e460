// The basic mode's pages: the Wizard Mode page with the recent basic settings and the
// saved advanced settings, and the Transparency page's preview of the flatten colour
// while the mouse is over a choice.
#include "LuQt.h"

#include "LinkListWidget.h"
#include "MainModel.h"
#include "SettingsLineItemListWidget.h"
#include "ToggleGroupBox.h"
#include "WizardPage.h"

#include <QVBoxLayout>

// The recent basic settings as links that replay them, then the saved advanced
// settings with play and fast-forward buttons.
void LuQt::buildWizardModePage()
{
    WizardPage* modePage = page(WizardPageIdType::WizardMode);
    QVBoxLayout* area = pageWidgetArea(WizardPageIdType::WizardMode);
    area->addSpacing(6);
    recentBasicSettingsWidget_ =
        new LinkListWidget(tr("Recent B&asic Settings"), modePage, &model_->recentSettingsTexts(), -1);
    area->addWidget(recentBasicSettingsWidget_);
    area->addSpacing(6);
    savedSettingsBox_ = new ToggleGroupBox(tr("&Saved Advanced Settings"), modePage);
    savedSettingsList_ =
        new SettingsLineItemListWidget(modePage, &model_->savedAdvancedSettingsNames(), 1, model_, -1);
    savedSettingsBox_->contentLayout()->addWidget(savedSettingsList_);
    area->addWidget(savedSettingsBox_);

    connect(recentBasicSettingsWidget_, qOverload<int>(&LinkListWidget::quickLinkClicked), model_,
            &MainModel::vectorizeImageWithMruSettings);
    connect(recentBasicSettingsWidget_, &LinkListWidget::clearAllClicked, model_, &MainModel::clearMruSettings);
    // Clearing empties the texts without a listChanged(); the model announces it as a
    // page change.
    connect(model_, &MainModel::wizardPageChanged, recentBasicSettingsWidget_, &LinkListWidget::updateView);
    recentBasicSettingsWidget_->updateView();
}

void LuQt::setPreviewFlattenImageColorFromButton(int choice, bool entered)
{
    if (!entered) {
        model_->setFlattenImage(FlattenImageCommandType::ShowCurrentColor, QColor(255, 255, 255, 0));
        return;
    }
    QColor color = model_->flattenColor();
    if (choice == int(TransparencyChoice::Preserve))
        color = QColor(255, 255, 255, 0);
    else if (choice == int(TransparencyChoice::FlattenToWhite))
        color = QColor(255, 255, 255, 255);
    model_->setFlattenImage(FlattenImageCommandType::PreviewColor, color);
}

// The Wizard Mode page: the recent basic settings and the saved advanced settings.
#include "LuQt.h"

#include "LinkListWidget.h"
#include "MainModel.h"
#include "SettingsLineItemListWidget.h"
#include "ToggleGroupBox.h"
#include "WidgetModelLinks.h"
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
    recentBasicSettingsWidget_->setObjectName(QStringLiteral("recentBasicSettingsWidget"));
    area->addWidget(recentBasicSettingsWidget_);
    std::tie(savedSettingsBox_, savedSettingsList_) =
        addSavedSettingsBox(WizardPageIdType::WizardMode, SettingsRowKind::PlayAndFastForward);
    savedSettingsBox_->setObjectName(QStringLiteral("savedSettingsBox"));
    savedSettingsList_->setObjectName(QStringLiteral("savedSettingsList"));

    connect(recentBasicSettingsWidget_, qOverload<int>(&LinkListWidget::quickLinkClicked), model_.get(),
            &MainModel::vectorizeImageWithMruSettings);
    connect(recentBasicSettingsWidget_, &LinkListWidget::clearAllClicked, model_.get(), &MainModel::clearMruSettings);
    // Clearing empties the texts without a listChanged(); the model announces it as a
    // page change.
    connect(model_.get(), &MainModel::wizardPageChanged, recentBasicSettingsWidget_, &LinkListWidget::updateView);
    recentBasicSettingsWidget_->updateView();
}

// A collapsible "Saved Advanced Settings" box over the saved-settings list, after a
// gap; rowKind chooses the rows' buttons (play and fast-forward, or fast-forward into
// the batch).
std::pair<ToggleGroupBox*, SettingsLineItemListWidget*> LuQt::addSavedSettingsBox(WizardPageIdType pageId,
                                                                                  SettingsRowKind rowKind)
{
    QVBoxLayout* area = pageWidgetArea(pageId);
    area->addSpacing(6);
    auto* box = new ToggleGroupBox(tr("&Saved Advanced Settings"), page(pageId));
    auto* list = linkToModel(
        new SettingsLineItemListWidget(page(pageId), &model_->savedAdvancedSettingsNames(), rowKind), model_.get());
    box->contentLayout()->addWidget(list);
    area->addWidget(box);
    return {box, list};
}

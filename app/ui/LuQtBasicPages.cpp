// The Wizard Mode page: the recent basic settings and the saved advanced settings.
#include "LuQt.h"
#include "LuQt_p.h"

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
    d->recentBasicSettingsWidget_ =
        new LinkListWidget(tr("Recent B&asic Settings"), modePage, &d->model_->recentSettingsTexts(), -1);
    d->recentBasicSettingsWidget_->setObjectName(QStringLiteral("recentBasicSettingsWidget"));
    area->addWidget(d->recentBasicSettingsWidget_);
    SettingsLineItemListWidget* savedSettingsList = nullptr;
    std::tie(d->savedSettingsBox_, savedSettingsList) =
        addSavedSettingsBox(WizardPageIdType::WizardMode, SettingsRowKind::PlayAndFastForward);
    d->savedSettingsBox_->setObjectName(QStringLiteral("savedSettingsBox"));
    savedSettingsList->setObjectName(QStringLiteral("savedSettingsList"));

    connect(d->recentBasicSettingsWidget_, qOverload<int>(&LinkListWidget::quickLinkClicked), d->model_.get(),
            &MainModel::vectorizeImageWithMruSettings);
    connect(d->recentBasicSettingsWidget_, &LinkListWidget::clearAllClicked, d->model_.get(),
            &MainModel::clearMruSettings);
    // Clearing empties the texts without a listChanged(); the model announces it as a
    // page change.
    connect(d->model_.get(), &MainModel::wizardPageChanged, d->recentBasicSettingsWidget_, &LinkListWidget::updateView);
    d->recentBasicSettingsWidget_->updateView();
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
    auto* list =
        linkToModel(new SettingsLineItemListWidget(page(pageId), &d->model_->savedAdvancedSettingsNames(), rowKind),
                    d->model_.get());
    box->contentLayout()->addWidget(list);
    area->addWidget(box);
    return {box, list};
}

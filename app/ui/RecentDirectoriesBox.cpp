/*
 * Adds the model's recent image folders as a box to a page's column after a 6-pixel gap, and fills
 * it at once.
 */
#include "RecentDirectoriesBox.h"

#include "MainModel.h"
#include "MostRecentDirectoriesWidget.h"
#include "WizardPage.h"

#include <QVBoxLayout>

MostRecentDirectoriesWidget* RecentDirectoriesBox::add(WizardPage* page, QVBoxLayout* column, MainModel* model)
{
    column->addSpacing(6);
    auto* recent = new MostRecentDirectoriesWidget(tr("Recent &Directories"), page, &model->recentImageDirectories());
    column->addWidget(recent);
    // Fills the list now rather than waiting for a later change.
    recent->updateView();
    return recent;
}

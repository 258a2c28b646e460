// The review page ("Review Result"): the remedies of the troubleshooting items above a
// stretch, and the box that skips the page next time.
#include "LuQt.h"

#include "WizardPage.h"

#include <QCheckBox>
#include <QVBoxLayout>

void LuQt::buildReviewPage()
{
    QVBoxLayout* area = pageWidgetArea(WizardPageIdType::ReviewResult);
    area->addSpacing(6);
    // The "Improve Result" box with its troubleshooting items goes here.
    area->addStretch(1);
    skipReviewBox_ = new QCheckBox(tr("Skip this page next time"), centralWidget_);
    skipReviewBox_->setToolTip(tr("You can always get back to it from the Export Result page"));
    area->addWidget(skipReviewBox_);
}

bool LuQt::isSkipReviewChecked() const
{
    return skipReviewBox_->isChecked();
}

// The review page ("Review Result"): the "Improve Result" box with the troubleshooting
// items (TroubleShootingList), which shows the ones that fit the current basic settings,
// above a stretch and the box that skips the page next time.
#include "LuQt.h"

#include "MainModel.h"
#include "TroubleShootingList.h"
#include "WizardPage.h"

#include <QCheckBox>
#include <QVBoxLayout>

void LuQt::buildReviewPage()
{
    QVBoxLayout* area = pageWidgetArea(WizardPageIdType::ReviewResult);
    area->addSpacing(6);
    troubleShootingList_ = new TroubleShootingList(page(WizardPageIdType::ReviewResult));
    connect(troubleShootingList_, &TroubleShootingList::remedyChosen, model_.get(), &MainModel::troubleShoot);
    area->addWidget(troubleShootingList_);
    area->addStretch(1);
    skipReviewBox_ = new QCheckBox(tr("Skip this page next time"), centralWidget_);
    skipReviewBox_->setObjectName(QStringLiteral("skipReviewBox"));
    skipReviewBox_->setToolTip(tr("You can always get back to it from the Export Result page"));
    area->addWidget(skipReviewBox_);
}

bool LuQt::isSkipReviewChecked() const
{
    return skipReviewBox_->isChecked();
}

/*
 * Fills the Review Result page's column: a gap, the troubleshooting list whose chosen remedy goes
 * to the model, a stretch, then the skip box.
 */
#include "ReviewPage.h"

#include "MainModel.h"
#include "TroubleShootingList.h"
#include "WizardPage.h"

#include <QCheckBox>
#include <QVBoxLayout>

ReviewPage::ReviewPage(WizardPage* page, QVBoxLayout* column, MainModel* model)
    : QObject(page)
{
    column->addSpacing(6);
    troubleShootingList_ = new TroubleShootingList(page);
    connect(troubleShootingList_, &TroubleShootingList::remedyChosen, model, &MainModel::troubleShoot);
    column->addWidget(troubleShootingList_);
    // The stretch takes all spare height, so the skip box stays at the column's bottom, below the
    // list.
    column->addStretch(1);
    skipBox_ = new QCheckBox(tr("Skip this page next time"), page);
    skipBox_->setObjectName(QStringLiteral("skipReviewBox"));
    skipBox_->setToolTip(tr("You can always get back to it from the Export Result page"));
    column->addWidget(skipBox_);
}

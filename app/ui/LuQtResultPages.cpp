// The result pages ("Export Result", advanced and basic): each page's boxes (ResultBoxes:
// Drag and Drop, Quick Save, Bitmap Export, Export Options, and on the advanced page Save
// Settings) wired to the window's dialogs and saves; the basic page ends with the way to
// the review page's remedies, the advanced one with the stretch that keeps its controls
// at the top.
#include "LuQt.h"
#include "LuQt_p.h"

#include "CustomToolButton.h"
#include "LuMainView.h"
#include "LuQtDialogs.h"
#include "MainModel.h"
#include "ResultBoxes.h"
#include "WizardPage.h"

#include <QVBoxLayout>

void LuQt::buildResultPages()
{
    d->advancedResultBoxes_ = addResultBoxes(ResultBoxes::Kind::Advanced, WizardPageIdType::ExportResultAdvanced);
    pageWidgetArea(WizardPageIdType::ExportResultAdvanced)->addStretch(10);

    d->basicResultBoxes_ = addResultBoxes(ResultBoxes::Kind::Basic, WizardPageIdType::ExportResultBasic);
    QVBoxLayout* area = pageWidgetArea(WizardPageIdType::ExportResultBasic);
    area->addSpacing(6);
    area->addStretch(10);
    auto* improve = new CustomToolButton(tr("&Improve Result"), QIcon(QStringLiteral(":/Resources/hotsync.png")),
                                         d->centralWidget_);
    improve->setObjectName(QStringLiteral("improveResultButton"));
    area->addWidget(improve);
    connect(improve, &QPushButton::clicked, d->model_.get(), &MainModel::goToTroubleShootingPage);
}

// The folder dialogs' answers go to both pages' boxes of that kind.
ResultBoxes* LuQt::addResultBoxes(ResultBoxes::Kind kind, WizardPageIdType pageId)
{
    ResultBoxes::Services services{[view = d->view_] { return view->currentScale(); },
                                   [this](QMessageBox* message) { runMessageBox(message); }};
    auto* boxes = new ResultBoxes(kind, page(pageId), pageWidgetArea(pageId), d->model_.get(), services);
    connect(boxes, &ResultBoxes::dragStarted, this, &LuQt::blockDrops);
    connect(boxes, &ResultBoxes::hideWindowRequested, this, &LuQt::hideApp);
    connect(boxes, &ResultBoxes::browseForVectorFolder, this, &LuQt::tryBrowseForTargetDirectory);
    connect(this, &LuQt::targetDirectoryChanged, boxes, &ResultBoxes::setVectorFolder);
    connect(boxes, &ResultBoxes::vectorSaveRequested, this, &LuQt::tryQuickSave);
    connect(boxes, &ResultBoxes::browseForBitmapFolder, this, &LuQt::tryBrowseForExportDirectory);
    connect(this, &LuQt::exportDirectoryChanged, boxes, &ResultBoxes::setBitmapFolder);
    connect(boxes, &ResultBoxes::bitmapSaveRequested, this, &LuQt::tryBitmapSave);
    return boxes;
}

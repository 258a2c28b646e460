// The result pages ("Export Result", advanced and basic): the Quick Save box and the
// Export Options box at the top; the basic page ends with the way to the review page's
// remedies, the advanced one with the stretch that keeps its controls at the top.
#include "LuQt.h"

#include "CustomToolButton.h"
#include "ExportFormats.h"
#include "ExportOptionsWidget.h"
#include "FileNameAndFormatWidget.h"
#include "LuQtDialogs.h"
#include "MainModel.h"
#include "QuickSaveWidget.h"
#include "WizardPage.h"

#include <QFileInfo>
#include <QVBoxLayout>

void LuQt::buildResultPages()
{
    advancedQuickSave_ = addQuickSaveWidget(WizardPageIdType::ExportResultAdvanced);
    advancedExportOptions_ = addExportOptionsWidget(WizardPageIdType::ExportResultAdvanced);
    pageWidgetArea(WizardPageIdType::ExportResultAdvanced)->addStretch(10);

    basicQuickSave_ = addQuickSaveWidget(WizardPageIdType::ExportResultBasic);
    basicExportOptions_ = addExportOptionsWidget(WizardPageIdType::ExportResultBasic);
    QVBoxLayout* area = pageWidgetArea(WizardPageIdType::ExportResultBasic);
    area->addSpacing(6);
    area->addStretch(10);
    improveResultButton_ =
        new CustomToolButton(tr("&Improve Result"), QIcon(QStringLiteral(":/Resources/hotsync.png")), centralWidget_);
    area->addWidget(improveResultButton_);
    connect(improveResultButton_, &QPushButton::clicked, model_, &MainModel::goToTroubleShootingPage);

    connect(model_, &MainModel::imageChanged, this, &LuQt::updateQuickSave);
}

QuickSaveWidget* LuQt::addQuickSaveWidget(WizardPageIdType pageId)
{
    QVBoxLayout* area = pageWidgetArea(pageId);
    area->addSpacing(6);
    auto* quickSave =
        new QuickSaveWidget(page(pageId), &model_->recentSaveDirectories(), model_, vectorExportFormats());
    quickSave->setMessageBoxRunner([this](QMessageBox* box) { dialogs_->runMessageBox(box); });
    area->addWidget(quickSave);

    connect(quickSave, &QuickSaveWidget::browseForTargetDirectory, this, &LuQt::tryBrowseForTargetDirectory);
    connect(this, &LuQt::targetDirectoryChanged, quickSave, &QuickSaveWidget::setDirectory);
    connect(quickSave, &QuickSaveWidget::saveAsFile, this, &LuQt::tryQuickSave);
    return quickSave;
}

ExportOptionsWidget* LuQt::addExportOptionsWidget(WizardPageIdType pageId)
{
    QVBoxLayout* area = pageWidgetArea(pageId);
    area->addSpacing(6);
    auto* box = new ExportOptionsWidget(page(pageId), model_);
    area->addWidget(box);
    return box;
}

void LuQt::updateQuickSave()
{
    if (model_->imageFilename().isEmpty() && !model_->isImageFromClipboard())
        return;
    // A pasted image's stand-in name proposes "clipboard" in the current folder.
    const QFileInfo image(model_->imageName());
    const QString folder = QFileInfo(image.absolutePath()).canonicalFilePath();
    const QString base = image.completeBaseName();
    for (QuickSaveWidget* box : {advancedQuickSave_, basicQuickSave_}) {
        // The box takes a known extension off the end of a name; given with the box's own
        // format, a base name with dots of its own ("scan.2024") keeps them.
        box->setFilename(base + QLatin1Char('.') + box->fileNameWidget()->extension());
        box->setDirectory(folder.isEmpty() ? image.absolutePath() : folder);
    }
}

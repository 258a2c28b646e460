// The window following the model: the page shown and its choice marks, the status
// text, the control buttons' texts and states, the title with the running task's
// percentage, the help panel and the side bar's
// height, and Return in the side bar.
#include "LuQt.h"
#include "LuQt_p.h"

#include "ControlButtonRow.h"
#include "ControllerState.h"
#include "CustomBitmapExportWidget.h"
#include "CustomHelpWidget.h"
#include "CustomToolButton.h"
#include "FileNameAndFormatWidget.h"
#include "LuMainView.h"
#include "MainModel.h"
#include "MostRecentDirectoriesWidget.h"
#include "MostRecentFilesWidget.h"
#include "QuickSaveWidget.h"
#include "ReviewPage.h"
#include "SaveSettingsGroupBoxWidget.h"
#include "StartPage.h"
#include "ThreadManager.h"
#include "TransparencyPage.h"
#include "TroubleShootingList.h"
#include "VectorizationSettings.h"
#include "WizardButton.h"
#include "WizardPage.h"
#include "WorkingPage.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The help panel and the side bar grow no taller than this, however tall the window.
constexpr int kSideBarHeightLimit = 2000;

} // namespace

void LuQt::updateWizardView()
{
    const WizardPageIdType p = d->model_->wizardPage();
    WizardPage* shown = page(p);
    shown->updateButtons();
    if (p == WizardPageIdType::LoadImage) {
        d->startPage_->recentDirectories()->updateView();
        d->startPage_->recentImages()->updateView();
    }
    if (p == WizardPageIdType::WizardMode)
        (d->model_->shrinkImageAsNeeded() ? d->view_->smallButton() : d->view_->largeButton())->setChecked(true);
    updateAdvancedPage(p);
    if (p == WizardPageIdType::EditSegmentation)
        d->model_->updateButtonStatus();
    if (p == WizardPageIdType::ReviewResult) {
        d->reviewPage_->troubleShootingList()->showRemediesFor(*d->model_->currentSettings());
        if (!shown->buttons().isEmpty())
            shown->buttons().first()->setFocus();
    }
    d->transparencyPage_->follow(p);

    updateStatusMessage();
    d->pageStack_->setCurrentIndex(int(p));
}

void LuQt::updateStatusMessage()
{
    // The batch pages show no picture (the one last loaded is hidden in batch mode), so
    // the status names neither its size nor the mode it was converted in.
    if (d->model_->isBatchMode()) {
        d->statusMessageLabel_->clear();
        return;
    }
    const WizardPageIdType p = d->model_->wizardPage();
    const ControllerState& engine = d->model_->controllerState();
    int width = engine.labelMapWidth();
    int height = engine.labelMapHeight();
    // The palette search segments a reduced copy of the image; its label map is not
    // the image's size.
    const bool reducedLabelMap = width < engine.imageWidth() || height < engine.imageHeight();
    if (width == 0 || height == 0 || reducedLabelMap) {
        width = engine.imageWidth();
        height = engine.imageHeight();
    }
    // Only a picture on show is named: none after a batch run (the engine holds the
    // run's last picture, which is not shown), nor the one a load is about to replace.
    const bool loading =
        p == WizardPageIdType::Working && d->model_->threadManager()->runningTaskType() == ThreadTaskType::LoadImage;
    QString text;
    if (d->model_->haveImage() && !loading && width >= 1 && height >= 1) {
        const QString megapixels = QLocale().toString(double(width) * double(height) * 1e-6, 'f', 1);
        text = tr("%1x%2 (%3 megapixel)  ").arg(width).arg(height).arg(megapixels);
    }
    if (p != WizardPageIdType::LoadImage) {
        const VectorizationSettings* s = d->model_->currentSettings();
        if (s->useAdvancedMode())
            text += tr("Advanced  ");
        else
            text += tr("Basic: %1  ").arg(s->summaryText(QStringLiteral("  ")));
    }
    d->statusMessageLabel_->setText(text);
}

void LuQt::qtUpdateButtonStatus(StartOverButtonType startOver, BackButtonType back, NextButtonType next)
{
    switch (startOver) {
    case StartOverButtonType::ResetDisabled:
    case StartOverButtonType::Reset:
        d->controlRow_->setButtonText(d->startOverButton_, tr("  &Reset"));
        d->startOverButton_->setIcon(d->undoIcon_);
        break;
    case StartOverButtonType::StartPageDisabled:
    case StartOverButtonType::StartPage:
        d->controlRow_->setButtonText(d->startOverButton_, tr("Sta&rt Page"));
        d->startOverButton_->setIcon(d->startIcon_);
        break;
    }
    d->startOverButton_->setEnabled(startOver != StartOverButtonType::ResetDisabled
                                    && startOver != StartOverButtonType::StartPageDisabled);

    switch (back) {
    case BackButtonType::BackDisabled:
    case BackButtonType::Back:
        d->controlRow_->setButtonText(d->backButton_, tr("  &Back"));
        d->backButton_->setIcon(d->backIcon_);
        break;
    case BackButtonType::Revert:
        d->controlRow_->setButtonText(d->backButton_, tr("  Re&vert"));
        d->backButton_->setIcon(d->undoIcon_);
        break;
    case BackButtonType::Cancel:
        d->controlRow_->setButtonText(d->backButton_, tr("  &Cancel"));
        d->backButton_->setIcon(d->cancelIcon_);
        break;
    case BackButtonType::CancellingDisabled:
        d->controlRow_->setButtonText(d->backButton_, tr(" Cancelling"));
        d->backButton_->setIcon(d->cancelIcon_);
        break;
    }
    d->backButton_->setEnabled(back != BackButtonType::BackDisabled && back != BackButtonType::CancellingDisabled);

    switch (next) {
    case NextButtonType::NextDisabled:
    case NextButtonType::Next:
        d->controlRow_->setButtonText(d->nextButton_, tr("  &Next"));
        d->nextButton_->setIcon(d->nextIcon_);
        break;
    case NextButtonType::Update:
        d->controlRow_->setButtonText(d->nextButton_, tr(" &Update"));
        d->nextButton_->setIcon(d->redoIcon_);
        break;
    }
    d->nextButton_->setEnabled(next != NextButtonType::NextDisabled);
}

void LuQt::qtWizardPageChanged()
{
    updateAutoUpdateBoxes(d->model_->wizardPage());
}

void LuQt::updateZoomMessage(qreal scale)
{
    d->zoomLabel_->setText(QStringLiteral("%1%").arg(scale * 100, 0, 'f', 0));
}

void LuQt::updateWindowTitle(QString imageName)
{
    d->storedTitle_ = imageName.isEmpty() ? productTitle() : imageName + QStringLiteral(" - ") + productTitle();
    setWindowTitle(d->storedTitle_);
}

void LuQt::updateWindowTitle(int percent)
{
    // A percentage queued before the task ended arrives after it; it must not stay in the title.
    const bool running = !d->model_->isTaskIdle();
    setWindowTitle(percent == 0 || !running ? d->storedTitle_
                                            : QString::number(percent) + QStringLiteral("% - ") + d->storedTitle_);
}

void LuQt::updateBatchProgress(int current, int count)
{
    d->workingPage_->setBatchProgress(current, count);
}

void LuQt::setIsBatchMode(bool on)
{
    d->workingPage_->setBatchMode(on);
}

void LuQt::setHelpVisible(bool visible)
{
    if (visible) {
        page(d->model_->wizardPage())->seekHelp();
    }
    d->helpPanel_->setVisible(visible);
    updateCentralMinimumWidth();
}

void LuQt::updateCentralMinimumWidth()
{
    // The help panel takes its width from the view, which keeps room for its floating
    // panels: the window grows instead of letting them overlap.
    if (!d->helpPanel_)
        return;
    const int columns = d->view_->minimumWidth() + kSideBarWidth + (d->helpPanel_->isHidden() ? 0 : kSideBarWidth);
    d->centralWidget_->setMinimumWidth(std::max(int(kMinimumWidth), columns));
}

void LuQt::resizeSideBar()
{
    const int h = std::min(d->centralWidget_->height(), kSideBarHeightLimit);
    d->helpPanel_->setFixedHeight(h);
    d->sideFrame_->setFixedHeight(h);
}

void LuQt::enterPressed()
{
    for (CustomToolButton* button : {d->nextButton_, d->backButton_, d->startOverButton_}) {
        if (button->hasFocus()) {
            button->animateClick();
            return;
        }
    }
    // The side bar's Return shortcut reaches here before the name field of a Quick Save
    // or Bitmap Export box sees the key.
    QList<QuickSaveWidget*> saveBoxes;
    for (const auto& [box, prefix] : quickSaveBoxes())
        saveBoxes << box;
    for (const auto& [box, prefix] : bitmapExportBoxes())
        saveBoxes << box;
    for (QuickSaveWidget* box : saveBoxes) {
        if (box && box->fileNameWidget()->nameField()->hasFocus()) {
            box->returnInNameField();
            return;
        }
    }
    // The same for the name under which the advanced settings are saved.
    SaveSettingsGroupBoxWidget* saveSettings = d->advancedResultBoxes_->saveSettingsWidget();
    if (saveSettings->nameField()->hasFocus()) {
        saveSettings->onSaveButtonClicked();
        return;
    }
    for (WizardButton* button : page(d->model_->wizardPage())->buttons()) {
        if (button->hasFocus()) {
            button->animateClick();
            return;
        }
    }
}

void LuQt::resizeEvent(QResizeEvent* event)
{
    resizeSideBar();
    QMainWindow::resizeEvent(event);
}

void LuQt::showEvent(QShowEvent* event)
{
    resizeSideBar();
    QMainWindow::showEvent(event);
}

bool LuQt::isNextButtonVisible() const
{
    return d->nextButton_->isVisible();
}

bool LuQt::isBackButtonVisible() const
{
    return d->backButton_->isVisible();
}

void LuQt::setTaskProgressRange(int minimum, int maximum)
{
    d->workingPage_->setTaskProgressRange(minimum, maximum);
}

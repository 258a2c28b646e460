// The window following the model: the page shown and its choice marks, the status
// text, the control buttons' texts and states, the title with the running task's
// percentage, the help panel and the side bar's
// height, and Return in the side bar.
#include "LuQt.h"

#include "ControllerState.h"
#include "CustomHelpWidget.h"
#include "CustomToolButton.h"
#include "FileNameAndFormatWidget.h"
#include "LuMainView.h"
#include "MainModel.h"
#include "MostRecentDirectoriesWidget.h"
#include "MostRecentFilesWidget.h"
#include "QuickSaveWidget.h"
#include "SaveSettingsGroupBoxWidget.h"
#include "TransparencyPage.h"
#include "ReviewPage.h"
#include "StartPage.h"
#include "TroubleShootingList.h"
#include "VectorizationSettings.h"
#include "WizardButton.h"
#include "WizardPage.h"
#include "WorkingPage.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

void LuQt::updateWizardView()
{
    const WizardPageIdType p = model_->wizardPage();
    WizardPage* shown = page(p);
    shown->updateButtons();
    if (p == WizardPageIdType::LoadImage) {
        startPage_->recentDirectories()->updateView();
        startPage_->recentImages()->updateView();
    }
    if (p == WizardPageIdType::WizardMode)
        (model_->shrinkImageAsNeeded() ? view_->smallButton() : view_->largeButton())->setChecked(true);
    updateAdvancedPage(p);
    if (p == WizardPageIdType::EditSegmentation)
        model_->updateButtonStatus();
    if (p == WizardPageIdType::ReviewResult) {
        reviewPage_->troubleShootingList()->showRemediesFor(*model_->currentSettings());
        if (!shown->buttons().isEmpty())
            shown->buttons().first()->setFocus();
    }
    transparencyPage_->follow(p);

    updateStatusMessage();
    pageStack_->setCurrentIndex(int(p));
}

void LuQt::updateStatusMessage()
{
    const WizardPageIdType p = model_->wizardPage();
    const ControllerState& engine = model_->controllerState();
    int width = engine.labelMapWidth();
    int height = engine.labelMapHeight();
    // The palette search segments a reduced copy of the image; its label map is not
    // the image's size.
    const bool reducedLabelMap = width < engine.imageWidth() || height < engine.imageHeight();
    if (width == 0 || height == 0 || reducedLabelMap) {
        width = engine.imageWidth();
        height = engine.imageHeight();
    }
    QString text;
    if (width >= 1 && height >= 1) {
        text = tr("%1x%2 (%3 megapixel)  ")
                   .arg(width)
                   .arg(height)
                   .arg(double(width) * double(height) * 1e-6, 0, 'f', 1);
    }
    if (p != WizardPageIdType::LoadImage) {
        const VectorizationSettings* s = model_->currentSettings();
        if (s->useAdvancedMode())
            text += tr("Advanced  ");
        else
            text += tr("Basic: ") + s->summaryText(QStringLiteral("  ")) + QStringLiteral("  ");
    }
    statusMessageLabel_->setText(text);
}

void LuQt::qtUpdateButtonStatus(StartOverButtonType startOver, BackButtonType back, NextButtonType next)
{
    switch (startOver) {
    case StartOverButtonType::ResetDisabled:
    case StartOverButtonType::Reset:
        startOverButton_->setText(tr("  &Reset"));
        startOverButton_->setIcon(undoIcon_);
        break;
    case StartOverButtonType::StartPageDisabled:
    case StartOverButtonType::StartPage:
        startOverButton_->setText(tr("Sta&rt Page"));
        startOverButton_->setIcon(startIcon_);
        break;
    }
    startOverButton_->setEnabled(startOver != StartOverButtonType::ResetDisabled
                                 && startOver != StartOverButtonType::StartPageDisabled);

    switch (back) {
    case BackButtonType::BackDisabled:
    case BackButtonType::Back:
        backButton_->setText(tr("  &Back"));
        backButton_->setIcon(backIcon_);
        break;
    case BackButtonType::Revert:
        backButton_->setText(tr("  Re&vert"));
        backButton_->setIcon(undoIcon_);
        break;
    case BackButtonType::Cancel:
        backButton_->setText(tr("  &Cancel"));
        backButton_->setIcon(cancelIcon_);
        break;
    case BackButtonType::CancellingDisabled:
        backButton_->setText(tr(" Cancelling"));
        backButton_->setIcon(cancelIcon_);
        break;
    }
    backButton_->setEnabled(back != BackButtonType::BackDisabled && back != BackButtonType::CancellingDisabled);

    switch (next) {
    case NextButtonType::NextDisabled:
    case NextButtonType::Next:
        nextButton_->setText(tr("  &Next"));
        nextButton_->setIcon(nextIcon_);
        break;
    case NextButtonType::Update:
        nextButton_->setText(tr(" &Update"));
        nextButton_->setIcon(redoIcon_);
        break;
    }
    nextButton_->setEnabled(next != NextButtonType::NextDisabled);
}

void LuQt::qtWizardPageChanged()
{
    updateAutoUpdateBoxes(model_->wizardPage());
}

void LuQt::updateZoomMessage(qreal scale)
{
    zoomLabel_->setText(QStringLiteral("%1%").arg(scale * 100, 0, 'f', 0));
}

void LuQt::updateWindowTitle(QString imageName)
{
    storedTitle_ = imageName.isEmpty() ? productTitle() : imageName + QStringLiteral(" - ") + productTitle();
    setWindowTitle(storedTitle_);
}

void LuQt::updateWindowTitle(int percent)
{
    // A percentage queued before the task ended arrives after it; it must not stay in the title.
    const bool running = !model_->isTaskIdle();
    setWindowTitle(percent == 0 || !running ? storedTitle_
                                            : QString::number(percent) + QStringLiteral("% - ") + storedTitle_);
}

void LuQt::updateBatchProgress(int current, int count)
{
    workingPage_->setBatchProgress(current, count);
}

void LuQt::setIsBatchMode(bool on)
{
    workingPage_->setBatchMode(on);
}

void LuQt::setHelpVisible(bool visible)
{
    if (visible) {
        page(model_->wizardPage())->seekHelp();
    }
    helpPanel_->setVisible(visible);
    updateCentralMinimumWidth();
}

void LuQt::updateCentralMinimumWidth()
{
    // The help panel takes its width from the view, which keeps room for its floating
    // panels: the window grows instead of letting them overlap.
    if (!helpPanel_)
        return;
    const int columns = view_->minimumWidth() + kSideBarWidth + (helpPanel_->isHidden() ? 0 : kSideBarWidth);
    centralWidget_->setMinimumWidth(std::max(int(kMinimumWidth), columns));
}

void LuQt::resizeSideBar()
{
    const int h = std::min(centralWidget_->height(), sideBarHeightLimit_);
    helpPanel_->setFixedHeight(h);
    sideFrame_->setFixedHeight(h);
}

void LuQt::enterPressed()
{
    for (CustomToolButton* button : {nextButton_, backButton_, startOverButton_}) {
        if (button->hasFocus()) {
            button->animateClick();
            return;
        }
    }
    // The side bar's Return shortcut reaches here before the Quick Save name field sees the key.
    for (QuickSaveWidget* box : {advancedResultBoxes_->quickSave(), basicResultBoxes_->quickSave()}) {
        if (box && box->fileNameWidget()->nameField()->hasFocus()) {
            box->returnInNameField();
            return;
        }
    }
    // The same for the name under which the advanced settings are saved.
    SaveSettingsGroupBoxWidget* saveSettings = advancedResultBoxes_->saveSettingsWidget();
    if (saveSettings->nameField()->hasFocus()) {
        saveSettings->onSaveButtonClicked();
        return;
    }
    for (WizardButton* button : page(model_->wizardPage())->buttons()) {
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
    return nextButton_->isVisible();
}

bool LuQt::isBackButtonVisible() const
{
    return backButton_->isVisible();
}

void LuQt::setTaskProgressRange(int minimum, int maximum)
{
    workingPage_->setTaskProgressRange(minimum, maximum);
}

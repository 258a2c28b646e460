// The window's questions and dialogs: the message boxes and questions the model asks,
// the file and folder dialogs behind the try* slots, the About box, the reset of every
// setting and list, and the language choice.
#include "LuQt.h"
#include "LuQt_p.h"

#include "AppSettings.h"
#include "BatchModel.h"
#include "CustomBitmapExportWidget.h"
#include "DragResultWidget.h"
#include "LanguageDialog.h"
#include "LinkListWidget.h"
#include "LuMainView.h"
#include "LuQtDialogs.h"
#include "LuStartup.h"
#include "MainModel.h"
#include "MostRecentDirectoriesWidget.h"
#include "MostRecentFilesWidget.h"
#include "QuickSaveWidget.h"
#include "StartPage.h"
#include "ToggleGroupBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>

void LuQt::runMessageBox(QMessageBox* box)
{
    // A message box is as narrow as its layout allows, and the style sheet's min-width
    // gives each button a minimum that is not its text's width (80 pixels, or none in the
    // overwrite question): a longer translation, Qt's own "Show Details..." among them,
    // or the room some platforms keep for button icons would be cut. The row of buttons
    // keeps the width its buttons' texts need.
    if (auto* buttons = box->findChild<QDialogButtonBox*>())
        buttons->setMinimumWidth(buttons->sizeHint().width());
    d->dialogs_->runMessageBox(box);
}

void LuQt::showMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                          const QString& detailedText, QMessageBox::StandardButtons buttons)
{
    d->messageBox_->setIcon(icon);
    d->messageBox_->setWindowTitle(title);
    d->messageBox_->setText(text);
    d->messageBox_->setDetailedText(detailedText);
    d->messageBox_->setStandardButtons(buttons);
    runMessageBox(d->messageBox_);
}

OverwriteAnswer LuQt::askOverwrite(const QString& fileListText)
{
    d->overwriteBox_->setIcon(QMessageBox::Question);
    // One file or several: the list holds one name a line, and a language words the
    // question for the count.
    const int count = int(fileListText.count(QLatin1Char('\n'))) + 1;
    d->overwriteBox_->setWindowTitle(tr("Overwrite Existing File(s)?", nullptr, count));
    d->overwriteBox_->setText(tr("Some file(s) already exist. How would you like to proceed?", nullptr, count));
    d->overwriteBox_->setDetailedText(fileListText);
    // The box is reused: the button clicked last time would otherwise keep the focus
    // and answer Return, so Skip is made the default again each time.
    d->overwriteBox_->setDefaultButton(d->skipButton_);
    d->skipButton_->setFocus();
    runMessageBox(d->overwriteBox_);
    QAbstractButton* clicked = d->overwriteBox_->clickedButton();
    if (clicked == d->overwriteButton_)
        return OverwriteAnswer::Overwrite;
    if (clicked == d->skipButton_)
        return OverwriteAnswer::Skip;
    return OverwriteAnswer::Cancel;
}

void LuQt::warnOnBitmapSaveWithFlatten()
{
    showWarningBox(tr("Will Flatten Image"),
                   tr("Your result may contain transparency but your selected export format does not support "
                      "transparency.\n\nPlease choose PNG for transparent bitmap output."));
}

QMessageBox::StandardButton LuQt::askMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, this);
    box.setDefaultButton(defaultButton);
    runMessageBox(&box);
    if (QAbstractButton* clicked = box.clickedButton())
        return box.standardButton(clicked);
    return QMessageBox::NoButton;
}

QString LuQt::askText(const QString& title, const QString& label, const QString& proposal, bool* accepted)
{
    return d->dialogs_->text(this, title, label, proposal, accepted);
}

QString LuQt::askSaveFileName(const QString& title, const QString& proposedName, const QString& filter)
{
    QString proposal = proposedName;
    QString chosenFilter;
    for (;;) {
        const QString answer = d->dialogs_->saveFileName(this, title, proposal, filter, &chosenFilter);
        const QString target = withChosenExtension(answer, filter, chosenFilter);
        // The dialog asked about the name as typed; when the chosen type adds an extension,
        // the file really written is another one, and replacing it needs its own answer.
        if (target == answer || !QFileInfo::exists(target)
            || askMessageBox(
                   QMessageBox::Warning, tr("Overwrite Existing File?"),
                   tr("This file already exists:\n\n%1\n\nOverwrite it?").arg(QDir::toNativeSeparators(target)),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                   == QMessageBox::Yes)
            return target;
        // No goes back to the dialog with the name and type chosen, as the dialog's own
        // question does; only the dialog's Cancel ends Save As.
        proposal = answer;
    }
}

QString LuQt::withChosenExtension(const QString& name, const QString& filters, const QString& chosenFilter)
{
    if (name.isEmpty())
        return name;
    // "Scalable Vector Graphics (*.svg)": the extensions between "*." and a blank or ")".
    static const QRegularExpression pattern(QStringLiteral(R"(\*\.([A-Za-z0-9]+))"));
    QStringList known;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(filters))
        known << m.captured(1).toLower();
    // A known extension in any letter case is the user's choice of format.
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (!suffix.isEmpty() && known.contains(suffix))
        return name;
    const QRegularExpressionMatch chosen = pattern.match(chosenFilter);
    if (!chosen.hasMatch())
        return name;
    return name + QLatin1Char('.') + chosen.captured(1).toLower();
}

void LuQt::showProcessingRefusal()
{
    showWarningBox(tr("Cannot Open Image While Processing"),
                   tr("You are currently processing another image.\n\nIf you wish to load a new image, please "
                      "cancel the current job first."));
}

void LuQt::showWarningBox(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    runMessageBox(&box);
}

void LuQt::tryBrowsingForFile()
{
    if (d->model_->isBatchMode())
        return;
    if (!d->model_->isTaskIdle()) {
        showProcessingRefusal();
        return;
    }
    QString name = d->dialogs_->openFileName(this, tr("Open Image"), d->model_->currentDirectory(), imageFileFilter());
    loadImage(name);
}

QString LuQt::imageFilePatterns()
{
    return QStringLiteral("*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.gif *.psd *.jp2 *.pcx *.ppm *.pnm *.pgm *.pbm *.tga "
                          "*.jng *.mng *.xpm");
}

QString LuQt::imageFileFilter()
{
    return QStringLiteral("All Image Formats (") + imageFilePatterns()
           + QStringLiteral(");;BMP: Bitmap (*.bmp *.ppm);;GIF: Graphics Interchange Format (*.gif);;JPG: Joint "
                            "Photographic Experts Group (*.jpg *.jpeg);;PNG: Portable Network Graphics (*.png *.jng);;"
                            "PSD: Photoshop Document (*.psd);;TIF: Tagged Image Format (*.tif *.tiff)");
}

void LuQt::tryCopyFromClipboard()
{
    // Pasting replaces the image just as opening a file does, so it is refused alike.
    if (!d->model_->isTaskIdle()) {
        showProcessingRefusal();
        return;
    }
    d->model_->setImageFromClipboard();
}

void LuQt::tryAddBatchFiles()
{
    if (!d->model_->isTaskIdle()) {
        showProcessingRefusal();
        return;
    }
    const QStringList names =
        d->dialogs_->openFileNames(this, tr("Add Images"), d->model_->currentDirectory(), imageFileFilter());
    if (!names.isEmpty())
        addBatchImages(names);
}

// Images chosen or dropped for the batch: the folder of the first becomes the current
// and the most recent image folder.
void LuQt::addBatchImages(const QStringList& names)
{
    const QString folder = QFileInfo(names.first()).absolutePath();
    d->model_->setCurrentDirectory(folder);
    d->model_->recentImageDirectories().addMruItem(folder);
    d->model_->batchModel()->addImageFilenames(names);
}

void LuQt::tryBrowseForBatchExportDirectory(const QString& startDirectory)
{
    const QString folder = d->dialogs_->existingDirectory(this, tr("Find Target Directory"), startDirectory);
    if (!folder.isEmpty())
        d->model_->batchModel()->setBatchExportDirectory(folder);
}

void LuQt::tryBrowseForTargetDirectory(const QString& startDirectory)
{
    const QString folder = d->dialogs_->existingDirectory(this, tr("Find Target Directory"), startDirectory);
    if (!folder.isEmpty())
        emit targetDirectoryChanged(folder);
}

void LuQt::tryQuickSave(const QString& base, const QStringList& extensions)
{
    QStringList names;
    for (const QString& extension : extensions)
        names << base + extension;
    d->model_->saveVectorFiles(names);
}

void LuQt::tryBrowseForExportDirectory(const QString& startDirectory)
{
    const QString folder = d->dialogs_->existingDirectory(this, tr("Find Target Directory"), startDirectory);
    if (!folder.isEmpty())
        emit exportDirectoryChanged(folder);
}

void LuQt::tryBitmapSave(const QString& base, const QStringList& extensions)
{
    QStringList names;
    for (const QString& extension : extensions)
        names << base + extension;
    d->model_->exportBitmapFiles(names);
}

void LuQt::hideApp(bool hide)
{
    if (hide) {
        // A second request while hidden must not take the shrunken height for the real one.
        if (d->heightBeforeHiding_ > 0)
            return;
        d->centralWidget_->hide();
        d->statusBar_->hide();
        d->heightBeforeHiding_ = height();
        resize(width(), 1);
        resize(width(), 1);
        return;
    }
    if (d->heightBeforeHiding_ <= 0)
        return;
    resize(width(), d->heightBeforeHiding_);
    d->heightBeforeHiding_ = 0;
    d->centralWidget_->show();
    d->statusBar_->show();
}

void LuQt::tryBrowsingMruDirectory(int index)
{
    const QStringList& folders = d->model_->recentImageDirectories().items;
    if (index < 0 || index >= folders.size())
        return;
    d->model_->setCurrentDirectory(folders.at(index));
    tryBrowsingForFile();
}

void LuQt::tryLoadingMruFile(int index)
{
    QString name = d->model_->recentFileNames().value(index);
    loadImage(name);
}

void LuQt::tryAddingBatchFileFromMruDirectory(int index)
{
    const QStringList& folders = d->model_->recentImageDirectories().items;
    if (index < 0 || index >= folders.size())
        return;
    d->model_->setCurrentDirectory(folders.at(index));
    tryAddBatchFiles();
}

void LuQt::loadImage(QString& fileName)
{
    if (!fileName.isEmpty())
        d->model_->setImageFilename(fileName);
}

void LuQt::checkLoadFromArgs()
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) {
        QString name = arguments.at(1);
        loadImage(name);
    }
}

void LuQt::showAboutBox()
{
    QMessageBox box(this);
    box.setWindowTitle(tr("About"));
    box.setIconPixmap(windowIcon().pixmap(64, 64));
    box.setText(productTitle() + QStringLiteral(" v") + versionText() + QStringLiteral("\n\n")
                + tr("Made by Lumetra (%1).").arg(makerHost()) + QStringLiteral("\n\n")
                + tr("This program uses these libraries:") + QLatin1Char('\n') + tr("ImageMagick, for reading images")
                + QLatin1Char('\n') + tr("LAPACK with BLAS, for linear algebra") + QLatin1Char('\n')
                + tr("ANN, for nearest-neighbour searches"));
    box.setStandardButtons(QMessageBox::Ok);
    runMessageBox(&box);
}

void LuQt::resetEverything()
{
    QMessageBox box(QMessageBox::Warning, tr("Reset Everything"),
                    tr("Are you sure that you would like to reset all settings, saved configurations and "
                       "most-recently-used lists to their factory defaults?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    runMessageBox(&box);
    if (!box.clickedButton() || box.standardButton(box.clickedButton()) != QMessageBox::Yes)
        return;
    // The boxes go back to the working directory first, so that the recent folders they
    // add it to are emptied with the other lists.
    for (const auto& [box, prefix] : quickSaveBoxes())
        box->resetToDefaults();
    for (const auto& [box, prefix] : bitmapExportBoxes())
        box->resetToDefaults();
    d->model_->clearAllMru();
    d->model_->reset(true, true, true);
    // The auto-update boxes checked and the skip box unchecked: each box's default, kept
    // also for boxes whose page does not carry them, so that they are saved that way.
    for (const CheckBoxSetting& setting : checkBoxSettings()) {
        d->storedCheckBoxValues_.insert(setting.key, setting.byDefault);
        if (setting.box)
            setting.box->setChecked(setting.byDefault);
    }
    for (ToggleGroupBox* box : {static_cast<ToggleGroupBox*>(d->startPage_->recentDirectories()),
                                static_cast<ToggleGroupBox*>(d->startPage_->recentImages()),
                                static_cast<ToggleGroupBox*>(d->recentBasicSettingsWidget_), d->savedSettingsBox_,
                                d->advancedResultBoxes_->saveSettingsBox()}) {
        if (box)
            box->resetToDefaults();
    }
    for (const auto& [box, prefix] : dragResultBoxes())
        box->resetToDefaults();
    d->view_->pathsBox()->setChecked(false);
    updateWizardView();
}

void LuQt::showLanguageDialog()
{
    const std::unique_ptr<QSettings> store = AppSettings::open();
    // The language the program runs in, read as the start-up reads it.
    const int oldCode = LuStartup::storedLanguageCode(*store, QLocale());
    // A code this program does not know shows as English, the language it runs in then.
    d->languageDialog_->setCurrentLanguageId(oldCode >= 0 && oldCode <= 4 ? oldCode : 0);
    d->languageDialog_->resetFocus();
    if (d->dialogs_->runDialog(d->languageDialog_) == QDialog::Accepted) {
        const int newCode = d->languageDialog_->currentLanguageId();
        // The restart closes the images and results: the user agrees first, and No keeps
        // the language as it was (nothing is stored, so the next start is not changed either).
        if (newCode >= 0 && newCode != oldCode && !agreeToCloseForRestart())
            return;
        if (newCode >= 0) {
            LuStartup::storeLanguageCode(*store, newCode);
            store->sync();
            if (newCode != oldCode)
                LuStartup::requestRestart();
        }
    }
}

bool LuQt::agreeToCloseForRestart()
{
    if (!d->model_->haveImage() && d->model_->batchModel()->recordCount() == 0)
        return true;
    return askMessageBox(QMessageBox::Question, tr("Change Language?"),
                         tr("Changing the language restarts the program: the images you have opened and any result "
                            "you have not saved will be closed.\n\nChange the language and restart now?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

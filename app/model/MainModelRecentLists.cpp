// MainModel: the recent lists and the saved advanced settings: adding, clearing,
// storing, renaming and deleting entries, replaying a recent basic setting and
// applying a saved advanced one.

#include "MainModel.h"

#include "FileUtilities.h"
#include "LuController.h"
#include "MainWindowInterface.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <QFileInfo>

namespace {

// Marked for translation in the "MainModel" context without being translated here, so the
// untranslated text serves as the stored key of the default entry while
// defaultAdvancedSettingsName() gives the label shown in the current language.
const char* const kDefaultAdvancedSettings = QT_TRANSLATE_NOOP("MainModel", "Default Advanced Settings");

} // namespace

QString MainModel::defaultAdvancedSettingsName()
{
    return tr(kDefaultAdvancedSettings);
}

// Maps a shown name to the one stored: only the translated default label becomes the untranslated
// key, so the default entry keeps one stored name in every language; shownAdvancedSettingsName
// below does the reverse.
QString MainModel::storedAdvancedSettingsName(const QString& name)
{
    return name == defaultAdvancedSettingsName() ? QString::fromLatin1(kDefaultAdvancedSettings) : name;
}

QString MainModel::shownAdvancedSettingsName(const QString& storedName)
{
    return storedName == QLatin1String(kDefaultAdvancedSettings) ? defaultAdvancedSettingsName() : storedName;
}

// An out-of-range index, including the -1 that a failed indexOf gives, returns null, so callers
// may pass an indexOf result straight in and test only for null.
const VectorizationSettings* MainModel::recentSettings(int index) const
{
    if (index < 0 || size_t(index) >= mruSettings.size())
        return nullptr;
    return mruSettings[size_t(index)].get();
}

const VectorizationSettings* MainModel::savedAdvancedSettings(int index) const
{
    if (index < 0 || size_t(index) >= mruAdvSettings.size())
        return nullptr;
    return mruAdvSettings[size_t(index)].get();
}

// After emptying every list, the default entry is added again, so the advanced list is never left
// empty; that call copies advancedCopy_ and emits mruAdvSettingsChanged, but nothing here emits
// wizardPageChanged.
void MainModel::clearAllMru()
{
    mruDirectories.clearAll();
    mrsDirectories.clearAll();
    mruFileNames.clear();
    mruFileDetails.clear();
    mruFileIcons.clear();
    mruSettings.clear();
    mruSettingsTexts.clearAll();
    mruAdvSettings.clear();
    mruAdvSettingsNames.clearAll();
    addOrOverwriteMruAdvSettings(defaultAdvancedSettingsName());
}

void MainModel::clearMruFiles()
{
    mruFileNames.clear();
    mruFileDetails.clear();
    mruFileIcons.clear();
    emit wizardPageChanged();
}

void MainModel::clearMruSettings()
{
    // The texts are emptied in place: the page shows them again on wizardPageChanged().
    mruSettingsTexts.items.clear();
    // Texts and settings are emptied together, because index i in mruSettingsTexts must keep
    // naming mruSettings[i].
    mruSettings.clear();
    emit wizardPageChanged();
}

// A known name is first taken out of all three parallel lists and then put back at the front, so a
// file appears once. The size checks allow the details or icon list to be shorter than the name
// list.
void MainModel::addMruFile(QString name, QPixmap& pixmap)
{
    const int existing = mruFileNames.indexOf(name);
    if (existing >= 0) {
        mruFileNames.removeAt(existing);
        if (existing < mruFileDetails.size())
            mruFileDetails.removeAt(existing);
        if (existing < mruFileIcons.size())
            mruFileIcons.removeAt(existing);
    }
    // For a 640x480 image the text begins "640x480, " and ends with the size of the file on disk
    // as formatFileSize gives it.
    const QString details =
        QStringLiteral("%1x%2, ").arg(pixmap.width()).arg(pixmap.height()) + formatFileSize(QFileInfo(name).size());
    // Fits inside 32x32 while keeping the proportions: 640x480 becomes 32x24.
    const QPixmap icon = pixmap.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    mruFileNames.prepend(name);
    mruFileDetails.prepend(details);
    mruFileIcons.prepend(icon);
    // With a maximum of 5 and five files, a sixth name makes six, and one pass drops the oldest
    // from each list that is over the maximum.
    while (mruFileNames.size() > mruFilesMaximum) {
        mruFileNames.removeLast();
        if (mruFileDetails.size() > mruFilesMaximum)
            mruFileDetails.removeLast();
        if (mruFileIcons.size() > mruFilesMaximum)
            mruFileIcons.removeLast();
    }
    emit wizardPageChanged();
}

void MainModel::removeMruFile(QString name)
{
    // An unknown name changes nothing, but wizardPageChanged is still emitted.
    const int index = mruFileNames.indexOf(name);
    if (index >= 0) {
        mruFileNames.removeAt(index);
        if (index < mruFileIcons.size())
            mruFileIcons.removeAt(index);
        if (index < mruFileDetails.size())
            mruFileDetails.removeAt(index);
    }
    emit wizardPageChanged();
}

void MainModel::addMruSettings()
{
    addMruSettings(currentSettings_);
}

// Entries are matched by summaryText. A match only moves the stored copy to the front and keeps
// its old contents. Otherwise a deep copy is prepended, and because only one entry was added,
// dropping one from the end keeps the list within mruSettingsMaximum.
void MainModel::addMruSettings(VectorizationSettings* settings)
{
    const QString text = settings->summaryText();
    const int index = mruSettingsTexts.items.indexOf(text);
    if (index >= 0) {
        mruSettingsTexts.items.move(index, 0);
        // The pointer is moved out before the erase so the entry is not destroyed; the erase and
        // insert then rotate it to index 0, matching the move of its text.
        std::unique_ptr<VectorizationSettings> kept = std::move(mruSettings[size_t(index)]);
        mruSettings.erase(mruSettings.begin() + index);
        mruSettings.insert(mruSettings.begin(), std::move(kept));
    } else {
        mruSettingsTexts.items.prepend(text);
        mruSettings.insert(mruSettings.begin(), std::make_unique<VectorizationSettings>(*settings));
        if (mruSettingsTexts.items.size() > mruSettingsMaximum) {
            mruSettingsTexts.items.removeLast();
            mruSettings.pop_back();
        }
    }
    emit wizardPageChanged();
}

void MainModel::addOrOverwriteMruAdvSettings(QString name)
{
    addOrOverwriteMruAdvSettings(name, currentSettings_);
}

void MainModel::addOrOverwriteMruAdvSettings(QString name, VectorizationSettings* settings)
{
    // The default entry always stores advancedCopy_, whatever settings the caller passes.
    if (name == defaultAdvancedSettingsName())
        settings = advancedCopy_;
    const int existing = int(mruAdvSettingsNames.items.indexOf(name));
    // An existing name is overwritten in place by assignment and then moved to the front. A new
    // one is prepended as a copy and trimmed to mruAdvSettingsNames.maximum.
    if (existing >= 0 && size_t(existing) < mruAdvSettings.size()) {
        *mruAdvSettings[size_t(existing)] = *settings;
        moveMruAdvSettingsToFront(existing);
    } else {
        mruAdvSettingsNames.items.prepend(name);
        mruAdvSettings.insert(mruAdvSettings.begin(), std::make_unique<VectorizationSettings>(*settings));
        if (mruAdvSettingsNames.items.size() > mruAdvSettingsNames.maximum) {
            mruAdvSettingsNames.items.removeLast();
            mruAdvSettings.pop_back();
        }
    }
    emit mruAdvSettingsChanged();
}

void MainModel::moveMruAdvSettingsToFront(int index)
{
    // Index 0 is already at the front, and out-of-range values such as -1 return early, so
    // applyMruAdvSettings may call this with any index it found.
    if (index <= 0 || index >= mruAdvSettingsNames.items.size() || size_t(index) >= mruAdvSettings.size())
        return;
    mruAdvSettingsNames.items.move(index, 0);
    std::unique_ptr<VectorizationSettings> kept = std::move(mruAdvSettings[size_t(index)]);
    mruAdvSettings.erase(mruAdvSettings.begin() + index);
    mruAdvSettings.insert(mruAdvSettings.begin(), std::move(kept));
}

void MainModel::renameMruAdvSettings(QString name)
{
    const int renamed = int(mruAdvSettingsNames.items.indexOf(name));
    if (renamed < 0)
        return;
    bool accepted = false;
    const QString text = window->askText(tr("Change Settings Label"), tr("Setting name:"), name, &accepted);
    // Cancelling, an empty text or an unchanged name leaves everything as it was.
    if (!accepted || text.isEmpty() || text == name)
        return;
    const int other = int(mruAdvSettingsNames.items.indexOf(text));
    // A free name only relabels the entry: its position and stored settings stay the same.
    if (other < 0) {
        mruAdvSettingsNames.items[renamed] = text;
        emit mruAdvSettingsChanged();
        return;
    }
    if (window->askMessageBox(QMessageBox::Warning, tr("Overwrite Settings"),
                              tr("Do you want to overwrite the previous '%1' settings?").arg(text),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // On overwrite, the renamed entry keeps its own settings and the other entry loses both name
    // and settings. Removing the same index from both lists keeps them aligned; if other lay
    // before renamed, the renamed entry moves up one place in each list.
    mruAdvSettingsNames.items[renamed] = text;
    mruAdvSettingsNames.items.removeAt(other);
    if (size_t(other) < mruAdvSettings.size())
        mruAdvSettings.erase(mruAdvSettings.begin() + other);
    emit mruAdvSettingsChanged();
}

void MainModel::deleteMruAdvSettings(QString name)
{
    const int index = int(mruAdvSettingsNames.items.indexOf(name));
    if (index < 0)
        return;
    // Nothing is deleted unless the user answers Yes; No is the default button.
    if (window->askMessageBox(QMessageBox::Question, tr("Delete Settings?"),
                              tr("Are you sure you wish to delete '%1'?").arg(name), QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No)
        != QMessageBox::Yes)
        return;
    mruAdvSettingsNames.items.removeAt(index);
    if (size_t(index) < mruAdvSettings.size())
        mruAdvSettings.erase(mruAdvSettings.begin() + index);
    emit mruAdvSettingsChanged();
}

void MainModel::takeStoredSettings(const VectorizationSettings& entry)
{
    // own refers into currentSettings_, so the edit and redo histories are copied out before
    // copyFrom and written back after it; the stored entry's values are taken, but the current
    // histories survive.
    LuVectorizationSettings& own = currentSettings_->engineSettings();
    const auto edits = own.toolActions;
    const auto undone = own.redoActions;
    currentSettings_->copyFrom(entry, false);
    own.toolActions = edits;
    own.redoActions = undone;
}

void MainModel::vectorizeImageWithMruSettings(int index)
{
    const VectorizationSettings* entry = recentSettings(index);
    if (!entry)
        return;
    takeStoredSettings(*entry);
    // A recent basic setting always replays in basic mode. The palette mode then picks the task:
    // two colours gives 2 and 2, a fixed palette of 6 gives 6 and 6, flexible runs segmentation,
    // and any other mode only refreshes the page.
    currentSettings_->setUseAdvancedMode(false);
    emit wizardPageChanged();
    switch (currentSettings_->paletteMode()) {
    case LuPaletteModeTwoColors: runPaletteTask(false, 2, 2, true, WizardPageIdType::ShowResult); break;
    case LuPaletteModeFixed: {
        const int count = currentSettings_->numPaletteColors();
        runPaletteTask(false, count, count, true, WizardPageIdType::ShowResult);
        break;
    }
    case LuPaletteModeFlexible: runSegmentationTask(); break;
    default: break;
    }
}

// Returns the index of the applied entry, which is now 0 after the move to the front, or -1 if the
// name is unknown.
int MainModel::applyMruAdvSettings(const QString& name)
{
    const int index = int(mruAdvSettingsNames.items.indexOf(name));
    const VectorizationSettings* entry = savedAdvancedSettings(index);
    if (!entry)
        return -1;

    if (batchMode) {
        // In batch mode only the advanced part goes into batchSettings_; currentSettings_ only has
        // its advanced-mode flag set.
        batchSettings_->copyAdvancedFrom(*entry);
        batchSettings_->setUseAdvancedMode(true);
        moveMruAdvSettingsToFront(index);
        currentSettings_->setUseAdvancedMode(true);
        emit wizardPageChanged();
        emit mruAdvSettingsChanged();
        return index;
    }

    takeStoredSettings(*entry);
    // The applied values count as those of the last run, so that the advanced pages do
    // not offer Revert for them; the edits already run stay as they were.
    if (threadManager_->isIdle()) {
        // The applied engine values are combined with the last run's edit and redo histories. This
        // is done only while the thread manager is idle.
        LuVectorizationSettings last = currentSettings_->engineSettings();
        last.toolActions = engineState.lastRunSettings().toolActions;
        last.redoActions = engineState.lastRunSettings().redoActions;
        controller_->setLastRunSettings(last);
        refreshControllerState();
    }
    moveMruAdvSettingsToFront(index);
    currentSettings_->setUseAdvancedMode(true);
    emit wizardPageChanged();
    // The flatten mode and colour just copied are passed back through their setters and into the
    // flatten item; a custom mode also sets the custom colour.
    currentSettings_->setFlattenImageMode(currentSettings_->flattenImageMode());
    const QColor flatten = currentSettings_->flattenImageColor();
    currentSettings_->setFlattenImageColor(flatten);
    setFlattenItemColor(flatten, true);
    if (currentSettings_->flattenImageMode() == FlattenImageModeCustom)
        setCustomFlattenImageColor(flatten);
    return index;
}

void MainModel::playMruAdvSettings(QString name)
{
    if (applyMruAdvSettings(name) < 0)
        return;
    // Flatten detection is marked as done before the next step, so playing continues from the
    // applied settings.
    advancedFlattenDetectionDone = true;
    processNextPress();
}

void MainModel::fastForwardMruAdvSettings(QString name)
{
    if (applyMruAdvSettings(name) < 0)
        return;
    // In batch mode, fast-forwarding starts batch processing instead of running the wizard to the
    // export page.
    if (batchMode) {
        startBatchProcessing();
        return;
    }
    const WizardPageIdType target = WizardPageIdType::ExportResultAdvanced;
    switch (currentSettings_->paletteMode()) {
    case LuPaletteModeTwoColors: runPaletteTask(false, 2, 2, true, target); break;
    case LuPaletteModeFixed: {
        const int count = currentSettings_->numPaletteColors();
        // A fixed palette with no colour count is run over a range of 2 to 12 colours; a count of
        // 8 runs with 8 and 8.
        if (count > 0)
            runPaletteTask(false, count, count, true, target);
        else
            runPaletteTask(false, 2, 12, true, target);
        break;
    }
    case LuPaletteModeFlexible: runSegmentationTask(); break;
    default: break;
    }
}

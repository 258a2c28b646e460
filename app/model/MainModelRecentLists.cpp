// MainModel: clearing the recent lists and storing named advanced settings.

#include "MainModel.h"

#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

const VectorizationSettings* MainModel::savedAdvancedSettings(int index) const
{
    if (index < 0 || size_t(index) >= mruAdvSettings.size())
        return nullptr;
    return mruAdvSettings[size_t(index)].get();
}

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
    addOrOverwriteMruAdvSettings(tr("Default Advanced Settings"));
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
    mruSettings.clear();
    emit wizardPageChanged();
}

void MainModel::addOrOverwriteMruAdvSettings(QString name)
{
    addOrOverwriteMruAdvSettings(name, currentSettings_);
}

void MainModel::addOrOverwriteMruAdvSettings(QString name, VectorizationSettings* settings)
{
    if (name == tr("Default Advanced Settings"))
        settings = advancedCopy_;
    const int existing = int(mruAdvSettingsNames.items.indexOf(name));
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
    if (index <= 0 || index >= mruAdvSettingsNames.items.size() || size_t(index) >= mruAdvSettings.size())
        return;
    mruAdvSettingsNames.items.move(index, 0);
    std::unique_ptr<VectorizationSettings> kept = std::move(mruAdvSettings[size_t(index)]);
    mruAdvSettings.erase(mruAdvSettings.begin() + index);
    mruAdvSettings.insert(mruAdvSettings.begin(), std::move(kept));
}

// MainModel: the settings kept between runs, in the group "LuQt::MainModel" of the
// program's settings store. Every settings object (recent, saved, current, batch)
// writes its own top-level group, and so does the batch list.

#include "MainModel.h"

#include "AppSettings.h"
#include "BatchModel.h"
#include "LuController.h"
#include "PlatformServices.h"
#include "SettingsKeysModel.h"
#include "SettingsKeysVectorization.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QSettings>

#include <algorithm>

namespace {

namespace Keys = SettingsKeys::Model;
namespace Kinds = SettingsKeys::Vectorization;
constexpr int kIconSide = 32;
// A stored icon is a 32 x 32 picture; anything much larger is not decoded.
constexpr int kLargestStoredIcon = 1024;

// An absent key gives the fallback; a present value that is not a number gives 0.
int readMode(const QSettings& store, const QString& key, int fallback)
{
    const QVariant value = store.value(key);
    return value.isValid() ? value.toInt() : fallback;
}

// A count written by an older or damaged run: not a number counts as 0, and no more
// than the list can hold is ever read.
int readCount(const QSettings& store, const QString& key, int maximum)
{
    bool ok = false;
    const qlonglong count = store.value(key).toLongLong(&ok);
    return ok ? int(std::clamp<qlonglong>(count, 0, maximum)) : 0;
}

QStringList readList(const QSettings& store, const QString& key, qsizetype maximum)
{
    const QVariant value = store.value(key);
    QStringList list;
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QString
        || value.typeId() == QMetaType::QVariantList)
        list = value.toStringList();
    if (list.size() > maximum)
        list.resize(maximum);
    return list;
}

// The icon of a recent file. The store gives back a picture; PNG bytes from another
// writer are decoded only when their size is plausible. Never larger than 32 x 32.
QPixmap readIcon(const QSettings& store, const QString& key)
{
    const QVariant value = store.value(key);
    QPixmap icon;
    switch (value.typeId()) {
    case QMetaType::QPixmap: icon = value.value<QPixmap>(); break;
    case QMetaType::QImage: icon = QPixmap::fromImage(value.value<QImage>()); break;
    case QMetaType::QByteArray: {
        QByteArray bytes = value.toByteArray();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        if (size.isValid() && size.width() <= kLargestStoredIcon && size.height() <= kLargestStoredIcon)
            icon = QPixmap::fromImage(reader.read());
        break;
    }
    default: break;
    }
    if (icon.width() > kIconSide || icon.height() > kIconSide)
        icon = icon.scaled(kIconSide, kIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return icon;
}

bool hasGroup(QSettings& store, const QString& group)
{
    store.beginGroup(group);
    const bool found = !store.childKeys().isEmpty();
    store.endGroup();
    return found;
}

} // namespace

void MainModel::loadSettings()
{
    const auto store = AppSettings::open();
    loadSettings(*store);
}

void MainModel::saveSettings() const
{
    const auto store = AppSettings::open();
    saveSettings(*store);
}

void MainModel::loadSettings(QSettings& store)
{
    store.beginGroup(Keys::group);

    setCakeStackMode(readMode(store, Keys::cakeStackMode, Keys::cakeStackModeDefault));
    setEpsCompatibilityMode(readMode(store, Keys::epsCompatibilityMode, Keys::epsCompatibilityModeDefault));
    setShapeStrokingMode(readMode(store, Keys::shapeStrokingMode, Keys::shapeStrokingModeDefault));
    setDxfMode(readMode(store, Keys::dxfMode, Keys::dxfModeDefault));

    mruDirectories.items = readList(store, Keys::recentDirectories, mruDirectories.maximum);
    mruFileNames = readList(store, Keys::recentFiles, mruFilesMaximum);
    mrsDirectories.items = readList(store, Keys::recentSaveDirectories, mrsDirectories.maximum);
    emit mrsDirectories.listChanged();
    // Details and icons stay parallel to the names, whatever the store holds.
    mruFileDetails = readList(store, Keys::recentFileDetails, mruFileNames.size());
    while (mruFileDetails.size() < mruFileNames.size())
        mruFileDetails.append(QString());
    mruFileIcons.clear();
    for (int i = 0; i < mruFileNames.size(); ++i)
        mruFileIcons.append(readIcon(store, Keys::recentFileIconPrefix + QString::number(i)));

    const int basicCount = readCount(store, Keys::recentSettingsCount, mruSettingsMaximum);
    const int advancedCount = readCount(store, Keys::savedAdvancedSettingsCount, mruAdvSettingsNames.maximum);
    const QString folder = store.value(Keys::currentDirectory).toString();
    currentDirectory_ = store.contains(Keys::currentDirectory) ? folder : samplesDirectory();
    store.endGroup();

    // The oldest first, so that each one added in front restores the stored order.
    for (int i = basicCount - 1; i >= 0; --i) {
        const QString index = QString::number(i);
        if (!hasGroup(store, VectorizationSettings::settingsGroup(index, Kinds::recentBasicKind)))
            continue;
        VectorizationSettings entry;
        entry.load(store, index, Kinds::recentBasicKind);
        addMruSettings(&entry);
    }
    for (int i = advancedCount - 1; i >= 0; --i) {
        const QString index = QString::number(i);
        if (!hasGroup(store, VectorizationSettings::settingsGroup(index, Kinds::savedAdvancedKind)))
            continue;
        VectorizationSettings entry;
        QString name = entry.load(store, index, Kinds::savedAdvancedKind);
        // A name the list could not show or rename (a damaged value reads as empty).
        if (name.isEmpty())
            name = QString(Kinds::nameDefault);
        addOrOverwriteMruAdvSettings(shownAdvancedSettingsName(name), &entry);
    }

    currentSettings_->load(store, Kinds::singleEntryIndex, Kinds::currentKind);
    // A fixed palette's size is chosen afresh for every image.
    currentSettings_->engineSettings().numPaletteColors = 0;
    batchSettings_->load(store, Kinds::singleEntryIndex, Kinds::batchKind);
    batchSettings_->keepToBatchChoices();

    if (threadManager_->isIdle()) {
        controller_->setLastRunSettings(currentSettings_->engineSettings());
        refreshControllerState();
    }
    settingsLoaded = true;

    batchModel_->loadSettings(store);
}

void MainModel::saveSettings(QSettings& store) const
{
    store.beginGroup(Keys::group);
    store.setValue(Keys::cakeStackMode, cakeStackMode_);
    store.setValue(Keys::epsCompatibilityMode, epsCompatibilityMode_);
    store.setValue(Keys::shapeStrokingMode, shapeStrokingMode_);
    store.setValue(Keys::dxfMode, dxfMode_);
    store.setValue(Keys::recentDirectories, mruDirectories.items);
    store.setValue(Keys::recentFiles, mruFileNames);
    store.setValue(Keys::recentFileDetails, mruFileDetails);
    store.setValue(Keys::recentSaveDirectories, mrsDirectories.items);
    for (int i = 0; i < mruFileIcons.size(); ++i)
        store.setValue(Keys::recentFileIconPrefix + QString::number(i), QVariant::fromValue(mruFileIcons.at(i)));
    // Icons of files no longer listed would come back beside other names.
    for (int i = int(mruFileIcons.size()); i < mruFilesMaximum; ++i)
        store.remove(Keys::recentFileIconPrefix + QString::number(i));
    store.setValue(Keys::recentSettingsCount, int(mruSettings.size()));
    store.setValue(Keys::savedAdvancedSettingsCount, int(mruAdvSettings.size()));
    store.setValue(Keys::currentDirectory, currentDirectory_);
    store.endGroup();

    for (size_t i = 0; i < mruSettings.size(); ++i)
        mruSettings[i]->save(store, QString::number(i), Kinds::recentBasicKind, QString(Kinds::nameDefault));
    for (size_t i = 0; i < mruAdvSettings.size(); ++i)
        mruAdvSettings[i]->save(store, QString::number(i), Kinds::savedAdvancedKind,
                                storedAdvancedSettingsName(mruAdvSettingsNames.items.value(qsizetype(i))));
    currentSettings_->save(store, Kinds::singleEntryIndex, Kinds::currentKind, Kinds::currentKind);
    batchSettings_->save(store, Kinds::singleEntryIndex, Kinds::batchKind, Kinds::batchKind);

    batchModel_->saveSettings(store);
}

// MainModel: the settings kept between runs, in the group "LuQt::MainModel" of the
// program's settings store. Every settings object (recent, saved, current, batch)
// writes its own top-level group, and so does the batch list.

#include "MainModel.h"

#include "AppSettings.h"
#include "BatchModel.h"
#include "LuController.h"
#include "PlatformServices.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QSettings>

#include <algorithm>

namespace {

const QString kGroup = QStringLiteral("LuQt::MainModel");
const QString kIconKey = QStringLiteral("mru_file_icon_");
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
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QString ||
        value.typeId() == QMetaType::QVariantList)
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
    store.beginGroup(kGroup);

    setCakeStackMode(readMode(store, QStringLiteral("cake_stack_mode"), 2));
    setEpsCompatibilityMode(readMode(store, QStringLiteral("eps_compatibility_mode"), 1));
    setShapeStrokingMode(readMode(store, QStringLiteral("shape_stroking_mode"), 1));
    setDxfMode(readMode(store, QStringLiteral("dxf_mode"), 2));

    mruDirectories.items = readList(store, QStringLiteral("mru_directories"), mruDirectories.maximum);
    mruFileNames = readList(store, QStringLiteral("mru_files"), mruFilesMaximum);
    mrsDirectories.items = readList(store, QStringLiteral("mrs_directories"), mrsDirectories.maximum);
    emit mrsDirectories.listChanged();
    // Details and icons stay parallel to the names, whatever the store holds.
    mruFileDetails = readList(store, QStringLiteral("mru_file_details"), mruFileNames.size());
    while (mruFileDetails.size() < mruFileNames.size())
        mruFileDetails.append(QString());
    mruFileIcons.clear();
    for (int i = 0; i < mruFileNames.size(); ++i)
        mruFileIcons.append(readIcon(store, kIconKey + QString::number(i)));

    const int basicCount = readCount(store, QStringLiteral("num_mcu_settings"), mruSettingsMaximum);
    const int advancedCount = readCount(store, QStringLiteral("num_adv_settings"), mruAdvSettingsNames.maximum);
    const QString folder = store.value(QStringLiteral("current_directory")).toString();
    currentDirectory_ = store.contains(QStringLiteral("current_directory")) ? folder : samplesDirectory();
    store.endGroup();

    // The oldest first, so that each one added in front restores the stored order.
    for (int i = basicCount - 1; i >= 0; --i) {
        const QString index = QString::number(i);
        if (!hasGroup(store, VectorizationSettings::settingsGroup(index, QStringLiteral("basic"))))
            continue;
        VectorizationSettings entry;
        entry.load(store, index, QStringLiteral("basic"));
        addMruSettings(&entry);
    }
    for (int i = advancedCount - 1; i >= 0; --i) {
        const QString index = QString::number(i);
        if (!hasGroup(store, VectorizationSettings::settingsGroup(index, QStringLiteral("adv"))))
            continue;
        VectorizationSettings entry;
        QString name = entry.load(store, index, QStringLiteral("adv"));
        // A name the list could not show or rename (a damaged value reads as empty).
        if (name.isEmpty())
            name = QStringLiteral("not named");
        addOrOverwriteMruAdvSettings(shownAdvancedSettingsName(name), &entry);
    }

    currentSettings_->load(store, QStringLiteral("0"), QStringLiteral("default"));
    // A fixed palette's size is chosen afresh for every image.
    currentSettings_->engineSettings().numPaletteColors = 0;
    batchSettings_->load(store, QStringLiteral("0"), QStringLiteral("batch"));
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
    store.beginGroup(kGroup);
    store.setValue(QStringLiteral("cake_stack_mode"), cakeStackMode_);
    store.setValue(QStringLiteral("eps_compatibility_mode"), epsCompatibilityMode_);
    store.setValue(QStringLiteral("shape_stroking_mode"), shapeStrokingMode_);
    store.setValue(QStringLiteral("dxf_mode"), dxfMode_);
    store.setValue(QStringLiteral("mru_directories"), mruDirectories.items);
    store.setValue(QStringLiteral("mru_files"), mruFileNames);
    store.setValue(QStringLiteral("mru_file_details"), mruFileDetails);
    store.setValue(QStringLiteral("mrs_directories"), mrsDirectories.items);
    for (int i = 0; i < mruFileIcons.size(); ++i)
        store.setValue(kIconKey + QString::number(i), QVariant::fromValue(mruFileIcons.at(i)));
    // Icons of files no longer listed would come back beside other names.
    for (int i = int(mruFileIcons.size()); i < mruFilesMaximum; ++i)
        store.remove(kIconKey + QString::number(i));
    store.setValue(QStringLiteral("num_mcu_settings"), int(mruSettings.size()));
    store.setValue(QStringLiteral("num_adv_settings"), int(mruAdvSettings.size()));
    store.setValue(QStringLiteral("current_directory"), currentDirectory_);
    store.endGroup();

    for (size_t i = 0; i < mruSettings.size(); ++i)
        mruSettings[i]->save(store, QString::number(i), QStringLiteral("basic"), QStringLiteral("not named"));
    for (size_t i = 0; i < mruAdvSettings.size(); ++i)
        mruAdvSettings[i]->save(store, QString::number(i), QStringLiteral("adv"),
                                storedAdvancedSettingsName(mruAdvSettingsNames.items.value(qsizetype(i))));
    currentSettings_->save(store, QStringLiteral("0"), QStringLiteral("default"), QStringLiteral("default"));
    batchSettings_->save(store, QStringLiteral("0"), QStringLiteral("batch"), QStringLiteral("batch"));

    batchModel_->saveSettings(store);
}

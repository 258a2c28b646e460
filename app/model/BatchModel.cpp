/*
 * Keeps the batch's records and their tiles, the export folder and format, and drives thumbnail
 * loading. addImageFilenames appends records for new paths under the mutex and points the
 * thumbnail cursor at the first one. The thumbnail thread calls fetchNextThumbnail again and
 * again: it picks the record at the cursor, decodes without the lock, and stores the result by
 * serial. Each delete takes records out of the list under the lock and destroys them after
 * releasing it, then emits batchImageRemoved. The owner connects that signal to renumberButtonIds,
 * which renumbers the button ids and rewinds the cursor.
 */
#include "BatchModel.h"

#include "AppSettings.h"
#include "ExportFormats.h"
#include "GraphicsButtonItem.h"
#include "GraphicsContainerItem.h"
#include "MessageBoxInterface.h"
#include "SettingsKeysBatch.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

BatchModel::BatchModel(QObject* parent, MessageBoxInterface* messageBox, QGraphicsScene* scene)
    : QObject(parent)
    , messageBox_(messageBox)
    , exportDirectory_(defaultExportDirectory())
    , decoder_(&BatchImageRecord::decodeThumbnail)
{
    // Every record keeps a reference to pixmaps_, so it must outlive them; the destructor deletes
    // the records before the members go.
    pixmaps_.placeholder = QPixmap(QStringLiteral(":/Resources/image_icon.png"));
    pixmaps_.broken = QPixmap(QStringLiteral(":/Resources/image_icon_broken.png"));
    pixmaps_.destroyNormal = QPixmap(QStringLiteral(":/Resources/destroy_base.png"));
    pixmaps_.destroyHover = QPixmap(QStringLiteral(":/Resources/destroy_hover.png"));
    pixmaps_.destroyPressed = QPixmap(QStringLiteral(":/Resources/destroy_click.png"));

    tilesGroup_ = new GraphicsContainerItem();
    // Without a scene the group stays outside any scene, and this model alone deletes it.
    if (scene)
        scene->addItem(tilesGroup_);
}

BatchModel::~BatchModel()
{
    QList<BatchImageRecord*> records;
    {
        QMutexLocker lock(&mutex_);
        // Swapping leaves records_ empty, and the records are deleted after the lock is released.
        records.swap(records_);
    }
    // Each record deletes its tile, then the group goes; a scene deleted before this
    // model has taken them all with it, and the pointers to them are null.
    for (BatchImageRecord* record : records)
        delete record;
    // A null QPointer here means the scene already deleted the group, and deleting null does
    // nothing.
    delete tilesGroup_;
}

void BatchModel::setThumbnailDecoder(ThumbnailDecoder decoder)
{
    decoder_ = std::move(decoder);
}

QGraphicsItem* BatchModel::tilesGroup() const
{
    return tilesGroup_;
}

int BatchModel::loadedThumbnailCount() const
{
    // Locked, because the thumbnail thread changes the count and the cursor.
    QMutexLocker lock(&mutex_);
    return loadedCount_;
}

int BatchModel::thumbnailCursor() const
{
    QMutexLocker lock(&mutex_);
    return thumbnailCursor_;
}

QString BatchModel::defaultExportDirectory()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The pictures location may be empty or may not exist.
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

bool BatchModel::nextProcessingIndex()
{
    // With 3 records, index 2 stays at 2 and the call answers false; with none, 0 < -1 is false.
    if (processingIndex_ < recordCount() - 1) {
        ++processingIndex_;
        return true;
    }
    return false;
}

void BatchModel::saveSettings(QSettings& store) const
{
    store.beginGroup(SettingsKeys::Batch::group);
    store.setValue(SettingsKeys::Batch::exportDirectory, exportDirectory_);
    store.setValue(SettingsKeys::Batch::exportFormat, exportFormat_);
    store.endGroup();
}

void BatchModel::loadSettings(QSettings& store)
{
    store.beginGroup(SettingsKeys::Batch::group);
    // The stored folder is read with the default export folder as its fallback.
    QString directory = store.value(SettingsKeys::Batch::exportDirectory, defaultExportDirectory()).toString();
    // An empty folder would put the outputs at the root of the file system.
    if (directory.trimmed().isEmpty())
        directory = defaultExportDirectory();
    const QString format =
        store.value(SettingsKeys::Batch::exportFormat, QString(SettingsKeys::Batch::exportFormatDefault)).toString();
    store.endGroup();
    // Both values go through the setters, so the signals fire and an unknown format leaves the
    // current one in place.
    setBatchExportDirectory(directory);
    setBatchExportFormat(format);
}

void BatchModel::addImageFilenames(const QStringList& paths)
{
    QStringList duplicates;
    int firstNew = -1;
    for (const QString& path : paths) {
        // Exact string match against paths_. A path repeated within this call is caught too, since
        // it was inserted on its first pass.
        if (paths_.contains(path)) {
            duplicates.append(path);
            continue;
        }
        paths_.insert(path);
        // The export folder follows each new file, so the last new file's folder wins.
        setBatchExportDirectory(QFileInfo(path).absolutePath());

        auto* record = new BatchImageRecord(path, pixmaps_);
        // The tile joins the tiles group, and with it the scene when there is one.
        record->tileGroup()->setParentItem(tilesGroup_);
        applyAcceptingEdits(record);
        // Queued: the click comes from inside the delete button's own mouse handler, which
        // must return before the button and its tile are deleted.
        connect(record, &BatchImageRecord::buttonClickedWithId, this, qOverload<int>(&BatchModel::deleteImageRecord),
                Qt::QueuedConnection);
        connect(record, &BatchImageRecord::destroyButtonStateChanged, this, &BatchModel::updateSelectedDestroyButtons);
        {
            QMutexLocker lock(&mutex_);
            if (firstNew < 0)
                firstNew = int(records_.size());
            // The button id is the record's index at the time it is appended.
            record->destroyButton()->setButtonId(int(records_.size()));
            records_.append(record);
        }
    }
    if (firstNew >= 0) {
        {
            QMutexLocker lock(&mutex_);
            // The new records' thumbnails are loaded next.
            thumbnailCursor_ = firstNew;
        }
        // Emitted only when something was added, and after the lock is released.
        emit batchImageAdded();
    }
    if (!duplicates.isEmpty() && messageBox_) {
        // The count of duplicates picks the plural forms of the texts.
        messageBox_->showMessageBox(
            QMessageBox::Warning, tr("Failed To Add File(s)", nullptr, int(duplicates.size())),
            tr("Some/all of the selected filenames have already been added and have been ignored.", nullptr,
               int(duplicates.size())),
            duplicates.join(QLatin1Char('\n')) + QLatin1Char(' '), QMessageBox::Close);
    }
}

void BatchModel::hideBatchViewItems(bool hide)
{
    tilesGroup_->setVisible(!hide);
}

BatchImageRecord* BatchModel::takeRecordLocked(int index)
{
    BatchImageRecord* record = records_.takeAt(index);
    // The path can be added again afterwards.
    paths_.remove(record->fileName());
    // Only a loaded thumbnail was counted, so only one drops the count.
    if (record->thumbnailLoaded())
        --loadedCount_;
    return record;
}

BatchImageRecord* BatchModel::findRecordLocked(uint64_t serial) const
{
    // Matched by serial, not by pointer: a record deleted during the decode could have its address
    // reused by a new record.
    for (BatchImageRecord* record : records_) {
        if (record->serial() == serial)
            return record;
    }
    return nullptr;
}

void BatchModel::deleteImageRecord(BatchImageRecord* record)
{
    // Taken out of the list already; the paths and the count were adjusted then.
    delete record;
}

void BatchModel::deleteImageRecord(int index)
{
    // An id that is out of range does nothing.
    if (index < 0 || index >= recordCount())
        return;
    // Clicking delete on a selected tile deletes the whole selection.
    if (records_[index]->isSelected()) {
        deleteSelectedImageRecords();
        return;
    }
    BatchImageRecord* record = nullptr;
    {
        QMutexLocker lock(&mutex_);
        record = takeRecordLocked(index);
        // The buttons after the removed record shift down one place, so their ids must match their
        // new indices.
        for (int i = index; i < records_.size(); ++i)
            records_[i]->destroyButton()->setButtonId(i);
    }
    // The record is deleted outside the lock.
    deleteImageRecord(record);
    emit batchImageRemoved();
}

void BatchModel::deleteSelectedImageRecords()
{
    QList<BatchImageRecord*> taken;
    {
        QMutexLocker lock(&mutex_);
        // Walking backwards keeps the indices of the records not yet visited valid while others
        // are taken out.
        for (int i = int(records_.size()) - 1; i >= 0; --i) {
            if (records_[i]->isSelected())
                taken.append(takeRecordLocked(i));
        }
    }
    for (BatchImageRecord* record : taken)
        deleteImageRecord(record);
    emit batchImageRemoved();
}

void BatchModel::deleteImageRecords(QList<int> indices)
{
    std::sort(indices.begin(), indices.end());
    // Duplicate indices would take a second record. For example {3, 1, 3} becomes {1, 3}, taken as
    // 3 then 1.
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    QList<BatchImageRecord*> taken;
    {
        QMutexLocker lock(&mutex_);
        for (auto it = indices.crbegin(); it != indices.crend(); ++it) {
            // Out-of-range indices are skipped.
            if (*it >= 0 && *it < records_.size())
                taken.append(takeRecordLocked(*it));
        }
    }
    for (BatchImageRecord* record : taken)
        deleteImageRecord(record);
    // Emitted even when nothing was removed.
    emit batchImageRemoved();
}

void BatchModel::deleteAllImageRecords()
{
    QList<BatchImageRecord*> taken;
    {
        QMutexLocker lock(&mutex_);
        while (!records_.isEmpty())
            taken.append(takeRecordLocked(0));
        thumbnailCursor_ = 0;
        // takeRecordLocked has already lowered the count; it is zeroed here as well.
        loadedCount_ = 0;
    }
    for (BatchImageRecord* record : taken)
        deleteImageRecord(record);
    emit batchImageRemoved();
}

void BatchModel::updateSelectedDestroyButtons(int state)
{
    for (BatchImageRecord* record : std::as_const(records_)) {
        if (record->isSelected())
            record->setDestroyButtonState(state);
    }
}

void BatchModel::renumberButtonIds()
{
    QMutexLocker lock(&mutex_);
    // After deletions the ids match the list positions again.
    for (int i = 0; i < records_.size(); ++i)
        records_[i]->destroyButton()->setButtonId(i);
    for (int i = 0; i < records_.size(); ++i) {
        // The cursor rewinds to the first record never attempted. If every record was attempted,
        // the cursor stays where it is.
        if (!records_[i]->thumbnailAttempted()) {
            thumbnailCursor_ = i;
            break;
        }
    }
}

void BatchModel::fetchNextThumbnail()
{
    QString path;
    uint64_t serial = 0;
    {
        QMutexLocker lock(&mutex_);
        const int count = int(records_.size());
        // Stops once every record is loaded. Failed thumbnails never count, so with any failure
        // the cursor keeps cycling, and each call returns at the attempted check.
        if (count == 0 || loadedCount_ >= count)
            return;
        // The cursor wraps around: with 5 records and the cursor at 7, position 2 is taken and the
        // cursor becomes 3.
        const int position = thumbnailCursor_ % count;
        thumbnailCursor_ = position + 1;
        BatchImageRecord* record = records_[position];
        // An already attempted record ends this call; the next call looks at the next position.
        if (!record->markThumbnailAttempted())
            return;
        path = record->fileName();
        // Only the path and serial leave the lock, since the record may be deleted during the
        // decode.
        serial = record->serial();
    }

    // Without the lock: the GUI thread must not wait for a decode.
    const BatchThumbnail result = decoder_(path);

    // Relocked so the record cannot be deleted while its result is stored.
    QMutexLocker lock(&mutex_);
    BatchImageRecord* record = findRecordLocked(serial);
    if (!record)
        return; // deleted while decoding
    if (result.ok) {
        // The record's signal is queued, so its GUI slot does not run while this lock is held.
        record->storeThumbnail(result);
        ++loadedCount_;
    } else {
        // A failure is not counted, and its attempted flag keeps it from being tried again.
        record->storeBrokenThumbnail();
    }
}

void BatchModel::setAcceptingEdits(bool accepting)
{
    acceptingEdits_ = accepting;
    // The new value covers existing records here; records added later get it in addImageFilenames.
    for (BatchImageRecord* record : std::as_const(records_))
        applyAcceptingEdits(record);
}

void BatchModel::applyAcceptingEdits(BatchImageRecord* record) const
{
    record->destroyButton()->setVisible(acceptingEdits_);
    // With edits refused, a tile can be neither deleted nor selected.
    record->backgroundItem()->setFlag(QGraphicsItem::ItemIsSelectable, acceptingEdits_);
}

void BatchModel::setBatchExportDirectory(const QString& directory)
{
    exportDirectory_ = directory;
    // Emitted on every call, even when the folder is unchanged.
    emit batchExportDirectoryChanged(directory);
}

void BatchModel::setBatchExportFormat(const QString& format)
{
    // A format the run cannot write (an old or edited settings file) is refused: the
    // format stays the one the Batch Settings page shows.
    const ExportFormatList formats = vectorExportFormats();
    // Compared case-insensitively with each row's first entry; an accepted format is stored as it
    // was given.
    if (std::none_of(formats.begin(), formats.end(), [&format](const QPair<QString, QString>& row) {
            return row.first.compare(format, Qt::CaseInsensitive) == 0;
        }))
        return;
    exportFormat_ = format;
    emit batchExportFormatChanged(format);
}

void BatchModel::browseForExportDirectoryRepeater()
{
    // Passes the current folder out, so the browse dialog can start from it.
    emit browseForTargetDirectory(exportDirectory_);
}

void BatchModel::setProcessingIndex(int index)
{
    processingIndex_ = index;
}

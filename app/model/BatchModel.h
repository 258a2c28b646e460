#pragma once
// BatchModel: the images of a batch run, each a BatchImageRecord with its tile under
// one tiles group in the view's scene, plus the batch export folder and format, the
// index of the image being processed and the cursor of the cyclic thumbnail loading.
//
// Threads and the mutex: everything here lives in the GUI thread except
// fetchNextThumbnail, which the thumbnail thread calls. The (non-recursive) mutex
// guards the record list, the thumbnail cursor, the loaded count and each record's
// thumbnail flags; the GUI thread changes them only under it and may read the list
// without it, since no other thread changes the list. The mutex is never held
// while decoding, while signals are emitted to the GUI or while a message box runs:
// fetchNextThumbnail picks a record under the lock, decodes without it and stores
// the result under the lock only if that record is still in the list.
//
// The loaded count is the number of records in the list whose thumbnail loaded:
// failed thumbnails never count, and removing a record lowers it only when that
// record's thumbnail counted.
//
// The owner connects batchImageAdded()/batchImageRemoved() to its button update and
// batchImageRemoved() to renumberButtonIds(), and stops the thumbnail thread before
// destroying this model.

#include "BatchImageRecord.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class GraphicsContainerItem;
class MessageBoxInterface;
class QGraphicsItem;
class QGraphicsScene;
class QSettings;

class BatchModel : public QObject
{
    Q_OBJECT
public:
    using ThumbnailDecoder = std::function<BatchThumbnail(const QString& path)>;

    // messageBox may be null (nothing is shown); scene may be null (the tiles stay outside any scene).
    BatchModel(QObject* parent, MessageBoxInterface* messageBox, QGraphicsScene* scene);
    ~BatchModel() override;

    // Replaces the decoder of the thumbnail thread (tests); set it before that thread starts.
    void setThumbnailDecoder(ThumbnailDecoder decoder);

    // GUI thread.
    const QList<BatchImageRecord*>& records() const { return records_; }
    int recordCount() const { return int(records_.size()); }
    BatchImageRecord* record(int index) const { return records_.value(index); }
    QGraphicsItem* tilesGroup() const;
    const BatchTilePixmaps& tilePixmaps() const { return pixmaps_; }

    int loadedThumbnailCount() const;
    int thumbnailCursor() const;

    int processingIndex() const { return processingIndex_; }
    // Moves to the next record when there is one; answers whether it moved.
    bool nextProcessingIndex();
    QString exportDirectory() const { return exportDirectory_; }
    QString exportFormat() const { return exportFormat_; }
    // Whether the user may change the list (delete buttons, selection); true at
    // construction, refused by the owner while a batch run has the list.
    bool isAcceptingEdits() const { return acceptingEdits_; }

    // The export folder before one is chosen: the user's pictures folder, else home.
    static QString defaultExportDirectory();

    // Group "LuQt::BatchModel": "export_directory" and "export_format".
    void saveSettings(QSettings& store) const;
    void loadSettings(QSettings& store);

signals:
    void batchImageAdded();
    void batchImageRemoved();
    void batchExportDirectoryChanged(const QString& directory);
    void batchExportFormatChanged(const QString& format);
    void browseForTargetDirectory(const QString& directory);

public slots:
    void addImageFilenames(const QStringList& paths);
    void hideBatchViewItems(bool hide);
    // Destroys a record the caller has already taken out of the list.
    void deleteImageRecord(BatchImageRecord* record);
    void deleteImageRecord(int index);
    void deleteAllImageRecords();
    void deleteImageRecords(QList<int> indices);
    void deleteSelectedImageRecords();
    void updateSelectedDestroyButtons(int state);
    void renumberButtonIds();
    // Loads the next thumbnail that has not been attempted (thumbnail thread).
    void fetchNextThumbnail();
    void setAcceptingEdits(bool accepting);
    void setBatchExportDirectory(const QString& directory);
    // One of the vector export formats' extensions (in any letter case); others are refused.
    void setBatchExportFormat(const QString& format);
    void browseForExportDirectoryRepeater();
    void setProcessingIndex(int index);

private:
    // Takes the record out of the list (mutex held by the caller) and adjusts the count and paths.
    BatchImageRecord* takeRecordLocked(int index);
    BatchImageRecord* findRecordLocked(uint64_t serial) const;
    // A record added while edits are refused gets no delete button and cannot be selected.
    void applyAcceptingEdits(BatchImageRecord* record) const;

    mutable QMutex mutex_;
    QList<BatchImageRecord*> records_;
    int thumbnailCursor_ = 0;
    int loadedCount_ = 0;
    MessageBoxInterface* messageBox_ = nullptr;
    // In the scene when there is one, which then deletes it if it goes first (the
    // pointer turns null); otherwise, and while the scene lives, this model deletes it.
    QPointer<GraphicsContainerItem> tilesGroup_;
    QSet<QString> paths_;
    int processingIndex_ = 0;
    QString exportDirectory_;
    QString exportFormat_ = QStringLiteral("ai");
    bool acceptingEdits_ = true;
    BatchTilePixmaps pixmaps_;
    ThumbnailDecoder decoder_;
};

#pragma once
// BatchImageRecord: one image of the batch list and its tile in the image view's
// scene. The tile is a plain parent item (tileGroup) holding, in tile coordinates:
// the selectable background (4, 4, 112, 154) that carries the selection and the
// tooltip, the caption at (0, 110), the thumbnail centred in the box (10, 10, 100,
// 100), the box's frame and the delete button in the top right corner. Deleting the
// record deletes its tile, unless the scene holding the tile has deleted it already.
//
// Threads: the record lives in the GUI thread, and so does every member except
// the thumbnail flags (attempted, loaded), which only BatchModel changes and reads,
// under its mutex. The thumbnail thread decodes with decodeThumbnail (no record
// involved) and hands the result to storeThumbnail or storeBrokenThumbnail under
// BatchModel's mutex; those only park the result and emit a signal, and the GUI
// thread takes it in placeThumbnail / setBrokenThumbnail (connected queued).

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <cstdint>

class GraphicsButtonItem;
class GraphicsContainerItem;
class QGraphicsItem;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QGraphicsTextItem;

// The pictures shared by every tile, loaded once by BatchModel.
struct BatchTilePixmaps
{
    QPixmap placeholder;
    QPixmap broken;
    QPixmap destroyNormal;
    QPixmap destroyHover;
    QPixmap destroyPressed;
};

// The outcome of decoding one thumbnail.
struct BatchThumbnail
{
    bool ok = false;
    QImage thumbnail; // at most 100 x 100
    int imageWidth = 0;
    int imageHeight = 0;
};

class BatchImageRecord : public QObject
{
    Q_OBJECT
public:
    static constexpr int thumbnailBox = 100;

    BatchImageRecord(const QString& path, const BatchTilePixmaps& pixmaps);
    ~BatchImageRecord() override;

    // Reads and decodes the file with the engine's decoder; a picture larger than the box is
    // scaled to fit it, keeping its aspect ratio. Safe on any thread.
    static BatchThumbnail decodeThumbnail(const QString& path);
    // The thumbnail of width x height straight pixels, bytes B, G, R, A: Qt's smooth
    // scaling of a picture larger than the box. From kInPlaceScalingPixels up the
    // pixels are premultiplied in place for it (the buffer's pixels change), so that no
    // copy of the picture is made.
    static QImage thumbnailFromBgra(uint32_t* pixels, int width, int height);
    // Qt's smooth scaling premultiplies a straight picture of this many pixels and more
    // into a copy before it scales.
    static constexpr int64_t kInPlaceScalingPixels = int64_t(1) << 20;
    // Where a thumbnail of that size is drawn so that it is centred in the box.
    static QPoint thumbnailPosition(const QSize& size);

    const QString& fileName() const { return filePath_; }
    QString outputFileName() const { return outputFileName_; }
    void setOutputFileName(const QString& name) { outputFileName_ = name; }
    bool willProcess() const { return willProcess_; }
    void setWillProcess(bool process) { willProcess_ = process; }
    int imageWidth() const { return imageWidth_; }
    int imageHeight() const { return imageHeight_; }
    const QImage& thumbnail() const { return thumbnail_; }
    const QString& caption() const { return caption_; }
    QPoint thumbnailPosition() const { return QPoint(thumbnailX_, thumbnailY_); }

    // A number that no other record of the process has, to find a record again after a decode.
    uint64_t serial() const { return serial_; }

    QGraphicsItem* tileGroup() const;
    QGraphicsRectItem* backgroundItem() const { return backgroundItem_; }
    QGraphicsTextItem* captionItem() const { return captionItem_; }
    QGraphicsPixmapItem* thumbnailItem() const { return thumbnailItem_; }
    QGraphicsRectItem* frameItem() const { return frameItem_; }
    GraphicsButtonItem* destroyButton() const { return destroyButton_; }
    bool isSelected() const;

    // Thumbnail flags, guarded by BatchModel's mutex. Attempted never goes back to false.
    bool thumbnailAttempted() const { return thumbnailAttempted_; }
    bool thumbnailLoaded() const { return thumbnailLoaded_; }
    // Marks the thumbnail attempted; answers false when it was attempted before.
    bool markThumbnailAttempted();
    // Park a decode result for the GUI thread and announce it (thumbnail thread, BatchModel's mutex held).
    void storeThumbnail(const BatchThumbnail& result);
    void storeBrokenThumbnail();

    void updateCaption();

signals:
    void buttonClickedWithId(int id);
    void destroyButtonStateChanged(int state);
    void thumbnailImageReady();
    void brokenThumbnail();

public slots:
    void setDestroyButtonState(int state);
    void buttonStateChangedRepeater(int state);
    void placeThumbnail();
    void setBrokenThumbnail();

private:
    void showPixmap(const QPixmap& pixmap);

    QPixmap shownPixmap_;
    QImage thumbnail_;
    QString filePath_;
    bool willProcess_ = false;
    QString outputFileName_;
    QString caption_;
    int imageWidth_ = 0;
    int imageHeight_ = 0;
    int thumbnailX_ = 0;
    int thumbnailY_ = 0;
    int64_t fileSize_ = 0;
    QGraphicsTextItem* captionItem_ = nullptr;
    QGraphicsPixmapItem* thumbnailItem_ = nullptr;
    GraphicsButtonItem* destroyButton_ = nullptr;
    // Null once a scene has deleted the tile with its other items.
    QPointer<GraphicsContainerItem> tileGroup_;
    QGraphicsRectItem* backgroundItem_ = nullptr;
    QGraphicsRectItem* frameItem_ = nullptr;
    bool thumbnailAttempted_ = false;
    bool thumbnailLoaded_ = false;
    uint64_t serial_ = 0;
    const BatchTilePixmaps& pixmaps_;

    // The decode result between the thumbnail thread and the GUI thread.
    QMutex pendingMutex_;
    BatchThumbnail pending_;
};

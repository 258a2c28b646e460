/*
 * Builds one batch image's tile of graphics items and carries its thumbnail from the thumbnail
 * thread to the GUI thread. The constructor lays out the tile with the shared placeholder picture
 * and a caption. Off the GUI thread, decodeThumbnail reads and decodes the file, and
 * thumbnailFromBgra scales it. storeThumbnail then parks the result in pending_ under
 * pendingMutex_ and emits a signal. The queued connection runs placeThumbnail on the GUI thread,
 * which takes the result and calls showPixmap to recentre the picture and rebuild the caption.
 */
#include "BatchImageRecord.h"

#include "FileUtilities.h"
#include "GraphicsButtonItem.h"
#include "GraphicsContainerItem.h"
#include "LuController.h"

#include <QBrush>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QPen>
#include <QRgb>

#include <atomic>
#include <vector>

namespace {

// Starts at 1, so the header's default serial of 0 never names a record; fetch_add hands out
// distinct numbers even across threads.
std::atomic<uint64_t> nextSerial{1};

// Width each caption line is elided to, inside the 120-wide text item.
constexpr int captionElideWidth = 108;

} // namespace

BatchImageRecord::BatchImageRecord(const QString& path, const BatchTilePixmaps& pixmaps)
    : pixmaps_(pixmaps)
{
    serial_ = nextSerial.fetch_add(1);
    // The placeholder stays until placeThumbnail or setBrokenThumbnail replaces it.
    shownPixmap_ = pixmaps.placeholder;

    tileGroup_ = new GraphicsContainerItem();

    backgroundItem_ = new QGraphicsRectItem(4, 4, 112, 154, tileGroup_);
    backgroundItem_->setBrush(QBrush(QColor(225, 225, 225)));
    backgroundItem_->setPen(Qt::NoPen);
    // Drawn below the caption and thumbnail, which sit at the default z of 0.
    backgroundItem_->setZValue(-1);
    // BatchModel::applyAcceptingEdits may clear this flag right after construction.
    backgroundItem_->setFlag(QGraphicsItem::ItemIsSelectable, true);

    captionItem_ = new QGraphicsTextItem(tileGroup_);
    captionItem_->setPos(0, 110);
    captionItem_->setTextWidth(120);

    thumbnailItem_ = new QGraphicsPixmapItem(shownPixmap_, tileGroup_);
    const QPoint place = thumbnailPosition(shownPixmap_.size());
    // Kept so thumbnailPosition() can answer without asking the item.
    thumbnailX_ = place.x();
    thumbnailY_ = place.y();
    thumbnailItem_->setPos(place);

    frameItem_ = new QGraphicsRectItem(10, 10, 100, 100, tileGroup_);
    frameItem_->setBrush(Qt::NoBrush);
    // The frame is drawn above the thumbnail, and the button sits above both.
    frameItem_->setZValue(1);

    destroyButton_ =
        new GraphicsButtonItem(pixmaps.destroyNormal, pixmaps.destroyHover, pixmaps.destroyPressed, tileGroup_);
    // Right-aligns the button to the tile's 120 width; a 16-wide pixmap lands at x = 104.
    destroyButton_->setPos(120 - pixmaps.destroyNormal.width(), 0);
    destroyButton_->setZValue(2);

    // Clicks are relayed with the button's id. State changes pass through the repeater, which
    // forwards them only while this tile is selected.
    connect(destroyButton_, &GraphicsButtonItem::buttonClickedWithId, this, &BatchImageRecord::buttonClickedWithId);
    connect(destroyButton_, &GraphicsButtonItem::buttonStateChanged, this,
            &BatchImageRecord::buttonStateChangedRepeater);
    // Queued: the thumbnail thread emits these, and the GUI thread must never run the
    // slots while the batch list's mutex is held.
    connect(this, &BatchImageRecord::thumbnailImageReady, this, &BatchImageRecord::placeThumbnail,
            Qt::QueuedConnection);
    connect(this, &BatchImageRecord::brokenThumbnail, this, &BatchImageRecord::setBrokenThumbnail,
            Qt::QueuedConnection);

    // The path and size must be set before updateCaption, which reads both; QFileInfo reports a
    // size of 0 for a missing file.
    filePath_ = path;
    fileSize_ = QFileInfo(path).size();
    updateCaption();
}

BatchImageRecord::~BatchImageRecord()
{
    // The button is a QObject as well: disconnect it before its item dies with the tile.
    if (tileGroup_) {
        // This drops only the button's connections to this record, before the button goes with the
        // tile.
        destroyButton_->disconnect(this);
        // Deleting the parent item deletes every child item, the button among them.
        delete tileGroup_;
    }
}

QGraphicsItem* BatchImageRecord::tileGroup() const
{
    return tileGroup_;
}

bool BatchImageRecord::isSelected() const
{
    return backgroundItem_->isSelected();
}

QPoint BatchImageRecord::thumbnailPosition(const QSize& size)
{
    // Centres size in the 100 box offset by 10: a 100x60 thumbnail goes to (10, 30).
    return QPoint((thumbnailBox - size.width()) / 2 + 10, (thumbnailBox - size.height()) / 2 + 10);
}

QImage BatchImageRecord::thumbnailFromBgra(uint32_t* pixels, int width, int height)
{
    // B, G, R, A bytes per pixel, not premultiplied: ARGB32 on a little-endian machine.
    const QImage image(reinterpret_cast<const uchar*>(pixels), width, height, width * 4, QImage::Format_ARGB32);
    // The QImage only wraps the caller's buffer, so a picture that already fits is copied out
    // before that buffer is freed.
    if (width <= thumbnailBox && height <= thumbnailBox)
        return image.copy();
    // Multiplied in 64 bits so huge dimensions cannot overflow int.
    const int64_t count = int64_t(width) * int64_t(height);
    // Example: 1000x1000 (1,000,000 pixels) is scaled directly, while 1024x1024 (exactly 1 << 20)
    // takes the in-place path.
    if (count < kInPlaceScalingPixels)
        return image.scaled(thumbnailBox, thumbnailBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Qt scales a picture this large from premultiplied pixels, and premultiplies a
    // straight one into a copy of the whole. Premultiplied here in place, as Qt does
    // it, and the thumbnail made straight again as Qt makes it, the picture is never
    // held twice and the thumbnail is the same.
    for (int64_t i = 0; i < count; ++i)
        pixels[i] = qPremultiply(pixels[i]);
    // The same buffer is now read as premultiplied.
    const QImage premultiplied(reinterpret_cast<const uchar*>(pixels), width, height, width * 4,
                               QImage::Format_ARGB32_Premultiplied);
    // Brought back to straight ARGB32 so both paths return the same format.
    return premultiplied.scaled(thumbnailBox, thumbnailBox, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

BatchThumbnail BatchImageRecord::decodeThumbnail(const QString& path)
{
    // ok stays false on each early return.
    BatchThumbnail result;
    QByteArray bytes;
    // A nonzero answer is a failure; so is one from decodeImageToBgra below.
    if (readWholeFile(path, bytes) != 0)
        return result;
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    if (decodeImageToBgra(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()), pixels, width,
                          height)
        != 0)
        return result;
    // Frees the file bytes before scaling, so they are not held alongside the decoded pixels.
    bytes.clear();
    result.thumbnail = thumbnailFromBgra(pixels.data(), width, height);
    result.imageWidth = width;
    result.imageHeight = height;
    // A null scaled image (for example a 0-sized decode) counts as a failure.
    result.ok = !result.thumbnail.isNull();
    return result;
}

bool BatchImageRecord::markThumbnailAttempted()
{
    // One-shot: only the first caller gets true, so a record is decoded at most once.
    if (thumbnailAttempted_)
        return false;
    thumbnailAttempted_ = true;
    return true;
}

void BatchImageRecord::storeThumbnail(const BatchThumbnail& result)
{
    {
        // pendingMutex_ guards pending_ on its own, because placeThumbnail reads it on the GUI
        // thread without BatchModel's mutex.
        QMutexLocker lock(&pendingMutex_);
        pending_ = result;
    }
    // Set under BatchModel's mutex, which the caller holds, and set before the emit.
    thumbnailLoaded_ = true;
    // Queued, so placeThumbnail runs later on the GUI thread, not here.
    emit thumbnailImageReady();
}

void BatchImageRecord::storeBrokenThumbnail()
{
    // Nothing is parked: the broken picture comes from the shared pixmaps.
    emit brokenThumbnail();
}

void BatchImageRecord::showPixmap(const QPixmap& pixmap)
{
    shownPixmap_ = pixmap;
    const QPoint place = thumbnailPosition(shownPixmap_.size());
    thumbnailX_ = place.x();
    thumbnailY_ = place.y();
    // A thumbnail's size differs from the placeholder's, so the position is recomputed whenever
    // the pixmap changes.
    thumbnailItem_->setPixmap(shownPixmap_);
    thumbnailItem_->setPos(place);
    // Rebuilt because the image size may have just become known.
    updateCaption();
}

void BatchImageRecord::placeThumbnail()
{
    {
        QMutexLocker lock(&pendingMutex_);
        thumbnail_ = pending_.thumbnail;
        imageWidth_ = pending_.imageWidth;
        imageHeight_ = pending_.imageHeight;
        // Resetting pending_ lets go of its copy of the image.
        pending_ = BatchThumbnail();
    }
    // Converted outside the lock so the lock is held only for the copy.
    showPixmap(QPixmap::fromImage(thumbnail_));
}

void BatchImageRecord::setBrokenThumbnail()
{
    // imageWidth_ stays 0 here, so the caption shows only the file size.
    showPixmap(pixmaps_.broken);
}

void BatchImageRecord::setDestroyButtonState(int state)
{
    destroyButton_->setButtonState(state, false);
}

void BatchImageRecord::buttonStateChangedRepeater(int state)
{
    // BatchModel's updateSelectedDestroyButtons then mirrors hover or press onto every selected
    // tile.
    if (backgroundItem_->isSelected())
        emit destroyButtonStateChanged(state);
}

void BatchImageRecord::updateCaption()
{
    const QFileInfo info(filePath_);
    // canonicalPath is empty for a folder that does not exist; the absolute path stands in for it.
    QString folder = info.dir().canonicalPath();
    if (folder.isEmpty())
        folder = info.absolutePath();
    const QString name = info.fileName();

    const QFontMetrics metrics(captionItem_->font());
    // The folder is elided in the middle to keep both of its ends; the name is elided on the right
    // to keep its start.
    const QString elidedFolder = metrics.elidedText(folder, Qt::ElideMiddle, captionElideWidth);
    const QString elidedName = metrics.elidedText(name, Qt::ElideRight, captionElideWidth);

    QString sizeText;
    // The dimensions are shown only once both are known, giving "480x360, " followed by the file
    // size.
    if (imageWidth_ != 0 && imageHeight_ != 0)
        sizeText =
            QString::number(imageWidth_) + QLatin1Char('x') + QString::number(imageHeight_) + QStringLiteral(", ");
    sizeText += formatFileSize(fileSize_);

    // The tooltip carries the full, unelided texts.
    backgroundItem_->setToolTip(name + QLatin1Char('\n') + folder + QLatin1Char('\n') + sizeText);
    // A size line too wide for the tile (say "480x360, 220.3 kB") would wrap below the
    // tile: it gets a smaller font, and is elided if even that is too wide.
    QString sizeHtml = sizeText.toHtmlEscaped();
    if (metrics.horizontalAdvance(sizeText) > captionElideWidth) {
        QFont small = captionItem_->font();
        // pointSizeF is not positive for a font sized in pixels; such a font is only elided, not
        // shrunk.
        const bool smaller = small.pointSizeF() > 0;
        if (smaller)
            small.setPointSizeF(small.pointSizeF() * 0.85);
        sizeHtml = QFontMetrics(small).elidedText(sizeText, Qt::ElideRight, captionElideWidth).toHtmlEscaped();
        if (smaller)
            sizeHtml = QStringLiteral("<span style=\"font-size: %1pt\">").arg(small.pointSizeF()) + sizeHtml
                       + QStringLiteral("</span>");
    }
    // File and folder names are text, not markup.
    caption_ = QStringLiteral("<center>") + elidedName.toHtmlEscaped() + QStringLiteral("<br>")
               + elidedFolder.toHtmlEscaped() + QStringLiteral("<br>") + sizeHtml + QStringLiteral("</center>");
    // The caption is built as HTML, so the size line's span and the line breaks take effect.
    captionItem_->setHtml(caption_);
}

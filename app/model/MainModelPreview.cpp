// MainModel: the image layers and the vector preview. The vector result becomes
// painter paths once per fitting run (fetchVectorResult); the render thread paints
// the visible area at the view's zoom into a picture that the GUI thread then takes
// into the scene (transcribeVectorImage). One render runs at a time; only the newest
// request made meanwhile waits, and it starts as soon as the running one is done.

#include "MainModel.h"

#include "FatalErrorHandler.h"
#include "LuController.h"
#include "ProgressHook.h"
#include "SafeFileTarget.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImageWriter>
#include <QMutexLocker>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

VectorRenderThread* MainModel::renderThread() const
{
    return renderThread_;
}

// ---------------------------------------------------------------------------------
// Layers

bool MainModel::haveVectorResult() const
{
    return !renderState_.fillPaths.isEmpty();
}

bool MainModel::isLayerAvailable(LayerType layer) const
{
    switch (layer) {
    case LayerType::Bitmap: return haveImage();
    case LayerType::Segmentation: return haveSegmentation();
    case LayerType::Fills: return haveVectorResult();
    case LayerType::None: return true;
    default: return false;
    }
}

void MainModel::setPrimaryLayer(LayerType layer)
{
    primaryLayer = layer;
    setBaseLayer(layer);
}

void MainModel::setBaseLayer(LayerType layer)
{
    switch (layer) {
    case LayerType::Bitmap: baseLayer = currentLayer = LayerType::Bitmap; break;
    case LayerType::Segmentation:
        baseLayer = currentLayer = haveSegmentation() ? LayerType::Segmentation : LayerType::Bitmap;
        break;
    case LayerType::Fills: baseLayer = currentLayer = haveVectorResult() ? LayerType::Fills : LayerType::Bitmap; break;
    case LayerType::None: baseLayer = currentLayer = LayerType::None; break;
    default: currentLayer = baseLayer; break;
    }
    emit layerStateChanged();
}

void MainModel::setBaseLayerToSegmentation()
{
    setBaseLayer(LayerType::Segmentation);
}

void MainModel::setCurrentLayer(LayerType layer)
{
    currentLayer = layer;
    emit layerStateChanged();
}

void MainModel::setCurrentLayerToBase()
{
    setCurrentLayer(baseLayer);
}

void MainModel::setCurrentLayerToBitmap()
{
    setCurrentLayer(LayerType::Bitmap);
}

void MainModel::setCurrentLayerToSegmentation()
{
    setCurrentLayer(LayerType::Segmentation);
}

void MainModel::setCurrentLayerToFills()
{
    setCurrentLayer(LayerType::Fills);
}

void MainModel::setBitmapVisible(bool visible)
{
    bitmapItem.setVisible(visible);
    emit layerStateChanged();
}

void MainModel::setFillsVisible(bool visible)
{
    renderState_.mainImage.item.setVisible(visible);
    emit layerStateChanged();
}

void MainModel::setSegmentationVisible(bool visible)
{
    segmentationItem.setVisible(visible);
    emit layerStateChanged();
}

void MainModel::setPathsVisible(bool visible)
{
    renderState_.overlayImage.item.setVisible(visible);
    emit layerStateChanged();
}

void MainModel::setNodesVisible(bool visible)
{
    Q_UNUSED(visible);
    emit layerStateChanged();
}

void MainModel::showPaletteImage()
{
    paletteImageWanted = true;
    // The preview is made from the engine's label map, which a running task may be
    // using: until the task ends the view keeps its layer rather than show a preview of
    // an earlier palette, and the preview follows the task's end.
    if (!threadManager_->isIdle())
        return;
    buildPaletteImage();
    currentLayer = LayerType::PaletteImage;
    emit layerStateChanged();
}

// The task's end: the palette may have changed meanwhile, and the preview follows it.
void MainModel::showWantedPaletteImage()
{
    if (paletteImageWanted)
        showPaletteImage();
}

// A task starts while the preview is shown (Compare held as a palette search begins):
// the preview may soon be of an earlier palette, so the view goes back to its layer
// until the task ends.
void MainModel::withdrawPaletteImage()
{
    if (currentLayer != LayerType::PaletteImage)
        return;
    currentLayer = baseLayer;
    emit layerStateChanged();
}

void MainModel::hidePaletteImage()
{
    paletteImageWanted = false;
    currentLayer = baseLayer;
    emit layerStateChanged();
}

void MainModel::buildPaletteImage()
{
    const std::vector<ArgbColor>& palette = currentSettings_->engineSettings().paletteColors;
    if (palette.empty())
        return;
    // The preview reassigns the engine's label map: never while a worker uses it.
    if (!threadManager_->isIdle())
        return;
    if (!(paletteImageBuilt && palette == previewPalette)) {
        const uint32_t* pixels = controller_->palettePreviewImage(currentSettings_->engineSettings());
        // The controller's signatures changed with the label map.
        refreshControllerState();
        const int width = engineState.labelMapWidth();
        const int height = engineState.labelMapHeight();
        if (!pixels || width < 1 || height < 1)
            return;
        // A copy: the controller reuses its buffer for the next preview.
        paletteImage = QImage(reinterpret_cast<const uchar*>(pixels), width, height, width * 4,
                              QImage::Format_ARGB32_Premultiplied)
                           .copy();
        palettePixmap = QPixmap::fromImage(paletteImage, Qt::ColorOnly | Qt::ThresholdDither);
        paletteItem.setPixmap(palettePixmap);
        paletteItem.setPos(0, 0);
        paletteItem.setZValue(100);
        const int shownHeight = haveImage() ? bitmapImage.height() : engineState.imageHeight();
        const double s = shownHeight > 0 ? double(shownHeight) / double(paletteImage.height()) : 1.0;
        paletteItem.setTransform(QTransform::fromScale(s, s));
        if (!paletteItem.scene())
            scene_->addItem(&paletteItem);
        paletteImageBuilt = true;
        previewPalette = palette;
    }
    emit layerStateChanged();
}

void MainModel::fetchSegmentation()
{
    segmentationPixels = reinterpret_cast<uint8_t*>(controller_->labelColorImage());
    segmentationWidth = segmentationPixels ? controller_->imageWidth() : 0;
    segmentationHeight = segmentationPixels ? controller_->imageHeight() : 0;
    // The image is the controller's buffer itself: an edit of the layer is an edit of
    // what the controller later carries back into its label map.
    segmentationImage = segmentationPixels ? QImage(segmentationPixels, segmentationWidth, segmentationHeight,
                                                    segmentationWidth * 4, QImage::Format_ARGB32_Premultiplied)
                                           : QImage();
    segmentationBackup = segmentationImage.copy();
    segmentationPixmap = QPixmap::fromImage(segmentationImage, Qt::ColorOnly | Qt::ThresholdDither);
    segmentationItem.setPixmap(segmentationPixmap);
    segmentationItem.setPos(0, 0);
    segmentationItem.setZValue(1);
    if (!segmentationItem.scene())
        scene_->addItem(&segmentationItem);

    // The palette's first colour, shown straight; an empty palette answers 255 for every
    // component, which stands for opaque white.
    ArgbColor c = controller_->backgroundColor();
    for (float& v : c)
        v = std::clamp(v, 0.0f, 1.0f);
    const QColor defaultColor = VectorizationSettings::colorFromArgbF(c);

    currentSettings_->engineSettings().toolActions.clear();
    currentSettings_->engineSettings().redoActions.clear();
    refreshControllerState();
    emit segmentationFetched(defaultColor);
    emit undoStackChanged();
    emit layerStateChanged();
}

// ---------------------------------------------------------------------------------
// Vector preview

void MainModel::fetchVectorResult()
{
    {
        QMutexLocker lock(&renderState_.mutex);
        renderState_.buildFromController(*controller_);
        for (ImageTriple* triple : {&renderState_.mainImage, &renderState_.overlayImage}) {
            triple->item.setTransformationMode(Qt::FastTransformation);
            if (!triple->item.scene())
                scene_->addItem(&triple->item);
        }
        renderState_.mainImage.item.setZValue(2);
        renderState_.overlayImage.item.setZValue(3);
    }
    emit layerStateChanged();
}

RenderJob MainModel::captureRenderJob(const QRectF& rect, double scale) const
{
    RenderJob job;
    job.scale = scale;
    job.rect = rect;
    job.overlayVisible = renderState_.overlayImage.item.isVisible();
    job.imageWidth = engineState.imageWidth();
    job.imageHeight = engineState.imageHeight();
    job.alphaKind = engineState.alphaKind();
    job.flattenMode = currentSettings_->flattenImageMode();
    return job;
}

void MainModel::updateVectorImage(QRectF rect, qreal scale)
{
    updateVectorImage(rect, scale, false);
}

void MainModel::updateVectorImage(QRectF rect, qreal scale, bool use_queued_job)
{
    if (use_queued_job) {
        if (!renderJobQueued)
            return;
        scale = queuedScale;
        rect = queuedRect;
        renderJobQueued = false;
    }
    if (!renderThread_ || !(scale > 0.0))
        return;
    if (renderThread_->isRunning() || renderInFlight) {
        // A later request replaces an earlier one.
        queuedScale = scale;
        queuedRect = rect;
        renderJobQueued = true;
        return;
    }
    renderThread_->setJob(captureRenderJob(rect, scale));
    renderThread_->setScale(scale);
    renderThread_->setRect(rect.x(), rect.y(), rect.width(), rect.height());
    renderInFlight = true;
    renderThread_->start(QThread::LowPriority);
}

void MainModel::transcribeVectorImage()
{
    // finished() is delivered while the thread still counts as running; once it has
    // stopped, a waiting job can start.
    if (renderThread_)
        renderThread_->wait();
    if (renderState_.renderResult.load() == LuResultOutOfMemory) {
        renderState_.renderResult.store(LuResultOk);
        renderInFlight = false;
        renderJobQueued = false;
        FatalErrorHandler::outOfMemory();
        return;
    }
    {
        QMutexLocker lock(&renderState_.mutex);
        transcribeVectorImage(renderState_.mainImage);
        if (renderState_.overlayImage.item.isVisible())
            transcribeVectorImage(renderState_.overlayImage);
    }
    renderInFlight = false;
    updateVectorImage(QRectF(), 0.0, true);
}

void MainModel::transcribeVectorImage(ImageTriple& triple)
{
    triple.refreshPixmap();
    triple.item.resetTransform();
    triple.item.setPos(triple.x, triple.y);
    if (triple.scale > 0.0)
        triple.item.setTransform(QTransform::fromScale(1.0 / triple.scale, 1.0 / triple.scale));
    triple.item.setTransformationMode(Qt::FastTransformation);
}

bool MainModel::renderVectorImage(QImage& target, double& outScale, double& outX, double& outY, bool exportMode,
                                  const RenderJob& job, bool strokes, bool overlay, QString* failure)
{
    QMutexLocker lock(&renderState_.mutex);
    const double scale = job.scale;
    double x0 = 0.0;
    double y0 = 0.0;
    QString format;
    bool noPixels = false;
    if (!exportMode) {
        // From 200 screen pixels left of and above the visible rectangle (never before
        // -1) to 400 screen pixels beyond its right and bottom edges (never more than
        // one image unit past the image).
        const double u = 1.0 / scale;
        const double m = 200.0 * u;
        const double x = job.rect.x();
        const double y = job.rect.y();
        x0 = x - m > -1.0 ? x - m : -1.0;
        y0 = y - m > -1.0 ? y - m : -1.0;
        const double w = std::min(job.rect.width() + (x - x0) + 400.0 * u, job.imageWidth - x0 + 1.0);
        const double h = std::min(job.rect.height() + (y - y0) + 400.0 * u, job.imageHeight - y0 + 1.0);
        const int pw = w > 0.0 ? int(std::trunc(scale * w)) : 0;
        const int ph = h > 0.0 ? int(std::trunc(scale * h)) : 0;
        target = QImage(pw, ph, QImage::Format_ARGB32_Premultiplied);
        target.fill(0);
    } else {
        emit taskProgressNotification(0);
        format = QFileInfo(job.fileName).suffix().toLower();
        bool opaque = true;
        if (job.alphaKind != 0)
            opaque = job.flattenMode == 1 || job.flattenMode == 2 || format != QLatin1String("png");
        const int pw = int(std::trunc(scale * job.imageWidth + 0.5));
        const int ph = int(std::trunc(scale * job.imageHeight + 0.5));
        noPixels = pw < 1 || ph < 1;
        target = QImage(pw, ph, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        target.fill(opaque ? QColor(255, 255, 255, 255) : QColor(0, 0, 0, 0));
        emit taskProgressNotification(10);
        checkCancel();
    }

    if (!target.isNull()) {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(scale, scale);
        if (!exportMode)
            painter.translate(-x0, -y0);
        if (!overlay) {
            if (strokes)
                renderState_.paintStrokes(painter);
            if (exportMode) {
                emit taskProgressNotification(45);
                checkCancel();
            }
            renderState_.paintFills(painter);
        }
        if (exportMode) {
            emit taskProgressNotification(55);
            checkCancel();
        }
        if (overlay && !exportMode)
            renderState_.paintOverlay(painter);
        painter.end();
    }

    if (!exportMode) {
        outScale = scale;
        outX = x0;
        outY = y0;
        return true;
    }

    // A picture that could not be made or written is a failure, never a silent success.
    // The file is encoded in memory, then written through the same safe target as the
    // vector files: complete under its name or not there at all, with the reason.
    // The task's cancel is looked at after each step and last just before the rename,
    // as the vector writers do; a cancel leaves as CancelTaskException and the target
    // stays as it was.
    bool written = false;
    QString reason;
    if (target.isNull()) {
        reason = noPixels ? QStringLiteral("no pixels") : QStringLiteral("out of memory");
    } else {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format.toLatin1());
        // JPEG's default quality smears the result's clean edges visibly; a high quality
        // keeps the bitmap what the vector result looks like.
        if (format == QLatin1String("jpg") || format == QLatin1String("jpeg"))
            writer.setQuality(95);
        if (!writer.write(target)) {
            reason = writer.errorString();
        } else {
            checkCancel();
            SafeFileTarget file(std::filesystem::path(QFile::encodeName(job.fileName).toStdString()));
            std::ofstream out;
            if (file.open(out)) {
                out.write(bytes.constData(), std::streamsize(bytes.size()));
                written = file.finish(out) == 0;
            }
            if (!written)
                reason = QString::fromStdString(file.reason());
        }
    }
    if (failure)
        *failure = reason;
    emit taskProgressNotification(100);
    outScale = scale;
    outX = 0.0;
    outY = 0.0;
    return written;
}

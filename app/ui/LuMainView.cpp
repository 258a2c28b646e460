// The image view: the scene of the model's layers, zoom, scrolling and centring, the
// drop target and the batch thumbnails, the render requests of the vector preview.
// The floating panels are built in LuMainViewPanels.cpp, the tools in LuMainViewTools.cpp.
#include "LuMainView.h"

#include "BatchImageRecord.h"
#include "BatchModel.h"
#include "MainModel.h"
#include "SliderWithKeyCapture.h"
#include "VectorRenderThread.h"

#include <QCheckBox>
#include <QGraphicsItemGroup>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Slider positions per wheel notch: a notch is 120, so one position per 12.
constexpr int kWheelDeltaPerStep = 12;

} // namespace

LuMainView::LuMainView(QWidget* parent, MainModel* model)
    : QGraphicsView(parent)
    , model_(model)
{
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::ScrollHandDrag);
    // Scrolling redraws the whole viewport instead of moving its pixels: moved pixels
    // would carry the floating panels along and leave seams in the checker pattern.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setCursor(Qt::ArrowCursor);
    verticalScrollBar()->setCursor(Qt::ArrowCursor);
    setAcceptDrops(false);
    setFrameShape(QFrame::NoFrame);
    setObjectName(QStringLiteral("lu_main_view"));
    scrollBarExtent_ = verticalScrollBar()->sizeHint().width();

    checkerBrush_ = QBrush(QPixmap(QStringLiteral(":/Resources/checker.png")));

    buildFloatingWidgets();

    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &LuMainView::updateCenter);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &LuMainView::updateCenter);
    connect(model_, &MainModel::showResizeFrame, this, &LuMainView::setResizeFrameVisibility);
    connect(model_, &MainModel::layerStateChanged, this, &LuMainView::updateLayerView);
    connect(model_, &MainModel::imageChanged, this, &LuMainView::setHaveImage);
    connect(model_, &MainModel::isBatchModeChanged, this, &LuMainView::setIsBatchMode);
    connect(model_, &MainModel::acceptingBatchFileListEdits, this, &LuMainView::setAcceptingBatchFileListEdits);

    setResizeFrameVisibility(false, QStringLiteral("Resize frame initialized."), QStringLiteral("Small"),
                             QStringLiteral("Large"));
    model_->setPrimaryLayer(LayerType::Bitmap);
    setScene(model_->scene());

    // The drop target: a picture with a line of text under it, above everything else.
    const QPixmap target(QStringLiteral(":/Resources/drag_and_drop_target.png"));
    dropTarget_ = new QGraphicsItemGroup;
    auto* picture = new QGraphicsPixmapItem(target);
    dropText_ = new QGraphicsTextItem;
    dropText_->setTextWidth(450);
    dropText_->setPos(0, 196);
    dropTarget_->addToGroup(picture);
    dropTarget_->addToGroup(dropText_);
    dropTarget_->setZValue(10);
    setDragAndDropText(tr("Drag and drop<br>your image here"));
    if (scene())
        scene()->addItem(dropTarget_);

    setInputMode(InputModeType::NoImage);
    setScale(1, true);
    resizeSceneRect();
    recenter();
    dropTarget_->setVisible(true);
    showDropTargetWhole();
}

double LuMainView::scaleForSliderPosition(int position)
{
    return kMinimumScale * std::pow(kMaximumScale / kMinimumScale, double(position) / kSliderMaximum);
}

int LuMainView::sliderPositionForScale(double scale)
{
    const double span = std::log(kMaximumScale) - std::log(kMinimumScale);
    return int(std::trunc((std::log(scale) - std::log(kMinimumScale)) * kSliderMaximum / span));
}

double LuMainView::currentScale() const
{
    return scaleForSliderPosition(zoomSlider_->value());
}

QSizeF LuMainView::viewportSize() const
{
    return QSizeF(viewport()->width(), viewport()->height());
}

QSizeF LuMainView::contentSize() const
{
    if (mode_ == InputModeType::NoImage)
        return dropTargetSize_;
    return contentSizeOfImage();
}

QSizeF LuMainView::contentSizeOfImage() const
{
    const ControllerState& state = model_->controllerState();
    return QSizeF(state.imageWidth(), state.imageHeight());
}

void LuMainView::setCenter(const QPointF& point)
{
    center_ = point;
    centerOn(point);
}

void LuMainView::recenter()
{
    const QSizeF size = contentSize();
    setCenter(QPointF(size.width() / 2, size.height() / 2));
}

void LuMainView::setScaleToOne()
{
    setScale(1, true);
    recenter();
}

QMargins LuMainView::fitStrips() const
{
    return mode_ == InputModeType::NoImage ? QMargins() : panelStrips();
}

QSizeF LuMainView::fitRoom(const QMargins& strips) const
{
    return viewportSize() - QSizeF(strips.left() + strips.right(), 0);
}

void LuMainView::setScaleToFitAndRecenter()
{
    // The picture fits between the panels' strips and is centred there. A picture too
    // wide for the room at the slider's smallest scale goes below it, so that no panel
    // covers it (the slider then rests at its end).
    const QMargins strips = fitStrips();
    const QSizeF room = fitRoom(strips);
    const QSizeF content = contentSize();
    if (content.width() > 0 && content.height() > 0 && room.width() > 0)
        applyScale(std::min({room.width() / content.width(), room.height() / content.height(), kMaximumScale}), true);
    const double s = transform().m11();
    setCenter(QPointF(content.width() / 2 - (strips.left() - strips.right()) / (2 * s), content.height() / 2));
    fittedRoom_ = room;
}

void LuMainView::refitIfRoomChanged()
{
    if (fittedRoom_ && !batchMode_ && mode_ != InputModeType::NoImage && fitRoom(fitStrips()) != *fittedRoom_)
        setScaleToFitAndRecenter();
}

void LuMainView::setZoomSlider(int position)
{
    ++zoomingDepth_;
    zoomSlider_->setValue(position);
    const int value = zoomSlider_->value();
    --zoomingDepth_;
    setScale(scaleForSliderPosition(value), false);
}

void LuMainView::setScale(qreal scale, bool updateSlider)
{
    // A scale set by hand (the slider, the wheel, 1:1): the picture is no longer kept fitted.
    fittedRoom_.reset();
    applyScale(std::clamp(scale, kMinimumScale, kMaximumScale), updateSlider);
}

void LuMainView::applyScale(double scale, bool updateSlider)
{
    ++zoomingDepth_;
    if (updateSlider) {
        const QSignalBlocker blocker(zoomSlider_);
        zoomSlider_->setValue(sliderPositionForScale(scale));
    }
    resetTransform();
    QGraphicsView::scale(scale, scale);
    resizeSceneRect();
    setCenter(center_);
    update();
    --zoomingDepth_;
    emit zoomChanged(scale);
}

void LuMainView::updateCenter()
{
    if (zoomingDepth_ > 0)
        return;
    const QSizeF half = viewportSize() * 0.5 + QSizeF(0.5, 0.5);
    center_ = mapToScene(QPoint(int(half.width()), int(half.height())));
}

void LuMainView::resizeSceneRect(QSizeF size)
{
    const double s = transform().m11();
    const QSizeF half = viewportSize() / 2 / s;
    // Each end of the picture can be scrolled to the middle of the view, and out from
    // under the panels beside it.
    const QMargins strips = panelStrips();
    const double left = half.width() + strips.left() / s;
    const double right = half.width() + strips.right() / s;
    setSceneRect(-left, -half.height(), size.width() + left + right, size.height() + 2 * half.height());
}

void LuMainView::resizeSceneRect()
{
    const bool empty = batchMode_ ? model_->batchModel()->recordCount() == 0 : mode_ == InputModeType::NoImage;
    if (empty)
        setSceneRect(QRectF(QPointF(0, 0), dropTargetSize_));
    else
        resizeSceneRect(contentSize());
}

void LuMainView::stepLeft()
{
    horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

void LuMainView::stepRight()
{
    horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void LuMainView::stepDown()
{
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

void LuMainView::stepUp()
{
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void LuMainView::repaintNow()
{
    update();
    layerToolbar_->update();
    const LayerType layer = model_->currentLayerType();
    model_->bitmapLayerItem()->setVisible(layer == LayerType::Bitmap);
    model_->segmentationLayerItem()->setVisible(layer == LayerType::Segmentation);
    model_->fillsItem()->setVisible(layer == LayerType::Fills);
    model_->paletteImageItem()->setVisible(layer == LayerType::PaletteImage);
    model_->batchModel()->hideBatchViewItems(layer != LayerType::None);
    // The batch pages show no image layer, so no outlines of the last image either.
    model_->pathsItem()->setVisible(pathsBox_->isChecked() && layer != LayerType::None);
}

void LuMainView::updateLayerView()
{
    const LayerType primary = model_->primaryLayerType();
    segmentsButton_->setVisible(primary == LayerType::Segmentation);
    QPushButton* base = nullptr;
    switch (model_->baseLayerType()) {
    case LayerType::Bitmap: base = bitmapButton_; break;
    case LayerType::Segmentation: base = segmentsButton_; break;
    case LayerType::Fills: base = vectorButton_; break;
    default: break;
    }
    for (QPushButton* button : {bitmapButton_, segmentsButton_, vectorButton_}) {
        button->setCheckable(button == base);
        if (button == base)
            button->setChecked(true);
    }
    if (primary != model_->baseLayerType() && model_->isLayerAvailable(primary))
        model_->setBaseLayer(primary);
    bitmapButton_->setEnabled(model_->haveImage());
    segmentsButton_->setEnabled(model_->haveSegmentation());
    vectorButton_->setEnabled(model_->haveVectorResult());
    pathsBox_->setEnabled(model_->haveVectorResult());
    // The segments button may widen the layer panel.
    updateMinimumWidth();
    refitIfRoomChanged();
    repaintNow();
    if (showsVectorPreview())
        issueRenderJob();
}

bool LuMainView::showsVectorPreview() const
{
    return model_->currentLayerType() == LayerType::Fills || model_->pathsItem()->isVisible();
}

void LuMainView::issueRenderJob()
{
    const double s = transform().m11();
    const QPointF topLeft = mapToScene(viewport()->rect().topLeft());
    const QPointF bottomRight = mapToScene(viewport()->rect().bottomRight() + QPoint(1, 1));
    const QSizeF image = contentSize();
    const double left = std::max(0.0, topLeft.x());
    const double top = std::max(0.0, topLeft.y());
    const double right = std::min(image.width(), bottomRight.x());
    const double bottom = std::min(image.height(), bottomRight.y());
    model_->updateVectorImage(QRectF(left, top, right - left, bottom - top), s, false);
    renderedScale_ = s;
    renderedCenter_ = center_;
}

void LuMainView::setResizeFrameVisibility(bool visible, QString message, QString smallLabel, QString largeLabel)
{
    resizeLabel_->setText(message);
    resizeFrame_->setVisible(visible);
    smallButton_->setText(smallLabel);
    largeButton_->setText(largeLabel);
}

void LuMainView::setDragAndDropText(QString text)
{
    dropText_->setHtml(QStringLiteral("<div style=\"font-size: 36px; margin-bottom: 5px\"><font color='#bebebe'>"
                                      "<center>")
                       + text + QStringLiteral("</center></div>"));
    // The caption belongs to the target: its lines count in the size that is centred
    // and fitted, however many the language needs.
    dropTargetSize_ = dropTarget_->childrenBoundingRect().united(QRectF(0, 0, 1, 1)).size();
}

void LuMainView::showDropTargetWhole()
{
    // At its own size where the view has room; smaller where it has not (a small
    // window, the help open), so that neither the scroll bar nor an edge cuts it.
    const QSizeF room = viewportSize();
    const double s =
        std::clamp(std::min({1.0, room.width() / dropTargetSize_.width(), room.height() / dropTargetSize_.height()}),
                   kMinimumScale, 1.0);
    // Not a scale the user set: a picture kept fitted before the batch pages stays so.
    applyScale(s, true);
    setSceneRect(QRectF(QPointF(0, 0), dropTargetSize_));
    setCenter(QPointF(dropTargetSize_.width() / 2, dropTargetSize_.height() / 2));
}

void LuMainView::setHaveImage(bool have)
{
    if (batchMode_)
        return;
    QGraphicsRectItem* flatten = model_->flattenPreviewItem();
    if (!have) {
        flatten->hide();
        setInputMode(InputModeType::NoImage);
        showDropTargetWhole();
        return;
    }
    const QSizeF image = contentSizeOfImage();
    flatten->setRect(0, 0, image.width(), image.height());
    flatten->show();
    setInputMode(InputModeType::Pan);
    model_->setBaseLayer(LayerType::Bitmap);
    setScaleToFitAndRecenter();
}

void LuMainView::setIsBatchMode(bool on)
{
    if (on == batchMode_)
        return;
    if (!on) {
        batchMode_ = false;
        setDragAndDropText(tr("Drag and drop<br>your image here"));
        // A picture kept fitted before the batch pages comes back fitted to the room of
        // now (setHaveImage fits it); any other gets its zoom and centre back.
        const bool fitted = fittedRoom_.has_value();
        setHaveImage(model_->haveImage());
        if (mode_ == InputModeType::NoImage)
            showDropTargetWhole();
        else if (!fitted)
            setZoomSlider(zoomSlider_->value());
        if (mode_ == InputModeType::NoImage || !fitted)
            setCenter(batchSavedCenter_);
        model_->batchModel()->hideBatchViewItems(true);
        return;
    }
    batchSavedCenter_ = center_;
    batchMode_ = true;
    setInputMode(InputModeType::BatchEditable);
    setDragAndDropText(tr("Drag and drop<br>your images here"));
    model_->batchModel()->hideBatchViewItems(false);
    model_->flattenPreviewItem()->hide();
    resetTransform();
    // The thumbnails show at their own size: the zoom shown is no longer the picture's.
    emit zoomChanged(1);
    reLayoutBatchImages();
}

void LuMainView::setAcceptingBatchFileListEdits(bool accepting)
{
    if (!batchMode_)
        return;
    setInputMode(accepting ? InputModeType::BatchEditable : InputModeType::BatchReadOnly, true);
}

void LuMainView::setIsAcceptingBatchFileListEdits()
{
    if (batchMode_)
        setInputMode(InputModeType::BatchEditable, true);
}

void LuMainView::reLayoutBatchImages()
{
    if (!batchMode_)
        return;
    const int w = viewport()->width();
    const int h = viewport()->height();
    BatchModel* batch = model_->batchModel();
    const int n = batch->recordCount();
    const int columns = std::max(1, w / kBatchCellWidth);
    const int rows = n > 0 ? (n - 1) / columns + 1 : 0;
    dropTarget_->setVisible(n == 0);
    if (n == 0) {
        showDropTargetWhole();
        return;
    }
    // The thumbnails show at their own size.
    if (transform().m11() != 1) {
        resetTransform();
        emit zoomChanged(1);
    }
    setSceneRect(0, 0, w, std::max(h, rows * kBatchCellHeight));
    for (int i = 0; i < n; ++i) {
        if (QGraphicsItem* tile = batch->record(i)->tileGroup())
            tile->setPos(kBatchCellWidth * (i % columns), kBatchCellHeight * (i / columns));
    }
}

void LuMainView::wheelEvent(QWheelEvent* event)
{
    if (batchMode_) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    if (mode_ == InputModeType::NoImage) {
        event->accept();
        return;
    }
    wheelRemainder_ += event->angleDelta().y();
    const int steps = wheelRemainder_ / kWheelDeltaPerStep;
    wheelRemainder_ -= steps * kWheelDeltaPerStep;
    event->accept();
    if (steps == 0)
        return;

    ++zoomingDepth_;
    const QPointF cursor = event->position();
    const QPointF middle(viewport()->width() / 2.0, viewport()->height() / 2.0);
    const double s0 = transform().m11();
    setZoomSlider(zoomSlider_->value() + steps);
    const double s1 = transform().m11();
    const QPointF shifted = center_ + (1.0 / s0 - 1.0 / s1) * (cursor - middle);
    setCenter(shifted);
    update();
    --zoomingDepth_;
}

void LuMainView::resizeEvent(QResizeEvent* event)
{
    if (mode_ != InputModeType::NoImage && !batchMode_)
        resizeSceneRect();
    if (batchMode_)
        reLayoutBatchImages();
    QGraphicsView::resizeEvent(event);
    if (mode_ == InputModeType::NoImage && !batchMode_) {
        showDropTargetWhole();
    } else if (!batchMode_) {
        setCenter(center_);
        refitIfRoomChanged();
        // A larger view shows more of the image: the new area needs its preview.
        if (showsVectorPreview())
            issueRenderJob();
    }
}

namespace {

// Equal within a relative 1e-12, so that rounding in the centre's round trip through
// the scroll bars does not ask for a new render.
bool nearlyEqual(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::min(std::abs(a), std::abs(b));
}

} // namespace

void LuMainView::paintEvent(QPaintEvent* event)
{
    if (mode_ != InputModeType::NoImage && !batchMode_ && showsVectorPreview()) {
        if (!nearlyEqual(center_.x(), renderedCenter_.x()) || !nearlyEqual(center_.y(), renderedCenter_.y()))
            issueRenderJob();
        if (transform().m11() != renderedScale_)
            issueRenderJob();
    }
    QGraphicsView::paintEvent(event);
}

void LuMainView::drawBackground(QPainter* painter, const QRectF& rect)
{
    if (mode_ == InputModeType::NoImage || batchMode_) {
        QGraphicsView::drawBackground(painter, rect);
        return;
    }
    painter->save();
    painter->resetTransform();
    painter->fillRect(viewport()->rect(), checkerBrush_);
    painter->restore();
}

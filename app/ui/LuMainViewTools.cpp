// The image view's input modes and tools: the editing tool bar of the segmentation
// editor (undo, redo, revert, pan, zap, fill, pencil, colour pick and the colour
// picker), the tool cursors, colour sampling under the mouse, the mouse and key
// handlers of every mode and the eye-droppers of the palette editor and the flatten
// colour widget. The view only describes an edit; the model applies and records it.
#include "LuMainView.h"

#include "BatchModel.h"
#include "ColorPickerView.h"
#include "CustomToolButton.h"
#include "EngineColor.h"
#include "MainModel.h"
#include "VectorizationSettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGraphicsItemGroup>
#include <QGraphicsPixmapItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds a cursor from a resource picture whose hot spot, the pixel that marks where a click
// lands, is at hotX, hotY in the picture's own pixels.
QCursor toolCursor(const char* picture, int hotX, int hotY)
{
    return QCursor(QPixmap(QString::fromLatin1(picture)), hotX, hotY);
}

} // namespace

// Creates the four tool cursors and the floating bar. The bar is a child of the viewport, so it
// lies over the picture. It starts hidden and only setSegEditMode shows it. setInputMode checks
// the buttons made here and copies these cursors, so it relies on this having run.
void LuMainView::buildEditToolbar()
{
    colorPickerCursor_ = toolCursor(":/Resources/colorpicker.png", 0, 21);
    fillCursor_ = toolCursor(":/Resources/fill.png", 3, 20);
    pencilCursor_ = toolCursor(":/Resources/pencil.png", 2, 20);
    zapCursor_ = toolCursor(":/Resources/divide_and_conquer.png", 3, 19);

    editToolbar_ = new QFrame(viewport());
    editToolbar_->setObjectName(QStringLiteral("floating_toolbar"));
    editToolbar_->setFrameStyle(QFrame::Panel | QFrame::Plain);
    editToolbar_->setLineWidth(1);
    // The arrow cursor on the bar, and on each button in make, stops the bar from inheriting
    // whichever tool cursor setInputMode puts on the viewport.
    editToolbar_->setCursor(Qt::ArrowCursor);
    auto* column = new QVBoxLayout(editToolbar_);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(1);

    // Describes one button: the member that receives the created pointer, its icon resource, the
    // text handed to the button, its shortcut key and its object name.
    struct Tool
    {
        CustomToolButton** button;
        const char* icon;
        QString text;
        QKeySequence key;
        const char* name;
    };
    // Creates a button in the column and stores it through tool.button into the matching member.
    // It returns the button so callers can add repeat timing or group membership. checkable is
    // true only for the five mode tools.
    const auto make = [&](const Tool& tool, bool checkable) {
        auto* button = new CustomToolButton(QString::fromLatin1(tool.icon), tool.text, column, checkable, editToolbar_);
        button->setShortcut(tool.key);
        button->setObjectName(QString::fromLatin1(tool.name));
        button->setCursor(Qt::ArrowCursor);
        // As wide as the widest button needs, so that the bar covers little of the picture.
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        *tool.button = button;
        return button;
    };
    for (const Tool& tool :
         {Tool{&undoButton_, ":/Resources/undo_dark.png", tr("Undo (Z)"), Qt::Key_Z, "undo_button"},
          Tool{&redoButton_, ":/Resources/redo_dark.png", tr("Redo (Y)"), Qt::Key_Y, "redo_button"}}) {
        CustomToolButton* button = make(tool, false);
        // Held down, undo and redo step on.
        button->setAutoRepeat(true);
        // A held button repeats first after 500 ms and then every 30 ms, so holding it for one
        // second gives about 17 repeated steps.
        button->setAutoRepeatDelay(500);
        button->setAutoRepeatInterval(30);
    }
    // Revert is a plain push button like undo and redo; updateUndoButtons enables it only while
    // tool actions exist.
    make(Tool{&revertButton_, ":/Resources/reset.png", tr("Revert (T)"), Qt::Key_T, "revert_button"}, false);
    column->addSpacing(15);

    // In an exclusive group at most one mode button is checked. Each button's id is its
    // InputModeType value, so idClicked can go straight into setInputMode(int).
    toolGroup_ = new QButtonGroup(this);
    toolGroup_->setExclusive(true);
    const std::pair<Tool, InputModeType> tools[] = {
        {{&panButton_, ":/Resources/hand.png", tr("Pan (A)"), Qt::Key_A, "pan_button"}, InputModeType::Pan},
        {{&zapButton_, ":/Resources/divide_and_conquer.png", tr("Zap (D)"), Qt::Key_D, "zap_button"},
         InputModeType::Zap},
        {{&fillButton_, ":/Resources/fill.png", tr("Fill (F)"), Qt::Key_F, "fill_button"}, InputModeType::Fill},
        {{&pencilButton_, ":/Resources/pencil.png", tr("Pencil (X)"), Qt::Key_X, "pencil_button"},
         InputModeType::Pencil},
        {{&colorButton_, ":/Resources/colorpicker.png", tr("Color (C)"), Qt::Key_C, "color_button"},
         InputModeType::SegmentColorEyeDropper},
    };
    for (const auto& [tool, mode] : tools)
        toolGroup_->addButton(make(tool, true), int(mode));
    // Pan starts checked, so a tool shows as chosen before the first mode change.
    panButton_->setChecked(true);
    column->addSpacing(15);

    // The picker's reference colour is the colour that editRecord puts into every fill, zap and
    // pencil action. The segment eye-dropper writes its sample colour.
    colorPicker_ = new ColorPickerView(editToolbar_, true);
    column->addWidget(colorPicker_, 0, Qt::AlignHCenter);
    editToolbar_->hide();

    // A tool click arrives with force false, so clicking the tool that is already active falls
    // back to Pan. setInputMode then checks panButton_ itself, because the exclusive group would
    // leave the clicked button checked.
    connect(toolGroup_, &QButtonGroup::idClicked, this, qOverload<int>(&LuMainView::setInputMode));
    connect(revertButton_, &QPushButton::clicked, model_, &MainModel::revertSegmentation);
    connect(redoButton_, &QPushButton::clicked, model_, &MainModel::redoSegEdit);
    connect(undoButton_, &QPushButton::clicked, model_, &MainModel::undoSegEdit);
    connect(model_, &MainModel::segmentationFetched, colorPicker_, &ColorPickerView::setReferenceAndSampleColor);
    connect(model_, &MainModel::enterSegEditMode, this, &LuMainView::setSegEditMode);
    connect(model_, &MainModel::undoStackChanged, this, &LuMainView::updateUndoButtons);
    // Run once here so the buttons match the model's lists before the first undoStackChanged.
    updateUndoButtons();
}

// ---- Modes ----

void LuMainView::setInputMode(InputModeType mode, bool force)
{
    // Choosing the active tool again returns to panning.
    const bool toggles =
        mode != InputModeType::Pan && mode != InputModeType::PaletteEyeDropper && mode != InputModeType::NoImage;
    // With force set, choosing the current mode again runs the full setup below instead of
    // toggling back to Pan.
    if (!force && mode == mode_ && toggles) {
        mode_ = InputModeType::Pan;
        panButton_->setChecked(true);
        setDragMode(QGraphicsView::ScrollHandDrag);
        return;
    }
    // Leaving the segment-colour eye-dropper for any other mode calls resetColors(false), the same
    // call that a completed pick makes in mouseReleaseEvent.
    if (mode_ == InputModeType::SegmentColorEyeDropper)
        colorPicker_->resetColors(false);
    // mouseReleaseEvent returns to previousMode_ after a segment-colour pick. A forced re-apply of
    // the same mode makes previousMode_ equal to the mode itself.
    previousMode_ = mode_;
    mode_ = mode;

    switch (mode) {
    // Batch modes hide the single-image panels. The drop target shows only while the batch has no
    // records. Only the editable batch mode allows rubber-band selection. resetTransform clears
    // any zoom kept from single-image viewing.
    case InputModeType::BatchEditable:
    case InputModeType::BatchReadOnly:
        showFloatingPanels(false);
        dropTarget_->setVisible(model_->batchModel()->recordCount() == 0);
        setDragMode(mode == InputModeType::BatchEditable ? QGraphicsView::RubberBandDrag : QGraphicsView::NoDrag);
        viewport()->setCursor(Qt::ArrowCursor);
        resetTransform();
        return;
    // With no image the view goes back to scale 1, rebuilds the scene rectangle and recentres in
    // that order, then offers the drop target.
    case InputModeType::NoImage:
        showFloatingPanels(false);
        setDragMode(QGraphicsView::NoDrag);
        viewport()->setCursor(Qt::ArrowCursor);
        setScale(1, true);
        resizeSceneRect();
        recenter();
        dropTarget_->setVisible(true);
        return;
    default: break;
    }

    showFloatingPanels(true);
    dropTarget_->setVisible(false);
    // The colour-picker cursor is the default for the segment-colour tool and both eye-droppers.
    // Pencil, fill and zap replace it.
    QCursor cursor = colorPickerCursor_;
    switch (mode) {
    case InputModeType::Pan:
        panButton_->setChecked(true);
        // Scroll-hand dragging brings its own hand cursor.
        setDragMode(QGraphicsView::ScrollHandDrag);
        // Pan returns before the viewport cursor is set, so the drag mode's cursor stays in
        // effect.
        return;
    case InputModeType::Pencil:
        pencilButton_->setChecked(true);
        cursor = pencilCursor_;
        break;
    case InputModeType::SegmentColorEyeDropper: colorButton_->setChecked(true); break;
    case InputModeType::Fill:
        fillButton_->setChecked(true);
        cursor = fillCursor_;
        break;
    case InputModeType::Zap:
        zapButton_->setChecked(true);
        cursor = zapCursor_;
        break;
    default: break; // the two eye-droppers leave the tool buttons as they are
    }
    // NoDrag leaves presses and moves to the handlers below instead of scrolling the view.
    setDragMode(QGraphicsView::NoDrag);
    viewport()->setCursor(cursor);
}

void LuMainView::setInputMode(InputModeType mode)
{
    setInputMode(mode, false);
}

// The int is taken as an InputModeType value, the same numbering that toolGroup_ uses for its
// button ids.
void LuMainView::setInputMode(int mode, bool force)
{
    setInputMode(InputModeType(mode), force);
}

void LuMainView::setInputMode(int mode)
{
    setInputMode(InputModeType(mode), false);
}

// The three panels share one visibility. The view's minimum width depends on them, so
// updateMinimumWidth must follow the change.
void LuMainView::showFloatingPanels(bool show)
{
    navigationPanel_->setVisible(show);
    zoomPanel_->setVisible(show);
    layerToolbar_->setVisible(show);
    updateMinimumWidth();
}

// The checked flag is ignored. Pan never toggles in setInputMode, so this always ends in Pan.
void LuMainView::setPanMode(bool)
{
    setInputMode(InputModeType::Pan);
}

// Unchecking a tool falls back to Pan, and so do the fill, zap and eye-dropper setters below.
void LuMainView::setPencilMode(bool checked)
{
    setInputMode(checked ? InputModeType::Pencil : InputModeType::Pan);
}

void LuMainView::setFillMode(bool checked)
{
    setInputMode(checked ? InputModeType::Fill : InputModeType::Pan);
}

void LuMainView::setZapMode(bool checked)
{
    setInputMode(checked ? InputModeType::Zap : InputModeType::Pan);
}

void LuMainView::setSegEyeDropperMode(bool checked)
{
    setInputMode(checked ? InputModeType::SegmentColorEyeDropper : InputModeType::Pan);
}

void LuMainView::setFlattenEyeDropperMode(bool checked)
{
    setInputMode(checked ? InputModeType::FlattenEyeDropper : InputModeType::Pan);
}

void LuMainView::enterPalEyeDropperMode()
{
    // The palette eye-dropper does not toggle, so a repeated request leaves it active instead of
    // switching to Pan.
    setInputMode(InputModeType::PaletteEyeDropper);
}

void LuMainView::leavePalEyeDropperMode()
{
    setInputMode(InputModeType::Pan);
}

void LuMainView::setSegEditMode(bool inSegmentationMode)
{
    editToolbar_->setVisible(inSegmentationMode);
    updateMinimumWidth();
    // The picture's right end can be scrolled out from under the tool bar, or no longer needs to.
    if (!batchMode_ && mode_ != InputModeType::NoImage) {
        // zoomingDepth_ is one higher only while the scene rectangle and centre change. It is back
        // to its outer value before refitIfRoomChanged runs.
        ++zoomingDepth_;
        resizeSceneRect();
        setCenter(center_);
        --zoomingDepth_;
        refitIfRoomChanged();
    }
    // A hidden bar also hides its tool buttons, so the mode falls back to Pan.
    if (!inSegmentationMode)
        setInputMode(InputModeType::Pan);
}

void LuMainView::updateUndoButtons()
{
    const LuVectorizationSettings& s = model_->currentSettings()->engineSettings();
    // Undo and revert follow the recorded tool actions and redo follows the redo list. When both
    // lists are empty, all three buttons are disabled.
    undoButton_->setEnabled(!s.toolActions.empty());
    revertButton_->setEnabled(!s.toolActions.empty());
    redoButton_->setEnabled(!s.redoActions.empty());
}

// ---- Colour sampling ----

LuMainView::Sample LuMainView::sampleColorAt(const QPointF& viewportPosition, bool wantPosition, bool fromSegmentation,
                                             bool forceOpaque)
{
    // The viewport point is rounded by toPoint and mapped into scene and then bitmap-layer
    // coordinates, so the result is in image pixels at any zoom.
    const QPointF scenePoint = mapToScene(viewportPosition.toPoint());
    const QPointF image = model_->bitmapLayerItem()->mapFromScene(scenePoint);
    // The position is stored even when it falls outside the picture, because the pencil draws
    // toward out-of-picture points.
    if (wantPosition)
        cursorPosition_ = image;
    // Truncated toward zero, and -1 for any negative coordinate.
    const int px = image.x() < 0 ? -1 : int(image.x());
    // For example, 3.7 gives 3 while -0.4 gives -1. A point just left of or above the picture
    // therefore counts as outside instead of landing on column or row 0.
    const int py = image.y() < 0 ? -1 : int(image.y());
    const QImage& picture = fromSegmentation ? model_->segmentationLayerImage() : model_->bitmap();
    // A point outside the picture returns a default Sample. Callers test its inside flag before
    // using the colour.
    if (px < 0 || py < 0 || px >= picture.width() || py >= picture.height())
        return {};
    // Both pictures hold premultiplied pixels; the colour shown and reported is straight.
    QColor color = EngineColor::fromPixel(fromSegmentation ? picture.pixel(px, py) : model_->flattenedPixel(px, py));
    if (forceOpaque)
        color.setAlpha(255);
    return {color, true};
}

// ---- Mouse ----

void LuMainView::reportEyeDropper(const QPointF& at, bool ctrl, EyeDropperSignal palette, EyeDropperSignal flatten)
{
    // The palette takes the pixel with its own alpha; a flatten colour is always opaque.
    const bool forPalette = mode_ == InputModeType::PaletteEyeDropper;
    // forceOpaque is set only for the flatten widget. The cursor position is not touched, so
    // eye-dropping leaves the pencil state alone.
    if (const Sample s = sampleColorAt(at, false, false, !forPalette); s.inside) {
        // The signal is picked by member pointer from the pair passed in. Press, hover and release
        // each supply their own palette and flatten pair.
        emit(this->*(forPalette ? palette : flatten))(s.color, ctrl);
        // A flatten pick ends the eye-dropper by itself.
        if (!forPalette && flatten == &LuMainView::flattenEyeDropperRelease)
            setInputMode(InputModeType::Pan);
    }
}

ToolActionRecord LuMainView::editRecord(InputModeType tool) const
{
    // Every tool carries the picker's current reference colour, converted to ArgbColor.
    const ArgbColor color = VectorizationSettings::colorToArgbF(colorPicker_->referenceColor());
    // int() truncates toward zero, so a cursor at 12.8, 5.2 is recorded as pixel 12, 5.
    const int x = int(cursorPosition_.x());
    const int y = int(cursorPosition_.y());
    // A pencil record also carries the exact current and previous positions, so the model receives
    // the whole segment. Fill and zap carry only the whole pixel.
    if (tool == InputModeType::Pencil)
        return ToolActionRecord(int(tool), x, y, cursorPosition_.x(), cursorPosition_.y(), previousPencil_.x(),
                                previousPencil_.y(), color.data());
    return ToolActionRecord(int(tool), x, y, color.data());
}

void LuMainView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool left = event->button() == Qt::LeftButton;
    switch (mode_) {
    case InputModeType::PaletteEyeDropper:
    case InputModeType::FlattenEyeDropper:
        // The eye-droppers react to any mouse button. The tools below act only on the left button.
        reportEyeDropper(at, ctrl, &LuMainView::palEyeDropperPress, &LuMainView::flattenEyeDropperPress);
        return;
    case InputModeType::Pencil:
        if (left) {
            // The call is made for its side effect on cursorPosition_. The colour is unused, and a
            // point outside the picture still records a position.
            sampleColorAt(at, true, true, false);
            // A press is a stroke segment of length 0.
            previousPencil_ = cursorPosition_;
            model_->takeAction(editRecord(InputModeType::Pencil), true);
        }
        return;
    case InputModeType::SegmentColorEyeDropper:
        // Press and move only change the sample colour. Only the release sets the reference
        // colour.
        if (const Sample s = sampleColorAt(at, false, true, false); s.inside)
            colorPicker_->setSampleColor(s.color);
        return;
    case InputModeType::Fill:
    case InputModeType::Zap:
        if (left) {
            sampleColorAt(at, true, true, false);
            // Fill and zap act once per press. Move and release ignore them.
            model_->takeAction(editRecord(mode_), true);
        }
        return;
    // Pan and the batch modes fall through to QGraphicsView, so its scroll-hand and rubber-band
    // drags keep working.
    default: QGraphicsView::mousePressEvent(event); return;
    }
}

void LuMainView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (mode_) {
    case InputModeType::PaletteEyeDropper:
    case InputModeType::FlattenEyeDropper:
        reportEyeDropper(at, ctrl, &LuMainView::palEyeDropperHover, &LuMainView::flattenEyeDropperHover);
        return;
    case InputModeType::Pencil:
        // Moves report held buttons through buttons(), because button() is NoButton for a move.
        if (event->buttons() & Qt::LeftButton) {
            // Each move joins the previous cursor position to the current one, inside or not.
            sampleColorAt(at, true, true, false);
            // The record joins previousPencil_ to the new position before previousPencil_
            // advances. For example, a press at 10,10 and a move to 12,11 record that segment, and
            // the next segment then starts at 12,11.
            model_->takeAction(editRecord(InputModeType::Pencil), true);
            previousPencil_ = cursorPosition_;
        }
        return;
    case InputModeType::SegmentColorEyeDropper:
        if (const Sample s = sampleColorAt(at, false, true, false); s.inside)
            colorPicker_->setSampleColor(s.color);
        return;
    case InputModeType::Fill:
    // Moves in fill and zap are consumed without reaching QGraphicsView.
    case InputModeType::Zap: return;
    default: QGraphicsView::mouseMoveEvent(event); return;
    }
}

void LuMainView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (mode_) {
    case InputModeType::PaletteEyeDropper:
    case InputModeType::FlattenEyeDropper:
        reportEyeDropper(at, ctrl, &LuMainView::palEyeDropperRelease, &LuMainView::flattenEyeDropperRelease);
        return;
    // -1, -1 marks that no stroke is in progress until the next press sets it again.
    case InputModeType::Pencil: previousPencil_ = QPointF(-1.0, -1.0); return;
    case InputModeType::SegmentColorEyeDropper:
        // A release outside the picture keeps the eye-dropper active, so the pick can be tried
        // again.
        if (const Sample s = sampleColorAt(at, false, true, false); s.inside) {
            colorPicker_->setReferenceAndSampleColor(s.color);
            colorPicker_->resetColors(false);
            // The tool that was active before the pick comes back.
            setInputMode(previousMode_);
        }
        return;
    case InputModeType::Fill:
    case InputModeType::Zap: return;
    default: QGraphicsView::mouseReleaseEvent(event); return;
    }
}

// ---- Keys ----

void LuMainView::keyPressEvent(QKeyEvent* event)
{
    // In batch mode or with no image, keys are ignored completely, including QGraphicsView's own
    // handling.
    if (mode_ == InputModeType::NoImage || batchMode_)
        return;
    // The Shift key's own press may come without the modifier set.
    shiftHeld_ = (event->modifiers() & Qt::ShiftModifier) || event->key() == Qt::Key_Shift;
    // Each press sets both flags from this key alone, so pressing any other key clears them.
    vHeld_ = event->key() == Qt::Key_V;
    bHeld_ = event->key() == Qt::Key_B;
    // The layer shows while its key is held.
    if (bHeld_ && bitmapButton_->isEnabled())
        model_->setCurrentLayer(LayerType::Bitmap);
    if (vHeld_ && vectorButton_->isEnabled())
        model_->setCurrentLayer(LayerType::Fills);
    // Shift pans for as long as it is held, whatever the tool.
    if (shiftHeld_ && mode_ != InputModeType::Pan) {
        // The mode is saved only when leaving a tool. An auto-repeated Shift press finds Pan
        // already active and keeps the saved tool.
        shiftSavedMode_ = mode_;
        setInputMode(InputModeType::Pan);
    }
    // Keys pressed with Alt or Ctrl, and keys arriving while the view lacks focus, never reach
    // QGraphicsView's scrolling and scene handling.
    if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) && hasFocus())
        QGraphicsView::keyPressEvent(event);
}

void LuMainView::keyReleaseEvent(QKeyEvent* event)
{
    if (mode_ == InputModeType::NoImage || batchMode_)
        return;
    if (event->key() == Qt::Key_V)
        vHeld_ = false;
    if (event->key() == Qt::Key_B)
        bHeld_ = false;
    // Every key release with neither layer key held restores the model's base layer, even for
    // unrelated keys.
    if (!vHeld_ && !bHeld_)
        model_->setCurrentLayer(model_->baseLayerType());
    // Shift's own release may still carry the modifier, so the key itself is tested. Releasing any
    // other key without Shift also ends the shift pan.
    if (event->key() == Qt::Key_Shift || !(event->modifiers() & Qt::ShiftModifier)) {
        // The saved tool comes back only if the mode is still Pan. A tool chosen while Shift was
        // held stays active.
        if (shiftHeld_ && mode_ == InputModeType::Pan)
            setInputMode(shiftSavedMode_);
        shiftHeld_ = false;
    }
    if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) && hasFocus())
        QGraphicsView::keyReleaseEvent(event);
}

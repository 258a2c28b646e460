#pragma once
// The central image view: a QGraphicsView on the model's scene showing the loaded
// bitmap with the checker pattern behind it, a drop target while no image is loaded
// and the batch thumbnails in a grid of 120 x 160 cells in batch mode. Floating panels
// over the viewport give navigation (arrows, recentre, fit), a logarithmic zoom slider
// (position 0 .. 300 for scale 0.2 .. 24), the layer buttons and the offer to shrink a
// very large image. Zooming with the wheel keeps the scene point under the cursor in
// place; touchpad wheel deltas smaller than one slider step are carried over.
//
// What the mouse and keys do depends on the input mode (LuMainViewTools.cpp): pan, the
// palette and flatten-colour eye-droppers, the segmentation editor's pencil, fill, zap
// and colour pick (with their tool bar on the right edge), the batch thumbnails, or
// nothing while no image is loaded. The floating panels keep to the view's edges: the
// viewport is redrawn whole on scrolling rather than moved. Fit places the picture
// between the panels, and keeps it fitted there while the room changes (the help
// opens or closes, the window is resized, the editing tool bar comes or goes) until
// the user zooms by hand.
//
// The view only shows and forwards: it reads the model and the batch list, never
// decides the wizard's course. GUI thread only; it lives as long as the main window.

#include "InputModeType.h"
#include "ToolActionRecord.h"

#include <QBrush>
#include <QColor>
#include <QCursor>
#include <QGraphicsView>
#include <QMargins>
#include <QPointF>

#include <optional>

class ColorPickerView;
class CustomToolButton;
class MainModel;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGraphicsItemGroup;
class QGraphicsTextItem;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class SliderWithKeyCapture;

class LuMainView : public QGraphicsView
{
    Q_OBJECT
public:
    static constexpr double kMinimumScale = 0.2;
    static constexpr double kMaximumScale = 24.0;
    static constexpr int kSliderMaximum = 300;
    static constexpr int kBatchCellWidth = 120;
    static constexpr int kBatchCellHeight = 160;
    // The view is never narrower or lower than this, nor narrower than its panels need.
    static constexpr int kMinimumSide = 150;

    LuMainView(QWidget* parent, MainModel* model);

    // Scale of slider position p, and the position of a scale (truncated).
    static double scaleForSliderPosition(int position);
    static int sliderPositionForScale(double scale);

    double currentScale() const;
    QSizeF viewportSize() const;
    QSizeF contentSize() const;
    // The strips along the viewport's left and right edges that the floating panels
    // cover (the right one while the editing tool bar shows), with a gap beside them.
    // Fit keeps the picture between them, and the picture can be scrolled out from under them.
    QMargins panelStrips() const;
    QPointF rememberedCenter() const { return center_; }
    InputModeType inputMode() const { return mode_; }
    bool isBatchMode() const { return batchMode_; }

    SliderWithKeyCapture* zoomSlider() const { return zoomSlider_; }
    QFrame* navigationPanel() const { return navigationPanel_; }
    QFrame* layerToolbar() const { return layerToolbar_; }
    QFrame* resizeFrame() const { return resizeFrame_; }
    QRadioButton* smallButton() const { return smallButton_; }
    QRadioButton* largeButton() const { return largeButton_; }
    QPushButton* bitmapButton() const { return bitmapButton_; }
    QPushButton* segmentsButton() const { return segmentsButton_; }
    QPushButton* vectorButton() const { return vectorButton_; }
    QCheckBox* pathsBox() const { return pathsBox_; }
    QGraphicsItemGroup* dropTarget() const { return dropTarget_; }
    QGraphicsTextItem* dropTargetText() const { return dropText_; }
    QFrame* editToolbar() const { return editToolbar_; }
    ColorPickerView* colorPicker() const { return colorPicker_; }

    virtual void setCenter(const QPointF& point);

signals:
    void zoomChanged(qreal scale);
    // The view's minimum width changed: the panels came or went, or their texts widened.
    void minimumWidthChanged();
    // The eye-droppers: the colour under the mouse (with the pixel's alpha for the
    // palette, opaque for the flatten colour), and whether Ctrl was held.
    void palEyeDropperHover(QColor color, bool ctrlPressed);
    void palEyeDropperPress(QColor color, bool ctrlPressed);
    void palEyeDropperRelease(QColor color, bool ctrlPressed);
    void flattenEyeDropperHover(QColor color, bool ctrlPressed);
    void flattenEyeDropperPress(QColor color, bool ctrlPressed);
    void flattenEyeDropperRelease(QColor color, bool ctrlPressed);

public slots:
    void recenter();
    void resizeSceneRect();
    void resizeSceneRect(QSizeF size);
    void setScaleToOne();
    void setScaleToFitAndRecenter();
    void setZoomSlider(int position);
    void setScale(qreal scale, bool updateSlider);
    void updateCenter();
    void stepLeft();
    void stepRight();
    void stepDown();
    void stepUp();
    void repaintNow();
    void setResizeFrameVisibility(bool visible, QString message, QString smallLabel, QString largeLabel);
    void setHaveImage(bool have);
    void setDragAndDropText(QString text);
    void setIsBatchMode(bool on);
    void setAcceptingBatchFileListEdits(bool accepting);
    void setIsAcceptingBatchFileListEdits();
    void reLayoutBatchImages();
    void issueRenderJob();
    void updateLayerView();

    // Input modes. Choosing the active tool again (unless forced) returns to panning.
    void setInputMode(InputModeType mode, bool force);
    void setInputMode(InputModeType mode);
    void setInputMode(int mode, bool force);
    void setInputMode(int mode);
    void setPanMode(bool checked);
    void setPencilMode(bool checked);
    void setFillMode(bool checked);
    void setZapMode(bool checked);
    void setSegEyeDropperMode(bool checked);
    void setFlattenEyeDropperMode(bool checked);
    void enterPalEyeDropperMode();
    void leavePalEyeDropperMode();
    // The editing tool bar shows on the editing page; leaving it returns to panning.
    void setSegEditMode(bool inSegmentationMode);
    void updateUndoButtons();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // The colour under a viewport position, from the segmentation layer or from the
    // bitmap (as the engine sees it, flattened); inside is false outside the image.
    struct Sample
    {
        QColor color;
        bool inside = false;
    };
    Sample sampleColorAt(const QPointF& viewportPosition, bool wantPosition, bool fromSegmentation, bool forceOpaque);
    // The two eye-droppers report the colour under the mouse through their signal.
    using EyeDropperSignal = void (LuMainView::*)(QColor, bool);
    void reportEyeDropper(const QPointF& at, bool ctrl, EyeDropperSignal palette, EyeDropperSignal flatten);
    // The edit the tool makes at the cursor position, in the picker's reference colour.
    ToolActionRecord editRecord(InputModeType tool) const;
    void buildFloatingWidgets();
    void buildEditToolbar();
    void showFloatingPanels(bool show);
    // The view's minimum width: while the panels show, both columns side by side and a
    // strip of picture between them.
    void updateMinimumWidth();
    // The width of the left column of panels.
    int leftColumnWidth() const;
    // The vector preview is on screen: the fills layer or the paths overlay.
    bool showsVectorPreview() const;
    // The loaded image's size, whatever the mode.
    QSizeF contentSizeOfImage() const;
    // Sets the scale as given (the callers bound it) and the slider to match.
    void applyScale(double scale, bool updateSlider);
    // The drop target, caption included, at the largest scale up to 1 that shows it whole, centred.
    void showDropTargetWhole();
    // The strips Fit keeps clear (none while no image shows), and the room it fills:
    // the viewport less those strips.
    QMargins fitStrips() const;
    QSizeF fitRoom(const QMargins& strips) const;
    // While the picture is at its fit, fits it again when the room has changed.
    void refitIfRoomChanged();

    MainModel* model_;
    QBrush checkerBrush_;
    InputModeType mode_ = InputModeType::NoImage;
    InputModeType previousMode_ = InputModeType::Pan;
    InputModeType shiftSavedMode_ = InputModeType::Pan;
    bool shiftHeld_ = false;
    bool bHeld_ = false;
    bool vHeld_ = false;
    QPointF cursorPosition_{-1.0, -1.0};
    // The pencil stroke's previous point; (-1, -1) while no stroke is under way.
    QPointF previousPencil_{-1.0, -1.0};
    QCursor colorPickerCursor_;
    QCursor fillCursor_;
    QCursor pencilCursor_;
    QCursor zapCursor_;
    QPointF center_;
    // The room the picture was fitted to, while the user has not zoomed by hand since;
    // empty otherwise.
    std::optional<QSizeF> fittedRoom_;
    // Scale and centre of the last render request.
    double renderedScale_ = 0;
    QPointF renderedCenter_;
    int zoomingDepth_ = 0;
    QPointF batchSavedCenter_;
    bool batchMode_ = false;
    int scrollBarExtent_ = 0;
    // Wheel delta not yet turned into slider steps (touchpads send less than a step).
    int wheelRemainder_ = 0;

    QGraphicsItemGroup* dropTarget_ = nullptr;
    QGraphicsTextItem* dropText_ = nullptr;
    QSizeF dropTargetSize_;

    QFrame* navigationPanel_ = nullptr;
    QFrame* zoomPanel_ = nullptr;
    SliderWithKeyCapture* zoomSlider_ = nullptr;
    QFrame* layerToolbar_ = nullptr;
    QGridLayout* panelGrid_ = nullptr;
    QButtonGroup* layerGroup_ = nullptr;
    QPushButton* bitmapButton_ = nullptr;
    QPushButton* segmentsButton_ = nullptr;
    QPushButton* vectorButton_ = nullptr;
    QCheckBox* pathsBox_ = nullptr;
    QFrame* editToolbar_ = nullptr;
    QButtonGroup* toolGroup_ = nullptr;
    CustomToolButton* undoButton_ = nullptr;
    CustomToolButton* redoButton_ = nullptr;
    CustomToolButton* revertButton_ = nullptr;
    CustomToolButton* panButton_ = nullptr;
    CustomToolButton* zapButton_ = nullptr;
    CustomToolButton* fillButton_ = nullptr;
    CustomToolButton* pencilButton_ = nullptr;
    CustomToolButton* colorButton_ = nullptr;
    ColorPickerView* colorPicker_ = nullptr;
    QFrame* resizeFrame_ = nullptr;
    QLabel* resizeLabel_ = nullptr;
    QButtonGroup* resizeGroup_ = nullptr;
    QRadioButton* smallButton_ = nullptr;
    QRadioButton* largeButton_ = nullptr;
};

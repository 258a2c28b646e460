#pragma once
// The central image view: a QGraphicsView on the model's scene showing the loaded
// bitmap with the checker pattern behind it, a drop target while no image is loaded
// and the batch thumbnails in a grid of 120 x 160 cells in batch mode. Floating panels
// over the viewport give navigation (arrows, recentre, fit), a logarithmic zoom slider
// (position 0 .. 300 for scale 0.2 .. 24), the layer buttons and the offer to shrink a
// very large image. Zooming with the wheel keeps the scene point under the cursor in
// place; touchpad wheel deltas smaller than one slider step are carried over.
//
// The view only shows and forwards: it reads the model and the batch list, never
// decides the wizard's course. GUI thread only; it lives as long as the main window.

#include "InputModeType.h"

#include <QBrush>
#include <QGraphicsView>
#include <QPointF>

class MainModel;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGraphicsItemGroup;
class QGraphicsTextItem;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class SliderWithKeyCapture;

class LuMainView : public QGraphicsView {
    Q_OBJECT
public:
    static constexpr double kMinimumScale = 0.2;
    static constexpr double kMaximumScale = 24.0;
    static constexpr int kSliderMaximum = 300;
    static constexpr int kBatchCellWidth = 120;
    static constexpr int kBatchCellHeight = 160;

    LuMainView(QWidget* parent, MainModel* model);

    // Scale of slider position p, and the position of a scale (truncated).
    static double scaleForSliderPosition(int position);
    static int sliderPositionForScale(double scale);

    double currentScale() const;
    QSizeF viewportSize() const;
    QSizeF contentSize() const;
    QPointF rememberedCenter() const { return center_; }
    InputModeType inputMode() const { return mode_; }
    bool isBatchMode() const { return batchMode_; }

    SliderWithKeyCapture* zoomSlider() const { return zoomSlider_; }
    QFrame* navigationPanel() const { return navigationPanel_; }
    QFrame* layerToolbar() const { return layerToolbar_; }
    QFrame* resizeFrame() const { return resizeFrame_; }
    QLabel* resizeLabel() const { return resizeLabel_; }
    QRadioButton* smallButton() const { return smallButton_; }
    QRadioButton* largeButton() const { return largeButton_; }
    QPushButton* bitmapButton() const { return bitmapButton_; }
    QPushButton* segmentsButton() const { return segmentsButton_; }
    QPushButton* vectorButton() const { return vectorButton_; }
    QCheckBox* pathsBox() const { return pathsBox_; }
    QGraphicsItemGroup* dropTarget() const { return dropTarget_; }
    QGraphicsTextItem* dropTargetText() const { return dropText_; }

    virtual void setCenter(const QPointF& point);

signals:
    void zoomChanged(qreal scale);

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

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildFloatingWidgets();
    void setInputMode(InputModeType mode);
    // The vector preview is on screen: the fills layer or the paths overlay.
    bool showsVectorPreview() const;
    // The loaded image's size, whatever the mode.
    QSizeF contentSizeOfImage() const;

    MainModel* model_;
    QBrush checkerBrush_;
    InputModeType mode_ = InputModeType::NoImage;
    InputModeType previousMode_ = InputModeType::Pan;
    QPointF center_;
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
    QButtonGroup* layerGroup_ = nullptr;
    QPushButton* bitmapButton_ = nullptr;
    QPushButton* segmentsButton_ = nullptr;
    QPushButton* vectorButton_ = nullptr;
    QCheckBox* pathsBox_ = nullptr;
    QFrame* editToolbarPlace_ = nullptr;
    QFrame* resizeFrame_ = nullptr;
    QLabel* resizeLabel_ = nullptr;
    QButtonGroup* resizeGroup_ = nullptr;
    QRadioButton* smallButton_ = nullptr;
    QRadioButton* largeButton_ = nullptr;
};

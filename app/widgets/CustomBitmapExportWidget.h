// The collapsible "Bitmap Export" box: a Quick Save box over the bitmap formats with
// an export-size panel in which the user sets the size of the bitmap rendered from
// the vector result, as a width, a height or a scale of the loaded image (quick scale
// buttons x1, x2, x4, the More menu up to x24, and a button that takes the image
// view's zoom). Width, height and scale keep the image's aspect ratio: a pixel size is
// trunc(side x scale + 0.5), and a side the spinner clamps to 1 .. 10000 sets the
// scale from the clamped side instead.
//
// Two scales are kept apart: the user's scale, which the user sets (buttons, menu,
// field, the view's zoom, a width or height typed) and which the settings keep, and the
// scale written, which is the user's scale fitted to the loaded picture (a side the
// spinners clamp). A fit belongs to its picture: a new picture starts from the user's
// scale again and is fitted only if it needs it.
//
// The scale written is the model's: every change goes out through scaleChanged(), with
// fitted set when it is a fit rather than the user's choice; the model's announcement
// comes back through setScale(), which refreshes the size fields silently and takes a
// scale chosen in another box over the same model as this box's user scale (a fit made
// by another box is not a choice and changes nothing here), so that every box over one
// model shows what will be written. The owner tells the box the loaded image's size
// through setImageSize().
// A typed scale is clamped to 0 .. kMaximumScale before any integer arithmetic; text
// that is no number (or NaN) counts as 0. A size or scale field that the focus passes
// through without an edit changes nothing: what they show is rounded.
//
// Until it is told an image size the panel works on a placeholder of 150 x 250
// pixels. The view's zoom is read
// through a function the owner gives (the image view lives above the widgets). Keys
// that reach the box stop here. GUI thread only.
#pragma once

#include "QuickSaveWidget.h"

#include <functional>

class CustomSpinner;
class QAction;
class QBoxLayout;
class QButtonGroup;
class QLineEdit;
class QMenu;
class QToolButton;

class CustomBitmapExportWidget : public QuickSaveWidget
{
    Q_OBJECT
public:
    using ZoomSource = std::function<double()>;
    // No side is larger than 10000 pixels, so no useful scale is larger than this.
    static constexpr double kMaximumScale = 10000.0;
    static constexpr int kMaximumSide = 10000;

    CustomBitmapExportWidget(QWidget* parent, ZoomSource viewZoom, MostRecentItemList* recentDirectories,
                             const QList<QPair<QString, QString>>& formats);

    void addScaleButton(const QString& text, double scale, QBoxLayout* layout);

    // QuickSaveWidget's keys, then prefix + "scale".
    void saveSettings(QSettings& store, const QString& prefix) const;
    void loadSettings(QSettings& store, const QString& prefix);
    // Collapsed, the working directory, scale 1.0 and png.
    void resetToDefaults();

    // The scale written (the user's scale fitted to the picture).
    double scale() const { return scale_; }
    int imageWidth() const { return imageWidth_; }
    int imageHeight() const { return imageHeight_; }
    CustomSpinner* widthSpinner() const { return widthSpinner_; }
    CustomSpinner* heightSpinner() const { return heightSpinner_; }
    QLineEdit* scaleField() const { return scaleField_; }
    QLabel* imageWidthLabel() const { return imageWidthLabel_; }
    QLabel* imageHeightLabel() const { return imageHeightLabel_; }
    CustomToolButton* fitToViewButton() const { return fitToViewButton_; }
    QMenu* moreMenu() const { return moreMenu_; }
    const QList<CustomToolButton*>& scaleButtons() const { return scaleButtons_; }

signals:
    // The scale written; fitted: the user's scale fitted to the picture, not a choice.
    void scaleChanged(double scale, bool fitted);

public slots:
    // The model's scale, shown without a signal; a fitted one leaves the box as it is.
    void setScale(double new_scale, bool fitted = false);
    void updateFromViewScale();
    void updateFromScaleMenu(QAction* action);
    void updateFromScaleButton(int id);
    void updateFromScaleEdit();
    void updateFromScale(double new_scale);
    void updateFromWidth(int width);
    void updateFromHeight(int height);
    // The loaded image's size; a side below 1 leaves the panel as it was.
    void setImageSize(int width, int height);
    void updateScaleView();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Takes the scale written and announces it when it changed.
    void takeScale(double scale);
    // Takes the user's scale, written unless the picture needs a fit, and announces it.
    void takeUserScale(double scale);
    // The spinners from the scale, without signals; a side the spinner clamps sets the
    // scale from the clamped side (a fit).
    void showSizesForScale();
    // The scale from a side the spinner clamped, then the other side from it.
    void fitToWidth(int width);
    void fitToHeight(int height);
    void showHeightForScale();
    void showWidthForScale();

    CustomSpinner* widthSpinner_;
    CustomSpinner* heightSpinner_;
    QLineEdit* scaleField_;
    QLabel* imageWidthLabel_;
    QLabel* imageHeightLabel_;
    CustomToolButton* fitToViewButton_;
    QToolButton* moreButton_;
    QMenu* moreMenu_;
    QList<CustomToolButton*> scaleButtons_;
    QList<double> scaleValues_;
    QButtonGroup* scaleButtonGroup_;
    ZoomSource viewZoom_;
    int imageWidth_ = 150;
    int imageHeight_ = 250;
    double scale_ = 1.0;
    double userScale_ = 1.0;
};

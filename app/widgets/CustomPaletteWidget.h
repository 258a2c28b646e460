// The palette editor: the colours of the current palette of the settings it is given
// in a grid of up to 24 cells, with buttons that add a white colour, delete
// the selected one and open the platform colour dialog on it, the reference and
// sample swatches of the selected colour, and a hint.
//
// Selecting a cell asks the image view for its palette eye-dropper (colorSelected);
// deselecting ends it (colorDeselected). The owner connects these and feeds the
// view's eye-dropper back: hover and press to the picker's sample swatch, hover to
// setSelectedColorTo, press to setPressed, release to clearPressed. While the mouse
// is held the colour under it replaces the selected colour, or with Ctrl blends into
// it as a running average over the clicks since the cell was selected. The palette
// widgets call the settings' palette slots directly; the owner ties the settings'
// paletteChanged to whatever else follows the palette, and calls setNoSelection()
// when the user leaves the page.
//
// Whenever the palette changes the cells follow it; a selection that no longer lies
// inside the palette is cleared, so Delete and the colour dialog never reach past its
// end. A deselected colour stays in the swatches beside the cells while it is in the
// palette; a deleted one does not. Delete is offered only while the palette keeps at least two colours after it.
// The settings must outlive the widget. GUI thread only.
#pragma once

#include "ColorDialogRunner.h"

#include <QColor>
#include <QFrame>

#include <array>

class ColorPickerView;
class CustomPaletteView;
class CustomToolButton;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QLabel;
class VectorizationSettings;

class CustomPaletteWidget : public QFrame
{
    Q_OBJECT
public:
    // The blend count stops growing here: later Ctrl-clicks weigh 1/25 each.
    static constexpr int kMaxBlendCount = 24;

    CustomPaletteWidget(QWidget* parent, VectorizationSettings* settings);

    void setDialogRunner(ColorDialogRunner runner) { runner_ = std::move(runner); }

    CustomPaletteView* view() const { return view_; }
    ColorPickerView* picker() const { return picker_; }
    CustomToolButton* addButton() const { return addButton_; }
    CustomToolButton* deleteButton() const { return deleteButton_; }
    QLabel* hintLabel() const { return hint_; }
    int selectedCell() const { return selected_; }
    int blendCount() const { return blendCount_; }
    // The swatch of a cell (0 .. 23) and its selection and hover outlines.
    QGraphicsRectItem* swatch(int cell) const { return cells_[size_t(cell)].swatch; }
    QGraphicsRectItem* selectionOutline(int cell) const { return cells_[size_t(cell)].selection; }

signals:
    void colorSelected(QColor color);
    void colorDeselected();

public slots:
    void setPressed(QColor color, bool blend);
    void clearPressed();
    void updateView();
    void addColor();
    void deleteSelectedColor();
    void pickSelectedColor();
    void setSelectedColor(int cell);
    void setNoSelection();
    void setHoveredColor(int cell);
    void setSelectedColorTo(QColor color, bool blend);
    void setSelectedColorTo(QColor color);

private:
    struct Cell
    {
        QGraphicsRectItem* selection = nullptr;
        QGraphicsRectItem* hover = nullptr;
        QGraphicsRectItem* swatch = nullptr;
        QGraphicsPixmapItem* checker = nullptr;
    };

    VectorizationSettings* settings() const { return settings_; }
    int paletteSize() const;
    bool isSelectionInPalette() const;
    // Clears the selection and ends the eye-dropper; the cells are redrawn by the caller.
    // colourGone: the selected colour left the palette, and the swatches beside the
    // cells show no colour instead of it.
    void clearSelection(bool colourGone = false);
    void updateButtons();
    void drawCells();

    VectorizationSettings* settings_;
    ColorDialogRunner runner_;
    int selected_ = -1;
    int hovered_ = -1;
    QColor edited_;
    int blendCount_ = 1;
    bool pressed_ = false;
    CustomPaletteView* view_ = nullptr;
    QGraphicsScene* scene_ = nullptr;
    std::array<Cell, 24> cells_{};
    CustomToolButton* addButton_ = nullptr;
    CustomToolButton* deleteButton_ = nullptr;
    CustomToolButton* pickButton_ = nullptr;
    ColorPickerView* picker_ = nullptr;
    QLabel* hint_ = nullptr;
};

/*
 * Edits the current palette in the given settings through a 24-cell scene of swatches, add, delete
 * and pick buttons, and a colour picker. A click selects a cell and seeds edited_ from its stored
 * colour. Eye-dropper presses (setPressed, then setSelectedColorTo until clearPressed) replace
 * edited_ or blend into it, and write the result back to the settings. Each paletteChanged runs
 * updateView, which drops a selection the palette no longer holds, takes up a selected colour
 * changed elsewhere, and redraws the buttons and cells.
 */
#include "CustomPaletteWidget.h"

#include "ColorPickerView.h"
#include "CustomPaletteView.h"
#include "CustomToolButton.h"
#include "SwatchEdge.h"
#include "VectorizationSettings.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QPen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPen outlinePen(const QColor& color)
{
    return QPen(QBrush(color), 3, Qt::SolidLine, Qt::SquareCap);
}

} // namespace

CustomPaletteWidget::CustomPaletteWidget(QWidget* parent, VectorizationSettings* settings)
    : QFrame(parent)
    , settings_(settings)
{
    view_ = new CustomPaletteView(this);
    view_->setObjectName(QStringLiteral("palette_cells_view"));
    // The cells cover 8 x 26 = 208 by 3 x 26 = 78 units, and the view is 2 larger each way.
    view_->setFixedSize(210, 80);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    scene_ = new QGraphicsScene(this);
    scene_->setSceneRect(0, 0, 208, 78);
    view_->setScene(scene_);

    const QPixmap checker = QPixmap(QStringLiteral(":/Resources/checker.png")).scaled(20, 20);
    for (int c = 0; c < CustomPaletteView::kCells; ++c) {
        const int x = CustomPaletteView::kCellPitch * (c % CustomPaletteView::kColumns);
        const int y = CustomPaletteView::kCellPitch * (c / CustomPaletteView::kColumns);
        Cell& cell = cells_[size_t(c)];
        // Cell 9 (column 1, row 1) sits at (26, 26): its outlines start at (27, 27) and are 24
        // wide, and its swatch starts at (29, 29) and is 20 wide, centred inside them.
        cell.selection = scene_->addRect(x + 1, y + 1, 24, 24, outlinePen(QColor(200, 200, 225)), Qt::NoBrush);
        cell.selection->setZValue(0);
        cell.hover = scene_->addRect(x + 1, y + 1, 24, 24, outlinePen(QColor(150, 150, 225)), Qt::NoBrush);
        cell.hover->setZValue(1);
        // From the bottom up the order is selection, hover, checkerboard, swatch, so a translucent
        // colour shows the checkerboard.
        cell.swatch = scene_->addRect(x + 3, y + 3, 20, 20, swatchEdgePen(), QBrush(Qt::white));
        cell.swatch->setZValue(2);
        cell.checker = scene_->addPixmap(checker);
        cell.checker->setPos(x + 3, y + 3);
        cell.checker->setZValue(1.5);
        // Everything starts hidden; drawCells shows what the palette holds.
        cell.selection->hide();
        cell.hover->hide();
        cell.swatch->hide();
        cell.checker->hide();
    }

    addButton_ = new CustomToolButton(QIcon(QStringLiteral(":/Resources/add_color.png")), this);
    addButton_->setObjectName(QStringLiteral("add_color_button"));
    deleteButton_ = new CustomToolButton(QIcon(QStringLiteral(":/Resources/delete_color.png")), this);
    deleteButton_->setObjectName(QStringLiteral("delete_color_button"));
    pickButton_ = new CustomToolButton(QIcon(QStringLiteral(":/Resources/palette_picker.png")), this);
    pickButton_->setObjectName(QStringLiteral("pick_color_button"));
    picker_ = new ColorPickerView(this, false);
    hint_ = new QLabel(tr("Select a color above to change it.\nClick in image to set the color (ctrl-click to blend)."),
                       this);
    hint_->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(3);
    buttons->addWidget(addButton_);
    buttons->addWidget(deleteButton_);
    buttons->addWidget(pickButton_);
    buttons->addStretch();
    auto* grid = new QVBoxLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(view_);
    grid->addLayout(buttons);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addLayout(grid);
    top->addWidget(picker_, 0, Qt::AlignTop);
    top->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(top);
    column->addWidget(hint_);

    connect(addButton_, &QPushButton::clicked, this, &CustomPaletteWidget::addColor);
    connect(deleteButton_, &QPushButton::clicked, this, &CustomPaletteWidget::deleteSelectedColor);
    connect(pickButton_, &QPushButton::clicked, this, &CustomPaletteWidget::pickSelectedColor);
    VectorizationSettings* s = settings_;
    connect(s, &VectorizationSettings::paletteChanged, this, &CustomPaletteWidget::updateView);
    connect(view_, &CustomPaletteView::cellClicked, this, &CustomPaletteWidget::setSelectedColor);
    connect(view_, &CustomPaletteView::cellHovered, this, &CustomPaletteWidget::setHoveredColor);
    // The picker shows the selected colour and is reset when nothing is selected.
    connect(this, &CustomPaletteWidget::colorSelected, picker_, &ColorPickerView::setReferenceAndSampleColor);
    connect(this, &CustomPaletteWidget::colorDeselected, picker_, qOverload<>(&ColorPickerView::resetColors));

    updateView();
}

int CustomPaletteWidget::paletteSize() const
{
    return settings()->paletteSize();
}

bool CustomPaletteWidget::isSelectionInPalette() const
{
    // A selection must lie both inside the palette and inside the 24 cells.
    return selected_ >= 0 && selected_ < std::min(paletteSize(), CustomPaletteView::kCells);
}

void CustomPaletteWidget::clearSelection(bool colourGone)
{
    selected_ = -1;
    // No release comes once the eye-dropper has ended.
    pressed_ = false;
    // The next blend starts a new average.
    blendCount_ = 1;
    emit colorDeselected();
    // A colour that left the palette is no longer shown beside it.
    if (colourGone)
        picker_->resetColors(true);
    updateButtons();
}

void CustomPaletteWidget::updateButtons()
{
    const bool inPalette = isSelectionInPalette();
    // The palette keeps at least two colours.
    deleteButton_->setEnabled(inPalette && paletteSize() >= 3);
    pickButton_->setEnabled(inPalette);
    // Adding stops at 24 colours, the number of cells.
    addButton_->setEnabled(paletteSize() < CustomPaletteView::kCells);
}

void CustomPaletteWidget::drawCells()
{
    const int m = paletteSize();
    for (int i = 0; i < CustomPaletteView::kCells; ++i) {
        const Cell& cell = cells_[size_t(i)];
        // Cells past the palette hide together with their outlines, whatever selected_ or hovered_
        // hold.
        const bool shown = i < m;
        if (shown)
            cell.swatch->setBrush(QBrush(settings()->paletteColor(i)));
        cell.swatch->setVisible(shown);
        cell.checker->setVisible(shown);
        cell.selection->setVisible(shown && i == selected_);
        cell.hover->setVisible(shown && i == hovered_);
    }
}

void CustomPaletteWidget::updateView()
{
    // A palette that shrank below the selected cell leaves nothing selected.
    if (selected_ >= 0 && !isSelectionInPalette())
        clearSelection(true);
    // A colour changed from outside (Revert, a palette from the list) becomes the one
    // shown beside the palette and the one later blends start from.
    if (isSelectionInPalette()) {
        // Compared as the palette holds them: an edited colour that premultiplies to
        // the stored bytes is the stored colour, and blends go on from it.
        const QColor now = settings()->paletteColor(selected_);
        // While the stored colour still matches, edited_ and blendCount_ stay as they are, so an
        // ongoing blend is not restarted.
        if (VectorizationSettings::colorToArgbF(now) != VectorizationSettings::colorToArgbF(edited_)) {
            edited_ = now;
            blendCount_ = 1;
            picker_->setReferenceAndSampleColor(now);
        }
    }
    updateButtons();
    drawCells();
}

void CustomPaletteWidget::setSelectedColor(int cell)
{
    // Clicking the selected cell again, a cell past the palette or -1 deselects: with five
    // colours, a click on cell 7 clears the selection.
    if (cell < 0 || cell >= std::min(paletteSize(), CustomPaletteView::kCells) || cell == selected_) {
        clearSelection();
        updateView();
        return;
    }
    selected_ = cell;
    // edited_ starts as the stored colour, so the updateView that follows finds the two equal and
    // does not seed the picker a second time.
    edited_ = settings()->paletteColor(cell);
    emit colorSelected(edited_);
    blendCount_ = 1;
    updateView();
}

void CustomPaletteWidget::setNoSelection()
{
    clearSelection();
    updateView();
}

void CustomPaletteWidget::setHoveredColor(int cell)
{
    // Any cell is stored; drawCells shows the hover only on a cell within the palette, and -1
    // hides it.
    hovered_ = cell;
    updateView();
}

void CustomPaletteWidget::setPressed(QColor color, bool blend)
{
    // pressed_ must be set first, because setSelectedColorTo ignores colours before a press and
    // after clearPressed or clearSelection.
    pressed_ = true;
    setSelectedColorTo(color, blend);
}

void CustomPaletteWidget::clearPressed()
{
    pressed_ = false;
}

void CustomPaletteWidget::setSelectedColorTo(QColor color, bool blend)
{
    if (!pressed_ || !isSelectionInPalette())
        return;
    if (blend) {
        // A running average: the n-th colour blended in weighs 1/(n+1).
        const float w = 1.0f / float(blendCount_ + 1);
        const auto mix = [w](float sample, float current) { return w * sample + (1.0f - w) * current; };
        edited_ = QColor::fromRgbF(mix(color.redF(), edited_.redF()), mix(color.greenF(), edited_.greenF()),
                                   mix(color.blueF(), edited_.blueF()), mix(color.alphaF(), edited_.alphaF()));
        // The count is capped at kMaxBlendCount, after which each sample weighs the same fixed
        // share and older ones fade. Count 1 gives w = 1/2, the mean of the stored colour and the
        // first sample; count 2 gives 1/3, the mean of three.
        blendCount_ = std::min(blendCount_ + 1, kMaxBlendCount);
    } else {
        blendCount_ = 1;
        // A plain set replaces the colour and restarts the average.
        edited_ = color;
    }
    settings()->setPaletteColor(selected_, edited_);
    picker_->setReferenceColor(edited_);
}

void CustomPaletteWidget::setSelectedColorTo(QColor color)
{
    setSelectedColorTo(color, false);
}

void CustomPaletteWidget::pickSelectedColor()
{
    if (!isSelectionInPalette())
        return;
    const QColor chosen = askColorWithAlpha(this, settings()->paletteColor(selected_), runner_);
    // The palette may have changed while the dialog was open.
    if (!chosen.isValid() || !isSelectionInPalette())
        return;
    // Later blends start from the chosen colour.
    edited_ = chosen;
    blendCount_ = 1;
    settings()->setPaletteColor(selected_, chosen);
    // Through colorSelected, the picker takes the chosen colour as both reference and sample.
    emit colorSelected(chosen);
}

void CustomPaletteWidget::addColor()
{
    settings()->addColor();
}

void CustomPaletteWidget::deleteSelectedColor()
{
    // The cell is read before clearSelection sets selected_ to -1.
    const int cell = selected_;
    const bool inPalette = isSelectionInPalette();
    // The selection is cleared first, resetting the picker when a colour is about to go, so no
    // selection points at the removed cell.
    clearSelection(inPalette);
    if (inPalette)
        settings()->deleteColor(cell);
    // The view is redrawn even when nothing was deleted, so the buttons reflect the cleared
    // selection.
    updateView();
}

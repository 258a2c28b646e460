/*
 * Draws the palette list in one QGraphicsScene whose items are built once in the constructor: for
 * each row two outlines, a checkerboard and a swatch for each of its colours, and a marker.
 * updateView is the full redraw. It sizes the scene to the entry count, shows only choosable rows,
 * scores them in two passes to place the arrows and rechecks the add button. Clicks and hovers
 * arrive from the view as row numbers and move selected_ and hovered_; showRow reads these, so a
 * redrawn row keeps its outlines.
 */
#include "CustomPaletteListWidget.h"

#include "CustomPaletteListView.h"
#include "CustomToolButton.h"
#include "SwatchEdge.h"
#include "VectorizationSettings.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QPen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The scene height below the first shown row that a list of twelve rows needs.
constexpr int kMinimumSceneHeight = 308;
// Swatches: 18 x 18, 20 apart, up to twelve on a row's line. A longer palette keeps
// to the one line, its swatches narrower and as tall as its taller row, so that no
// colour lands under the row's own first colours.
constexpr int kSwatchSize = 18;
constexpr int kSwatchPitch = 20;
constexpr int kSwatchGap = 2;
constexpr int kLineWidth = 240;
constexpr int kSwatchesPerLine = kLineWidth / kSwatchPitch;

QPen outlinePen(const QColor& color)
{
    return QPen(QBrush(color), 5, Qt::SolidLine, Qt::SquareCap);
}

} // namespace

CustomPaletteListWidget::CustomPaletteListWidget(QWidget* parent, VectorizationSettings* settings, IdleCheck taskIdle)
    : QFrame(parent)
    , settings_(settings)
    , taskIdle_(std::move(taskIdle))
{
    view_ = new CustomPaletteListView(this);
    view_->setObjectName(QStringLiteral("palette_list_view"));
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scene_ = new QGraphicsScene(this);
    view_->setScene(scene_);

    addButton_ = new CustomToolButton(tr("Add Additional Palette"), this);
    addButton_->setObjectName(QStringLiteral("add_palette_button"));
    addButton_->setIcon(QIcon(QStringLiteral(":/Resources/add_palette_button.png")));

    bestMarker_ = QPixmap(QStringLiteral(":/Resources/2rightarrow.png"));
    closeMarker_ = QPixmap(QStringLiteral(":/Resources/play.png"));
    // Every row is built up front and is only shown or hidden later, so a changing list never
    // creates or deletes scene items.
    for (int row = 0; row < kRows; ++row)
        buildRow(row);

    label_ = new QLabel(tr("Quick Palettes:"), this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(label_);
    column->addWidget(view_);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    buttonRow->addWidget(addButton_);
    column->addLayout(buttonRow);
    view_->setFixedSize(view_->verticalScrollBar()->sizeHint().width() + 264 + 10, kMinimumSceneHeight + 3);

    VectorizationSettings* s = settings_;
    connect(addButton_, &QPushButton::clicked, this, &CustomPaletteListWidget::addPalette);
    connect(view_, &CustomPaletteListView::cellClicked, this,
            qOverload<int>(&CustomPaletteListWidget::setSelectedPalette));
    connect(view_, &CustomPaletteListView::cellHovered, this, &CustomPaletteListWidget::setHoveredPalette);
    connect(this, &CustomPaletteListWidget::selectedSet, s, &VectorizationSettings::setPaletteFromList);
    // An edit of the current palette only redraws the outline, through the overload that takes no
    // row.
    connect(s, &VectorizationSettings::paletteCustomized, this,
            qOverload<>(&CustomPaletteListWidget::setSelectedPalette));
    // The first press of a double click has already emitted cellClicked, so the row is taken
    // before nextRequested.
    connect(view_, &CustomPaletteListView::cellDoubleClicked, this, &CustomPaletteListWidget::nextRequested);

    updateView();
}

int CustomPaletteListWidget::rowTop(int row)
{
    // Matches rowAt: row 11 starts at 308, row 12 at 48 x 12 - 240 = 336, row 13 at 384.
    return row < 12 ? 28 * row : 48 * row - 240;
}

int CustomPaletteListWidget::rowHeight(int row)
{
    return row < 12 ? 24 : 44;
}

int CustomPaletteListWidget::rowExtent(int rows) const
{
    if (rows == -1)
        rows = std::max(entryCount(), 12);
    // Equals rowTop(rows) - 28, the span from row 1's top to the first row past the list: 12 rows
    // give 308, 13 give 356, 24 give 884.
    return rows >= 13 ? 48 * rows - 268 : 28 * rows - 28;
}

int CustomPaletteListWidget::entryCount() const
{
    return int(settings()->paletteList().size());
}

bool CustomPaletteListWidget::isChoosable(int row) const
{
    const QList<bool>& filled = settings()->paletteFilled();
    // The bounds come before each index into the fill flags and the list, so rows such as -1 or 24
    // are simply not choosable.
    return row >= 1 && row < kRows && row < entryCount() && row < filled.size() && filled[row]
           && !settings()->paletteList()[row].isEmpty() && !settings()->paletteListEntryRepeats(row);
}

bool CustomPaletteListWidget::pictureHasMoreColors() const
{
    const int last = entryCount() - 1;
    const QList<bool>& filled = settings()->paletteFilled();
    // Entry i is asked for i + 1 colours, so with five entries a last palette of five colours
    // gives 5 > 4 and true, and one of four gives false.
    return last < 1 || last >= filled.size() || !filled[last] || settings()->paletteList()[last].size() > last;
}

CustomPaletteListWidget::Marker CustomPaletteListWidget::marker(int row) const
{
    return row >= 0 && row < kRows ? rows_[size_t(row)].kind : Marker::None;
}

void CustomPaletteListWidget::buildRow(int row)
{
    Row& r = rows_[size_t(row)];
    const int top = rowTop(row);
    // The outline runs from x -2 to 242 around the 240-unit swatch line, starting 2 units below
    // the row's top.
    const QRectF outline(-2, top + 2, 244, rowHeight(row));
    r.selection = scene_->addRect(outline, outlinePen(QColor(200, 200, 225)), Qt::NoBrush);
    r.selection->setZValue(0);
    r.selection->hide();
    r.hover = scene_->addRect(outline, outlinePen(QColor(150, 150, 225)), Qt::NoBrush);
    r.hover->setZValue(1);
    r.hover->hide();
    const int colors = row + 1;
    const int pitch = colors <= kSwatchesPerLine ? kSwatchPitch : kLineWidth / colors;
    // Row 5 (six colours) gets pitch 20 and 18 x 18 swatches; row 20 (21 colours) gets pitch 240 /
    // 21 = 11 and swatches 9 wide and 38 tall.
    const QSize size(pitch - kSwatchGap, colors <= kSwatchesPerLine ? kSwatchSize : rowHeight(row) - 6);
    const QPixmap checker = QPixmap(QStringLiteral(":/Resources/checker.png")).scaled(size);
    for (int j = 0; j <= row; ++j) {
        const QPointF at(pitch * j + 1, top + 5);
        QGraphicsRectItem* swatch = scene_->addRect(QRectF(at, QSizeF(size)), swatchEdgePen());
        swatch->setZValue(2);
        swatch->hide();
        QGraphicsPixmapItem* under = scene_->addPixmap(checker);
        under->setPos(at);
        // The swatch lies over its checkerboard, and both lie over the outlines, so a translucent
        // colour shows the checkerboard through it.
        under->setZValue(1.5);
        under->hide();
        r.swatches[size_t(j)] = swatch;
        r.checkers[size_t(j)] = under;
    }
    // noMarker_ is left an empty pixmap, so the marker draws nothing until setMarker gives it an
    // arrow.
    r.marker = scene_->addPixmap(noMarker_);
    r.marker->setPos(-21, top + 6);
}

void CustomPaletteListWidget::showRow(int row, bool shown)
{
    Row& r = rows_[size_t(row)];
    // The list is read only for a shown row. A hidden row takes a null colour list and hides every
    // swatch, and a palette shorter than the row's count leaves its trailing swatches hidden.
    const VectorizationSettings::ColorList* colors = shown ? &settings()->paletteList()[row] : nullptr;
    for (int j = 0; j <= row; ++j) {
        const bool swatchShown = colors && j < colors->size();
        if (swatchShown)
            r.swatches[size_t(j)]->setBrush(QBrush(colors->at(j)));
        r.swatches[size_t(j)]->setVisible(swatchShown);
        r.checkers[size_t(j)]->setVisible(swatchShown);
    }
    // The outlines follow selected_ and hovered_, so a row that is hidden and shown again gets
    // them back.
    r.selection->setVisible(shown && row == selected_);
    r.hover->setVisible(shown && row == hovered_);
}

void CustomPaletteListWidget::setMarker(int row, Marker kind)
{
    Row& r = rows_[size_t(row)];
    r.kind = kind;
    r.marker->setPixmap(kind == Marker::Best ? bestMarker_ : kind == Marker::Close ? closeMarker_ : noMarker_);
}

int CustomPaletteListWidget::rowOfCurrentPalette() const
{
    const int row = settings_->paletteListEntryOfCurrentPalette();
    return isChoosable(row) ? row : -1;
}

void CustomPaletteListWidget::updateView()
{
    const int n = entryCount();
    const int r = std::max(n, 12);
    // Same as rowExtent(-1): 5 entries still count as 12 rows and give 308, and 20 entries give 48
    // x 20 - 240 - 28 = 692.
    const int h = (r >= 13 ? 48 * r - 240 : 28 * r) - 28;
    // The scene starts at y 28, row 1's top, so row 0 lies outside it; x from -24 leaves room for
    // the markers.
    scene_->setSceneRect(-24, 28, 265, std::max(h, kMinimumSceneHeight));

    // The best score among the palettes shown; unfilled entries hold no score.
    float best = VectorizationSettings::unsetScore;
    const QList<float>& scores = settings()->paletteScores();
    for (int row = 0; row < kRows; ++row) {
        const bool shown = isChoosable(row);
        showRow(row, shown);
        // The lowest score counts as best; a shown row with no score in the list is left out of
        // the minimum.
        if (shown && row < scores.size())
            best = std::min(best, scores[row]);
    }
    // A second pass is needed because the best score is known only after every row is scanned:
    // with best 1.2, a row at 1.2 gets the double arrow, 1.6 the single arrow and 1.8 none.
    for (int row = 0; row < kRows; ++row) {
        Marker kind = Marker::None;
        if (isChoosable(row) && row < scores.size()) {
            if (scores[row] <= best)
                kind = Marker::Best;
            else if (scores[row] <= best + 0.5f)
                kind = Marker::Close;
        }
        setMarker(row, kind);
    }
    enableAddButton();
}

void CustomPaletteListWidget::enableAddButton()
{
    // A search asked for while another task runs would cancel that task.
    addButton_->setEnabled(entryCount() < kRows && pictureHasMoreColors() && taskIdle_());
}

void CustomPaletteListWidget::moveSelection(int row)
{
    // selected_ may hold a row that was never choosable, even one past the rows built, so it is
    // bounds-checked before its outline is hidden.
    if (selected_ >= 0 && selected_ < kRows)
        rows_[size_t(selected_)].selection->hide();
    selected_ = row;
    if (isChoosable(row))
        rows_[size_t(row)].selection->show();
}

void CustomPaletteListWidget::setSelectedPalette(int row)
{
    moveSelection(row);
    // A click on an unchoosable row still clears the outline but leaves the settings' palette
    // alone.
    if (isChoosable(row))
        emit selectedSet(row);
}

void CustomPaletteListWidget::setSelectedPalette()
{
    // An edited palette keeps its edits: the chosen row is only drawn again, its
    // palette is not taken anew.
    if (isChoosable(selected_))
        rows_[size_t(selected_)].selection->show();
}

void CustomPaletteListWidget::setHoveredPalette(int row)
{
    if (hovered_ >= 0 && hovered_ < kRows)
        rows_[size_t(hovered_)].hover->hide();
    hovered_ = row;
    if (isChoosable(row))
        rows_[size_t(row)].hover->show();
}

void CustomPaletteListWidget::addPalette()
{
    const int n = entryCount();
    // With n entries, entries 0 to n - 1 hold 1 to n colours, so the next search asks for n + 1: 8
    // entries ask for 9.
    if (n < kRows)
        emit searchRequested(n + 1);
    // The button is disabled at once, even when nothing was asked for; updateView or
    // updateButtonEnabled(0) can turn it back on.
    addButton_->setEnabled(false);
}

void CustomPaletteListWidget::updateButtonEnabled(int showProgressWidget)
{
    // Only a zero argument can enable the button, and the idle check is not consulted here; other
    // values leave the button as it is.
    if (showProgressWidget == 0 && entryCount() < kRows && pictureHasMoreColors())
        addButton_->setEnabled(true);
}

void CustomPaletteListWidget::addedEntryToPaletteList()
{
    // The view is redrawn first so the new entry counts as choosable before the outline is placed.
    updateView();
    // A search takes a palette from the list (the one asked for, or the best): the
    // outline moves to that row. The palette is already taken, so nothing is emitted.
    const int current = rowOfCurrentPalette();
    if (current >= 0)
        moveSelection(current);
    // Scrolls to the end, where the newest entry's row lies; the hidden scroll bar still moves the
    // view.
    view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum());
}

void CustomPaletteListWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    updateView();
}

#pragma once
// "Quick Palettes": the palettes the palette search has found so far for the settings
// it is given, one row per palette (row i holds the i+1 colours of list entry i;
// entry 0, one colour, is never shown). The row of the current choice is outlined, the
// row under the mouse too, and the best-scored palettes carry a marker: a double arrow
// for the best score (every tie included), a single arrow for scores within 0.5 of it.
// Clicking a row takes its palette into the current settings (selectedSet), double
// clicking also asks to move the wizard on (nextRequested), and "Add Additional
// Palette" asks for a search of one more colour than the list holds (searchRequested).
//
// Only entries the search has filled are drawn, marked and selectable; rows at or
// beyond the list's end are hidden, so a new image with fewer palettes leaves no old
// rows behind. A picture with fewer colours than a row's count gives that row a
// shorter palette; a row holding the same colours as an earlier row is hidden, so each
// palette is offered once. The add button is offered only while no task runs (as the
// given check answers, and after updateButtonEnabled(0)), the list holds fewer than
// 24 entries and its last palette is as long as asked for (a shorter one says the
// picture has no colour left to add). The settings must outlive the widget. GUI
// thread only.

#include <QFrame>
#include <QPixmap>

#include <array>
#include <functional>

class CustomPaletteListView;
class CustomToolButton;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QLabel;
class VectorizationSettings;

class CustomPaletteListWidget : public QFrame
{
    Q_OBJECT
public:
    // Rows built: palettes of 1 to 24 colours.
    static constexpr int kRows = 24;

    // Answers whether no task runs, so that a search may start without cancelling one.
    using IdleCheck = std::function<bool()>;

    CustomPaletteListWidget(QWidget* parent, VectorizationSettings* settings, IdleCheck taskIdle);

    // Top and height of row i in scene units.
    static int rowTop(int row);
    static int rowHeight(int row);
    // The scene height that b rows need (-1: the list's entries, at least 12).
    int rowExtent(int rows = -1) const;

    int selectedRow() const { return selected_; }
    CustomPaletteListView* view() const { return view_; }
    // The marker picture of a row: empty, the single or the double arrow.
    enum class Marker { None, Close, Best };
    Marker marker(int row) const;

signals:
    void selectedSet(int row);
    void nextRequested();
    // A search for palettes of exactly this many colours.
    void searchRequested(int colors);

public slots:
    void updateButtonEnabled(int showProgressWidget);
    void addedEntryToPaletteList();
    void updateView();
    void addPalette();
    void setSelectedPalette(int row);
    void setSelectedPalette();
    void setHoveredPalette(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row
    {
        QGraphicsRectItem* selection = nullptr;
        QGraphicsRectItem* hover = nullptr;
        std::array<QGraphicsRectItem*, kRows> swatches{};
        std::array<QGraphicsPixmapItem*, kRows> checkers{};
        QGraphicsPixmapItem* marker = nullptr;
        Marker kind = Marker::None;
    };

    VectorizationSettings* settings() const { return settings_; }
    int entryCount() const;
    // A row the user may choose: a filled list entry other than entry 0 that does not
    // repeat an earlier row's colours.
    bool isChoosable(int row) const;
    // False once the last entry found holds fewer colours than its count.
    bool pictureHasMoreColors() const;
    void buildRow(int row);
    void showRow(int row, bool shown);
    void setMarker(int row, Marker kind);
    // The shown row whose colours the current settings hold unedited, or -1.
    int rowOfCurrentPalette() const;
    // Moves the selection outline to a row (shown only on a choosable one).
    void moveSelection(int row);
    void enableAddButton();

    VectorizationSettings* settings_;
    IdleCheck taskIdle_;
    int selected_ = -1;
    int hovered_ = -1;
    QPixmap noMarker_;
    QPixmap closeMarker_;
    QPixmap bestMarker_;
    CustomToolButton* addButton_ = nullptr;
    QLabel* label_ = nullptr;
    CustomPaletteListView* view_ = nullptr;
    QGraphicsScene* scene_ = nullptr;
    std::array<Row, kRows> rows_{};
};

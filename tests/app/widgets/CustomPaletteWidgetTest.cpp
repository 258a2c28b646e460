// The palette editor: clicks past the grid's last column, a second click on the
// selected cell, Delete that keeps two colours and stays harmless when the palette
// shrinks under the selection, Ctrl-clicks of the eye-dropper that blend as running
// averages (and the blend count's limit), Revert that resets what is shown, hovers
// that change nothing without a press, Add up to 24 cells and the edge of the white cell
// it adds, and the colour dialog's Ok and Cancel.
#include <QColorDialog>
#include <QGraphicsRectItem>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "ColorPickerView.h"
#include "CustomPaletteView.h"
#include "CustomPaletteWidget.h"
#include "CustomToolButton.h"
#include "VectorizationSettings.h"

namespace {

// A palette of n colours taken from the list, as the palette search leaves it.
void takePalette(VectorizationSettings* s, int n)
{
    for (int j = 0; j < n; ++j)
        s->setPaletteListColor(n, j, QColor::fromHsv(30 * j, 180, 200), 1.0f);
    s->setPaletteFromList(n - 1);
}

bool near(const QColor& a, const QColor& b)
{
    const auto close = [](float x, float y) { return std::abs(x - y) < 1.5f / 255; };
    return close(a.redF(), b.redF()) && close(a.greenF(), b.greenF()) && close(a.blueF(), b.blueF())
           && close(a.alphaF(), b.alphaF());
}

QColor average(const QList<QColor>& colors)
{
    float r = 0, g = 0, b = 0, a = 0;
    for (const QColor& c : colors) {
        r += c.redF();
        g += c.greenF();
        b += c.blueF();
        a += c.alphaF();
    }
    const float n = float(colors.size());
    return QColor::fromRgbF(r / n, g / n, b / n, a / n);
}

} // namespace

class CustomPaletteWidgetTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<VectorizationSettings> settings_;
    VectorizationSettings* settings() const { return settings_.get(); }

    static QPushButton* button(CustomPaletteWidget& w, const char* name)
    {
        return w.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    static void clickCell(CustomPaletteWidget& w, QPoint at)
    {
        QTest::mouseClick(w.findChild<CustomPaletteView*>("palette_cells_view")->viewport(), Qt::LeftButton, {}, at);
    }

private slots:
    void init() { settings_ = std::make_unique<VectorizationSettings>(); }
    void cleanup() { settings_.reset(); }

    void clicksPickCellsAndASecondClickDeselects()
    {
        takePalette(settings(), 10);
        CustomPaletteWidget w(nullptr, settings());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy selected(&w, &CustomPaletteWidget::colorSelected);
        QSignalSpy deselected(&w, &CustomPaletteWidget::colorDeselected);
        // The sliver right of the first row's last column counts as that column.
        clickCell(w, QPoint(209, 10));
        QCOMPARE(w.selectedCell(), 7);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).value<QColor>(), settings()->paletteColor(7));
        QVERIFY(w.selectionOutline(7)->isVisible());
        QCOMPARE(w.picker()->referenceColor(), settings()->paletteColor(7));
        clickCell(w, QPoint(30, 30));
        QCOMPARE(w.selectedCell(), 9);
        QVERIFY(!w.selectionOutline(7)->isVisible());
        clickCell(w, QPoint(30, 30));
        QCOMPARE(w.selectedCell(), -1);
        QCOMPARE(deselected.count(), 1);
        QVERIFY(!button(w, "delete_color_button")->isEnabled());
        QVERIFY(!button(w, "pick_color_button")->isEnabled());
        // On the third row the sliver gives cell 24, which is no cell.
        QCOMPARE(CustomPaletteView::cellAt(QPoint(209, 60)), 24);
    }

    // Delete keeps at least two colours.
    void deleteNeedsThreeColours_data()
    {
        QTest::addColumn<int>("colours");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("two") << 2 << false;
        QTest::newRow("three") << 3 << true;
    }

    void deleteNeedsThreeColours()
    {
        QFETCH(int, colours);
        QFETCH(bool, enabled);
        takePalette(settings(), colours);
        CustomPaletteWidget w(nullptr, settings());
        w.setSelectedColor(1);
        QCOMPARE(button(w, "delete_color_button")->isEnabled(), enabled);
        QVERIFY(button(w, "pick_color_button")->isEnabled());
        if (enabled) {
            const QColor last = settings()->paletteColor(2);
            button(w, "delete_color_button")->click();
            QCOMPARE(settings()->paletteSize(), 2);
            QCOMPARE(settings()->paletteColor(1), last);
            QCOMPARE(w.selectedCell(), -1);
        }
    }

    void aDeletedColourLeavesTheSwatchesBesideTheCells()
    {
        takePalette(settings(), 4);
        CustomPaletteWidget w(nullptr, settings());
        const QColor deleted = settings()->paletteColor(1);
        w.setSelectedColor(1);
        QCOMPARE(w.picker()->referenceColor(), deleted);
        button(w, "delete_color_button")->click();
        // Nothing is selected now, so the swatches show no colour.
        QCOMPARE(w.picker()->referenceColor().alpha(), 0);
        QCOMPARE(w.picker()->sampleColor().alpha(), 0);
        // The cell selected next shows its own colour.
        w.setSelectedColor(1);
        QCOMPARE(w.picker()->referenceColor(), settings()->paletteColor(1));
        QCOMPARE(w.picker()->sampleColor(), settings()->paletteColor(1));
        // A plain deselection keeps the colour, which is still in the palette.
        w.setNoSelection();
        QCOMPARE(w.picker()->referenceColor(), settings()->paletteColor(1));
    }

    // A smaller palette taken while a high cell is selected clears the selection, so
    // Delete and the dialog can no longer reach past the palette's end.
    void aShrunkPaletteLeavesDeleteHarmless()
    {
        takePalette(settings(), 8);
        takePalette(settings(), 3);
        settings()->setPaletteFromList(7);
        CustomPaletteWidget w(nullptr, settings());
        QSignalSpy deselected(&w, &CustomPaletteWidget::colorDeselected);
        w.setSelectedColor(6);
        QVERIFY(button(w, "delete_color_button")->isEnabled());
        settings()->setPaletteFromList(2);
        QCOMPARE(w.selectedCell(), -1);
        QCOMPARE(deselected.count(), 1);
        // The colour of cell 6 is no longer in the palette, nor beside it.
        QCOMPARE(w.picker()->referenceColor().alpha(), 0);
        QVERIFY(!button(w, "delete_color_button")->isEnabled());
        QVERIFY(!button(w, "pick_color_button")->isEnabled());
        w.deleteSelectedColor();
        w.pickSelectedColor();
        w.setPressed(Qt::red, false);
        QCOMPARE(settings()->paletteSize(), 3);
        QCOMPARE(settings()->paletteEdited(), false);
        QVERIFY(!w.swatch(6)->isVisible());
    }

    // Ctrl-clicks blend: after a the colour is (cur + a) / 2, after b (cur + a + b) / 3,
    // after c (cur + a + b + c) / 4; a plain click replaces and starts over.
    void ctrlClicksGiveRunningAverages()
    {
        takePalette(settings(), 3);
        CustomPaletteWidget w(nullptr, settings());
        w.setSelectedColor(0);
        const QColor cur = settings()->paletteColor(0);
        const QList<QColor> samples{QColor(255, 0, 0), QColor(0, 0, 255, 128), QColor(10, 200, 30)};
        QList<QColor> seen{cur};
        for (const QColor& sample : samples) {
            w.setPressed(sample, true);
            w.clearPressed();
            seen << sample;
            QVERIFY2(near(settings()->paletteColor(0), average(seen)),
                     qPrintable(settings()->paletteColor(0).name(QColor::HexArgb) + " "
                                + average(seen).name(QColor::HexArgb)));
            QVERIFY(near(w.picker()->referenceColor(), average(seen)));
        }
        QCOMPARE(w.blendCount(), 4);
        w.setPressed(QColor(1, 2, 3), false);
        QCOMPARE(settings()->paletteColor(0), QColor(1, 2, 3));
        QCOMPARE(w.blendCount(), 1);
        for (int i = 0; i < 30; ++i)
            w.setPressed(Qt::white, true);
        QCOMPARE(w.blendCount(), CustomPaletteWidget::kMaxBlendCount);
        QVERIFY(settings()->paletteEdited());
    }

    // Without a press the eye-dropper's hover only moves the sample swatch (which the
    // window wires to the picker); the palette stays.
    void hoverWithoutAPressChangesNothing()
    {
        takePalette(settings(), 3);
        CustomPaletteWidget w(nullptr, settings());
        w.setSelectedColor(2);
        const QColor before = settings()->paletteColor(2);
        w.setSelectedColorTo(Qt::black, false);
        w.setSelectedColorTo(Qt::black, true);
        QCOMPARE(settings()->paletteColor(2), before);
        QVERIFY(!settings()->paletteEdited());
    }

    // Revert puts the selected cell back to the searched colour: the swatches beside
    // the palette show it and a following Ctrl-click blends from it, not from the
    // colour picked before.
    void revertShowsAndBlendsFromTheRevertedColour()
    {
        takePalette(settings(), 3);
        CustomPaletteWidget w(nullptr, settings());
        w.setSelectedColor(1);
        const QColor searched = settings()->paletteColor(1);
        w.setPressed(Qt::black, false);
        w.clearPressed();
        QCOMPARE(w.picker()->referenceColor().rgba(), QColor(Qt::black).rgba());
        settings()->revertPaletteEdits();
        QCOMPARE(w.picker()->referenceColor().rgba(), searched.rgba());
        QCOMPARE(w.picker()->sampleColor().rgba(), searched.rgba());
        w.setPressed(Qt::white, true);
        QVERIFY(near(settings()->paletteColor(1), average({searched, QColor(Qt::white)})));
    }

    void addStopsAtTwentyFourCells()
    {
        takePalette(settings(), 23);
        CustomPaletteWidget w(nullptr, settings());
        QPushButton* add = button(w, "add_color_button");
        QVERIFY(add->isEnabled());
        add->click();
        QCOMPARE(settings()->paletteSize(), 24);
        QCOMPARE(settings()->paletteColor(23), QColor(255, 255, 255));
        QVERIFY(w.swatch(23)->isVisible());
        QVERIFY(!add->isEnabled());
    }

    // "+" adds a white cell: on the white view it still shows where it is.
    void anAddedWhiteCellShowsItsEdge()
    {
        takePalette(settings(), 2);
        CustomPaletteWidget w(nullptr, settings());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        button(w, "add_color_button")->click();
        QCOMPARE(settings()->paletteColor(2), QColor(Qt::white));
        QCoreApplication::processEvents();
        // Cell 2 and the gap around its swatch, which no outline covers while it is not selected.
        const QImage shot = w.view()->viewport()->grab().toImage();
        const QRect area = w.view()->mapFromScene(QRectF(2 * 26 + 2, 2, 22, 22)).boundingRect();
        QVERIFY(shot.rect().contains(area));
        QCOMPARE(shot.pixelColor(area.center()), QColor(Qt::white));
        int edge = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                edge += shot.pixelColor(x, y) != QColor(Qt::white);
        QVERIFY2(edge >= 4 * 20, qPrintable(QString::number(edge)));
    }

    // The dialog opens on the selected colour; Ok takes the colour (alpha and all),
    // Cancel keeps the old one. The palette holds a translucent colour premultiplied,
    // so it comes back as the nearest colour the engine keeps for it, with its alpha.
    void theColourDialogTakesOkAndIgnoresCancel()
    {
        takePalette(settings(), 4);
        CustomPaletteWidget w(nullptr, settings());
        QColor opened;
        int answer = QDialog::Accepted;
        w.setDialogRunner([&](QDialog* dialog) {
            auto* colors = qobject_cast<QColorDialog*>(dialog);
            opened = colors->currentColor();
            colors->setCurrentColor(QColor(12, 34, 56, 78));
            return answer;
        });
        w.setSelectedColor(3);
        const QColor before = settings()->paletteColor(3);
        answer = QDialog::Rejected;
        button(w, "pick_color_button")->click();
        QCOMPARE(opened.rgba(), before.rgba());
        QCOMPARE(settings()->paletteColor(3), before);
        answer = QDialog::Accepted;
        QSignalSpy selected(&w, &CustomPaletteWidget::colorSelected);
        button(w, "pick_color_button")->click();
        const QColor taken = settings()->paletteColor(3);
        QCOMPARE(taken.alpha(), 78);
        QVERIFY2(near(taken, QColor(12, 34, 56, 78)), qPrintable(taken.name(QColor::HexArgb)));
        QCOMPARE(selected.count(), 1);
        // The dialog opens on a translucent colour with its alpha.
        answer = QDialog::Rejected;
        button(w, "pick_color_button")->click();
        QCOMPARE(opened.rgba(), taken.rgba());
    }
};

QTEST_MAIN(CustomPaletteWidgetTest)
#include "CustomPaletteWidgetTest.moc"

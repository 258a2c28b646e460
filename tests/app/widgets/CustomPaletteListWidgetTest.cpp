// The palette list: clicks at the row boundaries choose the rows they fall in and take
// their palettes, only palettes the search filled are drawn and can be chosen, a
// shorter list leaves no old rows behind, ties with the best score share the best
// marker, the scene grows past twelve rows, an edit after a choice is kept, the add
// button asks for one more colour, stays off while a task runs and for good at 24
// entries, and the new palette is outlined; a palette found again for more colours is
// offered once; long rows keep to one line, and a white swatch shows its edge.
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "CustomPaletteListView.h"
#include "CustomPaletteListWidget.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"
#include "WidgetModelLinks.h"

#include <algorithm>

namespace {

using Marker = CustomPaletteListWidget::Marker;

// Stores a found palette of n colours (shades of one hue) with a score.
void storePalette(VectorizationSettings* s, int n, float score)
{
    for (int j = 0; j < n; ++j)
        s->setPaletteListColor(n, j, QColor::fromHsv((40 * n) % 360, 200, 40 + 200 * j / n), score);
}

// Palettes of 2 .. last colours, each scored by its colour count.
void storePalettes(VectorizationSettings* s, int last)
{
    for (int n = 2; n <= last; ++n)
        storePalette(s, n, float(n));
}

// A picture with colours enough for a palette of five.
QImage sixColourPicture()
{
    return stripesPicture(60, 40, {Qt::white, Qt::red, Qt::blue, Qt::darkGreen, Qt::yellow, Qt::black});
}

// The colour swatches drawn in a row.
int visibleSwatches(const CustomPaletteListWidget& list, int row)
{
    int count = 0;
    const int top = CustomPaletteListWidget::rowTop(row);
    for (QGraphicsItem* item : list.view()->scene()->items()) {
        auto* rect = dynamic_cast<QGraphicsRectItem*>(item);
        if (rect && rect->zValue() == 2 && rect->isVisible() && rect->rect().top() >= top
            && rect->rect().top() < top + CustomPaletteListWidget::rowHeight(row))
            ++count;
    }
    return count;
}

// The outline rectangles (selection and hover) shown.
int visibleOutlines(const CustomPaletteListWidget& list)
{
    int count = 0;
    for (QGraphicsItem* item : list.view()->scene()->items())
        if (auto* rect = dynamic_cast<QGraphicsRectItem*>(item); rect && rect->zValue() < 2 && rect->isVisible())
            ++count;
    return count;
}

// The row whose selection outline shows, or -1.
int outlinedRow(const CustomPaletteListWidget& list)
{
    for (QGraphicsItem* item : list.view()->scene()->items())
        if (auto* rect = dynamic_cast<QGraphicsRectItem*>(item); rect && rect->zValue() == 0 && rect->isVisible())
            return CustomPaletteListView::rowAt(rect->rect().center().y());
    return -1;
}

// A real click at scene height y (the view scrolled so that y shows).
void clickAtSceneY(CustomPaletteListWidget& list, double y)
{
    CustomPaletteListView* view = list.view();
    view->centerOn(100, y);
    const QPoint at = view->mapFromScene(QPointF(100, y));
    QCOMPARE(int(view->mapToScene(at).y()), int(y));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class CustomPaletteListWidgetTest : public QObject, private ModelUnderTest
{
    Q_OBJECT

    VectorizationSettings* settings() const { return model->currentSettings(); }

private slots:
    void initTestCase() { prepareProcess(); }
    void init() { makeModel(); }
    void cleanup() { destroyModel(); }

    void clicksAtRowBoundariesChooseThoseRows_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("row");
        QTest::newRow("first shown row") << 28.0 << 1;
        QTest::newRow("last unit of row 1") << 55.0 << 1;
        QTest::newRow("row 2") << 56.0 << 2;
        QTest::newRow("last unit of row 11") << 335.0 << 11;
        QTest::newRow("row 12") << 336.0 << 12;
        QTest::newRow("last unit of row 12") << 383.0 << 12;
        QTest::newRow("row 13") << 384.0 << 13;
        QTest::newRow("last row") << 48.0 * 23 - 240 << 23;
    }

    void clicksAtRowBoundariesChooseThoseRows()
    {
        QFETCH(double, y);
        QFETCH(int, row);
        storePalettes(settings(), 24);
        CustomPaletteListWidget list(nullptr, settings(), taskIdleOf(model.get()));
        linkToModel(&list, model.get());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy chosen(&list, &CustomPaletteListWidget::selectedSet);
        clickAtSceneY(list, y);
        QCOMPARE(list.selectedRow(), row);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), row);
        // The row's palette is now the current one.
        QCOMPARE(settings()->paletteSize(), row + 1);
        QCOMPARE(settings()->paletteColor(row).rgba(), settings()->paletteList()[row].at(row).rgba());
    }

    // Only rows the search filled are drawn and can be chosen; a click elsewhere moves
    // the selection off without taking anything.
    void unfilledAndMissingRowsCannotBeChosen()
    {
        storePalette(settings(), 5, 0.7f); // entries 0 to 4, only entry 4 filled
        CustomPaletteListWidget list(nullptr, settings(), taskIdleOf(model.get()));
        linkToModel(&list, model.get());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(visibleSwatches(list, 4), 5);
        QCOMPARE(visibleSwatches(list, 2), 0);
        QCOMPARE(list.marker(4), Marker::Best);
        QCOMPARE(list.marker(2), Marker::None);

        QSignalSpy chosen(&list, &CustomPaletteListWidget::selectedSet);
        for (const double y : {2 * 28.0 + 5, 7 * 28.0 + 5}) { // unfilled row 2, row 7 past the end
            clickAtSceneY(list, y);
            QCOMPARE(chosen.count(), 0);
            QCOMPARE(visibleOutlines(list), 0);
        }
        QCOMPARE(settings()->paletteSize(), 0);
        clickAtSceneY(list, 4 * 28.0 + 5);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(settings()->paletteSize(), 5);
    }

    // After a new image with fewer palettes nothing of the longer list stays drawn.
    void aShorterListLeavesNoOldRows()
    {
        storePalettes(settings(), 14);
        CustomPaletteListWidget list(nullptr, settings(), taskIdleOf(model.get()));
        linkToModel(&list, model.get());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setSelectedPalette(13);
        QCOMPARE(visibleSwatches(list, 13), 14);
        QCOMPARE(list.view()->sceneRect().height(), 48.0 * 14 - 240 - 28);

        settings()->clearPalettesAndRecommendations();
        storePalettes(settings(), 3);
        list.addedEntryToPaletteList();
        for (int row = 3; row < CustomPaletteListWidget::kRows; ++row) {
            QCOMPARE(visibleSwatches(list, row), 0);
            QCOMPARE(list.marker(row), Marker::None);
        }
        QCOMPARE(visibleSwatches(list, 2), 3);
        QCOMPARE(visibleOutlines(list), 0);
        QCOMPARE(list.view()->sceneRect().height(), 308.0);
    }

    // A picture of three colours searched for 2 to 6: the rows of four to six colours
    // find the three again and are not shown, so each palette is offered once; a
    // palette taken from such a row is outlined where its colours are shown, and the
    // add button stays off, as no further colour is there to find.
    void aPaletteFoundAgainIsOfferedOnce()
    {
        model->setImageFromClipboardImage(stripesPicture(60, 40, {Qt::white, Qt::red, Qt::blue}));
        VectorizationSettings* s = settings();
        s->setImageCategory(LuImageCategoryLogoFlat);
        s->setPaletteMode(LuPaletteModeFixed);
        CustomPaletteListWidget list(nullptr, s, taskIdleOf(model.get()));
        linkToModel(&list, model.get());
        connect(s, &VectorizationSettings::paletteListChanged, &list,
                &CustomPaletteListWidget::addedEntryToPaletteList);
        model->runPaletteTask(false, 2, 6, false, WizardPageIdType::PaletteSelection);
        QVERIFY(waitUntilIdle(*model));
        QTRY_COMPARE(s->paletteList().size(), 6);
        for (int row = 2; row <= 5; ++row)
            QCOMPARE(s->paletteList()[row].size(), 3);

        QCOMPARE(visibleSwatches(list, 1), 2);
        QCOMPARE(visibleSwatches(list, 2), 3);
        for (int row = 3; row <= 5; ++row) {
            QCOMPARE(visibleSwatches(list, row), 0);
            QCOMPARE(list.marker(row), Marker::None);
        }
        QCOMPARE(list.marker(2), Marker::Best);
        QCOMPARE(s->paletteSize(), 3);
        QCOMPARE(outlinedRow(list), 2);

        s->setPaletteFromList(5);
        list.addedEntryToPaletteList();
        QCOMPARE(outlinedRow(list), 2);
        QSignalSpy chosen(&list, &CustomPaletteListWidget::selectedSet);
        list.setSelectedPalette(4);
        QCOMPARE(chosen.count(), 0);

        auto* add = list.findChild<QPushButton*>("add_palette_button");
        QVERIFY(add);
        list.updateButtonEnabled(0);
        QVERIFY(!add->isEnabled());
    }

    void sceneHeightFollowsTheRowCount_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<double>("height");
        QTest::newRow("empty") << 0 << 308.0;
        QTest::newRow("twelve entries") << 12 << 308.0;
        QTest::newRow("thirteen entries") << 13 << 356.0;
        QTest::newRow("twenty-four entries") << 24 << 48.0 * 24 - 268;
    }

    void sceneHeightFollowsTheRowCount()
    {
        QFETCH(int, last);
        QFETCH(double, height);
        storePalettes(settings(), last);
        CustomPaletteListWidget list(nullptr, settings(), taskIdleOf(model.get()));
        linkToModel(&list, model.get());
        QCOMPARE(list.view()->sceneRect().height(), height);
        QCOMPARE(list.view()->sceneRect().top(), 28.0);
        QCOMPARE(double(list.rowExtent()), height);
    }

    // The best score and every tie get the double arrow, scores within 0.5 of it the
    // single arrow.
    void markersFollowTheScores()
    {
        const QList<std::pair<int, float>> scores{{2, 3.0f}, {3, 1.0f}, {4, 1.0f}, {5, 1.5f}, {6, 1.51f}, {7, 1.2f}};
        for (const auto& [n, score] : scores)
            storePalette(settings(), n, score);
        CustomPaletteListWidget list(nullptr, settings(), taskIdleOf(model.get()));
        linkToModel(&list, model.get());
        QCOMPARE(list.marker(1), Marker::None);
        QCOMPARE(list.marker(2), Marker::Best);
        QCOMPARE(list.marker(3), Marker::Best);
        QCOMPARE(list.marker(4), Marker::Close);
        QCOMPARE(list.marker(5), Marker::None);
        QCOMPARE(list.marker(6), Marker::Close);
    }

    // A colour edited after choosing a row stays edited: the row is drawn again, its
    // palette not taken anew.
    void anEditAfterAChoiceIsKept()
    {
        storePalettes(settings(), 6);
        CustomPaletteListWidget list(nullptr, settings(), taskIdleOf(model.get()));
        linkToModel(&list, model.get());
        list.setSelectedPalette(3);
        QCOMPARE(settings()->paletteSize(), 4);
        QSignalSpy chosen(&list, &CustomPaletteListWidget::selectedSet);
        settings()->setPaletteColor(1, QColor(1, 2, 3));
        QCOMPARE(settings()->paletteColor(1), QColor(1, 2, 3));
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(list.selectedRow(), 3);
    }

    // Add asks for one more colour than the list holds; the button stays off while the
    // search runs, even when the list is redrawn meanwhile, and comes back after it.
    void addAsksForOneMoreColourAndWaitsForTheTask()
    {
        model->setImageFromClipboardImage(sixColourPicture());
        storePalettes(settings(), 4);
        CustomPaletteListWidget list(nullptr, settings(), taskIdleOf(model.get()));
        linkToModel(&list, model.get());
        connect(settings(), &VectorizationSettings::paletteListChanged, &list,
                &CustomPaletteListWidget::addedEntryToPaletteList);
        auto* add = list.findChild<QPushButton*>("add_palette_button");
        QVERIFY(add);
        QVERIFY(add->isEnabled());
        QCOMPARE(add->text(), QString("Add Additional Palette"));
        add->click();
        QVERIFY(!model->isTaskIdle());
        QVERIFY(!add->isEnabled());
        list.updateView();
        list.updateButtonEnabled(1);
        QVERIFY(!add->isEnabled());
        QVERIFY(waitUntilIdle(*model));
        QTRY_VERIFY(add->isEnabled());
        QCOMPARE(settings()->paletteList().size(), 5);
        QVERIFY(settings()->paletteFilled()[4]);
        QCOMPARE(settings()->paletteSize(), 5);
    }

    // The search asked for takes its new palette: the outline leaves the row chosen
    // before and goes to the new row, the only one outlined.
    void theNewPaletteIsOutlinedAfterAdd()
    {
        model->setImageFromClipboardImage(sixColourPicture());
        storePalettes(settings(), 4);
        CustomPaletteListWidget list(nullptr, settings(), taskIdleOf(model.get()));
        linkToModel(&list, model.get());
        connect(settings(), &VectorizationSettings::paletteListChanged, &list,
                &CustomPaletteListWidget::addedEntryToPaletteList);
        list.setSelectedPalette(2);
        list.addPalette();
        QVERIFY(waitUntilIdle(*model));
        QTRY_COMPARE(settings()->paletteList().size(), 5);
        QCOMPARE(settings()->paletteSize(), 5);
        QCOMPARE(list.selectedRow(), 4);
        QCOMPARE(visibleOutlines(list), 1);
        QCOMPARE(outlinedRow(list), 4);
        // An edit of the new palette leaves the outline where it is.
        settings()->setPaletteColor(0, QColor(1, 2, 3));
        list.addedEntryToPaletteList();
        QCOMPARE(outlinedRow(list), 4);
    }

    // A palette of more than twelve colours keeps to its row's one line, in order,
    // rather than wrapping its last colours under its first ones.
    void longRowsKeepToOneLine_data()
    {
        QTest::addColumn<int>("row");
        for (int row : {11, 12, 17, 23})
            QTest::addRow("%d colours", row + 1) << row;
    }

    void longRowsKeepToOneLine()
    {
        QFETCH(int, row);
        storePalettes(settings(), 24);
        CustomPaletteListWidget list(nullptr, settings(), taskIdleOf(model.get()));
        linkToModel(&list, model.get());
        QList<QRectF> swatches;
        const int top = CustomPaletteListWidget::rowTop(row);
        for (QGraphicsItem* item : list.view()->scene()->items()) {
            auto* rect = dynamic_cast<QGraphicsRectItem*>(item);
            if (rect && rect->zValue() == 2 && rect->isVisible() && rect->rect().top() >= top
                && rect->rect().bottom() <= top + CustomPaletteListWidget::rowHeight(row))
                swatches << rect->rect();
        }
        QCOMPARE(swatches.size(), row + 1);
        std::sort(swatches.begin(), swatches.end(),
                  [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
        for (int j = 0; j < swatches.size(); ++j) {
            QCOMPARE(swatches[j].top(), swatches.first().top());
            QVERIFY(swatches[j].width() >= 6);
            if (j > 0)
                QVERIFY(swatches[j].left() > swatches[j - 1].right());
        }
        QVERIFY(swatches.first().left() >= 0 && swatches.last().right() <= 241);
    }

    // A white colour on the white list still shows its swatch's edge.
    void aWhiteSwatchShowsItsEdge()
    {
        for (int j = 0; j < 3; ++j)
            settings()->setPaletteListColor(3, j, j == 1 ? QColor(Qt::white) : QColor(Qt::black), 1.0f);
        CustomPaletteListWidget list(nullptr, settings(), taskIdleOf(model.get()));
        linkToModel(&list, model.get());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // The white swatch (row 2, second colour) inside its own square, the gap around it included.
        const QRectF swatch = QRectF(21, CustomPaletteListWidget::rowTop(2) + 5, 18, 18).adjusted(-1, -1, 1, 1);
        const QImage shot = list.view()->viewport()->grab().toImage();
        const QRect area = list.view()->mapFromScene(swatch).boundingRect();
        QVERIFY(shot.rect().contains(area));
        QVERIFY(shot.pixelColor(area.center()) == QColor(Qt::white));
        int edge = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                edge += shot.pixelColor(x, y) != QColor(Qt::white) && shot.pixelColor(x, y) != QColor(Qt::black);
        QVERIFY2(edge >= 4 * 18, qPrintable(QString::number(edge)));
    }

    // With 24 entries (palettes of up to 24 colours) the button is off for good.
    void addIsOffForGoodAtTwentyFourEntries()
    {
        model->setImageFromClipboardImage(twoColourPicture(60, 40));
        storePalettes(settings(), 24);
        CustomPaletteListWidget list(nullptr, settings(), taskIdleOf(model.get()));
        linkToModel(&list, model.get());
        auto* add = list.findChild<QPushButton*>("add_palette_button");
        QVERIFY(!add->isEnabled());
        list.updateButtonEnabled(0);
        QVERIFY(!add->isEnabled());
        list.addPalette();
        QVERIFY(model->isTaskIdle());
        QCOMPARE(settings()->paletteList().size(), 24);
    }
};

QTEST_MAIN(CustomPaletteListWidgetTest)
#include "CustomPaletteListWidgetTest.moc"

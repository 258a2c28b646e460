// The palette pages end to end, through the main window on the anti-aliased sample
// logo: in the basic mode a palette of another size chosen in the list and one colour
// changed in the editor, in the advanced mode a palette of five colours with one
// colour changed; the saved SVG's fills are then exactly colours of that palette, the
// changed one among them. A transparent copy of the logo flattened to a colour picked
// in the Transparency page's dialog has that colour where it was transparent. On a
// picture with a half-transparent box, the box's colour shows straight in the list,
// the editor, the picker and the colour dialog, as the picture shows it; Ok without a
// change and the eye-dropper both keep the engine's own colour, which the SVG writes.
#include <QColorDialog>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "Color4f.h"
#include "ColorPickerView.h"
#include "CustomFlattenColorWidget.h"
#include "CustomPaletteListView.h"
#include "CustomPaletteListWidget.h"
#include "CustomPaletteView.h"
#include "CustomPaletteWidget.h"
#include "CustomToolButton.h"
#include "EngineColor.h"
#include "LuMainView.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "VectorRenderThread.h"
#include "VectorResultFixture.h"
#include "VectorizationSettings.h"
#include "WindowFixture.h"

namespace {

struct Window : ScriptedServicesFirst, WindowFixture<ColorAnsweringDialogs>
{
    MainModel* model = window.model();

    Window()
        : WindowFixture(SettingsStore::Own)
    {
        window.resize(1100, 800);
        window.show();
    }
    ~Window()
    {
        model->cancelTask();
        waitUntilIdle(*model);
    }
    VectorizationSettings* settings() const { return model->currentSettings(); }

    // A choice pressed, then the tasks it started run out.
    bool choose(int id)
    {
        model->processButtonPress(id);
        return waitUntilIdle(*model);
    }
    bool next()
    {
        model->processNextPress();
        return waitUntilIdle(*model);
    }
    bool open(const QString& path)
    {
        model->setImageFilename(path);
        return waitUntilIdle(*model) && model->haveImage();
    }

    // A real click on a cell of a palette editor, then its colour dialog answered.
    void changeColour(CustomPaletteWidget* editor, int cell, const QColor& color)
    {
        auto* cells = editor->findChild<CustomPaletteView*>("palette_cells_view");
        QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, QPoint(26 * (cell % 8) + 13, 26 * (cell / 8) + 13));
        QCOMPARE(editor->selectedCell(), cell);
        dialogs->answer = color;
        editor->findChild<QPushButton*>("pick_color_button")->click();
        QCOMPARE(settings()->paletteColor(cell), color);
    }

    // The result saved as SVG; the fill colours written, with their opacity or without.
    QSet<QString> savedFills(const QString& path, bool withOpacity = false)
    {
        model->saveFile(path);
        if (!waitUntilIdle(*model))
            return {};
        return VectorResultFixture::svgFills(path, withOpacity);
    }

    // The half-transparent boxes as a blended logo whose transparency is kept, at high
    // quality with a fixed palette; the list's palette of three colours is then taken by
    // a click on its row. Answers the place of the blue box's colour in the palette.
    int takeThreeColoursOfTheBoxes(const QString& path)
    {
        if (!VectorResultFixture::halfTransparentBoxes().save(path) || !open(path))
            return -1;
        choose(int(WizardModeChoice::Basic));
        if (!QTest::qWaitFor([&] { return model->wizardPage() == WizardPageIdType::ImageType; }))
            return -1;
        choose(LuImageCategoryLogoBlended);
        choose(int(TransparencyChoice::Preserve));
        choose(LuQualityHigh);
        choose(LuPaletteModeFixed);
        if (!QTest::qWaitFor([&] { return model->wizardPage() == WizardPageIdType::PaletteSelection; }))
            return -1;
        auto* list = find<CustomPaletteListWidget>("palette_list_widget");
        const double y = CustomPaletteListWidget::rowTop(2) + 10;
        list->view()->centerOn(100, y);
        QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, list->view()->mapFromScene(QPointF(100, y)));
        for (int j = 0; j < settings()->paletteSize() && settings()->paletteSize() == 3; ++j)
            if (floatToByte(settings()->engineSettings().paletteColors[size_t(j)][0]) == 128)
                return j;
        return -1;
    }

    // The engine's bytes of a colour of the current palette, A, R, G, B.
    QList<int> engineBytes(int index) const
    {
        const ArgbColor& c = settings()->engineSettings().paletteColors[size_t(index)];
        return {floatToByte(c[0]), floatToByte(c[1]), floatToByte(c[2]), floatToByte(c[3])};
    }

    QSet<QString> paletteNames() const
    {
        QSet<QString> names;
        for (int i = 0; i < settings()->paletteSize(); ++i)
            names << settings()->paletteColor(i).name();
        return names;
    }
};

// The blue box (30, 60, 200) at alpha 128 as the engine keeps it, and as it is shown.
const QList<int> kBoxInEngine{128, 15, 30, 100};
const QColor kBoxShown(30, 60, 199, 128);

// The colour swatch (a filled rectangle) under a point of a view's scene.
QGraphicsRectItem* swatchAt(const QGraphicsView* view, const QPointF& point)
{
    for (QGraphicsItem* item : view->scene()->items(point)) {
        auto* rect = dynamic_cast<QGraphicsRectItem*>(item);
        if (rect && rect->isVisible() && rect->brush().style() != Qt::NoBrush)
            return rect;
    }
    return nullptr;
}

// Whether the swatch shows the straight colour over what lies under it (the checker
// pattern): the view grabbed with the swatch and without, within two levels.
bool showsStraight(QGraphicsView* view, QGraphicsRectItem* swatch, const QColor& colour, QString* seen)
{
    if (!swatch)
        return false;
    const QPoint at = view->mapFromScene(swatch->sceneBoundingRect().center());
    const QColor shown = view->viewport()->grab().toImage().pixelColor(at);
    swatch->hide();
    const QColor under = view->viewport()->grab().toImage().pixelColor(at);
    swatch->show();
    const double a = colour.alphaF();
    const auto near = [a](int straight, int below, int pixel) {
        return std::abs(straight * a + below * (1.0 - a) - pixel) <= 2.0;
    };
    *seen = QStringLiteral("%1 over %2, %3 asked").arg(shown.name(), under.name(), colour.name(QColor::HexArgb));
    return near(colour.red(), under.red(), shown.red()) && near(colour.green(), under.green(), shown.green())
           && near(colour.blue(), under.blue(), shown.blue());
}

// The straight colour near the blue box's: its own alpha, each channel within one level.
bool isBoxShown(const QColor& c)
{
    return c.alpha() == kBoxShown.alpha() && std::abs(c.red() - kBoxShown.red()) <= 1
           && std::abs(c.green() - kBoxShown.green()) <= 1 && std::abs(c.blue() - kBoxShown.blue()) <= 1;
}

// The SVG's fill of the box: its straight colour at opacity 0.50.
bool writesTheBox(const QSet<QString>& fills)
{
    return fills.contains(QStringLiteral("#1e3cc7 0.50")) || fills.contains(QStringLiteral("#1e3cc8 0.50"));
}

QString describe(const QSet<QString>& set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(' ');
}

} // namespace

class LuQtPaletteEndToEndTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        ModelUnderTest::prepareProcess();
        QVERIFY(dir.isValid());
    }

    void basicModePaletteFromTheListWithOneColourChanged()
    {
        Window w;
        QVERIFY(w.open(samplePicture(QStringLiteral("sample-logo.png"))));
        QVERIFY(w.choose(int(WizardModeChoice::Basic)));
        QTRY_COMPARE(w.model->wizardPage(), WizardPageIdType::ImageType);
        QVERIFY(w.choose(LuImageCategoryLogoBlended));
        QCOMPARE(w.model->wizardPage(), WizardPageIdType::InputQualityBlended);
        QVERIFY(w.choose(LuQualityHigh));
        QCOMPARE(w.model->wizardPage(), WizardPageIdType::ColorMode);
        QVERIFY(w.choose(LuPaletteModeFixed));
        QTRY_COMPARE(w.model->wizardPage(), WizardPageIdType::PaletteSelection);
        // The logo is opaque: so is every colour the search proposes, at every size.
        for (const VectorizationSettings::ColorList& palette : w.settings()->paletteList()) {
            for (const QColor& color : palette)
                QVERIFY2(!color.isValid() || color.alpha() == 255, qPrintable(color.name(QColor::HexArgb)));
        }

        // Another size than the one the search proposed, by a click on its row.
        const int proposed = w.settings()->paletteSize();
        const int colours = proposed == 4 ? 5 : 4;
        auto* list = w.find<CustomPaletteListWidget>("palette_list_widget");
        QVERIFY(list->isVisible());
        const double y = CustomPaletteListWidget::rowTop(colours - 1) + 10;
        list->view()->centerOn(100, y);
        QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, list->view()->mapFromScene(QPointF(100, y)));
        QCOMPARE(w.settings()->paletteSize(), colours);

        const QColor changed(12, 200, 99);
        w.changeColour(w.find<CustomPaletteWidget>("fixed_palette_widget"), 1, changed);
        const QSet<QString> palette = w.paletteNames();

        QVERIFY(w.next());
        QTRY_VERIFY(w.model->wizardPage() == WizardPageIdType::ReviewResult
                    || w.model->wizardPage() == WizardPageIdType::ExportResultBasic);
        const QSet<QString> fills = w.savedFills(dir.filePath("basic.svg"));
        QVERIFY2(fills.size() >= 2 && palette.contains(fills) && fills.contains(changed.name()),
                 qPrintable(describe(fills) + " / " + describe(palette)));
    }

    void advancedModePaletteWithOneColourChanged()
    {
        Window w;
        QVERIFY(w.open(samplePicture(QStringLiteral("sample-logo.png"))));
        QVERIFY(w.choose(int(WizardModeChoice::Advanced)));
        QTRY_COMPARE(w.model->wizardPage(), WizardPageIdType::PaletteSelectionAdvanced);
        w.settings()->setPaletteMode(LuPaletteModeFixed);
        w.settings()->setAdvNumColors(5);
        w.model->advUpdatePalette();
        QVERIFY(waitUntilIdle(*w.model));
        QCOMPARE(w.settings()->paletteSize(), 5);

        const QColor changed(250, 10, 200);
        w.changeColour(w.find<CustomPaletteWidget>("advanced_palette_widget"), 2, changed);
        const QSet<QString> palette = w.paletteNames();

        for (int step = 0; step < 10 && w.model->wizardPage() != WizardPageIdType::ExportResultAdvanced; ++step)
            QVERIFY(w.next());
        QCOMPARE(w.model->wizardPage(), WizardPageIdType::ExportResultAdvanced);
        const QSet<QString> fills = w.savedFills(dir.filePath("advanced.svg"));
        QVERIFY2(fills.size() >= 2 && palette.contains(fills) && fills.contains(changed.name()),
                 qPrintable(describe(fills) + " / " + describe(palette)));
    }

    // The blue box (15, 30, 100 at alpha 128 in the engine) looks (142, 157, 227) over
    // white in the picture. The list, the editor and its picker show it so, the colour
    // dialog opens on it, and Ok without a change keeps the engine's bytes, which the SVG
    // writes as the straight colour at opacity 0.50.
    void aHalfTransparentColourShowsAsThePictureDoes()
    {
        Window w;
        const int box = w.takeThreeColoursOfTheBoxes(dir.filePath("boxes.png"));
        QVERIFY2(box >= 0, qPrintable(w.paletteNames().values().join(' ')));
        QCOMPARE(w.engineBytes(box), kBoxInEngine);
        const QColor listed = w.settings()->paletteList()[2][box];
        QVERIFY2(isBoxShown(listed), qPrintable(listed.name(QColor::HexArgb)));
        QVERIFY(isBoxShown(w.settings()->paletteColor(box)));

        QString seen;
        auto* list = w.find<CustomPaletteListWidget>("palette_list_widget");
        const QPointF inList(20 * box + 10, CustomPaletteListWidget::rowTop(2) + 14);
        list->view()->centerOn(inList);
        QVERIFY2(showsStraight(list->view(), swatchAt(list->view(), inList), listed, &seen), qPrintable(seen));
        auto* editor = w.find<CustomPaletteWidget>("fixed_palette_widget");
        QVERIFY2(showsStraight(editor->view(), editor->swatch(box), listed, &seen), qPrintable(seen));
        // Over white the box shows as in the picture, not darkened a second time.
        const QColor overWhite =
            QColor::fromRgbF(listed.redF() * 0.5 + 0.5, listed.greenF() * 0.5 + 0.5, listed.blueF() * 0.5 + 0.5);
        QVERIFY2(std::abs(overWhite.red() - 142) <= 1 && std::abs(overWhite.blue() - 227) <= 1,
                 qPrintable(overWhite.name()));

        // Selecting the cell shows it in the picker beside the palette.
        auto* cells = editor->findChild<CustomPaletteView*>("palette_cells_view");
        QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, QPoint(26 * box + 13, 13));
        QCOMPARE(editor->selectedCell(), box);
        ColorPickerView* picker = editor->picker();
        QVERIFY2(showsStraight(picker, swatchAt(picker, QPointF(20, 20)), listed, &seen), qPrintable(seen));

        // The dialog opens on the straight colour; Ok without a change keeps the bytes.
        const std::vector<ArgbColor> before = w.settings()->engineSettings().paletteColors;
        w.dialogs->acceptAsOpened = true;
        editor->findChild<QPushButton*>("pick_color_button")->click();
        QVERIFY2(isBoxShown(w.dialogs->opened), qPrintable(w.dialogs->opened.name(QColor::HexArgb)));
        QVERIFY(w.settings()->engineSettings().paletteColors == before);
        QCOMPARE(w.settings()->paletteColor(box), listed);

        QVERIFY(w.next());
        QTRY_VERIFY(w.model->wizardPage() == WizardPageIdType::ReviewResult
                    || w.model->wizardPage() == WizardPageIdType::ExportResultBasic);
        const QSet<QString> fills = w.savedFills(dir.filePath("boxes-listed.svg"), true);
        QVERIFY2(writesTheBox(fills), qPrintable(describe(fills)));
    }

    // The palette eye-dropper over the box sets the selected colour to the engine's own
    // colour of the box, so that the SVG writes it as the palette from the list does.
    void theEyeDropperTakesAHalfTransparentColourAsThePictureHasIt()
    {
        Window w;
        const int box = w.takeThreeColoursOfTheBoxes(dir.filePath("boxes-dropped.png"));
        QVERIFY(box >= 0);
        auto* editor = w.find<CustomPaletteWidget>("fixed_palette_widget");
        // The cell made white first, so that only the eye-dropper brings the box back.
        w.changeColour(editor, box, Qt::white);
        QCOMPARE(editor->selectedCell(), box);

        LuMainView* view = w.find<LuMainView>("lu_main_view");
        QCOMPARE(view->inputMode(), InputModeType::PaletteEyeDropper);
        const QPoint at = view->mapFromScene(QPointF(115.5, 60.5));
        QVERIFY(view->viewport()->rect().contains(at));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(w.engineBytes(box), kBoxInEngine);
        QVERIFY2(isBoxShown(w.settings()->paletteColor(box)),
                 qPrintable(w.settings()->paletteColor(box).name(QColor::HexArgb)));
        QVERIFY(isBoxShown(editor->picker()->referenceColor()));

        QVERIFY(w.next());
        QTRY_VERIFY(w.model->wizardPage() == WizardPageIdType::ReviewResult
                    || w.model->wizardPage() == WizardPageIdType::ExportResultBasic);
        const QSet<QString> fills = w.savedFills(dir.filePath("boxes-dropped.svg"), true);
        QVERIFY2(writesTheBox(fills), qPrintable(describe(fills)));
    }

    void transparentLogoFlattenedToAPickedColour()
    {
        // The logo with its light background made transparent.
        QImage logo = QImage(samplePicture(QStringLiteral("sample-logo.png"))).convertToFormat(QImage::Format_ARGB32);
        QPoint transparent(-1, -1);
        for (int y = 0; y < logo.height(); ++y)
            for (int x = 0; x < logo.width(); ++x) {
                const QColor c = logo.pixelColor(x, y);
                if (std::min({c.red(), c.green(), c.blue()}) > 225) {
                    logo.setPixelColor(x, y, QColor(255, 255, 255, 0));
                    transparent = QPoint(x, y);
                }
            }
        QVERIFY(transparent.x() >= 0);
        const QString path = dir.filePath("transparent-logo.png");
        QVERIFY(logo.save(path));

        Window w;
        QVERIFY(w.open(path));
        QVERIFY(w.choose(int(WizardModeChoice::Basic)));
        QTRY_COMPARE(w.model->wizardPage(), WizardPageIdType::ImageType);
        QVERIFY(w.choose(LuImageCategoryLogoBlended));
        QCOMPARE(w.model->wizardPage(), WizardPageIdType::Transparency);

        const QColor picked(30, 160, 220);
        w.dialogs->answer = QColor(30, 160, 220, 90);
        w.find<CustomFlattenColorWidget>("flatten_color_widget")->selectColorButton()->click();
        QCOMPARE(w.model->flattenColor(), picked);
        QVERIFY(w.choose(int(TransparencyChoice::FlattenToCustom)));
        QCOMPARE(w.settings()->flattenImageColor(), picked);
        QCOMPARE(QColor::fromRgba(w.model->flattenedPixel(transparent.x(), transparent.y())), picked);

        QCOMPARE(w.model->wizardPage(), WizardPageIdType::InputQualityBlended);
        QVERIFY(w.choose(LuQualityHigh));
        QVERIFY(w.choose(LuPaletteModeFixed));
        QTRY_COMPARE(w.model->wizardPage(), WizardPageIdType::PaletteSelection);
        QVERIFY(w.paletteNames().contains(picked.name()));
        QVERIFY(w.next());
        const QSet<QString> fills = w.savedFills(dir.filePath("flattened.svg"));
        QVERIFY2(fills.contains(picked.name()), qPrintable(describe(fills)));
    }
};

QTEST_MAIN(LuQtPaletteEndToEndTest)
#include "LuQtPaletteEndToEndTest.moc"

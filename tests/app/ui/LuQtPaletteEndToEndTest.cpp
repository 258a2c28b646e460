// The palette pages end to end, through the main window on the anti-aliased sample
// logo: in the basic mode a palette of another size chosen in the list and one colour
// changed in the editor, in the advanced mode a palette of five colours with one
// colour changed; the saved SVG's fills are then exactly colours of that palette, the
// changed one among them. A transparent copy of the logo flattened to a colour picked
// in the Transparency page's dialog has that colour where it was transparent.
#include <QColorDialog>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "CustomFlattenColorWidget.h"
#include "CustomPaletteListView.h"
#include "CustomPaletteListWidget.h"
#include "CustomPaletteView.h"
#include "CustomPaletteWidget.h"
#include "CustomToolButton.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "VectorRenderThread.h"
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

    // The result saved as SVG; the fill colours written.
    QSet<QString> savedFills(const QString& path)
    {
        model->saveFile(path);
        if (!waitUntilIdle(*model))
            return {};
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QSet<QString> fills;
        const QRegularExpression fill(QStringLiteral("fill=\"(#[0-9a-f]{6})\""));
        for (auto it = fill.globalMatch(QString::fromLatin1(file.readAll())); it.hasNext();)
            fills << it.next().captured(1);
        return fills;
    }

    QSet<QString> paletteNames() const
    {
        QSet<QString> names;
        for (int i = 0; i < settings()->paletteSize(); ++i)
            names << settings()->paletteColor(i).name();
        return names;
    }
};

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

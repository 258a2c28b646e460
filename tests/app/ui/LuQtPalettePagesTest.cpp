// The colour pages of the main window: the Transparency page's chooser and its
// picture backgrounds, the fixed Palette Selection page's editor and list, the
// advanced page's Compare and Revert; the eye-droppers through the image view with
// real mouse events (the flatten colour taken once, opaque, on release; the palette
// colour replaced, then blended with Ctrl); and the status bar, which names the image's
// size while the palette search's reduced copy is in the engine.
#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "ColorPickerView.h"
#include "ControllerState.h"
#include "CustomFlattenColorWidget.h"
#include "CustomGroupBox.h"
#include "CustomPaletteListView.h"
#include "CustomPaletteListWidget.h"
#include "CustomPaletteWidget.h"
#include "CustomToolButton.h"
#include "LuMainView.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"
#include "WindowFixture.h"
#include "WizardButton.h"
#include "WizardPage.h"

namespace {

struct Window : ScriptedServicesFirst, WindowFixture<ColorAnsweringDialogs>
{
    MainModel* model = window.model();
    LuMainView* view = find<LuMainView>("lu_main_view");

    Window()
        : WindowFixture(SettingsStore::Own)
    {}
    ~Window()
    {
        model->cancelTask();
        waitUntilIdle(*model);
    }

    VectorizationSettings* settings() const { return model->currentSettings(); }
    WizardButton* transparencyChoice(TransparencyChoice choice) const
    {
        return page(WizardPageIdType::Transparency)->buttons().at(int(choice));
    }

    // A picture shown in the view at scale 4 from its top-left corner.
    bool showPicture(const QImage& picture)
    {
        model->setImageFromClipboardImage(picture);
        window.resize(1100, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        view->setScale(4, true);
        view->setCenter(QPointF(picture.width() / 2.0, picture.height() / 2.0));
        return model->haveImage();
    }
    QPoint at(double x, double y) const { return view->mapFromScene(QPointF(x, y)); }
    // A move onto an image point; a move to where the pointer already is sends nothing,
    // so it comes from a neighbouring point.
    void hover(double x, double y) const
    {
        QTest::mouseMove(view->viewport(), at(x, y) + QPoint(7, 7));
        QTest::mouseMove(view->viewport(), at(x, y));
    }
};

// A white picture with a dark red square in the middle and a transparent band at the top.
QImage picture()
{
    QImage image = twoColourPicture(60, 40, QColor(250, 250, 250), QColor(150, 20, 30));
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 60; ++x)
            image.setPixelColor(x, y, QColor(0, 200, 0, 0));
    return image;
}

void takePalette(VectorizationSettings* s, int n)
{
    for (int j = 0; j < n; ++j)
        s->setPaletteListColor(n, j, QColor::fromHsv(40 * j, 150, 220), 1.0f);
    s->setPaletteFromList(n - 1);
}

} // namespace

class LuQtPalettePagesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ModelUnderTest::prepareProcess(); }

    void pagesCarryTheirBoxes()
    {
        Window w;
        auto* chooser = w.find<CustomFlattenColorWidget>("flatten_color_widget");
        QVERIFY(chooser);
        QVERIFY(w.page(WizardPageIdType::Transparency)->isAncestorOf(chooser));
        QCOMPARE(w.find<CustomGroupBox>("custom_color_box")->title(), QString("Change Custom Color"));
        QVERIFY(w.find<CustomGroupBox>("custom_color_box")->isAncestorOf(chooser));
        // Black until the user picks, without telling anyone.
        QCOMPARE(chooser->referenceColor(), QColor(Qt::black));
        QVERIFY(w.transparencyChoice(TransparencyChoice::FlattenToWhite)
                    ->iconLabel()
                    ->styleSheet()
                    .contains("background-color: white"));

        WizardPage* fixed = w.page(WizardPageIdType::PaletteSelection);
        QVERIFY(fixed->isAncestorOf(w.find<CustomPaletteWidget>("fixed_palette_widget")));
        QVERIFY(fixed->isAncestorOf(w.find<CustomPaletteListWidget>("palette_list_widget")));

        auto* box = w.find<CustomGroupBox>("palette_selection_box");
        QVERIFY(box);
        QCOMPARE(box->title(), QString("Palette Selection"));
        QVERIFY(box->isAncestorOf(w.find<CustomPaletteWidget>("advanced_palette_widget")));
        auto* compare = w.find<QPushButton>("compare_palette_button");
        auto* revert = w.find<QPushButton>("revert_palette_button");
        QVERIFY(box->isAncestorOf(compare) && box->isAncestorOf(revert));
        QCOMPARE(compare->text(), QString("Compare"));
        QCOMPARE(revert->text(), QString("Revert"));
        QVERIFY(!revert->isEnabled());
    }

    // Compare is offered while the palette holds a colour; Revert once the palette was
    // edited, and it brings back the palette taken from the list.
    void compareAndRevertFollowThePalette()
    {
        Window w;
        auto* compare = w.find<QPushButton>("compare_palette_button");
        auto* revert = w.find<QPushButton>("revert_palette_button");
        QVERIFY(!compare->isEnabled());
        takePalette(w.settings(), 4);
        QVERIFY(compare->isEnabled());
        QVERIFY(!revert->isEnabled());
        const QColor taken = w.settings()->paletteColor(2);
        w.settings()->setPaletteColor(2, QColor(1, 2, 3));
        QVERIFY(revert->isEnabled());
        revert->click();
        QCOMPARE(w.settings()->paletteColor(2), taken);
        QVERIFY(!revert->isEnabled());
        w.settings()->clearPalettesAndRecommendations();
        QVERIFY(!compare->isEnabled());
    }

    // The custom colour tints the custom choice's picture; when that choice is taken the
    // image is flattened to it.
    void theCustomColourTintsItsChoiceAndFlattens()
    {
        Window w;
        w.window.setFlattenImageCustomColor(QColor(10, 20, 30));
        QVERIFY(w.transparencyChoice(TransparencyChoice::FlattenToCustom)
                    ->iconLabel()
                    ->styleSheet()
                    .contains("rgba(10,20,30,255)"));
        QCOMPARE(w.settings()->flattenImageMode(), int(FlattenImageModePreserve));

        w.model->setFlattenImage(FlattenImageCommandType::FlattenToCustom, QColor(10, 20, 30));
        w.find<CustomFlattenColorWidget>("flatten_color_widget")->setFromQuickColor(4);
        QCOMPARE(w.settings()->flattenImageColor(), QColor(0x80, 0x80, 0x80));
        QCOMPARE(w.model->flattenColor(), QColor(0x80, 0x80, 0x80));
    }

    // Before any pick the custom choice flattens to opaque black, never to an invalid
    // or transparent colour; the page shows that colour when it opens.
    void theCustomChoiceStartsWithOpaqueBlack()
    {
        Window w;
        QVERIFY(w.showPicture(picture()));
        w.model->setWizardPage(WizardPageIdType::Transparency);
        QCOMPARE(w.find<CustomFlattenColorWidget>("flatten_color_widget")->referenceColor(), QColor(Qt::black));
        QVERIFY(w.transparencyChoice(TransparencyChoice::FlattenToCustom)
                    ->iconLabel()
                    ->styleSheet()
                    .contains("rgba(0,0,0,255)"));
        w.model->processButtonPress(int(TransparencyChoice::FlattenToCustom));
        QCOMPARE(w.settings()->flattenImageMode(), int(FlattenImageModeCustom));
        QCOMPARE(w.settings()->flattenImageColor(), QColor(0, 0, 0, 255));
        // The transparent band is now black to the engine.
        QCOMPARE(w.model->flattenedPixel(5, 1), qRgba(0, 0, 0, 255));
    }

    // Eye Dropper puts the view in its flatten mode; moving only changes the sample,
    // the release takes the pixel opaque, once, and ends the mode.
    void theFlattenEyeDropperTakesOneOpaqueColourOnRelease()
    {
        Window w;
        QVERIFY(w.showPicture(picture()));
        w.model->setWizardPage(WizardPageIdType::Transparency);
        auto* chooser = w.find<CustomFlattenColorWidget>("flatten_color_widget");
        QSignalSpy changed(chooser, &CustomFlattenColorWidget::flattenColorChanged);
        QTest::mouseClick(chooser->eyeDropperButton(), Qt::LeftButton);
        QCOMPARE(w.view->inputMode(), InputModeType::FlattenEyeDropper);

        w.hover(30.5, 20.5);
        QCOMPARE(chooser->picker()->sampleColor(), QColor(150, 20, 30));
        QCOMPARE(chooser->referenceColor(), QColor(Qt::black));
        QCOMPARE(changed.count(), 0);

        // Over the transparent band the colour is taken without its alpha.
        QTest::mousePress(w.view->viewport(), Qt::LeftButton, {}, w.at(10.5, 1.5));
        QTest::mouseRelease(w.view->viewport(), Qt::LeftButton, {}, w.at(10.5, 1.5));
        QCOMPARE(changed.count(), 1);
        const QColor taken = changed.at(0).at(0).value<QColor>();
        QCOMPARE(taken.alpha(), 255);
        QCOMPARE(chooser->referenceColor(), taken);
        QCOMPARE(w.model->flattenColor(), taken);
        QCOMPARE(w.view->inputMode(), InputModeType::Pan);
        QVERIFY(!chooser->eyeDropperButton()->isChecked());

        // Leaving the page while the eye-dropper is on ends it.
        QTest::mouseClick(chooser->eyeDropperButton(), Qt::LeftButton);
        QCOMPARE(w.view->inputMode(), InputModeType::FlattenEyeDropper);
        w.model->setWizardPage(WizardPageIdType::PaletteSelection);
        QCOMPARE(w.view->inputMode(), InputModeType::Pan);
        QVERIFY(!chooser->eyeDropperButton()->isChecked());
    }

    // Selecting a cell puts the view in its palette eye-dropper mode; a click replaces
    // the colour, Ctrl-clicks blend it in, and deselecting ends the mode.
    void thePaletteEyeDropperEditsTheSelectedColour()
    {
        Window w;
        QVERIFY(w.showPicture(picture()));
        takePalette(w.settings(), 3);
        w.model->setWizardPage(WizardPageIdType::PaletteSelection);
        auto* editor = w.find<CustomPaletteWidget>("fixed_palette_widget");
        editor->setSelectedColor(1);
        QCOMPARE(w.view->inputMode(), InputModeType::PaletteEyeDropper);

        w.hover(30.5, 20.5);
        QCOMPARE(editor->picker()->sampleColor(), QColor(150, 20, 30));
        QVERIFY(!w.settings()->paletteEdited());

        QTest::mouseClick(w.view->viewport(), Qt::LeftButton, {}, w.at(30.5, 20.5));
        QCOMPARE(w.settings()->paletteColor(1), QColor(150, 20, 30));
        QTest::mouseClick(w.view->viewport(), Qt::LeftButton, Qt::ControlModifier, w.at(5.5, 30.5));
        const QColor blended = w.settings()->paletteColor(1);
        QVERIFY(qAbs(blended.red() - 200) <= 1 && qAbs(blended.green() - 135) <= 1 && qAbs(blended.blue() - 140) <= 1);
        QCOMPARE(editor->blendCount(), 2);
        // A move without the button held changes nothing more.
        w.hover(30.5, 20.5);
        QCOMPARE(w.settings()->paletteColor(1), blended);

        editor->setSelectedColor(1);
        QCOMPARE(w.view->inputMode(), InputModeType::Pan);
    }

    // A double click on a row takes its palette and moves on, as Next does.
    void aDoubleClickedRowIsTakenAndTheWizardMovesOn()
    {
        Window w;
        QVERIFY(w.showPicture(picture()));
        for (int n = 2; n <= 5; ++n)
            for (int j = 0; j < n; ++j)
                w.settings()->setPaletteListColor(n, j, QColor::fromHsv(60 * j, 200, 200), float(n));
        w.model->setWizardPage(WizardPageIdType::PaletteSelection);
        auto* list = w.find<CustomPaletteListWidget>("palette_list_widget");
        list->addedEntryToPaletteList();
        QWidget* rows = list->view()->viewport();
        // As the window system sends it: a click, then the double click.
        const QPoint row = list->view()->mapFromScene(QPointF(100, 3 * 28 + 10));
        QTest::mouseClick(rows, Qt::LeftButton, {}, row);
        QTest::mouseDClick(rows, Qt::LeftButton, {}, row);
        QCOMPARE(w.settings()->paletteSize(), 4);
        QVERIFY(waitUntilIdle(*w.model));
        QTRY_VERIFY(w.model->haveSegmentation());
        QVERIFY(w.model->wizardPage() != WizardPageIdType::PaletteSelection);
    }

    // The status bar's colour count follows the palette editor's Add and Delete.
    void statusBarCountsTheColoursOfAnEditedPalette()
    {
        Window w;
        w.model->setImageFromClipboardImage(picture());
        w.settings()->setImageCategory(LuImageCategoryLogoFlat);
        w.settings()->setPaletteMode(LuPaletteModeFixed);
        takePalette(w.settings(), 4);
        w.model->setWizardPage(WizardPageIdType::PaletteSelection);
        const auto status = [&w] { return w.statusMessageLabel()->text(); };
        QVERIFY2(status().contains("4 colors"), qPrintable(status()));
        auto* editor = w.find<CustomPaletteWidget>("fixed_palette_widget");
        editor->addButton()->click();
        QVERIFY2(status().contains("5 colors"), qPrintable(status()));
        for (int n : {4, 3}) {
            editor->setSelectedColor(0);
            editor->deleteButton()->click();
            QVERIFY2(status().contains(QStringLiteral("%1 colors").arg(n)), qPrintable(status()));
        }
    }

    // The palette search works on a reduced copy of a large image; the status bar still
    // names the image's own size.
    void statusBarNamesTheImageSizeAfterThePaletteSearch()
    {
        Window w;
        const QImage logo(samplePicture(QStringLiteral("sample-logo.png")));
        QVERIFY(!logo.isNull());
        w.model->setImageFromClipboardImage(logo.scaled(960, 720));
        VectorizationSettings* s = w.settings();
        s->setImageCategory(LuImageCategoryLogoBlended);
        s->setImageQuality(LuQualityHigh);
        s->setPaletteMode(LuPaletteModeFixed);
        w.model->setWizardPage(WizardPageIdType::StartPaletteSearch);
        QVERIFY(waitUntilIdle(*w.model));
        QTRY_COMPARE(w.model->wizardPage(), WizardPageIdType::PaletteSelection);
        QVERIFY(w.model->controllerState().labelMapWidth() < 960);
        QVERIFY2(w.statusMessageLabel()->text().startsWith("960x720 (0.7 megapixel)"),
                 qPrintable(w.statusMessageLabel()->text()));
        // The list shows what the search found, the best marked.
        auto* list = w.find<CustomPaletteListWidget>("palette_list_widget");
        int best = 0;
        for (int row = 1; row < CustomPaletteListWidget::kRows; ++row)
            best += list->marker(row) == CustomPaletteListWidget::Marker::Best ? 1 : 0;
        QVERIFY(best >= 1);
    }
};

QTEST_MAIN(LuQtPalettePagesTest)
#include "LuQtPalettePagesTest.moc"

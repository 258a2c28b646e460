// The flatten colour chooser: the colour line, the quick colours, the Eye Dropper
// toggle, silent and signalling colour changes, the colour dialog's Ok (taken opaque)
// and Cancel, and the chosen colour reaching the model.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QColorDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "ColorPickerView.h"
#include "CustomFlattenColorWidget.h"
#include "CustomToolButton.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "VectorRenderThread.h"

// The private ModelUnderTest base supplies the `model` member that linkToModel connects to and
// that the model checks read; its helpers are called from the Qt Test hooks below.
class CustomFlattenColorWidgetTest : public QObject, private ModelUnderTest
{
    Q_OBJECT

    // As the window wires it: the chosen colour becomes the model's custom flatten colour.
    void linkToModel(CustomFlattenColorWidget& w)
    {
        // Only tests that call this see the model follow the widget. The dialog test relies on it
        // twice: the signalling setter at the start pushes (10,20,30) into the model, and Ok
        // pushes the dialog's colour.
        connect(&w, &CustomFlattenColorWidget::flattenColorChanged, model.get(),
                &MainModel::setCustomFlattenImageColor);
    }

private slots:
    // Qt Test runs initTestCase once, and init and cleanup around every test function, so each
    // test gets a model of its own.
    void initTestCase() { prepareProcess(); }
    void init() { makeModel(); }
    void cleanup() { destroyModel(); }

    // Each component is right-aligned in three places and the hex is lower case. For example, 1
    // reads "  1" and 22 reads " 22", giving "#01160a" for (1, 22, 10).
    void colourTextPadsEachComponentToThreePlaces_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("text");
        QTest::newRow("red") << QColor(255, 0, 0) << "hex: #ff0000,  r: 255, g:   0, b:   0";
        QTest::newRow("small values") << QColor(1, 22, 10) << "hex: #01160a,  r:   1, g:  22, b:  10";
    }

    void colourTextPadsEachComponentToThreePlaces()
    {
        QFETCH(QColor, color);
        QFETCH(QString, text);
        // colorText is static, so these rows need no widget.
        QCOMPARE(CustomFlattenColorWidget::colorText(color), text);
    }

    // Quick colour 4 is grey: swatches, text, one signal and the model's colour.
    void quickColourFourIsGrey()
    {
        CustomFlattenColorWidget w(nullptr);
        linkToModel(w);
        QSignalSpy changed(&w, &CustomFlattenColorWidget::flattenColorChanged);
        QSignalSpy mode(&w, &CustomFlattenColorWidget::eyeDropperModeChanged);
        // QButtonGroup::button(4) looks a swatch up by its group id, not by its place in
        // buttons().
        QCOMPARE(w.quickColorGroup()->buttons().size(), 8);
        w.quickColorGroup()->button(4)->click();
        QVERIFY(w.colorLabel()->text().startsWith("hex: #808080"));
        QCOMPARE(w.referenceColor(), QColor(0x80, 0x80, 0x80));
        QCOMPARE(w.picker()->sampleColor(), QColor(0x80, 0x80, 0x80));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor("#808080"));
        // A quick colour also reports the eye-dropper as off, once, even though it was never
        // switched on here.
        QCOMPARE(mode.count(), 1);
        QCOMPARE(mode.at(0).at(0).toBool(), false);
        QCOMPARE(model->flattenColor(), QColor("#808080"));
    }

    void eyeDropperButtonTogglesTheMode()
    {
        CustomFlattenColorWidget w(nullptr);
        QSignalSpy mode(&w, &CustomFlattenColorWidget::eyeDropperModeChanged);
        w.eyeDropperButton()->click();
        QVERIFY(w.eyeDropperButton()->isChecked());
        w.eyeDropperButton()->click();
        QVERIFY(!w.eyeDropperButton()->isChecked());
        QCOMPARE(mode.count(), 2);
        QCOMPARE(mode.at(0).at(0).toBool(), true);
        QCOMPARE(mode.at(1).at(0).toBool(), false);
    }

    void silentColourChangeSendsNothing()
    {
        CustomFlattenColorWidget w(nullptr);
        QSignalSpy changed(&w, &CustomFlattenColorWidget::flattenColorChanged);
        QSignalSpy mode(&w, &CustomFlattenColorWidget::eyeDropperModeChanged);
        // A false second argument sets the colour without emitting either signal.
        w.setReferenceAndSampleColor(QColor(0, 128, 255), false);
        QCOMPARE(w.referenceColor(), QColor(0, 128, 255));
        QVERIFY(w.colorLabel()->text().startsWith("hex: #0080ff"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(mode.count(), 0);
        // The text follows a sample, and comes back to the chosen colour when the
        // eye-dropper ends.
        w.setEyeDropperMode(true, false);
        // While the eye-dropper is on, a sample moves the label but leaves the reference colour
        // alone.
        w.setSampleColor(Qt::red);
        QVERIFY(w.colorLabel()->text().startsWith("hex: #ff0000"));
        QCOMPARE(w.referenceColor(), QColor(0, 128, 255));
        w.setEyeDropperMode(false, false);
        // Ending the eye-dropper puts the picker's sample back to the reference colour.
        QCOMPARE(w.picker()->sampleColor(), QColor(0, 128, 255));
        QVERIFY(w.colorLabel()->text().startsWith("hex: #0080ff"));
    }

    // Select Color ends the eye-dropper, opens the dialog on the chosen colour; Cancel
    // keeps it, Ok takes the dialog's colour with full alpha.
    void colourDialogCancelKeepsAndOkTakesOpaque()
    {
        CustomFlattenColorWidget w(nullptr);
        linkToModel(w);
        // This emits, but before the spies exist, so it is not counted. Its only visible trace is
        // the model's colour checked after Cancel.
        w.setReferenceAndSampleColor(QColor(10, 20, 30), true);
        QColor opened;
        bool alphaShown = false;
        int answer = QDialog::Rejected;
        // The runner takes the place of running the dialog. The lambda captures `answer` by
        // reference, so the change to Accepted further down applies to the second click. Setting
        // alpha 60 shows whether Ok forces the colour opaque.
        w.setDialogRunner([&](QDialog* dialog) {
            auto* colors = qobject_cast<QColorDialog*>(dialog);
            opened = colors->currentColor();
            alphaShown = colors->testOption(QColorDialog::ShowAlphaChannel);
            colors->setCurrentColor(QColor(200, 100, 50, 60));
            return answer;
        });
        // The eye-dropper is switched on before the spies are made, so the single mode signal
        // counted later comes from Select Color ending it.
        w.eyeDropperButton()->click();
        QSignalSpy changed(&w, &CustomFlattenColorWidget::flattenColorChanged);
        QSignalSpy mode(&w, &CustomFlattenColorWidget::eyeDropperModeChanged);
        w.selectColorButton()->click();
        QCOMPARE(opened, QColor(10, 20, 30));
        // The dialog shows the alpha channel, yet the accepted colour is still taken with alpha
        // 255.
        QVERIFY(alphaShown);
        QCOMPARE(w.referenceColor(), QColor(10, 20, 30));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!w.eyeDropperButton()->isChecked());
        QCOMPARE(mode.count(), 1);
        QCOMPARE(mode.at(0).at(0).toBool(), false);
        QCOMPARE(model->flattenColor(), QColor(10, 20, 30));

        answer = QDialog::Accepted;
        w.selectColorButton()->click();
        QCOMPARE(changed.count(), 1);
        // The alpha 60 set in the dialog arrives as 255.
        QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(200, 100, 50, 255));
        QCOMPARE(w.referenceColor(), QColor(200, 100, 50, 255));
        QCOMPARE(model->flattenColor(), QColor(200, 100, 50, 255));
    }
};

// QTEST_MAIN provides main(). The .moc include is needed because a Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(CustomFlattenColorWidgetTest)
#include "CustomFlattenColorWidgetTest.moc"

// The GUI thread's copy of the controller answers every up-to-date question as the
// controller itself does, for the settings of the last run and for changed ones.
#include <QtTest>

#include "ControllerState.h"
#include "ImageLibrary.h"
#include "LuController.h"
#include "ModelTestSupport.h"

#include <QFile>

#include <functional>

namespace {

// Settings for a logo with blended edges and a flexible palette. They are used both for the run in
// initTestCase and as the starting point of every comparison.
LuVectorizationSettings logoSettings()
{
    LuVectorizationSettings s;
    s.imageCategory = LuImageCategoryLogoBlended;
    s.paletteMode = LuPaletteModeFlexible;
    return s;
}

} // namespace

class ControllerStateTest : public QObject
{
    Q_OBJECT

    LuController controller;
    // Filled once by refresh in initTestCase and never refreshed again. Every later slot compares
    // this copy against the same controller, so the slots depend on initTestCase having run first.
    ControllerState state;

private slots:
    // Each stage must return 0, and they run in order: load, palette search, segmentation,
    // smoothing, Bezier fitting. Only then is the copy refreshed, so it holds the finished run.
    void initTestCase()
    {
        ImageLibrary::initialise();
        QFile file(samplePicture(QStringLiteral("sample-logo.png")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(controller.loadImageData(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())),
                 0);
        const LuVectorizationSettings s = logoSettings();
        QCOMPARE(controller.findPalettes(s, 2, 4), 0);
        QCOMPARE(controller.segmentImage(s), 0);
        QCOMPARE(controller.smoothContours(s), 0);
        QCOMPARE(controller.fitBeziers(s), 0);
        state.refresh(controller);
    }

    // Each row alters the base settings in one way before both sides are asked the same questions.
    // The first row leaves them exactly as last run.
    void answersLikeTheController_data()
    {
        using Change = std::function<void(LuVectorizationSettings&)>;
        QTest::addColumn<Change>("change");
        QTest::newRow("the last run's settings") << Change([](LuVectorizationSettings&) {});
        QTest::newRow("another category") << Change([](LuVectorizationSettings& s) { s.imageCategory = 2; });
        QTest::newRow("another quality") << Change([](LuVectorizationSettings& s) { s.imageQuality = 0; });
        QTest::newRow("flatten colour") << Change([](LuVectorizationSettings& s) {
            s.flattenImageMode = 2;
            s.flattenImageColor = {1.0f, 0.5f, 0.5f, 0.5f};
        });
        QTest::newRow("advanced smoothing") << Change([](LuVectorizationSettings& s) {
            s.useAdvancedMode = true;
            s.advancedSettings.contourSmoothness = 3;
        });
        // Changes only an advanced value, without setting useAdvancedMode.
        QTest::newRow("basic ignores advanced values")
            << Change([](LuVectorizationSettings& s) { s.advancedSettings.curveComplexity = 1; });
    }

    void answersLikeTheController()
    {
        QFETCH(std::function<void(LuVectorizationSettings&)>, change);
        LuVectorizationSettings s = logoSettings();
        change(s);
        QCOMPARE(state.needsSegmentation(s), controller.needsSegmentation(s, nullptr));
        QCOMPARE(state.segmentationEditsChanged(s), controller.segmentationEditsChanged(s, nullptr));
        QCOMPARE(state.needsContourSmoothing(s), controller.needsContourSmoothing(s, nullptr));
        QCOMPARE(state.needsBezierFitting(s), controller.needsBezierFitting(s, nullptr));
        // Compares the palette-search answer for the colour-count pairs (1, 2) through (6, 7).
        for (int first = 1; first <= 6; ++first)
            QCOMPARE(state.needsPaletteSearch(s, first, first + 1),
                     controller.needsPaletteSearch(s, first, first + 1, nullptr, false));
    }

    void copiesTheFoundPalettesAndTheCounts()
    {
        // For palette slot k, compares colour indices 0 through k. Colour and count are compared
        // only where both sides return 0; otherwise only the return codes must agree.
        for (int k = 0; k < ControllerState::kPaletteSlots; ++k) {
            for (int i = 0; i <= k; ++i) {
                ArgbColor a{}, b{};
                float ca = 0, cb = 0;
                const int ra = state.foundPaletteColor(k, i, a, ca);
                QCOMPARE(ra, controller.foundPaletteColor(k, i, b, cb));
                if (ra == 0) {
                    QCOMPARE(a, b);
                    QCOMPARE(ca, cb);
                }
            }
        }
        // 480 is the width of sample-logo.png as loaded. A positive curve count shows the fitting
        // result was copied.
        QCOMPARE(state.imageWidth(), 480);
        QCOMPARE(state.shapeCount(), controller.shapeCount());
        QVERIFY(state.curveCount() > 0);
        // Equal segmentation signatures show the copy kept the settings of the run in
        // initTestCase.
        QCOMPARE(state.lastRunSettings().segmentationSignature(), logoSettings().segmentationSignature());
    }
};

QTEST_MAIN(ControllerStateTest)
#include "ControllerStateTest.moc"

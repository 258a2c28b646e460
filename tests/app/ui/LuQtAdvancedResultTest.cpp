// The advanced mode end to end on the bundled anti-aliased logo, as a user walks it:
// the advanced choice, the palette, segmentation and path smoothing pages with Next
// (which updates a stage after a change), Back to an earlier page, a control changed,
// and the result saved as SVG each time. The saved files, read as XML, show what each
// control is for: more colours, more regions, fewer curve segments, other contours.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "AdvancedPalettePanel.h"
#include "CustomRadioGroup.h"
#include "CustomSlider.h"
#include "CustomSpinner.h"
#include "CustomTimerCheckBox.h"
#include "CustomToolButton.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "PathSmoothingPanel.h"
#include "SegmentationSettingsPanel.h"
#include "TemporarySettingsStore.h"
#include "VectorRenderThread.h"
#include "VectorResultFixture.h"
#include "VectorizationSettings.h"
#include "WindowFixture.h"
#include "WizardButton.h"
#include "WizardPage.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>

#include <memory>

using Page = WizardPageIdType;

namespace {

// What an SVG file holds, counted from its XML.
struct SvgCounts
{
    int regions = 0;
    int colours = 0;
    int curves = 0;
    QStringList outlines;
};

SvgCounts countSvg(const QString& fileName)
{
    SvgCounts counts;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return counts;
    QXmlStreamReader xml(&file);
    QSet<QString> fills;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("path"))
            continue;
        ++counts.regions;
        fills.insert(xml.attributes().value(QStringLiteral("fill")).toString().toLower());
        const QString d = xml.attributes().value(QStringLiteral("d")).toString();
        counts.outlines << d;
        for (const QString& token : d.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            counts.curves += token == QLatin1String("C") || token == QLatin1String("c");
    }
    counts.colours = int(fills.size());
    return xml.hasError() ? SvgCounts{} : counts;
}

class AdvancedRun : public WindowFixture<>
{
public:
    // Loads the logo and chooses the advanced mode; Next then leads to the palette page.
    bool start(const QString& picture)
    {
        // Next updates each stage; the boxes' own updates are tested elsewhere.
        for (CustomTimerCheckBox* box : {find<AdvancedPalettePanel>("palettePanel")->autoUpdateBox(),
                                         find<SegmentationSettingsPanel>("segmentationPanel")->autoUpdateBox(),
                                         find<PathSmoothingPanel>("pathSmoothingPanel")->autoUpdateBox()})
            box->setChecked(false);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        model().setImageFilename(picture);
        if (!VectorResultFixture::waitIdle(model()) || model().wizardPage() != Page::WizardMode)
            return false;
        QTest::mouseClick(page(Page::WizardMode)->buttons().at(int(WizardModeChoice::Advanced)), Qt::LeftButton);
        return VectorResultFixture::waitIdle(model()) && model().wizardPage() == Page::PaletteSelectionAdvanced;
    }

    // Presses Next (an update first where a stage is out of date) until the page shows.
    bool nextUntil(Page wanted)
    {
        for (int presses = 0; presses < 12 && model().wizardPage() != wanted; ++presses) {
            if (!nextButton()->isEnabled())
                return false;
            QTest::mouseClick(nextButton(), Qt::LeftButton);
            if (!VectorResultFixture::waitIdle(model()))
                return false;
        }
        return model().wizardPage() == wanted;
    }

    bool backUntil(Page wanted)
    {
        for (int presses = 0; presses < 8 && model().wizardPage() != wanted; ++presses)
            QTest::mouseClick(backButton(), Qt::LeftButton);
        return model().wizardPage() == wanted;
    }

    // Walks to the export page and saves the result.
    SvgCounts save(const QString& fileName)
    {
        if (!nextUntil(Page::ExportResultAdvanced))
            return {};
        model().saveVectorFiles({fileName});
        if (!VectorResultFixture::waitIdle(model()))
            return {};
        return countSvg(fileName);
    }

    // Clicks into the spinner's field, replaces its number and presses Return.
    void typeInto(CustomSpinner* spinner, int value)
    {
        QLineEdit* field = spinner->lineEdit();
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QString::number(value));
        QTest::keyClick(field, Qt::Key_Return);
    }

    void slideTo(CustomSlider* slider, int value)
    {
        const Qt::Key key = value < slider->value() ? Qt::Key_Left : Qt::Key_Right;
        while (slider->value() != value)
            QTest::keyClick(slider->slider(), key);
    }
};

} // namespace

class LuQtAdvancedResultTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TemporarySettingsStore> store;

private slots:
    void initTestCase() { MainModel::registerMetaTypes(); }
    void init() { store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { store.reset(); }

    void eachControlShowsInTheSavedSvg()
    {
        QTemporaryDir folder;
        AdvancedRun run;
        QVERIFY(run.start(samplePicture(QStringLiteral("sample-logo.png"))));
        AdvancedPalettePanel* palette = run.find<AdvancedPalettePanel>("palettePanel");
        SegmentationSettingsPanel* segmentation = run.find<SegmentationSettingsPanel>("segmentationPanel");
        PathSmoothingPanel* contours = run.find<PathSmoothingPanel>("pathSmoothingPanel");

        // A fixed palette of three colours, a simple segmentation.
        QTest::mouseClick(palette->colorModeRadio()->buttons().at(0), Qt::LeftButton);
        run.typeInto(palette->colorCountSpinner(), 3);
        QCOMPARE(run.model().currentSettings()->advNumColors(), 3);
        QVERIFY(run.nextUntil(Page::ImageSegmentation));
        run.slideTo(segmentation->complexitySlider(), 2);
        const SvgCounts base = run.save(folder.filePath(QStringLiteral("base.svg")));
        QVERIFY(base.regions > 0);
        QCOMPARE(base.colours, 3);

        // More colours in the palette.
        QVERIFY(run.backUntil(Page::PaletteSelectionAdvanced));
        run.typeInto(palette->colorCountSpinner(), 6);
        const SvgCounts moreColours = run.save(folder.filePath(QStringLiteral("colours.svg")));
        QVERIFY2(moreColours.colours > base.colours,
                 qPrintable(QStringLiteral("%1 colours, before %2").arg(moreColours.colours).arg(base.colours)));

        // Flexible colours keeping the anti-aliased edges' own segments (no artifact
        // rejection, which would dissolve them), then a more complex segmentation.
        QVERIFY(run.backUntil(Page::PaletteSelectionAdvanced));
        QTest::mouseClick(palette->colorModeRadio()->buttons().at(1), Qt::LeftButton);
        QVERIFY(run.nextUntil(Page::ImageSegmentation));
        QTest::mouseClick(segmentation->artifactRejectionRadio()->buttons().at(0), Qt::LeftButton);
        QCOMPARE(run.model().currentSettings()->advAntiAliasingRejection(), 2);
        const SvgCounts flexible = run.save(folder.filePath(QStringLiteral("flexible.svg")));
        QVERIFY(run.backUntil(Page::ImageSegmentation));
        run.slideTo(segmentation->complexitySlider(), 8);
        const SvgCounts moreRegions = run.save(folder.filePath(QStringLiteral("regions.svg")));
        QVERIFY2(moreRegions.regions > flexible.regions,
                 qPrintable(QStringLiteral("%1 regions, before %2").arg(moreRegions.regions).arg(flexible.regions)));

        // Simpler curves.
        QVERIFY(run.backUntil(Page::PathSmoothing));
        run.slideTo(contours->curveComplexitySlider(), 1);
        const SvgCounts fewerCurves = run.save(folder.filePath(QStringLiteral("curves.svg")));
        QCOMPARE(fewerCurves.regions, moreRegions.regions);
        QVERIFY2(fewerCurves.curves < moreRegions.curves,
                 qPrintable(QStringLiteral("%1 curves, before %2").arg(fewerCurves.curves).arg(moreRegions.curves)));

        // The contours without the anti-aliasing engine.
        QVERIFY(run.backUntil(Page::PathSmoothing));
        QVERIFY(contours->contourAntiAliasingBox()->isChecked());
        QTest::mouseClick(contours->contourAntiAliasingBox(), Qt::LeftButton, {},
                          QPoint(8, contours->contourAntiAliasingBox()->height() / 2));
        QVERIFY(!run.model().currentSettings()->advUseContourAa());
        const SvgCounts plain = run.save(folder.filePath(QStringLiteral("plain.svg")));
        QCOMPARE(plain.regions, fewerCurves.regions);
        QVERIFY(plain.outlines != fewerCurves.outlines);
    }
};

QTEST_MAIN(LuQtAdvancedResultTest)
#include "LuQtAdvancedResultTest.moc"

// The advanced pages' controls: each one changes the current settings value it stands
// for (a table of spins, slides and clicks), the pages show the model's values without
// sending them back, the boxes that depend on the colour mode, and the auto-update
// boxes, which re-run their own stage once after a change on their page, never on
// another page, and once more after a run that a later change overtook.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include "AdvancedPalettePanel.h"
#include "CustomGroupBox.h"
#include "CustomRadioGroup.h"
#include "CustomSlider.h"
#include "CustomSpinner.h"
#include "CustomTimerCheckBox.h"
#include "LuController.h"
#include "MainModel.h"
#include "PathSmoothingPanel.h"
#include "SegmentationSettingsPanel.h"
#include "TemporarySettingsStore.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorResultFixture.h"
#include "VectorizationSettings.h"
#include "WindowFixture.h"

#include <QMessageBox>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

using Page = WizardPageIdType;

namespace {

struct Window : WindowFixture<>
{
    VectorizationSettings& settings() const { return *window.model()->currentSettings(); }
    QList<CustomTimerCheckBox*> autoUpdateBoxes() const
    {
        return {find<AdvancedPalettePanel>("palettePanel")->autoUpdateBox(),
                find<SegmentationSettingsPanel>("segmentationPanel")->autoUpdateBox(),
                find<PathSmoothingPanel>("pathSmoothingPanel")->autoUpdateBox()};
    }
};

// The user's gesture on a control, found by its object name on the window.
enum class Gesture { SpinUp, SlideRight, Click };

// The settings value a control stands for.
enum class Field {
    PaletteMode,
    NumColors,
    ColorSensitivity,
    PaletteAa,
    SegmentationComplexity,
    MinPixels,
    ArtifactRejection,
    ClusterColors,
    Smoothness,
    SharpCorners,
    ContourAa,
    CurveComplexity,
};

int valueOf(const VectorizationSettings& s, Field field)
{
    switch (field) {
    case Field::PaletteMode: return s.paletteMode();
    case Field::NumColors: return s.advNumColors();
    case Field::ColorSensitivity: return s.advColorSensitivity();
    case Field::PaletteAa: return s.advUsePaletteAa();
    case Field::SegmentationComplexity: return s.advSegmentationComplexity();
    case Field::MinPixels: return s.advMinNumPixels();
    case Field::ArtifactRejection: return s.advAntiAliasingRejection();
    case Field::ClusterColors: return s.advClusterColors();
    case Field::Smoothness: return s.advContourSmoothness();
    case Field::SharpCorners: return s.advDetectSharpCorners();
    case Field::ContourAa: return s.advUseContourAa();
    case Field::CurveComplexity: return s.advCurveComplexity();
    }
    return -1;
}

struct ControlCase
{
    const char* name;
    Page page;
    const char* objectName;
    Gesture gesture;
    // For a radio group: the label of the button clicked.
    const char* label;
    Field field;
    int shownBefore;
    int after;
};

// Starting from the engine's defaults (palette mode 1: the generation box is shown;
// flexible palettes are chosen first where the clustering box needs them).
const ControlCase kControls[] = {
    {.name = "colour mode flexible",
     .page = Page::PaletteSelectionAdvanced,
     .objectName = "color_mode_radio",
     .gesture = Gesture::Click,
     .label = "Flexible Colors",
     .field = Field::PaletteMode,
     .shownBefore = 1,
     .after = 2},
    {.name = "colour count",
     .page = Page::PaletteSelectionAdvanced,
     .objectName = "color_count_spinner",
     .gesture = Gesture::SpinUp,
     .label = "",
     .field = Field::NumColors,
     .shownBefore = 2,
     .after = 3},
    {.name = "colour sensitivity",
     .page = Page::PaletteSelectionAdvanced,
     .objectName = "color_sensitivity_radio",
     .gesture = Gesture::Click,
     .label = "High",
     .field = Field::ColorSensitivity,
     .shownBefore = 1,
     .after = 0},
    {.name = "palette anti-aliasing",
     .page = Page::PaletteSelectionAdvanced,
     .objectName = "palette_anti_aliasing_box",
     .gesture = Gesture::Click,
     .label = "",
     .field = Field::PaletteAa,
     .shownBefore = 1,
     .after = 0},
    {.name = "complexity",
     .page = Page::ImageSegmentation,
     .objectName = "complexity_slider",
     .gesture = Gesture::SlideRight,
     .label = "",
     .field = Field::SegmentationComplexity,
     .shownBefore = 5,
     .after = 6},
    {.name = "minimum pixels",
     .page = Page::ImageSegmentation,
     .objectName = "minimum_pixels_spinner",
     .gesture = Gesture::SpinUp,
     .label = "",
     .field = Field::MinPixels,
     .shownBefore = 0,
     .after = 1},
    {.name = "artifact rejection",
     .page = Page::ImageSegmentation,
     .objectName = "artifact_rejection_radio",
     .gesture = Gesture::Click,
     .label = "None",
     .field = Field::ArtifactRejection,
     .shownBefore = 0,
     .after = 2},
    {.name = "cluster colours",
     .page = Page::ImageSegmentation,
     .objectName = "cluster_colors_box",
     .gesture = Gesture::Click,
     .label = "",
     .field = Field::ClusterColors,
     .shownBefore = 1,
     .after = 0},
    {.name = "smoothness",
     .page = Page::PathSmoothing,
     .objectName = "smoothness_slider",
     .gesture = Gesture::SlideRight,
     .label = "",
     .field = Field::Smoothness,
     .shownBefore = 6,
     .after = 7},
    {.name = "sharp corners",
     .page = Page::PathSmoothing,
     .objectName = "sharp_corners_box",
     .gesture = Gesture::Click,
     .label = "",
     .field = Field::SharpCorners,
     .shownBefore = 1,
     .after = 0},
    {.name = "contour anti-aliasing",
     .page = Page::PathSmoothing,
     .objectName = "contour_anti_aliasing_box",
     .gesture = Gesture::Click,
     .label = "",
     .field = Field::ContourAa,
     .shownBefore = 1,
     .after = 0},
    {.name = "curve complexity",
     .page = Page::PathSmoothing,
     .objectName = "curve_complexity_slider",
     .gesture = Gesture::SlideRight,
     .label = "",
     .field = Field::CurveComplexity,
     .shownBefore = 6,
     .after = 7},
};

// What the control shows now, in the settings' terms.
int shownValue(QWidget* control, const ControlCase& c)
{
    if (auto* spinner = qobject_cast<CustomSpinner*>(control))
        return spinner->value();
    if (auto* slider = qobject_cast<CustomSlider*>(control))
        return slider->value();
    if (auto* radio = qobject_cast<CustomRadioGroup*>(control))
        return radio->checkedId();
    if (auto* box = qobject_cast<QCheckBox*>(control))
        return box->isChecked();
    Q_UNUSED(c);
    return -1;
}

void perform(QWidget* control, const ControlCase& c)
{
    switch (c.gesture) {
    case Gesture::SpinUp: QTest::keyClick(qobject_cast<CustomSpinner*>(control)->lineEdit(), Qt::Key_Up); break;
    case Gesture::SlideRight: QTest::keyClick(qobject_cast<CustomSlider*>(control)->slider(), Qt::Key_Right); break;
    case Gesture::Click:
        if (auto* radio = qobject_cast<CustomRadioGroup*>(control)) {
            for (QRadioButton* button : radio->buttons()) {
                if (button->text() == QLatin1String(c.label))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        } else {
            // On the box's mark: a box wider than its text takes clicks on the mark and text only.
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
        }
        break;
    }
}

// A small anti-aliased logo: a blue disc on a pale ground, saved in the folder.
QString writeLogo(const QTemporaryDir& folder)
{
    const QString name = folder.filePath(QStringLiteral("disc.png"));
    VectorResultFixture::discPicture(72, 54, QColor(245, 240, 230), QColor(30, 60, 190)).save(name);
    return name;
}

// Loads the picture into the window's model and brings it to a result in advanced mode.
bool loadAdvancedResult(Window& w, const QString& picture)
{
    MainModel& model = w.model();
    model.setImageFilename(picture);
    if (!VectorResultFixture::waitIdle(model) || !model.haveImage())
        return false;
    VectorizationSettings& s = w.settings();
    s.setImageCategory(LuImageCategoryLogoBlended);
    s.setUseAdvancedMode(true);
    s.setPaletteMode(LuPaletteModeFlexible);
    model.runSegmentationTask();
    return VectorResultFixture::waitIdle(model) && model.haveVectorResult();
}

// Waits until no auto-update box waits and no task runs.
bool settle(Window& w)
{
    return QTest::qWaitFor(
        [&] {
            for (CustomTimerCheckBox* box : w.autoUpdateBoxes()) {
                if (box->isWaiting())
                    return false;
            }
            return VectorResultFixture::waitIdle(w.model(), 0);
        },
        120000);
}

int requestsOf(const QSignalSpy& spy, ThreadTaskType type)
{
    int n = 0;
    for (const QList<QVariant>& call : spy)
        n += call.at(0).value<ThreadTaskType>() == type;
    return n;
}

} // namespace

class LuQtAdvancedPagesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TemporarySettingsStore> store;

private slots:
    void initTestCase() { MainModel::registerMetaTypes(); }
    void init() { store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { store.reset(); }

    void eachControlChangesItsSetting_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kControls)); ++i)
            QTest::newRow(kControls[i].name) << i;
    }
    void eachControlChangesItsSetting()
    {
        QFETCH(int, row);
        const ControlCase& c = kControls[row];
        Window w;
        // No stage runs here: the controls alone are under test.
        for (CustomTimerCheckBox* box : w.autoUpdateBoxes())
            box->setChecked(false);
        w.settings().setUseAdvancedMode(true);
        if (c.field == Field::ClusterColors)
            w.settings().setPaletteMode(LuPaletteModeFlexible);
        w.window.show();
        w.model().setWizardPage(c.page);

        auto* control = w.window.findChild<QWidget*>(QLatin1String(c.objectName));
        QVERIFY(control);
        QVERIFY2(control->isVisible(), "the control is shown on its page");
        QCOMPARE(shownValue(control, c), c.shownBefore);
        QCOMPARE(valueOf(w.settings(), c.field), c.shownBefore);

        QSignalSpy changed(&w.settings(), &VectorizationSettings::advancedSettingsChanged);
        perform(control, c);
        QCOMPARE(valueOf(w.settings(), c.field), c.after);
        QCOMPARE(shownValue(control, c), c.after);
        QVERIFY(!changed.isEmpty());
    }

    // Values set in the model appear in the controls; showing them sends nothing back.
    void pagesShowTheModelsValuesWithoutSendingThemBack()
    {
        Window w;
        VectorizationSettings& s = w.settings();
        s.setUseAdvancedMode(true);
        s.setPaletteMode(LuPaletteModeFlexible);
        AdvVectorizationSettings values;
        values.numColors = 9;
        values.colorSensitivity = 2;
        values.usePaletteAa = false;
        values.segmentationComplexity = 11;
        values.minNumPixels = 40;
        values.antiAliasingRejection = 1;
        values.clusterColors = false;
        values.contourSmoothness = 2;
        values.detectSharpCorners = 0;
        values.curveComplexity = 3;
        values.useContourAa = false;
        s.setAdvancedModeSettings(values);

        QSignalSpy changed(&s, &VectorizationSettings::advancedSettingsChanged);
        std::vector<std::unique_ptr<QSignalSpy>> controlSignals;
        for (CustomSpinner* spinner : w.window.findChildren<CustomSpinner*>())
            controlSignals.push_back(std::make_unique<QSignalSpy>(spinner, &CustomSpinner::valueChanged));
        for (CustomSlider* slider : w.window.findChildren<CustomSlider*>())
            controlSignals.push_back(std::make_unique<QSignalSpy>(slider, &CustomSlider::valueChanged));

        for (Page p : {Page::PaletteSelectionAdvanced, Page::ImageSegmentation, Page::PathSmoothing})
            w.model().setWizardPage(p);

        const AdvancedPalettePanel* palette = w.find<AdvancedPalettePanel>("palettePanel");
        QCOMPARE(palette->colorModeRadio()->checkedId(), 2);
        QCOMPARE(palette->colorCountSpinner()->value(), 9);
        QCOMPARE(palette->colorSensitivityRadio()->checkedId(), 2);
        QVERIFY(!palette->paletteAntiAliasingBox()->isChecked());
        const SegmentationSettingsPanel* segmentation = w.find<SegmentationSettingsPanel>("segmentationPanel");
        QCOMPARE(segmentation->complexitySlider()->value(), 11);
        QCOMPARE(segmentation->minimumPixelsSpinner()->value(), 40);
        QCOMPARE(segmentation->artifactRejectionRadio()->checkedId(), 1);
        QVERIFY(!segmentation->clusterColorsBox()->isChecked());
        const PathSmoothingPanel* contours = w.find<PathSmoothingPanel>("pathSmoothingPanel");
        QCOMPARE(contours->smoothnessSlider()->value(), 2);
        QVERIFY(!contours->sharpCornersBox()->isChecked());
        QVERIFY(!contours->contourAntiAliasingBox()->isChecked());
        QCOMPARE(contours->curveComplexitySlider()->value(), 3);

        QCOMPARE(changed.size(), 0);
        for (const auto& spy : controlSignals)
            QCOMPARE(spy->size(), 0);
        QCOMPARE(s.advancedModeSettings(), values);
    }

    // The palette page offers picked colours for two colours too, and hides the palette
    // selection and generation for flexible colours; its three boxes stand in order;
    // the clustering box is for flexible colours only.
    void boxesFollowTheColourMode()
    {
        Window w;
        VectorizationSettings& s = w.settings();
        s.setUseAdvancedMode(true);
        s.setPaletteMode(LuPaletteModeTwoColors);
        w.window.show();
        w.model().setWizardPage(Page::PaletteSelectionAdvanced);
        const AdvancedPalettePanel* palette = w.find<AdvancedPalettePanel>("palettePanel");
        QCOMPARE(s.paletteMode(), int(LuPaletteModeFixed));
        QCOMPARE(palette->colorModeRadio()->checkedId(), int(LuPaletteModeFixed));
        auto* selection = w.window.findChild<CustomGroupBox*>(QStringLiteral("palette_selection_box"));
        QVERIFY(selection);
        QVERIFY(palette->paletteGenerationBox()->isVisible());
        QVERIFY(selection->isVisible());
        QVERIFY(palette->colorModeBox()->y() < selection->y());
        QVERIFY(selection->y() < palette->paletteGenerationBox()->y());

        QTest::mouseClick(palette->colorModeRadio()->buttons().at(1), Qt::LeftButton);
        QCOMPARE(s.paletteMode(), int(LuPaletteModeFlexible));
        QVERIFY(!palette->paletteGenerationBox()->isVisible());
        QVERIFY(!selection->isVisible());
        QVERIFY(palette->colorModeBox()->isVisible());

        w.model().setWizardPage(Page::ImageSegmentation);
        QVERIFY(w.find<SegmentationSettingsPanel>("segmentationPanel")->colorClusteringBox()->isVisible());
        s.setPaletteMode(LuPaletteModeFixed);
        QVERIFY(!w.find<SegmentationSettingsPanel>("segmentationPanel")->colorClusteringBox()->isVisible());
    }

    // Each box is enabled on its own page only.
    void autoUpdateBoxesAreEnabledOnTheirPagesOnly()
    {
        Window w;
        const QList<CustomTimerCheckBox*> boxes = w.autoUpdateBoxes();
        const QList<Page> pages{Page::PaletteSelectionAdvanced, Page::ImageSegmentation, Page::PathSmoothing};
        for (Page shown : {Page::LoadImage, Page::PaletteSelectionAdvanced, Page::ImageSegmentation,
                           Page::EditSegmentation, Page::PathSmoothing, Page::ExportResultAdvanced}) {
            w.model().setWizardPage(shown);
            for (int i = 0; i < boxes.size(); ++i)
                QCOMPARE(boxes[i]->isEnabled(), pages[i] == shown);
        }
    }

    // A change on a box's page runs its stage once after the delay; the boxes of the
    // other pages neither wait nor remember it.
    void eachBoxRunsItsStageOnceAfterAChangeOnItsPage_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("stage");
        QTest::newRow("palette") << 0 << Page::PaletteSelectionAdvanced << "color_count_spinner"
                                 << int(ThreadTaskType::FindPalettes);
        QTest::newRow("segmentation") << 1 << Page::ImageSegmentation << "complexity_slider"
                                      << int(ThreadTaskType::Segmentation);
        QTest::newRow("contours") << 2 << Page::PathSmoothing << "curve_complexity_slider"
                                  << int(ThreadTaskType::ContourSmoothing);
    }
    void eachBoxRunsItsStageOnceAfterAChangeOnItsPage()
    {
        QFETCH(int, box);
        QFETCH(Page, page);
        QFETCH(QString, control);
        QFETCH(int, stage);
        QTemporaryDir folder;
        Window w;
        QVERIFY(loadAdvancedResult(w, writeLogo(folder)));
        if (page == Page::PaletteSelectionAdvanced)
            w.settings().setPaletteMode(LuPaletteModeFixed);
        w.window.show();
        w.model().setWizardPage(page);
        // Entering the page may bring its stage up to date first.
        QVERIFY(settle(w));

        QSignalSpy requests(w.model().threadManager(), &ThreadManager::aboutToStartTask);
        auto* widget = w.window.findChild<QWidget*>(control);
        QVERIFY(widget);
        if (auto* spinner = qobject_cast<CustomSpinner*>(widget))
            QTest::keyClick(spinner->lineEdit(), Qt::Key_Up);
        else
            QTest::keyClick(qobject_cast<CustomSlider*>(widget)->slider(), Qt::Key_Right);

        const QList<CustomTimerCheckBox*> boxes = w.autoUpdateBoxes();
        QVERIFY(boxes[box]->isWaiting());
        for (int other = 0; other < boxes.size(); ++other) {
            if (other != box)
                QVERIFY(!boxes[other]->isWaiting() && !boxes[other]->isPending());
        }
        QCOMPARE(requests.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(requestsOf(requests, ThreadTaskType(stage)), 1, 20000);
        QVERIFY(settle(w));
        QCOMPARE(requestsOf(requests, ThreadTaskType(stage)), 1);
        for (ThreadTaskType other :
             {ThreadTaskType::FindPalettes, ThreadTaskType::Segmentation, ThreadTaskType::ContourSmoothing}) {
            if (int(other) != stage)
                QCOMPARE(requestsOf(requests, other), 0);
        }
        QCOMPARE(w.model().wizardPage(), page);
    }

    // An unchecked box keeps the change and runs the stage once it is checked again.
    void anUncheckedBoxWaitsUntilCheckedAgain()
    {
        QTemporaryDir folder;
        Window w;
        QVERIFY(loadAdvancedResult(w, writeLogo(folder)));
        w.window.show();
        w.model().setWizardPage(Page::ImageSegmentation);
        QVERIFY(settle(w));
        CustomTimerCheckBox* box = w.find<SegmentationSettingsPanel>("segmentationPanel")->autoUpdateBox();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QVERIFY(!box->isChecked());

        QSignalSpy requests(w.model().threadManager(), &ThreadManager::aboutToStartTask);
        QTest::keyClick(w.find<SegmentationSettingsPanel>("segmentationPanel")->complexitySlider()->slider(),
                        Qt::Key_Left);
        QVERIFY(!box->isWaiting());
        QVERIFY(box->isPending());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QVERIFY(box->isWaiting());
        QTRY_COMPARE_WITH_TIMEOUT(requestsOf(requests, ThreadTaskType::Segmentation), 1, 20000);
        QVERIFY(settle(w));
    }

    // An update that fires while its stage runs does not run beside it: the running
    // stage stops, and the stage runs once more after it with the newest settings.
    void anUpdateFiredWhileItsStageRunsRunsOnceAfterIt()
    {
        QTemporaryDir folder;
        Window w;
        QVERIFY(loadAdvancedResult(w, writeLogo(folder)));
        w.window.show();
        w.model().setWizardPage(Page::ImageSegmentation);
        QVERIFY(settle(w));

        ThreadManager* tm = w.model().threadManager();
        CustomTimerCheckBox* box = w.find<SegmentationSettingsPanel>("segmentationPanel")->autoUpdateBox();
        CustomSlider* slider = w.find<SegmentationSettingsPanel>("segmentationPanel")->complexitySlider();
        QStringList events;
        bool changedWhileRunning = false;
        connect(tm, &ThreadManager::startedTask, this, [&](ThreadTaskType type) {
            events << QStringLiteral("started %1").arg(int(type));
            // The first segmentation has just been handed to its worker: the settings
            // change again and the box's wait ends while that stage runs. (Set quietly,
            // so that the box's own timer does not add a run of its own.)
            if (type == ThreadTaskType::Segmentation && !changedWhileRunning) {
                changedWhileRunning = true;
                AdvVectorizationSettings newest = w.settings().advancedModeSettings();
                newest.segmentationComplexity += 2;
                w.settings().setAdvancedModeSettings(newest);
                emit box->timeout();
            }
        });
        connect(tm, &ThreadManager::cancelledTask, this,
                [&](ThreadTaskType type) { events << QStringLiteral("cancelled %1").arg(int(type)); });
        connect(tm, &ThreadManager::completedTask, this, [&](ThreadTaskType type, LuResultCode, bool, bool) {
            events << QStringLiteral("completed %1").arg(int(type));
        });

        const int first = slider->value() + 1;
        slider->setValue(first);
        QTRY_VERIFY_WITH_TIMEOUT(changedWhileRunning, 20000);
        QVERIFY(settle(w));

        const int segmentation = int(ThreadTaskType::Segmentation);
        // One stage at a time: the first ended (stopped, or finished before it saw the
        // stop) before the second started; no third run followed.
        QCOMPARE(events.count(QStringLiteral("started %1").arg(segmentation)), 2);
        QCOMPARE(events.first(), QStringLiteral("started %1").arg(segmentation));
        QVERIFY(events.at(1) == QStringLiteral("cancelled %1").arg(segmentation)
                || events.at(1) == QStringLiteral("completed %1").arg(segmentation));
        QCOMPARE(events.at(2), QStringLiteral("started %1").arg(segmentation));
        QCOMPARE(events.last(), QStringLiteral("completed %1").arg(segmentation));
        QCOMPARE(w.model().controller()->lastSettings().advancedSettings.segmentationComplexity, first + 2);
        QVERIFY(w.model().segmentationUpToDate());
    }
};

QTEST_MAIN(LuQtAdvancedPagesTest)
#include "LuQtAdvancedPagesTest.moc"

// The "Export Options" boxes of the main window: one on the Batch Settings page after
// its export folder and format box, one on each result page; a choice in any of them
// reaches the export modes the next save uses and shows in the other two without
// echoing back into the model; each box's open state is kept in the window's store.
#include <QAction>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "AppSettings.h"
#include "CustomGroupBox.h"
#include "CustomMenuButton.h"
#include "CustomToolButton.h"
#include "DirBrowseAndOpenWidget.h"
#include "ExportOptionsWidget.h"
#include "MainModel.h"
#include "TemporarySettingsStore.h"
#include "VectorRenderThread.h"
#include "WindowFixture.h"
#include "WizardPage.h"
#include "WizardTypes.h"

#include <array>

namespace {

struct Window : WindowFixture<>
{
    // Batch Settings, advanced result, basic result.
    std::array<ExportOptionsWidget*, 3> boxes() const
    {
        // The boxes are found by object name, in the same order as kPages.
        return {find<ExportOptionsWidget>("batchExportOptions"), find<ExportOptionsWidget>("advancedExportOptions"),
                find<ExportOptionsWidget>("basicExportOptions")};
    }
};

// The page each box belongs to, index for index with boxes().
constexpr std::array<WizardPageIdType, 3> kPages{
    WizardPageIdType::BatchSettings, WizardPageIdType::ExportResultAdvanced, WizardPageIdType::ExportResultBasic};

// Shape, stroking and DXF menu indexes, in the order the final comparison of the choice test
// expects.
QList<int> shownIndexes(const ExportOptionsWidget* box)
{
    return {box->shapeModeButton()->currentIndex(), box->strokingModeButton()->currentIndex(),
            box->dxfModeButton()->currentIndex()};
}

} // namespace

class LuQtExportOptionsTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TemporarySettingsStore> store;

private slots:
    // A fresh store per test means every box starts collapsed, which theOpenStateOfEachBoxIsKept
    // checks before toggling.
    void init() { store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { store.reset(); }

    void eachPageHasItsOwnBoxBelowWhatComesBefore()
    {
        Window w;
        const auto boxes = w.boxes();
        for (int i = 0; i < 3; ++i) {
            const WizardPageIdType pageId = kPages[i];
            ExportOptionsWidget* box = boxes[i];
            // The page id number in the failure message tells which box could not be found.
            QVERIFY2(box, qPrintable(QString::number(int(pageId))));
            QVERIFY(w.page(pageId)->isAncestorOf(box));
            QVBoxLayout* area = w.pageWidgetArea(pageId);
            const int at = area->indexOf(box);
            // The index must be at least 1 so that there is an item before the box to check for
            // the spacer.
            QVERIFY(at >= 1);
            // A gap of 6 right before the box.
            QVERIFY(area->itemAt(at - 1)->spacerItem());
            QCOMPARE(area->itemAt(at - 1)->spacerItem()->sizeHint().height(), 6);
        }
        QCOMPARE(boxes[0]->titleButton()->text().trimmed(), QString("Export Options"));

        // On the Batch Settings page it follows the export folder and format box.
        QWidget* folderBox = w.find<DirBrowseAndOpenWidget>("batchExportFolderWidget")->parentWidget();
        // Climbs from the folder widget to the nearest CustomGroupBox, which is the item placed in
        // the page's layout.
        while (folderBox && !qobject_cast<CustomGroupBox*>(folderBox))
            folderBox = folderBox->parentWidget();
        QVERIFY(folderBox);
        QVBoxLayout* batchArea = w.pageWidgetArea(WizardPageIdType::BatchSettings);
        QVERIFY(batchArea->indexOf(folderBox) >= 0);
        QVERIFY(batchArea->indexOf(boxes[0]) > batchArea->indexOf(folderBox));
    }

    void resultPagesEndWithAStretchAndTheBasicOneWithTheWayToTheTroubleshootingPage()
    {
        Window w;
        QVBoxLayout* area = w.pageWidgetArea(WizardPageIdType::ExportResultBasic);
        CustomToolButton* button = w.find<CustomToolButton>("improveResultButton");
        QVERIFY(button);
        // The troubleshooting button is the last item of the basic page's layout and comes after
        // its export box.
        QCOMPARE(area->indexOf(button), area->count() - 1);
        QVERIFY(area->indexOf(button) > area->indexOf(w.find<ExportOptionsWidget>("basicExportOptions")));
        // The stretch before the button keeps the page's controls together at the top.
        QLayoutItem* stretch = area->itemAt(area->count() - 2);
        QVERIFY(stretch->spacerItem());
        QCOMPARE(area->stretch(area->count() - 2), 10);
        QVERIFY(!button->icon().isNull());

        QVBoxLayout* advanced = w.pageWidgetArea(WizardPageIdType::ExportResultAdvanced);
        // On the advanced page the last item is itself the stretch, also with factor 10.
        QCOMPARE(advanced->stretch(advanced->count() - 1), 10);

        // The page is set first so the click starts from the basic result page and must move the
        // model to ReviewResult.
        w.model().setWizardPage(WizardPageIdType::ExportResultBasic);
        button->click();
        QCOMPARE(w.model().wizardPage(), WizardPageIdType::ReviewResult);
    }

    void aChoiceInAnyBoxReachesTheModelAndEveryBox_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("batch settings page") << 0;
        QTest::newRow("advanced result page") << 1;
        QTest::newRow("basic result page") << 2;
    }
    void aChoiceInAnyBoxReachesTheModelAndEveryBox()
    {
        QFETCH(int, box);
        Window w;
        const auto boxes = w.boxes();
        // exporterSettingsChanged must fire once per trigger, three times in all.
        QSignalSpy changed(&w.model(), &MainModel::exporterSettingsChanged);
        QList<QSignalSpy*> choices;
        // Nine spies, one per menu in each of the three boxes, count every indexChanged.
        for (ExportOptionsWidget* b : boxes)
            for (CustomMenuButton* m : {b->shapeModeButton(), b->strokingModeButton(), b->dxfModeButton()})
                choices << new QSignalSpy(m, &CustomMenuButton::indexChanged);

        // Shape index 1, stroking index 0 and DXF index 0 give cake_stack_mode 1,
        // shape_stroking_mode 0 and dxf_mode 0.
        boxes[box]->shapeModeButton()->actions().at(1)->trigger();
        boxes[box]->strokingModeButton()->actions().at(0)->trigger();
        boxes[box]->dxfModeButton()->actions().at(0)->trigger();

        const ExporterSettings next = w.model().exporterSettings();
        QCOMPARE(next.cake_stack_mode, 1);
        QCOMPARE(next.shape_stroking_mode, 0);
        QCOMPARE(next.dxf_mode, 0);
        QCOMPARE(changed.count(), 3);
        int echoed = 0;
        for (QSignalSpy* spy : choices)
            echoed += int(spy->count());
        qDeleteAll(choices);
        QCOMPARE(echoed, 3); // the three user choices, nothing sent back
        // Every box, including the two that were not used, shows the same indexes, though no spy
        // counted an echo from them.
        for (const ExportOptionsWidget* b : boxes)
            QCOMPARE(shownIndexes(b), QList<int>({1, 0, 0}));
    }

    void theOpenStateOfEachBoxIsKept()
    {
        {
            // This window is destroyed at the end of its block, before the store is read and a
            // second window is built.
            Window w;
            for (const ExportOptionsWidget* box : w.boxes())
                QVERIFY(!box->isExpanded());
            w.find<ExportOptionsWidget>("batchExportOptions")->toggleState();
            w.find<ExportOptionsWidget>("basicExportOptions")->toggleState();
        }
        // Under each box's own name in the store.
        const std::unique_ptr<QSettings> stored = AppSettings::open();
        const QString group = QStringLiteral("LuQt::MainModel::ToggleGroupBox:");
        QCOMPARE(stored->value(group + "batch_export_options_widget/expanded").toBool(), true);
        QCOMPARE(stored->value(group + "adv_export_options_widget/expanded").toBool(), false);
        QCOMPARE(stored->value(group + "classic_export_options_widget/expanded").toBool(), true);
        // A new window reads the open states back: only the two boxes toggled above start
        // expanded.
        Window w;
        QVERIFY(w.find<ExportOptionsWidget>("batchExportOptions")->isExpanded());
        QVERIFY(!w.find<ExportOptionsWidget>("advancedExportOptions")->isExpanded());
        QVERIFY(w.find<ExportOptionsWidget>("basicExportOptions")->isExpanded());
    }
};

QTEST_MAIN(LuQtExportOptionsTest)
#include "LuQtExportOptionsTest.moc"

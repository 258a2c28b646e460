// The "Export Options" box: three drop-downs whose item values are their positions,
// a choice that sets exactly its own export mode in the model, the model's modes
// shown back (from construction on, and after every change) without calling the
// model again, several boxes over one model kept in step without loops, and keys
// that stop at the box.
#include <QAction>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

#include "CustomMenuButton.h"
#include "CustomToolButton.h"
#include "ExportOptionsWidget.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "VectorRenderThread.h"
#include "WidgetModelLinks.h"

#include <array>

namespace {

// Lists the texts of a drop-down's actions in menu order.
QStringList itemTexts(const CustomMenuButton* button)
{
    QStringList texts;
    for (const QAction* action : button->actions())
        texts << action->text();
    return texts;
}

// Lists each action's data as an int, in menu order; data that does not convert to an int reads as
// 0.
QList<int> itemValues(const CustomMenuButton* button)
{
    QList<int> values;
    for (const QAction* action : button->actions())
        values << action->data().toInt();
    return values;
}

// Maps rows 0, 1 and 2 to the shape, stroking and DXF drop-downs; std::array::at throws
// std::out_of_range for any other row.
CustomMenuButton* dropDown(const ExportOptionsWidget& box, int row)
{
    const std::array<CustomMenuButton*, 3> buttons{box.shapeModeButton(), box.strokingModeButton(),
                                                   box.dxfModeButton()};
    return buttons.at(row);
}

// The three modes the box edits, in row order.
QList<int> modelModes(const MainModel& model)
{
    // The cake stack mode is the one the shape drop-down (row 0) shows.
    return {model.cakeStackMode(), model.shapeStrokingMode(), model.dxfMode()};
}

// Uses the same row order as modelModes, so the two lists compare directly.
QList<int> shownIndexes(const ExportOptionsWidget& box)
{
    return {box.shapeModeButton()->currentIndex(), box.strokingModeButton()->currentIndex(),
            box.dxfModeButton()->currentIndex()};
}

// A parent that counts the keys that reach it.
class KeyCountingParent : public QWidget
{
public:
    // Presses and releases are counted together.
    int keys = 0;

protected:
    // Any key the box lets pass upward would land here.
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void keyReleaseEvent(QKeyEvent*) override { ++keys; }
};

} // namespace

// Each test starts from a fresh model built in init and destroyed in cleanup, so a mode changed in
// one test never leaks into the next.
class ExportOptionsWidgetTest : public QObject, private ModelUnderTest
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareProcess(); }
    void init() { makeModel(); }
    void cleanup() { destroyModel(); }

    void dropDownsOfferTheModesInValueOrder()
    {
        ExportOptionsWidget box(nullptr);
        QCOMPARE(box.titleButton()->text().trimmed(), QString("Export Options"));
        QCOMPARE(itemTexts(box.shapeModeButton()),
                 QStringList({"Stack shapes on top of each other", "Place shapes in cut-outs in shapes below",
                              "Place shapes in cut-outs and group by color"}));
        QCOMPARE(itemTexts(box.strokingModeButton()),
                 QStringList({"Stroke shape boundaries", "Do not stroke shape boundaries"}));
        QCOMPARE(itemTexts(box.dxfModeButton()),
                 QStringList({"Lines and spline curves", "Lines only, convert splines to fewer lines (smaller file)",
                              "Lines only, convert splines to more lines (larger file)"}));
        // Each item's value equals its position, so a chosen index can be handed on as a mode
        // without any lookup.
        QCOMPARE(itemValues(box.shapeModeButton()), QList<int>({0, 1, 2}));
        QCOMPARE(itemValues(box.strokingModeButton()), QList<int>({0, 1}));
        QCOMPARE(itemValues(box.dxfModeButton()), QList<int>({0, 1, 2}));
    }

    // At the side bar's width the shape and stroking choices read in full; a DXF choice
    // too long for the row keeps its full text in the tool tip.
    void choicesAreReadableAtTheSideBarsWidth()
    {
        QWidget sideBar;
        // The side bar is fixed at 320 pixels, the width the box is laid out in.
        sideBar.setFixedWidth(320);
        ExportOptionsWidget* box = new ExportOptionsWidget(&sideBar);
        box->setGeometry(0, 0, 320, 200);
        for (CustomMenuButton* button : {box->shapeModeButton(), box->strokingModeButton(), box->dxfModeButton()}) {
            for (int i = 0; i < button->count(); ++i) {
                button->setSelectedIndex(i, false);
                const QString full = itemTexts(button).at(i);
                // Whatever the row shows, the tool tip keeps the full text of the chosen item.
                QCOMPARE(button->toolTip(), full);
                // DXF texts are allowed to be elided on the row, so only the other two drop-downs
                // must show their text in full.
                if (button != box->dxfModeButton())
                    QCOMPARE(button->text(), full);
            }
        }
    }

    void theBoxStartsFromTheModelsModes_data()
    {
        QTest::addColumn<QList<int>>("modes");
        // The model's defaults are 2, 1 and 2, the same values the keys test expects to remain
        // unchanged.
        QTest::newRow("model defaults") << QList<int>({2, 1, 2});
        QTest::newRow("changed before the box exists") << QList<int>({0, 0, 1});
    }
    void theBoxStartsFromTheModelsModes()
    {
        QFETCH(QList<int>, modes);
        // Changing the modes before the box exists means the box has to read them when it is
        // linked, not wait for a change signal.
        model->setCakeStackMode(modes[0]);
        model->setShapeStrokingMode(modes[1]);
        model->setDxfMode(modes[2]);
        ExportOptionsWidget box(nullptr);
        linkToModel(&box, model.get());
        QCOMPARE(shownIndexes(box), modes);
    }

    // Each row picks one item and expects only that mode to change from the defaults 2, 1, 2; for
    // example row 2, item 1 gives {2, 1, 1}.
    void aChoiceSetsExactlyItsOwnMode_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("item");
        QTest::addColumn<QList<int>>("modes");
        QTest::newRow("stacked shapes") << 0 << 0 << QList<int>({0, 1, 2});
        QTest::newRow("cut-outs without grouping") << 0 << 1 << QList<int>({1, 1, 2});
        QTest::newRow("stroke boundaries") << 1 << 0 << QList<int>({2, 0, 2});
        QTest::newRow("splines kept") << 2 << 0 << QList<int>({2, 1, 0});
        QTest::newRow("fewer lines") << 2 << 1 << QList<int>({2, 1, 1});
    }
    void aChoiceSetsExactlyItsOwnMode()
    {
        QFETCH(int, row);
        QFETCH(int, item);
        QFETCH(QList<int>, modes);
        // Noted so the test can show that a choice leaves the fourth mode, which the box does not
        // edit, untouched.
        const int epsBefore = model->epsCompatibilityMode();
        ExportOptionsWidget box(nullptr);
        linkToModel(&box, model.get());
        QSignalSpy changed(model.get(), &MainModel::exporterSettingsChanged);
        // Triggering the action does what a user's pick from the menu would do.
        dropDown(box, row)->actions().at(item)->trigger();
        QCOMPARE(modelModes(*model), modes);
        QCOMPARE(model->epsCompatibilityMode(), epsBefore);
        // What the next save hands the writers.
        const ExporterSettings saved = model->exporterSettings();
        QCOMPARE(QList<int>({saved.cake_stack_mode, saved.shape_stroking_mode, saved.dxf_mode}), modes);
        // Exactly one change per choice; a box echoing its own update back to the model would make
        // this count larger.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(shownIndexes(box), modes);
    }

    void aModelChangeIsShownWithoutCallingTheModelBack()
    {
        ExportOptionsWidget box(nullptr);
        linkToModel(&box, model.get());
        // This signal is what a user's choice raises, so it must stay silent when the box only
        // mirrors a change made in the model.
        QSignalSpy dxfChoices(box.dxfModeButton(), &CustomMenuButton::indexChanged);
        QSignalSpy changed(model.get(), &MainModel::exporterSettingsChanged);
        model->setDxfMode(1);
        QCOMPARE(box.dxfModeButton()->currentIndex(), 1);
        QCOMPARE(box.dxfModeButton()->toolTip(), QString("Lines only, convert splines to fewer lines (smaller file)"));
        QCOMPARE(dxfChoices.count(), 0);
        QCOMPARE(changed.count(), 1);
        // A mode the box does not edit leaves what it shows alone.
        model->setEpsCompatibilityMode(0);
        // DXF still shows the 1 set above; the other two rows remain at their defaults.
        QCOMPARE(shownIndexes(box), QList<int>({2, 1, 1}));
        QCOMPARE(dxfChoices.count(), 0);
    }

    void boxesOverOneModelFollowEachOtherWithoutLoops()
    {
        ExportOptionsWidget a(nullptr);
        linkToModel(&a, model.get());
        ExportOptionsWidget b(nullptr);
        linkToModel(&b, model.get());
        ExportOptionsWidget c(nullptr);
        linkToModel(&c, model.get());
        // With three boxes linked, any box that wrote back a mirrored change would add extra model
        // signals here.
        QSignalSpy changed(model.get(), &MainModel::exporterSettingsChanged);
        QSignalSpy bChoices(b.shapeModeButton(), &CustomMenuButton::indexChanged);
        QSignalSpy cChoices(c.strokingModeButton(), &CustomMenuButton::indexChanged);

        a.shapeModeButton()->actions().at(0)->trigger();
        b.strokingModeButton()->actions().at(0)->trigger();
        c.dxfModeButton()->actions().at(1)->trigger();

        // One change per pick, three in all, even though every pick is mirrored in two other
        // boxes.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(bChoices.count(), 0);
        QCOMPARE(cChoices.count(), 0);
        QCOMPARE(modelModes(*model), QList<int>({0, 0, 1}));
        // All three boxes end up showing the same three modes as the model.
        for (const ExportOptionsWidget* box : {&a, &b, &c})
            QCOMPARE(shownIndexes(*box), QList<int>({0, 0, 1}));
    }

    void keysThatReachTheBoxStopThere()
    {
        KeyCountingParent parent;
        // linkToModel hands back the box it linked, so the pointer can be used directly.
        auto* box = linkToModel(new ExportOptionsWidget(&parent), model.get());
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &key);
            // Each key event is accepted by the box and never passed to its parent.
            QVERIFY(key.isAccepted());
        }
        QCOMPARE(parent.keys, 0);
        // The Return key changed no mode; all three are still at the model's defaults.
        QCOMPARE(modelModes(*model), QList<int>({2, 1, 2}));
    }
};

QTEST_MAIN(ExportOptionsWidgetTest)
#include "ExportOptionsWidgetTest.moc"

// The saved-settings list: one row per name up to the rows-shown limit, rows that
// follow the list as it grows and shrinks (hidden, never deleted, keeping their
// stripes), the "No items in list" note, row buttons turned into the four requests
// with the row's name, and those requests reaching the model.
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "CustomToolButton.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "MostRecentItemList.h"
#include "SettingsLineItemListWidget.h"
#include "SettingsLineItemWidget.h"
#include "VectorRenderThread.h"
#include "WidgetModelLinks.h"

namespace {

// Collects the names of the visible rows in the order of rows(). Rows the list has hidden to keep
// for reuse are skipped, so comparisons see only the rows a user sees.
QStringList visibleNames(const SettingsLineItemListWidget& list)
{
    QStringList names;
    for (const SettingsLineItemWidget* row : list.rows())
        if (row->isVisible())
            names << row->name();
    return names;
}

// Assigns the names directly and emits listChanged by hand. This drives the widget the way a
// change to the list announces itself, without any model logic in between.
void setNames(MostRecentItemList& list, const QStringList& names)
{
    list.items = names;
    emit list.listChanged();
}

} // namespace

// Each test gets a fresh model: init makes one before every test and cleanup destroys it. The
// tests that touch the model use model and window from ModelUnderTest.
class SettingsLineItemListWidgetTest : public QObject, private ModelUnderTest
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareProcess(); }
    void init() { makeModel(); }
    void cleanup() { destroyModel(); }

    // The list goes from empty to one name, then three, then two, then three again, then empty.
    // Along the way the test checks which rows show and that rows are reused.
    void rowsFollowTheList()
    {
        MostRecentItemList names;
        // With a maximum of 10 and no explicit rows-shown limit, none of the lists below is cut
        // short.
        names.maximum = 10;
        SettingsLineItemListWidget list(nullptr, &names, SettingsRowKind::PlayAndFastForward);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(list.noItemsLabel()->isVisible());
        QVERIFY(visibleNames(list).isEmpty());

        setNames(names, {"A"});
        QVERIFY(!list.noItemsLabel()->isVisible());
        QCOMPARE(visibleNames(list), QStringList({"A"}));

        setNames(names, {"C", "B", "A"});
        QCOMPARE(visibleNames(list), QStringList({"C", "B", "A"}));
        // The third row object is kept so the test can later check that the same widget is hidden
        // and reused, not replaced.
        SettingsLineItemWidget* third = list.rows().at(2);

        // Shrinking hides the last row and keeps it for later.
        setNames(names, {"C", "B"});
        // Three rows still exist after shrinking to two names, so the hidden row was not deleted.
        QCOMPARE(list.rows().size(), 3);
        QCOMPARE(visibleNames(list), QStringList({"C", "B"}));
        QVERIFY(!third->isVisible());

        setNames(names, {"D", "C", "B"});
        // Growing back to three names reuses the hidden row object. Its name changes from A to B.
        QCOMPARE(list.rows().at(2), third);
        QCOMPARE(visibleNames(list), QStringList({"D", "C", "B"}));
        // Every row keeps its own index, a stripe flag that is true for rows 0 and 2, and the kind
        // given to the list.
        for (int i = 0; i < list.rows().size(); ++i) {
            QCOMPARE(list.rows().at(i)->rowIndex(), i);
            QCOMPARE(list.rows().at(i)->property("is_even").toBool(), i % 2 == 0);
            QCOMPARE(list.rows().at(i)->rowKind(), SettingsRowKind::PlayAndFastForward);
        }

        // With no names the note shows again, and all three rows stay in rows() but hidden.
        setNames(names, {});
        QVERIFY(list.noItemsLabel()->isVisible());
        QVERIFY(visibleNames(list).isEmpty());
    }

    // An empty optional means no limit is given, so the list's maximum of 3 applies. The value 2
    // cuts the column to two rows.
    void rowsShownLimitsTheColumn_data()
    {
        QTest::addColumn<std::optional<int>>("shown");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the list's maximum") << std::optional<int>() << QStringList({"A", "B", "C"});
        QTest::newRow("two") << std::optional<int>(2) << QStringList({"A", "B"});
    }
    void rowsShownLimitsTheColumn()
    {
        QFETCH(std::optional<int>, shown);
        QFETCH(QStringList, expected);
        MostRecentItemList names;
        names.maximum = 3;
        // A list loaded from the settings may be longer than its maximum.
        names.items = {"A", "B", "C", "D"};
        SettingsLineItemListWidget list(nullptr, &names, SettingsRowKind::RenameAndDelete, shown);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(visibleNames(list), expected);
    }

    // Codes 0 to 3 map to rename, delete, fast-forward and play, which is the order of the spies
    // below. Codes 4 and -1 map to -1, which matches no spy index, so no signal is expected for
    // them.
    void buttonCodesBecomeRequests_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("request");
        QTest::newRow("rename") << 0 << 0;
        QTest::newRow("delete") << 1 << 1;
        QTest::newRow("fast-forward") << 2 << 2;
        QTest::newRow("play") << 3 << 3;
        QTest::newRow("unknown") << 4 << -1;
        QTest::newRow("negative") << -1 << -1;
    }
    void buttonCodesBecomeRequests()
    {
        QFETCH(int, code);
        QFETCH(int, request);
        MostRecentItemList names;
        names.maximum = 5;
        // The list is never shown and holds no names. The slot is called directly, so rows play no
        // part.
        SettingsLineItemListWidget list(nullptr, &names, SettingsRowKind::RenameAndDelete);
        QSignalSpy rename(&list, &SettingsLineItemListWidget::renameMruAdvSettings);
        QSignalSpy remove(&list, &SettingsLineItemListWidget::deleteMruAdvSettings);
        QSignalSpy fastForward(&list, &SettingsLineItemListWidget::fastForwardMruAdvSettings);
        QSignalSpy play(&list, &SettingsLineItemListWidget::playMruAdvSettings);
        list.buttonClickedWithIds(QStringLiteral("A"), code);
        const QList<QSignalSpy*> spies{&rename, &remove, &fastForward, &play};
        for (int i = 0; i < spies.size(); ++i) {
            // Only the spy at the request's index fires, once, with the name "A". When the request
            // is -1, every count must be 0.
            QCOMPARE(spies.at(i)->size(), i == request ? 1 : 0);
            if (i == request)
                QCOMPARE(spies.at(i)->at(0).at(0).toString(), QString("A"));
        }
    }

    void rowButtonsReachTheModel()
    {
        MostRecentItemList& saved = model->savedAdvancedSettingsNames();
        model->addOrOverwriteMruAdvSettings(QStringLiteral("First"));
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Second"));
        SettingsLineItemListWidget list(nullptr, &saved, SettingsRowKind::RenameAndDelete);
        // The checks on saved.items below depend on this link, which carries the list's requests
        // to the model.
        linkToModel(&list, model.get());
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Second was added last and shows first.
        QCOMPARE(visibleNames(list), QStringList({"Second", "First"}));

        // Rename the second row; the model's announcement renames the row.
        window.textAnswers.append({QStringLiteral("Renamed"), true});
        // The answer is queued before the click because the rename runs within the click, and the
        // checks right after it expect the result already in place.
        QTest::mouseClick(list.rows().at(1)->renameButton(), Qt::LeftButton);
        // The renamed entry keeps its position: First becomes Renamed at index 1.
        QCOMPARE(saved.items, QStringList({"Second", "Renamed"}));
        QCOMPARE(visibleNames(list), QStringList({"Second", "Renamed"}));

        // Delete the first row after a yes.
        window.messageBoxAnswers.append(QMessageBox::Yes);
        // Row 0 holds Second, so the queued yes removes Second from the saved names.
        QTest::mouseClick(list.rows().at(0)->deleteButton(), Qt::LeftButton);
        QCOMPARE(saved.items, QStringList({"Renamed"}));
        // The list shrinks to one name, so the second row is hidden.
        QCOMPARE(visibleNames(list), QStringList({"Renamed"}));
    }

    // Two lists of different kinds watch the same MostRecentItemList. A single addition through
    // the model must show up in both.
    void listsOverTheSameNamesStayInStep()
    {
        MostRecentItemList& saved = model->savedAdvancedSettingsNames();
        SettingsLineItemListWidget kind0(nullptr, &saved, SettingsRowKind::RenameAndDelete);
        linkToModel(&kind0, model.get());
        SettingsLineItemListWidget kind2(nullptr, &saved, SettingsRowKind::FastForwardOnly);
        linkToModel(&kind2, model.get());
        kind0.show();
        kind2.show();
        model->addOrOverwriteMruAdvSettings(QStringLiteral("Shared"));
        QCOMPARE(visibleNames(kind0), QStringList({"Shared"}));
        QCOMPARE(visibleNames(kind2), QStringList({"Shared"}));
        // The row kind decides which buttons exist. A RenameAndDelete row has a delete button,
        // while a FastForwardOnly row has none but does have a fast-forward button.
        QVERIFY(kind0.rows().at(0)->deleteButton());
        QVERIFY(!kind2.rows().at(0)->deleteButton());
        QVERIFY(kind2.rows().at(0)->fastForwardButton());
    }
};

// QTEST_MAIN supplies main and runs every private slot in turn. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(SettingsLineItemListWidgetTest)
#include "SettingsLineItemListWidgetTest.moc"

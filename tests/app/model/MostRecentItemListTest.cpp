// MostRecentItemList: move to front, prepend and trim by one, and the change signal.
#include <QtTest>

#include "MostRecentItemList.h"

class MostRecentItemListTest : public QObject
{
    Q_OBJECT
private slots:
    void additionsMoveOrPrependAndTrim_data();
    void additionsMoveOrPrependAndTrim();
    void sequenceOfAdditions();
    void clearAllAlwaysSignals();
};

// Each row gives a starting list, a maximum, one item and the list expected after a single
// addMruItem. An existing entry moves to the front and a new one is prepended. At most one
// trailing entry is dropped per addition, so a six-entry list with maximum 4 still has six entries
// afterwards.
void MostRecentItemListTest::additionsMoveOrPrependAndTrim_data()
{
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("expected");
    const QStringList abcd{"A", "B", "C", "D"};
    QTest::newRow("existing moves to front") << abcd << 4 << "C" << QStringList{"C", "A", "B", "D"};
    QTest::newRow("front stays") << abcd << 4 << "A" << abcd;
    QTest::newRow("new drops last") << abcd << 4 << "E" << QStringList{"E", "A", "B", "C"};
    QTest::newRow("new below maximum") << QStringList{"A"} << 4 << "B" << QStringList{"B", "A"};
    QTest::newRow("overlong list trims once")
        << QStringList{"1", "2", "3", "4", "5", "6"} << 4 << "N" << QStringList{"N", "1", "2", "3", "4", "5"};
    QTest::newRow("case-sensitive") << QStringList{"a"} << 4 << "A" << QStringList{"A", "a"};
    QTest::newRow("empty string is an entry") << QStringList{"A"} << 4 << "" << QStringList{"", "A"};
    // With maximum 0 the new item is not kept, yet the test body still expects one change signal.
    QTest::newRow("maximum zero keeps nothing new") << QStringList{} << 0 << "A" << QStringList{};
}

void MostRecentItemListTest::additionsMoveOrPrependAndTrim()
{
    QFETCH(QStringList, start);
    QFETCH(int, maximum);
    QFETCH(QString, item);
    QFETCH(QStringList, expected);
    MostRecentItemList list(start);
    list.maximum = maximum;
    // The spy is made after setup, so only the addition's signal is counted. Every row expects
    // exactly one, including "front stays", where the list does not change.
    QSignalSpy changed(&list, &MostRecentItemList::listChanged);
    list.addMruItem(item);
    QCOMPARE(list.items, expected);
    QCOMPARE(changed.count(), 1);
}

void MostRecentItemListTest::sequenceOfAdditions()
{
    MostRecentItemList list;
    list.maximum = 3;
    for (const char* item : {"one", "two", "three", "two", "four", "one"})
        list.addMruItem(QString::fromLatin1(item));
    // Traced with maximum 3: one gives [one]; two gives [two, one]; three gives [three, two, one];
    // two moves to [two, three, one]; four gives [four, two, three] and drops one; one gives [one,
    // four, two].
    QCOMPARE(list.items, (QStringList{"one", "four", "two"}));
}

void MostRecentItemListTest::clearAllAlwaysSignals()
{
    MostRecentItemList list;
    QSignalSpy changed(&list, &MostRecentItemList::listChanged);
    // Clearing an already empty list still signals once.
    list.clearAll();
    QCOMPARE(changed.count(), 1);
    // Writing the field directly emits nothing, as the unchanged count shows.
    list.items = QStringList{"x"};
    QCOMPARE(changed.count(), 1);
    list.clearAll();
    QVERIFY(list.items.isEmpty());
    QCOMPARE(changed.count(), 2);
}

QTEST_MAIN(MostRecentItemListTest)
#include "MostRecentItemListTest.moc"

// The value drop-down: values carried by the chosen item, silent setters,
// out-of-range indexes, elision, and items with equal texts.
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include "CustomMenuButton.h"

// Values run opposite to the order (index 0 carries 2, index 2 carries 0), so the tests can tell
// an index from a value.
class CustomMenuButtonTest : public QObject
{
    Q_OBJECT
    static QList<CustomMenuButton::Item> items() { return {{"first", 2}, {"second", 1}, {"third", 0}}; }

private slots:
    void startsOnTheFirstItem()
    {
        // The third argument is the text width that the wrapping test relies on; 200 fits every
        // item here on one line.
        CustomMenuButton button(nullptr, items(), 200);
        QCOMPARE(button.currentIndex(), 0);
        QCOMPARE(button.text(), QString("first"));
        QVERIFY(button.actions()[0]->isChecked());
        QCOMPARE(button.objectName(), QString("menu_tool_button"));
        // Each action's data holds its item's value, not its index.
        QCOMPARE(button.actions()[0]->data().toInt(), 2);
        QCOMPARE(button.actions()[2]->data().toInt(), 0);
    }

    void choosingFromTheMenuEmitsTheItemValue()
    {
        CustomMenuButton button(nullptr, items(), 200);
        QSignalSpy spy(&button, &CustomMenuButton::indexChanged);
        button.actions()[1]->trigger();
        QCOMPARE(spy.size(), 1);
        // The signal carries the chosen item's value: here action 1 carries 1. The equal-text test
        // shows it is a value, not an index.
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        QCOMPARE(button.currentIndex(), 1);
        QVERIFY(button.actions()[1]->isChecked());
        QVERIFY(!button.actions()[0]->isChecked());
        // Choosing the shown item again emits again.
        button.actions()[1]->trigger();
        QCOMPARE(spy.size(), 2);
    }

    void silentSettersEmitNothing()
    {
        CustomMenuButton button(nullptr, items(), 200);
        QSignalSpy spy(&button, &CustomMenuButton::indexChanged);
        // setValueNoSignal finds the item carrying value 0, which is index 2.
        button.setValueNoSignal(0);
        QCOMPARE(button.currentIndex(), 2);
        QCOMPARE(button.text(), QString("third"));
        QVERIFY(button.actions()[2]->isChecked());
        button.setValueNoSignal(7); // carried by no item: the first one
        QCOMPARE(button.currentIndex(), 0);
        // setSelectedIndexNoSignal selects by position; currentValue then reads that item's value.
        button.setSelectedIndexNoSignal(1);
        QCOMPARE(button.currentIndex(), 1);
        QCOMPARE(button.currentValue(), 1);
        QCOMPARE(spy.size(), 0);
    }

    void indexesOutsideTheListChangeNothing()
    {
        CustomMenuButton button(nullptr, items(), 200);
        button.setSelectedIndexNoSignal(1);
        // Both -1 and 3 (the item count) lie outside the list and leave index 1 in place.
        button.setSelectedIndexNoSignal(-1);
        QCOMPARE(button.currentIndex(), 1);
        button.setSelectedIndexNoSignal(3);
        QCOMPARE(button.currentIndex(), 1);
        QCOMPARE(button.text(), QString("second"));
    }

    // A text wider than the button's text width reads in full on more lines, each
    // within the width, and the button grows by a line's height for each.
    void longTextIsShownInFullOnMoreLines()
    {
        const QString longText = "a rather long description of an export format option";
        // The one-line button gives the base height that the extra lines are measured against.
        CustomMenuButton shortButton(nullptr, {{"short", 1}}, 80);
        CustomMenuButton button(nullptr, {{longText, 5}}, 80);
        const QStringList lines = button.text().split('\n');
        QVERIFY(lines.size() > 1);
        // Rejoining the lines with spaces gives the text back, so lines break only at spaces and
        // no word is lost.
        QCOMPARE(lines.join(' '), longText);
        for (const QString& line : lines)
            QVERIFY2(button.fontMetrics().horizontalAdvance(line) <= 80, qPrintable(line));
        // Each extra line adds one lineSpacing. For example, three lines make the button 2 *
        // lineSpacing taller than the short one.
        QCOMPARE(button.height() - shortButton.height(), (lines.size() - 1) * button.fontMetrics().lineSpacing());
        QCOMPARE(button.toolTip(), longText);
    }

    // Only a single word wider than the whole width is shortened, in the middle.
    void wordWiderThanTheWidthIsElided()
    {
        const QString word = "Donaudampfschifffahrtsgesellschaftskapitaen";
        // "in" fits on the first line. The long word gets a line of its own and is still too wide,
        // so it is elided with U+2026 and keeps its leading 'D'.
        CustomMenuButton button(nullptr, {{"in " + word, 5}}, 80);
        const QStringList lines = button.text().split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QString("in"));
        QVERIFY(lines[1].contains(QChar(0x2026)));
        QVERIFY(lines[1].startsWith('D'));
        QVERIFY(button.fontMetrics().horizontalAdvance(lines[1]) <= 80);
    }

    void itemsWithEqualTextsStayDistinct()
    {
        // Two items share a text and two share the value 20, so neither text nor value can tell
        // which item was chosen; only the triggered action can.
        CustomMenuButton button(nullptr, {{"Same", 10}, {"Same", 20}, {"Other", 20}}, 200);
        QSignalSpy spy(&button, &CustomMenuButton::indexChanged);
        button.actions()[1]->trigger();
        QCOMPARE(spy.at(0).at(0).toInt(), 20);
        QCOMPARE(button.currentIndex(), 1);
        button.actions()[2]->trigger();
        QCOMPARE(button.currentIndex(), 2);
        button.actions()[0]->trigger();
        // The third emission is the one from action 0, which carries 10.
        QCOMPARE(spy.at(2).at(0).toInt(), 10);
        QCOMPARE(button.currentIndex(), 0);
    }

    void emptyListSelectsNothing()
    {
        CustomMenuButton button(nullptr, {}, 100);
        QCOMPARE(button.currentIndex(), -1);
        // An empty list has no first item to fall back on, so an unknown value leaves nothing
        // selected.
        button.setValueNoSignal(3);
        QCOMPARE(button.currentIndex(), -1);
    }
};

QTEST_MAIN(CustomMenuButtonTest)
#include "CustomMenuButtonTest.moc"

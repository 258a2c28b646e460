// The link list box over a recent-items list: how many links it shows, how the links
// follow the list, what a click reports and the clear button.
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "CustomToolButton.h"
#include "LabelLink.h"
#include "LinkListWidget.h"
#include "MostRecentItemList.h"

namespace {

// Checks LinkListWidget, which shows one LabelLink per entry of a MostRecentItemList. The test
// holds that list and resets it to empty, with a maximum of 4, before each test. visibleTexts
// collects the full text of links visible relative to the widget, which works even though the
// widget is never shown. After a single updateView the widget follows addMruItem and clearAll. It
// reports clicks by index and by text, and leaves clearing to whoever handles clearAllClicked.
QStringList visibleTexts(const LinkListWidget& widget)
{
    QStringList texts;
    for (const LabelLink* link : widget.links())
        if (link->isVisibleTo(&widget))
            texts << link->fullText;
    return texts;
}

} // namespace

class LinkListWidgetTest : public QObject
{
    Q_OBJECT

    MostRecentItemList list;

private slots:
    void init()
    {
        // init runs before each test, so items from one test never reach the next.
        list.items.clear();
        list.maximum = 4;
    }

    // shown is the constructor's count: -1 takes the list's maximum of 4, and 9 caps at the six
    // items; links exist for all six either way.
    void aLongerListKeepsItsFurtherLinksHidden_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("visible");
        QTest::newRow("the list's maximum") << -1 << 4;
        QTest::newRow("two") << 2 << 2;
        QTest::newRow("more than there are") << 9 << 6;
    }
    void aLongerListKeepsItsFurtherLinksHidden()
    {
        QFETCH(int, shown);
        QFETCH(int, visible);
        list.items = QStringList{"1", "2", "3", "4", "5", "6"};
        LinkListWidget widget("Recent B&asic Settings", nullptr, &list, shown);
        widget.setToggleState(true);
        widget.updateView();
        QCOMPARE(widget.links().size(), 6);
        QCOMPARE(visibleTexts(widget), list.items.mid(0, visible));
    }

    void linksFollowTheList()
    {
        LinkListWidget widget("Recent B&asic Settings", nullptr, &list);
        widget.setToggleState(true);
        widget.updateView();
        // An empty list shows the placeholder label and hides the clear button.
        QVERIFY(widget.noItemsLabel()->isVisibleTo(&widget));
        QVERIFY(!widget.clearButton()->isVisibleTo(&widget));
        // Newest first; the widget updates without another updateView.
        list.addMruItem("Photo, high");
        list.addMruItem("Logo, 3 colors");
        QCOMPARE(visibleTexts(widget), QStringList({"Logo, 3 colors", "Photo, high"}));
        QVERIFY(!widget.noItemsLabel()->isVisibleTo(&widget));
        // Adding an existing item moves it to the front instead of duplicating it, and a link's id
        // is its row.
        list.addMruItem("Photo, high");
        QCOMPARE(visibleTexts(widget), QStringList({"Photo, high", "Logo, 3 colors"}));
        QCOMPARE(widget.links().at(1)->id, 1);
        list.clearAll();
        QVERIFY(visibleTexts(widget).isEmpty());
        QVERIFY(widget.noItemsLabel()->isVisibleTo(&widget));
    }

    void aClickReportsIndexAndText()
    {
        list.items = QStringList{"first", "second"};
        LinkListWidget widget("Recent B&asic Settings", nullptr, &list);
        widget.updateView();
        // quickLinkClicked is overloaded for int and QString, so qOverload picks each one.
        QSignalSpy byIndex(&widget, qOverload<int>(&LinkListWidget::quickLinkClicked));
        QSignalSpy byText(&widget, qOverload<QString>(&LinkListWidget::quickLinkClicked));
        LabelLink* link = widget.links().at(1);
        link->resize(100, 18);
        QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(byIndex.size(), 1);
        QCOMPARE(byIndex.first().at(0).toInt(), 1);
        QCOMPARE(byText.size(), 1);
        QCOMPARE(byText.first().at(0).toString(), QString("second"));
        // A stale index reports nothing.
        widget.quickLinkClickedRepeater(2);
        QCOMPARE(byIndex.size(), 1);
    }

    void theClearButtonAsksToClear()
    {
        list.items = QStringList{"first"};
        LinkListWidget widget("Recent B&asic Settings", nullptr, &list);
        widget.updateView();
        // The widget only asks; this connection clears the list, and the widget drops its links
        // right away.
        connect(&widget, &LinkListWidget::clearAllClicked, &list, &MostRecentItemList::clearAll);
        widget.clearButton()->click();
        QVERIFY(list.items.isEmpty());
        QVERIFY(widget.links().isEmpty());
    }
};

QTEST_MAIN(LinkListWidgetTest)
#include "LinkListWidgetTest.moc"

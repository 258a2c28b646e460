// A troubleshooting entry: button order and visibility, clicks with the item
// and id, tool tips, and the alert look.
#include <QButtonGroup>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "CustomHLine.h"
#include "CustomToolButton.h"
#include "TroubleShootingItem.h"

class TroubleShootingItemTest : public QObject
{
    Q_OBJECT
private slots:
    void buttonsInOrderHiddenAndClicked()
    {
        // The arguments are tag 3, a title, tool-tip text and no alert.
        TroubleShootingItem item(3, "Too many details", "Try a lower detail level", false, nullptr);
        item.addButton(4, "Four", QIcon());
        item.addButton(5, "Five", QIcon());
        item.addButton(6, "Six", QIcon());
        item.resize(300, 300);
        item.show();
        QVERIFY(QTest::qWaitForWindowExposed(&item));
        auto* four = item.buttonGroup()->button(4);
        auto* five = item.buttonGroup()->button(5);
        auto* six = item.buttonGroup()->button(6);
        // Buttons stack top to bottom in the order they were added: 4, then 5, then 6.
        QVERIFY(four->y() < five->y());
        QVERIFY(five->y() < six->y());
        item.setButtonVisible(5, false);
        // An id that is not in the group is ignored, and the other buttons keep their visibility.
        item.setButtonVisible(99, false);
        QVERIFY(!five->isVisible());
        QVERIFY(four->isVisible() && six->isVisible());

        QSignalSpy spy(&item, &TroubleShootingItem::buttonClicked);
        QTest::mouseClick(six, Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        // The click sends the item itself along with the id of the clicked button.
        QCOMPARE(spy.at(0).at(0).value<TroubleShootingItem*>(), &item);
        QCOMPARE(spy.at(0).at(1).toInt(), 6);
        QCOMPARE(item.tag(), 3);
    }

    void toolTipReachesTitleAndButtons()
    {
        TroubleShootingItem item(0, "Title", "first", false, nullptr);
        item.addButton(1, "One", QIcon());
        // The new text replaces "first" on the title and on every button added so far.
        item.setToolTipText("second");
        QCOMPARE(item.titleLabel()->toolTip(), QString("second"));
        QCOMPARE(item.buttonGroup()->button(1)->toolTip(), QString("second"));
        // The title is wrapped in bold, coloured font markup.
        QCOMPARE(item.titleLabel()->text(), QString("<b><font color=\"#000066\">Title</font></b>"));
    }

    void alertItemHasNoSeparator()
    {
        TroubleShootingItem plain(0, "Plain", QString(), false, nullptr);
        // Passing true for alert builds the item without a separator line.
        TroubleShootingItem alert(0, "Alert", QString(), true, nullptr);
        QVERIFY(plain.separator() != nullptr);
        QCOMPARE(plain.property("is_alert").toBool(), false);
        QVERIFY(alert.separator() == nullptr);
        QVERIFY(alert.findChild<CustomHLine*>() == nullptr);
        QCOMPARE(alert.property("is_alert").toBool(), true);
        // setAlert(0) clears the is_alert property that the constructor set.
        alert.setAlert(0);
        QCOMPARE(alert.property("is_alert").toBool(), false);
    }
};

QTEST_MAIN(TroubleShootingItemTest)
#include "TroubleShootingItemTest.moc"

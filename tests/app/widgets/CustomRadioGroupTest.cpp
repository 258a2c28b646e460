// Radio groups: ids from the id list, user clicks only, silent checking.
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "CustomRadioGroup.h"

namespace {

// A radio button reacts to clicks on its indicator and text only, and a
// button in a row may be wider than both.
void clickIndicator(QRadioButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

} // namespace

class CustomRadioGroupTest : public QObject
{
    Q_OBJECT
private slots:
    void clicksCarryTheGivenIds_data()
    {
        QTest::addColumn<int>("arrangement");
        for (int a = 0; a < 4; ++a)
            QTest::addRow("arrangement %d", a) << a;
    }
    void clicksCarryTheGivenIds()
    {
        QFETCH(int, arrangement);
        CustomRadioGroup group(nullptr, "Title", {"a", "b", "c"}, arrangement, {2, 1, 0});
        group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&group));
        QSignalSpy spy(&group, &CustomRadioGroup::buttonChanged);
        clickIndicator(group.buttons()[0]);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QCOMPARE(group.checkedId(), 2);
        // A click on the checked button is reported again.
        clickIndicator(group.buttons()[0]);
        QCOMPARE(spy.size(), 2);
    }

    void setCheckedIdIsSilentAndMinusOneClears()
    {
        CustomRadioGroup group(nullptr, "Title", {"a", "b", "c"}, 2);
        QSignalSpy spy(&group, &CustomRadioGroup::buttonChanged);
        QCOMPARE(group.checkedId(), -1);
        group.setCheckedId(1);
        QCOMPARE(group.checkedId(), 1);
        QVERIFY(group.buttons()[1]->isChecked());
        group.setCheckedId(-1);
        QCOMPARE(group.checkedId(), -1);
        for (QRadioButton* b : group.buttons())
            QVERIFY(!b->isChecked());
        // The group stays exclusive after clearing.
        group.setCheckedId(0);
        group.setCheckedId(2);
        QVERIFY(!group.buttons()[0]->isChecked());
        QCOMPARE(spy.size(), 0);
    }

    void unknownArrangementBuildsNoButtons()
    {
        CustomRadioGroup group(nullptr, "Title", {"a", "b"}, 7);
        QVERIFY(group.buttons().isEmpty());
        QVERIFY(group.layout() == nullptr);
    }
};

QTEST_MAIN(CustomRadioGroupTest)
#include "CustomRadioGroupTest.moc"

// The timed check box: a burst of triggers gives one delayed timeout, a
// trigger while disabled is forgotten, one while unchecked waits for the box
// to be checked again, and change events still reach the check box itself.
// The boxes here wait no time at all, or longer than any test runs, so that
// no result depends on how busy the machine is.
#include <QSignalSpy>
#include <QtTest>

#include "CustomTimerCheckBox.h"

namespace {

// A wait that never ends while a test runs.
constexpr int kNeverMs = 60 * 60 * 1000;

// Runs what the event loop has to do now, zero-delay timers included.
void runEventLoopOnce()
{
    QCoreApplication::processEvents();
}

} // namespace

class CustomTimerCheckBoxTest : public QObject
{
    Q_OBJECT
private slots:
    void startsCheckedAndDisabledWithHalfASecondsDelay()
    {
        CustomTimerCheckBox box("Auto", nullptr);
        QVERIFY(box.isChecked());
        QVERIFY(!box.isEnabled());
        QCOMPARE(box.delayMs(), 500);
        QCOMPARE(CustomTimerCheckBox("Auto", nullptr, 20).delayMs(), 20);
    }

    void fiveTriggersGiveOneTimeoutAfterTheLast()
    {
        CustomTimerCheckBox box("Auto", nullptr, 0);
        box.setEnabled(true);
        QSignalSpy spy(&box, &CustomTimerCheckBox::timeout);
        for (int i = 0; i < 5; ++i)
            box.trigger();
        QCOMPARE(spy.size(), 0);
        QVERIFY(box.isPending());
        QVERIFY(box.isWaiting());
        QTRY_COMPARE(spy.size(), 1);
        QVERIFY(!box.isPending());
        QVERIFY(!box.isWaiting());
        runEventLoopOnce();
        QCOMPARE(spy.size(), 1);
    }

    void noTimeoutBeforeTheDelayHasPassed()
    {
        CustomTimerCheckBox box("Auto", nullptr, kNeverMs);
        box.setEnabled(true);
        QSignalSpy spy(&box, &CustomTimerCheckBox::timeout);
        box.trigger();
        runEventLoopOnce();
        box.trigger();
        runEventLoopOnce();
        QCOMPARE(spy.size(), 0);
        QVERIFY(box.isPending());
        QVERIFY(box.isWaiting());
    }

    void triggerWhileDisabledIsForgotten()
    {
        CustomTimerCheckBox box("Auto", nullptr, 0);
        QSignalSpy spy(&box, &CustomTimerCheckBox::timeout);
        box.trigger();
        QVERIFY(!box.isPending());
        box.setEnabled(true);
        QVERIFY(!box.isWaiting());
        runEventLoopOnce();
        QCOMPARE(spy.size(), 0);
    }

    void triggerWhileUncheckedFiresAfterTheUserChecksTheBox()
    {
        CustomTimerCheckBox box("Auto", nullptr, 0);
        box.setEnabled(true);
        box.show();
        QSignalSpy spy(&box, &CustomTimerCheckBox::timeout);
        QTest::mouseClick(&box, Qt::LeftButton); // uncheck
        QVERIFY(!box.isChecked());
        box.trigger();
        QVERIFY(box.isPending());
        QVERIFY(!box.isWaiting());
        runEventLoopOnce();
        QCOMPARE(spy.size(), 0);
        QTest::mouseClick(&box, Qt::LeftButton); // check again
        QVERIFY(box.isChecked());
        QVERIFY(box.isWaiting());
        QTRY_COMPARE(spy.size(), 1);
        QVERIFY(!box.isPending());
    }

    void changeEventsReachTheCheckBox()
    {
        CustomTimerCheckBox box("Auto", nullptr);
        const QSize before = box.sizeHint();
        QFont larger = box.font();
        larger.setPointSize(larger.pointSize() * 3);
        box.setFont(larger);
        QVERIFY(box.sizeHint().height() > before.height());
    }
};

QTEST_MAIN(CustomTimerCheckBoxTest)
#include "CustomTimerCheckBoxTest.moc"

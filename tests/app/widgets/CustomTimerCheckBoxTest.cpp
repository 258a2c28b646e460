// The timed check box: a burst of triggers gives one delayed timeout, a
// trigger while disabled is forgotten, one while unchecked waits for the box
// to be checked again, and change events still reach the check box itself.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include "CustomTimerCheckBox.h"

class CustomTimerCheckBoxTest : public QObject {
  Q_OBJECT
private slots:
  void startsCheckedAndDisabled() {
    CustomTimerCheckBox box("Auto", nullptr);
    QVERIFY(box.isChecked());
    QVERIFY(!box.isEnabled());
  }

  void fiveTriggersGiveOneTimeoutAfterTheLast() {
    CustomTimerCheckBox box("Auto", nullptr);
    box.setEnabled(true);
    QSignalSpy spy(&box, &CustomTimerCheckBox::timeout);
    QElapsedTimer clock;
    for (int i = 0; i < 5; ++i) {
      box.trigger();
      clock.start();
      QTest::qWait(100);
    }
    QCOMPARE(spy.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 2000);
    QVERIFY2(clock.elapsed() >= CustomTimerCheckBox::kDelayMs - 20, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!box.isPending());
    QTest::qWait(700);
    QCOMPARE(spy.size(), 1);
  }

  void triggerWhileDisabledIsForgotten() {
    CustomTimerCheckBox box("Auto", nullptr);
    QSignalSpy spy(&box, &CustomTimerCheckBox::timeout);
    box.trigger();
    QVERIFY(!box.isPending());
    box.setEnabled(true);
    QTest::qWait(700);
    QCOMPARE(spy.size(), 0);
  }

  void triggerWhileUncheckedFiresAfterTheUserChecksTheBox() {
    CustomTimerCheckBox box("Auto", nullptr);
    box.setEnabled(true);
    box.show();
    QSignalSpy spy(&box, &CustomTimerCheckBox::timeout);
    QTest::mouseClick(&box, Qt::LeftButton);  // uncheck
    QVERIFY(!box.isChecked());
    box.trigger();
    QVERIFY(box.isPending());
    QTest::qWait(700);
    QCOMPARE(spy.size(), 0);
    QTest::mouseClick(&box, Qt::LeftButton);  // check again
    QVERIFY(box.isChecked());
    QVERIFY(box.isWaiting());
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 2000);
  }

  void changeEventsReachTheCheckBox() {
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

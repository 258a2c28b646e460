// Checks that the application layer builds against Qt and the engine together.
#include <QtTest>

#include "LuController.h"

class QtSkeletonTest : public QObject {
  Q_OBJECT
private slots:
  void engineControllerConstructsInsideAQtProgram() {
    LuController controller;
    QVERIFY(QCoreApplication::instance() != nullptr);
  }
};

QTEST_MAIN(QtSkeletonTest)
#include "QtSkeletonTest.moc"

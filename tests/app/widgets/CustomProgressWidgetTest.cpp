// The task bar: Cancel and Cancelling states and a button that keeps its width.
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

#include "CustomProgressWidget.h"
#include "CustomToolButton.h"

// Drives CustomProgressWidget through its Cancel and Cancelling states and checks what its button
// and progress bar show afterwards. Each test builds its own widget, calls taskStarted, cancelling
// or setProgress, and reads the button's text, width and enabled state, the bar's value, or the
// cancel signal. The first test needs a shown, exposed widget so that real layout widths exist
// before they are compared.
class CustomProgressWidgetTest : public QObject
{
    Q_OBJECT
private slots:
    void cancellingKeepsTheButtonWidth()
    {
        CustomProgressWidget widget(nullptr);
        widget.resize(350, 30);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.taskStarted("segmentation");
        // The width the button has while it reads Cancel; later checks require the longer
        // Cancelling text to fit inside this same width.
        const int width = widget.cancelButton()->width();
        QVERIFY(widget.cancelButton()->fontMetrics().horizontalAdvance(widget.cancelButton()->text()) < width);
        widget.cancelling();
        // Runs pending layout work, so a resize caused by the new text would show up before the
        // width is compared.
        QCoreApplication::processEvents();
        QCOMPARE(widget.cancelButton()->text(), QString("Cancelling"));
        QCOMPARE(widget.cancelButton()->width(), width);
        QVERIFY(widget.cancelButton()->fontMetrics().horizontalAdvance("Cancelling") < width);
    }

    void cancellingDisablesAndANewTaskEnablesAgain()
    {
        CustomProgressWidget widget(nullptr);
        // Called with no task running; the button is still disabled, and taskStarted re-enables it
        // and restores the Cancel text.
        widget.cancelling();
        QVERIFY(!widget.cancelButton()->isEnabled());
        widget.taskStarted("fitting");
        QVERIFY(widget.cancelButton()->isEnabled());
        QCOMPARE(widget.cancelButton()->text(), QString("Cancel"));
    }

    void cancelClickIsAnnouncedAndProgressShown()
    {
        CustomProgressWidget widget(nullptr);
        widget.show();
        QSignalSpy spy(&widget, &CustomProgressWidget::cancel);
        QTest::mouseClick(widget.cancelButton(), Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        widget.setProgress(42);
        QCOMPARE(widget.progressBar()->value(), 42);
    }
};

QTEST_MAIN(CustomProgressWidgetTest)
#include "CustomProgressWidgetTest.moc"

// Sliders: the start value, page step and value label of CustomSlider, its silent
// setter, and keys that stop at the slider instead of reaching the side bar.
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include "CustomSlider.h"
#include "KeyRecorder.h"
#include "SliderWithKeyCapture.h"

// Exercises CustomSlider's start value, page step, value label and signals, and checks that key
// presses do not travel past a slider to its parent. Data-driven rows give ranges with their
// expected midpoint and page step. The key tests place the slider inside a KeyRecorder, whose
// press count shows whether any key reached the parent.
class CustomSliderTest : public QObject
{
    Q_OBJECT
private slots:
    void startsInTheMiddle_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("pageStep");
        // Start values are the midpoint, truncated: (0+5)/2 gives 2 and (-10+11)/2 gives 0. The
        // expected page steps agree with a sixth of the span, truncated, but never below one:
        // 100/6 gives 16, 21/6 gives 3, and 5/6 gives 0, raised to 1.
        QTest::newRow("0..100") << 0 << 100 << 50 << 16;
        QTest::newRow("0..5") << 0 << 5 << 2 << 1;
        QTest::newRow("-10..11") << -10 << 11 << 0 << 3;
    }
    void startsInTheMiddle()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, pageStep);
        CustomSlider slider(nullptr, "n", minimum, maximum, "low", "high");
        QCOMPARE(slider.value(), value);
        QCOMPARE(slider.slider()->pageStep(), pageStep);
        QCOMPARE(slider.valueLabel()->text(), QString("(%1)").arg(value));
    }

    void everyValueChangeIsAnnounced()
    {
        CustomSlider slider(nullptr, "n", 0, 100, QString(), QString());
        QSignalSpy spy(&slider, &CustomSlider::valueChanged);
        slider.setValue(70);
        // Setting the same value again emits nothing. The value 500 is clamped to 100 and emits,
        // so there are two signals in all, the second carrying 100.
        slider.setValue(70);
        slider.setValue(500);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 100);
        QCOMPARE(slider.valueLabel()->text(), QString("(100)"));
    }

    void silentSetterMovesTheSliderWithoutAnnouncingIt()
    {
        CustomSlider slider(nullptr, "n", 1, 12, QString(), QString());
        QSignalSpy spy(&slider, &CustomSlider::valueChanged);
        slider.setValueNoSignal(9);
        QCOMPARE(slider.value(), 9);
        QCOMPARE(slider.valueLabel()->text(), QString("(9)"));
        QCOMPARE(spy.size(), 0);
        // The silence ends with the call.
        slider.setValue(3);
        QCOMPARE(spy.size(), 1);
    }

    void keysStopAtTheSlider()
    {
        KeyRecorder parent;
        auto* slider = new CustomSlider(&parent, "n", 0, 100, QString(), QString());
        parent.show();
        // The inner slider still takes its arrow keys.
        QTest::keyClick(slider->slider(), Qt::Key_Right);
        // From the start value 50, one arrow press moves the slider by one.
        QCOMPARE(slider->value(), 51);
        // A key the slider ignores stops at the frame.
        QTest::keyClick(slider->slider(), Qt::Key_A);
        QCOMPARE(parent.presses, 0);
    }

    void sliderWithKeyCaptureNeverMovesByKeyboard()
    {
        KeyRecorder parent;
        auto* slider = new SliderWithKeyCapture(Qt::Horizontal, &parent);
        slider->setRange(0, 10);
        slider->setValue(5);
        parent.show();
        // Arrow, page and Home keys, plus a letter: none may move the value or reach the parent.
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_A})
            QTest::keyClick(slider, key);
        QCOMPARE(slider->value(), 5);
        QCOMPARE(parent.presses, 0);
    }
};

QTEST_MAIN(CustomSliderTest)
#include "CustomSliderTest.moc"

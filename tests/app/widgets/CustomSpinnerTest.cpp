// The integer spinner: stepping with and without snapping, typed text,
// Return taken by the field ahead of the window's shortcuts, a field left without an
// edit, arrow keys with modifiers, clamping, and the silent setter.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "CustomSpinner.h"

// Exercises CustomSpinner through its step methods, its line edit and the keyboard, checking its
// value, its field text and its valueChanged emissions after each action. The data rows supply
// range, snapping, step sizes and start value; the constructor takes the big step, and configure
// sets snapping and the small step. Several tests show the spinner inside a real window, so focus,
// Tab and Return travel as they do for a user. Signal spies are attached after setup, so they
// count only the action under test.
class CustomSpinnerTest : public QObject
{
    Q_OBJECT
private slots:
    void stepping_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("snap");
        QTest::addColumn<int>("smallStep");
        QTest::addColumn<int>("bigStep");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("expected");
        // Snapping goes to the next multiple of the step going up, and to the next
        // point of the grid counted down from the maximum going down.
        QTest::newRow("snap plus from grid") << 1 << 10000 << true << 5 << 100 << 1000 << "+" << 1005;
        // With step 5, the downward grid from 10000 runs 10000, 9995, and so on down to 1000 and
        // then 995, so going down from 1000 gives 995.
        QTest::newRow("snap minus from grid") << 1 << 10000 << true << 5 << 100 << 1000 << "-" << 995;
        QTest::newRow("snap plus off grid") << 1 << 10000 << true << 5 << 100 << 1003 << "+" << 1005;
        // 1003 is off the grid, so going down lands on the grid point just below it, 1000.
        QTest::newRow("snap minus off grid") << 1 << 10000 << true << 5 << 100 << 1003 << "-" << 1000;
        // With the big step of 100, the next multiple of 100 above 1003 is 1100. Going down, the
        // grid from 10000 includes 1000.
        QTest::newRow("snap big plus") << 1 << 10000 << true << 5 << 100 << 1003 << "++" << 1100;
        QTest::newRow("snap big minus") << 1 << 10000 << true << 5 << 100 << 1003 << "--" << 1000;
        // Counted down from 99 with step 10, the grid is 99, 89, 79, 69, 59, 49, so going down
        // from 50 gives 49 and not 40.
        QTest::newRow("snap minus grid from odd maximum") << 0 << 99 << true << 10 << 50 << 50 << "-" << 49;
        // Without snapping, the step is added or subtracted as it stands: 1003+5, 1003-5, 1003+100
        // and 1003-100.
        QTest::newRow("plain plus") << 1 << 10000 << false << 5 << 100 << 1003 << "+" << 1008;
        QTest::newRow("plain minus") << 1 << 10000 << false << 5 << 100 << 1003 << "-" << 998;
        QTest::newRow("plain big plus") << 1 << 10000 << false << 5 << 100 << 1003 << "++" << 1103;
        QTest::newRow("plain big minus") << 1 << 10000 << false << 5 << 100 << 1003 << "--" << 903;
        // 9950+100 would be 10050, clamped to 10000. 50-100 would be -50, clamped to the minimum
        // 1.
        QTest::newRow("clamped at maximum") << 1 << 10000 << false << 1 << 100 << 9950 << "++" << 10000;
        QTest::newRow("clamped at minimum") << 1 << 10000 << false << 1 << 100 << 50 << "--" << 1;
    }
    void stepping()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(bool, snap);
        QFETCH(int, smallStep);
        QFETCH(int, bigStep);
        QFETCH(int, start);
        QFETCH(QString, op);
        QFETCH(int, expected);
        CustomSpinner spinner(nullptr, "Size", minimum, maximum, start, bigStep, "px");
        spinner.configure(40, 40, snap, smallStep);
        QSignalSpy spy(&spinner, &CustomSpinner::valueChanged);
        if (op == "+")
            spinner.setValuePlus();
        if (op == "-")
            spinner.setValueMinus();
        if (op == "++")
            spinner.setValuePlusPlus();
        if (op == "--")
            spinner.setValueMinusMinus();
        QCOMPARE(spinner.value(), expected);
        QCOMPARE(spinner.lineEdit()->text(), QString::number(expected));
        // Each step call emits exactly once, carrying the new value.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), expected);
    }

    void typedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        // Text that is not a number reads as 0 and is clamped to the minimum 1. A negative number
        // is clamped the same way.
        QTest::newRow("letters read as zero, clamped") << "abc" << 1;
        QTest::newRow("above the maximum") << "20000" << 10000;
        QTest::newRow("in range") << "4321" << 4321;
        QTest::newRow("negative") << "-5" << 1;
    }
    void typedText()
    {
        QFETCH(QString, typed);
        QFETCH(int, expected);
        CustomSpinner spinner(nullptr, QString(), 1, 10000, 1000, 100, QString());
        QSignalSpy spy(&spinner, &CustomSpinner::valueChanged);
        // The field as typing leaves it: new text, marked as edited.
        spinner.lineEdit()->setText(typed);
        // QLineEdit::setText clears the modified flag, and the spinner takes a number only from an
        // edited field, so without this line nothing would be emitted.
        spinner.lineEdit()->setModified(true);
        emit spinner.lineEdit()->editingFinished();
        QCOMPARE(spinner.value(), expected);
        QCOMPARE(spinner.lineEdit()->text(), QString::number(expected));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), expected);
    }

    // A number typed into the field of a spinner inside a window whose Return and Enter
    // are shortcuts (the side bar's) is taken with either key, and the shortcut stays quiet.
    void returnInTheFieldTakesTheNumberAheadOfShortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
    }
    void returnInTheFieldTakesTheNumberAheadOfShortcuts()
    {
        QFETCH(int, key);
        QWidget window;
        auto* spinner = new CustomSpinner(&window, QString(), 2, 24, 4, 4, QString());
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key(key)), &window);
        // This context keeps the shortcut live while focus is anywhere in the window, including
        // the spinner's field. The shortcut therefore fires if the field lets Return or Enter pass
        // on.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QSignalSpy activated(shortcut, &QShortcut::activated);
        QSignalSpy changed(spinner, &CustomSpinner::valueChanged);
        window.show();
        // Keyboard focus and shortcuts need an active window, not just an exposed one.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(spinner->lineEdit(), Qt::LeftButton);
        QVERIFY(spinner->lineEdit()->hasFocus());
        // Selects the shown 4, so typing 9 replaces it instead of giving 49.
        QTest::keyClick(spinner->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spinner->lineEdit(), "9");
        QTest::keyClick(spinner->lineEdit(), Qt::Key(key));
        QCOMPARE(spinner->value(), 9);
        // Only the last emission is checked, since the number may be taken more than once.
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.last().at(0).toInt(), 9);
        QCOMPARE(activated.size(), 0);
    }

    // Leaving the field, or Return in it, takes a number only when the user edited the
    // field: the focus passing through emits nothing. An edit emits once, however the
    // field is then left, and also when the number typed is the one shown.
    void onlyAnEditedFieldEmits_data()
    {
        QTest::addColumn<QStringList>("keys"); // a key name, or "type N": select all, then type N
        QTest::addColumn<QList<int>>("emitted");
        QTest::newRow("passed through") << QStringList{"Tab"} << QList<int>{};
        QTest::newRow("Return without an edit") << QStringList{"Return", "Tab"} << QList<int>{};
        QTest::newRow("typed, left") << QStringList{"type 7", "Tab"} << QList<int>{7};
        QTest::newRow("typed, Return, left") << QStringList{"type 7", "Return", "Tab"} << QList<int>{7};
        QTest::newRow("typed the number shown") << QStringList{"type 4", "Tab"} << QList<int>{4};
        // Up steps from 4 to 5 and emits; leaving the field afterwards adds no second signal.
        QTest::newRow("stepped, left") << QStringList{"Up", "Tab"} << QList<int>{5};
    }
    void onlyAnEditedFieldEmits()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, emitted);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* spinner = new CustomSpinner(&window, QString(), 1, 100, 4, 10, QString());
        auto* next = new QLineEdit(&window);
        layout->addWidget(spinner);
        layout->addWidget(next);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        spinner->lineEdit()->setFocus();
        QVERIFY(spinner->lineEdit()->hasFocus());
        QSignalSpy changed(spinner, &CustomSpinner::valueChanged);
        for (const QString& key : keys) {
            // Keys go to whatever widget has focus at that moment, so after a Tab they reach the
            // next line edit.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (key.startsWith("type ")) {
                QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(focus, key.mid(5));
            } else {
                // Any name other than Tab or Return maps to Up.
                const Qt::Key code = key == "Tab" ? Qt::Key_Tab : key == "Return" ? Qt::Key_Return : Qt::Key_Up;
                QTest::keyClick(focus, code);
            }
        }
        // Every row ends with Tab, so focus must have moved on to the next field.
        QVERIFY(next->hasFocus());
        QList<int> got;
        for (const QList<QVariant>& signal : changed)
            got << signal.at(0).toInt();
        QCOMPARE(got, emitted);
        // With nothing emitted, the value must still be the start value 4.
        QCOMPARE(spinner->value(), emitted.isEmpty() ? 4 : emitted.last());
    }

    void arrowKeysStepAndModifiersTakeTheBigStep_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expected");
        // Without configure, a plain arrow moves by one here: 500 becomes 501 or 499. Ctrl, Shift
        // or Alt takes the big step of 100, giving 600 or 400. Left is not a step key, so the
        // value stays at 500.
        QTest::newRow("up") << int(Qt::Key_Up) << int(Qt::NoModifier) << 501;
        QTest::newRow("down") << int(Qt::Key_Down) << int(Qt::NoModifier) << 499;
        QTest::newRow("ctrl up") << int(Qt::Key_Up) << int(Qt::ControlModifier) << 600;
        QTest::newRow("shift down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 400;
        QTest::newRow("alt up") << int(Qt::Key_Up) << int(Qt::AltModifier) << 600;
        QTest::newRow("other key") << int(Qt::Key_Left) << int(Qt::ControlModifier) << 500;
    }
    void arrowKeysStepAndModifiersTakeTheBigStep()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, expected);
        CustomSpinner spinner(nullptr, QString(), 0, 1000, 500, 100, QString());
        // Keys typed into the edit field reach the spinner, as they do for a user.
        QTest::keyClick(spinner.lineEdit(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(spinner.value(), expected);
    }

    void silentSetterEmitsNothingAndClamps()
    {
        CustomSpinner spinner(nullptr, QString(), 10, 20, 15, 5, QString());
        QSignalSpy spy(&spinner, &CustomSpinner::valueChanged);
        // Passing false sets the value without a signal. 99 is clamped to 20 and -3 to 10, and the
        // field text follows the clamped value.
        spinner.setValue(99, false);
        QCOMPARE(spinner.value(), 20);
        spinner.setValue(-3, false);
        QCOMPARE(spinner.value(), 10);
        QCOMPARE(spinner.lineEdit()->text(), QString("10"));
        QCOMPARE(spy.size(), 0);
    }

    void zeroStepsStillMoveOneWithoutDividingByZero()
    {
        CustomSpinner spinner(nullptr, QString(), 0, 100, 50, 0, QString());
        // Both steps are zero with snapping on, yet the spinner goes from 50 to 51 and back to 50,
        // so a zero step acts as a step of one.
        spinner.configure(0, 30, true, 0);
        spinner.setValuePlus();
        QCOMPARE(spinner.value(), 51);
        spinner.setValueMinusMinus();
        QCOMPARE(spinner.value(), 50);
    }

    void captionAndUnitsAreShownOnlyWhenGiven()
    {
        CustomSpinner bare(nullptr, QString(), 0, 10, 5, 2, QString());
        bare.show();
        CustomSpinner full(nullptr, "Width", 0, 10, 5, 2, "px");
        full.show();
        QCOMPARE(full.lineEdit()->objectName(), QString("units_textfield"));
        QVERIFY(full.findChild<QLabel*>("units_textfield_label")->isVisible());
        // The bare spinner creates no units label at all, and the loop below checks that none of
        // its labels is visible, the caption included.
        QVERIFY(bare.findChild<QLabel*>("units_textfield_label") == nullptr);
        int visibleLabels = 0;
        for (QLabel* l : bare.findChildren<QLabel*>())
            visibleLabels += l->isVisible();
        QCOMPARE(visibleLabels, 0);
    }
};

QTEST_MAIN(CustomSpinnerTest)
#include "CustomSpinnerTest.moc"

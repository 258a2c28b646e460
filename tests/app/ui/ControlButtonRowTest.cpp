// The control buttons' row: a text goes on two lines, broken where the longer line is
// shortest, only when the row cannot hold the texts on one line; then every button is
// as wide as its text needs, and the row keeps each text as it was set.
#include <QtTest>

#include "ControlButtonRow.h"
#include "CustomToolButton.h"

class ControlButtonRowTest : public QObject
{
    Q_OBJECT

private slots:
    void aTextBreaksWhereTheLongerLineIsShortest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lines");
        QTest::newRow("three words") << "Page de &départ"
                                     << "Page de\n&départ";
        QTest::newRow("leading blanks start both lines") << " &Mettre à jour"
                                                         << " &Mettre\n à jour";
        QTest::newRow("long first word") << " Annullamento in corso"
                                         << " Annullamento\n in corso";
        QTest::newRow("one word stays") << "  Res&taurer"
                                        << "  Res&taurer";
    }
    void aTextBreaksWhereTheLongerLineIsShortest()
    {
        QFETCH(QString, text);
        QFETCH(QString, lines);
        QCOMPARE(ControlButtonRow::twoLineText(text, QFont()), lines);
    }

    void textsGoOnTwoLinesOnlyWhenTheRowIsTooNarrow()
    {
        // In a window that leaves the row's width to the test, as the side bar fixes it,
        // with buttons as narrow as their texts, as the control buttons' style makes them.
        QWidget window;
        window.setStyleSheet("CustomToolButton { border: 1px solid gray; padding: 3px; min-width: 0px; }");
        window.resize(600, 60);
        auto& row = *new ControlButtonRow(&window);
        QList<CustomToolButton*> buttons;
        for (int i = 0; i < 3; ++i) {
            auto* button = new CustomToolButton(&row);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            button->setFixedHeight(43);
            row.addButton(button);
            buttons << button;
        }
        const QStringList texts{"Page de &départ", "  Res&taurer", " &Mettre à jour"};
        for (int i = 0; i < 3; ++i)
            row.setButtonText(buttons[i], texts[i]);
        int oneLine = 20;
        for (CustomToolButton* button : buttons)
            oneLine += button->sizeHint().width();

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        row.resize(oneLine, 43);
        QTRY_COMPARE(row.width(), oneLine);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(buttons[i]->text(), texts[i]);

        row.resize(oneLine - 40, 43);
        QTRY_COMPARE(row.width(), oneLine - 40);
        QVERIFY(buttons[0]->text().contains('\n'));
        QCOMPARE(buttons[1]->text(), texts[1]);
        for (int i = 0; i < 3; ++i) {
            QTRY_VERIFY2(buttons[i]->width() >= buttons[i]->sizeHint().width(), qPrintable(buttons[i]->text()));
            QCOMPARE(row.buttonText(buttons[i]), texts[i]);
        }

        // Room again: one line each.
        row.resize(oneLine + 30, 43);
        QTRY_COMPARE(row.width(), oneLine + 30);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(buttons[i]->text(), texts[i]);
    }
};

QTEST_MAIN(ControlButtonRowTest)
#include "ControlButtonRowTest.moc"

// The language dialog: the five languages under their own names with the start-up's
// codes as ids, the untranslated heading, note and buttons, and Ok and Cancel closing
// it as accepted and rejected.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "CustomRadioGroup.h"
#include "LanguageDialog.h"

// Checks the language dialog built on a plain parent window: its five language buttons and their
// codes, its fixed texts, its fixed size under several fonts, and how Ok and Cancel close it.
class LanguageDialogTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the button's position in the group, the name it shows and the code it stands
    // for; in every row the position and the code are the same number.
    void eachLanguageCarriesItsCode_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("code");
        QTest::newRow("English") << 0 << QStringLiteral("English") << 0;
        QTest::newRow("French") << 1 << QStringLiteral("Français") << 1;
        QTest::newRow("German") << 2 << QStringLiteral("Deutsch") << 2;
        QTest::newRow("Italian") << 3 << QStringLiteral("Italiano") << 3;
        QTest::newRow("Spanish") << 4 << QStringLiteral("Español") << 4;
    }

    void eachLanguageCarriesItsCode()
    {
        QFETCH(int, position);
        QFETCH(QString, label);
        QFETCH(int, code);
        QWidget window;
        LanguageDialog dialog(&window);
        // Five buttons are required before indexing, so a missing button fails here rather than at
        // the at() call below.
        QCOMPARE(dialog.languageGroup()->buttons().size(), 5);
        QRadioButton* button = dialog.languageGroup()->buttons().at(position);
        QCOMPARE(button->text(), label);

        // Checking by code checks this button; a click reports the same code.
        dialog.setCurrentLanguageId(code);
        QVERIFY(button->isChecked());
        QCOMPARE(dialog.currentLanguageId(), code);
        // Choosing the next code, wrapping so the last row's 4 becomes 0, must uncheck this
        // button; otherwise the later click would prove nothing.
        dialog.setCurrentLanguageId((code + 1) % 5);
        QVERIFY(!button->isChecked());
        // A real click, not setCurrentLanguageId, so the reported id comes from the button group's
        // own click handling.
        button->click();
        QCOMPARE(dialog.currentLanguageId(), code);
    }

    void nothingIsCheckedBeforeTheFirstChoice()
    {
        QWidget window;
        LanguageDialog dialog(&window);
        // With no button checked, the dialog reports -1 rather than any of the codes 0 to 4.
        QCOMPARE(dialog.currentLanguageId(), -1);
    }

    void textsAndLayout()
    {
        QWidget window;
        LanguageDialog dialog(&window);
        QCOMPARE(dialog.parentWidget(), &window);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Application Language"));
        QVERIFY(dialog.isModal());
        QVERIFY(!dialog.isSizeGripEnabled());
        QCOMPARE(dialog.languageGroup()->titleLabel()->text(),
                 QStringLiteral("<b>Language/Langue/Sprache/Lingua/Idioma:</b>"));
        // The flag makes the test fail if no label starts with the note, since the checks inside
        // the loop would otherwise never run.
        bool noteFound = false;
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("Please note that changing the language"))) {
                noteFound = true;
                QVERIFY(label->wordWrap());
                // The note says it in all five languages.
                QCOMPARE(label->text().count(QStringLiteral("\n\n")), 4);
                QVERIFY(label->text().contains(QStringLiteral("neu startet")));
                QVERIFY(label->text().endsWith(QStringLiteral("se reinicie.")));
            }
        }
        QVERIFY(noteFound);
        QCOMPARE(dialog.okButton()->text(), QStringLiteral("Ok"));
        QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("Cancel"));
        QVERIFY(dialog.okButton()->isDefault());
        // With no focus, Ok does not take the keyboard from the language buttons, yet as the
        // default it still answers Enter.
        QCOMPARE(dialog.okButton()->focusPolicy(), Qt::NoFocus);
    }

    void fixedSizeShowsTheWholeHeadingAndNote_data()
    {
        QTest::addColumn<QString>("styleSheet");
        QTest::newRow("default font") << QString();
        // A style sheet on the parent window reaches the dialog as its child, so these rows change
        // the fonts the dialog lays out with.
        QTest::newRow("window style sheet") << QStringLiteral("* { font-size: 11px; }");
        QTest::newRow("large font") << QStringLiteral("* { font-size: 20px; }");
    }

    void fixedSizeShowsTheWholeHeadingAndNote()
    {
        QFETCH(QString, styleSheet);
        QWidget window;
        window.setStyleSheet(styleSheet);
        LanguageDialog dialog(&window);
        QVERIFY(dialog.width() >= LanguageDialog::kWidth);
        // Equal minimum and maximum sizes mean the dialog cannot be resized, so its fixed size
        // must already hold every text.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        dialog.show();
        // Waiting until the dialog is exposed makes the layout give the labels their final widths
        // and heights before they are measured.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLabel* title = dialog.languageGroup()->titleLabel();
        // A title narrower than its size hint would be clipped; the message prints both widths
        // when it fails.
        QVERIFY2(title->width() >= title->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(title->width()).arg(title->sizeHint().width())));
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            // Each wrapped label must be at least as tall as its text needs at its actual width,
            // or its last lines are cut off.
            if (label->wordWrap())
                QVERIFY(label->height() >= label->heightForWidth(label->width()));
        }
        // The buttons sit inside the dialog, below the note.
        QVERIFY(dialog.rect().contains(dialog.okButton()->geometry()));
        QVERIFY(dialog.rect().contains(dialog.cancelButton()->geometry()));
    }

    void okAcceptsAndCancelRejects_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Ok") << true;
        QTest::newRow("Cancel") << false;
    }

    void okAcceptsAndCancelRejects()
    {
        QFETCH(bool, ok);
        QWidget window;
        LanguageDialog dialog(&window);
        // Starting at -1, which matches neither Accepted nor Rejected, makes the check fail if
        // finished is never emitted.
        int result = -1;
        connect(&dialog, &QDialog::finished, this, [&result](int r) { result = r; });
        dialog.show();
        (ok ? dialog.okButton() : dialog.cancelButton())->click();
        QCOMPARE(result, ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(LanguageDialogTest)
#include "LanguageDialogTest.moc"

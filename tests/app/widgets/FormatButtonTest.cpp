// The format drop-down: the menu built from the format table, the lower-case
// extension it announces, the silent setter, and extensions the list lacks.
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include "ExportFormats.h"
#include "FormatButton.h"

// Checks FormatButton, a drop-down built from an export format table of extension and description
// pairs. Each test constructs its own parentless button, so no state is shared between tests. The
// vector table drives the menu, the extension list and the save-dialog filters, all in one order.
// The bitmap table starts on bmp, which the data-driven setter rows rely on as the unchanged
// default. A QSignalSpy on formatChanged counts emissions, telling the signalling setters and menu
// choices apart from the silent setter.
class FormatButtonTest : public QObject
{
    Q_OBJECT

private slots:
    // Menu items show the upper-case extension with its description, while extensions() and the
    // button text use lower case; the first entry starts selected.
    void vectorMenuListsTheSixFormatsAndStartsOnTheFirst()
    {
        FormatButton button(nullptr, vectorExportFormats());
        QStringList texts;
        for (QAction* action : button.formatMenu()->actions())
            texts << action->text();
        QCOMPARE(texts, QStringList({".AI (Adobe Illustrator)", ".DXF (Drawing Exchange Format)",
                                     ".EMF (Enhanced Meta Format)", ".EPS (Encapsulated PostScript)",
                                     ".PDF (Portable Document Format)", ".SVG (Scalable Vector Graphics)"}));
        QCOMPARE(button.extensions(), QStringList({"ai", "dxf", "emf", "eps", "pdf", "svg"}));
        QCOMPARE(button.currentExtension(), QString("ai"));
        QCOMPARE(button.text(), QString(".ai"));
        QVERIFY(button.formatActions()[0]->isChecked());
        QCOMPARE(button.formatMenu()->title(), QString("Formats"));
        QCOMPARE(button.objectName(), QString("menu_tool_button"));
        QCOMPARE(button.size(), QSize(60, 20));
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    }

    // The filters follow the same table in the same order, written as the description followed by
    // (*.ext).
    void saveDialogFiltersFollowTheVectorTable()
    {
        QCOMPARE(vectorSaveFileFilters(),
                 QStringList({"Adobe Illustrator (*.ai)", "Drawing Exchange Format (*.dxf)",
                              "Enhanced Meta Format (*.emf)", "Encapsulated PostScript (*.eps)",
                              "Portable Document Format (*.pdf)", "Scalable Vector Graphics (*.svg)"}));
        QCOMPARE(bitmapExportFormats().size(), 4);
        QCOMPARE(bitmapExportFormats().first().first, QString("bmp"));
    }

    void choosingFromTheMenuAnnouncesTheLowerCaseExtension()
    {
        FormatButton button(nullptr, vectorExportFormats());
        QSignalSpy spy(&button, &FormatButton::formatChanged);
        // Index 4 is the PDF entry in the order checked in the first test.
        button.formatActions()[4]->trigger(); // PDF
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString("pdf"));
        QCOMPARE(button.text(), QString(".pdf"));
        QCOMPARE(button.currentIndex(), 4);
        QVERIFY(button.formatActions()[4]->isChecked());
        // Choosing PDF unchecks the earlier choice at index 0.
        QVERIFY(!button.formatActions()[0]->isChecked());
    }

    // Rows give the extension passed, whether the signalling setter is used, the extension
    // expected afterwards and how many formatChanged emissions follow; matching ignores case, and
    // any miss keeps bmp.
    void setExtension_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("withSignal");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("emissions");
        // The bitmap list, starting on bmp.
        QTest::newRow("upper case selects") << "PNG" << true << "png" << 1;
        QTest::newRow("mixed case, silent") << "Jpg" << false << "jpg" << 0;
        QTest::newRow("unknown changes nothing") << "gif" << true << "bmp" << 0;
        QTest::newRow("empty changes nothing") << "" << true << "bmp" << 0;
        // The leading dot is not stripped, so ".png" matches no entry.
        QTest::newRow("with a dot is unknown") << ".png" << true << "bmp" << 0;
    }
    void setExtension()
    {
        QFETCH(QString, extension);
        QFETCH(bool, withSignal);
        QFETCH(QString, expected);
        QFETCH(int, emissions);
        FormatButton button(nullptr, bitmapExportFormats());
        QSignalSpy spy(&button, &FormatButton::formatChanged);
        if (withSignal)
            button.trySetExtension(extension);
        else
            button.trySetExtensionNoSignal(extension);
        QCOMPARE(button.currentExtension(), expected);
        // The button text is the current extension with a dot, also when nothing changed: ".bmp".
        QCOMPARE(button.text(), "." + expected);
        QCOMPARE(spy.size(), emissions);
        if (emissions)
            QCOMPARE(spy.at(0).at(0).toString(), expected);
        // In every row the checked action is the one at currentIndex.
        QVERIFY(button.formatActions()[button.currentIndex()]->isChecked());
    }

    void resetReturnsToTheFirstFormatWithSignal()
    {
        FormatButton button(nullptr, vectorExportFormats());
        // Leaving ai silently first means the spy sees only the reset's emission.
        button.trySetExtensionNoSignal("svg");
        QSignalSpy spy(&button, &FormatButton::formatChanged);
        button.resetToDefaults();
        QCOMPARE(button.currentExtension(), QString("ai"));
        QCOMPARE(spy.size(), 1);
    }
};

QTEST_MAIN(FormatButtonTest)
#include "FormatButtonTest.moc"

// The help panel: opens on the contents page with Back and Next disabled,
// follows links, goes back with the mouse's back button or Back, and says so
// when a page is not there.
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

#include "CustomHelpWidget.h"
#include "CustomTextBrowser.h"
#include "CustomToolButton.h"

namespace {

// The viewport point in the middle of the first occurrence of `text`.
QPoint pointOfText(QTextBrowser* browser, const QString& text)
{
    // find returns a cursor selecting the first match, or a null cursor. The (-1, -1) returned
    // then is what the x() >= 0 check in the test catches.
    QTextCursor cursor = browser->document()->find(text);
    if (cursor.isNull())
        return {-1, -1};
    QTextCursor middle(browser->document());
    // Taking the middle of the match puts the click inside the link, not on its edge. For example,
    // a selection from 10 to 36 gives position 23.
    middle.setPosition((cursor.selectionStart() + cursor.selectionEnd()) / 2);
    // cursorRect is in viewport coordinates, which is what the mouse events sent to the viewport
    // expect.
    return browser->cursorRect(middle).center();
}

} // namespace

class CustomHelpWidgetTest : public QObject
{
    Q_OBJECT
private slots:
    void opensOnTheContentsPage()
    {
        CustomHelpWidget help(nullptr);
        QCOMPARE(help.browser()->source().fileName(), QString("table_of_contents.html"));
        QVERIFY(help.browser()->toPlainText().contains("Contents"));
        // With no history yet, neither way can be taken.
        QVERIFY(!help.backButton()->isEnabled());
        QVERIFY(!help.nextButton()->isEnabled());
    }

    void mouseBackButtonReturnsAfterFollowingALink()
    {
        CustomHelpWidget help(nullptr);
        // A fixed size and an exposed window give the text a real layout, so the computed point
        // lands on the link.
        help.resize(357, 500);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        CustomTextBrowser* browser = help.browser();

        const QPoint link = pointOfText(browser, "Working through the wizard");
        QVERIFY(link.x() >= 0);
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, link);
        QCOMPARE(browser->source().fileName(), QString("wizard_overview.html"));
        QVERIFY(help.backButton()->isEnabled());
        QVERIFY(!help.nextButton()->isEnabled());

        // Going back happens on press: the release that follows leaves the page where it is, and
        // Next becomes available.
        QTest::mousePress(browser->viewport(), Qt::BackButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(browser->source().fileName(), QString("table_of_contents.html"));
        QVERIFY(help.nextButton()->isEnabled());
        QTest::mouseRelease(browser->viewport(), Qt::BackButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(browser->source().fileName(), QString("table_of_contents.html"));

        // The mouse's forward button returns to the page just left.
        QTest::mousePress(browser->viewport(), Qt::ForwardButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(browser->source().fileName(), QString("wizard_overview.html"));
    }

    void backAndContentsButtons()
    {
        CustomHelpWidget help(nullptr);
        help.show();
        // showPage enters the page in the history, so Back has somewhere to go.
        help.showPage("wizard_overview.html");
        QVERIFY(help.browser()->toPlainText().contains("Recommended"));
        QTest::mouseClick(help.backButton(), Qt::LeftButton);
        QCOMPARE(help.browser()->source().fileName(), QString("table_of_contents.html"));
        QTest::mouseClick(help.nextButton(), Qt::LeftButton);
        QCOMPARE(help.browser()->source().fileName(), QString("wizard_overview.html"));
        QTest::mouseClick(help.contentsButton(), Qt::LeftButton);
        QCOMPARE(help.browser()->source().fileName(), QString("table_of_contents.html"));
    }

    // A page that is not written yet says so in one line; the pages that exist still
    // open afterwards, also the one shown just before.
    void aMissingPageSaysSoInsteadOfABlankPanel()
    {
        CustomHelpWidget help(nullptr);
        help.show();
        help.showPage("wizard_overview.html");
        help.showPage("wp_no_such_page.html");
        // The missing page's whole text is the one line, with surrounding whitespace trimmed.
        QCOMPARE(help.browser()->toPlainText().trimmed(), QString("No help for this page yet"));
        // The page shown just before the missing one still opens after it.
        help.showPage("wizard_overview.html");
        QVERIFY(help.browser()->toPlainText().contains("Recommended"));
        help.showPage("wp_no_such_page.html");
        // Contents also works while the missing-page text is shown.
        QTest::mouseClick(help.contentsButton(), Qt::LeftButton);
        QVERIFY(help.browser()->toPlainText().contains("Contents"));
    }

    void closeButtonAsksToClose()
    {
        CustomHelpWidget help(nullptr);
        help.show();
        // The spy is made before the click so the single emission is caught.
        QSignalSpy spy(&help, &CustomHelpWidget::closeRequested);
        QTest::mouseClick(help.closeButton(), Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
    }
};

QTEST_MAIN(CustomHelpWidgetTest)
#include "CustomHelpWidgetTest.moc"

// The link label: which releases count as a click, the hover highlight (and rows that
// switch it off), how a text link shortens a long text with the whole text as its tool
// tip, shown as written even when it looks like markup, and how a wrapping link shows
// the whole text on more lines instead.
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QtTest>

#include "HoverEvents.h"
#include "LabelLink.h"

namespace {

// Checks LabelLink: which mouse releases count as a click, hover highlighting, and how updateText
// turns fullText into underlined label text, eliding or wrapping it to the width and escaping
// markup. release() sends a lone left-button release with no press before it, and delivers it
// synchronously, so the click test depends only on where the release lands. hover() drives the
// enter and leave events. Tests that depend on resizing a visible widget show it and wait for
// exposure first.
void release(QWidget* widget, QPointF at)
{
    QMouseEvent event(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class LabelLinkTest : public QObject
{
    Q_OBJECT

private slots:
    // The label is 100 by 20: a release at x 0 or 100, or at y 0 or 20, is rejected, while (1, 1)
    // is a click.
    void aReleaseStrictlyInsideIsAClick_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("click");
        QTest::newRow("middle") << QPointF(50, 10) << true;
        QTest::newRow("one pixel in from the top left") << QPointF(1, 1) << true;
        QTest::newRow("left pixel line") << QPointF(0, 10) << false;
        QTest::newRow("top pixel line") << QPointF(50, 0) << false;
        QTest::newRow("right of the widget") << QPointF(100, 10) << false;
        QTest::newRow("below the widget") << QPointF(50, 20) << false;
        QTest::newRow("dragged off to the left") << QPointF(-3, 10) << false;
    }
    void aReleaseStrictlyInsideIsAClick()
    {
        QFETCH(QPointF, at);
        QFETCH(bool, click);
        // The id given here, 7, is what clickedWithId carries.
        LabelLink link(nullptr, 7, LabelLinkMode::Text);
        link.resize(100, 20);
        QSignalSpy clicked(&link, &LabelLink::clickedWithId);
        release(&link, at);
        QCOMPARE(clicked.size(), click ? 1 : 0);
        if (click)
            QCOMPARE(clicked.first().at(0).toInt(), 7);
    }

    void hoverHighlightsUnlessTheRowDoesIt()
    {
        LabelLink link(nullptr, 0, LabelLinkMode::Icon);
        QCOMPARE(link.property("is_icon").toBool(), true);
        QCOMPARE(link.isHighlighted(), false);
        QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(link.styleSheet().contains("is_highlighted"));
        QSignalSpy on(&link, &LabelLink::highlighted);
        QSignalSpy off(&link, &LabelLink::unhighlighted);
        hover(&link, true);
        QVERIFY(link.isHighlighted());
        hover(&link, false);
        QVERIFY(!link.isHighlighted());
        QCOMPARE(on.size(), 1);
        QCOMPARE(off.size(), 1);

        // With highlightOnHover off, entering neither highlights nor emits highlighted again, so
        // the count stays at 1.
        link.highlightOnHover = false;
        hover(&link, true);
        QVERIFY(!link.isHighlighted());
        QCOMPARE(on.size(), 1);
    }

    void aLongTextIsElidedWithTheWholeTextAsToolTip()
    {
        LabelLink link(nullptr, 0, LabelLinkMode::Text);
        QCOMPARE(link.property("is_icon").toBool(), false);
        link.resize(400, 18);
        link.fullText = "short.png";
        link.updateText();
        // At 400 pixels the short name fits whole, so no tool tip is set.
        QCOMPARE(link.text(), QString("<u>short.png</u>"));
        QVERIFY(link.toolTip().isEmpty());

        // About 92 characters, far wider than the 150 pixels given next.
        const QString path = "/home/someone/pictures/" + QString(60, 'x') + "/logo.png";
        link.resize(150, 18);
        link.fullText = path;
        link.updateText();
        QCOMPARE(link.toolTip(), path);
        QVERIFY(link.text().startsWith("<u>/home"));
        QVERIFY(link.text().endsWith("png</u>"));
        QVERIFY(link.text().contains(QChar(0x2026)));
        // mid(3) drops "<u>" and chopped(4) drops "</u>", so the shown text itself must fit within
        // the width less 20 pixels.
        QVERIFY(link.fontMetrics().horizontalAdvance(link.text().mid(3).chopped(4)) <= 150 - 20);

        // Widening the shown link shows the whole text again.
        link.show();
        QVERIFY(QTest::qWaitForWindowExposed(&link));
        link.resize(2000, 18);
        QTRY_COMPARE(link.width(), 2000);
        QCOMPARE(link.text(), "<u>" + path + "</u>");
        QVERIFY(link.toolTip().isEmpty());
    }

    void aWrappingLinkShowsTheWholeTextOnMoreLines()
    {
        LabelLink link(nullptr, 0, LabelLinkMode::Text);
        link.setWrapping(18);
        const QString summary = "Logo with soft edges & more, Medium, Flexible colors";
        // Half the summary's width forces at least one break.
        link.resize(link.fontMetrics().horizontalAdvance(summary) / 2, 18);
        link.fullText = summary;
        link.updateText();
        QVERIFY(link.text().startsWith("<u>Logo with soft"));
        QVERIFY(link.text().contains("<br>"));
        // Turning the HTML back into plain text and folding the break into a space gives the whole
        // summary, so nothing was elided and the ampersand survives.
        QCOMPARE(QTextDocumentFragment::fromHtml(link.text()).toPlainText().simplified(),
                 QString("Logo with soft edges & more, Medium, Flexible colors"));
        QVERIFY(link.toolTip().isEmpty());
        QVERIFY(link.height() >= 18 + link.fontMetrics().lineSpacing());
    }

    void aNameThatLooksLikeMarkupIsShownAsWritten()
    {
        LabelLink link(nullptr, 0, LabelLinkMode::Text);
        link.resize(600, 18);
        link.fullText = "/tmp/<b>bold</b> & co.png";
        link.updateText();
        // Angle brackets and the ampersand become entities inside the underline, so the name is
        // not read as markup.
        QCOMPARE(link.text(), QString("<u>/tmp/&lt;b&gt;bold&lt;/b&gt; &amp; co.png</u>"));
    }

    void anEmptyTextLeavesTheLabelAlone()
    {
        LabelLink link(nullptr, 0, LabelLinkMode::Text);
        link.setText("Placeholder");
        // With fullText left empty, updateText keeps whatever setText put there.
        link.updateText();
        QCOMPARE(link.text(), QString("Placeholder"));
    }
};

QTEST_MAIN(LabelLinkTest)
#include "LabelLinkTest.moc"

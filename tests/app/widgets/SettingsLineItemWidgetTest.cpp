// One saved-settings row: the buttons each row kind shows and the ids they send with
// the row's full name, the middle elision to the room the row has with the full name
// in the tool tip, names shown as plain text, and the stripe property.
#include <QButtonGroup>
#include <QLabel>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

#include "CustomToolButton.h"
#include "SettingsLineItemWidget.h"

#include <algorithm>

namespace {

// The row's buttons, left to right.
QList<QAbstractButton*> buttonsInOrder(const SettingsLineItemWidget& row)
{
    // The group does not give its buttons in screen order, so they are sorted by x. The row must
    // be laid out first for the x positions to differ.
    QList<QAbstractButton*> buttons = row.buttonGroup()->buttons();
    std::sort(buttons.begin(), buttons.end(),
              [](const QAbstractButton* a, const QAbstractButton* b) { return a->x() < b->x(); });
    return buttons;
}

} // namespace

class SettingsLineItemWidgetTest : public QObject
{
    Q_OBJECT
private slots:
    // Ids are listed left to right: rename 0 and delete 1, play 3 then fast-forward 2, or
    // fast-forward 2 alone. These are the codes the list widget turns into requests.
    void buttonsSendTheNameWithTheirId_data()
    {
        QTest::addColumn<SettingsRowKind>("kind");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("rename and delete") << SettingsRowKind::RenameAndDelete << QList<int>{0, 1};
        QTest::newRow("play and fast-forward") << SettingsRowKind::PlayAndFastForward << QList<int>{3, 2};
        QTest::newRow("fast-forward only") << SettingsRowKind::FastForwardOnly << QList<int>{2};
    }
    void buttonsSendTheNameWithTheirId()
    {
        QFETCH(SettingsRowKind, kind);
        QFETCH(QList<int>, ids);
        SettingsLineItemWidget row(nullptr, 3, QStringLiteral("Night scans"), kind);
        // The row gets a real width and is shown so that its buttons have positions to sort by.
        row.resize(300, 24);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        const QList<QAbstractButton*> buttons = buttonsInOrder(row);
        QCOMPARE(buttons.size(), ids.size());
        QSignalSpy spy(&row, &SettingsLineItemWidget::buttonClickedWithIds);
        for (int i = 0; i < buttons.size(); ++i) {
            // Every button must carry an icon and take no keyboard focus.
            QVERIFY(!buttons.at(i)->icon().isNull());
            QCOMPARE(buttons.at(i)->focusPolicy(), Qt::NoFocus);
            QTest::mouseClick(buttons.at(i), Qt::LeftButton);
            // Each click adds exactly one emission, carrying the full name and that button's id.
            QCOMPARE(spy.size(), i + 1);
            QCOMPARE(spy.at(i).at(0).toString(), QString("Night scans"));
            QCOMPARE(spy.at(i).at(1).toInt(), ids.at(i));
        }
        // The group is not exclusive: a second click on the same button is sent again.
        QTest::mouseClick(buttons.first(), Qt::LeftButton);
        // With the rename-and-delete kind, for example, 2 clicks plus the repeat give 3 emissions.
        QCOMPARE(spy.size(), buttons.size() + 1);
    }

    void narrowRowElidesInTheMiddleButSendsTheFullName()
    {
        const QString name = QStringLiteral("Scanned line drawings, high detail, twelve colours, version two");
        SettingsLineItemWidget row(nullptr, 0, name, SettingsRowKind::RenameAndDelete);
        // 140 pixels is far too narrow for the long name, so the label has to shorten it.
        row.resize(140, 24);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        const QString shown = row.nameLabel()->text();
        QVERIFY(shown != name);
        // U+2026 is the horizontal ellipsis character that marks the cut.
        QVERIFY(shown.contains(QChar(0x2026)));
        // The text before the ellipsis must start the name and the text after it must end the
        // name, which shows the cut is in the middle.
        QVERIFY(name.startsWith(shown.left(shown.indexOf(QChar(0x2026)))));
        QVERIFY(name.endsWith(shown.mid(shown.indexOf(QChar(0x2026)) + 1)));
        QCOMPARE(row.nameLabel()->toolTip(), name);

        QSignalSpy spy(&row, &SettingsLineItemWidget::buttonClickedWithIds);
        QTest::mouseClick(row.deleteButton(), Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        // The signal sends the full name, not the shortened text the label shows.
        QCOMPARE(spy.at(0).at(0).toString(), name);
        QCOMPARE(spy.at(0).at(1).toInt(), 1);

        // Given the room again, the full name comes back.
        row.resize(1200, 24);
        // The label redoes its text after the resize event has been handled, so the value is
        // polled instead of compared at once.
        QTRY_COMPARE(row.nameLabel()->text(), name);
    }

    void newNameReplacesTextAndToolTip()
    {
        SettingsLineItemWidget row(nullptr, 0, QStringLiteral("Old"), SettingsRowKind::FastForwardOnly);
        row.resize(400, 24);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        // One call must update the stored name, the label text, the tool tip and the name that
        // clicks send.
        row.setLabelText(QStringLiteral("New"));
        QCOMPARE(row.name(), QString("New"));
        QCOMPARE(row.nameLabel()->text(), QString("New"));
        QCOMPARE(row.nameLabel()->toolTip(), QString("New"));
        QSignalSpy spy(&row, &SettingsLineItemWidget::buttonClickedWithIds);
        QTest::mouseClick(row.fastForwardButton(), Qt::LeftButton);
        QCOMPARE(spy.at(0).at(0).toString(), QString("New"));
    }

    void namesAreShownAsTextNotMarkup()
    {
        // The name holds tags and an ampersand that markup would swallow or turn into a link.
        const QString name = QStringLiteral("<b>bold</b> & <a href=\"x\">link</a>");
        SettingsLineItemWidget row(nullptr, 0, name, SettingsRowKind::PlayAndFastForward);
        row.resize(1200, 24);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        // Plain-text format makes the label show the tags as written.
        QCOMPARE(row.nameLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(row.nameLabel()->text(), name);
        // The tool tip shows the same characters, escaped so they are not read as markup.
        QTextDocument tip;
        tip.setHtml(row.nameLabel()->toolTip());
        QCOMPARE(tip.toPlainText(), name);
    }

    // Index 0 and 4 are even and index 3 is odd.
    void stripeFollowsTheRowIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("even");
        QTest::newRow("0") << 0 << true;
        QTest::newRow("3") << 3 << false;
        QTest::newRow("4") << 4 << true;
    }
    void stripeFollowsTheRowIndex()
    {
        QFETCH(int, index);
        QFETCH(bool, even);
        // The row is never shown, so the stripe flag must already be set by the constructor.
        SettingsLineItemWidget row(nullptr, index, QStringLiteral("A"), SettingsRowKind::RenameAndDelete);
        QCOMPARE(row.property("is_even").toBool(), even);
        QCOMPARE(row.rowIndex(), index);
    }
};

QTEST_MAIN(SettingsLineItemWidgetTest)
#include "SettingsLineItemWidgetTest.moc"

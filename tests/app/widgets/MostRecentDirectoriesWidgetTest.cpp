// The recent folders box: its rows follow the list (added, moved to the front,
// shortened, cleared), stripe even and odd, delete the rows the list no longer has,
// elide long paths, and report Browse and open-folder clicks with the row index.
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include "CustomElidedLabel.h"
#include "ModelTestSupport.h"
#include "MostRecentDirectoriesWidget.h"
#include "MostRecentItemList.h"
#include "ToolButtonWithId.h"

namespace {

// Checks MostRecentDirectoriesWidget, whose rows each pair a path label with a Browse button and
// an open-folder button. The rows sit over a MostRecentItemList the test holds, reset to empty
// with a maximum of 4 before each test. shownPaths reads each label's full, unelided text. Rows
// the list loses are deleted later rather than at once, so flushDeletes runs pending deferred
// deletions before the QPointer checks. ScriptedPlatformServices records the folders the widget
// asks to open.
QStringList shownPaths(const MostRecentDirectoriesWidget& widget)
{
    QStringList paths;
    for (const CustomElidedLabel* label : widget.pathLabels())
        paths << label->fullText();
    return paths;
}

void flushDeletes()
{
    // Runs only pending deleteLater deletions, without entering an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class MostRecentDirectoriesWidgetTest : public QObject
{
    Q_OBJECT

    MostRecentItemList list;

private slots:
    void init()
    {
        list.items.clear();
        list.maximum = 4;
    }

    void rowsFollowTheList()
    {
        MostRecentDirectoriesWidget widget("Recent &Directories", nullptr, &list);
        widget.setToggleState(true);
        widget.updateView();
        QVERIFY(widget.noItemsLabel()->isVisibleTo(&widget));
        QCOMPARE(widget.noItemsLabel()->text(), QString("<i>No items in list</i>"));
        QVERIFY(widget.pathLabels().isEmpty());

        // Newest first: adding /a to /d shows /d, /c, /b, /a.
        for (const char* folder : {"/a", "/b", "/c", "/d"})
            list.addMruItem(folder);
        QCOMPARE(shownPaths(widget), QStringList({"/d", "/c", "/b", "/a"}));
        QVERIFY(!widget.noItemsLabel()->isVisibleTo(&widget));
        // Re-adding /b moves it to the front; adding /e at the maximum of 4 pushes out the oldest,
        // /a.
        list.addMruItem("/b");
        QCOMPARE(shownPaths(widget), QStringList({"/b", "/d", "/c", "/a"}));
        list.addMruItem("/e");
        QCOMPARE(shownPaths(widget), QStringList({"/e", "/b", "/d", "/c"}));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(widget.browseButtons().at(i)->text(), QString("Browse"));
            // Rows 0 and 2 are even, rows 1 and 3 odd.
            QCOMPARE(widget.pathLabels().at(i)->property("is_even").toBool(), i % 2 == 0);
        }

        list.clearAll();
        // Clearing removes the rows, not just hides them.
        QVERIFY(widget.pathLabels().isEmpty());
        QVERIFY(widget.noItemsLabel()->isVisibleTo(&widget));
    }

    void aShorterListDeletesTheSurplusRows()
    {
        list.items = QStringList{"/one", "/two", "/three"};
        MostRecentDirectoriesWidget widget("Recent &Directories", nullptr, &list);
        widget.updateView();
        QCOMPARE(widget.pathLabels().size(), 3);
        // A QPointer turns null when its object is deleted, which shows the surplus rows are
        // freed, not hidden.
        QPointer<CustomElidedLabel> second = widget.pathLabels().at(1);
        QPointer<ToolButtonWithId> thirdBrowse = widget.browseButtons().at(2);
        QPointer<ToolButtonWithId> thirdOpen = widget.openButtons().at(2);

        list.items = QStringList{"/one"};
        widget.updateView();
        QCOMPARE(shownPaths(widget), QStringList({"/one"}));
        // The rows leave the lists at once but are freed only when the deferred deletions run.
        flushDeletes();
        QVERIFY(second.isNull());
        QVERIFY(thirdBrowse.isNull());
        QVERIFY(thirdOpen.isNull());

        // Rows made again take the cells of the deleted ones.
        list.items = QStringList{"/one", "/two"};
        widget.updateView();
        QCOMPARE(shownPaths(widget), QStringList({"/one", "/two"}));
        // The recreated second row is odd again, so the striping is set per index.
        QCOMPARE(widget.pathLabels().at(1)->property("is_even").toBool(), false);
    }

    void buttonsReportTheirRow()
    {
        ScriptedPlatformServices services;
        list.items = QStringList{"/x/first", "/x/second", "/x/third"};
        MostRecentDirectoriesWidget widget("Recent &Directories", nullptr, &list);
        widget.updateView();
        QSignalSpy browse(&widget, &MostRecentDirectoriesWidget::browseButtonClicked);
        QSignalSpy open(&widget, &MostRecentDirectoriesWidget::openButtonClicked);

        widget.browseButtons().at(2)->click();
        QCOMPARE(browse.size(), 1);
        QCOMPARE(browse.first().at(0).toInt(), 2);
        // Browse only reports the row; no folder is opened.
        QVERIFY(services.opened.isEmpty());

        widget.openButtons().at(2)->click();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first().at(0).toInt(), 2);
        // Open both reports the row and opens its path with native separators.
        QCOMPARE(services.opened, QStringList({QDir::toNativeSeparators("/x/third")}));
        QCOMPARE(widget.openButtons().at(2)->focusPolicy(), Qt::NoFocus);
        QCOMPARE(widget.browseButtons().at(2)->focusPolicy(), Qt::StrongFocus);

        // A row index the list no longer has opens nothing.
        widget.openFolder(3);
        widget.openFolder(-1);
        QCOMPARE(services.opened.size(), 1);
    }

    void aLongPathIsElidedInTheMiddle()
    {
        // About 101 characters, far wider than the 300-pixel box.
        const QString path = "/home/someone/" + QString(80, 'p') + "/photos";
        list.items = QStringList{path};
        MostRecentDirectoriesWidget widget("Recent &Directories", nullptr, &list);
        widget.setToggleState(true);
        widget.resize(300, 80);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        CustomElidedLabel* label = widget.pathLabels().first();
        QVERIFY(label->width() < 300);
        // Eliding keeps the start and end of the path with the ellipsis between them, and the
        // whole path becomes the tool tip.
        QVERIFY(label->text().contains(QChar(0x2026)));
        QVERIFY(label->text().startsWith("/home"));
        QVERIFY(label->text().endsWith("photos"));
        QCOMPARE(label->toolTip(), path);
        // The path never holds the box wider than it is given.
        QVERIFY(widget.minimumSizeHint().width() <= 300);
    }
};

QTEST_MAIN(MostRecentDirectoriesWidgetTest)
#include "MostRecentDirectoriesWidgetTest.moc"

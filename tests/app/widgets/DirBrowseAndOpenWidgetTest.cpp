// The folder field: which text it keeps for a folder, what it tells the recent list
// and its listeners (with and without signal, on resize), the Browse menu over the
// recent folders, and the open-folder button.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "CustomToolButton.h"
#include "DirBrowseAndOpenWidget.h"
#include "ModelTestSupport.h"
#include "MostRecentItemList.h"

namespace {

// Flattens a menu into one string per action, writing each separator as "|", so a test can compare
// the whole layout, separators included, with a single QStringList.
QStringList menuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QString("|") : action->text());
    return texts;
}

// Returns the first action whose shown text equals the given text exactly, or nullptr when none
// matches; an "&" escaped as "&&" would have to be searched in that escaped form.
QAction* menuAction(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

class DirBrowseAndOpenWidgetTest : public QObject
{
    Q_OBJECT

    QTemporaryDir temp;
    // Kept canonical so that expected paths built from it compare equal to the resolved folder
    // text the widget keeps.
    QString root; // canonical
    // One list shared by every test and handed to each widget; init empties its items before each
    // test, while the maximum set in initTestCase stays.
    MostRecentItemList recent;

private slots:
    void initTestCase()
    {
        // Without a temporary folder no test can build its paths, so the whole run stops here.
        QVERIFY(temp.isValid());
        root = QFileInfo(temp.path()).canonicalFilePath();
        QVERIFY(QDir(root).mkpath("photos/2024"));
        // The ampersand in this name lets the menu test check that "&" is escaped in action texts.
        QVERIFY(QDir(root).mkpath("out & about"));
        // A path long enough that a label a few hundred pixels wide has to elide it.
        QVERIFY(QDir(root).mkpath("a_folder_with_a_rather_long_name/and_another_long_folder_name_below_it"));
        recent.maximum = 10;
    }
    void init() { recent.items.clear(); }

    void anEmptyStartIsTheWorkingDirectoryAtTheFrontOfTheRecentList()
    {
        // One older entry, so the test can show that the working directory is put in front of it
        // rather than replacing it.
        recent.items = QStringList{"/elsewhere"};
        DirBrowseAndOpenWidget widget(nullptr, QString(), "Browse", &recent);
        // The widget is expected to show the canonical working directory with native separators.
        const QString cwd = QDir::toNativeSeparators(QFileInfo(QDir::currentPath()).canonicalFilePath());
        QCOMPARE(widget.directory(), cwd);
        QCOMPARE(recent.items, QStringList({cwd, "/elsewhere"}));
        QCOMPARE(widget.directoryLabel()->toolTip(), cwd);
        QCOMPARE(widget.directoryLabel()->objectName(), QString("directory_browse_label"));
        QCOMPARE(widget.browseButton()->text(), QString("Browse"));
        QCOMPARE(widget.browseButton()->objectName(), QString("menu_tool_button"));
        QCOMPARE(widget.browseButton()->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(widget.openButton()->size(), QSize(22, 22));
        // The Browse menu is ready before the list changes again.
        QCOMPARE(menuTexts(widget.browseMenu()), QStringList({"Browse folders...", "|", cwd, "/elsewhere"}));
    }

    // Relative rows are joined onto root by the test's absolute() helper; those starting with "/"
    // are used as written. For example "photos/2024/../2024/" becomes root +
    // "/photos/2024/../2024/" and must be kept as root + "/photos/2024".
    void setDirectory_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("kept");
        QTest::newRow("existing folder") << "photos/2024"
                                         << "photos/2024";
        QTest::newRow("dots and a trailing slash are resolved") << "photos/2024/../2024/"
                                                                << "photos/2024";
        // A folder that does not exist has nothing to resolve, so its text, trailing slash
        // included, is kept unchanged.
        QTest::newRow("missing folder kept as given") << "/no/such/folder/"
                                                      << "/no/such/folder/";
    }
    void setDirectory()
    {
        QFETCH(QString, given);
        QFETCH(QString, kept);
        const auto absolute = [&](const QString& p) { return p.startsWith('/') ? p : root + "/" + p; };
        DirBrowseAndOpenWidget widget(nullptr, root, "Browse", &recent);
        QSignalSpy set(&widget, &DirBrowseAndOpenWidget::directorySet);

        // Setting the folder emits directorySet once with the text now shown and moves that text
        // to the front of the recent list.
        widget.setDirectory(absolute(given));
        QCOMPARE(widget.directory(), QDir::toNativeSeparators(absolute(kept)));
        QCOMPARE(set.size(), 1);
        QCOMPARE(set.at(0).at(0).toString(), widget.directory());
        QCOMPARE(recent.items.first(), widget.directory());

        // The silent form keeps the same text and moves the list, but tells no one.
        widget.setDirectoryNoSignal(root);
        QCOMPARE(widget.directory(), root);
        QCOMPARE(recent.items.first(), root);
        // Going back to the first folder silently yields the same resolved text, and the signal
        // count is still the single emission from above.
        widget.setDirectoryNoSignal(absolute(given));
        QCOMPARE(widget.directory(), QDir::toNativeSeparators(absolute(kept)));
        QCOMPARE(set.size(), 1);
    }

    void resizingReElidesAndAnnouncesTheFolderAgain()
    {
        const QString deep = root + "/a_folder_with_a_rather_long_name/and_another_long_folder_name_below_it";
        DirBrowseAndOpenWidget widget(nullptr, deep, "Browse", &recent);
        // At 180 pixels the deep path cannot fit, so the label starts out elided.
        widget.resize(180, 22);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QSignalSpy set(&widget, &DirBrowseAndOpenWidget::directorySet);
        // Pushing another folder to the front means the later check that the deep path is first
        // again can only pass if the resize itself announced it.
        recent.addMruItem("/some/other/folder");

        widget.resize(200, 22);
        // Layout after a resize is applied through the event loop, so this waits until the label
        // has a width.
        QTRY_COMPARE(widget.directoryLabel()->width() > 0, true);
        // A resize may be handled more than once, so only the last emission's value is checked.
        QVERIFY(set.size() >= 1);
        QCOMPARE(set.last().at(0).toString(), deep);
        QCOMPARE(recent.items.first(), deep);
        const QString shortText = widget.directoryLabel()->text();
        // 0x2026 is the horizontal ellipsis that marks an elided text.
        QVERIFY2(shortText.contains(QChar(0x2026)), qPrintable(shortText));
        // The elided text must fit inside the label's width less a 5 pixel margin.
        QVERIFY(widget.directoryLabel()->fontMetrics().horizontalAdvance(shortText)
                <= widget.directoryLabel()->width() - 5);
        QCOMPARE(widget.directoryLabel()->toolTip(), deep);

        // At 2000 pixels the full path fits again; QTRY waits for the relayout to replace the
        // elided text.
        widget.resize(2000, 22);
        QTRY_COMPARE(widget.directoryLabel()->text(), deep);
    }

    void browseMenuOffersTheDialogAndTheRecentFolders()
    {
        DirBrowseAndOpenWidget widget(nullptr, root, "Browse", &recent);
        const QString ampersand = root + "/out & about";
        // The added folder moves to the front, so it is listed before root, after the browse entry
        // and the separator.
        recent.addMruItem(ampersand);
        QCOMPARE(menuTexts(widget.browseMenu()),
                 QStringList({"Browse folders...", "|", QString(ampersand).replace("&", "&&"), root}));

        QSignalSpy browse(&widget, &DirBrowseAndOpenWidget::browseClicked);
        QSignalSpy set(&widget, &DirBrowseAndOpenWidget::directorySet);
        // The browse entry only reports browseClicked; the shown folder and directorySet are left
        // alone.
        menuAction(widget.browseMenu(), "Browse folders...")->trigger();
        QCOMPARE(browse.size(), 1);
        QCOMPARE(set.size(), 0);
        QCOMPARE(widget.directory(), root);

        // A recent folder is taken from the action, not from its (escaped) text.
        widget.browseMenu()->actions().at(2)->trigger();
        QCOMPARE(widget.directory(), ampersand);
        QCOMPARE(set.size(), 1);
        QCOMPARE(set.at(0).at(0).toString(), ampersand);
        QCOMPARE(browse.size(), 1);
        // Runs pending deferred deletions so that actions dropped when the menu is rebuilt are
        // gone before counting; it should still hold the browse entry, the separator and two
        // folders.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(menuTexts(widget.browseMenu()).size(), 4);

        // A folder whose name reads like the browse entry is still a folder.
        QVERIFY(QDir(root).mkpath("Browse folders..."));
        recent.addMruItem(root + "/Browse folders...");
        // The new folder is now first in the list, so index 2 is this look-alike folder, and
        // triggering it must set the directory, not count as a browse click.
        widget.browseMenu()->actions().at(2)->trigger();
        QCOMPARE(widget.directory(), root + "/Browse folders...");
        QCOMPARE(browse.size(), 1);
    }

    void openButtonOpensTheShownFolder()
    {
        // Its opened list records the folders the widget asks the platform to open.
        ScriptedPlatformServices services;
        DirBrowseAndOpenWidget widget(nullptr, root + "/photos", "Browse", &recent);
        QSignalSpy open(&widget, &DirBrowseAndOpenWidget::openClicked);
        widget.openButton()->click();
        QCOMPARE(open.size(), 1);
        QCOMPARE(services.opened, QStringList({root + "/photos"}));
    }

    // A menu of long folder names under a button at the window's right edge opens to
    // the left, inside the window; one that fits where it opens stays there.
    void browseMenuStaysInsideTheWindow()
    {
        recent.addMruItem(root + "/a_folder_with_a_rather_long_name");
        QWidget window;
        // A window 700 pixels wide; the widget placed at x 400 with width 300 ends exactly at the
        // window's right edge.
        window.setGeometry(50, 100, 700, 120);
        auto* widget = new DirBrowseAndOpenWidget(&window, root, "Browse", &recent);
        widget->setGeometry(400, 0, 300, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMenu* menu = widget->browseMenu();
        const QPoint buttonCorner = widget->browseButton()->mapToGlobal(QPoint(0, widget->browseButton()->height()));
        menu->popup(buttonCorner);
        QTRY_VERIFY(menu->isVisible());
        const int windowRight = window.mapToGlobal(QPoint(window.width(), 0)).x();
        // The menu is wider than the room between the Browse button and the window's right edge,
        // so opening it at the button would overflow the window.
        QVERIFY(menu->width() > window.width() - widget->mapTo(&window, widget->browseButton()->pos()).x());
        // QRect::right() is left + width - 1, so adding 1 gives the menu's outer right edge, which
        // must meet the window's right edge.
        QCOMPARE(menu->geometry().right() + 1, windowRight);
        menu->hide();

        // A point at the window's left edge, 40 pixels down, where the menu fits, so it must open
        // exactly there.
        const QPoint left = window.mapToGlobal(QPoint(0, 40));
        menu->popup(left);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), left);
        menu->hide();
    }

    void resetGoesBackToTheWorkingDirectoryWithSignal()
    {
        DirBrowseAndOpenWidget widget(nullptr, root, "Browse", &recent);
        QSignalSpy set(&widget, &DirBrowseAndOpenWidget::directorySet);
        widget.resetToDefaults();
        // Reset returns to the same canonical, native-separated working directory used at an empty
        // start.
        QCOMPARE(widget.directory(), QDir::toNativeSeparators(QFileInfo(QDir::currentPath()).canonicalFilePath()));
        QCOMPARE(set.size(), 1);
    }
};

QTEST_MAIN(DirBrowseAndOpenWidgetTest)
#include "DirBrowseAndOpenWidgetTest.moc"

// The collapsible box: collapsed by default, toggling with the "expanded"
// property, the title's corners following the open state, and its state kept in
// the settings store per box name.
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "CustomToolButton.h"
#include "ToggleGroupBox.h"

// The temporary directory holds the settings files for this run and is removed when the test
// object is destroyed.
class ToggleGroupBoxTest : public QObject
{
    Q_OBJECT
    QTemporaryDir settingsDir_;

private slots:
    // All user-scope settings in both INI and native formats are sent to the temporary directory,
    // so no test reads or writes the real store. The last check guards that redirect.
    void initTestCase()
    {
        QVERIFY(settingsDir_.isValid());
        // A default-constructed QSettings picks its file from the organisation and application
        // names.
        QCoreApplication::setOrganizationName("Lumetra");
        QCoreApplication::setApplicationName("Lumetra Ardwen");
        // Making INI the default format means a default-constructed QSettings uses the path set
        // just below.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        QVERIFY(QSettings().fileName().startsWith(settingsDir_.path()));
    }

    void startsCollapsed()
    {
        ToggleGroupBox box("Recent", nullptr);
        box.show();
        QVERIFY(!box.isExpanded());
        QVERIFY(!box.contentFrame()->isVisible());
        QCOMPARE(box.titleButton()->property("expanded").toBool(), false);
        // The given title is shown with two spaces added after it.
        QCOMPARE(box.titleButton()->text(), QString("Recent  "));
        QCOMPARE(box.contentFrame()->objectName(), QString("toggle_groupbox"));
        QCOMPARE(box.titleButton()->objectName(), QString("toggle_groupbox_title"));
    }

    void titleClicksToggleAndThePropertyFollows()
    {
        ToggleGroupBox box("Recent", nullptr);
        box.show();
        // Each click on the title flips the open state, and the expanded property follows it.
        QTest::mouseClick(box.titleButton(), Qt::LeftButton);
        QVERIFY(box.isExpanded());
        QVERIFY(box.contentFrame()->isVisible());
        QCOMPARE(box.titleButton()->property("expanded").toBool(), true);
        QTest::mouseClick(box.titleButton(), Qt::LeftButton);
        QVERIFY(!box.isExpanded());
        QVERIFY(!box.contentFrame()->isVisible());
        QCOMPARE(box.titleButton()->property("expanded").toBool(), false);
    }

    // An open box's title joins the content frame with square bottom corners; a
    // closed one is rounded all round, whatever the window's sheet says for buttons.
    void titleCornersFollowTheOpenState()
    {
        // The window's sheet gives every CustomToolButton a grey border with rounded corners,
        // which the title must override while it is open.
        QWidget window;
        window.setStyleSheet(
            "QWidget { background: white; }"
            "CustomToolButton { border: 1px solid rgb(140,140,140); border-radius: 4px; background: white; }");
        auto* box = new ToggleGroupBox("Recent", &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRgb border = qRgb(140, 140, 140);
        // The sequence open, closed, open checks the change in both directions, including
        // reopening.
        for (bool open : {true, false, true}) {
            box->setToggleState(open);
            // The title's own sheet has the same text in both states; it is not swapped per state.
            QCOMPARE(box->titleButton()->styleSheet(), ToggleGroupBox::titleStyleSheet());
            const QImage title = box->titleButton()->grab().toImage();
            const int bottom = title.height() - 1;
            // The bottom corner pixels take the border colour only when the box is open. The
            // square corner reaches the pixel, while a rounded one leaves the background there.
            QCOMPARE(title.pixel(0, bottom) == border, open);
            QCOMPARE(title.pixel(title.width() - 1, bottom) == border, open);
            // The top corners are rounded either way.
            QVERIFY(title.pixel(0, 0) != border);
        }
    }

    // The box is opened first so the test can show that loading a name never saved sets it
    // collapsed instead of keeping the current state.
    void neverSavedLoadsCollapsed()
    {
        ToggleGroupBox box("Recent", nullptr);
        box.setToggleState(true);
        QSettings store;
        box.loadSettings(store, "never_saved_box");
        QVERIFY(!box.isExpanded());
    }

    void toggleSaveReloadOpensExpanded()
    {
        {
            ToggleGroupBox box("Recent", nullptr);
            box.toggleState();
            QSettings store;
            box.saveSettings(store, "most_recent_dirs_widget");
        }
        ToggleGroupBox reopened("Recent", nullptr);
        QVERIFY(!reopened.isExpanded());
        QSettings store;
        reopened.loadSettings(store, "most_recent_dirs_widget");
        QVERIFY(reopened.isExpanded());
        // resetToDefaults goes back to collapsed even after an open state was loaded.
        reopened.resetToDefaults();
        QVERIFY(!reopened.isExpanded());
    }

    void emptyNameWritesTheBareGroup()
    {
        ToggleGroupBox box("Recent", nullptr);
        box.setToggleState(true);
        QSettings settings;
        box.saveSettings(settings, QString());
        // With an empty name, the value lands under the key read here: the group prefix followed
        // directly by /expanded.
        QCOMPARE(settings.value("LuQt::MainModel::ToggleGroupBox:/expanded").toBool(), true);
    }
};

QTEST_MAIN(ToggleGroupBoxTest)
#include "ToggleGroupBoxTest.moc"

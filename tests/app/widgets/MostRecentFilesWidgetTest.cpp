// The recent images box over the model's recent files: rows follow the model (added,
// moved to the front, the oldest pushed out, cleared through the box's own button),
// a click anywhere on a row reports its index once, hovering highlights the whole
// row, long paths are elided, and a row whose click removes its own file survives
// the click.
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "CustomToolButton.h"
#include "HoverEvents.h"
#include "LabelLink.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "MostRecentFileLineItem.h"
#include "MostRecentFilesWidget.h"
#include "VectorRenderThread.h"
#include "WidgetModelLinks.h"

namespace {

// Checks MostRecentFilesWidget, which lists the model's recent files as rows of a thumbnail link,
// a name link and a details label. A fresh model and temporary folder are made before each test
// and destroyed after it. addRecentFile writes a real picture into that folder and registers it
// with the model as if it had been loaded. The tests call updateView after changing the model.
// shownNames reads each row's full name text, and click sends a press and a release at one point.
QStringList shownNames(const MostRecentFilesWidget& widget)
{
    QStringList names;
    for (const MostRecentFileLineItem* row : widget.rows())
        names << row->nameLink()->fullText;
    return names;
}

void click(QWidget* widget, QPoint at)
{
    // Both events go to the same widget at the same point, so the release lands where the press
    // began.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

class MostRecentFilesWidgetTest : public QObject, private ModelUnderTest
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    // A small picture file of the given size; its pixmap goes to the model as if loaded.
    QString addRecentFile(const QString& name, int w = 40, int h = 20)
    {
        // The file lives in the per-test temporary folder and goes with it at cleanup.
        const QString path = dir->filePath(name);
        QImage image = twoColourPicture(w, h);
        image.save(path);
        QPixmap pixmap = QPixmap::fromImage(image);
        // The saved file makes the path exist on disk; the model gets the pixmap directly.
        model->addMruFile(path, pixmap);
        return path;
    }

private slots:
    void initTestCase() { prepareProcess(); }
    void init()
    {
        makeModel();
        dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        // The model goes before the folder, the reverse of init.
        destroyModel();
        dir.reset();
    }

    void rowsFollowTheModelsRecentFiles()
    {
        MostRecentFilesWidget widget("Recent &Images", nullptr, recentFilesOf(model.get()));
        widget.setToggleState(true);
        widget.updateView();
        QVERIFY(widget.rows().isEmpty());
        QVERIFY(!widget.noItemsLabel()->isHidden());
        QVERIFY(!widget.clearButton()->isVisibleTo(&widget));

        const QString a = addRecentFile("a.png", 40, 20);
        const QString b = addRecentFile("b.png", 10, 30);
        widget.updateView();
        QCOMPARE(shownNames(widget), QStringList({b, a}));
        QVERIFY(!widget.noItemsLabel()->isVisibleTo(&widget));
        QVERIFY(widget.clearButton()->isVisibleTo(&widget));
        const MostRecentFileLineItem* first = widget.rows().first();
        // Details start with the picture's width by height: 10x30 for b.png, the newest row.
        QVERIFY(first->detailsLabel()->text().startsWith("10x30, "));
        QCOMPARE(first->thumbnailLink()->pixmap().size(), QSize(10, 32));
        QCOMPARE(first->height(), 34);

        // Loading a listed file again moves it to the front; a fourth pushes the oldest out.
        QPixmap again = QPixmap::fromImage(twoColourPicture(40, 20));
        model->addMruFile(a, again);
        widget.updateView();
        QCOMPARE(shownNames(widget), QStringList({a, b}));
        const QString c = addRecentFile("c.png");
        const QString d = addRecentFile("d.png");
        widget.updateView();
        // After a moves up, c and then d are added; the list holds three, so b, by then the
        // oldest, drops out.
        QCOMPARE(shownNames(widget), QStringList({d, c, a}));
        // a keeps its 40x20 details after being loaded again.
        QCOMPARE(widget.rows().at(2)->detailsLabel()->text().left(7), QString("40x20, "));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(widget.rows().at(i)->id(), i);
    }

    void theClearButtonEmptiesTheModelsList()
    {
        MostRecentFilesWidget widget("Recent &Images", nullptr, recentFilesOf(model.get()));
        // The widget only emits clearAllClicked; this connection makes the model clear its list.
        connect(&widget, &MostRecentFilesWidget::clearAllClicked, model.get(), &MainModel::clearMruFiles);
        addRecentFile("a.png");
        addRecentFile("b.png");
        widget.updateView();
        QSignalSpy cleared(&widget, &MostRecentFilesWidget::clearAllClicked);
        QSignalSpy page(model.get(), &MainModel::wizardPageChanged);
        widget.clearButton()->click();
        QCOMPARE(cleared.size(), 1);
        // Clearing the model's list also emits wizardPageChanged once.
        QCOMPARE(page.size(), 1);
        // Names, details and icons are all emptied together.
        QVERIFY(model->recentFileNames().isEmpty());
        QVERIFY(model->recentFileDetails().isEmpty());
        QVERIFY(model->recentFileIcons().isEmpty());
        // The rows go only once updateView runs again.
        widget.updateView();
        QVERIFY(widget.rows().isEmpty());
        QVERIFY(!widget.noItemsLabel()->isHidden());
    }

    // One row each for the name link, the thumbnail and the details label; a click on any of them
    // reports the row once.
    void aClickOnARowReportsItsIndexOnce_data()
    {
        QTest::addColumn<int>("part");
        QTest::newRow("name link") << 0;
        QTest::newRow("thumbnail") << 1;
        QTest::newRow("details") << 2;
    }
    void aClickOnARowReportsItsIndexOnce()
    {
        QFETCH(int, part);
        MostRecentFilesWidget widget("Recent &Images", nullptr, recentFilesOf(model.get()));
        widget.setToggleState(true);
        addRecentFile("a.png");
        addRecentFile("b.png");
        widget.resize(330, 120);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QSignalSpy chosen(&widget, &MostRecentFilesWidget::browseButtonClicked);
        // Row 1 holds a.png, the older file, so the reported index is 1.
        const MostRecentFileLineItem* row = widget.rows().at(1);
        QWidget* target = part == 0   ? static_cast<QWidget*>(row->nameLink())
                          : part == 1 ? static_cast<QWidget*>(row->thumbnailLink())
                                      : row->detailsLabel();
        click(target, QPoint(3, 3));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().at(0).toInt(), 1);
    }

    void hoveringTheRowHighlightsThumbnailAndName()
    {
        addRecentFile("a.png");
        MostRecentFilesWidget widget("Recent &Images", nullptr, recentFilesOf(model.get()));
        widget.updateView();
        MostRecentFileLineItem* row = widget.rows().first();
        // Hovering the row highlights both links at once.
        hover(row, true);
        QVERIFY(row->nameLink()->isHighlighted());
        QVERIFY(row->thumbnailLink()->isHighlighted());
        hover(row, false);
        QVERIFY(!row->nameLink()->isHighlighted());
        QVERIFY(!row->thumbnailLink()->isHighlighted());
        // The links leave the highlight to the row.
        hover(row->nameLink(), true);
        QVERIFY(!row->nameLink()->isHighlighted());
    }

    void aLongPathIsElided()
    {
        // A folder name of 70 characters makes the path long.
        QVERIFY(QDir(dir->path()).mkpath(QString(70, 'n')));
        const QString path = addRecentFile(QString(70, 'n') + "/logo.png");
        MostRecentFilesWidget widget("Recent &Images", nullptr, recentFilesOf(model.get()));
        widget.setToggleState(true);
        widget.resize(330, 80);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // updateView runs after the window is exposed, so the elision uses the real width.
        widget.updateView();
        LabelLink* name = widget.rows().first()->nameLink();
        QVERIFY(name->text().contains(QChar(0x2026)));
        QVERIFY(name->text().endsWith("logo.png</u>"));
        QCOMPARE(name->toolTip(), path);
        // The long name does not widen the box past its 330 pixels.
        QVERIFY(widget.width() <= 330);
    }

    // A recent file that no longer opens leaves the list while its own click is handled.
    void aRowRemovedByItsOwnClickIsDeletedAfterTheClick()
    {
        const QString gone = addRecentFile("gone.png");
        MostRecentFilesWidget widget("Recent &Images", nullptr, recentFilesOf(model.get()));
        widget.setToggleState(true);
        widget.updateView();
        // The handler removes the clicked file and rebuilds the rows while the click is still
        // being delivered.
        connect(&widget, &MostRecentFilesWidget::browseButtonClicked, this, [&](int index) {
            model->removeMruFile(model->recentFileNames().value(index));
            widget.updateView();
        });
        widget.resize(330, 80);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QPointer<MostRecentFileLineItem> row = widget.rows().first();
        click(row->nameLink(), QPoint(3, 3));
        // The row leaves the list at once, but its object is freed only after deferred deletions
        // run, so the click finishes on a live row.
        QVERIFY(widget.rows().isEmpty());
        QVERIFY(model->recentFileNames().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(row.isNull());
        QVERIFY(!gone.isEmpty());
    }
};

QTEST_MAIN(MostRecentFilesWidgetTest)
#include "MostRecentFilesWidgetTest.moc"

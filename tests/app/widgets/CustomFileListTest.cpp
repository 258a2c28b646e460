// The batch file list: its rows follow the batch list (add, remove, clear, rows
// moving up), names with markup characters show as typed, Remove selected names the
// selected rows in ascending order (also after rows moved under a selection), Clear
// all only asks, and nothing is asked while the batch list refuses edits.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "BatchImageRecord.h"
#include "BatchModel.h"
#include "CustomFileList.h"
#include "CustomToolButton.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "TemporarySettingsStore.h"
#include "VectorRenderThread.h"

namespace {

// Row texts from top to bottom, compared against lists of the full paths.
QStringList rowTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Walking rows from the top gives the selected indices in ascending order, so a selection can be
// compared as a plain list after rows move.
QList<int> selectedRows(const QListWidget* list)
{
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            rows << i;
    return rows;
}

// Paths the batch model still holds, in its own order, to check which files a delete request
// really removed.
QStringList recordPaths(const BatchModel* batch)
{
    QStringList paths;
    for (const BatchImageRecord* record : batch->records())
        paths << record->fileName();
    return paths;
}

} // namespace

// Each test gets a fresh settings store, folder, model and list from init; cleanup deletes the
// list first, then the model, folder and store, the reverse of the order they were made.
class CustomFileListTest : public QObject, public ModelUnderTest
{
    Q_OBJECT
    std::unique_ptr<TemporarySettingsStore> store;
    std::unique_ptr<QTemporaryDir> dir;
    // Made without a parent in init and deleted in cleanup, so no test sees the rows of another.
    CustomFileList* list = nullptr;

    BatchModel* batch() const { return model->batchModel(); }

    // Empty files in the test folder; the list shows paths only, so content does not matter.
    QStringList makeFiles(const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names) {
            const QString path = QDir(dir->path()).filePath(name);
            QFile file(path);
            // qFatal ends the whole test run, not only this test, when a file cannot be created.
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(path));
            paths << path;
        }
        return paths;
    }

    // Selects exactly these rows, as the user would leave them.
    void select(const QList<int>& rows)
    {
        // Clearing first makes the selection exactly the given rows, whatever earlier clicks left;
        // an empty list leaves nothing selected.
        list->fileList()->clearSelection();
        for (int row : rows)
            list->fileList()->item(row)->setSelected(true);
    }

private slots:
    void initTestCase() { ModelUnderTest::prepareProcess(); }

    void init()
    {
        // Made before the model and released last in cleanup, so it spans the model's whole life.
        store = std::make_unique<TemporarySettingsStore>();
        dir = std::make_unique<QTemporaryDir>();
        makeModel();
        list = new CustomFileList(nullptr, batch());
        // As the main window wires it: the list follows the batch list and its edit lock.
        connect(batch(), &BatchModel::batchImageAdded, list, &CustomFileList::updateView);
        connect(batch(), &BatchModel::batchImageRemoved, list, &CustomFileList::updateView);
        connect(model.get(), &MainModel::acceptingBatchFileListEdits, list, &CustomFileList::setAcceptingEdits);
    }

    void cleanup()
    {
        delete list;
        list = nullptr;
        destroyModel();
        dir.reset();
        store.reset();
    }

    void rowsFollowTheBatchList()
    {
        QCOMPARE(list->fileList()->count(), 0);
        const QStringList paths = makeFiles({"a.png", "b.png", "c.png", "d.png", "e.png"});
        batch()->addImageFilenames(paths.mid(0, 2));
        QCOMPARE(rowTexts(list->fileList()), paths.mid(0, 2));
        batch()->addImageFilenames(paths.mid(2));
        QCOMPARE(rowTexts(list->fileList()), paths);

        // Five, then three: the rows below a removed one move up.
        batch()->deleteImageRecords({3, 0});
        QCOMPARE(rowTexts(list->fileList()), QStringList({paths[1], paths[2], paths[4]}));
        batch()->deleteImageRecord(1);
        QCOMPARE(rowTexts(list->fileList()), QStringList({paths[1], paths[4]}));

        // After a clear the list is empty and a later add starts again at row 0.
        batch()->deleteAllImageRecords();
        QCOMPARE(list->fileList()->count(), 0);
        batch()->addImageFilenames({paths[3]});
        QCOMPARE(rowTexts(list->fileList()), QStringList({paths[3]}));
    }

    void namesWithMarkupCharactersShowAsTyped_data()
    {
        // Each name becomes a real file, and the row's display text must equal its full path
        // exactly, so tags, entities, the & mnemonic and non-Latin characters are neither
        // interpreted nor dropped.
        QTest::addColumn<QString>("name");
        QTest::newRow("bold tags") << QStringLiteral("<b>bold<i>.png");
        QTest::newRow("entity") << QStringLiteral("caf&eacute;&amp;.png");
        QTest::newRow("ampersand mnemonic") << QStringLiteral("&Save & more.png");
        QTest::newRow("image tag") << QStringLiteral("<img src=x onerror=y>.png");
        QTest::newRow("non-latin") << QStringLiteral("ščř 画像 😀.png");
    }
    void namesWithMarkupCharactersShowAsTyped()
    {
        QFETCH(QString, name);
        const QStringList paths = makeFiles({name});
        batch()->addImageFilenames(paths);
        QCOMPARE(list->fileList()->count(), 1);
        const QListWidgetItem* item = list->fileList()->item(0);
        QCOMPARE(item->data(Qt::DisplayRole).toString(), paths[0]);
        QVERIFY(item->data(Qt::DisplayRole).toString().endsWith(name));
    }

    void removeSelectedNamesTheSelectedRowsInAscendingOrder_data()
    {
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QList<int>>("expected");
        // Selections are given in any order, while the request always carries ascending rows; an
        // empty selection still sends one request with an empty list.
        QTest::newRow("rows 0 and 2") << QList<int>{2, 0} << QList<int>{0, 2};
        QTest::newRow("picked out of order") << QList<int>{4, 1, 3} << QList<int>{1, 3, 4};
        QTest::newRow("every row") << QList<int>{0, 1, 2, 3, 4} << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("nothing selected") << QList<int>{} << QList<int>{};
    }
    void removeSelectedNamesTheSelectedRowsInAscendingOrder()
    {
        QFETCH(QList<int>, selection);
        QFETCH(QList<int>, expected);
        batch()->addImageFilenames(makeFiles({"a.png", "b.png", "c.png", "d.png", "e.png"}));
        select(selection);
        QSignalSpy asked(list, &CustomFileList::deleteSelectedPressed);
        QSignalSpy cleared(list, &CustomFileList::clearAllFilesPressed);
        // The click clears the selection but removes no rows: five stay until the batch model
        // changes.
        QTest::mouseClick(list->removeSelectedButton(), Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).value<QList<int>>(), expected);
        QCOMPARE(cleared.count(), 0);
        QVERIFY(list->fileList()->selectedItems().isEmpty());
        // The box only asks: the rows stay until the batch list changes.
        QCOMPARE(list->fileList()->count(), 5);
    }

    void clickShiftAndCtrlSelectRangesAndSeveralRows()
    {
        batch()->addImageFilenames(makeFiles({"a.png", "b.png", "c.png", "d.png", "e.png", "f.png"}));
        list->resize(300, 300);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QWidget* viewport = list->fileList()->viewport();
        // Clicks go to the viewport at each row's centre, which needs the shown list for real item
        // rects: a click selects 1, shift-click extends to 3, and ctrl-click adds 5 without
        // dropping the range, giving 1, 2, 3, 5.
        auto centreOf = [&](int row) { return list->fileList()->visualItemRect(list->fileList()->item(row)).center(); };
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centreOf(1));
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, centreOf(3));
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, centreOf(5));
        QCOMPARE(selectedRows(list->fileList()), QList<int>({1, 2, 3, 5}));
    }

    void longPathsAreElidedInsteadOfScrolled()
    {
        // A name of 120 letters plus ".png" in a 250 px list: no horizontal scrolling is possible,
        // and the first row fits the viewport because the text is cut in the middle.
        batch()->addImageFilenames(makeFiles({QString(120, QLatin1Char('n')) + QStringLiteral(".png"), "b.png"}));
        list->resize(250, 200);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QListWidget* files = list->fileList();
        QCOMPARE(files->horizontalScrollBar()->maximum(), 0);
        QVERIFY(files->visualItemRect(files->item(0)).width() <= files->viewport()->width());
        QCOMPARE(files->textElideMode(), Qt::ElideMiddle);
    }

    void selectionStaysOnItsFilesWhenRowsMove()
    {
        const QStringList paths = makeFiles({"a.png", "b.png", "c.png", "d.png", "e.png"});
        batch()->addImageFilenames(paths);
        // Selected b, d and e at rows 1, 3, 4; removing b through the model moves d and e up to
        // rows 2 and 3, and they stay selected.
        select({1, 3, 4});
        // Removed elsewhere (a tile's delete button): b goes, d and e move up one row.
        batch()->deleteImageRecord(1);
        QCOMPARE(selectedRows(list->fileList()), QList<int>({2, 3}));
        QCOMPARE(list->fileList()->item(2)->text(), paths[3]);

        // The rows asked for are those of d and e, so exactly they go.
        connect(list, &CustomFileList::deleteSelectedPressed, batch(), &BatchModel::deleteImageRecords);
        list->deleteSelectedRepeater();
        QCOMPARE(recordPaths(batch()), QStringList({paths[0], paths[2]}));
        QCOMPARE(rowTexts(list->fileList()), QStringList({paths[0], paths[2]}));
        QVERIFY(list->fileList()->selectedItems().isEmpty());
    }

    void clearAllOnlyAsks()
    {
        batch()->addImageFilenames(makeFiles({"a.png", "b.png"}));
        select({0});
        QSignalSpy cleared(list, &CustomFileList::clearAllFilesPressed);
        QSignalSpy asked(list, &CustomFileList::deleteSelectedPressed);
        // Clear all sends only its own request: no delete request, and both rows stay.
        QTest::mouseClick(list->clearAllButton(), Qt::LeftButton);
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(asked.count(), 0);
        QCOMPARE(list->fileList()->count(), 2);
    }

    void nothingIsAskedWhileTheBatchListRefusesEdits()
    {
        batch()->addImageFilenames(makeFiles({"a.png", "b.png", "c.png"}));
        select({0, 2});
        QSignalSpy cleared(list, &CustomFileList::clearAllFilesPressed);
        QSignalSpy asked(list, &CustomFileList::deleteSelectedPressed);

        // With edits refused both buttons are disabled, and the direct repeater call sends nothing
        // either, so the lock holds beyond the buttons; the selection of rows 0 and 2 is kept.
        model->setAcceptingBatchFileListEdits(false);
        QVERIFY(!list->clearAllButton()->isEnabled());
        QVERIFY(!list->removeSelectedButton()->isEnabled());
        QTest::mouseClick(list->clearAllButton(), Qt::LeftButton);
        QTest::mouseClick(list->removeSelectedButton(), Qt::LeftButton);
        list->deleteSelectedRepeater();
        QCOMPARE(cleared.count(), 0);
        QCOMPARE(asked.count(), 0);
        QCOMPARE(selectedRows(list->fileList()), QList<int>({0, 2}));

        // A list made while edits are refused starts refusing too.
        CustomFileList late(nullptr, batch());
        connect(model.get(), &MainModel::acceptingBatchFileListEdits, &late, &CustomFileList::setAcceptingEdits);
        QVERIFY(!late.removeSelectedButton()->isEnabled());
        QCOMPARE(late.fileList()->count(), 3);

        model->setAcceptingBatchFileListEdits(true);
        QVERIFY(late.clearAllButton()->isEnabled());
        // Once edits are accepted again, the kept selection of rows 0 and 2 goes out in the first
        // request.
        QTest::mouseClick(list->removeSelectedButton(), Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).value<QList<int>>(), QList<int>({0, 2}));
    }
};

QTEST_MAIN(CustomFileListTest)
#include "CustomFileListTest.moc"

// The main window's Batch Processing page and its file list: files added through the
// Add dialog appear in the list, Remove selected takes exactly the selected files out
// of the batch list, Clear all empties it, and the list refuses edits on the pages
// where the batch list does. With LUAR_SHOT_DIR set, the window showing the page
// with a few files is written there as batch_file_list.png for a look.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "BatchImageRecord.h"
#include "BatchModel.h"
#include "CustomFileList.h"
#include "CustomToolButton.h"
#include "MainModel.h"
#include "TestFolders.h"
#include "VectorRenderThread.h"
#include "WindowFixture.h"
#include "WizardPage.h"
#include "WizardTypes.h"

namespace {

// Answers the Add dialog from a script; every other dialog is dismissed.
class AddDialogs : public QuietDialogs
{
public:
    QList<QStringList> answers;
    QStringList openFileNames(QWidget*, const QString&, const QString&, const QString&) override
    {
        return answers.isEmpty() ? QStringList() : answers.takeFirst();
    }
};

struct Window : WindowFixture<AddDialogs>
{
    BatchModel* batch() const { return model().batchModel(); }
    CustomFileList* list() const { return find<CustomFileList>("batchFileList"); }
};

QStringList recordPaths(const BatchModel* batch)
{
    QStringList paths;
    for (const BatchImageRecord* record : batch->records())
        paths << record->fileName();
    return paths;
}

QStringList rowTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

class LuQtBatchFileListTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestFolders> folders;

    // Small pictures, so the tiles of the view get thumbnails too.
    QStringList makeImages(const QStringList& names)
    {
        QStringList paths;
        int hue = 0;
        for (const QString& name : names) {
            QImage image(60, 40, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(hue, 160, 220));
            hue = (hue + 70) % 360;
            const QString path = folders->path(name);
            if (!image.save(path))
                qFatal("cannot write %s", qPrintable(path));
            paths << path;
        }
        return paths;
    }

private slots:
    void init() { folders = std::make_unique<TestFolders>(); }
    void cleanup() { folders.reset(); }

    void theListSitsOnTheBatchProcessingPage()
    {
        Window w;
        QVERIFY(w.list());
        const WizardPage* page = w.page(WizardPageIdType::BatchProcessing);
        QVERIFY(page->isAncestorOf(w.list()));
        QCOMPARE(w.list()->title(), QStringLiteral("Files to process"));
    }

    void removeSelectedTakesExactlyTheSelectedFiles()
    {
        Window w;
        const QStringList paths = makeImages({"one.png", "two.png", "three.png", "four.png", "five.png"});
        w.dialogs->answers = {paths.mid(0, 3), paths.mid(3)};
        w.window.tryAddBatchFiles();
        w.window.tryAddBatchFiles();
        QCOMPARE(rowTexts(w.list()->fileList()), paths);

        QListWidget* files = w.list()->fileList();
        files->item(1)->setSelected(true);
        files->item(4)->setSelected(true);
        QTest::mouseClick(w.list()->removeSelectedButton(), Qt::LeftButton);
        const QStringList kept{paths[0], paths[2], paths[3]};
        QCOMPARE(recordPaths(w.batch()), kept);
        QCOMPARE(rowTexts(files), kept);
        QVERIFY(files->selectedItems().isEmpty());
        // The tiles were renumbered with the list: each delete button names its own record.
        for (int i = 0; i < w.batch()->recordCount(); ++i)
            QCOMPARE(w.batch()->record(i)->fileName(), kept[i]);

        // With nothing selected, nothing goes.
        QTest::mouseClick(w.list()->removeSelectedButton(), Qt::LeftButton);
        QCOMPARE(recordPaths(w.batch()), kept);

        QTest::mouseClick(w.list()->clearAllButton(), Qt::LeftButton);
        QCOMPARE(w.batch()->recordCount(), 0);
        QCOMPARE(files->count(), 0);
        // Removed files may be added again.
        w.dialogs->answers = {{paths[1]}};
        w.window.tryAddBatchFiles();
        QCOMPARE(rowTexts(files), QStringList({paths[1]}));
    }

    void theListRefusesEditsWhereTheBatchListDoes()
    {
        Window w;
        MainModel* model = w.window.model();
        w.dialogs->answers = {makeImages({"a.png", "b.png"})};
        w.window.tryAddBatchFiles();
        model->setIsBatchMode(true);
        model->setWizardPage(WizardPageIdType::BatchProcessing);
        QVERIFY(w.list()->removeSelectedButton()->isEnabled());

        model->setWizardPage(WizardPageIdType::BatchSettings);
        QVERIFY(!w.list()->removeSelectedButton()->isEnabled());
        QVERIFY(!w.list()->clearAllButton()->isEnabled());
        w.list()->fileList()->item(0)->setSelected(true);
        w.list()->deleteSelectedRepeater();
        QCOMPARE(w.batch()->recordCount(), 2);

        model->setWizardPage(WizardPageIdType::BatchProcessing);
        QVERIFY(w.list()->clearAllButton()->isEnabled());
        w.list()->deleteSelectedRepeater();
        QCOMPARE(w.batch()->recordCount(), 1);
    }

    void lookAtThePage()
    {
        const QString shotDir = qEnvironmentVariable("LUAR_SHOT_DIR");
        if (shotDir.isEmpty())
            QSKIP("set LUAR_SHOT_DIR to write the picture");
        Window w;
        MainModel* model = w.window.model();
        w.dialogs->answers = {makeImages({"harbour at dawn.png", "logo <draft> & final.png", "scan_0042.png",
                                          "a rather long file name that needs eliding in the side bar.png"})};
        model->setIsBatchMode(true);
        model->setWizardPage(WizardPageIdType::BatchProcessing);
        w.window.tryAddBatchFiles();
        w.window.resize(1100, 700);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.list()->fileList()->item(1)->setSelected(true);
        QTest::qWait(600);
        QVERIFY(w.window.grab().save(QDir(shotDir).filePath(QStringLiteral("batch_file_list.png"))));
    }
};

QTEST_MAIN(LuQtBatchFileListTest)
#include "LuQtBatchFileListTest.moc"

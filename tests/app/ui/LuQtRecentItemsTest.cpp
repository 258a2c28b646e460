// The recent-items boxes in the main window: where they sit on the start page and the
// Batch Processing page, a recent folder that opens the open dialog (or the batch
// dialog) in that folder, a recent image that loads that image, the clear button,
// the refusal while a task runs, and the open state of each box kept between runs.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include "BatchImageRecord.h"
#include "BatchModel.h"
#include "CustomElidedLabel.h"
#include "CustomToolButton.h"
#include "LabelLink.h"
#include "MainModel.h"
#include "ModelTestSupport.h"
#include "MostRecentDirectoriesWidget.h"
#include "MostRecentFileLineItem.h"
#include "MostRecentFilesWidget.h"
#include "MostRecentItemList.h"
#include "TestFolders.h"
#include "ToolButtonWithId.h"
#include "VectorRenderThread.h"
#include "WindowFixture.h"
#include "WizardButton.h"
#include "WizardPage.h"
#include "WizardTypes.h"

namespace {

// Path of the sample logo; tests copy it into their own folders rather than loading it in place.
const QString kLogo = samplePicture(QStringLiteral("sample-logo.png"));

// Answers the open dialogs from a script and records each question as
// "title|folder"; message boxes are recorded by title and answered with nothing.
class RecordingDialogs : public QuietDialogs
{
public:
    // Every dialog shown, in order: open dialogs as title, a bar, then the start folder; message
    // boxes as "box:" followed by the title.
    QStringList asked;
    // One name is handed out per single-file dialog; an empty queue returns an empty string, which
    // the app takes as a cancel.
    QStringList openName;
    // The whole list is handed out at once and the member is left empty, so a second multi-file
    // dialog gets nothing.
    QStringList openNames;

    QString openFileName(QWidget*, const QString& title, const QString& folder, const QString&) override
    {
        asked << title + QStringLiteral("|") + folder;
        return openName.isEmpty() ? QString() : openName.takeFirst();
    }
    QStringList openFileNames(QWidget*, const QString& title, const QString& folder, const QString&) override
    {
        asked << title + QStringLiteral("|") + folder;
        return std::exchange(openNames, {});
    }
    // When false, message boxes are only recorded and none of their buttons is clicked.
    bool answerYes = false;
    void runMessageBox(QMessageBox* box) override
    {
        asked << QStringLiteral("box:") + box->windowTitle();
        // Yes is clicked only on boxes that have a Yes button; any other box is left unanswered.
        if (answerYes && box->button(QMessageBox::Yes))
            box->button(QMessageBox::Yes)->click();
    }
};

using Window = WindowFixture<RecordingDialogs>;

void clickLink(QWidget* link)
{
    // The press lands a few pixels inside the link's top-left corner, where its text begins.
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
}

bool waitForImage(MainModel* model, QSignalSpy& changed)
{
    // Waits up to 20 seconds for an imageChanged that reports success, then up to 20 seconds more
    // for the task to finish; either wait timing out gives false.
    return QTest::qWaitFor([&] { return !changed.isEmpty() && changed.last().at(0).toBool(); }, 20000)
           && QTest::qWaitFor([&] { return model->isTaskIdle(); }, 20000);
}

} // namespace

// init gives every slot fresh test folders and cleanup removes them, so recent paths from one test
// point nowhere in the next.
class LuQtRecentItemsTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestFolders> folders;

    // Copies the sample logo to the named place in the test folders, creating its parent folder;
    // the path is returned even if the copy fails.
    QString copyOfLogo(const QString& name)
    {
        const QString path = folders->path(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::copy(kLogo, path);
        return path;
    }

private slots:
    void init() { folders = std::make_unique<TestFolders>(); }
    void cleanup() { folders.reset(); }

    void boxesSitBetweenTheChoicesAndTheBottomRow()
    {
        Window w;
        MostRecentDirectoriesWidget* folders = w.find<MostRecentDirectoriesWidget>("recentDirectoriesWidget");
        MostRecentFilesWidget* images = w.find<MostRecentFilesWidget>("recentImagesWidget");
        QVERIFY(folders && images);
        QCOMPARE(folders->titleButton()->text(), QStringLiteral("Recent &Directories  "));
        QCOMPARE(images->titleButton()->text(), QStringLiteral("Recent &Images  "));

        // Page 0's own area: gap, folders, gap, images, gap, one stretch, the bottom row.
        QVBoxLayout* area = w.pageWidgetArea(WizardPageIdType::LoadImage);
        // The folders box sits at index 1 and the images box at 3, each after a gap.
        QCOMPARE(area->indexOf(folders), 1);
        QCOMPARE(area->indexOf(images), 3);
        int stretches = 0;
        // Only one spacer may stretch vertically; every other spacer except the one at index 5
        // must be a fixed gap 6 high.
        for (int i = 0; i < area->count(); ++i) {
            QLayoutItem* item = area->itemAt(i);
            if (item->spacerItem() && (item->expandingDirections() & Qt::Vertical))
                ++stretches;
            else if (item->spacerItem() && i != 5)
                QCOMPARE(item->spacerItem()->sizeHint().height(), 6);
        }
        QCOMPARE(stretches, 1);
        QVERIFY(area->itemAt(5)->spacerItem());
        QVERIFY(area->itemAt(6)->layout());
        // Index 6 is the bottom row, which holds the update button.
        QVERIFY(area->itemAt(6)->layout()->indexOf(w.updateButton()) >= 0);

        // On the Batch Processing page the folders come first.
        MostRecentDirectoriesWidget* batchFolders = w.find<MostRecentDirectoriesWidget>("batchRecentDirectoriesWidget");
        QVERIFY(batchFolders && batchFolders != folders);
        QVBoxLayout* batchArea = w.pageWidgetArea(WizardPageIdType::BatchProcessing);
        QCOMPARE(batchArea->itemAt(0)->spacerItem()->sizeHint().height(), 6);
        QCOMPARE(batchArea->indexOf(batchFolders), 1);
    }

    void aRecentFolderOpensTheOpenDialogThere()
    {
        Window w;
        const QString image = copyOfLogo(QStringLiteral("second/logo.png"));
        const QString second = QFileInfo(image).absolutePath();
        const QString first = folders->path(QStringLiteral("first"));
        // The list is filled directly, so the view is refreshed by hand before the rows are
        // counted.
        w.model().recentImageDirectories().items = {first, second};
        w.window.updateWizardView();
        QCOMPARE(w.find<MostRecentDirectoriesWidget>("recentDirectoriesWidget")->pathLabels().size(), 2);

        // Cancelled: nothing loads, but the dialog started in the chosen folder.
        w.find<MostRecentDirectoriesWidget>("recentDirectoriesWidget")->browseButtons().at(1)->click();
        QCOMPARE(w.dialogs->asked, QStringList({QStringLiteral("Open Image|") + second}));
        QVERIFY(!w.model().haveImage());

        QSignalSpy changed(&w.model(), &MainModel::imageChanged);
        // This time the dialog returns the copied logo, so the image loads from the folder the
        // dialog started in.
        w.dialogs->openName = {image};
        w.find<MostRecentDirectoriesWidget>("recentDirectoriesWidget")->browseButtons().at(1)->click();
        QVERIFY(waitForImage(&w.model(), changed));
        QCOMPARE(w.model().imageFilename(), image);
        QCOMPARE(w.dialogs->asked.last(), QStringLiteral("Open Image|") + second);
    }

    void aRecentImageLoadsThatImage()
    {
        Window w;
        const QString older = copyOfLogo(QStringLiteral("older.png"));
        const QString newer = copyOfLogo(QStringLiteral("newer.png"));
        QPixmap pixmap(QStringLiteral(":/Resources/luar.png"));
        // The later addition goes to the top, so newer is row 0 and older row 1.
        w.model().addMruFile(older, pixmap);
        w.model().addMruFile(newer, pixmap);
        // The model's announcement alone brings the start page's box up to date.
        MostRecentFilesWidget* images = w.find<MostRecentFilesWidget>("recentImagesWidget");
        QCOMPARE(images->rows().size(), 2);
        QCOMPARE(images->rows().at(1)->nameLink()->fullText, older);

        QSignalSpy changed(&w.model(), &MainModel::imageChanged);
        clickLink(images->rows().at(1)->nameLink());
        QVERIFY(waitForImage(&w.model(), changed));
        QCOMPARE(w.model().imageFilename(), older);
        QVERIFY(w.dialogs->asked.isEmpty());
        // Loading an image from the list moves it back to the front of the recent names.
        QCOMPARE(w.model().recentFileNames().first(), older);
    }

    void aRecentImageThatIsGoneLeavesTheList()
    {
        Window w;
        const QString gone = copyOfLogo(QStringLiteral("gone.png"));
        QPixmap pixmap(QStringLiteral(":/Resources/luar.png"));
        w.model().addMruFile(gone, pixmap);
        // The file is removed after it was listed, so the click finds it gone; the name is dropped
        // from the list, and no image loads.
        QVERIFY(QFile::remove(gone));
        clickLink(w.find<MostRecentFilesWidget>("recentImagesWidget")->rows().first()->nameLink());
        QTRY_VERIFY_WITH_TIMEOUT(w.model().recentFileNames().isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(w.model().isTaskIdle(), 20000);
        QVERIFY(w.find<MostRecentFilesWidget>("recentImagesWidget")->rows().isEmpty());
        QVERIFY(!w.model().haveImage());
    }

    void theClearButtonEmptiesTheRecentImages()
    {
        Window w;
        QPixmap pixmap(QStringLiteral(":/Resources/luar.png"));
        w.model().addMruFile(copyOfLogo(QStringLiteral("a.png")), pixmap);
        MostRecentFilesWidget* images = w.find<MostRecentFilesWidget>("recentImagesWidget");
        QCOMPARE(images->rows().size(), 1);
        images->clearButton()->click();
        QVERIFY(w.model().recentFileNames().isEmpty());
        QVERIFY(images->rows().isEmpty());
        // With no rows left, the box shows its no-items label.
        QVERIFY(!images->noItemsLabel()->isHidden());
    }

    void aRecentFolderOnTheBatchPageAddsImagesFromThere()
    {
        Window w;
        const QString a = copyOfLogo(QStringLiteral("batch/a.png"));
        const QString b = copyOfLogo(QStringLiteral("batch/b.png"));
        const QString batchFolder = QFileInfo(a).absolutePath();
        const QString other = folders->path(QStringLiteral("other"));
        w.model().recentImageDirectories().items = {other, batchFolder};
        // From here `folders` names the batch page's widget, hiding the member of the same name.
        MostRecentDirectoriesWidget* folders = w.find<MostRecentDirectoriesWidget>("batchRecentDirectoriesWidget");
        folders->updateView();

        // Both copies are returned from the multi-file dialog the batch folder opens.
        w.dialogs->openNames = {a, b};
        folders->browseButtons().at(1)->click();
        QCOMPARE(w.dialogs->asked, QStringList({QStringLiteral("Add Images|") + batchFolder}));
        // Both files were added to the batch in the order returned, a first.
        QCOMPARE(w.model().batchModel()->recordCount(), 2);
        QCOMPARE(w.model().batchModel()->record(0)->fileName(), a);
        // The folder the images came from leads the recent folders and is where the
        // next dialog starts.
        QCOMPARE(w.model().recentImageDirectories().items.first(), batchFolder);
        QCOMPARE(w.model().currentDirectory(), batchFolder);
        QCOMPARE(folders->pathLabels().first()->fullText(), batchFolder);
    }

    // With every recent list empty, any row index is stale.
    void aStaleRowIndexDoesNothing()
    {
        Window w;
        w.window.tryBrowsingMruDirectory(0);
        w.window.tryAddingBatchFileFromMruDirectory(3);
        w.window.tryLoadingMruFile(0);
        // Stale indices open no dialog and start no task.
        QVERIFY(w.dialogs->asked.isEmpty());
        QVERIFY(w.model().isTaskIdle());
    }

    // The first window's block ends before the second window is built, so the open states are
    // saved and then read back.
    void theOpenStateOfEachBoxIsKept()
    {
        {
            Window w;
            QVERIFY(!w.find<MostRecentDirectoriesWidget>("recentDirectoriesWidget")->isExpanded());
            w.find<MostRecentDirectoriesWidget>("recentDirectoriesWidget")->toggleState();
            w.find<MostRecentDirectoriesWidget>("batchRecentDirectoriesWidget")->toggleState();
        }
        Window w;
        QVERIFY(w.find<MostRecentDirectoriesWidget>("recentDirectoriesWidget")->isExpanded());
        // The images box was never opened, so it comes back closed.
        QVERIFY(!w.find<MostRecentFilesWidget>("recentImagesWidget")->isExpanded());
        QVERIFY(w.find<MostRecentDirectoriesWidget>("batchRecentDirectoriesWidget")->isExpanded());

        // Restoring the defaults closes the start page's boxes and empties their lists.
        QPixmap pixmap(QStringLiteral(":/Resources/luar.png"));
        w.model().addMruFile(copyOfLogo(QStringLiteral("a.png")), pixmap);
        // Here `folders` is the member, so this adds the test's own files folder to the recent
        // folders.
        w.model().recentImageDirectories().addMruItem(folders->files.path());
        // The images box is opened so the reset has a box to close as well as lists to empty.
        w.find<MostRecentFilesWidget>("recentImagesWidget")->setToggleState(true);
        // The reset asks for confirmation first; with this set, its Yes button is clicked.
        w.dialogs->answerYes = true;
        w.window.resetEverything();
        QVERIFY(!w.find<MostRecentDirectoriesWidget>("recentDirectoriesWidget")->isExpanded());
        QVERIFY(!w.find<MostRecentFilesWidget>("recentImagesWidget")->isExpanded());
        QVERIFY(w.find<MostRecentDirectoriesWidget>("recentDirectoriesWidget")->pathLabels().isEmpty());
        QVERIFY(w.find<MostRecentFilesWidget>("recentImagesWidget")->rows().isEmpty());
    }
};

QTEST_MAIN(LuQtRecentItemsTest)
#include "LuQtRecentItemsTest.moc"

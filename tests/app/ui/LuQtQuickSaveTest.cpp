// The Quick Save boxes of the two result pages: where they sit, the name and folder
// they propose for a loaded image, the folder dialog that moves both, and a real
// result saved through the box into a folder of the test, never over a file the
// user did not agree to replace.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include "CustomToolButton.h"
#include "DirBrowseAndOpenWidget.h"
#include "FileBytes.h"
#include "FileNameAndFormatWidget.h"
#include "FormatButton.h"
#include "ImageLibrary.h"
#include "MainModel.h"
#include "QuickSaveWidget.h"
#include "ScriptedDialogs.h"
#include "TemporarySettingsStore.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorResultFixture.h"
#include "WindowFixture.h"
#include "WizardPage.h"
#include "WizardTypes.h"

using namespace VectorResultFixture;

namespace {

// Message boxes the script leaves unanswered are answered No.
struct Window : WindowFixture<ScriptedDialogs>
{
    Window() { dialogs->otherwise = QMessageBox::No; }
};

// Loads the picture as the user would and runs the conversion to a vector result.
bool convert(MainModel& model, const QString& picture)
{
    // The spy is made before the load starts, so an imageChanged emitted while setImageFilename
    // runs is still caught.
    QSignalSpy loaded(&model, &MainModel::imageChanged);
    model.setImageFilename(picture);
    // Loading counts as done only once the model is idle; the last imageChanged must carry true,
    // and an empty spy or a false argument means the picture did not load.
    if (!waitIdle(model) || loaded.isEmpty() || !loaded.last().at(0).toBool())
        return false;
    // Segmentation runs with the fixture's logo settings; a start that is refused, or a task that
    // does not finish within waitIdle, fails the whole conversion.
    if (!model.threadManager()->startTask(ThreadTaskType::Segmentation, logoSettings(), true, -1, -1)
        || !waitIdle(model))
        return false;
    // The result is fetched only after the task went idle, and haveVectorResult then tells whether
    // the conversion produced one.
    model.fetchVectorResult();
    return model.haveVectorResult();
}

} // namespace

// init gives every test slot a fresh settings store and a fresh temporary folder, and cleanup
// removes both, so no slot sees the folders, names or box states of another.
class LuQtQuickSaveTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TemporarySettingsStore> store;
    std::unique_ptr<QTemporaryDir> dir;
    // Every expected path is built from root, so it is resolved once here; a temporary folder
    // reached through a symbolic link would otherwise compare unequal with the resolved paths the
    // widgets report.
    QString root; // canonical

    // Writes a small disc picture under root/pics, creating that folder first; an empty string
    // comes back when saving fails, so a later load of it fails instead of finding an old file.
    QString picture(const QString& name)
    {
        const QString path = root + QStringLiteral("/pics/") + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        return discPicture(60, 40, QColor(250, 250, 250), QColor(200, 30, 30)).save(path) ? path : QString();
    }

private slots:
    // Runs once for the process, before any window is built.
    void initTestCase() { ImageLibrary::initialise(); }
    // The store is created before any Window, so each window in the slot reads and writes this
    // store.
    void init()
    {
        store = std::make_unique<TemporarySettingsStore>();
        dir = std::make_unique<QTemporaryDir>();
        root = QFileInfo(dir->path()).canonicalFilePath();
    }
    // The folder goes first, taking with it every picture and result written into it, then the
    // settings store.
    void cleanup()
    {
        dir.reset();
        store.reset();
    }

    // Both result pages must follow the same layout rule, so each page is checked against its own
    // box.
    void bothResultPagesOpenWithAQuickSaveBoxOverTheVectorFormats()
    {
        Window w;
        const QList<std::pair<WizardPageIdType, QuickSaveWidget*>> pages{
            {WizardPageIdType::ExportResultAdvanced, w.find<QuickSaveWidget>("advancedQuickSave")},
            {WizardPageIdType::ExportResultBasic, w.find<QuickSaveWidget>("basicQuickSave")}};
        for (const auto& [id, box] : pages) {
            QVERIFY(box);
            // Index 2 of the page's own area is the gap after the Drag and Drop box, and index 3
            // the Quick Save box.
            QVBoxLayout* area = w.pageWidgetArea(id);
            // After the Drag and Drop box: a gap of 6, then the box.
            QVERIFY(area->itemAt(2)->spacerItem());
            QCOMPARE(area->itemAt(2)->sizeHint().height(), 6);
            QCOMPARE(area->itemAt(3)->widget(), box);
            QCOMPARE(box->parentWidget(), w.page(id));
            // Only vector formats are offered, listed in this order.
            QCOMPARE(box->fileNameWidget()->formatButton()->extensions(),
                     QStringList({"ai", "dxf", "emf", "eps", "pdf", "svg"}));
        }
    }

    // The proposed name and folder come from the file the image was loaded from, on both boxes.
    void aLoadedImageProposesItsNameAndFolder()
    {
        Window w;
        const QString source = picture(QStringLiteral("scan.2024.png"));
        QSignalSpy loaded(&w.model(), &MainModel::imageChanged);
        w.model().setImageFilename(source);
        QVERIFY(waitIdle(w.model()));
        QVERIFY(!loaded.isEmpty() && loaded.last().at(0).toBool());
        for (QuickSaveWidget* box :
             {w.find<QuickSaveWidget>("advancedQuickSave"), w.find<QuickSaveWidget>("basicQuickSave")}) {
            // The dots of the image's own name stay; only its extension goes.
            QCOMPARE(box->fileNameWidget()->fileName(), QString("scan.2024"));
            // The folder is shown with the platform's separators, so the expectation is converted
            // the same way.
            QCOMPARE(box->folderWidget()->directory(), QDir::toNativeSeparators(root + "/pics"));
            // With nothing chosen yet, both boxes propose the first of the vector formats.
            QCOMPARE(box->fileNameWidget()->extension(), QString("ai"));
        }
    }

    void aPastedImageProposesClipboardInTheCurrentFolder()
    {
        Window w;
        // The test relies on the clipboard really holding the picture, which is checked before
        // pasting.
        QGuiApplication::clipboard()->setImage(discPicture(60, 40, QColor(250, 250, 250), QColor(200, 30, 30)));
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());
        // A pasted image has no folder of its own, so the box proposes the model's current
        // directory, set here first.
        w.model().setCurrentDirectory(root);
        QSignalSpy loaded(&w.model(), &MainModel::imageChanged);
        w.model().setImageFromClipboard();
        QVERIFY(waitIdle(w.model()));
        QVERIFY(!loaded.isEmpty() && loaded.last().at(0).toBool());
        QuickSaveWidget* box = w.find<QuickSaveWidget>("basicQuickSave");
        QCOMPARE(box->fileNameWidget()->fileName(), QString("clipboard"));
        QCOMPARE(box->folderWidget()->directory(), QDir::toNativeSeparators(root));
        // No file stands behind a pasted image, so no name is refused as its source.
        QSignalSpy requests(box, &QuickSaveWidget::saveAsFile);
        box->fileNameWidget()->formatButton()->trySetExtension("svg");
        // With the window's handler cut off, Save only emits saveAsFile and nothing is written;
        // the spy still counts the emission.
        w.window.disconnect(box, &QuickSaveWidget::saveAsFile, &w.window, &LuQt::tryQuickSave);
        box->saveButton()->click();
        QCOMPARE(requests.size(), 1);
        // No message box was shown at all, so the save was not refused.
        QVERIFY(w.dialogs->titles.isEmpty());
    }

    void theFolderDialogMovesBothBoxes()
    {
        Window w;
        QVERIFY(QDir(root).mkpath("chosen"));
        // A single scripted folder is queued: the first browse consumes it, and the second finds
        // none left, which acts as a cancel.
        w.dialogs->folders = {root + "/chosen"};
        QuickSaveWidget* basic = w.find<QuickSaveWidget>("basicQuickSave");
        basic->folderWidget()->setDirectory(root);
        emit basic->folderWidget()->browseClicked();
        // Each folder question is recorded as title, a bar, then the folder the dialog starts in,
        // here the basic box's folder.
        QCOMPARE(w.dialogs->askedFolders, QStringList{"Find Target Directory|" + QDir::toNativeSeparators(root)});
        for (QuickSaveWidget* box : {w.find<QuickSaveWidget>("advancedQuickSave"), basic})
            QCOMPARE(box->folderWidget()->directory(), QDir::toNativeSeparators(root + "/chosen"));

        // A cancelled dialog leaves them where they are.
        emit basic->folderWidget()->browseClicked();
        QCOMPARE(basic->folderWidget()->directory(), QDir::toNativeSeparators(root + "/chosen"));
    }

    void aResultIsSavedThroughTheBoxAndAnExistingFileOnlyWhenAgreed()
    {
        Window w;
        QVERIFY(convert(w.model(), picture(QStringLiteral("disc.png"))));
        QuickSaveWidget* box = w.find<QuickSaveWidget>("basicQuickSave");
        QCOMPARE(box->fileNameWidget()->fileName(), QString("disc"));
        QVERIFY(QDir(root).mkpath("out"));
        // The target is a fresh folder of the test, so the first save finds no file of that name.
        box->setDirectory(root + "/out");
        box->fileNameWidget()->formatButton()->trySetExtension("svg");
        // Each saveCompleted carries the save's success as its first argument.
        QSignalSpy saved(&w.model(), &MainModel::saveCompleted);

        box->saveButton()->click();
        QVERIFY(waitIdle(w.model()));
        // The completion signal may arrive after the model reports idle, so the count is waited
        // for rather than read once.
        QTRY_COMPARE(saved.size(), 1);
        QVERIFY(saved.at(0).at(0).toBool());
        const QString target = root + "/out/disc.svg";
        const QByteArray written = readAll(target);
        QVERIFY2(written.contains("<svg"), written.left(200).constData());
        QVERIFY(written.contains("<path"));
        // After a successful save the box shows its saved notice.
        QVERIFY(!box->savedNotice()->isHidden());

        // The same name again: refused while the user says No, replaced on Yes.
        QFile file(target);
        // The result is replaced by known bytes, so it can be told whether a later save wrote over
        // it.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("mine");
        file.close();
        w.dialogs->answers = {QMessageBox::No};
        box->saveButton()->click();
        QVERIFY(waitIdle(w.model()));
        // The overwrite question was asked; with No the bytes stay "mine", and no further
        // saveCompleted is emitted.
        QCOMPARE(w.dialogs->titles.last(), QString("Overwrite Existing Files?"));
        QCOMPARE(readAll(target), QByteArray("mine"));
        QCOMPARE(saved.size(), 1);

        w.dialogs->answers = {QMessageBox::Yes};
        box->saveButton()->click();
        QVERIFY(waitIdle(w.model()));
        // With Yes the save goes ahead and reports a second completion, and the file holds a
        // vector result again.
        QTRY_COMPARE(saved.size(), 2);
        QVERIFY(readAll(target).contains("<svg"));
    }

    void aTargetThatCannotBeWrittenIsReported()
    {
        Window w;
        QVERIFY(convert(w.model(), picture(QStringLiteral("disc.png"))));
        QuickSaveWidget* box = w.find<QuickSaveWidget>("basicQuickSave");
        // A folder stands where the file would go, so the file cannot be opened.
        QVERIFY(QDir(root).mkpath("out/disc.eps"));
        box->setDirectory(root + "/out");
        box->fileNameWidget()->formatButton()->trySetExtension("eps");
        QSignalSpy saved(&w.model(), &MainModel::saveCompleted);
        // The existing name is asked about first; the answer is Yes.
        w.dialogs->answers = {QMessageBox::Yes};
        box->saveButton()->click();
        QVERIFY(waitIdle(w.model()));
        QTRY_COMPARE(saved.size(), 1);
        // The failed save still completes, with false as its result.
        QVERIFY(!saved.at(0).at(0).toBool());
        QCOMPARE(w.dialogs->titles.last(), QString("Failed To Save File"));
        // A failed save leaves the saved notice hidden.
        QVERIFY(box->savedNotice()->isHidden());
    }

    // Each row names the box by its object name, the text typed into its name field, and the
    // extension the request must carry.
    void returnInTheNameFieldPressesSave_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("extension");
        QTest::newRow("Quick Save") << "basicQuickSave"
                                    << "logo.pdf"
                                    << ".pdf";
        QTest::newRow("Bitmap Export") << "basicBitmapExport"
                                       << "logo.jpg"
                                       << ".jpg";
    }
    void returnInTheNameFieldPressesSave()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, extension);
        Window w;
        // Key events reach the field only while the window is active, so the test waits for that.
        w.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.model().setWizardPage(WizardPageIdType::ExportResultBasic);
        QuickSaveWidget* saveBox = w.find<QuickSaveWidget>(box);
        // The box is opened so that its name field can become visible and take focus.
        saveBox->setToggleState(true);
        saveBox->setDirectory(root);
        QSignalSpy requests(saveBox, &QuickSaveWidget::saveAsFile);
        QLineEdit* field = saveBox->fileNameWidget()->nameField();
        QTRY_VERIFY(field->isVisible());
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // The typed text includes an extension; the request must split it into the folder plus the
        // bare name, and the extension on its own.
        field->setText(typed);
        // Through the window, where the side bar's Return shortcut sees the key first.
        QTest::keyClick(w.window.windowHandle(), Qt::Key_Return);
        QTRY_COMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).at(0).toString(), root + "/logo");
        QCOMPARE(requests.at(0).at(1).toStringList(), QStringList({extension}));
        QVERIFY(waitIdle(w.model()));
    }

    // The first window is destroyed at the end of its block, leaving its choices in the slot's
    // settings store for the second window to read.
    void theBoxesKeepTheirFormatAndFolderAcrossRunsAndResetToDefaults()
    {
        QVERIFY(QDir(root).mkpath("kept"));
        {
            Window w;
            w.find<QuickSaveWidget>("basicQuickSave")->fileNameWidget()->formatButton()->trySetExtension("pdf");
            w.find<QuickSaveWidget>("basicQuickSave")->setDirectory(root + "/kept");
            w.find<QuickSaveWidget>("advancedQuickSave")->setToggleState(true);
        }
        Window w;
        QuickSaveWidget* basic = w.find<QuickSaveWidget>("basicQuickSave");
        QCOMPARE(basic->fileNameWidget()->extension(), QString("pdf"));
        QCOMPARE(basic->folderWidget()->directory(), QDir::toNativeSeparators(root + "/kept"));
        // Only the advanced box was opened, so the basic box starts closed while keeping its
        // format and folder.
        QVERIFY(!basic->isExpanded());
        QVERIFY(w.find<QuickSaveWidget>("advancedQuickSave")->isExpanded());
        QCOMPARE(w.find<QuickSaveWidget>("advancedQuickSave")->fileNameWidget()->extension(), QString("ai"));

        // The reset asks for confirmation first, and the scripted Yes accepts it.
        w.dialogs->answers = {QMessageBox::Yes};
        w.window.resetEverything();
        // After the reset both boxes propose the process's working directory, resolved and shown
        // with native separators.
        const QString working = QDir::toNativeSeparators(QFileInfo(QDir::currentPath()).canonicalFilePath());
        for (QuickSaveWidget* box : {w.find<QuickSaveWidget>("advancedQuickSave"), basic}) {
            QVERIFY(!box->isExpanded());
            QCOMPARE(box->fileNameWidget()->extension(), QString("ai"));
            QCOMPARE(box->folderWidget()->directory(), working);
        }
    }

    void theLoadedImageIsNeverTheTarget()
    {
        Window w;
        QVERIFY(convert(w.model(), picture(QStringLiteral("disc.png"))));
        const QString source = root + "/pics/disc.png";
        // The source bytes are read before the attempt and compared after it; no overwrite answer
        // is scripted, so any question about replacing is answered No.
        const QByteArray before = readAll(source);
        // Called as the box would, with the image's own name and extension.
        w.window.tryQuickSave(root + "/pics/disc", {QStringLiteral(".png")});
        QVERIFY(waitIdle(w.model()));
        QCOMPARE(readAll(source), before);
    }
};

QTEST_MAIN(LuQtQuickSaveTest)
#include "LuQtQuickSaveTest.moc"

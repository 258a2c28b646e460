// The Quick Save box: how a typed name is taken apart (format, folder, base name),
// what the completer is pointed at, the save request's base and extensions, every
// check that stops a save before it is asked for (empty name, missing folder,
// the loaded image itself, an existing file), the saved notice following the
// model's report, and the box's settings.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "AppSettings.h"
#include "CustomToolButton.h"
#include "DirBrowseAndOpenWidget.h"
#include "ExportFormats.h"
#include "FakeMainWindow.h"
#include "FileBytes.h"
#include "FileNameAndFormatWidget.h"
#include "FormatButton.h"
#include "MainModel.h"
#include "MarkingTranslator.h"
#include "MostRecentItemList.h"
#include "QuickSaveWidget.h"
#include "TemporarySettingsStore.h"
#include "VectorRenderThread.h"
#include "WidgetModelLinks.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileSystemModel>

namespace {

// A model whose loaded image is a given file (loading is not what is tested here).
class ModelWithImage : public MainModel
{
public:
    using MainModel::MainModel;
    QString image;
    QString imageFilename() const override { return image; }
};

// Answers each box from a script (No when it runs out) and records title and text.
struct ScriptedBoxes
{
    QList<QMessageBox::StandardButton> answers;
    QStringList titles;
    QStringList texts;
    QuickSaveWidget::MessageBoxRunner runner()
    {
        return [this](QMessageBox* box) {
            titles << box->windowTitle();
            texts << box->text();
            const QMessageBox::StandardButton answer = answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
            if (QAbstractButton* button = box->button(answer))
                button->click();
        };
    }
};

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

class QuickSaveWidgetTest : public QObject
{
    Q_OBJECT

    QTemporaryDir temp;
    QString root; // canonical
    std::unique_ptr<TemporarySettingsStore> store;
    FakeMainWindow window;
    std::unique_ptr<ModelWithImage> model;
    MostRecentItemList recent;
    std::unique_ptr<QuickSaveWidget> box;
    ScriptedBoxes boxes;

    QSignalSpy* saves = nullptr;

    void typeName(const QString& text)
    {
        box->fileNameWidget()->nameField()->setText(text);
        emit box->fileNameWidget()->nameField()->editingFinished();
    }

    // The box on screen, opened, with the keyboard in its empty name field.
    void showBoxForTyping()
    {
        // As wide as in the side bar: the list under the name field leaves the Save button free.
        box->resize(420, box->sizeHint().height());
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        box->activateWindow();
        box->toggleState();
        box->fileNameWidget()->nameField()->clear();
        box->fileNameWidget()->nameField()->setFocus();
    }

    QAbstractItemView* completionList() const { return box->fileNameWidget()->completer()->popup(); }

    // Keys as the window system delivers them (to the completion list while it is open),
    // one at a time with the events of each handled before the next.
    void typeKeys(const QString& text)
    {
        for (const QChar c : text) {
            listWasOpen = listWasOpen || completionList()->isVisible();
            QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
            QTest::qWait(20);
        }
    }
    bool listWasOpen = false;
    void pressKey(Qt::Key key)
    {
        QTest::keyClick(QGuiApplication::focusWindow(), key);
        QTest::qWait(20);
    }

    // A click where the user sees the widget, through the window system: while the
    // completion list is open, it is the list that gets the press first.
    void clickOnScreen(QWidget* widget)
    {
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          widget->mapTo(box.get(), widget->rect().center()));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(temp.isValid());
        root = QFileInfo(temp.path()).canonicalFilePath();
        QVERIFY(QDir(root).mkpath("out/inner"));
        recent.maximum = 10;
    }

    void init()
    {
        store = std::make_unique<TemporarySettingsStore>();
        window = FakeMainWindow();
        model = std::make_unique<ModelWithImage>(nullptr, &window);
        recent.items.clear();
        boxes = ScriptedBoxes();
        box = std::make_unique<QuickSaveWidget>(nullptr, &recent, vectorExportFormats());
        linkToModel(box.get(), model.get());
        box->setMessageBoxRunner(boxes.runner());
        box->setDirectory(root + "/out");
        saves = new QSignalSpy(box.get(), &QuickSaveWidget::saveAsFile);
    }

    void cleanup()
    {
        delete saves;
        box.reset();
        model.reset();
        store.reset();
    }

    void startsCollapsedOnTheFirstFormatInTheWorkingDirectory()
    {
        QuickSaveWidget fresh(nullptr, &recent, vectorExportFormats());
        QVERIFY(!fresh.isExpanded());
        QCOMPARE(fresh.fileNameWidget()->extension(), QString("ai"));
        QCOMPARE(fresh.folderWidget()->directory(), native(QFileInfo(QDir::currentPath()).canonicalFilePath()));
        QCOMPARE(fresh.fileNameWidget()->currentDirectory(), fresh.folderWidget()->directory());
        QVERIFY(fresh.savedNotice()->isHidden());
        QCOMPARE(fresh.saveButton()->objectName(), QString("center_text"));
    }

    void aTypedNameIsTakenApart_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("folder"); // relative to root
        QTest::newRow("known extension selects its format") << "logo.svg"
                                                            << "logo"
                                                            << "svg"
                                                            << "out";
        QTest::newRow("upper case extension") << "logo.PDF"
                                              << "logo"
                                              << "pdf"
                                              << "out";
        QTest::newRow("unknown extension keeps the format") << "logo.xyz"
                                                            << "logo"
                                                            << "ai"
                                                            << "out";
        QTest::newRow("only the last extension goes") << "my.logo.eps"
                                                      << "my.logo"
                                                      << "eps"
                                                      << "out";
        QTest::newRow("relative folder part moves the folder") << "inner/logo.dxf"
                                                               << "logo"
                                                               << "dxf"
                                                               << "out/inner";
        QTest::newRow("absolute path moves the folder") << "@/out/inner/art.eps"
                                                        << "art"
                                                        << "eps"
                                                        << "out/inner";
        QTest::newRow("a path naming a folder moves there") << "inner"
                                                            << "inner"
                                                            << "ai"
                                                            << "out";
        QTest::newRow("a path with a folder part naming a folder") << "../out/inner"
                                                                   << ""
                                                                   << "ai"
                                                                   << "out/inner";
        QTest::newRow("two dots go to the parent") << ".."
                                                   << ""
                                                   << "ai"
                                                   << "";
    }
    void aTypedNameIsTakenApart()
    {
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(QString, format);
        QFETCH(QString, folder);
        typed.replace("@", root);
        typeName(typed);
        QCOMPARE(box->fileNameWidget()->fileName(), field);
        QCOMPARE(box->fileNameWidget()->extension(), format);
        const QString expected = native(folder.isEmpty() ? root : root + "/" + folder);
        QCOMPARE(box->folderWidget()->directory(), expected);
        // The name field resolves the next name in the folder now shown.
        QCOMPARE(box->fileNameWidget()->currentDirectory(), expected);
        QCOMPARE(saves->size(), 0);
    }

    void anEmptyNameListsTheCurrentFolderInTheCompleter()
    {
        box->fileNameWidget()->updateCompletionPrefix(QString());
        QCOMPARE(box->fileNameWidget()->completer()->completionPrefix(), native(root + "/out") + QDir::separator());
        box->fileNameWidget()->updateCompletionPrefix("inn");
        QCOMPARE(box->fileNameWidget()->completer()->completionPrefix(), native(root + "/out/inn"));
        QCOMPARE(box->fileNameWidget()->directoryModel()->nameFilters(),
                 QStringList({"*.ai", "*.dxf", "*.emf", "*.eps", "*.pdf", "*.svg"}));
    }

    void saveAsksForTheAbsoluteBaseAndTheChosenExtension()
    {
        typeName("logo.pdf");
        box->saveButton()->click();
        QCOMPARE(saves->size(), 1);
        QCOMPARE(saves->at(0).at(0).toString(), root + "/out/logo");
        QCOMPARE(saves->at(0).at(1).toStringList(), QStringList({".pdf"}));
        QVERIFY(boxes.titles.isEmpty());
        // Nothing is called saved until the model says so.
        QVERIFY(box->savedNotice()->isHidden());
    }

    void theNoticeFollowsTheModelsReportOfThisBoxsSave()
    {
        // A file the box did not ask for (a drag-out file, the other box's save) shows nothing here.
        emit model->fileSaveCompleted(root + "/out/logo.ai", true);
        QVERIFY(box->savedNotice()->isHidden());

        typeName("logo");
        box->saveButton()->click();
        emit model->fileSaveCompleted(QDir::tempPath() + "/logo.ai", true);
        QVERIFY(box->savedNotice()->isHidden());
        emit model->fileSaveCompleted(root + "/out/logo.ai", false);
        QVERIFY(box->savedNotice()->isHidden());
        // One report per request: a second one for the same file is not this box's any more.
        emit model->fileSaveCompleted(root + "/out/logo.ai", true);
        QVERIFY(box->savedNotice()->isHidden());

        box->saveButton()->click();
        emit model->fileSaveCompleted(root + "/out/logo.ai", true);
        QVERIFY(!box->savedNotice()->isHidden());
        QVERIFY(box->noticeTimer()->isActive());
        QCOMPARE(box->noticeTimer()->interval(), 5000);
        QVERIFY(box->noticeTimer()->isSingleShot());
        // Run out the five seconds at once.
        box->noticeTimer()->start(1);
        QTRY_VERIFY(box->savedNotice()->isHidden());
    }

    void checksThatStopASave_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existingFile"); // relative to root, made before saving
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("textStart");
        QTest::newRow("empty name") << ""
                                    << ""
                                    << "Invalid filename."
                                    << "Filename is empty.  Please enter a valid filename.";
        QTest::newRow("missing folder, answered no") << "@/new/folder/logo"
                                                     << ""
                                                     << "Directory Does Not Exist."
                                                     << "Directory does not exist.\n\nCreate directory?";
        QTest::newRow("existing file, answered no") << "logo"
                                                    << "out/logo.ai"
                                                    << "Overwrite Existing Files?"
                                                    << "This file already exists:\n\n@/out/logo.ai\n\nOverwrite?";
        QTest::newRow("the loaded image itself") << "source"
                                                 << "out/source.ai"
                                                 << "Cannot Overwrite Source File."
                                                 << "Export filename is the same as the source filename.";
    }
    void checksThatStopASave()
    {
        QFETCH(QString, typed);
        QFETCH(QString, existingFile);
        QFETCH(QString, title);
        QFETCH(QString, textStart);
        model->image = root + "/out/source.ai";
        if (!existingFile.isEmpty())
            QVERIFY(writeFile(root + "/" + existingFile, "kept"));
        // The folder field is where the typed name took it.
        typeName(typed.replace("@", root));
        box->saveButton()->click();
        QCOMPARE(saves->size(), 0);
        QCOMPARE(boxes.titles, QStringList{title});
        QVERIFY2(boxes.texts.first().startsWith(textStart.replace("@", root)), qPrintable(boxes.texts.first()));
        QVERIFY(!QFileInfo::exists(root + "/new"));
        if (!existingFile.isEmpty()) {
            QCOMPARE(readAll(root + "/" + existingFile), QByteArray("kept"));
            QVERIFY(QFile::remove(root + "/" + existingFile));
        }
    }

    // The question about one existing file is one message, asked with the count, so
    // that a language's title speaks of one file ("Écraser le fichier existant ?").
    void theOverwriteQuestionSpeaksOfOneFile()
    {
        QVERIFY(writeFile(root + "/out/single.ai", "kept"));
        typeName("single");
        MarkingTranslator translator("QuickSaveWidget");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        box->saveButton()->click();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(boxes.titles, QStringList{"<Overwrite Existing Files?|1>"});
        QCOMPARE(boxes.texts, QStringList{"<This file already exists:\n\n" + root + "/out/single.ai\n\nOverwrite?>"});
        QCOMPARE(saves->size(), 0);
        QVERIFY(QFile::remove(root + "/out/single.ai"));
    }

    void aNameThatHoldsAFolderIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("way");
        const QList<std::pair<const char*, QString>> names{
            {"up and out", "../escaped"}, {"absolute", "/escaped"}, {"sub folder", "inner/logo"},
            {"backslash", "..\\escaped"}, {"parent", ".."},         {"current", "."}};
        for (const auto& [label, name] : names)
            for (const char* way : {"Save clicked", "Return in the field", "Return taken by the window"})
                QTest::addRow("%s, %s", label, way) << name << QString::fromLatin1(way);
    }
    void aNameThatHoldsAFolderIsRefused()
    {
        // The name is still in the field as typed (the Save button takes no focus, so the
        // field was never left): nothing but the folder shown may be written, whichever way
        // Save is asked for.
        QFETCH(QString, name);
        QFETCH(QString, way);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        box->toggleState();
        QLineEdit* field = box->fileNameWidget()->nameField();
        field->setFocus();
        field->setText(name);
        if (way == "Save clicked")
            box->saveButton()->click();
        else if (way == "Return in the field")
            QTest::keyClick(field, Qt::Key_Return);
        else
            box->returnInNameField();
        // A save asked for by Return comes with the button's animated click.
        QTRY_VERIFY(!box->saveButton()->isDown());
        QCOMPARE(saves->size(), 0);
        QCOMPARE(boxes.titles, QStringList{"Invalid filename."});
        QVERIFY(boxes.texts.first().startsWith("A filename cannot contain a folder."));
        // The refusal leaves the box as it was: the folder shown, the name as typed.
        QCOMPARE(box->folderWidget()->directory(), native(root + "/out"));
        QCOMPARE(field->text(), name);
        // Leaving the field, then Save again, is refused the same way.
        emit field->editingFinished();
        box->saveButton()->click();
        QCOMPARE(boxes.titles, QStringList({"Invalid filename.", "Invalid filename."}));
        QCOMPARE(box->folderWidget()->directory(), native(root + "/out"));
        QVERIFY(!QFileInfo::exists(root + "/out/inner/logo.ai"));
    }

    void aRefusalShownAsAWindowLeavesTheBoxAsItWas()
    {
        // The message box takes the focus from the name field, as the real one does.
        box->setMessageBoxRunner([this](QMessageBox* message) {
            boxes.titles << message->windowTitle();
            QTimer::singleShot(50, message, [message] { message->button(QMessageBox::Ok)->click(); });
            message->exec();
        });
        showBoxForTyping();
        QLineEdit* field = box->fileNameWidget()->nameField();
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        typeKeys("sub/logo");
        box->saveButton()->click();
        QCOMPARE(boxes.titles, QStringList{"Invalid filename."});
        QCOMPARE(box->folderWidget()->directory(), native(root + "/out"));
        QCOMPARE(field->text(), QString("sub/logo"));
        QCOMPARE(saves->size(), 0);
    }

    void agreeingMakesTheFolderOrReplacesTheFile()
    {
        typeName(root + "/made/here/logo");
        boxes.answers = {QMessageBox::Yes};
        box->saveButton()->click();
        QVERIFY(QFileInfo(root + "/made/here").isDir());
        QCOMPARE(saves->size(), 1);
        QCOMPARE(saves->at(0).at(0).toString(), root + "/made/here/logo");

        QVERIFY(writeFile(root + "/out/again.ai", QByteArray()));
        box->setDirectory(root + "/out");
        box->fileNameWidget()->nameField()->setText("again");
        boxes.answers = {QMessageBox::Yes};
        box->saveButton()->click();
        QCOMPARE(saves->size(), 2);
        QCOMPARE(saves->at(1).at(0).toString(), root + "/out/again");
        QVERIFY(QFile::remove(root + "/out/again.ai"));
    }

    void aFolderThatCannotBeMadeIsReported()
    {
        // A file stands where the folder would go.
        QFile blocker(root + "/blocker");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        typeName(root + "/blocker/sub/logo");
        boxes.answers = {QMessageBox::Yes};
        box->saveButton()->click();
        QCOMPARE(saves->size(), 0);
        QCOMPARE(boxes.titles.size(), 2);
        QCOMPARE(boxes.titles.at(1), QString("Directory Not Created."));
        QVERIFY(boxes.texts.at(1).contains(root + "/blocker/sub"));
        QVERIFY(blocker.remove());
    }

    void returnInTheNameFieldPressesSaveAfterTheNameIsTakenApart()
    {
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        box->toggleState();
        QLineEdit* field = box->fileNameWidget()->nameField();
        field->setFocus();
        field->setText("logo.svg");
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_COMPARE(saves->size(), 1);
        QCOMPARE(saves->at(0).at(0).toString(), root + "/out/logo");
        QCOMPARE(saves->at(0).at(1).toStringList(), QStringList({".svg"}));
    }

    void typingWithTheCompletionListOpenKeepsEveryCharacter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a known extension") << "victim.ai";
        QTest::newRow("a version in the name") << "logo.v2";
        QTest::newRow("dots in the name") << "my.logo.eps";
    }
    void typingWithTheCompletionListOpenKeepsEveryCharacter()
    {
        QFETCH(QString, typed);
        showBoxForTyping();
        listWasOpen = false;
        typeKeys(typed.left(1));
        // The folder is read in the background; on a busy machine the list opens late.
        listWasOpen = QTest::qWaitFor([this] { return completionList()->isVisible(); }, 5000);
        typeKeys(typed.mid(1));
        // The folder holds an entry, so the list opened and took the keys.
        QVERIFY(listWasOpen);
        QCOMPARE(box->fileNameWidget()->nameField()->text(), typed);
        QCOMPARE(box->folderWidget()->directory(), native(root + "/out"));
    }

    void oneClickOnSaveWithTheListOpenSavesTheTypedName()
    {
        QFile existing(root + "/out/victim.ai");
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        box->fileNameWidget()->trySetExtension("svg");
        showBoxForTyping();
        typeKeys("victim.ai");
        QTRY_VERIFY(completionList()->isVisible());
        boxes.answers = {QMessageBox::Yes};
        clickOnScreen(box->saveButton());
        // The typed extension picked its format, and the file it names is asked about.
        QCOMPARE(boxes.titles, QStringList{"Overwrite Existing Files?"});
        QCOMPARE(saves->size(), 1);
        QCOMPARE(saves->at(0).at(0).toString(), root + "/out/victim");
        QCOMPARE(saves->at(0).at(1).toStringList(), QStringList({".ai"}));
        QVERIFY(!completionList()->isVisible());
        QVERIFY(existing.remove());
    }

    void returnWithTheListOpenSavesUnlessAnEntryWasChosen()
    {
        showBoxForTyping();
        typeKeys("my.logo.eps");
        QTRY_VERIFY(completionList()->isVisible());
        pressKey(Qt::Key_Return);
        QTRY_COMPARE(saves->size(), 1);
        QCOMPARE(saves->at(0).at(0).toString(), root + "/out/my.logo");
        QCOMPARE(saves->at(0).at(1).toStringList(), QStringList({".eps"}));
        // Return again saves the same name: a name is taken apart once, not once per Return.
        QTRY_VERIFY(!box->saveButton()->isDown());
        pressKey(Qt::Key_Return);
        QTRY_COMPARE(saves->size(), 2);
        QCOMPARE(saves->at(1).at(0).toString(), root + "/out/my.logo");

        // A folder chosen in the list with the arrow keys is entered, and nothing is saved.
        box->fileNameWidget()->nameField()->clear();
        typeKeys("inn");
        QTRY_VERIFY(completionList()->isVisible());
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
        QCOMPARE(box->folderWidget()->directory(), native(root + "/out/inner"));
        QCOMPARE(box->fileNameWidget()->nameField()->text(), QString());
        QTest::qWait(300);
        QCOMPARE(saves->size(), 2);
    }

    // A name typed in an empty folder finds nothing to list. The file its save writes
    // there is read into the folder's listing a moment later: the list must not open
    // over the box by itself then, the name being typed no more.
    void theSavedFileOpensNoListOverTheBox()
    {
        QVERIFY(QDir(root).mkpath("empty"));
        box->setDirectory(root + "/empty");
        auto* folders = qobject_cast<QFileSystemModel*>(box->fileNameWidget()->completer()->model());
        QVERIFY(folders);
        showBoxForTyping();
        typeKeys("fresh");
        QVERIFY(!completionList()->isVisible());
        pressKey(Qt::Key_Return);
        QTRY_COMPARE(saves->size(), 1);

        QSignalSpy read(folders, &QFileSystemModel::directoryLoaded);
        QFile written(root + "/empty/fresh.ai");
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.close();
        emit model->fileSaveCompleted(written.fileName(), true);
        QVERIFY(!box->savedNotice()->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(read.contains({root + "/empty"}), 10000);
        QCoreApplication::processEvents();
        QVERIFY(!completionList()->isVisible());
        QVERIFY(written.remove());
    }

    void browseAsksForAFolderFromTheCurrentOne()
    {
        QSignalSpy browse(box.get(), &QuickSaveWidget::browseForTargetDirectory);
        emit box->folderWidget()->browseClicked();
        QCOMPARE(browse.size(), 1);
        QCOMPARE(browse.at(0).at(0).toString(), native(root + "/out"));
    }

    void settingsKeepTheFormatAndFolder()
    {
        box->fileNameWidget()->trySetExtension("eps");
        box->setToggleState(true);
        {
            const auto settings = AppSettings::open();
            box->saveSettings(*settings, "classic_quick_save_widget");
            QCOMPARE(settings
                         ->value("classic_quick_save_widget"
                                 "extension")
                         .toString(),
                     QString("eps"));
            QCOMPARE(settings
                         ->value("classic_quick_save_widget"
                                 "directory")
                         .toString(),
                     native(root + "/out"));
        }
        QuickSaveWidget other(nullptr, &recent, vectorExportFormats());
        {
            const auto settings = AppSettings::open();
            other.loadSettings(*settings, "classic_quick_save_widget");
        }
        QVERIFY(other.isExpanded());
        QCOMPARE(other.fileNameWidget()->extension(), QString("eps"));
        QCOMPARE(other.folderWidget()->directory(), native(root + "/out"));

        // A format the list lacks keeps the one shown; no folder is the working directory.
        {
            const auto settings = AppSettings::open();
            settings->setValue("xextension", "png");
            other.loadSettings(*settings, "x");
        }
        QCOMPARE(other.fileNameWidget()->extension(), QString("eps"));
        QCOMPARE(other.folderWidget()->directory(), native(QFileInfo(QDir::currentPath()).canonicalFilePath()));

        other.resetToDefaults();
        QVERIFY(!other.isExpanded());
        QCOMPARE(other.fileNameWidget()->extension(), QString("ai"));
    }
};

QTEST_MAIN(QuickSaveWidgetTest)
#include "QuickSaveWidgetTest.moc"

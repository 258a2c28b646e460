// The two result pages as the window builds them: every box in its place, the bitmap
// boxes sharing the model's scale, the new boxes' settings kept and reset, a drag of
// the real result carrying a complete file, a bitmap export from the box, the settings
// saved under a name then renamed and deleted across a restart, Save As supplying the
// chosen type's extension, hiding the window around a drag, the refused paste, the
// file dialogs' name-only file types, and the batch summary's outcome line.
#include <QCheckBox>
#include <QDrag>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "AppSettings.h"
#include "BatchModel.h"
#include "CustomBitmapExportWidget.h"
#include "CustomSpinner.h"
#include "CustomToolButton.h"
#include "DirBrowseAndOpenWidget.h"
#include "DragResultWidget.h"
#include "ExportFormats.h"
#include "ExportOptionsWidget.h"
#include "FileBytes.h"
#include "FileNameAndFormatWidget.h"
#include "FormatButton.h"
#include "ImageLibrary.h"
#include "LuQt.h"
#include "MainModel.h"
#include "MostRecentItemList.h"
#include "MouseEventLabel.h"
#include "NameOnlyFileIconProvider.h"
#include "PlatformServices.h"
#include "QuickSaveWidget.h"
#include "SaveSettingsGroupBoxWidget.h"
#include "ScriptedDialogs.h"
#include "SettingsLineItemListWidget.h"
#include "SettingsLineItemWidget.h"
#include "TestFolders.h"
#include "ThreadManager.h"
#include "ToggleGroupBox.h"
#include "VectorRenderThread.h"
#include "VectorResultFixture.h"
#include "VectorizationSettings.h"
#include "WindowFixture.h"
#include "WizardPage.h"
#include "WizardTypes.h"

#include <array>

using namespace VectorResultFixture;

namespace {

// Message boxes the script leaves unanswered are answered No.
struct Window : WindowFixture<ScriptedDialogs>
{
    // Tests that want one question accepted load a Yes into dialogs->answers first, as the reset
    // and the second delete click do; later questions get this No.
    Window() { dialogs->otherwise = QMessageBox::No; }
    // The boxes of the advanced and of the basic result page.
    std::array<DragResultWidget*, 2> dragResults() const
    {
        // Index 0 is the advanced page's box and index 1 the basic page's; later tests rely on
        // that order, for example bitmapExports()[0] as the advanced box.
        return {find<DragResultWidget>("advancedDragResult"), find<DragResultWidget>("basicDragResult")};
    }
    std::array<CustomBitmapExportWidget*, 2> bitmapExports() const
    {
        // Same order as dragResults(): advanced first, basic second, so a loop over both checks
        // the two pages alike.
        return {find<CustomBitmapExportWidget>("advancedBitmapExport"),
                find<CustomBitmapExportWidget>("basicBitmapExport")};
    }
    SettingsLineItemListWidget* savedSettingsList() const
    {
        // Only the advanced page's list is looked up; the advanced layout is the one that holds
        // the save-settings box.
        return find<SettingsLineItemListWidget>("advancedSavedSettingsList");
    }
};

// What each item of a page's widget area is: "gap6", "stretch10" or the widget's kind.
QStringList describe(const WindowWidgets& window, WizardPageIdType id)
{
    // Builds one label per layout item, in layout order, so a whole page can be compared with a
    // single expected QStringList.
    QStringList items;
    QVBoxLayout* area = window.pageWidgetArea(id);
    for (int i = 0; i < area->count(); ++i) {
        QLayoutItem* item = area->itemAt(i);
        // Spacers are told apart by stretch factor first, because a stretch item's height says
        // nothing about its role.
        if (QSpacerItem* spacer = item->spacerItem()) {
            // For example, a spacer 6 pixels high with stretch 0 gives "gap6", and a stretch item
            // with factor 10 gives "stretch10", whatever its own height.
            items << (area->stretch(i) > 0 ? QStringLiteral("stretch%1").arg(area->stretch(i))
                                           : QStringLiteral("gap%1").arg(spacer->sizeHint().height()));
            continue;
        }
        // An item holding a nested layout has no widget; it falls through to "?" in the final
        // else.
        QWidget* widget = item->widget();
        // Box kinds are matched by type, while the save-settings box and the improve button are
        // matched by identity with the named widgets, since their types alone do not single them
        // out.
        if (qobject_cast<DragResultWidget*>(widget))
            items << "drag";
        else if (qobject_cast<CustomBitmapExportWidget*>(widget))
            items << "bitmap";
        else if (qobject_cast<QuickSaveWidget*>(widget))
            items << "quick save";
        else if (qobject_cast<ExportOptionsWidget*>(widget))
            items << "export options";
        else if (widget == window.find<ToggleGroupBox>("saveSettingsBox"))
            items << "save settings";
        else if (widget == window.find<CustomToolButton>("improveResultButton"))
            items << "improve";
        else
            items << (widget ? widget->metaObject()->className() : "?");
    }
    return items;
}

void send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    // Press and release carry the left button as the one that caused the event, while a move
    // carries NoButton; held gives the buttons down during the event, and the global point comes
    // from mapToGlobal.
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    // sendEvent delivers synchronously, so the widget has reacted to the event before send
    // returns.
    QApplication::sendEvent(target, &event);
}

// Opened as the user opens a file (the model keeps its name), then converted.
bool openToVectorResult(MainModel& model, const QString& fileName, const LuVectorizationSettings& settings)
{
    // Setting the file name records it in the model, and the loading runs until the wait returns;
    // the Save As and drag tests need that name for their output files.
    model.setImageFilename(fileName);
    if (!waitIdle(model))
        return false;
    // The function fails either when the segmentation task is refused or when the wait for it
    // fails, so callers only need to QVERIFY the result.
    if (!model.threadManager()->startTask(ThreadTaskType::Segmentation, settings, true, -1, -1) || !waitIdle(model))
        return false;
    // The result is pulled into the model after the task ends, and success is whether the model
    // now has one.
    model.fetchVectorResult();
    return model.haveVectorResult();
}

} // namespace

// Each test function gets a fresh TestFolders object from init, and cleanup drops it after the
// test.
class LuQtExportPagesTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestFolders> folders;

    // Writes a 60 by 40 picture of a disc on a light background; each later size check starts from
    // these numbers.
    QString picture(const QString& name, QColor disc = QColor(200, 30, 30))
    {
        const QString path = folders->path(name);
        // Answers an empty path when the save fails, so the caller's later open or conversion
        // fails instead of reading a stale file.
        return discPicture(60, 40, QColor(250, 250, 250), disc).save(path) ? path : QString();
    }

private slots:
    // Runs once before all tests; every window built below relies on the library already being set
    // up.
    void initTestCase() { ImageLibrary::initialise(); }
    // Runs before each test function, so files written by one test are not visible in the next
    // one's folders.
    void init() { folders = std::make_unique<TestFolders>(); }
    void cleanup() { folders.reset(); }

    void bothResultPagesCarryTheirBoxesInOrder()
    {
        Window w;
        // Both pages share the first eight items; the advanced page then ends with the
        // save-settings box and a stretch, while the basic page puts the stretch before the
        // improve button, which keeps that button at the bottom.
        const QStringList common{"gap6", "drag", "gap6", "quick save", "gap6", "bitmap", "gap6", "export options"};
        const QStringList advanced = common + QStringList{"gap6", "save settings", "stretch10"};
        const QStringList basic = common + QStringList{"gap6", "stretch10", "improve"};
        QCOMPARE(describe(w, WizardPageIdType::ExportResultAdvanced), advanced);
        QCOMPARE(describe(w, WizardPageIdType::ExportResultBasic), basic);

        for (DragResultWidget* drag : w.dragResults()) {
            QCOMPARE(drag->title(), QString("Drag and Drop"));
            // The same six vector types, in this order, also index vectorSaveFileFilters in the
            // Save As tests below.
            QCOMPARE(drag->formatButton()->extensions(), QStringList({"ai", "dxf", "emf", "eps", "pdf", "svg"}));
            QCOMPARE(drag->minimizeBox()->text(), QString("Minimize on drag"));
        }
        for (CustomBitmapExportWidget* bitmap : w.bitmapExports()) {
            QCOMPARE(bitmap->fileNameWidget()->formatButton()->extensions(), QStringList({"bmp", "jpg", "png", "tif"}));
            // A fresh bitmap box starts on png even though bmp comes first in its list.
            QCOMPARE(bitmap->fileNameWidget()->extension(), QString("png"));
        }
        // The save-settings box: the name field, a gap, the saved names with rename and delete.
        ToggleGroupBox* box = w.find<ToggleGroupBox>("saveSettingsBox");
        // trimmed removes padding around the button text, and the & marks the keyboard mnemonic on
        // the "t".
        QCOMPARE(box->titleButton()->text().trimmed(), QString("Save Se&ttings"));
        QVBoxLayout* content = box->contentLayout();
        QCOMPARE(content->itemAt(0)->widget(), w.find<SaveSettingsGroupBoxWidget>("saveSettingsWidget"));
        // The gap between the name field and the list is a 6-pixel spacer, the same size as the
        // page gaps.
        QCOMPARE(content->itemAt(1)->spacerItem()->sizeHint().height(), 6);
        QCOMPARE(content->itemAt(2)->widget(), w.savedSettingsList());
        // value(0) answers null if the list is empty, so this line also checks that a first row
        // exists.
        QCOMPARE(w.savedSettingsList()->rows().value(0)->rowKind(), SettingsRowKind::RenameAndDelete);
        // The first proposal: "Default Advanced Settings" is the only saved name yet.
        QCOMPARE(w.find<SaveSettingsGroupBoxWidget>("saveSettingsWidget")->nameField()->text(), QString("Settings 1"));
    }

    void theBitmapBoxesFollowOneScale()
    {
        Window w;
        // An 800 by 600 source makes the arithmetic below easy to follow: 1200 / 800 gives a scale
        // of 1.5.
        QImage pasted(800, 600, QImage::Format_ARGB32);
        pasted.fill(Qt::darkBlue);
        w.model().setImageFromClipboardImage(pasted);
        CustomBitmapExportWidget* advanced = w.find<CustomBitmapExportWidget>("advancedBitmapExport");
        CustomBitmapExportWidget* basic = w.find<CustomBitmapExportWidget>("basicBitmapExport");
        // Typed: the field marked as edited, then left.
        advanced->widthSpinner()->lineEdit()->setText("1200");
        // Marking the field modified and then emitting editingFinished copies what a typed edit
        // that loses focus sends; the checks below depend on the box reacting to that pair.
        advanced->widthSpinner()->lineEdit()->setModified(true);
        emit advanced->widthSpinner()->lineEdit()->editingFinished();
        QCOMPARE(w.model().bitmapExportScale(), 1.5);
        // The basic box was never touched, so its values show that the scale reached it through
        // the model: 600 × 1.5 = 900 high, shown as 150.0 percent.
        for (CustomBitmapExportWidget* box : {advanced, basic}) {
            QCOMPARE(box->widthSpinner()->value(), 1200);
            QCOMPARE(box->heightSpinner()->value(), 900);
            QCOMPARE(box->scaleField()->text(), QString("150.0"));
        }
        // Both propose the image's name with "_vectorized", in the image's folder.
        QCOMPARE(basic->fileNameWidget()->fileName(), QString("clipboard_vectorized"));
    }

    void theNewBoxesKeepTheirSettingsAndGoBackOnReset()
    {
        {
            // The window lives only in this block, so its settings have been written by the time
            // the block below reads them.
            Window w;
            // Button 1 sets a scale of 2.0, as the stored value checks; the bitmap export test
            // below gets 120 by 80 from the 60 by 40 picture with the same button.
            w.find<CustomBitmapExportWidget>("advancedBitmapExport")->scaleButtons().at(1)->click();
            w.find<CustomBitmapExportWidget>("advancedBitmapExport")->fileNameWidget()->trySetExtension("tif");
            w.find<DragResultWidget>("basicDragResult")->formatButton()->trySetExtension("pdf");
            w.find<DragResultWidget>("basicDragResult")->minimizeBox()->setChecked(false);
            w.find<ToggleGroupBox>("saveSettingsBox")->setToggleState(true);
        }
        {
            const std::unique_ptr<QSettings> stored = AppSettings::open();
            // Advanced boxes store under an "adv_" prefix, the basic drag box under "classic_",
            // and the basic bitmap box under no prefix.
            QCOMPARE(stored->value("adv_bitmap_size_widgetscale").toDouble(), 2.0);
            QCOMPARE(stored->value("adv_bitmap_size_widgetextension").toString(), QString("tif"));
            QCOMPARE(stored->value("classic_drag_resultextension").toString(), QString("pdf"));
            QCOMPARE(stored->value("classic_drag_resultminimize_on_drag").toBool(), false);
            // The untouched boxes' keys exist as well, so every box writes its settings, not only
            // the changed ones.
            QVERIFY(stored->contains("bitmap_size_widgetscale"));
            QVERIFY(stored->contains("adv_drag_resultminimize_on_drag"));
        }
        // A new window reads the stored settings back, acting as the restart.
        Window w;
        QCOMPARE(w.find<CustomBitmapExportWidget>("advancedBitmapExport")->scale(), 2.0);
        // The last box loaded gives the model its scale, and every box shows it.
        QCOMPARE(w.find<CustomBitmapExportWidget>("basicBitmapExport")->scale(), w.model().bitmapExportScale());
        QCOMPARE(w.bitmapExports()[0]->fileNameWidget()->extension(), QString("tif"));
        QCOMPARE(w.find<DragResultWidget>("basicDragResult")->formatButton()->currentExtension(), QString("pdf"));
        QVERIFY(!w.find<DragResultWidget>("basicDragResult")->minimizeBox()->isChecked());
        QVERIFY(w.find<DragResultWidget>("advancedDragResult")->minimizeBox()->isChecked());
        QVERIFY(w.find<ToggleGroupBox>("saveSettingsBox")->isExpanded());

        // The reset asks first; this Yes is the one scripted answer it uses.
        w.dialogs->answers = {QMessageBox::Yes};
        w.window.resetEverything();
        for (CustomBitmapExportWidget* box : w.bitmapExports()) {
            QCOMPARE(box->scale(), 1.0);
            QCOMPARE(box->fileNameWidget()->extension(), QString("png"));
        }
        // After the reset the drag type returns to the first in its list.
        QCOMPARE(w.find<DragResultWidget>("basicDragResult")->formatButton()->currentExtension(), QString("ai"));
        QVERIFY(w.find<DragResultWidget>("basicDragResult")->minimizeBox()->isChecked());
        QVERIFY(!w.find<ToggleGroupBox>("saveSettingsBox")->isExpanded());
    }

    void aDragCarriesTheCompleteResultAndHidesTheWindowMeanwhile()
    {
        Window w;
        QVERIFY(openToVectorResult(w.model(), picture("logo.png"), logoSettings()));
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Saved before the drag so the runner can tell that the window shrank, and the test can
        // tell afterwards that the height came back.
        const int height = w.window.height();
        DragResultWidget* drag = w.find<DragResultWidget>("basicDragResult");
        drag->formatButton()->trySetExtension("svg");
        drag->minimizeBox()->setChecked(true);
        QString carried;
        QByteArray contents;
        bool hiddenMeanwhile = false;
        // Both hooks replace the widget's own: the state query answers true on every call, and the
        // runner is handed the QDrag, records what it carries while the drag is under way, and
        // answers a copy.
        drag->setButtonState([] { return true; });
        drag->setDragRunner([&](QDrag* running) {
            carried = running->mimeData()->urls().value(0).toLocalFile();
            // The file is read inside the runner, so it must be complete before the drag starts,
            // not written later.
            contents = readAll(carried);
            hiddenMeanwhile = !w.window.centralWidget()->isVisible() && w.window.height() < height;
            return Qt::CopyAction;
        });
        MouseEventLabel* label = drag->pictureLabel();
        // The move goes 35 pixels along x, past Qt's default start-drag distance, so the
        // press-and-move pair starts a drag.
        send(label, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        send(label, QEvent::MouseMove, QPoint(40, 5), Qt::LeftButton);
        // Waits up to 30 seconds, because the drag starts only once the file has been written.
        QVERIFY(QTest::qWaitFor([&] { return !carried.isEmpty(); }, 30000));

        // The run's private folder, the image's name, and a whole SVG file.
        QCOMPARE(QFileInfo(carried).absolutePath(), QFileInfo(privateTemporaryFolder()).absoluteFilePath());
        // The dragged file takes the image's base name plus the chosen type's extension.
        QCOMPARE(QFileInfo(carried).fileName(), QString("logo.svg"));
        // The file must both start an svg element and close it at the end, which rules out a file
        // cut short.
        QVERIFY(contents.contains("<svg") && contents.trimmed().endsWith("</svg>"));
        QVERIFY(hiddenMeanwhile);
        // After the runner returns, the window gets its height back and the central widget is
        // shown again.
        QCOMPARE(w.window.height(), height);
        QVERIFY(w.window.centralWidget()->isVisible());
        // The drag-out file is not a folder the user saved to.
        QVERIFY(!w.model().recentSaveDirectories().items.contains(QDir::toNativeSeparators(privateTemporaryFolder())));
        // A drag that works raises no message box.
        QVERIFY(w.dialogs->titles.isEmpty());
    }

    void hidingTwiceStillRestoresTheRealHeight()
    {
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // A known height to compare against after the window is hidden and shown again.
        w.window.resize(900, 700);
        w.window.hideApp(true);
        // The second hide must not record the already shrunken height as the one to restore;
        // otherwise the restore below would not get back to 700.
        w.window.hideApp(true);
        QVERIFY(!w.window.statusBar()->isVisible());
        w.window.hideApp(false);
        QCOMPARE(w.window.height(), 700);
        QVERIFY(w.window.centralWidget()->isVisible());
        QVERIFY(w.window.statusBar()->isVisible());
    }

    void theBitmapBoxExportsTheResultAtItsScale()
    {
        Window w;
        // This test names its output file itself, so it does not need the model to remember the
        // image's name.
        QVERIFY(runToVectorResult(w.model(), picture("logo.png"), logoSettings()));
        // The boxes hear the image change as the window would announce it; the expected size below
        // is twice the 60 by 40 source.
        emit w.model().imageChanged(true);
        CustomBitmapExportWidget* box = w.find<CustomBitmapExportWidget>("advancedBitmapExport");
        box->scaleButtons().at(1)->click();
        box->setDirectory(folders->files.path());
        // The jpg in the name decides the written format, even though the box's type list starts
        // on png.
        box->setFilename("out.jpg");
        box->saveButton()->click();
        // The export runs as model work; the file size is checked only after the model is idle.
        QVERIFY(waitIdle(w.model()));
        QCOMPARE(QImage(folders->path("out.jpg")).size(), QSize(120, 80));
        // The saved notice can appear after the work ends, so QTRY polls for it instead of
        // checking once.
        QTRY_VERIFY(!box->savedNotice()->isHidden());
        QVERIFY(w.dialogs->titles.isEmpty());
    }

    void settingsSavedUnderANameAreRenamedAndDeletedAcrossARestart()
    {
        {
            Window w;
            SaveSettingsGroupBoxWidget* save = w.find<SaveSettingsGroupBoxWidget>("saveSettingsWidget");
            // Saves under the proposed first name, "Settings 1", which becomes the front entry of
            // the saved names.
            save->saveButton()->click();
            QCOMPARE(w.model().savedAdvancedSettingsNames().items.value(0), QString("Settings 1"));
            SettingsLineItemWidget* row = w.savedSettingsList()->rows().value(0);
            QCOMPARE(row->name(), QString("Settings 1"));
            // The scripted rename dialog answers this name when the row's rename button asks.
            w.dialogs->newName = "Logos";
            row->renameButton()->click();
            QCOMPARE(w.model().savedAdvancedSettingsNames().items.value(0), QString("Logos"));
        }
        Window w;
        QStringList names = w.model().savedAdvancedSettingsNames().items;
        QVERIFY(names.contains("Logos"));
        QVERIFY(!names.contains("Settings 1"));
        // After the rename "Settings 1" is free again, so the proposal after the restart is the
        // same name.
        QCOMPARE(w.find<SaveSettingsGroupBoxWidget>("saveSettingsWidget")->nameField()->text(), QString("Settings 1"));
        SettingsLineItemWidget* row = nullptr;
        // Hidden rows are skipped, so only a row on show named "Logos" is chosen.
        for (SettingsLineItemWidget* candidate : w.savedSettingsList()->rows())
            if (!candidate->isHidden() && candidate->name() == "Logos")
                row = candidate;
        QVERIFY(row);
        // Deleting asks; No keeps it, Yes removes exactly that entry.
        row->deleteButton()->click();
        // No answer is scripted for this first click, so the Window's fallback No applies and the
        // list stays as it was.
        QCOMPARE(w.model().savedAdvancedSettingsNames().items, names);
        w.dialogs->answers = {QMessageBox::Yes};
        row->deleteButton()->click();
        // The expected list is the earlier one without "Logos", so nothing else may move or
        // disappear.
        names.removeAll("Logos");
        QCOMPARE(w.model().savedAdvancedSettingsNames().items, names);
    }

    void theChosenTypeSuppliesTheExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("expected");
        // Filter 5 is the svg entry, so ".svg" is appended to a name with no extension.
        QTest::newRow("no extension") << "/out/flag" << vectorSaveFileFilters().at(5) << "/out/flag.svg";
        // A known extension, in any case, is kept even when a different type is chosen.
        QTest::newRow("a known one in capitals") << "/out/Logo.SVG" << vectorSaveFileFilters().at(0) << "/out/Logo.SVG";
        QTest::newRow("another known one") << "/out/logo.pdf" << vectorSaveFileFilters().at(0) << "/out/logo.pdf";
        // ".v2" is not a known type, so the chosen eps extension is appended after it rather than
        // replacing it.
        QTest::newRow("dots of the name's own")
            << "/out/logo.v2" << vectorSaveFileFilters().at(3) << "/out/logo.v2.eps";
        QTest::newRow("no type chosen") << "/out/flag"
                                        << ""
                                        << "/out/flag";
        // An empty name stays empty, so a cancelled dialog produces no file name.
        QTest::newRow("cancelled") << "" << vectorSaveFileFilters().at(0) << "";
    }
    void theChosenTypeSuppliesTheExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        // The filters are joined with ";;", the separator QFileDialog uses for a filter list.
        QCOMPARE(LuQt::withChosenExtension(name, vectorSaveFileFilters().join(";;"), chosen), expected);
    }

    void saveAsWritesTheProposedNameInEachType()
    {
        Window w;
        QVERIFY(openToVectorResult(w.model(), picture("flag.png"), logoSettings()));
        // No save name is scripted, so the proposal decides the name: flag.<type> in this folder.
        w.model().setCurrentDirectory(folders->files.path());
        // ai and eps both start with a PostScript header, so the same marker serves for both.
        const QList<std::pair<QString, QByteArray>> types{{"ai", "%!PS"},  {"dxf", "SECTION"}, {"emf", " EMF"},
                                                          {"eps", "%!PS"}, {"pdf", "%PDF"},    {"svg", "<svg"}};
        for (int i = 0; i < types.size(); ++i) {
            // Filter i and types[i] name the same type because both follow the same order.
            w.dialogs->saveFilter = vectorSaveFileFilters().at(i);
            w.model().trySaveAsSingleFile();
            QVERIFY(waitIdle(w.model()));
            const QByteArray written = readAll(folders->path("flag." + types[i].first));
            QVERIFY2(!written.isEmpty(), qPrintable(types[i].first));
            QVERIFY2(written.contains(types[i].second), qPrintable(types[i].first));
        }
        // A typed extension in capitals is the format, whatever type the list shows.
        w.dialogs->saveName = folders->path("Logo.SVG");
        w.dialogs->saveFilter = vectorSaveFileFilters().at(0);
        w.model().trySaveAsSingleFile();
        QVERIFY(waitIdle(w.model()));
        QVERIFY(readAll(folders->path("Logo.SVG")).contains("<svg"));
        // The capital extension counts as known, so no ".ai" is added after it.
        QVERIFY(!QFileInfo::exists(folders->path("Logo.SVG.ai")));
        QVERIFY(w.dialogs->titles.isEmpty());
    }

    // The dialog asks about the bare name it was given; the file written carries the
    // chosen type's extension, and overwriting that one is asked about by its own name.
    void saveAsAsksBeforeReplacingTheFileItReallyWrites()
    {
        Window w;
        QVERIFY(openToVectorResult(w.model(), picture("flag.png"), logoSettings()));
        // Content the test can recognise: it must still read "kept" unless the replace is
        // accepted.
        const QString victim = folders->path("victim.ai");
        QVERIFY(writeFile(victim, "kept"));
        // The bare name plus the ai filter makes victim.ai, which is the file that exists.
        w.dialogs->saveName = folders->path("victim");
        w.dialogs->saveFilter = vectorSaveFileFilters().at(0);
        // No goes back to the dialog, which is then cancelled.
        w.dialogs->saveNames = {folders->path("victim"), QString()};

        w.model().trySaveAsSingleFile();
        QVERIFY(waitIdle(w.model()));
        // Only one question: the dialog itself was asked about the bare name, which does not
        // exist.
        QCOMPARE(w.dialogs->titles, QStringList{"Overwrite Existing File?"});
        // The question names the full path in the platform's separators.
        QVERIFY2(w.dialogs->texts.value(0).contains(QDir::toNativeSeparators(victim)),
                 qPrintable(w.dialogs->texts.value(0)));
        QCOMPARE(readAll(victim), QByteArray("kept"));
        // Neither a bare "victim" nor any other variant was written beside the kept file.
        QCOMPARE(QDir(folders->files.path()).entryList({"victim*"}, QDir::Files), QStringList{"victim.ai"});

        w.dialogs->answers = {QMessageBox::Yes};
        w.model().trySaveAsSingleFile();
        QVERIFY(waitIdle(w.model()));
        // With Yes, the same name now replaces the file with PostScript content.
        QVERIFY(readAll(victim).contains("%!PS"));
        // A name for a file that is not there yet is not asked about.
        w.dialogs->titles.clear();
        // fresh.ai does not exist, so the save goes ahead without a question.
        w.dialogs->saveName = folders->path("fresh");
        w.model().trySaveAsSingleFile();
        QVERIFY(waitIdle(w.model()));
        QVERIFY(readAll(folders->path("fresh.ai")).contains("%!PS"));
        QCOMPARE(w.dialogs->titles, QStringList());
    }

    // As with the dialog's own question: No to replacing the file goes back to the dialog,
    // on the name and type chosen, and the name chosen next is written.
    void noToReplacingTheFileGoesBackToTheDialog()
    {
        Window w;
        QVERIFY(openToVectorResult(w.model(), picture("flag.png"), logoSettings()));
        const QString victim = folders->path("victim.ai");
        QVERIFY(writeFile(victim, "kept"));
        w.dialogs->saveFilter = vectorSaveFileFilters().at(0);
        // The first name leads to the replace question and its fallback No; the dialog then runs
        // again and answers "other".
        w.dialogs->saveNames = {folders->path("victim"), folders->path("other")};
        w.model().trySaveAsSingleFile();
        QVERIFY(waitIdle(w.model()));
        QCOMPARE(w.dialogs->titles, QStringList{"Overwrite Existing File?"});
        // The dialog ran twice, and the second run reopened on the bare name and the ai filter,
        // joined by "|".
        QCOMPARE(w.dialogs->askedSaves.size(), 2);
        QCOMPARE(w.dialogs->askedSaves.at(1), folders->path("victim") + "|" + vectorSaveFileFilters().at(0));
        QCOMPARE(readAll(victim), QByteArray("kept"));
        // The second name is the one written, while the existing file keeps its content.
        QVERIFY(readAll(folders->path("other.ai")).contains("%!PS"));
    }

    void aQuickSaveNameWithAFolderWritesNothingOutsideTheFolderShown()
    {
        Window w;
        QVERIFY(runToVectorResult(w.model(), picture("logo.png"), logoSettings()));
        QVERIFY(QDir(folders->files.path()).mkpath("save/ok"));
        QuickSaveWidget* box = w.find<QuickSaveWidget>("basicQuickSave");
        box->setDirectory(folders->path("save/ok"));
        // Typed and saved at once: the field never lost the focus.
        box->fileNameWidget()->nameField()->setText("../escaped");
        // Clicking save with no editingFinished tests the check on the save itself, not only on
        // leaving the field.
        box->saveButton()->click();
        QVERIFY(waitIdle(w.model()));
        // The box refuses the name with a message instead of writing anything.
        QCOMPARE(w.dialogs->titles, QStringList{"Invalid filename."});
        // "save" is where "../escaped" would land from "save/ok", and it holds no file.
        QCOMPARE(QDir(folders->path("save")).entryList(QDir::Files), QStringList());
        QVERIFY(!QFileInfo::exists("/escaped.ai"));
    }

    void pastingWhileATaskRunsIsRefused()
    {
        Window w;
        // Loading starts as a task, and the check just after shows that it is still running.
        w.model().setImageFilename(picture("busy.png"));
        QVERIFY(!w.model().isTaskIdle());
        w.window.tryCopyFromClipboard();
        QCOMPARE(w.dialogs->titles, QStringList{"Cannot Open Image While Processing"});
        // Lets the load finish before the window is destroyed at the end of the test.
        QVERIFY(waitIdle(w.model()));
    }

    void fileTypesAreToldFromNamesAlone()
    {
        // A PDF without a suffix: a provider that read it would call it a PDF document.
        const QString unnamed = folders->path("contents");
        // The file starts with a PDF header but has no suffix, so only reading the content could
        // reveal its type.
        QVERIFY(writeFile(unnamed, "%PDF-1.4\n"));
        NameOnlyFileIconProvider* provider = NameOnlyFileIconProvider::instance();
        // Without a suffix the provider answers the generic "File".
        QCOMPARE(provider->type(QFileInfo(unnamed)), QString("File"));
        QCOMPARE(provider->type(QFileInfo(folders->path("x.svg"))), QString("SVG File"));
        QCOMPARE(provider->type(QFileInfo(folders->files.path())), QString("Folder"));

        // The window's dialogs use it, and are Qt's own.
        LuQtDialogs dialogs;
        bool checked = false;
        // existingDirectory blocks in the dialog's own event loop; the zero timer fires inside it,
        // while the dialog is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog) {
                // Checks that the dialog uses the provider and Qt's own widgets, and is limited to
                // folders.
                checked = dialog->iconProvider() == provider && dialog->testOption(QFileDialog::DontUseNativeDialog)
                          && dialog->testOption(QFileDialog::ShowDirsOnly);
                // Rejecting closes the dialog and makes the call below return an empty string.
                dialog->reject();
            }
        });
        QCOMPARE(dialogs.existingDirectory(nullptr, "Find Target Directory", "/proc"), QString());
        // checked stays false if the timer never found a file dialog, so this line also checks
        // that one was shown.
        QVERIFY(checked);
    }

    void theBatchSummarySaysHowManyImagesFailed()
    {
        Window w;
        MainModel& model = w.model();
        QStringList sources;
        // Each good picture gets a different disc colour, with red rising by 20 per index.
        for (int i = 0; i < 8; ++i)
            sources << picture(QStringLiteral("good%1.png").arg(i), QColor(20 * i, 40, 200));
        // Two files with .png names but no picture content, which fail to open.
        for (const QString& name : {QStringLiteral("bad0.png"), QStringLiteral("bad1.png")}) {
            QFile bad(folders->path(name));
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write("not a picture");
            sources << bad.fileName();
        }
        QVERIFY(QDir(folders->files.path()).mkpath("out"));
        model.setIsBatchMode(true);
        model.batchModel()->addImageFilenames(sources);
        model.batchModel()->setBatchExportDirectory(folders->path("out"));
        model.batchModel()->setBatchExportFormat("svg");
        model.batchSettings()->setImageCategory(LuImageCategoryLogoFlat);
        model.batchSettings()->setPaletteMode(LuPaletteModeFixed);
        model.setWizardPage(WizardPageIdType::BatchSettings);
        // Next acts only while the window shows it.
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        model.processNextPress();
        // Converting ten images can take long, so the wait for the summary page allows up to 120
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(model.wizardPage(), WizardPageIdType::BatchSummary, 120000);
        QVERIFY(waitIdle(model));
        // The log's first line is the same outcome line the page shows below.
        QCOMPARE(w.find<QTextEdit>("batchLogView")->toPlainText().section('\n', 0, 0),
                 QString("8 converted, 2 failed."));
        // The page itself shows the outcome and each failure with its reason, the log box closed.
        QVERIFY(!w.find<ToggleGroupBox>("batchLogBox")->isExpanded());
        // findChild by object name answers null when no such child exists, hence the combined
        // QVERIFY before use.
        auto* outcome = w.window.findChild<QLabel*>("batch_outcome_label");
        auto* failures = w.window.findChild<QPlainTextEdit*>("batch_failures_view");
        QVERIFY(outcome && failures);
        QVERIFY(outcome->isVisible() && failures->isVisible());
        QCOMPARE(outcome->text(), QString("8 converted, 2 failed."));
        // One line per failure, in source order, each starting with the file name and the open
        // error.
        const QStringList lines = failures->toPlainText().split('\n');
        QCOMPARE(lines.size(), 2);
        for (int i = 0; i < 2; ++i)
            QVERIFY2(lines[i].startsWith(QStringLiteral("bad%1.png: Failed To Open File. Reason: ").arg(i)),
                     qPrintable(lines[i]));
        // Only the eight good images produced files in the output folder.
        QCOMPARE(QDir(folders->path("out")).entryList(QDir::Files).size(), 8);
        // No percentage of the run stays in the title.
        QCoreApplication::processEvents();
        QVERIFY2(!w.window.windowTitle().contains('%'), qPrintable(w.window.windowTitle()));
    }
};

// QTEST_MAIN builds the application object and runs the private slots in declaration order,
// calling init and cleanup around each test function.
QTEST_MAIN(LuQtExportPagesTest)
#include "LuQtExportPagesTest.moc"

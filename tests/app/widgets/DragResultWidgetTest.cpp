// The Drag and Drop box: the names of its temporary files, which gestures ask for a
// file, that a file is offered (dragged or opened) only once the model reports it
// written, the window's hiding around a drag, what is removed when the box goes, and
// the box's settings. The model's report is played by the test; the drag itself is
// recorded, not run.
#include <QCheckBox>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "DragResultWidget.h"
#include "FileBytes.h"
#include "FormatButton.h"
#include "MainModel.h"
#include "MarkingTranslator.h"
#include "ModelTestSupport.h"
#include "MouseEventLabel.h"
#include "VectorRenderThread.h"

namespace {

void send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

class DragResultWidgetTest : public QObject, private ModelUnderTest
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> pictures;
    std::unique_ptr<QTemporaryDir> temporary;
    std::unique_ptr<DragResultWidget> box;
    bool leftHeld = true;
    // What each drag carried, and whether its file was complete when the drag began.
    QList<QList<QUrl>> dragged;
    QStringList contentsWhenDragged;
    QStringList order;

    void loadImageNamed(const QString& name)
    {
        const QString path = QDir(pictures->path()).filePath(name);
        QVERIFY(twoColourPicture(30, 20).save(path));
        model->setImageFilename(path);
        QVERIFY(waitUntilIdle(*model));
        QCOMPARE(model->imageName(), path);
    }

    // A left-button drag across the picture, farther than the start distance.
    void dragAcross()
    {
        MouseEventLabel* label = box->pictureLabel();
        send(label, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        send(label, QEvent::MouseMove, QPoint(5 + 2 * QApplication::startDragDistance(), 5), Qt::NoButton,
             Qt::LeftButton);
    }

    // The model's report on the box's file, after the test "wrote" it.
    void reportWritten(const QByteArray& contents = "<svg/>")
    {
        QVERIFY(writeFile(box->temporaryFileName(), contents));
        emit model->fileSaveCompleted(box->temporaryFileName(), true);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { prepareProcess(); }

    void init()
    {
        makeModel();
        pictures = std::make_unique<QTemporaryDir>();
        temporary = std::make_unique<QTemporaryDir>();
        services->temporaryFolder = temporary->path();
        box = std::make_unique<DragResultWidget>(nullptr, [this] { return model->imageName(); });
        connect(model.get(), &MainModel::fileSaveCompleted, box.get(), &DragResultWidget::saveCompleted);
        leftHeld = true;
        dragged.clear();
        contentsWhenDragged.clear();
        order.clear();
        box->setButtonState([this] { return leftHeld; });
        box->setDragRunner([this](QDrag* drag) {
            order << "drag";
            const QList<QUrl> urls = drag->mimeData()->urls();
            dragged << urls;
            QFile file(urls.value(0).toLocalFile());
            contentsWhenDragged << (file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
            return Qt::CopyAction;
        });
        connect(box.get(), &DragResultWidget::dragEvent, this,
                [this](bool on) { order << (on ? "block" : "unblock"); });
        connect(box.get(), &DragResultWidget::hideApp, this, [this](bool on) { order << (on ? "hide" : "show"); });
    }

    void cleanup()
    {
        box.reset();
        destroyModel();
        temporary.reset();
        pictures.reset();
    }

    // The hint is one message: a language breaks it where its words allow, and no
    // "or" is left alone on a line of its own.
    void theHintIsOneMessage()
    {
        MarkingTranslator translator("DragResultWidget");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        DragResultWidget marked(nullptr, [] { return QString(); });
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(marked.hintLabel()->text(),
                 QStringLiteral(
                     "<Drag the result to another application,\u00a0or\ndouble-click to open in default viewer.>"));
    }

    void aNarrowBoxStillShowsTheWholeWrappedHint()
    {
        // The box's height is fixed: it must come from the hint's wrapped height at the
        // width the hint really gets, not from a guess.
        box->resize(280, box->sizeHint().height());
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QLabel* hint = box->hintLabel();
        QTRY_VERIFY(hint->height() >= hint->heightForWidth(hint->width()));
        QVERIFY(hint->heightForWidth(hint->width()) > 2 * hint->fontMetrics().lineSpacing());
    }

    void namesFollowTheImageAndNeverReuseAFile()
    {
        loadImageNamed("logo.png");
        box->formatButton()->trySetExtension("svg");
        const QDir dir(temporary->path());
        QCOMPARE(box->makeTemporaryFileName(), dir.filePath("logo.svg"));
        // Asked for but not written yet: still taken.
        QCOMPARE(box->makeTemporaryFileName(), dir.filePath("logo1.svg"));
        QVERIFY(writeFile(dir.filePath("logo2.svg"), "someone else's"));
        QCOMPARE(box->makeTemporaryFileName(), dir.filePath("logo3.svg"));
        box->formatButton()->trySetExtension("pdf");
        QCOMPARE(box->makeTemporaryFileName(), dir.filePath("logo.pdf"));
        QCOMPARE(box->temporaryFiles().size(), 4);
    }

    void onlyALeftButtonDragFartherThanTheStartDistanceAsksForAFile()
    {
        QSignalSpy asked(box.get(), &DragResultWidget::saveTemporaryFile);
        MouseEventLabel* label = box->pictureLabel();
        send(label, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        send(label, QEvent::MouseMove, QPoint(6, 5), Qt::NoButton, Qt::LeftButton);
        send(label, QEvent::MouseMove, QPoint(40, 5), Qt::NoButton, Qt::RightButton);
        QCOMPARE(asked.count(), 0);
        send(label, QEvent::MouseMove, QPoint(40, 5), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toString(), box->temporaryFileName());
        QCOMPARE(box->stateFlags(), DragResultWidget::Dragging | DragResultWidget::WritePending);
        // While the write is pending, further gestures are ignored.
        send(label, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        send(label, QEvent::MouseMove, QPoint(50, 5), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
    }

    void aDragOffersTheFileOnlyOnceItIsWritten()
    {
        box->minimizeBox()->setChecked(true);
        dragAcross();
        const QString name = box->temporaryFileName();
        QCoreApplication::processEvents();
        QVERIFY(dragged.isEmpty());
        // Another file's report is not this box's.
        emit model->fileSaveCompleted(name + ".other", true);
        QCoreApplication::processEvents();
        QVERIFY(dragged.isEmpty());

        reportWritten("<svg>complete</svg>");
        QCOMPARE(dragged.size(), 1);
        QCOMPARE(dragged.first(), QList<QUrl>{QUrl::fromLocalFile(name)});
        QCOMPARE(dragged.first().first().scheme(), QString("file"));
        QCOMPARE(contentsWhenDragged.first(), QString("<svg>complete</svg>"));
        // The window gets out of the way during the drag and comes back after it.
        QCOMPARE(order, QStringList({"block", "hide", "drag", "unblock", "show"}));
        QCOMPARE(box->stateFlags(), 0);
    }

    void nothingIsOfferedWhenTheWriteFailsOrTheButtonWasLetGo_data()
    {
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<bool>("held");
        QTest::newRow("failed write") << false << true;
        QTest::newRow("let go before the file was written") << true << false;
    }
    void nothingIsOfferedWhenTheWriteFailsOrTheButtonWasLetGo()
    {
        QFETCH(bool, succeeded);
        QFETCH(bool, held);
        dragAcross();
        leftHeld = held;
        emit model->fileSaveCompleted(box->temporaryFileName(), succeeded);
        QCoreApplication::processEvents();
        QVERIFY(dragged.isEmpty());
        QVERIFY(order.isEmpty());
        // The box is free for the next gesture.
        QCOMPARE(box->stateFlags(), 0);
    }

    void withoutMinimizeTheWindowStays()
    {
        box->minimizeBox()->setChecked(false);
        dragAcross();
        reportWritten();
        QCOMPARE(order, QStringList({"block", "drag", "unblock"}));
    }

    void aDoubleClickOpensTheWrittenFileOnly()
    {
        MouseEventLabel* label = box->pictureLabel();
        send(label, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(box->stateFlags(), DragResultWidget::OpenWhenWritten | DragResultWidget::WritePending);
        emit model->fileSaveCompleted(box->temporaryFileName(), false);
        QVERIFY(services->opened.isEmpty());
        QCOMPARE(box->stateFlags(), 0);

        send(label, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        const QString name = box->temporaryFileName();
        reportWritten();
        QCOMPARE(services->opened, QStringList{name});
        QVERIFY(dragged.isEmpty());
        QCOMPARE(box->stateFlags(), 0);
    }

    void aRequestTheModelDroppedFreesTheBox()
    {
        // The model's save was never run (a later request replaced it): it says so.
        const QString picture = QDir(pictures->path()).filePath("p.png");
        QVERIFY(twoColourPicture(30, 20).save(picture));
        connect(box.get(), &DragResultWidget::saveTemporaryFile, model.get(), &MainModel::saveFile);
        model->setImageFilename(picture); // a running task: the save waits behind it
        dragAcross();
        model->setImageFilename(picture); // and is replaced by this request
        QVERIFY(waitUntilIdle(*model));
        QCOMPARE(box->stateFlags(), 0);
        QVERIFY(dragged.isEmpty());
    }

    void goingAwayRemovesOnlyUnchangedFilesItWrote()
    {
        box->formatButton()->trySetExtension("svg");
        dragAcross();
        const QString kept = box->temporaryFileName();
        reportWritten("<svg>first</svg>");
        dragAcross();
        const QString removed = box->temporaryFileName();
        reportWritten("<svg>second</svg>");
        // Never written by the box: someone else's file under a name the box had chosen.
        dragAcross();
        const QString foreign = box->temporaryFileName();
        emit model->fileSaveCompleted(foreign, false);
        QVERIFY(writeFile(foreign, "not ours"));
        // Changed since the box wrote it.
        QFile changed(kept);
        QVERIFY(changed.open(QIODevice::Append));
        changed.write(" edited");
        changed.close();

        box.reset();
        QVERIFY(QFileInfo::exists(kept));
        QVERIFY(!QFileInfo::exists(removed));
        QVERIFY(QFileInfo::exists(foreign));
    }

    void settingsKeepFormatAndMinimize()
    {
        QTemporaryDir folder;
        QSettings store(folder.filePath("store.ini"), QSettings::IniFormat);
        box->formatButton()->trySetExtension("eps");
        box->minimizeBox()->setChecked(false);
        // Nothing stored: the format stays, "Minimize on drag" is checked.
        box->loadSettings(store, "adv_drag_result");
        QCOMPARE(box->formatButton()->currentExtension(), QString("eps"));
        QVERIFY(box->minimizeBox()->isChecked());
        store.setValue("adv_drag_resultextension", "png");
        box->loadSettings(store, "adv_drag_result");
        QCOMPARE(box->formatButton()->currentExtension(), QString("eps"));

        box->formatButton()->trySetExtension("pdf");
        box->minimizeBox()->setChecked(false);
        box->saveSettings(store, "adv_drag_result");
        DragResultWidget other(nullptr, {});
        other.loadSettings(store, "adv_drag_result");
        QCOMPARE(other.formatButton()->currentExtension(), QString("pdf"));
        QVERIFY(!other.minimizeBox()->isChecked());
        other.resetToDefaults();
        QCOMPARE(other.formatButton()->currentExtension(), QString("ai"));
        QVERIFY(other.minimizeBox()->isChecked());
    }
};

QTEST_MAIN(DragResultWidgetTest)
#include "DragResultWidgetTest.moc"

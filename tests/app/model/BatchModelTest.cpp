// BatchModel and BatchImageRecord: adding with duplicates refused, thumbnail size and
// place, the loaded count over broken and deleted records, deletion by index and by
// selection, the export folder and format, and decoding without the list's lock.
#include <QtTest>

#include "BatchModel.h"
#include "GraphicsButtonItem.h"
#include "MarkingTranslator.h"
#include "RecordingMessageBox.h"
#include "TemporarySettingsStore.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QImage>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

// Each private slot runs with a fresh temporary folder and scene made by init and removed by
// cleanup. Message boxes go to a RecordingMessageBox, so tests can read what would have been
// shown.
class BatchModelTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void duplicatesRefusedWithOneMessage();
    void theDuplicatesMessageCountsTheFiles();
    void readdingAfterDeletionSucceeds();
    void tileLayout();
    void wideImageThumbnailSizeAndPlace();
    void smallImageShownUnscaled();
    void largeThumbnailIsQtsSmoothScaling();
    void brokenFileCountsNothingAndDeletingItKeepsTheCount();
    void recordDeletedWhileDecodingIsDropped();
    void deleteByIndexRenumbersButtons();
    void deleteOnSelectedTileDeletesAllSelected();
    void deleteImageRecordsAndDeleteAll();
    void hoverOnSelectedTileReachesAllSelectedButtons();
    void clickingTheDeleteButtonDeletesTheTile();
    void renumberMovesCursorToFirstUnattempted();
    void exportFolderAndFormatSettings();
    void processingIndex();
    void acceptingEditsAndHiding();
    void captionTextIsEscaped();
    void longSizeLineStaysOnItsLine();
    void sceneDeletedBeforeTheModel();

private:
    QString writeImage(const QString& name, int width, int height, QColor color = Qt::blue);
    QString writeBroken(const QString& name);
    static void fetchAndDeliver(BatchModel& model, int times = 1);

    // Made in init and deleted in cleanup. Every file a test writes lives here and is removed with
    // it.
    QTemporaryDir* dir = nullptr;
    QGraphicsScene* scene = nullptr;
    // A member that outlives each test, so init empties its record before every slot.
    RecordingMessageBox messages;
};

namespace {
// The "width x height, " part of a caption.
const QRegularExpression imageSizeText(QStringLiteral("\\d+x\\d+, "));
} // namespace

void BatchModelTest::init()
{
    dir = new QTemporaryDir;
    scene = new QGraphicsScene;
    messages.messages.clear();
}

// Runs after each slot, once that test's stack-held models are already gone. Deleting the folder
// removes the files it wrote.
void BatchModelTest::cleanup()
{
    delete scene;
    delete dir;
}

// QImage::save picks the format from the name's suffix. A name may include a subfolder
// ("sub/c.png") only if the test has created it. qFatal stops the whole run, so no test proceeds
// without its file.
QString BatchModelTest::writeImage(const QString& name, int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    const QString path = dir->path() + QLatin1Char('/') + name;
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A picture suffix with text content, so the file is added as usual but decoding it fails.
QString BatchModelTest::writeBroken(const QString& name)
{
    const QString path = dir->path() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write("this is not a picture at all");
    return path;
}

// Each call lets the model visit one more record. A single processEvents afterwards delivers the
// queued thumbnail signals, so the tiles show the result when this returns.
void BatchModelTest::fetchAndDeliver(BatchModel& model, int times)
{
    for (int i = 0; i < times; ++i)
        model.fetchNextThumbnail();
    // The thumbnail signals reach the tiles queued.
    QCoreApplication::processEvents();
}

// Of the five names only a, b and c are new, so three records are kept in order and the added
// signal fires once for the whole call. The expected export folder is the folder of the last added
// file, sub.
void BatchModelTest::duplicatesRefusedWithOneMessage()
{
    BatchModel model(nullptr, &messages, scene);
    QSignalSpy added(&model, &BatchModel::batchImageAdded);
    QSignalSpy folderChanged(&model, &BatchModel::batchExportDirectoryChanged);
    QDir(dir->path()).mkdir(QStringLiteral("sub"));
    const QString a = writeImage(QStringLiteral("a.png"), 10, 10);
    const QString b = writeImage(QStringLiteral("b.png"), 10, 10);
    const QString c = writeImage(QStringLiteral("sub/c.png"), 10, 10);

    model.addImageFilenames({a, b, a, c, b});
    QCOMPARE(model.recordCount(), 3);
    QCOMPARE(model.record(2)->fileName(), c);
    QCOMPARE(added.count(), 1);
    QCOMPARE(folderChanged.count(), 3);
    QCOMPARE(model.exportDirectory(), dir->path() + QStringLiteral("/sub"));
    QCOMPARE(messages.messages.size(), 1);
    const RecordingMessageBox::Message& m = messages.messages.first();
    QCOMPARE(m.icon, QMessageBox::Warning);
    QCOMPARE(m.title, QStringLiteral("Failed To Add File(s)"));
    QCOMPARE(m.text,
             QStringLiteral("Some/all of the selected filenames have already been added and have been ignored."));
    // The expected detail lists each refused name once, in order, joined by newlines, with a
    // trailing space.
    QCOMPARE(m.detailedText, a + QStringLiteral("\n") + b + QStringLiteral(" "));
    QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Close));
    // Destroy-button ids are expected to equal the record indices 0 to 2.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(model.record(i)->destroyButton()->buttonId(), i);

    // Only duplicates: nothing added, no added signal, one more message.
    model.addImageFilenames({c});
    QCOMPARE(model.recordCount(), 3);
    QCOMPARE(added.count(), 1);
    QCOMPARE(messages.messages.size(), 2);
    QCOMPARE(messages.messages.last().detailedText, c + QStringLiteral(" "));

    // Without a message box the duplicates are still refused.
    BatchModel silent(nullptr, nullptr, nullptr);
    // With a null message box and scene, refusal still happens, and nothing is there to receive a
    // message.
    silent.addImageFilenames({a, a});
    QCOMPARE(silent.recordCount(), 1);
}

// The message is asked for with the number of files, so that a language speaks of one
// file or of several.
void BatchModelTest::theDuplicatesMessageCountsTheFiles()
{
    // The first call adds a and b and reports nothing, so only the two calls made while the
    // translator is installed produce messages. The titles expected as "<…|1>" and "<…|2>" carry
    // the duplicate count: one for {a} and two for {a, b}.
    BatchModel model(nullptr, &messages, scene);
    const QString a = writeImage(QStringLiteral("a.png"), 10, 10);
    const QString b = writeImage(QStringLiteral("b.png"), 10, 10);
    model.addImageFilenames({a, b});
    MarkingTranslator translator("BatchModel");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    model.addImageFilenames({a});
    model.addImageFilenames({a, b});
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(messages.messages.size(), 2);
    QCOMPARE(messages.messages.at(0).title, QStringLiteral("<Failed To Add File(s)|1>"));
    QCOMPARE(messages.messages.at(1).title, QStringLiteral("<Failed To Add File(s)|2>"));
    QVERIFY(messages.messages.at(0).text.endsWith(QStringLiteral("|1>")));
    QVERIFY(messages.messages.at(1).text.endsWith(QStringLiteral("|2>")));
}

// After deletion the file name is forgotten, so adding it again is not a duplicate and raises no
// message.
void BatchModelTest::readdingAfterDeletionSucceeds()
{
    BatchModel model(nullptr, &messages, scene);
    const QString a = writeImage(QStringLiteral("a.png"), 10, 10);
    model.addImageFilenames({a});
    model.deleteImageRecord(0);
    QCOMPARE(model.recordCount(), 0);
    model.addImageFilenames({a});
    QCOMPARE(model.recordCount(), 1);
    QVERIFY(messages.messages.isEmpty());
}

// Tile geometry in tile coordinates: the background is 112 by 154 at (4, 4) and the 100 by 100
// frame is at (10, 10). The caption starts at y 110, and the button is flush with the right edge
// of a 120-wide tile. Z values stack the background under the frame and the frame under the
// button. Until decoding, every tile shows the model's one placeholder pixmap, so the cache keys
// match.
void BatchModelTest::tileLayout()
{
    BatchModel model(nullptr, &messages, scene);
    model.addImageFilenames({writeImage(QStringLiteral("a.png"), 10, 10)});
    BatchImageRecord* record = model.record(0);
    QCOMPARE(record->tileGroup()->parentItem(), model.tilesGroup());
    QCOMPARE(model.tilesGroup()->scene(), scene);
    QCOMPARE(record->backgroundItem()->rect(), QRectF(4, 4, 112, 154));
    QCOMPARE(record->backgroundItem()->brush().color(), QColor(225, 225, 225));
    QVERIFY(record->backgroundItem()->flags() & QGraphicsItem::ItemIsSelectable);
    QCOMPARE(record->backgroundItem()->zValue(), -1.0);
    QCOMPARE(record->frameItem()->rect(), QRectF(10, 10, 100, 100));
    QCOMPARE(record->frameItem()->zValue(), 1.0);
    QCOMPARE(record->captionItem()->pos(), QPointF(0, 110));
    const QPixmap& placeholder = model.tilePixmaps().placeholder;
    QVERIFY(!placeholder.isNull());
    QCOMPARE(record->thumbnailItem()->pixmap().cacheKey(), placeholder.cacheKey());
    QCOMPARE(record->thumbnailItem()->pos(), QPointF(BatchImageRecord::thumbnailPosition(placeholder.size())));
    const int buttonWidth = model.tilePixmaps().destroyNormal.width();
    QVERIFY(buttonWidth > 0);
    QCOMPARE(record->destroyButton()->pos(), QPointF(120 - buttonWidth, 0));
    QCOMPARE(record->destroyButton()->zValue(), 2.0);
    // No image size before the thumbnail loads, the file size always.
    QVERIFY(!record->caption().contains(imageSizeText));
    QVERIFY(record->caption().contains(QStringLiteral(" B")));
    QVERIFY(record->backgroundItem()->toolTip().startsWith(QStringLiteral("a.png\n")));
}

// 2000 by 1000 is fitted into the 100 box as 100 by 50 and centred in the frame at (10, 10). The y
// position is 10 + (100 − 50) / 2 = 35.
void BatchModelTest::wideImageThumbnailSizeAndPlace()
{
    BatchModel model(nullptr, &messages, scene);
    model.addImageFilenames({writeImage(QStringLiteral("wide.png"), 2000, 1000)});
    fetchAndDeliver(model);
    BatchImageRecord* record = model.record(0);
    QCOMPARE(model.loadedThumbnailCount(), 1);
    QCOMPARE(record->thumbnail().size(), QSize(100, 50));
    QCOMPARE(record->thumbnailPosition(), QPoint(10, 35));
    QCOMPARE(record->thumbnailItem()->pos(), QPointF(10, 35));
    QCOMPARE(record->thumbnailItem()->pixmap().size(), QSize(100, 50));
    QCOMPARE(record->imageWidth(), 2000);
    QCOMPARE(record->imageHeight(), 1000);
    QVERIFY(record->caption().contains(QStringLiteral("2000x1000, ")));
    QVERIFY(record->caption().contains(imageSizeText));
    // The colour survives the B, G, R, A to ARGB32 conversion.
    QCOMPARE(record->thumbnail().pixelColor(50, 25), QColor(Qt::blue));
}

// 40 by 40 fits the box, so it is not enlarged, and centring gives 10 + (100 − 40) / 2 = 40 on
// both axes.
void BatchModelTest::smallImageShownUnscaled()
{
    BatchModel model(nullptr, &messages, scene);
    model.addImageFilenames({writeImage(QStringLiteral("small.png"), 40, 40, QColor(10, 200, 30, 128))});
    fetchAndDeliver(model);
    BatchImageRecord* record = model.record(0);
    QCOMPARE(record->thumbnail().size(), QSize(40, 40));
    QCOMPARE(record->thumbnailItem()->pos(), QPointF(40, 40));
    // Not premultiplied: the colour keeps its channels at half alpha.
    QCOMPARE(record->thumbnail().pixelColor(3, 3), QColor(10, 200, 30, 128));
}

// A picture larger than the box, premultiplied in its own buffer before it is scaled
// or not, gives, pixel for pixel, Qt's smooth scaling of the straight picture, at
// every alpha.
void BatchModelTest::largeThumbnailIsQtsSmoothScaling()
{
    // The sizes cover wide, tall, square, barely-over (101) and extreme (150 by 8000) shapes, all
    // larger than the box.
    for (const QSize size :
         {QSize(300, 170), QSize(101, 40), QSize(7, 260), QSize(1024, 1024), QSize(1500, 700), QSize(150, 8000)}) {
        std::vector<uint32_t> pixels(size_t(size.width()) * size_t(size.height()));
        // The seed depends on the size, so each case gets its own but repeatable pixels from a
        // linear congruential step.
        uint32_t state = uint32_t(size.width() * 131 + size.height());
        for (size_t i = 0; i < pixels.size(); ++i) {
            state = state * 1664525u + 1013904223u;
            // Every alpha from 0 to 255 in turn, the colour from the generator.
            pixels[i] = (state >> 8 & 0xffffffu) | uint32_t(i % 256) << 24;
        }
        // The image wraps pixels without copying and reads each uint32 as 0xAARRGGBB.
        const QImage straight(reinterpret_cast<const uchar*>(pixels.data()), size.width(), size.height(),
                              size.width() * 4, QImage::Format_ARGB32);
        const QImage expected = straight.scaled(BatchImageRecord::thumbnailBox, BatchImageRecord::thumbnailBox,
                                                Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // The function gets its own copy because it may premultiply in place, which leaves pixels,
        // and the image over them, as the straight source.
        std::vector<uint32_t> buffer = pixels;
        const QImage thumbnail = BatchImageRecord::thumbnailFromBgra(buffer.data(), size.width(), size.height());
        QCOMPARE(thumbnail.format(), expected.format());
        QCOMPARE(thumbnail.size(), expected.size());
        QCOMPARE(thumbnail, expected);
    }
}

// One broken file among three: it is marked attempted but not loaded, shows the shared broken
// pixmap, and its caption has the name but no size.
void BatchModelTest::brokenFileCountsNothingAndDeletingItKeepsTheCount()
{
    BatchModel model(nullptr, &messages, scene);
    model.addImageFilenames({writeImage(QStringLiteral("one.png"), 30, 20), writeBroken(QStringLiteral("two.png")),
                             writeImage(QStringLiteral("three.png"), 20, 30)});
    fetchAndDeliver(model, 3);
    QCOMPARE(model.loadedThumbnailCount(), 2);
    BatchImageRecord* broken = model.record(1);
    QVERIFY(broken->thumbnailAttempted());
    QVERIFY(!broken->thumbnailLoaded());
    QCOMPARE(broken->thumbnailItem()->pixmap().cacheKey(), model.tilePixmaps().broken.cacheKey());
    QVERIFY(!broken->caption().contains(imageSizeText));
    QVERIFY(broken->caption().contains(QStringLiteral("two.png")));

    // The loading keeps visiting the list; every record answers at once.
    int decodes = 0;
    // The counting decoder proves that records already attempted, broken ones included, are never
    // decoded again: six more visits make zero calls.
    model.setThumbnailDecoder([&decodes](const QString&) {
        ++decodes;
        return BatchThumbnail();
    });
    fetchAndDeliver(model, 6);
    QCOMPARE(decodes, 0);
    QCOMPARE(model.loadedThumbnailCount(), 2);

    // The broken record never counted, so deleting it keeps the count at 2. Deleting loaded record
    // 0 lowers it to 1, and deleting everything resets both the count and the cursor to 0.
    model.deleteImageRecord(1);
    QCOMPARE(model.recordCount(), 2);
    QCOMPARE(model.loadedThumbnailCount(), 2);
    const int cursor = model.thumbnailCursor();
    fetchAndDeliver(model, 3);
    QCOMPARE(model.thumbnailCursor(), cursor); // everything loaded: nothing to visit

    model.deleteImageRecord(0);
    QCOMPARE(model.loadedThumbnailCount(), 1);
    model.deleteAllImageRecords();
    QCOMPARE(model.loadedThumbnailCount(), 0);
    QCOMPARE(model.thumbnailCursor(), 0);
}

// The decoder for a adds b and deletes a before returning. The test expects a's result to be
// discarded, leaving b as record 0 with nothing loaded. Restoring the real decoder then loads b on
// the next visit.
void BatchModelTest::recordDeletedWhileDecodingIsDropped()
{
    BatchModel model(nullptr, &messages, scene);
    const QString a = writeImage(QStringLiteral("a.png"), 10, 10);
    const QString b = writeImage(QStringLiteral("b.png"), 10, 10);
    model.addImageFilenames({a});
    // The decoder changes the list while "decoding": with the list's lock held this would
    // deadlock, since the lock is not recursive.
    model.setThumbnailDecoder([&model, b](const QString& path) {
        model.addImageFilenames({b});
        model.deleteImageRecord(0);
        return BatchImageRecord::decodeThumbnail(path);
    });
    model.fetchNextThumbnail();
    QCOMPARE(model.recordCount(), 1);
    QCOMPARE(model.record(0)->fileName(), b);
    QCOMPARE(model.loadedThumbnailCount(), 0);
    model.setThumbnailDecoder(&BatchImageRecord::decodeThumbnail);
    fetchAndDeliver(model);
    QCOMPARE(model.loadedThumbnailCount(), 1);
    QVERIFY(model.record(0)->thumbnailLoaded());
}

// Deleting index 1 of four moves paths[2] to index 1 and renumbers the buttons 0 to 2. Indexes 7
// and −1 are out of range, so they remove nothing and emit no signal.
void BatchModelTest::deleteByIndexRenumbersButtons()
{
    BatchModel model(nullptr, &messages, scene);
    QStringList paths;
    for (int i = 0; i < 4; ++i)
        paths << writeImage(QStringLiteral("%1.png").arg(i), 5, 5);
    model.addImageFilenames(paths);
    QSignalSpy removed(&model, &BatchModel::batchImageRemoved);
    model.deleteImageRecord(1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model.recordCount(), 3);
    QCOMPARE(model.record(1)->fileName(), paths[2]);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(model.record(i)->destroyButton()->buttonId(), i);
    model.deleteImageRecord(7);
    model.deleteImageRecord(-1);
    QCOMPARE(model.recordCount(), 3);
    QCOMPARE(removed.count(), 1);
}

// Selected are paths 1 and 3. After the first delete they sit at indices 0 and 2, so deleting
// index 0 then removes both and leaves paths 2 and 4.
void BatchModelTest::deleteOnSelectedTileDeletesAllSelected()
{
    BatchModel model(nullptr, &messages, scene);
    QStringList paths;
    for (int i = 0; i < 5; ++i)
        paths << writeImage(QStringLiteral("%1.png").arg(i), 5, 5);
    model.addImageFilenames(paths);
    model.record(1)->backgroundItem()->setSelected(true);
    model.record(3)->backgroundItem()->setSelected(true);
    QSignalSpy removed(&model, &BatchModel::batchImageRemoved);

    // An unselected tile: only that one.
    model.deleteImageRecord(0);
    QCOMPARE(model.recordCount(), 4);
    // A selected tile: every selected tile, one removed signal.
    model.deleteImageRecord(0);
    QCOMPARE(model.recordCount(), 2);
    QCOMPARE(model.record(0)->fileName(), paths[2]);
    QCOMPARE(model.record(1)->fileName(), paths[4]);
    QCOMPARE(removed.count(), 2);
}

// The indices are unordered, yet all three go in one call with one signal, leaving paths 1 and 2.
// Deleting everything adds one more signal and empties the tiles group.
void BatchModelTest::deleteImageRecordsAndDeleteAll()
{
    BatchModel model(nullptr, &messages, scene);
    QStringList paths;
    for (int i = 0; i < 5; ++i)
        paths << writeImage(QStringLiteral("%1.png").arg(i), 5, 5);
    model.addImageFilenames(paths);
    QSignalSpy removed(&model, &BatchModel::batchImageRemoved);
    model.deleteImageRecords({3, 0, 4});
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model.recordCount(), 2);
    QCOMPARE(model.record(0)->fileName(), paths[1]);
    QCOMPARE(model.record(1)->fileName(), paths[2]);
    model.deleteAllImageRecords();
    QCOMPARE(model.recordCount(), 0);
    QCOMPARE(removed.count(), 2);
    QVERIFY(model.tilesGroup()->childItems().isEmpty());
}

// A hover state set on a selected tile's button is expected on every selected tile's button.
// Record 1 is not selected, so it stays at 0, and its own state 2 does not reach record 0.
void BatchModelTest::hoverOnSelectedTileReachesAllSelectedButtons()
{
    BatchModel model(nullptr, &messages, scene);
    model.addImageFilenames({writeImage(QStringLiteral("a.png"), 5, 5), writeImage(QStringLiteral("b.png"), 5, 5),
                             writeImage(QStringLiteral("c.png"), 5, 5)});
    model.record(0)->backgroundItem()->setSelected(true);
    model.record(2)->backgroundItem()->setSelected(true);
    model.record(0)->destroyButton()->setButtonState(1, true);
    QCOMPARE(model.record(2)->destroyButton()->buttonState(), 1);
    QCOMPARE(model.record(1)->destroyButton()->buttonState(), 0);
    // On an unselected tile the hover stays on its own button.
    model.record(1)->destroyButton()->setButtonState(2, true);
    QCOMPARE(model.record(0)->destroyButton()->buttonState(), 1);
}

// Press and release land at (2, 2) inside the button. The record count is still 2 right after, and
// QTRY_COMPARE runs the event loop until the deferred deletion leaves only a.
void BatchModelTest::clickingTheDeleteButtonDeletesTheTile()
{
    BatchModel model(nullptr, &messages, scene);
    model.addImageFilenames({writeImage(QStringLiteral("a.png"), 5, 5), writeImage(QStringLiteral("b.png"), 5, 5)});
    GraphicsButtonItem* button = model.record(1)->destroyButton();
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setPos(QPointF(2, 2));
    scene->sendEvent(button, &press);
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setPos(QPointF(2, 2));
    scene->sendEvent(button, &release);
    // The tile is deleted after the button's handler has returned.
    QCOMPARE(model.recordCount(), 2);
    QTRY_COMPARE(model.recordCount(), 1);
    QCOMPARE(model.record(0)->fileName(), dir->path() + QStringLiteral("/a.png"));
}

// After one visit, adding c leaves the cursor at 2. Renumbering moves it back to 1, the first
// record not yet attempted (b). Once all three are attempted, renumbering leaves the cursor at 3.
void BatchModelTest::renumberMovesCursorToFirstUnattempted()
{
    BatchModel model(nullptr, &messages, scene);
    model.addImageFilenames({writeImage(QStringLiteral("a.png"), 5, 5), writeImage(QStringLiteral("b.png"), 5, 5)});
    fetchAndDeliver(model);
    model.addImageFilenames({writeImage(QStringLiteral("c.png"), 5, 5)});
    QCOMPARE(model.thumbnailCursor(), 2);
    model.renumberButtonIds();
    QCOMPARE(model.thumbnailCursor(), 1);
    fetchAndDeliver(model, 2);
    QCOMPARE(model.loadedThumbnailCount(), 3);
    model.renumberButtonIds();
    QCOMPARE(model.thumbnailCursor(), 3); // everything attempted: the cursor stays
}

// The defaults are an existing folder other than the program's own and the format "ai". Loading
// from an empty file emits each change signal once and keeps both defaults. Setting "svg" twice
// brings the format count to 3, so each set emits even when the value is unchanged.
void BatchModelTest::exportFolderAndFormatSettings()
{
    TemporarySettingsStore store;
    BatchModel model(nullptr, &messages, scene);
    const QString defaultFolder = BatchModel::defaultExportDirectory();
    QCOMPARE(model.exportDirectory(), defaultFolder);
    QVERIFY(defaultFolder != QCoreApplication::applicationDirPath());
    QVERIFY(QFileInfo(defaultFolder).isDir());
    QCOMPARE(model.exportFormat(), QStringLiteral("ai"));

    QSettings settings(store.folder() + QStringLiteral("/batch.ini"), QSettings::IniFormat);
    QSignalSpy folderChanged(&model, &BatchModel::batchExportDirectoryChanged);
    QSignalSpy formatChanged(&model, &BatchModel::batchExportFormatChanged);
    model.loadSettings(settings);
    QCOMPARE(folderChanged.count(), 1);
    QCOMPARE(formatChanged.count(), 1);
    QCOMPARE(model.exportDirectory(), defaultFolder);
    QCOMPARE(model.exportFormat(), QStringLiteral("ai"));

    model.setBatchExportDirectory(QStringLiteral("/some/where"));
    model.setBatchExportFormat(QStringLiteral("svg"));
    model.setBatchExportFormat(QStringLiteral("svg"));
    QCOMPARE(formatChanged.count(), 3);
    model.saveSettings(settings);
    settings.sync();
    QCOMPARE(settings.value(QStringLiteral("LuQt::BatchModel/export_format")).toString(), QStringLiteral("svg"));

    // A model with no scene still reads both stored values.
    BatchModel other(nullptr, &messages, nullptr);
    other.loadSettings(settings);
    QCOMPARE(other.exportDirectory(), QStringLiteral("/some/where"));
    QCOMPARE(other.exportFormat(), QStringLiteral("svg"));

    // A format the run cannot write is refused, set or loaded; the format stays.
    other.setBatchExportFormat(QStringLiteral("PDF"));
    QCOMPARE(other.exportFormat(), QStringLiteral("PDF"));
    QSignalSpy otherFormatChanged(&other, &BatchModel::batchExportFormatChanged);
    for (const QString& refused : {QStringLiteral("gif"), QStringLiteral("png"), QString()})
        other.setBatchExportFormat(refused);
    QCOMPARE(other.exportFormat(), QStringLiteral("PDF"));
    QCOMPARE(otherFormatChanged.count(), 0);
    settings.setValue(QStringLiteral("LuQt::BatchModel/export_format"), QStringLiteral("txt"));
    BatchModel edited(nullptr, &messages, nullptr);
    edited.loadSettings(settings);
    QCOMPARE(edited.exportFormat(), QStringLiteral("ai"));
    settings.setValue(QStringLiteral("LuQt::BatchModel/export_format"), QStringLiteral("svg"));

    // A store that holds an empty folder gives the default one, not the file system's root.
    settings.setValue(QStringLiteral("LuQt::BatchModel/export_directory"), QStringLiteral(" "));
    BatchModel blank(nullptr, &messages, nullptr);
    blank.loadSettings(settings);
    QCOMPARE(blank.exportDirectory(), defaultFolder);

    // The repeater passes on the current export folder as the signal's only argument.
    QSignalSpy browse(&other, &BatchModel::browseForTargetDirectory);
    other.browseForExportDirectoryRepeater();
    QCOMPARE(browse.count(), 1);
    QCOMPARE(browse.at(0).at(0).toString(), QStringLiteral("/some/where"));
}

// nextProcessingIndex returns false with no records and on the last record; with two records it
// moves from 0 to 1. setProcessingIndex moves the index back directly.
void BatchModelTest::processingIndex()
{
    BatchModel model(nullptr, &messages, scene);
    QVERIFY(!model.nextProcessingIndex());
    model.addImageFilenames({writeImage(QStringLiteral("a.png"), 5, 5)});
    QVERIFY(!model.nextProcessingIndex());
    QCOMPARE(model.processingIndex(), 0);
    model.addImageFilenames({writeImage(QStringLiteral("b.png"), 5, 5)});
    QVERIFY(model.nextProcessingIndex());
    QCOMPARE(model.processingIndex(), 1);
    QVERIFY(!model.nextProcessingIndex());
    model.setProcessingIndex(0);
    QCOMPARE(model.processingIndex(), 0);
}

// While edits are refused, destroy buttons are hidden and backgrounds cannot be selected,
// including those of records added meanwhile; allowing edits restores both. Hiding the tiles group
// also makes its children report themselves not visible.
void BatchModelTest::acceptingEditsAndHiding()
{
    BatchModel model(nullptr, &messages, scene);
    model.addImageFilenames({writeImage(QStringLiteral("a.png"), 5, 5)});
    BatchImageRecord* record = model.record(0);
    QVERIFY(model.isAcceptingEdits());
    model.setAcceptingEdits(false);
    QVERIFY(!model.isAcceptingEdits());
    QVERIFY(!record->destroyButton()->isVisible());
    QVERIFY(!(record->backgroundItem()->flags() & QGraphicsItem::ItemIsSelectable));
    // A record that joins while edits are refused is refused too.
    model.addImageFilenames({writeImage(QStringLiteral("b.png"), 5, 5)});
    BatchImageRecord* late = model.record(1);
    QVERIFY(!late->destroyButton()->isVisible());
    QVERIFY(!(late->backgroundItem()->flags() & QGraphicsItem::ItemIsSelectable));
    model.setAcceptingEdits(true);
    QVERIFY(model.isAcceptingEdits());
    for (BatchImageRecord* r : {record, late}) {
        QVERIFY(r->destroyButton()->isVisible());
        QVERIFY(r->backgroundItem()->flags() & QGraphicsItem::ItemIsSelectable);
    }
    model.hideBatchViewItems(true);
    QVERIFY(!model.tilesGroup()->isVisible());
    QVERIFY(!record->backgroundItem()->isVisible());
    model.hideBatchViewItems(false);
    QVERIFY(record->backgroundItem()->isVisible());
}

// The file name is escaped inside the HTML caption but appears raw in the plain text. The
// tooltip's second line is the canonical path of the folder.
void BatchModelTest::captionTextIsEscaped()
{
    BatchModel model(nullptr, &messages, scene);
    const QString path = writeImage(QStringLiteral("a&b<i>.png"), 5, 5);
    model.addImageFilenames({path});
    BatchImageRecord* record = model.record(0);
    QVERIFY(record->caption().startsWith(QStringLiteral("<center>a&amp;b&lt;i&gt;.png<br>")));
    QVERIFY(record->caption().endsWith(QStringLiteral("</center>")));
    QVERIFY(record->captionItem()->toPlainText().contains(QStringLiteral("a&b<i>.png")));
    QCOMPARE(record->backgroundItem()->toolTip().section(QLatin1Char('\n'), 1, 1), QDir(dir->path()).canonicalPath());
}

// A noisy picture's size line ("600x300, 527.6 kB") keeps the caption no taller than
// a small picture's three lines, inside the tile.
void BatchModelTest::longSizeLineStaysOnItsLine()
{
    BatchModel model(nullptr, &messages, scene);
    QImage noise(600, 300, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            noise.setPixel(x, y, state >> 8);
        }
    const QString noisy = dir->filePath(QStringLiteral("n.png"));
    QVERIFY(noise.save(noisy));
    model.addImageFilenames({writeImage(QStringLiteral("s.png"), 5, 5), noisy});
    fetchAndDeliver(model, 2);
    BatchImageRecord* small = model.record(0);
    BatchImageRecord* large = model.record(1);
    QVERIFY(large->caption().contains(QStringLiteral("600x300, ")));
    QVERIFY(large->captionItem()->toPlainText().contains(QStringLiteral(" kB")));
    QVERIFY(large->captionItem()->boundingRect().height() <= small->captionItem()->boundingRect().height());
    QVERIFY(large->captionItem()->pos().y() + large->captionItem()->boundingRect().height()
            <= large->backgroundItem()->rect().bottom() + 8);
}

// The scene holds one tiles group plus six items per tile: the group, background, frame, caption,
// thumbnail and button. Deleting the scene first must leave the model able to be deleted
// afterwards. A model without a scene still keeps its tiles under its own group.
void BatchModelTest::sceneDeletedBeforeTheModel()
{
    auto* ownScene = new QGraphicsScene;
    auto* model = new BatchModel(nullptr, &messages, ownScene);
    model->addImageFilenames({writeImage(QStringLiteral("a.png"), 5, 5), writeImage(QStringLiteral("b.png"), 5, 5)});
    QCOMPARE(ownScene->items().size(), 1 + 2 * 6);
    // The scene takes the tiles with it; the model must not delete them again.
    delete ownScene;
    delete model;

    // Without a scene the model owns its tiles.
    BatchModel loose(nullptr, &messages, nullptr);
    loose.addImageFilenames({writeImage(QStringLiteral("c.png"), 5, 5)});
    QCOMPARE(loose.tilesGroup()->childItems().size(), 1);
}

// Builds the test's application object and runs each private slot, with init before and cleanup
// after every one.
QTEST_MAIN(BatchModelTest)
#include "BatchModelTest.moc"

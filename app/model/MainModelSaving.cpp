// MainModel: saving the vector result (one chained save task per file name, in the
// format each name's extension selects), exporting it as a bitmap at the export
// scale, the Save As dialog and the four export modes the vector writers receive.
// Nothing is ever written over the loaded image; every file that was not written is
// named to the user and reported through saveCompleted(false).

#include "MainModel.h"

#include "ExportFormats.h"
#include "FileUtilities.h"
#include "LuController.h"
#include "MainWindowInterface.h"
#include "PlatformServices.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString absoluteFolder(const QString& name)
{
    return QFileInfo(name).absolutePath();
}

// The temporary files for dragging a result out live in the system's temporary
// folder or in the run's own folder below it; saving them is not a user's choice of
// folder.
bool isTemporaryFolder(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    if (clean == QDir::cleanPath(QDir::temp().absolutePath()))
        return true;
    const QString own = privateTemporaryFolder();
    return !own.isEmpty() && clean == QDir::cleanPath(QFileInfo(own).absoluteFilePath());
}

// Why a file was not written, in the engine's or the image writer's words; the
// engine's known reasons are shown translated.
const char* const kSaveFailureReasons[] = {
    QT_TRANSLATE_NOOP("MainModel", "permission denied"),  QT_TRANSLATE_NOOP("MainModel", "read-only file system"),
    QT_TRANSLATE_NOOP("MainModel", "no such folder"),     QT_TRANSLATE_NOOP("MainModel", "is a folder"),
    QT_TRANSLATE_NOOP("MainModel", "disk full"),          QT_TRANSLATE_NOOP("MainModel", "name too long"),
    QT_TRANSLATE_NOOP("MainModel", "not a regular file"), QT_TRANSLATE_NOOP("MainModel", "too many symbolic links"),
    QT_TRANSLATE_NOOP("MainModel", "no file extension"),  QT_TRANSLATE_NOOP("MainModel", "write failed"),
};

// The reasons that mean the file could not be opened at all.
bool isOpenFailure(const QString& reason)
{
    static const QStringList open{QStringLiteral("permission denied"),      QStringLiteral("read-only file system"),
                                  QStringLiteral("no such folder"),         QStringLiteral("is a folder"),
                                  QStringLiteral("name too long"),          QStringLiteral("not a regular file"),
                                  QStringLiteral("too many symbolic links")};
    return open.contains(reason);
}

QString translatedSaveFailure(const QString& reason)
{
    for (const char* known : kSaveFailureReasons) {
        if (reason == QLatin1String(known))
            return MainModel::tr(known);
    }
    static const QString unknownExtension = QStringLiteral("unknown extension '");
    if (reason.startsWith(unknownExtension) && reason.endsWith(QLatin1Char('\'')))
        return MainModel::tr("unknown extension '%1'").arg(reason.mid(unknownExtension.size()).chopped(1));
    return MainModel::engineErrorText(reason);
}

} // namespace

// ---------------------------------------------------------------------------------
// Export modes and scale

void MainModel::setCakeStackMode(int mode)
{
    cakeStackMode_ = mode;
    emit exporterSettingsChanged();
}

void MainModel::setEpsCompatibilityMode(int mode)
{
    epsCompatibilityMode_ = mode;
    emit exporterSettingsChanged();
}

void MainModel::setShapeStrokingMode(int mode)
{
    shapeStrokingMode_ = mode;
    emit exporterSettingsChanged();
}

void MainModel::setDxfMode(int mode)
{
    dxfMode_ = mode;
    emit exporterSettingsChanged();
}

void MainModel::setBitmapExportScale(double scale, bool fitted)
{
    bitmapExportScale_ = scale;
    emit bitmapExportScaleChanged(scale, fitted);
}

// ---------------------------------------------------------------------------------
// File names

void MainModel::splitPath(const QString& path, QString& folder, QString& baseName, QString& extension)
{
    const QFileInfo info(path);
    folder = info.absolutePath() + QLatin1Char('/');
    // Every dot but the last belongs to the name: "my.logo.v2.png" is "my.logo.v2".
    baseName = info.completeBaseName();
    extension = QLatin1Char('.') + info.suffix();
}

QString MainModel::fileBaseName(const QString& path)
{
    QString folder;
    QString baseName;
    QString extension;
    splitPath(path, folder, baseName, extension);
    return baseName;
}

bool MainModel::isLoadedImageFile(const QString& name) const
{
    const QString image = imageFilename();
    if (image.isEmpty() || name.isEmpty())
        return false;
    return sameFile(name, image);
}

// Names that would overwrite the loaded image are dropped, each reported as not saved.
static QStringList dropLoadedImage(MainModel& model, const QStringList& names, QStringList& refused)
{
    QStringList kept;
    for (const QString& name : names) {
        if (model.isLoadedImageFile(name))
            refused << name;
        else
            kept << name;
    }
    return kept;
}

// ---------------------------------------------------------------------------------
// Saving and exporting

void MainModel::saveVectorFiles(const QStringList& names)
{
    QStringList refused;
    const QStringList kept = dropLoadedImage(*this, names, refused);
    if (!refused.isEmpty()) {
        window->showMessageBox(QMessageBox::Warning, tr("Failed To Save File"),
                               tr("The result was not saved, because the file is the loaded image itself:")
                                   + QLatin1Char('\n') + refused.join(QLatin1Char('\n')),
                               QString(), QMessageBox::Ok);
        for (const QString& name : refused) {
            emit saveCompleted(false);
            emit fileSaveCompleted(name, false);
        }
    }
    if (kept.isEmpty())
        return;

    showProgressOnStart = true;
    threadManager_->startSaveTask(kept);

    // A temporary file for dragging leaves the recent save folders alone.
    const QString folder = absoluteFolder(kept.first());
    if (!isTemporaryFolder(folder))
        mrsDirectories.addMruItem(QDir::toNativeSeparators(folder));
}

void MainModel::exportBitmapFiles(const QStringList& names)
{
    QStringList refused;
    QStringList kept = dropLoadedImage(*this, names, refused);
    if (!refused.isEmpty())
        window->showMessageBox(QMessageBox::Warning, tr("Failed To Save File"),
                               tr("The image was not exported, because the file is the loaded image itself:")
                                   + QLatin1Char('\n') + refused.join(QLatin1Char('\n')),
                               QString(), QMessageBox::Ok);
    // A bitmap larger than the memory the model lets an image take is not attempted.
    const QSize size = bitmapExportSize(bitmapExportScale_);
    if (!kept.isEmpty() && !bitmapExportFitsMemory(size)) {
        window->showMessageBox(QMessageBox::Warning, tr("Bitmap Too Large"),
                               tr("The bitmap would be %1x%2 pixels, more than the available memory allows.\n\n"
                                  "Please choose a smaller export size.")
                                   .arg(size.width())
                                   .arg(size.height()),
                               QString(), QMessageBox::Ok);
        refused << kept;
        kept.clear();
    }
    for (const QString& name : refused)
        emit fileSaveCompleted(name, false);
    if (kept.isEmpty())
        return;

    const bool png = QFileInfo(kept.first()).suffix().toLower() == QLatin1String("png");
    if (!png && engineState.alphaKind() != 0 && currentSettings_->flattenImageMode() == FlattenImageModePreserve)
        window->warnOnBitmapSaveWithFlatten();

    showProgressOnStart = true;
    threadManager_->startExportTask(kept);
    mrsDirectories.addMruItem(QDir::toNativeSeparators(absoluteFolder(kept.first())));
}

void MainModel::saveFile(QString filename)
{
    saveVectorFiles(QStringList{filename});
}

void MainModel::trySaveAsSingleFile()
{
    if (batchMode)
        return;
    if (!isTaskIdle()) {
        window->showMessageBox(QMessageBox::Warning, tr("Cannot Save Vector Image While Processing"),
                               tr("There is an active processing job.\n\nIf you wish to save a result, please "
                                  "cancel the current job first, or allow it to complete."),
                               QString(), QMessageBox::Ok);
        return;
    }
    if (!haveVectorResult()) {
        window->showMessageBox(QMessageBox::Warning, tr("Cannot Save Vector Image"),
                               tr("No Vectorized result is currently available.\n\nIf you wish to save a "
                                  "result, please complete a vectorization by following the vectorization "
                                  "wizard."),
                               QString(), QMessageBox::Ok);
        return;
    }
    QString folder;
    QString baseName;
    QString extension;
    // A pasted image has no file of its own: its stand-in name gives "clipboard".
    splitPath(isImageFromClipboard() ? imageName() : imageFilename(), folder, baseName, extension);
    // Without a current folder the image's own folder is proposed.
    const QString directory = currentDirectory_.isEmpty() ? QDir::cleanPath(folder) : currentDirectory_;
    const QString proposed = directory + QLatin1Char('/') + baseName;
    const QString answer =
        window->askSaveFileName(tr("Save Result As"), proposed, vectorSaveFileFilters().join(QStringLiteral(";;")));
    if (!answer.isEmpty())
        saveFile(answer);
}

QSize MainModel::bitmapExportSize(double scale) const
{
    // As the export renders it: each side the image's side times the scale, rounded.
    const auto side = [scale](int pixels) {
        const double x = std::trunc(scale * pixels + 0.5);
        return x >= 1.0 && x <= double(std::numeric_limits<int>::max()) ? int(x) : 0;
    };
    if (!std::isfinite(scale) || scale <= 0.0)
        return QSize();
    return QSize(side(engineState.imageWidth()), side(engineState.imageHeight()));
}

bool MainModel::bitmapExportFitsMemory(const QSize& size) const
{
    // A bitmap without pixels takes no memory; its export fails on its own, saying so.
    if (size.width() < 1 || size.height() < 1)
        return true;
    // What the export holds at once: the rendered picture, the copy an encoder may
    // convert it to, and the encoded file, which is written from memory (no more than
    // 4 bytes a pixel in any format offered). The engine's processing limit has nothing
    // to do with it. Without a memory figure nothing is refused: a picture that cannot
    // be allocated fails the export with the reason.
    constexpr int64_t kExportBytesPerPixel = 12;
    const int64_t pixels = int64_t(size.width()) * int64_t(size.height());
    const std::optional<PhysicalMemory> memory = queryPhysicalMemory();
    return !memory || pixels <= int64_t(memory->availableKiB) * 1024 / kExportBytesPerPixel;
}

LuBaseThread* MainModel::createExportWorker(QObject* parent, LuController* controller, const QString& fileName)
{
    auto* worker = new VectorRenderThread(parent, controller, this, fileName, bitmapExportScale_);
    RenderJob job = captureRenderJob(QRectF(), bitmapExportScale_);
    job.fileName = fileName;
    worker->setJob(job);
    return worker;
}

void MainModel::reportFailedSave(ThreadTaskType task, LuResultCode result)
{
    // The failed file and every file still waiting in the chain: none was written.
    TaskRecord& running = threadManager_->runningTask();
    QStringList unwritten;
    if (!running.fileName.isEmpty())
        unwritten << running.fileName;
    unwritten << running.fileNames;
    running.fileNames.clear();

    // The worker's reason: a full disk is said as such, never as a file not opened.
    const QString reason = threadManager_->failureReason();
    QString text;
    if (task == ThreadTaskType::SaveVectorFile && result == LuResultFileNotOpened
        && (reason.isEmpty() || isOpenFailure(reason)))
        text = tr("Could not open file for writing:");
    else if (task == ThreadTaskType::SaveVectorFile)
        text = tr("Could not save the file:");
    else
        text = tr("Could not write the image file:");
    text += QLatin1Char('\n') + unwritten.value(0);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + tr("Reason: %1").arg(translatedSaveFailure(reason));
    if (unwritten.size() > 1)
        text += QStringLiteral("\n\n") + tr("These files were not saved either:", nullptr, int(unwritten.size() - 1))
                + QLatin1Char('\n') + unwritten.mid(1).join(QLatin1Char('\n'));
    window->showMessageBox(QMessageBox::Warning, tr("Failed To Save File"), text, QString(), QMessageBox::Ok);

    if (task == ThreadTaskType::SaveVectorFile)
        for (qsizetype i = 0; i < std::max<qsizetype>(unwritten.size(), 1); ++i)
            emit saveCompleted(false);
    for (const QString& name : unwritten)
        emit fileSaveCompleted(name, false);
    // Nothing runs any more: the wizard leaves the Working page.
    if (wizardPage_ == WizardPageIdType::Working)
        setWizardPage(returnPage);
}

QString MainModel::saveFailureReasonText(const QString& reason)
{
    return translatedSaveFailure(reason);
}

void MainModel::reportDroppedFiles(ThreadTaskType task, const QStringList& names)
{
    for (const QString& name : names) {
        if (task == ThreadTaskType::SaveVectorFile)
            emit saveCompleted(false);
        emit fileSaveCompleted(name, false);
    }
}

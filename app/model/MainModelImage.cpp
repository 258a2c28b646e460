// MainModel: taking a new image and its transparency. An image comes from a file
// through the load task or from the clipboard in the GUI thread; it enters the scene
// as the bitmap layer; an over-large one is offered a smaller size and shrunk when
// the user leaves the wizard-mode page; the flatten mode and colour of the current
// settings decide what the engine sees under transparent pixels, and a rectangle
// under the image previews the flatten colour with a short fade.

#include "MainModel.h"

#include "LuController.h"
#include "MainWindowInterface.h"
#include "PlatformServices.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <QBrush>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdint>
#include <limits>

namespace {

const QColor kClearWhite(255, 255, 255, 0);

// The recommended largest image; larger ones are offered a smaller size.
constexpr int64_t kRecommendedPixels = 1600000;

// The largest image file read into memory whole. Far above any picture the engine
// takes (its own pixel limit comes first), well below what a byte array can hold.
constexpr int64_t kMaxImageFileBytes = int64_t(1) << 30;

// The reasons the file reader (PictureFile) and the engine (loadFailureText) give for
// a failed load, in their words. Each is shown translated; the image library's own
// words that may follow in brackets are shown as they are.
const char* const kLoadFailureReasons[] = {
    QT_TRANSLATE_NOOP("MainModel", "no such file"),
    QT_TRANSLATE_NOOP("MainModel", "no such folder"),
    QT_TRANSLATE_NOOP("MainModel", "permission denied"),
    QT_TRANSLATE_NOOP("MainModel", "is a folder"),
    QT_TRANSLATE_NOOP("MainModel", "not a regular file"),
    QT_TRANSLATE_NOOP("MainModel", "name too long"),
    QT_TRANSLATE_NOOP("MainModel", "too many symbolic links"),
    QT_TRANSLATE_NOOP("MainModel", "empty file"),
    QT_TRANSLATE_NOOP("MainModel", "too large"),
    QT_TRANSLATE_NOOP("MainModel", "too large for memory"),
    QT_TRANSLATE_NOOP("MainModel", "not a supported picture format"),
    QT_TRANSLATE_NOOP("MainModel", "truncated"),
    QT_TRANSLATE_NOOP("MainModel", "damaged"),
    QT_TRANSLATE_NOOP("MainModel", "no pixels"),
};

// The words that come in brackets after a load failure's reason, or after an image
// library error: the engine's own details and the image library's usual ones, each
// shown translated. Any other library text is shown as it is.
const char* const kEngineDetails[] = {
    QT_TRANSLATE_NOOP("MainModel", "empty image data"),
    QT_TRANSLATE_NOOP("MainModel", "the picture's size is beyond the decoding bound"),
    QT_TRANSLATE_NOOP("MainModel", "out of memory"),
    QT_TRANSLATE_NOOP("MainModel", "No image was loaded."),
    QT_TRANSLATE_NOOP("MainModel", "insufficient image data in file"),
    QT_TRANSLATE_NOOP("MainModel", "negative or zero image size"),
    QT_TRANSLATE_NOOP("MainModel", "improper image header"),
    QT_TRANSLATE_NOOP("MainModel", "length and filesize do not match"),
    QT_TRANSLATE_NOOP("MainModel", "Premature end of JPEG file"),
    QT_TRANSLATE_NOOP("MainModel", "JPEG datastream contains no image"),
};

QString translatedDetailPart(const QString& part)
{
    for (const char* known : kEngineDetails) {
        if (part == QLatin1String(known))
            return MainModel::tr(known);
    }
    // The size checks name the picture's size and the bound.
    static const QRegularExpression size(QStringLiteral("^(\\d+) x (\\d+) pixels$"));
    static const QRegularExpression bound(
        QStringLiteral("^(\\d+) x (\\d+) pixels, more than the (\\d+) the decoding bound allows$"));
    if (const QRegularExpressionMatch m = size.match(part); m.hasMatch())
        return MainModel::tr("%1 x %2 pixels").arg(m.captured(1), m.captured(2));
    if (const QRegularExpressionMatch m = bound.match(part); m.hasMatch())
        return MainModel::tr("%1 x %2 pixels, more than the %3 the decoding bound allows")
            .arg(m.captured(1), m.captured(2), m.captured(3));
    return part;
}

// A translated reason followed by the rest of the engine's text: its bracketed
// details translated where they are known.
QString withDetails(const QString& translated, const QString& rest)
{
    if (rest.startsWith(QStringLiteral(" (")) && rest.endsWith(QLatin1Char(')')))
        return translated + QStringLiteral(" (") + MainModel::engineDetailText(rest.mid(2).chopped(1))
               + QLatin1Char(')');
    return translated + rest;
}

// A load failure's reason for the message: a known reason translated, with the
// library's bracketed words after it; anything else (an operating-system text) as it is.
QString translatedLoadFailure(const QString& reason)
{
    const auto startsWithReason = [&reason](const QString& text) {
        return reason == text || reason.startsWith(text + QStringLiteral(" ("));
    };
    for (const char* known : kLoadFailureReasons) {
        const QString text = QString::fromLatin1(known);
        if (startsWithReason(text))
            return withDetails(MainModel::tr(known), reason.mid(text.size()));
    }
    // The side limit's reason carries the limit.
    static const QRegularExpression side(QStringLiteral("^wider or taller than (\\d+) pixels"));
    const QRegularExpressionMatch match = side.match(reason);
    if (match.hasMatch() && startsWithReason(match.captured(0)))
        return withDetails(MainModel::tr("wider or taller than %1 pixels").arg(match.captured(1)),
                           reason.mid(match.capturedLength(0)));
    return reason;
}

// Why a file is not opened at all (isOpenableImageFile), in the file reader's words.
QString unopenableReason(const QString& name)
{
    const QFileInfo info(name);
    if (name.isEmpty() || !info.exists())
        return QStringLiteral("no such file");
    if (info.isDir())
        return QStringLiteral("is a folder");
    if (!info.isFile())
        return QStringLiteral("not a regular file");
    return QStringLiteral("too large");
}

// The engine's byte of a 0..1 value: rounded and clamped.
int toByte(float v)
{
    const float t = v * 255.0f + 0.5f;
    return t <= 0.0f ? 0 : (t >= 255.0f ? 255 : int(t));
}

} // namespace

// ---------------------------------------------------------------------------------
// Opening

bool MainModel::isOpenableImageFile(const QString& name) const
{
    // Only a regular file (or a link to one) is read: a FIFO or a device would block
    // the reader or never end.
    const QFileInfo info(name);
    return !name.isEmpty() && info.exists() && info.isFile() && info.size() <= kMaxImageFileBytes;
}

QString MainModel::loadFailureReasonText(const QString& reason)
{
    return translatedLoadFailure(reason);
}

QString MainModel::engineDetailText(const QString& detail)
{
    // The library's parts are joined with "; ".
    QStringList parts = detail.split(QStringLiteral("; "));
    for (QString& part : parts)
        part = translatedDetailPart(part);
    return parts.join(QStringLiteral("; "));
}

// A failed load task: the reason is the one its worker gave.
void MainModel::reportOpenFailure(const QString& name)
{
    reportOpenFailure(name, threadManager_->failureReason());
}

void MainModel::reportOpenFailure(const QString& name, const QString& reason)
{
    removeMruFile(name);
    const QString text = reason.isEmpty()
                             ? tr("Failed to open the file:\n%1").arg(name)
                             : tr("Failed to open the file:\n%1\n%2").arg(name, translatedLoadFailure(reason));
    window->showMessageBox(QMessageBox::Warning, tr("Failed To Open File"), text, QString(), QMessageBox::Ok);
    endLoadWithoutNewPicture();
}

void MainModel::endLoadWithoutNewPicture()
{
    // A picture that cannot be opened, or whose load was cancelled, takes nothing away:
    // the current picture, its result, the edits with their history and the page the
    // load was asked on stay as they were.
    if (haveImage() && !batchMode) {
        if (wizardPage_ == WizardPageIdType::Working)
            setWizardPage(returnPage);
        else
            updateButtonStatus();
        return;
    }
    reset(false, true, false);
    if (!batchMode)
        setWizardPage(WizardPageIdType::LoadImage);
}

void MainModel::setImageFilename(QString name)
{
    if (!isOpenableImageFile(name)) {
        if (batchMode)
            logBatchFailure(ThreadTaskType::LoadImage, unopenableReason(name));
        else
            reportOpenFailure(name, unopenableReason(name));
        return;
    }

    // Outside a batch run the current picture stays until the new one has loaded
    // (adoptLoadedImage). A running task is stopped by the reset, as it always was.
    if (batchMode || !threadManager_->isIdle()) {
        if (!imageFilename_.isEmpty())
            reset(false, false, false);
        imageFilename_ = name;
        imageFromClipboard = false;
    }

    const bool started = threadManager_->startLoadTask(name, batchMode);
    if (batchMode)
        return;
    if (started) {
        returnPage = wizardPage_;
        targetPage = WizardPageIdType::WizardMode;
        emit taskProgressNotification(0);
        setWizardPage(WizardPageIdType::Working);
    } else {
        setWizardPage(WizardPageIdType::WizardMode);
    }
}

void MainModel::setImageFromClipboard()
{
    setImageFromClipboardImage(QGuiApplication::clipboard()->image());
}

void MainModel::setImageFromClipboardImage(const QImage& image)
{
    if (image.width() < 1 || image.height() < 1)
        return;
    // The engine is loaded in this thread; a paste never interrupts a running task.
    if (!threadManager_->isIdle())
        return;

    const QImage argb = image.format() == QImage::Format_ARGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    const auto load = [&] {
        return controller_->loadImagePixels(reinterpret_cast<const uint32_t*>(argb.constBits()), argb.width(),
                                            argb.height());
    };

    // The engine tries the picture first: one it refuses leaves the image and result
    // shown as they were (a refused picture never reaches the engine's data).
    if (load() != 0) {
        refreshControllerState();
        return;
    }
    if (!imageFilename_.isEmpty()) {
        reset(false, false, false);
        if (load() != 0) {
            refreshControllerState();
            emit imageChanged(false);
            return;
        }
    }

    // The pasted image has no file of its own; its stand-in name sits in the current
    // folder, which saving then proposes.
    if (currentDirectory_.isEmpty())
        currentDirectory_ = QDir::homePath();
    imageFilename_ = QDir(currentDirectory_).absoluteFilePath(QStringLiteral("clipboard.png"));
    imageFromClipboard = true;
    completedTask(ThreadTaskType::LoadImage, LuResultOk, false, false);
}

// ---------------------------------------------------------------------------------
// The loaded image

void MainModel::showLoadedImage()
{
    const int w = controller_->imageWidth();
    const int h = controller_->imageHeight();
    // The engine's premultiplied BGRA pixels, shown without a copy.
    bitmapImage =
        QImage(reinterpret_cast<const uchar*>(controller_->imagePixels()), w, h, QImage::Format_ARGB32_Premultiplied);
    bitmapPixmap = QPixmap::fromImage(bitmapImage, Qt::ColorOnly | Qt::ThresholdDither);
    bitmapItem.setPixmap(bitmapPixmap);
    bitmapItem.setPos(0, 0);

    if (!imageFromClipboard) {
        const QString folder = QFileInfo(QFileInfo(imageFilename_).absolutePath()).canonicalFilePath();
        mruDirectories.addMruItem(folder);
        currentDirectory_ = folder;
    }

    scene_->setSceneRect(0, 0, w, h);
    if (!bitmapItem.scene())
        scene_->addItem(&bitmapItem);
}

void MainModel::adoptLoadedImage()
{
    // The clipboard's picture is already the engine's.
    if (!controller_->hasStagedImage())
        return;
    if (!batchMode) {
        const QString name = threadManager_->runningTask().fileName;
        if (!imageFilename_.isEmpty())
            reset(false, false, false);
        imageFilename_ = name;
        imageFromClipboard = false;
    }
    controller_->takeStagedImage();
}

void MainModel::completeLoad()
{
    showLoadedImage();
    if (!imageFromClipboard)
        addMruFile(imageFilename_, bitmapPixmap);
    emit imageChanged(true);
    setWizardPage(WizardPageIdType::WizardMode);
    askAboutImageSize();
    emit updateWindowTitle(imageTitle());
    emit layerStateChanged();
}

QString MainModel::imageTitle() const
{
    if (!haveImage())
        return QString();
    return imageFromClipboard ? tr("[From clipboard]") : QFileInfo(imageFilename_).fileName();
}

void MainModel::askAboutImageSize()
{
    const int w = controller_->imageWidth();
    const int h = controller_->imageHeight();
    const int64_t pixels = int64_t(w) * int64_t(h);
    // Without a memory figure the memory limit is skipped (never a limit of 0 pixels).
    int64_t memoryLimit = std::numeric_limits<int64_t>::max();
    if (const std::optional<PhysicalMemory> memory = queryPhysicalMemory())
        memoryLimit = LuController::memoryPixelLimit(memory->totalKiB, memory->availableKiB);
    if (pixels <= kRecommendedPixels && pixels <= memoryLimit)
        return;

    int factor = 1;
    int smallW = w;
    int smallH = h;
    QString message;
    QString largeLabel;
    if (pixels > memoryLimit) {
        message = tr("Your image is %1x%2 pixels. This is too large to be processed (due to available memory). "
                     "Shrink the image to:")
                      .arg(w)
                      .arg(h);
        int largeW = w;
        int largeH = h;
        LuController::computeShrinkSize(w, h, memoryLimit, factor, largeW, largeH);
        largeLabel = QStringLiteral("%1x%2").arg(largeW).arg(largeH);
    } else {
        message = tr("Your image is %1x%2 pixels. Large images can take a long time to process. Shrink the image to:")
                      .arg(w)
                      .arg(h);
        largeLabel = tr("Leave unchanged");
    }
    LuController::computeShrinkSize(w, h, kRecommendedPixels, factor, smallW, smallH);
    emit showResizeFrame(true, message, tr("%1x%2 (Recommended)").arg(smallW).arg(smallH), largeLabel);
}

void MainModel::checkImageSize()
{
    if (sizeLimitsApplied || !haveImage() || !threadManager_->isIdle())
        return;
    using Shrink = LuController::ShrinkResult;
    // A shrink that happened is shown at once. One the image library refuses leaves the
    // engine's picture at its size (the bitmap shown is still its pixels), and the
    // stages go on with it.
    const auto applied = [this](Shrink result) {
        if (result == Shrink::Shrunk) {
            showLoadedImage();
            // The view refits to the new size, which it reads from the controller state.
            refreshControllerState();
            emit imageChanged(true);
        }
        return result != Shrink::Failed;
    };
    bool ok = !shrinkAsNeeded || applied(controller_->limitImageSize());
    if (ok) {
        if (const std::optional<PhysicalMemory> memory = queryPhysicalMemory())
            ok = applied(controller_->limitImageSizeToMemory(memory->totalKiB, memory->availableKiB));
    }
    sizeLimitsApplied = true;
    refreshControllerState();
    if (!ok) {
        window->showMessageBox(QMessageBox::Warning, tr("Failed To Shrink Image"),
                               tr("The image could not be shrunk; it keeps its size of %1x%2 pixels.")
                                       .arg(controller_->imageWidth())
                                       .arg(controller_->imageHeight())
                                   + QLatin1Char('\n')
                                   + engineErrorText(QString::fromStdString(controller_->lastErrorMessage())),
                               QString(), QMessageBox::Ok);
    }
}

void MainModel::setShrinkImageAsNeeded(int buttonId)
{
    shrinkAsNeeded = buttonId == 0;
    emit wizardPageChanged();
}

void MainModel::setResizeImage(bool resize)
{
    Q_UNUSED(resize);
}

// ---------------------------------------------------------------------------------
// Transparency

void MainModel::setFlattenImageMode(FlattenImageModeType mode)
{
    currentSettings_->setFlattenImageMode(mode);
}

void MainModel::setFlattenImageColor(QColor color)
{
    currentSettings_->setFlattenImageColor(color);
}

void MainModel::setCustomFlattenImageColor(QColor color)
{
    // A transparent background would leave the image transparent; the stored settings
    // keep the colour opaque too.
    if (!color.isValid())
        return;
    color.setAlpha(255);
    customFlattenColor = color;
}

void MainModel::setRecommendedFlattenImageMode(FlattenImageModeType mode)
{
    currentSettings_->setRecommendedFlattenImageMode(mode);
}

void MainModel::detectFlattenImageMode()
{
    if (currentSettings_->useAdvancedMode()) {
        if (advancedFlattenDetectionDone)
            return;
        advancedFlattenDetectionDone = true;
        basicFlattenDetectionDone = false;
        setFlattenImage(FlattenImageCommandType::Preserve);
        setRecommendedFlattenImageMode(FlattenImageModeNone);
        return;
    }
    if (basicFlattenDetectionDone)
        return;
    basicFlattenDetectionDone = true;
    advancedFlattenDetectionDone = false;
    if (currentSettings_->imageCategory() != LuImageCategoryLogoBlended) {
        setFlattenImage(FlattenImageCommandType::Preserve);
        setRecommendedFlattenImageMode(FlattenImageModePreserve);
        return;
    }
    switch (engineState.alphaKind()) {
    case 0:
    case 2:
        setFlattenImage(FlattenImageCommandType::Preserve);
        setRecommendedFlattenImageMode(FlattenImageModePreserve);
        break;
    case 1:
        setFlattenImage(FlattenImageCommandType::FlattenToWhite);
        setRecommendedFlattenImageMode(FlattenImageModeWhite);
        break;
    default: break;
    }
}

void MainModel::setFlattenImage(FlattenImageCommandType command)
{
    setFlattenImage(command, QColor());
}

void MainModel::setFlattenImage(FlattenImageCommandType command, QColor color)
{
    const auto setModeAndColor = [this](FlattenImageModeType mode, const QColor& c) {
        currentSettings_->setFlattenImageMode(mode);
        currentSettings_->setFlattenImageColor(c);
        setFlattenItemColor(currentSettings_->flattenImageColor(), true);
    };
    switch (command) {
    case FlattenImageCommandType::NoMode: setModeAndColor(FlattenImageModeNone, kClearWhite); break;
    case FlattenImageCommandType::Preserve: setModeAndColor(FlattenImageModePreserve, kClearWhite); break;
    case FlattenImageCommandType::PreviewColor: setTargetFlattenImageColor(color); break;
    case FlattenImageCommandType::ShowCurrentColor:
        setTargetFlattenImageColor(currentSettings_->flattenImageColor());
        break;
    case FlattenImageCommandType::FlattenToWhite:
        setModeAndColor(FlattenImageModeWhite, QColor(255, 255, 255, 255));
        break;
    case FlattenImageCommandType::FlattenToCustom: {
        // Always opaque, and never an invalid colour: the custom colour stands in for one.
        QColor opaque = color.isValid() ? color : customFlattenColor;
        opaque.setAlpha(255);
        setModeAndColor(FlattenImageModeCustom, opaque);
        break;
    }
    }
}

void MainModel::setFlattenItemColor(QColor color, bool final)
{
    if (final) {
        fadeTimer.stop();
        fadeStartColor = color;
        fadeTargetColor = color;
    }
    flattenPreviewRect.setBrush(QBrush(color, Qt::SolidPattern));
}

void MainModel::setTargetFlattenImageColor(QColor color)
{
    fadeStartColor = flattenPreviewRect.brush().color();
    fadeTargetColor = color;
    fadeTimer.start();
    fadeClock.restart();
}

void MainModel::updateCurrentFlattenImageColor()
{
    const qint64 elapsed = fadeClock.elapsed();
    if (elapsed >= 151) {
        setFlattenItemColor(fadeTargetColor, true);
        return;
    }
    const double t = double(elapsed) / 150.0;
    const auto mix = [t](int from, int to) { return int(from * (1.0 - t) + to * t); };
    const QColor c(
        mix(fadeStartColor.red(), fadeTargetColor.red()), mix(fadeStartColor.green(), fadeTargetColor.green()),
        mix(fadeStartColor.blue(), fadeTargetColor.blue()), mix(fadeStartColor.alpha(), fadeTargetColor.alpha()));
    setFlattenItemColor(c, false);
}

QRgb MainModel::flattenedPixel(int x, int y) const
{
    if (!bitmapImage.valid(x, y))
        return 0;
    const QRgb p = reinterpret_cast<const QRgb*>(bitmapImage.constScanLine(y))[x];
    const int mode = currentSettings_->flattenImageMode();
    if (mode != FlattenImageModeWhite && mode != FlattenImageModeCustom)
        return p;
    // The stored pixel is premultiplied, so it is composited over the flatten colour as
    // the engine does: colour + (1 - a) x background, alpha + (1 - a) x background alpha.
    const QColor f = currentSettings_->flattenImageColor();
    const float a = qAlpha(p) / 255.0f;
    const float k = 1.0f - a;
    const auto over = [k](int background, int colour) { return toByte(background / 255.0f * k + colour / 255.0f); };
    return qRgba(over(f.red(), qRed(p)), over(f.green(), qGreen(p)), over(f.blue(), qBlue(p)),
                 toByte(f.alpha() / 255.0f * k + a));
}

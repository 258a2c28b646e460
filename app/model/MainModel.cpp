/*
 * Builds and tears down the application model and holds its simple queries. The constructor
 * creates the settings objects, the controller, the scheduler, the scene and the batch model. It
 * then wires the scheduler's signals to the model's task slots and calls reset to bring the engine
 * and layers to an empty state before starting the thumbnail thread. Queries about engine progress
 * read engineState, the snapshot refreshControllerState takes from the controller, rather than the
 * controller itself. The destructor stops the threads, then destroys the scheduler and the
 * controller, in that order.
 */
#include "MainModel.h"

#include "BatchModel.h"
#include "ContentManager.h"
#include "LuController.h"
#include "MainWindowInterface.h"
#include "ThreadManager.h"
#include "ThumbsThread.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <QGraphicsScene>
#include <QPen>

namespace {

// Fully transparent white; reset passes it as the flatten colour together with the NoMode command.
const QColor kClearWhite(255, 255, 255, 0);

} // namespace

void MainModel::registerMetaTypes()
{
    // A function-local static initialiser runs once, even with concurrent callers, so each type is
    // registered only once per process.
    static const bool registered = [] {
        ThreadManager::registerMetaTypes();
        qRegisterMetaType<WizardPageIdType>("WizardPageIdType");
        qRegisterMetaType<StartOverButtonType>("StartOverButtonType");
        qRegisterMetaType<BackButtonType>("BackButtonType");
        qRegisterMetaType<NextButtonType>("NextButtonType");
        qRegisterMetaType<MmWizardModeType>("MmWizardModeType");
        qRegisterMetaType<LayerType>("LayerType");
        qRegisterMetaType<FlattenImageCommandType>("FlattenImageCommandType");
        return true;
    }();
    Q_UNUSED(registered);
}

MainModel::MainModel(QObject* parent, MainWindowInterface* window)
    : QObject(parent)
    , window(window)
{
    registerMetaTypes();
    mrsDirectories.maximum = 10;
    mruDirectories.maximum = 4;
    // The model keeps its recent settings to mruSettingsMaximum itself; this list's own
    // maximum is never consulted.
    mruSettingsTexts.maximum = 4;
    mruAdvSettingsNames.maximum = 200;

    currentSettings_ = new VectorizationSettings(this);
    advancedCopy_ = new VectorizationSettings(this);
    // Written straight into the engine settings, so no settings-change signal is emitted for it.
    advancedCopy_->engineSettings().useAdvancedMode = true;
    batchSettings_ = new VectorizationSettings(this);
    // The batch run uses only the values its settings page offers. Values set without a
    // signal (a load, a reset, a silent setter) are brought there when the wizard moves.
    batchSettings_->keepToBatchChoices();
    connect(batchSettings_, &VectorizationSettings::basicSettingsChanged, batchSettings_,
            &VectorizationSettings::keepToBatchChoices);
    connect(batchSettings_, &VectorizationSettings::flattenSettingsChanged, batchSettings_,
            &VectorizationSettings::keepToBatchChoices);
    connect(this, &MainModel::wizardPageChanged, batchSettings_, &VectorizationSettings::keepToBatchChoices);

    contentManager_ = new ContentManager(this);
    // The controller is created before the scheduler, which receives its raw pointer; the
    // destructor resets them in the opposite order.
    controller_ = std::make_unique<LuController>();
    threadManager_ = std::make_unique<ThreadManager>(controller_.get(), this);

    ThreadManager* tm = threadManager_.get();
    // The percentages come from the worker thread through the scheduler's queued event.
    connect(tm, &ThreadManager::progressNotification, this, &MainModel::taskProgressNotification,
            Qt::QueuedConnection);
    connect(tm, &ThreadManager::aboutToStartTask, this, &MainModel::prepareForTask);
    connect(tm, &ThreadManager::startedTask, this, &MainModel::startedTask);
    connect(tm, &ThreadManager::cancellingTask, this, &MainModel::taskCancellingNotification);
    connect(tm, &ThreadManager::cancelledTask, this, &MainModel::cancelledTask);
    connect(tm, &ThreadManager::failedTask, this, &MainModel::failedTask);
    connect(tm, &ThreadManager::completedTask, this, &MainModel::completedTask);
    connect(tm, &ThreadManager::requestDropped, this, &MainModel::reportDroppedFiles);
    // The palette preview waits while a task holds the engine. It is withdrawn when a task starts
    // and shown again, if still wanted, once the scheduler is idle.
    connect(tm, &ThreadManager::becameIdle, this, &MainModel::showWantedPaletteImage);
    connect(tm, &ThreadManager::startedTask, this, &MainModel::withdrawPaletteImage);

    scene_ = new QGraphicsScene(this);
    // A z value of -1 keeps the flatten colour rectangle behind the layer items, which reset
    // places at z 0.
    flattenPreviewRect.setZValue(-1);
    flattenPreviewRect.setPen(Qt::NoPen);
    scene_->addItem(&flattenPreviewRect);

    batchModel_ = new BatchModel(this, window, scene_);
    // Next on the batch pages follows the number of images in the list.
    connect(batchModel_, &BatchModel::batchImageAdded, this, &MainModel::updateButtonStatus);
    connect(batchModel_, &BatchModel::batchImageRemoved, this, &MainModel::updateButtonStatus);
    // renderThread_ is a QPointer, so the destructor's check sees null if the thread object was
    // already deleted.
    renderThread_ = new VectorRenderThread(this, controller_.get(), this);

    primaryLayer = baseLayer = currentLayer = LayerType::Bitmap;
    shrinkAsNeeded = true;
    sizeLimitsApplied = false;
    imageFromClipboard = false;
    setHelpOpen(false);
    segmentationPixels = nullptr;
    showProgressOnStart = false;
    batchMode = false;

    // A zero interval fires on each pass of the event loop once started, stepping the flatten
    // colour fade frame by frame.
    fadeTimer.setInterval(0);
    connect(&fadeTimer, &QTimer::timeout, this, &MainModel::updateCurrentFlattenImageColor);

    mruFilesMaximum = 3;
    mruSettingsMaximum = 5;

    // settingsLoaded is still false here, so even with full = false the settings are reset to
    // their defaults; announce = true emits imageChanged(false).
    reset(false, true, true);
    setWizardPage(WizardPageIdType::LoadImage);

    setObjectName(QStringLiteral("MainModel"));
    thumbsThread_ = new ThumbsThread(batchModel_, this);
    thumbsThread_->startAtLowestPriority();

    controller_->setLastRunSettings(currentSettings_->engineSettings());
    paletteImageBuilt = false;
    refreshControllerState();

    // When a preview render finishes, its pictures are taken into the scene; qOverload selects the
    // overload of transcribeVectorImage that takes no argument.
    connect(renderThread_.data(), &QThread::finished, this, qOverload<>(&MainModel::transcribeVectorImage));
    bitmapExportScale_ = 1.0;
}

MainModel::~MainModel()
{
    fadeTimer.stop();
    if (thumbsThread_)
        thumbsThread_->stop();
    if (renderThread_) {
        // The render thread is asked to stop and is joined before the controller it reads is
        // destroyed below.
        renderThread_->requestInterruption();
        renderThread_->wait();
    }
    // A running task is cancelled and waited for; its end reaches nobody.
    disconnect(threadManager_.get(), nullptr, this, nullptr);
    // The scheduler goes before the controller it holds a pointer to.
    threadManager_.reset();
    controller_.reset();
}

void MainModel::reset(bool full, bool announce, bool clearBatchList)
{
    // The engine is rebuilt below: no worker may use it meanwhile.
    if (!threadManager_->isIdle()) {
        // Cancel, then wait: once both return, no worker touches the controller while it is
        // rebuilt.
        threadManager_->cancelTask();
        threadManager_->waitForWorker();
    }

    if (clearBatchList)
        batchModel_->deleteAllImageRecords();

    imageFilename_.clear();
    bitmapImage = QImage();
    bitmapPixmap = QPixmap();
    bitmapItem.setPixmap(bitmapPixmap);
    bitmapItem.setZValue(0);
    // FastTransformation scales without smoothing, so zoomed-in pixels stay hard-edged squares.
    bitmapItem.setTransformationMode(Qt::FastTransformation);
    segmentationImage = QImage();
    segmentationPixmap = QPixmap();
    segmentationItem.setPixmap(segmentationPixmap);
    segmentationItem.setZValue(0);
    segmentationItem.setTransformationMode(Qt::FastTransformation);

    // Segmentation edits and their redo list belong to the image, so both are emptied along with
    // it.
    currentSettings_->engineSettings().toolActions.clear();
    currentSettings_->engineSettings().redoActions.clear();

    controller_->resetEngine();

    // Waits for a preview render that is painting.
    renderState_.clear();

    // Example: after loadSettings, a reset with full = false keeps the user's settings and clears
    // only their palettes and recommendations.
    if (!settingsLoaded || full)
        currentSettings_->resetToDefaults();
    else
        currentSettings_->clearPalettesAndRecommendations();

    // Keeps the controller's record of the last run's settings in step with the settings just
    // reset.
    controller_->setLastRunSettings(currentSettings_->engineSettings());

    paletteImageBuilt = false;
    paletteImageWanted = false;
    shownResultSettings.reset();
    shrinkAsNeeded = true;
    sizeLimitsApplied = false;
    imageFromClipboard = false;

    setFlattenImage(FlattenImageCommandType::NoMode, kClearWhite);
    currentSettings_->setRecommendedFlattenImageMode(FlattenImageModeNone);
    basicFlattenDetectionDone = false;
    advancedFlattenDetectionDone = false;

    // The pointer is only dropped, not freed: it points into the controller's label buffer, which
    // fetchSegmentation takes without copying.
    segmentationPixels = nullptr;
    segmentationWidth = 0;
    segmentationHeight = 0;
    // engineState is refreshed after the engine reset, so the queries answer for the empty engine.
    refreshControllerState();

    // In batch mode the buttons follow the batch list; otherwise, with no image, all three are
    // disabled.
    if (batchMode)
        updateButtonStatus();
    else
        emit buttonStatusChanged(StartOverButtonType::ResetDisabled, BackButtonType::BackDisabled,
                                 NextButtonType::NextDisabled);

    if (announce)
        emit imageChanged(false);

    emit layerStateChanged();
    // Fixed placeholders of a hidden frame, not shown to the user.
    emit showResizeFrame(false, QStringLiteral("Resize frame not shown"), QStringLiteral("Small"),
                         QStringLiteral("Large"));
    emit mainModelReset();
    emit updateWindowTitle(QString());
}

// ---------------------------------------------------------------------------------
// Queries

bool MainModel::haveImage() const
{
    // An image counts only when both sides are at least 1; a null QImage is 0 x 0.
    return bitmapImage.width() >= 1 && bitmapImage.height() >= 1;
}

bool MainModel::haveSegmentation() const
{
    return segmentationWidth > 0 && segmentationHeight > 0;
}

bool MainModel::isTaskIdle() const
{
    return threadManager_->isIdle();
}

bool MainModel::segmentationUpToDate() const
{
    // Answered from the engineState copy, so it can be called while a task runs without touching
    // the controller.
    return !engineState.needsSegmentation(currentSettings_->engineSettings());
}

bool MainModel::contoursUpToDate() const
{
    const LuVectorizationSettings& s = currentSettings_->engineSettings();
    // Contours count as up to date only when neither smoothing nor Bezier fitting needs to run
    // again.
    return !engineState.needsContourSmoothing(s) && !engineState.needsBezierFitting(s);
}

int MainModel::flattenImageMode() const
{
    return currentSettings_->flattenImageMode();
}

QColor MainModel::flattenImageColor() const
{
    return currentSettings_->flattenImageColor();
}

ExporterSettings MainModel::exporterSettings() const
{
    ExporterSettings s;
    s.cake_stack_mode = cakeStackMode_;
    s.eps_compatibility_mode = epsCompatibilityMode_;
    s.shape_stroking_mode = shapeStrokingMode_;
    s.dxf_mode = dxfMode_;
    return s;
}

LuVectorizationSettings MainModel::batchEngineSettings() const
{
    return batchSettings_->engineSettings();
}

void MainModel::refreshControllerState()
{
    engineState.refresh(*controller_);
}

// ---------------------------------------------------------------------------------
// Help

void MainModel::ToggleHelpView()
{
    setHelpOpen(!helpOpen);
}

void MainModel::setHelpOpen(bool open)
{
    helpOpen = open;
    // Emitted on every call, even when the state does not change.
    emit helpVisibilityChanged(helpOpen);
}

void MainModel::setHelpClosed()
{
    setHelpOpen(false);
}

#pragma once
// The application model behind the wizard. It owns the engine controller and the
// task scheduler, the three settings objects of the interface (current, the advanced
// copy kept as "Default Advanced Settings", batch), the batch list, the wizard page
// content, the graphics scene the image view shows with the layers in it, the recent
// lists and the wizard's state. Widgets and the main window change it through its
// slots; it tells them about changes through its signals. It reaches the main window
// only through MainWindowInterface.
//
// Threads: the model lives in the GUI thread and every slot runs there. The task
// workers, the preview render thread and the thumbnail thread are its helpers; the
// scheduler's percentages arrive as queued signals. While a task runs the model never
// calls the controller: it answers from its ControllerState copy, refreshed whenever a
// task ends and after every change it makes itself.
//
// Lifetime: the main window creates it without a parent and keeps it for the rest of
// the process. Destroying it stops its threads first (the thumbnail and render threads
// are interrupted and joined, a running task is cancelled and waited for), then
// deletes the scheduler and the controller; it neither hangs nor aborts while work runs.

#include "ControllerState.h"
#include "ExporterSettings.h"
#include "InputModeType.h"
#include "LuTypes.h"
#include "MostRecentItemList.h"
#include "PixelLayerItem.h"
#include "RenderJob.h"
#include "RenderState.h"
#include "TaskContext.h"
#include "ThreadTaskType.h"
#include "WizardTypes.h"

#include <QColor>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class BatchModel;
class ContentManager;
class ImageTriple;
class LuController;
class MainWindowInterface;
class QGraphicsScene;
class QSettings;
class ThreadManager;
class ThumbsThread;
class VectorizationSettings;
class VectorRenderThread;

class MainModel : public QObject, public TaskContext
{
    Q_OBJECT
public:
    MainModel(QObject* parent, MainWindowInterface* window);
    ~MainModel() override;

    // Registers the model's enums for queued connections and QSignalSpy; the work is done once,
    // however often it is called.
    static void registerMetaTypes();

    // full: back to the engine defaults even after the settings were loaded; announce:
    // emit imageChanged(false); clearBatchList: empty the batch list too.
    void reset(bool full, bool announce, bool clearBatchList);

    // Queries.
    bool haveImage() const;
    bool haveSegmentation() const;
    bool isTaskIdle() const;
    bool segmentationUpToDate() const;
    bool contoursUpToDate() const;
    QColor flattenColor() const { return customFlattenColor; }
    int flattenImageMode() const;
    QColor flattenImageColor() const;
    double bitmapExportScale() const { return bitmapExportScale_; }
    bool isHelpOpen() const { return helpOpen; }
    WizardPageIdType wizardPage() const { return wizardPage_; }
    QString currentDirectory() const { return currentDirectory_; }
    const ControllerState& controllerState() const { return engineState; }

    // Wizard navigation.
    WizardPageIdType previousResultPage() const;
    bool settingsChangedSinceRun(bool paletteStage, bool withEdits) const;
    bool segEditsUpToDate() const;
    void revertAdvancedSettings();
    WizardPageIdType targetWizardPage() const { return targetPage; }

    // Task launching. Each answers whether a worker runs (or waits for the running one).
    bool runPaletteTask(bool showProgress, int firstCount, int lastCount, bool chaining, WizardPageIdType target);
    bool runSegmentationTask();
    void showWorkingPageOr(bool working, WizardPageIdType target);
    bool runClassifyTask(bool chaining);

    // Image loading and transparency.
    // The name of the image shown: its file, or "clipboard.png" in the current folder
    // for a pasted image (which has no file of its own).
    QString imageName() const { return imageFilename_; }
    bool isImageFromClipboard() const { return imageFromClipboard; }
    bool shrinkImageAsNeeded() const { return shrinkAsNeeded; }
    bool sizeLimitsAreApplied() const { return sizeLimitsApplied; }
    const QImage& bitmap() const { return bitmapImage; }
    const QStringList& recentFileDetails() const { return mruFileDetails; }
    const QList<QPixmap>& recentFileIcons() const { return mruFileIcons; }
    void showLoadedImage();
    // Applies the size limits once per image: when the wizard leaves the wizard-mode
    // page and before any conversion task starts.
    void checkImageSize();
    // Takes an image as if pasted; the clipboard slot passes the clipboard's image.
    void setImageFromClipboardImage(const QImage& image);
    // The colour the engine sees for a pixel once flattened, as 32-bit ARGB.
    QRgb flattenedPixel(int x, int y) const;

    // The owned objects.
    VectorizationSettings* currentSettings() const { return currentSettings_; }
    VectorizationSettings* batchSettings() const { return batchSettings_; }
    VectorizationSettings* advancedCopySettings() const { return advancedCopy_; }
    BatchModel* batchModel() const { return batchModel_; }
    ContentManager* contentManager() const { return contentManager_; }
    LuController* controller() const { return controller_.get(); }
    ThreadManager* threadManager() const { return threadManager_.get(); }
    QGraphicsScene* scene() const { return scene_; }
    ThumbsThread* thumbsThread() const { return thumbsThread_; }
    VectorRenderThread* renderThread() const;
    MostRecentItemList& recentSaveDirectories() { return mrsDirectories; }
    MostRecentItemList& recentImageDirectories() { return mruDirectories; }
    MostRecentItemList& recentSettingsTexts() { return mruSettingsTexts; }
    MostRecentItemList& savedAdvancedSettingsNames() { return mruAdvSettingsNames; }
    const QStringList& recentFileNames() const { return mruFileNames; }
    // The copy saved under entry index of the saved advanced settings, or null.
    const VectorizationSettings* savedAdvancedSettings(int index) const;
    // The recent basic settings' copy at index (same index as its summary text), or null.
    const VectorizationSettings* recentSettings(int index) const;
    // The name of the saved entry that always holds the engine's advanced defaults
    // (translated; the main window stores it at start-up).
    static QString defaultAdvancedSettingsName();
    // A saved entry's name as the store keeps it, and back: the default entry is kept
    // under its untranslated name, so that the program finds it again in any language.
    static QString storedAdvancedSettingsName(const QString& name);
    static QString shownAdvancedSettingsName(const QString& storedName);
    // Empties every recent list and the saved advanced settings, then saves the
    // advanced copy again as "Default Advanced Settings" (the reset of everything).
    void clearAllMru();
    // Moves the saved advanced entry at index (name and settings) to the front; no signal.
    void moveMruAdvSettingsToFront(int index);
    // The folder the open dialogs start in (a recent folder chosen by the user, or the
    // folder of the batch images just added).
    void setCurrentDirectory(const QString& folder) { currentDirectory_ = folder; }
    // The settings kept between runs: the export modes, the recent lists, the saved
    // advanced settings, the current folder, the current and batch settings and the
    // batch list's export choices. The forms without a store open the program's store;
    // a store passed in must not be inside a group. Loading reads defensively: a value
    // of the wrong type falls back, counts are clamped to the lists' maxima and
    // entries whose group is missing are skipped.
    void loadSettings();
    void loadSettings(QSettings& store);
    void saveSettings() const;
    void saveSettings(QSettings& store) const;
    bool areSettingsLoaded() const { return settingsLoaded; }

    int cakeStackMode() const { return cakeStackMode_; }
    int epsCompatibilityMode() const { return epsCompatibilityMode_; }
    int shapeStrokingMode() const { return shapeStrokingMode_; }
    int dxfMode() const { return dxfMode_; }

    // TaskContext. The loaded image's own file: empty for a pasted image, whose
    // stand-in name must never stop a save.
    QString imageFilename() const override { return imageFromClipboard ? QString() : imageFilename_; }
    ExporterSettings exporterSettings() const override;
    bool isBatchMode() const override { return batchMode; }
    LuVectorizationSettings batchEngineSettings() const override;
    LuBaseThread* createExportWorker(QObject* parent, LuController* controller, const QString& fileName) override;

    // Layers and the vector preview.
    bool haveVectorResult() const;
    bool isLayerAvailable(LayerType layer) const;
    LayerType primaryLayerType() const { return primaryLayer; }
    LayerType baseLayerType() const { return baseLayer; }
    LayerType currentLayerType() const { return currentLayer; }
    QGraphicsPixmapItem* fillsItem() { return &renderState_.mainImage.item; }
    QGraphicsPixmapItem* pathsItem() { return &renderState_.overlayImage.item; }
    QGraphicsPixmapItem* paletteImageItem() { return &paletteItem; }

    // Main window and image view: the layer items the view shows one at a time, and the
    // rectangle that previews the flatten colour behind the image.
    QGraphicsPixmapItem* bitmapLayerItem() { return &bitmapItem; }
    QGraphicsPixmapItem* segmentationLayerItem() { return &segmentationItem; }
    QGraphicsRectItem* flattenPreviewItem() { return &flattenPreviewRect; }
    // The preview paths and pictures; the render thread works on them under its mutex.
    RenderState& renderState() { return renderState_; }
    // A preview render is being painted or waits to be taken into the scene.
    bool isRenderInFlight() const { return renderInFlight; }
    // GUI thread, no task running: the paths of the controller's vector result.
    void fetchVectorResult();
    // GUI thread, no task running: the segmentation layer over the controller's label
    // colour buffer (no copy; edits write into it), with a backup copy.
    void fetchSegmentation();
    const QImage& segmentationLayerImage() const { return segmentationImage; }
    void buildPaletteImage();
    void showWantedPaletteImage();
    void withdrawPaletteImage();
    // Paints the vector result into target (any thread; takes the render mutex). View
    // mode: the job's rectangle with margins at the job's scale, out scale and corner
    // set; export mode: the whole image at the job's scale, written to the job's file
    // (true when it was written; else failure, when given, says why; a cancel of the
    // task before the file's rename throws CancelTaskException and writes nothing).
    // strokes: the opaque outlines under the fills; overlay: the paths and nodes
    // instead of the fills.
    bool renderVectorImage(QImage& target, double& outScale, double& outX, double& outY, bool exportMode,
                           const RenderJob& job, bool strokes, bool overlay, QString* failure = nullptr);

    // Saving and bitmap export.
    void saveVectorFiles(const QStringList& names);
    void exportBitmapFiles(const QStringList& names);
    // folder: the absolute folder and "/"; baseName: the name without its last suffix;
    // extension: "." and the last suffix.
    static void splitPath(const QString& path, QString& folder, QString& baseName, QString& extension);
    static QString fileBaseName(const QString& path);
    // The name is the loaded image's own file, under any spelling of its path.
    bool isLoadedImageFile(const QString& name) const;
    // A save (task 6) or bitmap export (task 7) failed: says which files were not
    // written (the failed one and those still waiting in the chain) and leaves the
    // Working page.
    void reportFailedSave(ThreadTaskType task, LuResultCode result);
    // Files of a save or export request that the scheduler will not write.
    void reportDroppedFiles(ThreadTaskType task, const QStringList& names);
    // The size in pixels of a bitmap exported at the scale from the loaded image, and
    // whether the available memory holds its export.
    QSize bitmapExportSize(double scale) const;
    bool bitmapExportFitsMemory(const QSize& size) const;

    // Batch run.
    const QString& batchLogText() const { return batchLog; }
    // The last run's outcome ("8 converted, 2 failed.") and one line per failed image
    // with its file name and reason, for the summary page.
    const QString& batchOutcomeText() const { return batchOutcome; }
    const QStringList& batchFailureTexts() const { return batchFailures; }
    // Between the start of a run and its end or cancel.
    bool isBatchRunning() const { return batchRunActive; }
    // The output file of each source: the source's name without its last suffix, made
    // unique within the run with "_1", "_2" ..., in the folder, with the format as suffix.
    static QStringList batchOutputFileNames(const QStringList& sources, const QString& directory,
                                            const QString& format);
    // "minutes:seconds.milliseconds", seconds with two digits and milliseconds with three,
    // the decimal mark the language's.
    static QString batchElapsedText(qint64 ms);
    // A load failure's reason as the user reads it (the file reader's known reasons translated).
    static QString loadFailureReasonText(const QString& reason);
    // The same for the reason a file was not written ("disk full").
    static QString saveFailureReasonText(const QString& reason);
    // Why an engine stage failed (LuController's own texts) as the user reads it: a known
    // text translated with its values; an internal error's text as it is.
    static QString engineErrorText(const QString& message);
    // The image library's words that come with a failure ("No image was loaded."), each
    // part that is known translated, the others as they are.
    static QString engineDetailText(const QString& detail);

signals:
    void layerStateChanged();
    void enterSegEditMode(bool activate);
    void undoStackChanged();
    void segmentationFetched(QColor default_color);
    void helpVisibilityChanged(bool visible);
    void exporterSettingsChanged();
    void flattenColorChanged(QColor color);
    void mruAdvSettingsChanged();
    void wizardPageChanged();
    void imageChanged(bool have_image);
    void buttonStatusChanged(StartOverButtonType start_over, BackButtonType back, NextButtonType next);
    void leavingPaletteWizardPage();
    void showResizeFrame(bool is_large, QString message, QString small_label, QString large_label);
    void advancedSettingsReverted();
    void mainModelReset();
    // fitted: the scale is a Bitmap Export box's fit of the user's scale to the picture
    // (each side within the box's limits), not a scale the user chose.
    void bitmapExportScaleChanged(double scale, bool fitted);
    void taskProgressNotification(int percent_complete);
    void taskStartedNotification(QString task_name);
    void taskCancellingNotification();
    void taskShowProgressNotification(int progress_stack_id);
    void updateWindowTitle(QString image_name);
    void saveCompleted(bool success);
    // One file of a save or bitmap export request: written (true), or failed, cancelled,
    // refused or dropped unwritten (false). Every requested name gets exactly one.
    void fileSaveCompleted(QString file_name, bool success);
    void isBatchModeChanged(bool batch_mode);
    void batchProgressNotification(int current_image, int image_count);
    void acceptingBatchFileListEdits(bool accepting);
    void batchLogChanged(QString log);
    // The run ended: its outcome and failures changed (emitted before batchLogChanged).
    void batchSummaryChanged();

public slots:
    // Task reactions (connected to the scheduler).
    void prepareForTask(ThreadTaskType task, LuVectorizationSettings* settings);
    void startedTask(ThreadTaskType task);
    void cancelledTask(ThreadTaskType task);
    void failedTask(ThreadTaskType task, LuResultCode result);
    void completedTask(ThreadTaskType task, LuResultCode result, bool nothing_done, bool is_chaining);
    void cancelTask();
    void advUpdatePalette();
    void advUpdateSegmentation();
    void advUpdateContours();

    // Wizard navigation.
    void setWizardPage(WizardPageIdType page);
    void updateButtonStatus();
    void setWizardMode(MmWizardModeType mode);
    void startOver();
    void processButtonPress(int id);
    void processButtonPress();
    void processNextPress();
    void processBackPress();
    void runFullyAutomatic();
    // A review page item's remedy; the item matters for ItemCategory only (the first three items).
    void troubleShoot(TroubleShootingItemId item, TroubleShootingRemedy remedy);
    void goToTroubleShootingPage();

    // Layers and the vector preview.
    void setBitmapVisible(bool visible);
    void setFillsVisible(bool visible);
    void setSegmentationVisible(bool visible);
    void setPathsVisible(bool visible);
    void setNodesVisible(bool visible);
    void showPaletteImage();
    void hidePaletteImage();
    void updateVectorImage(QRectF rect, qreal scale, bool use_queued_job);
    void updateVectorImage(QRectF rect, qreal scale);
    void transcribeVectorImage();
    void transcribeVectorImage(ImageTriple& triple);
    void setPrimaryLayer(LayerType layer);
    void setBaseLayer(LayerType layer);
    void setBaseLayerToSegmentation();
    void setCurrentLayer(LayerType layer);
    void setCurrentLayerToBase();
    void setCurrentLayerToBitmap();
    void setCurrentLayerToSegmentation();
    void setCurrentLayerToFills();

    // Saving and bitmap export.
    void trySaveAsSingleFile();
    void saveFile(QString filename);
    // The scale the bitmap export renders at; fitted as announced (bitmapExportScaleChanged).
    void setBitmapExportScale(double scale, bool fitted = false);
    void setCakeStackMode(int mode);
    void setEpsCompatibilityMode(int mode);
    void setShapeStrokingMode(int mode);
    void setDxfMode(int mode);

    // Image loading and transparency.
    void setImageFilename(QString name);
    void setImageFromClipboard();
    void setShrinkImageAsNeeded(int buttonId);
    void setFlattenImageMode(FlattenImageModeType mode);
    void setFlattenImageColor(QColor color);
    void setCustomFlattenImageColor(QColor color);
    void setRecommendedFlattenImageMode(FlattenImageModeType mode);
    void detectFlattenImageMode();
    void setResizeImage(bool resize);
    void setFlattenImage(FlattenImageCommandType command, QColor color);
    void setFlattenImage(FlattenImageCommandType command);
    void setFlattenItemColor(QColor color, bool final);
    void setTargetFlattenImageColor(QColor color);
    void updateCurrentFlattenImageColor();

    // Batch run (MainModelBatch.cpp).
    void setIsBatchMode(bool on);
    void setAcceptingBatchFileListEdits(bool accepting);
    void syncBatchSettings();
    // Names the outputs, asks about existing files and starts converting the marked
    // images; the Batch Summary page follows the last one.
    void startBatchProcessing();
    // The next marked image, or the end of the run; nothing outside a run.
    void runNextBatchImage();
    void finishBatchProcessing();
    void setBatchLog(const QString& text);
    void appendBatchLog(const QString& line);

    // Recent files and basic settings.
    void addMruFile(QString name, QPixmap& pixmap);
    void removeMruFile(QString name);
    void addMruSettings(VectorizationSettings* settings);
    void addMruSettings();

    // Segmentation editing (MainModelSegmentation.cpp). An edit applies at once to the
    // segmentation layer; with add it joins the edit list (and empties the redo list).
    // Undo, redo and revert keep both lists; revertSegmentationShallow only restores
    // the pixels the engine delivered. While a task runs, edits are refused.
    void takeAction(ToolActionRecord record, bool add);
    void takeAction(ToolActionRecord record);
    void undoSegEdit();
    void redoSegEdit();
    void revertSegmentation();
    void revertSegmentationShallow();
    // The pixels of the segmentation layer, in image coordinates. setSegPixel needs a
    // pixel inside the layer and takes a straight colour; the others take the layer's
    // own value, a premultiplied pixel. paintSegPixel answers whether the pixel changed.
    void setSegPixel(int x, int y, const QColor& color);
    bool paintSegPixel(int x, int y, QRgb value, bool refresh);
    // The pencil from (startX, startY) to (endX, endY), four samples per pixel of length;
    // nothing when an end lies outside the layer.
    bool drawSegLine(double startX, double startY, double endX, double endY, QRgb value);
    // The region of (x, y)'s value, four-connected, in the value; with collect the
    // region's pixels stay in the flood queue and its bordering values are gathered.
    bool fillSegRegion(int x, int y, QRgb value, bool collect);
    // Each pixel of the region takes the bordering colour nearest to the image's pixel.
    bool zapSegRegion(int x, int y);
    // Sum over the four channels of the squared difference in units of 255 (0 .. 4).
    static double colorDistance(QRgb a, QRgb b);

    // Saved advanced settings: store a copy under a name (the current settings when
    // none are given; the advanced copy for "Default Advanced Settings"). A saved name
    // is overwritten in place and moves to the front.
    void addOrOverwriteMruAdvSettings(QString name, VectorizationSettings* settings);
    void addOrOverwriteMruAdvSettings(QString name);

    // Recent basic settings entry index: the current settings take it (not its palette
    // list; the image's own segmentation edits stay), the basic mode is chosen and the
    // run starts by its palette mode.
    void vectorizeImageWithMruSettings(int index);

    // Saved advanced settings by name: rename (asks for the new name, and whether to
    // overwrite an entry that has it) and delete (asks first).
    void renameMruAdvSettings(QString name);
    void deleteMruAdvSettings(QString name);
    // Applies a saved entry: in batch mode to the batch settings' advanced part,
    // otherwise to the current settings (counted as the last run's values). Answers
    // the entry's index, or -1 when no entry has that name (then nothing changes).
    int applyMruAdvSettings(const QString& name);
    // Applies the entry, then Next (its play button) or the whole run (fast forward).
    void playMruAdvSettings(QString name);
    void fastForwardMruAdvSettings(QString name);

    // Recent-items boxes: their clear buttons empty the recent files (names, details
    // and icons) and the recent basic settings (texts and copies, without listChanged);
    // both announce wizardPageChanged().
    void clearMruFiles();
    void clearMruSettings();

    // Help.
    void ToggleHelpView();
    void setHelpOpen(bool open);
    void setHelpClosed();

private:
    void refreshControllerState();
    // Layers and the vector preview: what a render reads of the model, captured now.
    RenderJob captureRenderJob(const QRectF& rect, double scale) const;

    // Wizard navigation.
    void enterPage(WizardPageIdType page, WizardPageIdType pageBefore);
    void setButtonStatusForStage(bool ready, bool paletteStage, bool withEdits);
    bool hasTransparency() const;
    void nextByCategory();

    // Task results.
    void takeFoundPalettes(bool nothingDone, bool chaining);
    void adoptLoadedImage();
    void completeLoad();
    QString failureText(ThreadTaskType task, LuResultCode result) const;
    // From the Working page to a page after a chain that made no new result (cancelled
    // or failed): a page that shows the result gets the settings it was made with back.
    void leaveWorkingPageWithoutResult(WizardPageIdType page);

    // Batch run.
    void startNextBatchImage();
    void abandonBatchRun();
    void logBatchFailure(ThreadTaskType task, const QString& reason);
    // Logs what failed for the image being converted and counts it for the summary.
    void countBatchFailure(const QString& what);

    // Recent lists: the current settings take a stored entry but keep the loaded
    // image's own segmentation edits (an entry may come from another image).
    void takeStoredSettings(const VectorizationSettings& entry);

    // Segmentation edits: carry the edited layer into the engine, replay the edit list.
    void applySegEdits();
    void replaySegEdits();
    void pushSegEdit(const ToolActionRecord& record);
    void refreshSegmentationPixmap();
    bool insideSegmentation(int x, int y) const;
    QRgb segPixel(int x, int y) const;
    void writeSegPixel(int x, int y, QRgb value);
    QRgb unusedSegValue() const;

    // Image loading.
    bool isOpenableImageFile(const QString& name) const;
    void reportOpenFailure(const QString& name);
    void reportOpenFailure(const QString& name, const QString& reason);
    // After a load that failed or was cancelled: a picture on show stays with its result,
    // edits and the page the load was asked on; without one, the Load Image page.
    void endLoadWithoutNewPicture();
    void askAboutImageSize();
    // The picture's name as the window title shows it: empty without a picture.
    QString imageTitle() const;

    // Members in construction order.
    ThumbsThread* thumbsThread_ = nullptr;
    QPointer<VectorRenderThread> renderThread_;
    RenderState renderState_;
    VectorizationSettings* currentSettings_ = nullptr;
    VectorizationSettings* batchSettings_ = nullptr;
    BatchModel* batchModel_ = nullptr;
    VectorizationSettings* advancedCopy_ = nullptr;
    ContentManager* contentManager_ = nullptr;
    std::unique_ptr<LuController> controller_;
    QGraphicsScene* scene_ = nullptr;
    QGraphicsRectItem flattenPreviewRect;
    QString currentDirectory_;
    MainWindowInterface* const window;
    QString imageFilename_;
    QImage bitmapImage;
    QPixmap bitmapPixmap;
    PixelLayerItem bitmapItem;
    QImage segmentationImage;
    QPixmap segmentationPixmap;
    PixelLayerItem segmentationItem;
    QImage segmentationBackup;
    QImage paletteImage;
    QPixmap palettePixmap;
    QGraphicsPixmapItem paletteItem;
    bool paletteImageBuilt = false;
    // Compare is held: the palette preview shows as soon as no task needs the engine.
    bool paletteImageWanted = false;
    std::vector<ArgbColor> previewPalette;
    bool basicFlattenDetectionDone = false;
    bool advancedFlattenDetectionDone = false;
    MostRecentItemList mrsDirectories;
    MostRecentItemList mruDirectories;
    int mruFilesMaximum = 3;
    QStringList mruFileNames;
    QStringList mruFileDetails;
    QList<QPixmap> mruFileIcons;
    int mruSettingsMaximum = 5;
    MostRecentItemList mruSettingsTexts;
    std::vector<std::unique_ptr<VectorizationSettings>> mruSettings;
    MostRecentItemList mruAdvSettingsNames;
    std::vector<std::unique_ptr<VectorizationSettings>> mruAdvSettings;
    std::unique_ptr<ThreadManager> threadManager_;
    WizardPageIdType wizardPage_ = WizardPageIdType::LoadImage;
    bool batchMode = false;
    QString batchLog;
    QTime batchStartTime;
    QTime batchEndTime;
    QElapsedTimer batchClock;
    bool batchRunActive = false;
    // Images of the run written, and images that failed, for the summary.
    int batchConvertedCount = 0;
    int batchFailedCount = 0;
    QString batchOutcome;
    QStringList batchFailures;
    // The user cancelled while the run was active; the run ends at the next step.
    bool batchCancelRequested = false;
    // runNextBatchImage is on the stack; a nested call asks it for one more step.
    bool batchStepping = false;
    bool batchStepAgain = false;
    int cakeStackMode_ = 2;
    int epsCompatibilityMode_ = 1;
    int shapeStrokingMode_ = 1;
    int dxfMode_ = 2;
    bool shrinkAsNeeded = true;
    bool sizeLimitsApplied = false;
    bool imageFromClipboard = false;
    bool helpOpen = false;
    // Opaque black until the user picks a colour, as the Transparency page shows it.
    QColor customFlattenColor{0, 0, 0};
    double bitmapExportScale_ = 1.0;
    QColor fadeStartColor;
    QColor fadeTargetColor;
    QTimer fadeTimer;
    QElapsedTimer fadeClock;
    uint8_t* segmentationPixels = nullptr;
    int segmentationWidth = 0;
    int segmentationHeight = 0;
    // Pixel indices (x + y x width) of a flood fill, and the colours bordering it.
    QList<int> floodQueue;
    std::set<QRgb> neighbourColors;
    LayerType primaryLayer = LayerType::Bitmap;
    LayerType baseLayer = LayerType::Bitmap;
    LayerType currentLayer = LayerType::Bitmap;
    bool renderInFlight = false;
    bool renderJobQueued = false;
    double queuedScale = 1.0;
    QRectF queuedRect;
    bool showProgressOnStart = false;
    WizardPageIdType returnPage = WizardPageIdType::LoadImage;
    WizardPageIdType targetPage = WizardPageIdType::LoadImage;
    bool settingsLoaded = false;
    // The settings the vector result shown was made with, while there is one: a chain
    // that ends without a result of its own leaves the result pages describing it.
    std::optional<LuVectorizationSettings> shownResultSettings;

    // The controller's answers as of the last time no worker ran.
    ControllerState engineState;
};

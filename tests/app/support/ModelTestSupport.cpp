/*
 * Provides shared setup for model tests. It builds a MainModel around a FakeMainWindow and
 * ScriptedPlatformServices, and draws simple test pictures. It also drives a picture through the
 * segmentation chain, waiting for background tasks. prepareProcess runs once per process,
 * makeModel before each test, and destroyModel after it.
 */
#include "ModelTestSupport.h"

#include "ImageLibrary.h"
#include "MainModel.h"
#include "ThreadManager.h"
#include "VectorRenderThread.h"
#include "VectorizationSettings.h"

#include <QPainter>
#include <QStandardPaths>
#include <QTest>

ScriptedPlatformServices::ScriptedPlatformServices(std::optional<PhysicalMemory> memory)
    : memory(memory)
{
    // install returns the services it replaces, and the destructor reinstates them, so nested
    // instances unwind in reverse order.
    previous = PlatformServices::install(this);
}

ScriptedPlatformServices::~ScriptedPlatformServices()
{
    PlatformServices::install(previous);
}

bool ScriptedPlatformServices::openWithShell(const QString& target)
{
    // Records the target instead of opening anything, and always reports success.
    opened << target;
    return true;
}

QString samplePicture(const QString& name)
{
    return QStringLiteral(LUAR_SAMPLES_DIR "/") + name;
}

QString translationSource(const QString& languageCode)
{
    return QStringLiteral(LUAR_TRANSLATIONS_DIR "/luqt_") + languageCode + QStringLiteral(".ts");
}

bool waitUntilIdle(MainModel& model, int ms)
{
    // Idle alone is not enough: a cancel still in progress also counts as busy. Returns false if
    // the timeout passes first.
    return QTest::qWaitFor([&] { return model.isTaskIdle() && !model.threadManager()->isCancelling(); }, ms);
}

QImage twoColourPicture(int w, int h, QColor background, QColor square)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    // The square is half the size and centred. For example, a 40x40 image gets a square from
    // (10,10) spanning 20x20.
    painter.fillRect(QRect(w / 4, h / 4, w / 2, h / 2), square);
    return image;
}

QImage stripesPicture(int w, int h, const QList<QColor>& colours)
{
    QImage image(w, h, QImage::Format_ARGB32);
    QPainter painter(&image);
    const int n = int(colours.size());
    for (int i = 0; i < n; ++i)
        painter.fillRect(QRect(i * w / n, 0, (i + 1) * w / n - i * w / n, h), colours[i]);
    return image;
}

namespace {

// Runs the segmentation chain on the model's picture as a logo of the category, medium
// quality, flexible palette; true when it ends with a segmentation.
bool segmentLogo(MainModel& model, LuImageCategoryType category)
{
    VectorizationSettings* s = model.currentSettings();
    s->setImageCategory(category);
    s->setImageQuality(LuQualityMedium);
    s->setPaletteMode(LuPaletteModeFlexible);
    model.setWizardPage(WizardPageIdType::StartSegmentationChain);
    return waitUntilIdle(model) && model.haveSegmentation();
}

} // namespace

bool segmentPicture(MainModel& model, const QImage& picture)
{
    model.setImageFromClipboardImage(picture);
    return segmentLogo(model, LuImageCategoryLogoFlat);
}

bool segmentFile(MainModel& model, const QString& path)
{
    model.setImageFilename(path);
    // Loading a file starts a task of its own, so the model must be idle before the segmentation
    // settings change.
    return waitUntilIdle(model) && segmentLogo(model, LuImageCategoryLogoBlended);
}

void ModelUnderTest::prepareProcess()
{
    QStandardPaths::setTestModeEnabled(true);
    ImageLibrary::initialise();
}

void ModelUnderTest::makeModel()
{
    // Assigning a fresh fake clears the scripts, flags and call log left by a previous test.
    window = FakeMainWindow();
    services = std::make_unique<ScriptedPlatformServices>();
    model = std::make_unique<MainModel>(nullptr, &window);
}

void ModelUnderTest::destroyModel()
{
    // Cancels and waits so that no background task outlives the model. The services are released
    // afterwards, which restores the previous ones.
    model->cancelTask();
    waitUntilIdle(*model);
    model.reset();
    services.reset();
}

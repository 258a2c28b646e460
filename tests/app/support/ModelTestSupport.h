#pragma once
// Helpers shared by the model's tests: platform services with a scripted memory
// figure (installed for the life of the object), waiting until the scheduler is
// idle, and small pictures made in the test.

#include "FakeMainWindow.h"
#include "PlatformServices.h"

#include <QColor>
#include <QImage>
#include <QList>

#include <memory>
#include <optional>

class MainModel;

class ScriptedPlatformServices : public PlatformServices
{
public:
    // Plenty of memory unless a test says otherwise.
    explicit ScriptedPlatformServices(std::optional<PhysicalMemory> memory = PhysicalMemory{64u << 20, 32u << 20});
    ~ScriptedPlatformServices() override;

    std::optional<PhysicalMemory> memory;
    QStringList opened;
    // The run's private temporary folder; the real one while empty.
    QString temporaryFolder;

    bool openWithShell(const QString& target) override;
    std::optional<PhysicalMemory> queryPhysicalMemory() override { return memory; }
    QString samplesDirectory() override { return QString(); }
    QString privateTemporaryFolder() override
    {
        return temporaryFolder.isEmpty() ? PlatformServices::privateTemporaryFolder() : temporaryFolder;
    }

private:
    PlatformServices* previous = nullptr;
};

// The path of one of the bundled sample pictures ("sample-logo.png").
QString samplePicture(const QString& name);

// The path of the translation catalogue source of a language ("de": luqt_de.ts).
QString translationSource(const QString& languageCode);

// Waits until no task runs or is being cancelled.
bool waitUntilIdle(MainModel& model, int ms = 120000);

// A w x h picture: a filled colour with a square of a second colour in the middle.
QImage twoColourPicture(int w, int h, QColor background = QColor(250, 250, 250), QColor square = QColor(20, 40, 200));

// A w x h picture of vertical bands of equal width, one of each colour, left to right.
QImage stripesPicture(int w, int h, const QList<QColor>& colours);

// Loads the picture as if pasted and runs the segmentation chain on it as a flat logo
// of medium quality with a flexible palette; answers whether the model then shows a
// segmentation layer.
bool segmentPicture(MainModel& model, const QImage& picture);
// Opens the file through the load task and runs the segmentation chain as a logo with
// blended edges (medium quality, flexible palette); true when it ends with a segmentation.
bool segmentFile(MainModel& model, const QString& path);

// A model on a scripted window and scripted platform services, made afresh for each
// test; test classes derive from it (after QObject) and use its three members.
struct ModelUnderTest
{
    FakeMainWindow window;
    std::unique_ptr<ScriptedPlatformServices> services;
    std::unique_ptr<MainModel> model;

    // Once per test program: settings in the test folders, the image library ready.
    static void prepareProcess();
    // A fresh window, services and model.
    void makeModel();
    // Cancels what runs, waits until the scheduler is idle, then destroys the model
    // before the services it uses.
    void destroyModel();
};

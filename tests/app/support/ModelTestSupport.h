#pragma once
// Helpers shared by the model's tests: platform services with a scripted memory
// figure (installed for the life of the object), waiting until the scheduler is
// idle, and small pictures made in the test.

#include "PlatformServices.h"

#include <QColor>
#include <QImage>

#include <optional>

class MainModel;

class ScriptedPlatformServices : public PlatformServices {
public:
    // Plenty of memory unless a test says otherwise.
    explicit ScriptedPlatformServices(std::optional<PhysicalMemory> memory = PhysicalMemory{64u << 20, 32u << 20});
    ~ScriptedPlatformServices() override;

    std::optional<PhysicalMemory> memory;
    QStringList opened;

    bool openWithShell(const QString& target) override;
    std::optional<PhysicalMemory> queryPhysicalMemory() override { return memory; }
    QString samplesDirectory() override { return QString(); }

private:
    PlatformServices* previous = nullptr;
};

// Waits until no task runs or is being cancelled.
bool waitUntilIdle(MainModel& model, int ms = 120000);

// A w x h picture: a filled colour with a square of a second colour in the middle.
QImage twoColourPicture(int w, int h, QColor background = QColor(250, 250, 250), QColor square = QColor(20, 40, 200));

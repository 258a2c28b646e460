#pragma once
// What the task scheduler reads from the application model when it starts and
// chains tasks. MainModel implements it; scheduler tests give a small fake.
// Every call happens on the GUI thread.

#include "ExporterSettings.h"
#include "LuVectorizationSettings.h"

#include <QString>

class LuBaseThread;
class LuController;
class QObject;

class TaskContext
{
public:
    virtual ~TaskContext() = default;

    // The loaded image's file name: a save to this name writes nothing.
    virtual QString imageFilename() const = 0;
    // The four export modes handed to every vector file writer.
    virtual ExporterSettings exporterSettings() const = 0;
    // In batch mode fitting is followed by a save, and a load by the batch's stages.
    virtual bool isBatchMode() const = 0;
    // The engine record of the settings applied to every image of a batch run.
    virtual LuVectorizationSettings batchEngineSettings() const = 0;
    // The worker of a bitmap export: renders the vector result into the named file.
    virtual LuBaseThread* createExportWorker(QObject* parent, LuController* controller, const QString& fileName) = 0;
};

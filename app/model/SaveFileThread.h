#pragma once
// Task worker: writes the vector result to one file, in the format its extension
// names in any letter case, with the export modes given before the start. A failed
// write gives the engine's reason ("disk full", "unknown extension '.png'").

#include "ExporterSettings.h"
#include "LuBaseThread.h"

#include <QString>

class SaveFileThread : public LuBaseThread
{
    Q_OBJECT
public:
    SaveFileThread(QObject* parent, LuController* controller, const QString& fileName);

    // Called before start().
    void setExporterSettings(const ExporterSettings& settings) { exporterSettings = settings; }

protected:
    LuResultCode runTask() override;

private:
    const QString fileName;
    ExporterSettings exporterSettings;
};

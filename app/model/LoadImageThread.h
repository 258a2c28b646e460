#pragma once
// Task worker: reads an image file into memory and hands the bytes to the engine's
// decoder. A file that cannot be read fails the task without calling the engine.

#include "LuBaseThread.h"

#include <QString>

class LoadImageThread : public LuBaseThread {
    Q_OBJECT
public:
    LoadImageThread(QObject* parent, LuController* controller, const QString& fileName);

protected:
    LuResultCode runTask() override;

private:
    const QString fileName;
};

#pragma once
// Task worker: reads an image file into memory and hands the bytes to the engine's
// decoder, which loads them beside the current picture (LuController::stageImageData):
// the current picture stays until the model takes the new one. A file that cannot be
// read (not a regular file, missing, unreadable, empty) fails the task without calling
// the engine. A failed task's reason is the file reader's or the engine's, in their words.

#include "LuBaseThread.h"

#include <QString>

class LoadImageThread : public LuBaseThread
{
    Q_OBJECT
public:
    LoadImageThread(QObject* parent, LuController* controller, const QString& fileName);

protected:
    LuResultCode runTask() override;

private:
    const QString fileName;
};

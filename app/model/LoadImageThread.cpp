/*
 * Worker task that reads an image file's bytes and stages them in the controller. On failure it
 * records the file reader's or the engine's reason.
 */
#include "LoadImageThread.h"

#include "LuController.h"
#include "PictureFile.h"

#include <QFile>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

LoadImageThread::LoadImageThread(QObject* parent, LuController* controller, const QString& fileName)
    : LuBaseThread(parent, controller, nullptr)
    , fileName(fileName)
{
    setObjectName(QStringLiteral("LoadImageThread"));
}

LuResultCode LoadImageThread::runTask()
{
    std::vector<uint8_t> bytes;
    std::string reason;
    // QFile::encodeName gives the name in the local 8-bit file system encoding before it becomes a
    // std::filesystem path.
    if (!PictureFile::read(std::filesystem::path(QFile::encodeName(fileName).toStdString()), bytes, reason)) {
        setFailureReason(QString::fromStdString(reason));
        return LuResultFailure;
    }
    if (controller->stageImageData(bytes.data(), bytes.size()) != 0) {
        setFailureReason(QString::fromStdString(controller->loadFailureMessage()));
        return LuResultFailure;
    }
    return LuResultOk;
}

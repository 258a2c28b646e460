#include "SaveFileThread.h"

#include "LuController.h"

#include <QFile>

#include <filesystem>

SaveFileThread::SaveFileThread(QObject* parent, LuController* controller, const QString& fileName)
    : LuBaseThread(parent, controller, nullptr)
    , fileName(fileName)
{
    setObjectName(QStringLiteral("SaveFileThread"));
}

LuResultCode SaveFileThread::runTask()
{
    // The path in the file system's own encoding, as Qt would open it.
    const std::filesystem::path path(QFile::encodeName(fileName).toStdString());
    return LuResultCode(controller->writeVectorFileW(path, exporterSettings));
}

#include "SaveFileThread.h"

#include "LuController.h"

#include <QFile>
#include <QFileInfo>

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
    // The format is the name's extension in any letter case ("Logo.SVG" is an SVG); the
    // name itself is written as the user gave it.
    const QString suffix = QFileInfo(fileName).suffix();
    const std::string format = suffix.isEmpty() ? std::string() : "." + suffix.toLower().toStdString();
    const auto result = LuResultCode(controller->writeVectorFileW(path, exporterSettings, format));
    if (result != LuResultOk)
        setFailureReason(QString::fromStdString(controller->writeFailureMessage()));
    return result;
}

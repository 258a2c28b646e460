#include "LoadImageThread.h"

#include "LuController.h"

#include <QByteArray>
#include <QFile>

LoadImageThread::LoadImageThread(QObject* parent, LuController* controller, const QString& fileName)
    : LuBaseThread(parent, controller, nullptr)
    , fileName(fileName)
{
    setObjectName(QStringLiteral("LoadImageThread"));
}

LuResultCode LoadImageThread::runTask()
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return LuResultFailure;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return LuResultFailure;
    file.close();
    return LuResultCode(
        controller->loadImageData(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
}

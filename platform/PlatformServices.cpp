#include "PlatformServices.h"

#include "LinuxPlatformServices.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>

#include <atomic>

namespace {

std::atomic<PlatformServices*> installedServices{nullptr};

PlatformServices& defaultServices()
{
    static LinuxPlatformServices services;
    return services;
}

QUrl localFileUrl(const QString& path)
{
    return QUrl::fromLocalFile(QFileInfo(QDir::cleanPath(path)).absoluteFilePath());
}

// The run's own temporary folder: made by mkdtemp (mode 0700, a name nobody else
// holds), kept for the whole run and removed at exit only when it is empty, so that a
// file someone changed or still uses there is never lost with it.
class RunFolder
{
public:
    ~RunFolder()
    {
        if (!path_.isEmpty())
            QDir().rmdir(path_);
    }
    QString path()
    {
        const QMutexLocker lock(&mutex_);
        if (path_.isEmpty() || !QFileInfo(path_).isDir()) {
            QTemporaryDir made(QDir::tempPath() + QStringLiteral("/lumetra-ardwen-XXXXXX"));
            if (made.isValid()) {
                made.setAutoRemove(false);
                path_ = made.path();
            }
        }
        return path_;
    }

private:
    QMutex mutex_;
    QString path_;
};

} // namespace

QString PlatformServices::privateTemporaryFolder()
{
    static RunFolder folder;
    return folder.path();
}

PlatformServices& PlatformServices::instance()
{
    PlatformServices* installed = installedServices.load();
    return installed ? *installed : defaultServices();
}

PlatformServices* PlatformServices::install(PlatformServices* replacement)
{
    return installedServices.exchange(replacement);
}

std::optional<QUrl> PlatformServices::shellUrl(const QString& target)
{
    const QString text = target.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // An absolute or existing path is a path, whatever characters it holds.
    if (QDir::isAbsolutePath(text) || QFileInfo::exists(text))
        return localFileUrl(text);

    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme.isEmpty())
        return localFileUrl(text);
    if (!url.isValid())
        return std::nullopt;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url.host().isEmpty() ? std::nullopt : std::optional<QUrl>(url);
    if (scheme == QLatin1String("mailto"))
        return url.path().isEmpty() ? std::nullopt : std::optional<QUrl>(url);
    if (scheme == QLatin1String("file")) {
        const QString local = url.toLocalFile();
        if (local.isEmpty())
            return std::nullopt;
        return localFileUrl(local);
    }
    return std::nullopt;
}

bool openWithShell(const QString& target)
{
    return PlatformServices::instance().openWithShell(target);
}

std::optional<PhysicalMemory> queryPhysicalMemory()
{
    return PlatformServices::instance().queryPhysicalMemory();
}

QString samplesDirectory()
{
    return PlatformServices::instance().samplesDirectory();
}

QString privateTemporaryFolder()
{
    return PlatformServices::instance().privateTemporaryFolder();
}

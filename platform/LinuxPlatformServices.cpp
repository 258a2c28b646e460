/*
 * Reports physical memory, opens targets with the desktop shell and locates the samples folder on
 * Linux. Memory comes from /proc/meminfo, then is narrowed by the smallest control-group memory
 * limit found through /proc/self/cgroup or at the hierarchy roots. Every file is read as root_
 * plus an absolute path, so a test root can supply its own /proc and /sys. Byte counts stay 64-bit
 * until the final conversion to saturated KiB.
 */
#include "LinuxPlatformServices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <limits>

#ifndef LUAR_INSTALLED_SAMPLES_DIR
// Used only when the build defines no other folder; installedSamplesDirectory returns it
// unchanged.
#define LUAR_INSTALLED_SAMPLES_DIR "/usr/local/share/lumetra-ardwen/samples"
#endif

namespace {

// Rounds down to whole KiB and saturates: 1536 bytes gives 1, and a count above 4294967295 KiB
// gives 4294967295 instead of wrapping.
uint32_t toKiB(uint64_t bytes)
{
    const uint64_t kib = bytes / 1024;
    return kib > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max() : uint32_t(kib);
}

} // namespace

// Trailing slashes are dropped so that root_ plus "/proc/meminfo" has one slash: "/tmp/fake/"
// becomes "/tmp/fake" and "/" becomes empty, the same as the default root.
LinuxPlatformServices::LinuxPlatformServices(const QString& rootFolder)
    : root_(rootFolder)
{
    while (root_.endsWith(u'/'))
        root_.chop(1);
}

// A target that shellUrl refuses returns false without reaching the shell; otherwise the result is
// what openUrl reports.
bool LinuxPlatformServices::openWithShell(const QString& target)
{
    const std::optional<QUrl> url = PlatformServices::shellUrl(target);
    if (!url)
        return false;
    return QDesktopServices::openUrl(*url);
}

// Gives no value only when the file cannot be opened; an empty file gives an empty array.
std::optional<QByteArray> LinuxPlatformServices::readFile(const QString& path) const
{
    QFile file(root_ + path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Files under /proc and /sys report size 0: read until the end.
    return file.readAll();
}

// Trimming removes the trailing newline, so "536870912\n" gives 536870912; any text that is not a
// plain unsigned number gives no value.
std::optional<uint64_t> LinuxPlatformServices::readNumber(const QString& path) const
{
    const std::optional<QByteArray> text = readFile(path);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qulonglong value = text->trimmed().toULongLong(&ok);
    if (!ok)
        return std::nullopt; // "max" (no limit) or unreadable
    return uint64_t(value);
}

// Each "Key: value kB" line is split at its first colon, and a value ending in " kB" is multiplied
// by 1024. Lines with no key or no number are skipped, and a repeated key keeps its last value.
// Without MemAvailable, free memory is MemFree plus Buffers plus Cached: 100, 20 and 30 kB give
// 153600 bytes.
std::optional<LinuxPlatformServices::MemoryBytes> LinuxPlatformServices::readMemInfo() const
{
    const std::optional<QByteArray> text = readFile(QStringLiteral("/proc/meminfo"));
    if (!text)
        return std::nullopt;
    std::optional<uint64_t> total, available, free, buffers, cached;
    for (const QByteArray& line : text->split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray key = line.left(colon).trimmed();
        QByteArray value = line.mid(colon + 1).trimmed();
        uint64_t unit = 1;
        if (value.endsWith(" kB")) {
            value.chop(3);
            unit = 1024;
        }
        bool ok = false;
        const uint64_t number = value.trimmed().toULongLong(&ok) * unit;
        if (!ok)
            continue;
        if (key == "MemTotal")
            total = number;
        else if (key == "MemAvailable")
            available = number;
        else if (key == "MemFree")
            free = number;
        else if (key == "Buffers")
            buffers = number;
        else if (key == "Cached")
            cached = number;
    }
    if (!total || *total == 0)
        return std::nullopt;
    MemoryBytes memory;
    memory.total = *total;
    if (available)
        memory.available = *available;
    else if (free)
        memory.available = *free + buffers.value_or(0) + cached.value_or(0);
    else
        return std::nullopt;
    // Keeps available from exceeding total when the figures disagree.
    memory.available = std::min(memory.available, memory.total);
    return memory;
}

// Each /proc/self/cgroup line is "id:controllers:path". A v2 line "0::/a" adds /sys/fs/cgroup/a,
// and a v1 line whose controller list names memory adds /sys/fs/cgroup/memory/a. The two hierarchy
// roots are appended last.
std::optional<LinuxPlatformServices::MemoryBytes> LinuxPlatformServices::readCgroupLimit() const
{
    // Candidate folders: the process's own group, then the root of the hierarchy.
    struct Candidate
    {
        QString limitFile;
        QString usageFile;
    };
    QList<Candidate> candidates;
    const std::optional<QByteArray> groups = readFile(QStringLiteral("/proc/self/cgroup"));
    if (groups) {
        for (const QByteArray& line : groups->split('\n')) {
            const QList<QByteArray> fields = line.split(':');
            if (fields.size() < 3)
                continue;
            // Joining every field after the second keeps a colon inside the group path.
            const QString path = QString::fromUtf8(fields.mid(2).join(':')).trimmed();
            if (fields[0] == "0" && fields[1].isEmpty()) {
                // cleanPath removes the doubled slash: "/sys/fs/cgroup/" plus "/a" gives
                // "/sys/fs/cgroup/a".
                const QString dir = QDir::cleanPath(QStringLiteral("/sys/fs/cgroup/") + path);
                candidates.append({dir + QStringLiteral("/memory.max"), dir + QStringLiteral("/memory.current")});
            } else if (fields[1].split(',').contains("memory")) {
                const QString dir = QDir::cleanPath(QStringLiteral("/sys/fs/cgroup/memory/") + path);
                candidates.append(
                    {dir + QStringLiteral("/memory.limit_in_bytes"), dir + QStringLiteral("/memory.usage_in_bytes")});
            }
        }
    }
    candidates.append({QStringLiteral("/sys/fs/cgroup/memory.max"), QStringLiteral("/sys/fs/cgroup/memory.current")});
    candidates.append({QStringLiteral("/sys/fs/cgroup/memory/memory.limit_in_bytes"),
                       QStringLiteral("/sys/fs/cgroup/memory/memory.usage_in_bytes")});

    std::optional<MemoryBytes> smallest;
    // A limit that is missing, not a number (such as "max") or zero is skipped. Only a strictly
    // smaller limit replaces the current one, so an equal limit keeps the earlier candidate.
    // Missing usage counts as 0, and available is the limit minus usage, floored at 0: a 1024 MiB
    // limit with 300 MiB used leaves 724 MiB.
    for (const Candidate& candidate : candidates) {
        const std::optional<uint64_t> limit = readNumber(candidate.limitFile);
        if (!limit || *limit == 0)
            continue;
        if (smallest && smallest->total <= *limit)
            continue;
        const uint64_t usage = readNumber(candidate.usageFile).value_or(0);
        smallest = MemoryBytes{*limit, usage < *limit ? *limit - usage : 0};
    }
    return smallest;
}

std::optional<PhysicalMemory> LinuxPlatformServices::queryPhysicalMemory()
{
    std::optional<MemoryBytes> memory = readMemInfo();
    if (!memory)
        return std::nullopt;
    // The group applies only when its limit is below MemTotal. For example, 16 GiB total with 10
    // GiB available, under a 2 GiB limit with 1.5 GiB used, gives 2 GiB total and 0.5 GiB
    // available.
    if (const std::optional<MemoryBytes> limit = readCgroupLimit(); limit && limit->total < memory->total) {
        memory->total = limit->total;
        memory->available = std::min(memory->available, limit->available);
    }
    return PhysicalMemory{toKiB(memory->total), toKiB(memory->available)};
}

QString LinuxPlatformServices::installedSamplesDirectory()
{
    return QStringLiteral(LUAR_INSTALLED_SAMPLES_DIR);
}

// An empty installed folder is never tested. When neither folder exists, besideProgram is still
// returned.
QString LinuxPlatformServices::chooseSamplesDirectory(const QString& besideProgram, const QString& installed)
{
    if (QFileInfo(besideProgram).isDir())
        return besideProgram;
    if (!installed.isEmpty() && QFileInfo(installed).isDir())
        return installed;
    return besideProgram;
}

QString LinuxPlatformServices::samplesDirectory()
{
    return chooseSamplesDirectory(QCoreApplication::applicationDirPath() + QStringLiteral("/samples"),
                                  installedSamplesDirectory());
}

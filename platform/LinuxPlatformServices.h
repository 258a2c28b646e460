#pragma once
// LinuxPlatformServices: the platform services on Linux.
//  - The shell is QDesktopServices::openUrl with the address PlatformServices::shellUrl gives.
//  - Physical memory comes from /proc/meminfo (MemTotal, MemAvailable), bounded by the
//    memory limit of the process's control group when that is smaller (cgroup v2
//    memory.max with memory.current, or v1 memory.limit_in_bytes with
//    memory.usage_in_bytes). Files are read under a root folder, "/" normally, so that
//    tests can lay out their own /proc and /sys.
//  - The samples folder is "samples" beside the program, else the installed data folder.

#include "PlatformServices.h"

#include <QByteArray>

#include <optional>

class LinuxPlatformServices : public PlatformServices
{
public:
    explicit LinuxPlatformServices(const QString& rootFolder = QString());

    bool openWithShell(const QString& target) override;
    std::optional<PhysicalMemory> queryPhysicalMemory() override;
    QString samplesDirectory() override;

    // The installed samples folder, fixed when the program is built.
    static QString installedSamplesDirectory();
    // The first of the two folders that exists, else besideProgram.
    static QString chooseSamplesDirectory(const QString& besideProgram, const QString& installed);

private:
    struct MemoryBytes
    {
        uint64_t total = 0;
        uint64_t available = 0;
    };
    std::optional<MemoryBytes> readMemInfo() const;
    // The smallest control-group limit that applies, with the usage read beside it.
    std::optional<MemoryBytes> readCgroupLimit() const;
    std::optional<QByteArray> readFile(const QString& path) const;
    std::optional<uint64_t> readNumber(const QString& path) const;

    QString root_;
};

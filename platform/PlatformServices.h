#pragma once
// PlatformServices: the three operating-system services the model needs, behind one
// small interface so that tests can install a replacement:
//  - openWithShell: opens a web or mail address, a file or a folder with the
//    user's default program. Only http, https, mailto and file addresses are
//    passed on; anything else that is not a path is refused. A path is always
//    handed over as a file URL, so '#' or '?' in a file name stay part of it.
//  - queryPhysicalMemory: total and available physical memory in KiB, or no
//    value when the machine cannot be asked (callers then skip memory limits).
//  - samplesDirectory: the folder of the sample images.
//  - privateTemporaryFolder: a folder of this run's own under the system temporary
//    folder, readable by the user alone (mode 0700), made on first use and removed at
//    exit when it is empty; the drag-out files live there.
// The free functions of the same names call the installed services; without an
// installed replacement they use LinuxPlatformServices.

#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>

struct PhysicalMemory
{
    // KiB, saturated at the largest 32-bit value rather than wrapped.
    uint32_t totalKiB = 0;
    uint32_t availableKiB = 0;
};

class PlatformServices
{
public:
    virtual ~PlatformServices() = default;

    // Answers whether the target was handed to the shell.
    virtual bool openWithShell(const QString& target) = 0;
    virtual std::optional<PhysicalMemory> queryPhysicalMemory() = 0;
    virtual QString samplesDirectory() = 0;
    // Empty when no such folder can be made.
    virtual QString privateTemporaryFolder();

    // The services in use (a LinuxPlatformServices unless a replacement is installed).
    static PlatformServices& instance();
    // Installs a replacement that the caller keeps alive while installed; null restores
    // the default. Answers the replacement that was installed before, or null.
    static PlatformServices* install(PlatformServices* replacement);

    // The address the shell is given for a target, or no value when it is refused.
    static std::optional<QUrl> shellUrl(const QString& target);
};

bool openWithShell(const QString& target);
std::optional<PhysicalMemory> queryPhysicalMemory();
QString samplesDirectory();
QString privateTemporaryFolder();

// Platform services: which targets reach the shell and in what form, the memory
// query over laid-out /proc and /sys files, the samples folder, and replacing the
// services in tests.
#include <QtTest>

#include "LinuxPlatformServices.h"
#include "PlatformServices.h"

#include <QTemporaryDir>

// Each private slot is one test case that QTEST_MAIN runs in declaration order; a slot whose name
// ends in _data supplies the table rows for the slot of the same name without it.
class PlatformServicesTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this first and then runs the next slot once per row, fetching the two columns
    // by name.
    void shellUrlAcceptsOnlyKnownSchemes_data();
    void shellUrlAcceptsOnlyKnownSchemes();
    void pathsAreAlwaysFileUrls();
    void memoryFromMeminfo();
    void memoryBoundedByCgroupV2();
    void memoryBoundedByCgroupV1();
    void memoryLimitAboveMachineIsIgnored();
    void failedMemoryQueryIsUnknown();
    void samplesFolderBesideProgramElseInstalled();
    void installedReplacementReceivesCalls();
    void privateTemporaryFolderIsTheRunsOwn();
};

namespace {

// Creates the parent folders first, so nested paths such as proc/self/cgroup can be laid out under
// an empty temporary root. A failed QVERIFY here returns only from this helper, not from the
// calling test.
void writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// MemTotal is 6 GiB (6 × 1024 × 1024 = 6291456 kB) and MemAvailable is 4 GiB. The memory tests
// expect totalKiB and availableKiB to come from these two lines, not from MemFree or Buffers.
const QByteArray sixGiBMeminfo = "MemTotal:        6291456 kB\n"
                                 "MemFree:          100000 kB\n"
                                 "MemAvailable:    4194304 kB\n"
                                 "Buffers:           20000 kB\n";

// Records every target passed to openWithShell and gives fixed answers. The replacement test can
// then tell that the free functions went through the installed instance and not through the Linux
// default.
class FakeServices : public PlatformServices
{
public:
    QStringList opened;
    bool openWithShell(const QString& target) override
    {
        opened.append(target);
        return true;
    }
    std::optional<PhysicalMemory> queryPhysicalMemory() override { return PhysicalMemory{123, 45}; }
    QString samplesDirectory() override { return QStringLiteral("/fake/samples"); }
};

} // namespace

void PlatformServicesTest::shellUrlAcceptsOnlyKnownSchemes_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected"); // empty: refused
    QTest::newRow("https") << "https://example.org/update?version=1.12&platform=pc"
                           << "https://example.org/update?version=1.12&platform=pc";
    QTest::newRow("http") << "http://example.org/"
                          << "http://example.org/";
    QTest::newRow("mailto") << "mailto:someone@example.org"
                            << "mailto:someone@example.org";
    // The expected value is compared in PrettyDecoded form, so %20 in the input comes back as a
    // space.
    QTest::newRow("file url") << "file:///tmp/some%20folder"
                              << "file:///tmp/some folder";
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "";
    QTest::newRow("ftp") << "ftp://example.org/file"
                         << "";
    QTest::newRow("custom handler") << "steam://run/1"
                                    << "";
    // An http URL with an empty host is refused even though its scheme is accepted.
    QTest::newRow("http without host") << "http:///path"
                                       << "";
    // Whitespace alone counts as empty and is refused.
    QTest::newRow("empty") << "   "
                           << "";
}

void PlatformServicesTest::shellUrlAcceptsOnlyKnownSchemes()
{
    QFETCH(QString, target);
    QFETCH(QString, expected);
    const std::optional<QUrl> url = PlatformServices::shellUrl(target);
    if (expected.isEmpty()) {
        // On failure, the message shows the URL that a refused target unexpectedly produced.
        QVERIFY2(!url, qPrintable(url ? url->toString() : QString()));
        return;
    }
    QVERIFY(url);
    QCOMPARE(url->toString(QUrl::PrettyDecoded), expected);
}

void PlatformServicesTest::pathsAreAlwaysFileUrls()
{
    QTemporaryDir dir;
    // The file is never created. The '#' and '?' must stay in the local path rather than being
    // read as URL fragment and query.
    const QString odd = dir.path() + QStringLiteral("/a#b?c.png");
    std::optional<QUrl> url = PlatformServices::shellUrl(odd);
    QVERIFY(url);
    QVERIFY(url->isLocalFile());
    QCOMPARE(url->toLocalFile(), odd);
    QVERIFY(url->fragment().isEmpty());
    QVERIFY(url->query().isEmpty());

    // A relative path, even one that looks like a scheme once made to exist.
    QDir::setCurrent(dir.path());
    writeFile(dir.path() + QStringLiteral("/https:notes.txt"), "x");
    url = PlatformServices::shellUrl(QStringLiteral("https:notes.txt"));
    QVERIFY(url);
    QCOMPARE(url->toLocalFile(), dir.path() + QStringLiteral("/https:notes.txt"));
    // This relative path does not exist, yet it is still turned into a file URL under the current
    // folder.
    url = PlatformServices::shellUrl(QStringLiteral("sub/folder"));
    QVERIFY(url);
    QCOMPARE(url->toLocalFile(), dir.path() + QStringLiteral("/sub/folder"));
}

void PlatformServicesTest::memoryFromMeminfo()
{
    QTemporaryDir root;
    writeFile(root.path() + QStringLiteral("/proc/meminfo"), sixGiBMeminfo);
    // The constructor argument is the root under which the proc and sys files are read, so each
    // test lays out its own fake machine.
    LinuxPlatformServices services(root.path());
    const std::optional<PhysicalMemory> memory = services.queryPhysicalMemory();
    QVERIFY(memory);
    QCOMPARE(memory->totalKiB, 6291456u);
    QCOMPARE(memory->availableKiB, 4194304u);
}

void PlatformServicesTest::memoryBoundedByCgroupV2()
{
    QTemporaryDir root;
    writeFile(root.path() + QStringLiteral("/proc/meminfo"), sixGiBMeminfo);
    // A cgroup v2 entry ("0::" followed by the group path). The test puts the group's memory files
    // at /sys/fs/cgroup plus that path, and writes "max" at the top level.
    writeFile(root.path() + QStringLiteral("/proc/self/cgroup"), "0::/app.slice/luar\n");
    writeFile(root.path() + QStringLiteral("/sys/fs/cgroup/app.slice/luar/memory.max"), "2147483648\n");
    writeFile(root.path() + QStringLiteral("/sys/fs/cgroup/app.slice/luar/memory.current"), "1073741824\n");
    writeFile(root.path() + QStringLiteral("/sys/fs/cgroup/memory.max"), "max\n");
    LinuxPlatformServices services(root.path());
    const std::optional<PhysicalMemory> memory = services.queryPhysicalMemory();
    QVERIFY(memory);
    // The group's limit wins over the 6 GiB machine: 2147483648 / 1024 = 2097152 KiB total, and
    // (2147483648 - 1073741824) / 1024 = 1048576 KiB available.
    QCOMPARE(memory->totalKiB, 2097152u);
    QCOMPARE(memory->availableKiB, 1048576u);
}

void PlatformServicesTest::memoryBoundedByCgroupV1()
{
    QTemporaryDir root;
    writeFile(root.path() + QStringLiteral("/proc/meminfo"), sixGiBMeminfo);
    // A cgroup v1 file: only the line naming the memory controller points to the group, whose
    // files sit under /sys/fs/cgroup/memory/box.
    writeFile(root.path() + QStringLiteral("/proc/self/cgroup"), "4:cpu,cpuacct:/\n3:memory:/box\n");
    writeFile(root.path() + QStringLiteral("/sys/fs/cgroup/memory/box/memory.limit_in_bytes"), "1073741824\n");
    // Usage here exceeds the 1 GiB limit. The expected available memory is 0, not a negative
    // value.
    writeFile(root.path() + QStringLiteral("/sys/fs/cgroup/memory/box/memory.usage_in_bytes"), "2000000000\n");
    LinuxPlatformServices services(root.path());
    const std::optional<PhysicalMemory> memory = services.queryPhysicalMemory();
    QVERIFY(memory);
    QCOMPARE(memory->totalKiB, 1048576u);
    QCOMPARE(memory->availableKiB, 0u);
}

void PlatformServicesTest::memoryLimitAboveMachineIsIgnored()
{
    QTemporaryDir root;
    writeFile(root.path() + QStringLiteral("/proc/meminfo"), sixGiBMeminfo);
    writeFile(root.path() + QStringLiteral("/proc/self/cgroup"), "3:memory:/\n");
    // cgroup v1 reports "no limit" as a huge number.
    writeFile(root.path() + QStringLiteral("/sys/fs/cgroup/memory/memory.limit_in_bytes"), "9223372036854771712\n");
    LinuxPlatformServices services(root.path());
    const std::optional<PhysicalMemory> memory = services.queryPhysicalMemory();
    QVERIFY(memory);
    // The limit is far above MemTotal, so the total stays at 6291456 KiB from meminfo.
    QCOMPARE(memory->totalKiB, 6291456u);
}

void PlatformServicesTest::failedMemoryQueryIsUnknown()
{
    QTemporaryDir root;
    // With no meminfo at all, the query gives no value rather than zeros.
    LinuxPlatformServices missing(root.path());
    QVERIFY(!missing.queryPhysicalMemory());

    // A line that does not parse and a MemTotal of 0 also give no value.
    writeFile(root.path() + QStringLiteral("/proc/meminfo"), "Garbage: here\nMemTotal: 0 kB\n");
    LinuxPlatformServices broken(root.path());
    QVERIFY(!broken.queryPhysicalMemory());

    // The real machine answers.
    LinuxPlatformServices real;
    const std::optional<PhysicalMemory> memory = real.queryPhysicalMemory();
    QVERIFY(memory);
    QVERIFY(memory->totalKiB > 0);
    QVERIFY(memory->availableKiB <= memory->totalKiB);
}

void PlatformServicesTest::samplesFolderBesideProgramElseInstalled()
{
    QTemporaryDir dir;
    const QString beside = dir.path() + QStringLiteral("/bin/samples");
    const QString installed = dir.path() + QStringLiteral("/share/samples");
    // Neither folder exists, so the one beside the program is chosen. Once only the installed one
    // exists, it wins. Once both exist, the one beside the program wins again.
    QCOMPARE(LinuxPlatformServices::chooseSamplesDirectory(beside, installed), beside);
    QDir().mkpath(installed);
    QCOMPARE(LinuxPlatformServices::chooseSamplesDirectory(beside, installed), installed);
    QDir().mkpath(beside);
    QCOMPARE(LinuxPlatformServices::chooseSamplesDirectory(beside, installed), beside);

    LinuxPlatformServices services;
    const QString chosen = services.samplesDirectory();
    // The real program may find either folder, depending on how it was run.
    QVERIFY(chosen == QCoreApplication::applicationDirPath() + QStringLiteral("/samples")
            || chosen == LinuxPlatformServices::installedSamplesDirectory());
    QVERIFY(LinuxPlatformServices::installedSamplesDirectory().endsWith(QStringLiteral("/lumetra-ardwen/samples")));
}

void PlatformServicesTest::installedReplacementReceivesCalls()
{
    FakeServices fake;
    // install returns the instance it replaces; nullptr here means no replacement was installed
    // before this test.
    QCOMPARE(PlatformServices::install(&fake), nullptr);
    // The free functions dispatch to whatever instance is installed, so each call below reaches
    // the fake.
    QVERIFY(openWithShell(QStringLiteral("https://example.org")));
    QCOMPARE(fake.opened, QStringList{QStringLiteral("https://example.org")});
    QCOMPARE(queryPhysicalMemory()->totalKiB, 123u);
    QCOMPARE(samplesDirectory(), QStringLiteral("/fake/samples"));
    // Installing nullptr hands back the fake and restores the default, which instance() shows to
    // be the Linux implementation.
    QCOMPARE(PlatformServices::install(nullptr), &fake);
    QVERIFY(dynamic_cast<LinuxPlatformServices*>(&PlatformServices::instance()) != nullptr);
    // The default refuses what it must not hand to the shell, without asking it.
    QVERIFY(!openWithShell(QStringLiteral("javascript:alert(1)")));
}

void PlatformServicesTest::privateTemporaryFolderIsTheRunsOwn()
{
    QTemporaryDir systemTemp;
    // TMPDIR is pointed at a fresh folder, so the test can check that the run's folder is created
    // directly inside it.
    qputenv("TMPDIR", QFile::encodeName(systemTemp.path()));
    const QString folder = privateTemporaryFolder();
    QVERIFY(!folder.isEmpty());
    QCOMPARE(QFileInfo(folder).absolutePath(), QFileInfo(systemTemp.path()).absoluteFilePath());
    QVERIFY(QFileInfo(folder).isDir());
    // Nobody but the user may list, read or add files there.
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // No group or other permission bit may be set; only the owner bits remain.
    QCOMPARE(QFileInfo(folder).permissions() & others, QFile::Permissions());
    QVERIFY(QFileInfo(folder).permissions().testFlag(QFile::WriteOwner));
    // One folder for the run; made again when someone removed it meanwhile.
    QCOMPARE(privateTemporaryFolder(), folder);
    // rmdir succeeds only on an empty folder, so it also shows that nothing was left inside.
    QVERIFY(QDir().rmdir(folder));
    const QString again = privateTemporaryFolder();
    QVERIFY(QFileInfo(again).isDir());
    QVERIFY(QDir().rmdir(again));
    // TMPDIR is cleared so that later code in the process does not use the deleted temporary
    // folder.
    qunsetenv("TMPDIR");
}

QTEST_MAIN(PlatformServicesTest)
#include "PlatformServicesTest.moc"

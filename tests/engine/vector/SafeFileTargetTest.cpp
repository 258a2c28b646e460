// Saving over users' files, through the exporter: for each kind of target, the result,
// the reason, the target's bytes, its mode and its link state. Cases that depend on
// who the user is run in a child process that drops to the unprivileged user when the
// tests run as root; the full-disk case runs in a child with a file-size limit.

#include "SafeFileTarget.h"
#include "CancelTaskException.h"
#include "ExportScene.h"
#include "ProgressHook.h"
#include "StageProgressListener.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using exportscene::Scene;

// A missing or unreadable file gives an empty string.
std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& p, const std::string& text, mode_t mode)
{
    // The temporary stream closes at the end of this statement, so chmod sets the mode on the
    // finished file, whatever the umask is.
    std::ofstream(p, std::ios::binary) << text;
    ::chmod(p.c_str(), mode);
}

mode_t modeOf(const fs::path& p)
{
    // The struct is zero-initialized, so a failed stat gives mode 0. Masking with 07777 keeps the
    // permission bits along with setuid, setgid and sticky.
    struct stat info
    {
    };
    ::stat(p.c_str(), &info);
    return info.st_mode & 07777;
}

// Only names one level deep are collected. The tests compare them to show that no temporary file
// was left behind.
std::set<std::string> entries(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

struct Outcome
{
    // The value -1 is what inChild returns when it cannot open its pipe.
    int result = -1;
    std::string failure;
};

// Who writes: this process, or a child that first drops to the unprivileged user (when
// running as root) or lowers its file-size limit, or both.
enum class Writer { Self, Unprivileged, SmallFileLimit, UnprivilegedWithSmallFileLimit };

bool canDropPrivileges()
{
    // True only when running as root and a user named nobody exists.
    return ::geteuid() == 0 && ::getpwnam("nobody") != nullptr;
}

bool dropPrivileges()
{
    // A process that is not root has nothing to drop, so the unprivileged writers work for any
    // caller.
    if (::geteuid() != 0)
        return true;
    const passwd* nobody = ::getpwnam("nobody");
    const group* nogroup = ::getgrnam("nogroup");
    // The group nogroup is used when it exists, otherwise nobody's own group.
    const gid_t gid = nogroup ? nogroup->gr_gid : nobody->pw_gid;
    // The supplementary groups and group IDs are changed first, because once the user ID stops
    // being root the process can no longer change them.
    return ::setgroups(0, nullptr) == 0 && ::setresgid(gid, gid, gid) == 0
           && ::setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) == 0;
}

// Files beyond 300 bytes fail to grow (EFBIG), as on a full disk.
bool limitFileSize()
{
    // With SIGXFSZ ignored, a write beyond the limit fails with EFBIG instead of killing the
    // child.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered; the hard limit stays as it was.
    limit.rlim_cur = 300;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Runs work in a child process and returns what it reports: a result and a failure text.
Outcome inChild(const std::function<Outcome()>& work)
{
    // The child sends "result\nfailure" over the pipe. The parent reads until end of file and then
    // reaps the child.
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // The child leaves through _exit, so the copied process runs no exit handlers or static
        // destructors.
        const Outcome o = work();
        std::ostringstream report;
        report << o.result << "\n" << o.failure;
        const std::string text = report.str();
        if (::write(pipeEnds[1], text.data(), text.size()) < 0)
            ::_exit(2);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    // With the parent's write end closed, read returns 0 once the child has exited.
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    Outcome outcome;
    std::istringstream in(text);
    in >> outcome.result;
    // This skips the newline after the number. Only the first line of the failure text is kept.
    in.ignore(1);
    std::getline(in, outcome.failure);
    return outcome;
}

Outcome save(Scene& scene, const fs::path& target, const std::string& extension, Writer who)
{
    // A cancel arrives as CancelTaskException and is reported as result 2 with the reason
    // "cancelled".
    const auto write = [&]() -> Outcome {
        try {
            const int r = scene.exporter.writeByExtension(target, extension);
            return {r, scene.exporter.lastFailure};
        } catch (const CancelTaskException&) {
            return {2, "cancelled"};
        }
    };
    // Every writer other than Self forks, so changed privileges and limits end with the child.
    if (who == Writer::Self)
        return write();
    return inChild([&]() -> Outcome {
        const bool unprivileged = who == Writer::Unprivileged || who == Writer::UnprivilegedWithSmallFileLimit;
        const bool limited = who == Writer::SmallFileLimit || who == Writer::UnprivilegedWithSmallFileLimit;
        // The result -2 separates a failed setup from the writer's own results.
        if ((unprivileged && !dropPrivileges()) || (limited && !limitFileSize()))
            return {-2, "cannot set up the child"};
        return write();
    });
}

class SaveTable : public testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        // Mode 0777 lets the dropped-to user create files here.
        dir = testsupport::makeTempDir("luar-save");
        ::chmod(dir.c_str(), 0777);
        extension = GetParam();
        // What a successful save of the scene writes, for comparing bytes.
        const fs::path reference = testsupport::makeTempDir("luar-save-ref") / ("ref" + extension);
        ASSERT_EQ(scene.exporter.writeByExtension(reference, extension), 0);
        expected = readFile(reference);
        fs::remove_all(reference.parent_path());
        ASSERT_FALSE(expected.empty());
    }
    void TearDown() override
    {
        // Tests can leave the folder at 0555 or files at 0444. Opening everything again lets
        // remove_all delete it.
        for (const auto& e : fs::recursive_directory_iterator(dir))
            ::chmod(e.path().c_str(), 0777);
        ::chmod(dir.c_str(), 0777);
        fs::remove_all(dir);
    }

    fs::path dir;
    std::string extension;
    std::string expected;
    Scene scene{2};
};

TEST_P(SaveTable, ExistingFileIsReplacedKeepingItsMode)
{
    const fs::path target = dir / ("drawing" + extension);
    writeFile(target, "the user's old drawing", 0640);
    const Outcome o = save(scene, target, extension, Writer::Self);
    EXPECT_EQ(o.result, 0) << o.failure;
    EXPECT_EQ(readFile(target), expected);
    EXPECT_EQ(modeOf(target), 0640u);
    // A single entry shows that no temporary file is left beside the target.
    EXPECT_EQ(entries(dir), (std::set<std::string>{"drawing" + extension}));
}

TEST_P(SaveTable, NewFileGetsTheModeOfANewFile)
{
    // umask can only be read by setting it, so it is set and restored at once. With a mask of 022,
    // the expected mode is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const fs::path target = dir / ("new" + extension);
    EXPECT_EQ(save(scene, target, extension, Writer::Self).result, 0);
    EXPECT_EQ(modeOf(target), 0666u & ~mask);
    EXPECT_EQ(entries(dir).size(), 1u);
}

TEST_P(SaveTable, SymbolicLinkIsFollowedAndKept)
{
    fs::create_directory(dir / "real");
    const fs::path real = dir / "real" / ("drawing" + extension);
    writeFile(real, "old", 0600);
    const fs::path link = dir / ("link" + extension);
    // This is a relative link. It must read the same afterwards, because the save writes through
    // the link instead of replacing it.
    fs::create_symlink(fs::path("real") / ("drawing" + extension), link);
    const Outcome o = save(scene, link, extension, Writer::Self);
    EXPECT_EQ(o.result, 0) << o.failure;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), fs::path("real") / ("drawing" + extension));
    EXPECT_EQ(readFile(real), expected);
    EXPECT_EQ(modeOf(real), 0600u);
    EXPECT_EQ(entries(dir / "real").size(), 1u);
    // The two entries are the link and the real folder.
    EXPECT_EQ(entries(dir).size(), 2u);
}

TEST_P(SaveTable, ReadOnlyFileIsRefusedAndUntouched)
{
    // Root ignores permission bits, so as root the save runs as nobody. Without that user, a
    // refusal cannot be shown.
    if (::geteuid() == 0 && !canDropPrivileges())
        GTEST_SKIP() << "running as root without an unprivileged user to drop to";
    const fs::path target = dir / ("locked" + extension);
    writeFile(target, "read only", 0444);
    const Writer who = ::geteuid() == 0 ? Writer::Unprivileged : Writer::Self;
    const Outcome o = save(scene, target, extension, who);
    // Every refusal in this suite is reported as result 4 with a reason.
    EXPECT_EQ(o.result, 4);
    EXPECT_EQ(o.failure, "permission denied");
    EXPECT_EQ(readFile(target), "read only");
    EXPECT_EQ(modeOf(target), 0444u);
    EXPECT_EQ(entries(dir).size(), 1u);
}

TEST_P(SaveTable, WritableFileInAFolderWithoutWritePermissionIsWrittenInPlace)
{
    if (::geteuid() == 0 && !canDropPrivileges())
        GTEST_SKIP() << "running as root without an unprivileged user to drop to";
    // An old file shorter and one longer than the new content: either ends as exactly it.
    for (const std::string& old : {std::string("old"), std::string(100000, 'x')}) {
        SCOPED_TRACE(old.size());
        const fs::path target = dir / ("shared" + extension);
        // A folder at 0555 allows no temporary file beside the target, so the file itself must be
        // rewritten. The 100000-byte old file shows that the leftover tail gets cut off.
        writeFile(target, old, 0666);
        ::chmod(dir.c_str(), 0555);
        const Writer who = ::geteuid() == 0 ? Writer::Unprivileged : Writer::Self;
        const Outcome o = save(scene, target, extension, who);
        ::chmod(dir.c_str(), 0777);
        EXPECT_EQ(o.result, 0) << o.failure;
        EXPECT_EQ(readFile(target), expected);
        EXPECT_EQ(modeOf(target), 0666u);
        EXPECT_EQ(entries(dir).size(), 1u);
    }
}

TEST_P(SaveTable, FullDiskInAFolderWithoutWritePermissionKeepsTheOldFile)
{
    if (::geteuid() == 0 && !canDropPrivileges())
        GTEST_SKIP() << "running as root without an unprivileged user to drop to";
    const fs::path target = dir / ("shared" + extension);
    writeFile(target, "the user's old drawing", 0666);
    ::chmod(dir.c_str(), 0555);
    // When not running as root, dropPrivileges does nothing and only the 300-byte limit applies.
    const Outcome o = save(scene, target, extension, Writer::UnprivilegedWithSmallFileLimit);
    ::chmod(dir.c_str(), 0777);
    EXPECT_EQ(o.result, 4);
    EXPECT_EQ(o.failure, "disk full");
    EXPECT_EQ(readFile(target), "the user's old drawing");
    EXPECT_EQ(entries(dir).size(), 1u);
}

TEST_P(SaveTable, FullDiskKeepsTheOldFileAndSaysSo)
{
    const fs::path target = dir / ("big" + extension);
    writeFile(target, "old", 0644);
    // The child's 300-byte file-size limit makes the save fail with EFBIG. The target must keep
    // its bytes and its mode.
    const Outcome o = save(scene, target, extension, Writer::SmallFileLimit);
    EXPECT_EQ(o.result, 4);
    EXPECT_EQ(o.failure, "disk full");
    EXPECT_EQ(readFile(target), "old");
    EXPECT_EQ(modeOf(target), 0644u);
    EXPECT_EQ(entries(dir).size(), 1u);
}

// A cancel that comes after the writer's last progress report, in the folder beside
// the target and in place: the last look before the rename (before the copy, in place)
// honours it, the old file stays whole and no temporary file remains.
TEST_P(SaveTable, CancelAfterTheLastProgressReportKeepsTheOldFile)
{
    // Progress reports never cancel; only an explicit cancel check does. This puts the cancel
    // exactly where the writer looks for one.
    class CancelOnlyWhenLooked : public StageProgressListener
    {
    public:
        bool onStageProgress(int, int, int) override { return false; }
        bool onCancelCheck() override { return true; }
    } cancel;
    for (const bool inPlace : {false, true}) {
        // The in-place round needs the same dropped user as the read-only test. The round beside
        // the target always runs.
        if (inPlace && ::geteuid() == 0 && !canDropPrivileges())
            continue;
        SCOPED_TRACE(inPlace ? "in place" : "beside the target");
        const fs::path target = dir / ("kept" + extension);
        writeFile(target, "the user's old drawing", 0666);
        if (inPlace)
            ::chmod(dir.c_str(), 0555);
        const Writer who = inPlace && ::geteuid() == 0 ? Writer::Unprivileged : Writer::Self;
        // A forked child inherits this reporter. Clearing it afterwards keeps later tests from
        // being cancelled.
        setProgressReporter(&cancel);
        const Outcome o = save(scene, target, extension, who);
        setProgressReporter(nullptr);
        ::chmod(dir.c_str(), 0777);
        // 2 is the result that save gives for a CancelTaskException.
        EXPECT_EQ(o.result, 2) << o.failure;
        EXPECT_EQ(readFile(target), "the user's old drawing");
        EXPECT_EQ(entries(dir), (std::set<std::string>{"kept" + extension}));
    }
}

TEST_P(SaveTable, FolderAsTargetIsRefused)
{
    const fs::path target = dir / ("folder" + extension);
    fs::create_directory(target);
    const Outcome o = save(scene, target, extension, Writer::Self);
    EXPECT_EQ(o.result, 4);
    EXPECT_EQ(o.failure, "is a folder");
    EXPECT_TRUE(fs::is_directory(target));
    // The folder must be left alone and stay empty.
    EXPECT_TRUE(fs::is_empty(target));
    EXPECT_EQ(entries(dir).size(), 1u);
}

TEST_P(SaveTable, MissingFolderAndOverlongNameSayWhy)
{
    Outcome o = save(scene, dir / "missing" / ("x" + extension), extension, Writer::Self);
    EXPECT_EQ(o.result, 4);
    EXPECT_EQ(o.failure, "no such folder");
    // 300 bytes plus the extension is beyond the 255-byte limit that Linux file systems set for
    // one name.
    o = save(scene, dir / (std::string(300, 'n') + extension), extension, Writer::Self);
    EXPECT_EQ(o.result, 4);
    EXPECT_EQ(o.failure, "name too long");
    EXPECT_TRUE(entries(dir).empty());
}

TEST_P(SaveTable, NameOfTwoHundredFiftyBytesSaves)
{
    // The temporary name must not be longer than the target's.
    const std::string name = std::string(250 - extension.size(), 'a') + extension;
    // With ".svg", that is 246 a's followed by the extension.
    ASSERT_EQ(name.size(), 250u);
    const Outcome o = save(scene, dir / name, extension, Writer::Self);
    EXPECT_EQ(o.result, 0) << o.failure;
    EXPECT_EQ(readFile(dir / name), expected);
    EXPECT_EQ(entries(dir), (std::set<std::string>{name}));
}

// The text writers go through the exporter's temporary file, the EMF and DXF writers
// through their own.
INSTANTIATE_TEST_SUITE_P(Formats, SaveTable, testing::Values(".svg", ".pdf", ".emf", ".dxf"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param + 1); });

// In place, the content is complete in the temporary file before the target is touched;
// when the room for it runs out only then, the target still holds its old bytes.
TEST(SafeFileTarget, InPlaceCommitWithoutRoomLeavesTheTargetWhole)
{
    if (::geteuid() == 0 && !canDropPrivileges())
        GTEST_SKIP() << "running as root without an unprivileged user to drop to";
    const fs::path dir = testsupport::makeTempDir("luar-inplace");
    ::chmod(dir.c_str(), 0777);
    const fs::path target = dir / "shared.svg";
    const std::string old(200, 'o');
    writeFile(target, old, 0666);
    ::chmod(dir.c_str(), 0555);
    const Outcome o = inChild([&]() -> Outcome {
        if (!dropPrivileges())
            return {-2, "cannot set up the child"};
        // A SafeFileTarget is driven by hand here: open, write 1000 bytes, flush, then finish.
        SafeFileTarget file(target);
        std::ofstream out;
        if (!file.writesInPlace() || !file.open(out))
            return {-3, "not written in place: " + file.reason()};
        out << std::string(1000, 'n');
        out.flush();
        // The limit is set only after the 1000 bytes are flushed. Writing them therefore succeeds,
        // and only the commit over the 200-byte target can run out of room.
        if (!limitFileSize())
            return {-2, "cannot set up the child"};
        return {file.finish(out), file.reason()};
    });
    ::chmod(dir.c_str(), 0777);
    // A result of -3 would mean the read-only folder did not force in-place writing.
    EXPECT_EQ(o.result, 4) << o.failure;
    EXPECT_EQ(o.failure, "disk full");
    EXPECT_EQ(readFile(target), old);
    EXPECT_EQ(entries(dir), (std::set<std::string>{"shared.svg"}));
    fs::remove_all(dir);
}

TEST(SafeFileTarget, TemporaryIsExclusiveShortAndPrivate)
{
    const fs::path dir = testsupport::makeTempDir("luar-tmp");
    const std::string longName(250, 'z');
    SafeFileTarget first(dir / longName);
    // Two targets with the same 250-byte name must get different temporary files.
    SafeFileTarget second(dir / longName);
    ASSERT_TRUE(first.ready());
    ASSERT_TRUE(second.ready());
    EXPECT_NE(first.temporary(), second.temporary());
    for (const SafeFileTarget* t : {&first, &second}) {
        const std::string name = t->temporary().filename().string();
        // Each temporary name is nine bytes starting with ".lu", whatever the target's length, and
        // its mode is 0600.
        EXPECT_EQ(name.size(), 9u) << name;
        EXPECT_EQ(name.substr(0, 3), ".lu");
        EXPECT_EQ(modeOf(t->temporary()), 0600u);
    }
    // discard removes each temporary file, so the folder ends up empty.
    first.discard();
    second.discard();
    EXPECT_TRUE(fs::is_empty(dir));
    fs::remove_all(dir);
}

} // namespace

#include "SafeFileTarget.h"

#include "CancelTaskException.h"
#include "ProgressHook.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The process umask, read without changing it (umask() would, for a moment, for
// every thread).
mode_t currentUmask()
{
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned value = 0;
        bool found = false;
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                found = true;
                break;
            }
        std::fclose(status);
        if (found)
            return mode_t(value);
    }
    return 022;
}

// Follows symbolic links to the file they name (which may not exist yet).
fs::path followLinks(fs::path path, int& error)
{
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(path, ec);
        if (ec || !fs::is_symlink(status))
            return path;
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) {
            error = ec.value();
            return path;
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    error = ELOOP;
    return path;
}

std::string randomSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, int(sizeof letters) - 2);
    std::string s(6, 'x');
    for (char& c : s)
        c = letters[pick(generator)];
    return s;
}

} // namespace

SafeFileTarget::SafeFileTarget(const fs::path& target)
    : target_(target)
{
    prepare();
}

SafeFileTarget::~SafeFileTarget()
{
    if (!done_)
        discard();
    if (fd_ >= 0)
        ::close(fd_);
}

void SafeFileTarget::prepare()
{
    if (target_.empty()) {
        error_ = ENOENT;
        return;
    }
    resolved_ = followLinks(target_, error_);
    if (error_ != 0)
        return;
    if (resolved_.filename().native().size() > NAME_MAX) {
        error_ = ENAMETOOLONG;
        return;
    }
    struct stat info
    {
    };
    if (::stat(resolved_.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            error_ = EISDIR;
            return;
        }
        if (!S_ISREG(info.st_mode)) {
            error_ = EINVAL;
            return;
        }
        // The user's right to change this file, not the folder's right to replace it.
        if (::access(resolved_.c_str(), W_OK) != 0) {
            error_ = errno;
            return;
        }
        existed_ = true;
        mode_ = info.st_mode & 07777;
        owner_ = info.st_uid;
        group_ = info.st_gid;
    } else if (errno != ENOENT) {
        error_ = errno == ENOTDIR ? ENOENT : errno;
        return;
    }
    const fs::path folder = resolved_.has_parent_path() ? resolved_.parent_path() : fs::path(".");
    struct stat folderInfo
    {
    };
    if (::stat(folder.c_str(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode)) {
        error_ = ENOENT;
        return;
    }
    if (createTemporary(folder))
        return;
    // The folder takes no new file: an existing writable target is written in place,
    // from a temporary file in the system's temporary folder.
    if (existed_ && (error_ == EACCES || error_ == EPERM || error_ == EROFS)) {
        std::error_code ec;
        const fs::path scratch = fs::temp_directory_path(ec);
        if (ec)
            return;
        error_ = 0;
        inPlace_ = createTemporary(scratch);
    }
}

bool SafeFileTarget::createTemporary(const fs::path& folder)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path name = folder / (".lu" + randomSuffix());
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            fd_ = fd;
            temporary_ = name;
            return true;
        }
        if (errno != EEXIST) {
            error_ = errno;
            return false;
        }
    }
    error_ = EEXIST;
    return false;
}

void SafeFileTarget::noteWriteError(int error)
{
    if (error_ == 0)
        error_ = error != 0 ? error : EIO;
}

bool SafeFileTarget::commit()
{
    if (!ready()) {
        discard();
        return false;
    }
    if (inPlace_) {
        // Once the copy has begun the target must be finished: the last look is here.
        lastLookAtCancel();
        const bool copied = copyOverTarget();
        discard();
        return copied;
    }
    // Data first, then the name: after a crash the target is either the old file or
    // the complete new one.
    if (::fsync(fd_) != 0) {
        noteWriteError(errno);
        discard();
        return false;
    }
    if (existed_) {
        // Owner and group only where the system allows it; the mode always.
        if (::fchown(fd_, owner_, group_) != 0) {
        }
        ::fchmod(fd_, mode_);
    } else {
        ::fchmod(fd_, 0666 & ~currentUmask());
    }
    ::close(fd_);
    fd_ = -1;
    // After the sync, which may take long for a large file, and just before the rename.
    lastLookAtCancel();
    if (::rename(temporary_.c_str(), resolved_.c_str()) != 0) {
        noteWriteError(errno);
        discard();
        return false;
    }
    const fs::path folder = resolved_.has_parent_path() ? resolved_.parent_path() : fs::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    done_ = true;
    return true;
}

void SafeFileTarget::lastLookAtCancel()
{
    try {
        checkCancel();
    } catch (const CancelTaskException&) {
        discard();
        throw;
    }
}

// The in-place write: the target keeps its inode (and so its mode, owner and links),
// and its old bytes are overwritten only once the new content's room is certain.
bool SafeFileTarget::copyOverTarget()
{
    const int in = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = in >= 0 ? ::open(resolved_.c_str(), O_WRONLY | O_CLOEXEC) : -1;
    struct stat inInfo
    {
    };
    struct stat outInfo
    {
    };
    int error = 0;
    if (out < 0 || ::fstat(in, &inInfo) != 0 || ::fstat(out, &outInfo) != 0)
        error = errno;
    const off_t size = inInfo.st_size;
    // A copy-on-write file system needs room for every block rewritten, so the whole
    // new size must be free, not just the growth.
    struct statvfs room
    {
    };
    if (error == 0 && ::fstatvfs(out, &room) == 0 && uint64_t(room.f_bavail) * room.f_frsize < uint64_t(size))
        error = ENOSPC;
    if (error == 0 && size > 0) {
        // Reserves the blocks (and meets any quota or file-size limit) before the first
        // old byte is overwritten; a refusal cuts back what it added past the old end.
        error = ::posix_fallocate(out, 0, size);
        if (error != 0 && ::ftruncate(out, outInfo.st_size) != 0) {
        }
    }
    char buffer[65536];
    off_t offset = 0;
    while (error == 0 && offset < size) {
        const ssize_t n = ::pread(in, buffer, sizeof buffer, offset);
        if (n <= 0) {
            if (n == 0 || errno != EINTR)
                error = n == 0 ? EIO : errno;
            continue;
        }
        ssize_t done = 0;
        while (error == 0 && done < n) {
            const ssize_t w = ::pwrite(out, buffer + done, size_t(n - done), offset + done);
            if (w > 0)
                done += w;
            else if (w == 0 || errno != EINTR)
                error = w == 0 ? EIO : errno;
        }
        offset += n;
    }
    if (error == 0 && size < outInfo.st_size && ::ftruncate(out, size) != 0)
        error = errno;
    if (error == 0 && ::fsync(out) != 0)
        error = errno;
    if (out >= 0)
        ::close(out);
    if (in >= 0)
        ::close(in);
    if (error != 0)
        noteWriteError(error);
    return error == 0;
}

void SafeFileTarget::discard()
{
    if (!temporary_.empty() && !done_)
        ::unlink(temporary_.c_str());
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    done_ = true;
}

bool SafeFileTarget::open(std::ofstream& out)
{
    if (!ready()) {
        discard();
        return false;
    }
    errno = 0;
    out.open(temporary_, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) {
        noteWriteError(errno);
        discard();
        return false;
    }
    return true;
}

int SafeFileTarget::finish(std::ofstream& out)
{
    // A stream that failed earlier does no more system calls: errno still holds why.
    if (out.fail())
        noteWriteError(errno);
    errno = 0;
    out.flush();
    bool written = !out.fail();
    if (!written)
        noteWriteError(errno);
    errno = 0;
    out.close();
    if (written && out.fail()) {
        noteWriteError(errno);
        written = false;
    }
    if (!written) {
        discard();
        return 4;
    }
    return commit() ? 0 : 4;
}

std::string SafeFileTarget::reason() const
{
    return reasonText(error_);
}

std::string SafeFileTarget::reasonText(int error)
{
    switch (error) {
    case 0: return "no error";
    case EACCES:
    case EPERM: return "permission denied";
    case EROFS: return "read-only file system";
    case ENOENT:
    case ENOTDIR: return "no such folder";
    case EISDIR: return "is a folder";
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return "disk full";
    case ENAMETOOLONG: return "name too long";
    case EINVAL: return "not a regular file";
    case ELOOP: return "too many symbolic links";
    default: return std::strerror(error);
    }
}

#pragma once
// Writes go to a temporary file beside the target; commit() renames it over the
// target once the file is complete, and a target never committed leaves no file
// behind (the user's existing file stays as it was).
//
// A cancel is honoured up to the rename and no further: commit() looks at the engine's
// cancel (checkCancel) as its last step before the rename (before the copy, in place)
// and, when the task is cancelled, removes the temporary file and lets
// CancelTaskException through with the target untouched. Once renamed, the file is
// the user's and the write has completed, whatever comes after.
//
// What the user sees of the target is kept:
// - a symbolic link is followed: the file it points to is replaced, the link stays;
// - an existing file keeps its permission bits (and, where allowed, its owner and
//   group); a new file gets the usual mode of a new file (0666 less the umask);
// - an existing file the user may not write is refused before anything is written,
//   as is a folder or any other non-regular file;
// - where the folder does not allow a new file but the existing target is writable,
//   the temporary file is made in the system's temporary folder and commit() copies
//   it over the target in place; the target's old content stays whole until the room
//   for the new one is known to be there (free space checked, blocks reserved), so a
//   full disk refuses the save and leaves the old file as it was.
// The temporary file is created exclusively with mode 0600 under a short name of
// fixed length (".lu" and six random characters), so any target name the file system
// accepts also has a temporary name, and it is synced to disk before the rename: a
// crash right after a save never leaves an empty or partial file under the user's name.
//
// A failure keeps the system's error code; reason() gives it as a short text
// ("permission denied", "no such folder", "is a folder", "disk full", "name too long").

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/types.h>

class SafeFileTarget
{
public:
    explicit SafeFileTarget(const std::filesystem::path& target);
    ~SafeFileTarget();
    SafeFileTarget(const SafeFileTarget&) = delete;
    SafeFileTarget& operator=(const SafeFileTarget&) = delete;

    // The name as given (for messages).
    const std::filesystem::path& target() const { return target_; }
    // The file that is replaced: the target with symbolic links followed.
    const std::filesystem::path& resolvedTarget() const { return resolved_; }
    // The name to open for writing: the temporary file (already created, empty). Empty
    // when the target cannot be written.
    const std::filesystem::path& temporary() const { return temporary_; }
    // False when the target cannot be written at all; reason() says why.
    bool ready() const { return !temporary_.empty() && error_ == 0; }
    bool writesInPlace() const { return inPlace_; }

    // Sync the temporary file, give it the target's mode and rename it onto the target
    // (or, in place, copy it over the target); false (and the temporary file removed)
    // when any step fails. Throws CancelTaskException (the temporary file removed, the
    // target untouched) when the running task was cancelled before the rename.
    bool commit();
    // Remove the temporary file without touching the target.
    void discard();

    // Open the temporary file for binary writing; false (and nothing left behind)
    // when it cannot be written.
    bool open(std::ofstream& out);
    // Flush and close a stream opened with open(), then commit: 0, or 4 when writing,
    // closing or renaming failed (the target stays as it was); a cancel as commit().
    int finish(std::ofstream& out);

    // Records the error of a failed write (errno right after the stream failed) when
    // none is recorded yet.
    void noteWriteError(int error);
    int error() const { return error_; }
    std::string reason() const;
    // The text of a system error code as reason() words it.
    static std::string reasonText(int error);

private:
    void prepare();
    bool createTemporary(const std::filesystem::path& folder);
    bool copyOverTarget();
    // Throws CancelTaskException, the temporary file removed, when the task is cancelled.
    void lastLookAtCancel();

    std::filesystem::path target_;
    std::filesystem::path resolved_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    int error_ = 0;
    bool inPlace_ = false;
    bool existed_ = false;
    mode_t mode_ = 0;
    uid_t owner_ = 0;
    gid_t group_ = 0;
    bool done_ = false;
};
